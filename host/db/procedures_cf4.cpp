/*
 * Serves one admission's clinical record section by section through a single procedure. The
 * section name selects a prepared SELECT from a map, and the admission number is bound to that
 * statement's one placeholder. registerCf4Procedures has to run on a connection before the
 * procedure can be called there by name; each call then goes through cf4Xml, which checks the
 * count, normalises the name, looks it up and opens the statement. The map is the only shared
 * state and is not changed once built.
 */
#include "host/db/procedures_cf4.h"

#include <QMap>

#include "host/db/procedure_values.h"
#include "platform/db/db.h"

namespace host {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

namespace {

// A section's rows of one admission, in the order they were entered.
QString sectionRows(const char* table) {
    // A table name cannot be a bound parameter in SQL, so it is put into the text; it comes only
    // from the literals in sections(). The admission number stays a placeholder for cf4Xml to
    // bind.
    return QString("SELECT * FROM MEDICARE.%1 WHERE IdNum = ? ORDER BY LineNo").arg(table);
}

// The fixed statement of each section; the section name only chooses among them. The counts of
// the header row are those of the enlistment, profile and consultation rows.
const QMap<QString, QString>& sections() {
    // Built on the first call and reused afterwards. Keys must be uppercase, because cf4Xml
    // uppercases the name before the lookup, and each statement must hold exactly one "?". EPCB
    // counts through subqueries tied to the header row: an admission with a header but no
    // enlistment rows gets the text "0", one without a header gets no row.
    static const QMap<QString, QString> kSections = {
        {"EPCB",
         "SELECT CAST((SELECT COUNT(*) FROM MEDICARE.tbMedCf4Enlistment e "
         "WHERE e.IdNum = h.IdNum) AS TEXT) AS EnlistTotalCnt, CAST((SELECT COUNT(*) FROM "
         "MEDICARE.tbMedCf4Profile p "
         "WHERE p.IdNum = h.IdNum) AS TEXT) AS ProfileTotalCnt, CAST((SELECT COUNT(*) FROM "
         "MEDICARE.tbMedCf4Soap s WHERE s.IdNum = h.IdNum) AS TEXT) AS SoapTotalCnt, h.EmrId AS "
         "EmrId, h.HciTransmittalNumber AS HciTransmittalNumber "
         "FROM MEDICARE.tbMedCf4Header h WHERE h.IdNum = ?"},
        {"ENLISTMENT", sectionRows("tbMedCf4Enlistment")},
        {"COURSEWARD", sectionRows("tbMedCf4CourseWard")},
        {"MEDICINE", sectionRows("tbMedCf4Medicine")},
        {"PROFILE", sectionRows("tbMedCf4Profile")},
        {"OINFO", sectionRows("tbMedCf4OtherInfo")},
        {"MEDHIST", sectionRows("tbMedCf4MedHist")},
        {"MHSPECIFIC", sectionRows("tbMedCf4MedHistSpecific")},
        {"SURGHIST", sectionRows("tbMedCf4SurgHist")},
        {"FAMHIST", sectionRows("tbMedCf4FamHist")},
        {"FHSPECIFIC", sectionRows("tbMedCf4FamHistSpecific")},
        {"SOCHIST", sectionRows("tbMedCf4SocHist")},
        {"IMMUNIZATION", sectionRows("tbMedCf4Immunization")},
        {"MENSHIST", sectionRows("tbMedCf4MensHist")},
        {"PREGHIST", sectionRows("tbMedCf4PregHist")},
        {"PROFILEPEPERT", sectionRows("tbMedCf4ProfilePePert")},
        {"BLOODTYPE", sectionRows("tbMedCf4BloodType")},
        {"PEGENSURVEY", sectionRows("tbMedCf4GenSurvey")},
        {"PROFILEPEMISC", sectionRows("tbMedCf4ProfilePeMisc")},
        {"PROFILEPESPECIFIC", sectionRows("tbMedCf4ProfilePeSpecific")},
        {"DIAGNOSTIC", sectionRows("tbMedCf4Diagnostic")},
        {"MANAGEMENT", sectionRows("tbMedCf4Management")},
        {"ADVICE", sectionRows("tbMedCf4Advice")},
        {"NCDQANS", sectionRows("tbMedCf4NcdAnswers")},
        {"SOAP", sectionRows("tbMedCf4Soap")},
        {"SUBJECTIVE", sectionRows("tbMedCf4Subjective")},
        {"SOAPPEPERT", sectionRows("tbMedCf4SoapPePert")},
        {"SOAPPEMISC", sectionRows("tbMedCf4SoapPeMisc")},
        {"SOAPPESPECIFIC", sectionRows("tbMedCf4SoapPeSpecific")},
        {"ICDS", sectionRows("tbMedCf4Icds")},
        {"LABRESULT", sectionRows("tbMedCf4LabResult")},
        {"CBC", sectionRows("tbMedCf4Cbc")},
        {"URINALYSIS", sectionRows("tbMedCf4Urinalysis")},
        {"CHESTXRAY", sectionRows("tbMedCf4ChestXray")},
        {"SPUTUM", sectionRows("tbMedCf4Sputum")},
        {"LIPIDPROF", sectionRows("tbMedCf4LipidProfile")},
        {"FBS", sectionRows("tbMedCf4Fbs")},
        {"ECG", sectionRows("tbMedCf4Ecg")},
        {"FECALYSIS", sectionRows("tbMedCf4Fecalysis")},
        {"PAPSSMEAR", sectionRows("tbMedCf4PapsSmear")},
        {"OGTT", sectionRows("tbMedCf4Ogtt")},
    };
    // Returning the static by reference matters to cf4Xml, which compares iterators from two
    // separate calls; they must belong to the same map.
    return kSections;
}

// MedicRep_Cf4Xml (section, admission number).
Recordset cf4Xml(Connection& db, const Params& p) {
    proc::expectParams("MedicRep_Cf4Xml", p, 2);
    // " soap " finds SOAP. A NULL section becomes "", which matches no key and so fails as
    // unknown.
    const QString section = proc::text(p, 0).trimmed().toUpper();
    const auto it = sections().constFind(section);
    if (it == sections().constEnd())
        throw platform::db::DbError(
            QString("MedicRep_Cf4Xml: unknown section '%1'.").arg(proc::text(p, 0)));
    // The iterator yields the SQL text, not the section name. The admission number is bound as
    // text and, unlike the section, is not trimmed.
    return db.OpenClient(*it, {proc::text(p, 1)});
}

}  // namespace

// cf4Xml is local to this source file, so callers reach it only through the name registered here.
void registerCf4Procedures(Connection& db) {
    db.RegisterProcedure("MedicRep_Cf4Xml", cf4Xml);
}

}  // namespace host
