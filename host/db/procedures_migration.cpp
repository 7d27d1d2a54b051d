// The hospital's claim import of a migration file (importclaimsList) and the list of the
// claims it took over for one claim series (LoadImportClaimsList).

#include <QStringList>

#include "host/db/procedure_values.h"
#include "host/db/procedures_claimdoc.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/xml/xml.h"

namespace host {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

namespace {

// The kept columns and the captions under which the list gives them.
struct ListColumn {
    const char* column;
    const char* caption;
};
constexpr ListColumn kListColumns[] = {
    {"ClaimSeriesLhio", "ClaimSeriesLhio #"},
    {"ClaimNumber", "ClaimNumber"},
    {"HospitalCode", "HospitalCode"},
    {"HospTransmittalNo", "HospTransmittal #"},
    {"MemberPIN", "Member #"},
    {"MemberLastName", "Member Last Name"},
    {"MemberFirstName", "Member First Name"},
    {"PatientPIN", "Patient #"},
    {"PatientLastName", "Patient Last Name"},
    {"PatientFirstName", "Patient First Name"},
    {"ICDCode", "ICD CODE"},
    {"RVSCode", "RVS CODE"},
};

// importclaimsList (document text): keeps per CLAIM of the document the values the list
// shows; a claim of the same series and claim number replaces its earlier row. The password
// the document carries is not kept. A text that is no document fails the call.
Recordset importClaimsList(Connection& db, const Params& p) {
    proc::expectParams("importclaimsList", p, 1);
    // A migration file embeds its scans: it may be larger than the parser's default limits.
    const platform::xml::Document doc = platform::xml::Document::parseLarge(proc::text(p, 0));
    const platform::xml::Element root = doc.root();
    const QString hospitalCode = root.attribute("pHospitalCode");
    const QString transmittal = doc.value("/eCLAIMS/eTRANSMITTAL/@pHospitalTransmittalNo");

    Connection::Transaction tx(db);
    for (const platform::xml::Element& claim : doc.select("//CLAIM")) {
        const platform::xml::Element cf1 = claim.selectSingle("CF1");
        auto cf1Value = [&](const char* name) { return cf1 ? cf1.attribute(name) : QString(); };
        const platform::xml::Element icd = claim.selectSingle(".//ICDCODE");
        const platform::xml::Element rvs = claim.selectSingle(".//RVSCODES");
        const QString series = claim.attribute("pClaimSeriesLhio");
        const QString number = claim.attribute("pClaimNumber");
        db.Execute(
            "DELETE FROM MEDICARE.tbMedImportedClaims WHERE ClaimSeriesLhio = ? AND "
            "ClaimNumber = ?",
            {series, number});
        db.Execute(
            "INSERT INTO MEDICARE.tbMedImportedClaims (ClaimSeriesLhio, ClaimNumber, "
            "HospitalCode, HospTransmittalNo, MemberPIN, MemberLastName, MemberFirstName, "
            "PatientPIN, PatientLastName, PatientFirstName, ICDCode, RVSCode, ImportedDate) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {series, number, hospitalCode, transmittal, cf1Value("pMemberPIN"),
             cf1Value("pMemberLastName"), cf1Value("pMemberFirstName"), cf1Value("pPatientPIN"),
             cf1Value("pPatientLastName"), cf1Value("pPatientFirstName"),
             icd ? icd.attribute("pICDCode") : QString(),
             rvs ? rvs.attribute("pRVSCode") : QString(), platform::os::now()});
    }
    tx.commit();
    return Recordset();
}

// LoadImportClaimsList (claim series): the kept claims of the series, by claim number.
Recordset loadImportClaimsList(Connection& db, const Params& p) {
    proc::expectParams("LoadImportClaimsList", p, 1);
    static const QString kSql = [] {
        QStringList cols;
        for (const ListColumn& c : kListColumns)
            cols << QString("COALESCE(%1, '') AS \"%2\"").arg(c.column, c.caption);
        return "SELECT " + cols.join(", ") +
               " FROM MEDICARE.tbMedImportedClaims WHERE ClaimSeriesLhio = ? ORDER BY "
               "ClaimNumber";
    }();
    return db.OpenClient(kSql, {proc::text(p, 0)});
}

}  // namespace

void registerClaimImportProcedures(Connection& db) {
    db.RegisterProcedure("importclaimsList", importClaimsList);
    db.RegisterProcedure("LoadImportClaimsList", loadImportClaimsList);
}

}  // namespace host
