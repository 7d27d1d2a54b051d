/*
 * Answers requests for one section of a statement of account or of a CF5 document with the stored
 * rows of an admission. Each of the two procedures has a map from section name to a finished
 * SELECT, and one shared dispatcher looks the name up and runs the statement with the admission
 * number as its only bound value. Small helpers build the statements when a map is first used. A
 * new section needs just a new map entry, as long as its statement takes that single value.
 */
#include "host/db/procedures_soa.h"

#include <QMap>

#include "host/db/procedure_values.h"
#include "platform/db/db.h"

namespace host {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

namespace {

// Shared by the six summary sections, so they return the same columns in the same order.
const char* const kFees =
    "ActualCharges, SeniorCitizenDiscount, PWDDiscount, PCSO, DSWD, DOHMAP, HMO";

// This helper and the two below paste their arguments into the SQL text, so they may be given only
// fixed names from this code, not a caller's text. The one ? is left for the admission number.
QString summary(const char* category) {
    return QString(
               "SELECT %1 FROM MEDICARE.tbMedEsoaSummaryOfFee WHERE IdNum = ? AND Category = '%2' "
               "ORDER BY LineNo")
        .arg(kFees, category);
}

// The alias fills %1 and the kind %2, the reverse of the parameter order. HCIPHILHEALTH thus reads
// its amount under the name TotalCaseRateAmount, while HCIBALANCE keeps the name amount.
QString amounts(const char* kind, const char* column) {
    return QString(
               "SELECT amount AS %1 FROM MEDICARE.tbMedEsoaAmount WHERE IdNum = ? AND Kind = '%2' "
               "ORDER BY LineNo")
        .arg(column, kind);
}

QString rows(const char* table) {
    return QString("SELECT * FROM MEDICARE.%1 WHERE IdNum = ? ORDER BY LineNo").arg(table);
}

// The fixed statement of each section; the section name (any case) only chooses among them.
const QMap<QString, QString>& esoaSections() {
    // Keys must be in capitals, because the dispatcher converts the requested name to upper case
    // before the lookup; a key with a small letter would not be found.
    static const QMap<QString, QString> kSections = {
        {"ROOMANDBOARDSUMMARYOFFEE", summary("ROOMANDBOARD")},
        {"DRUGSANDMEDICINESUMMARYOFFEE", summary("DRUGSANDMEDICINE")},
        {"LABORATORYANDDIAGNOSTICSUMMARYOFFEE", summary("LABORATORYANDDIAGNOSTIC")},
        {"OPERATINGROOMFEESSUMMARYOFFEE", summary("OPERATINGROOMFEES")},
        {"MEDICALSUPPLIESSUMMARYOFFEE", summary("MEDICALSUPPLIES")},
        {"OTHERSSUMMARYOFFEE", summary("OTHERS")},
        {"OTHERSOTHERFUNDSOURCE", rows("tbMedEsoaFundSource")},
        {"HCIPHILHEALTH", amounts("HCIPHILHEALTH", "TotalCaseRateAmount")},
        {"HCIBALANCE", amounts("HCIBALANCE", "amount")},
        {"PROFESSIONALFEE", rows("tbMedEsoaProfessional")},
        {"PFPHILHEALTH", amounts("PFPHILHEALTH", "TotalCaseRateAmount")},
        {"PFBALANCE", amounts("PFBALANCE", "amount")},
        {"ITEMIZEDBILLINGITEM", rows("tbMedEsoaItem")},
    };
    return kSections;
}

// A separate map, so a section of one document asked for through the other procedure is reported
// as unknown.
const QMap<QString, QString>& cf5Sections() {
    static const QMap<QString, QString> kSections = {
        {"DRGCLAIM", rows("tbMedCf5DrgClaim")},
        {"SECONDARYDIAG", rows("tbMedCf5SecondaryDiag")},
        {"PROCEDURE", rows("tbMedCf5Procedure")},
    };
    return kSections;
}

// A dispatcher: (section, admission number, employee code); the employee code only says who
// asks.
Recordset section(Connection& db, const Params& p, const char* procedure,
                  const QMap<QString, QString>& sections) {
    proc::expectParams(procedure, p, 3);
    // Spaces around the name and its case are ignored: ' drgClaim ' finds DRGCLAIM. The error
    // below quotes the name as it was sent.
    const auto it = sections.constFind(proc::text(p, 0).trimmed().toUpper());
    if (it == sections.constEnd())
        throw platform::db::DbError(
            QString("%1: unknown section '%2'.").arg(procedure, proc::text(p, 0)));
    // Index 1 is the admission number. An admission without rows gives an empty result and no
    // error, unlike an unknown section.
    return db.OpenClient(*it, {proc::text(p, 1)});
}

}  // namespace

// Each lambda passes its own procedure name on, so that the dispatcher's errors name the procedure
// that was called.
void registerSoaProcedures(Connection& db) {
    db.RegisterProcedure("MedicRep_ESOAXml", [](Connection& c, const Params& p) {
        return section(c, p, "MedicRep_ESOAXml", esoaSections());
    });
    db.RegisterProcedure("MedicRep_CF5Xml", [](Connection& c, const Params& p) {
        return section(c, p, "MedicRep_CF5Xml", cf5Sections());
    });
}

}  // namespace host
