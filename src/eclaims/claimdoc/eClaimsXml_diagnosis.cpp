// The claim's discharge diagnoses with their ICD and RVS codes.

#include "eclaims/claimdoc/eClaimsXml.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/common/value_text.h"

namespace eclaims {

namespace {

QString text(const platform::db::Recordset& rs, const QString& column) {
    return modUtils::NullToString(rs.value(column), true);
}

// A code is there unless it is NULL or "": the test is on the stored value, so a code of
// blanks counts (and is written empty by the column rule).
bool hasCode(const platform::db::Recordset& rs, const QString& column) {
    const QVariant code = rs.value(column);
    return !code.isNull() && !ValueText(code).isEmpty();
}

}  // namespace

void eClaimsXml::WriteDiagnosis(platform::xml::Element cf2) {
    platform::xml::Element diagnosis = AddElement(cf2, "DIAGNOSIS");
    SetAttribute(diagnosis, "pAdmissionDiagnosis", Col("AdmissionDiagnosis"));

    // The discharge list keeps a recordset of its own: the ICD and RVS lists of each discharge
    // diagnosis use the section recordset while it stays open.
    platform::db::Recordset discharges = OpenList("1");
    for (; !discharges.eof(); discharges.moveNext()) {
        const QString diagId = text(discharges, "DiagId");
        platform::xml::Element discharge = AddElement(diagnosis, "DISCHARGE");
        SetAttribute(discharge, "pDischargeDiagnosis", text(discharges, "Diagnosis"));

        OpenSection("8", diagId);
        for (; !section_.eof(); section_.moveNext()) {
            if (!hasCode(section_, "IcdCode")) continue;
            platform::xml::Element icd = AddElement(discharge, "ICDCODE");
            SetAttribute(icd, "pICDCode", text(section_, "IcdCode"));
        }
        section_ = platform::db::Recordset();

        OpenSection("2", diagId);
        for (; !section_.eof(); section_.moveNext()) {
            if (!hasCode(section_, "RvsCode")) continue;
            platform::xml::Element rvs = AddElement(discharge, "RVSCODES");
            SetAttribute(rvs, "pRelatedProcedure", text(section_, "RelatedProcedure"));
            SetAttribute(rvs, "pRVSCode", text(section_, "RvsCode"));
            // NULL writes "": the date rule formats the value as it comes.
            SetAttribute(rvs, "pProcedureDate", DashDate(section_.value("ProcedureDate")));
            SetAttribute(rvs, "pLaterality", text(section_, "Laterality"));
        }
        section_ = platform::db::Recordset();
    }
}

}  // namespace eclaims
