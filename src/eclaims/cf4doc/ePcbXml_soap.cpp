// The consultations: one SOAP per consultation row, and under the last one the complaints,
// vital signs, examination findings and remarks, diagnosis codes and the assessments.

#include "eclaims/cf4doc/cf4doc.h"

namespace eclaims {

using namespace docgen;
using platform::xml::Element;

namespace {

// Each entry names the attribute to write, then the recordset column it is read from, then an
// optional rule and check. The PIN spells out its three check flags, while the other checked
// fields take theirs from Required. Entries such as pMemPin carry no check of their own.
const Fields kSoap = {
    {"pHciCaseNo", "HciCaseNo", Rule::CaseNumber},
    {"pHciTransNo", "HciTransNo", Rule::CaseNumber},
    {"pPatientPin", "PatientPin", Rule::Text, {"SOAP Patient PIN", 12, true, true, true}},
    {"pPatientType", "PatientType", Rule::Text, Required("SOAP Patient Type", 2)},
    {"pMemPin", "MemPin"},
    {"pSoapDate", "SoapDate", Rule::Date, Required("SOAP Date", 10)},
    {"pEffYear", "EffYear", Rule::Text, Required("SOAP Eff. Year", 4)},
    {"pSoapATC", "SoapATC", Rule::Text, Required("SOAP ATC", 10)},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

const Fields kComplaints = {
    {"pChiefComplaint", "ChiefComplaint", Rule::Text, Required("Chief Complaint", 2000)},
    {"pIllnessHistory", "IllnessHistory", Rule::Text, Required("History of Present Illness", 2000)},
};

const Fields kSoapPeSpecific = {
    {"pSkinRem", "SkinRem"},           {"pHeentRem", "HeentRem"},
    {"pChestRem", "ChestRem"},         {"pHeartRem", "HeartRem"},
    {"pAbdomenRem", "AbdomenRem"},     {"pNeuroRem", "NeuroRem"},
    {"pRectalRem", "RectalRem"},       {"pGuRem", "GuRem"},
    {"pReportStatus", "reportStatus"}, {"pDeficiencyRemarks", "deficiencyRemarks"},
};

const Fields kIcds = {
    {"pIcdCode", "IcdCode"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

}  // namespace

// Each row gets a SOAP element, and last is moved to the newest, so after the loop it holds the
// final row's element. With three rows, the first two carry attributes only and the third also
// receives the child sections. With no rows, last stays null and the early return leaves soaps
// without any of these children.
void ePcbXml::WriteSoaps(Element soaps) {
    Element last;
    platform::db::Recordset rows = Section(QStringLiteral("SOAP"));
    for (; !rows.eof(); rows.moveNext()) {
        last = soaps.appendChild(QStringLiteral("SOAP"));
        WriteFields(last, rows, kSoap, GenerationError_);
    }
    // The children are kept by admission: written once, under the last consultation.
    if (last.isNull()) return;
    WriteSubjective(last.appendChild(QStringLiteral("SUBJECTIVE")));
    WriteSoapPePert(last.appendChild(QStringLiteral("PEPERT")));
    // This call gets the consultation element itself, while its neighbours each get a newly
    // appended child; its place in the sequence sets where its output falls among them.
    WritePeMiscRows(last, QStringLiteral("SOAPPEMISC"), false);
    WriteSoapPeSpecific(last.appendChild(QStringLiteral("PESPECIFIC")));
    WriteIcds(last.appendChild(QStringLiteral("ICDS")));
    WriteDiagnostic(last.appendChild(QStringLiteral("DIAGNOSTIC")));
    WriteManagement(last.appendChild(QStringLiteral("MANAGEMENT")));
    WriteAdvice(last.appendChild(QStringLiteral("ADVICE")));
}

// All rows write to the same element, so a later row's attributes replace those of an earlier one,
// although the checks run for each row. Without rows the element stays in the document with no
// attributes.
void ePcbXml::WriteSubjective(Element element) {
    platform::db::Recordset rows = Section(QStringLiteral("SUBJECTIVE"));
    for (; !rows.eof(); rows.moveNext()) {
        // Only fields with fixed checks fit the table. Those below are written by hand because two
        // of them are required or not depending on SignsSymptoms of the same row.
        WriteFields(element, rows, kComplaints, GenerationError_);
        // The other complaint and the pain site must be given when the signs hold "X" or "38",
        // found anywhere in the text.
        const QString other = TextValue(rows.value(QStringLiteral("OtherComplaint")));
        element.setAttribute(QStringLiteral("pOtherComplaint"), other);
        // The match is case-sensitive: "1;X" makes the other complaint required, "1;x" does not.
        ValidateField(QStringLiteral("Other Complaint"), other, 2000, false,
                      TextValue(rows.value(QStringLiteral("SignsSymptoms"))).contains('X'), false);
        const QString signs = TextValue(rows.value(QStringLiteral("SignsSymptoms")));
        element.setAttribute(QStringLiteral("pSignsSymptoms"), signs);
        // The signs are required in every row, whatever the other columns hold.
        ValidateField(QStringLiteral("Pertinent Signs and Symptoms"), signs, 2000, false, true,
                      false);
        const QString painSite = TextValue(rows.value(QStringLiteral("PainSite")));
        element.setAttribute(QStringLiteral("pPainSite"), painSite);
        // This is a plain substring test, so "12;38" makes the pain site required, and so would
        // "138".
        ValidateField(
            QStringLiteral("Pain Site"), painSite, 500, false,
            TextValue(rows.value(QStringLiteral("SignsSymptoms"))).contains(QStringLiteral("38")),
            false);
        element.setAttribute(QStringLiteral("pReportStatus"),
                             TextValue(rows.value(QStringLiteral("reportStatus"))));
        element.setAttribute(QStringLiteral("pDeficiencyRemarks"),
                             TextValue(rows.value(QStringLiteral("deficiencyRemarks"))));
    }
}

void ePcbXml::WriteSoapPeSpecific(Element element) {
    WriteFilled(element, Section(QStringLiteral("SOAPPESPECIFIC")), kSoapPeSpecific,
                GenerationError_);
}

// The kIcds entries have no checks, so a code's length or absence is not tested by the table.
void ePcbXml::WriteIcds(Element element) {
    WriteFilled(element, Section(QStringLiteral("ICDS")), kIcds, GenerationError_);
}

}  // namespace eclaims
