// The history children of every PROFILE: other information with the parents' names, medical
// and family history, immunization, menstrual history, blood type, the general survey and the
// answers of the non-communicable-disease questionnaire.

#include "eclaims/cf4doc/cf4doc.h"

namespace eclaims {

using namespace docgen;
using platform::xml::Element;

namespace {

// The parents' names are cut under the has-suffix flag of the current mode (the patient's, as
// the enlistment left it); their suffixes are found whatever the flags say.
const Fields kOtherInfo = {
    {"pPatientPob", "PatientPob"},
    {"pPatientAge", "PatientAge"},
    {"pPatientOccupation", "PatientOccupation"},
    {"pPatientEducation", "PatientEducation"},
    {"pPatientReligion", "PatientReligion"},
    {"pPatientMotherMnln", "PatientMotherMnln", Rule::Name},
    {"pPatientMotherMnmi", "PatientMotherMnmi"},
    {"pPatientMotherFn", "PatientMotherFn", Rule::Name},
    {"pPatientMotherExtn", "PatientMotherFn", Rule::AnySuffix, {}, "PatientMotherMnln"},
    {"pPatientMotherBday", "PatientMotherBday", Rule::Date},
    {"pPatientFatherLn", "PatientFatherLn", Rule::Name},
    {"pPatientFatherMi", "PatientFatherMi"},
    {"pPatientFatherFn", "PatientFatherFn", Rule::Name},
    {"pPatientFatherExtn", "PatientFatherFn", Rule::AnySuffix, {}, "PatientFatherLn"},
    {"pPatientFatherBday", "PatientFatherBday", Rule::Date},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// Serves two elements, MEDHIST and FAMHIST, so a line changed here changes both.
const Fields kMedicalHistory = {
    {"pMdiseaseCode", "MdiseaseCode"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The description has only a length check here. The patient's own counterpart, kMedHistSpecific,
// uses Required with the same label and the same 2000.
const Fields kFamHistSpecific = {
    {"pMdiseaseCode", "MdiseaseCode"},
    {"pSpecificDesc", "SpecificDesc", Rule::Text,
     MaxLength("Pertinent Past Medical History", 2000)},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// One code column for each group of persons and one for other immunizations; no entry names a
// check.
const Fields kImmunization = {
    {"pChildImmcode", "ChildImmcode"},
    {"pYoungwImmcode", "YoungwImmcode"},
    {"pPregwImmcode", "PregwImmcode"},
    {"pElderlyImmcode", "ElderlyImmcode"},
    {"pOtherImm", "OtherImm"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// Before and after pIsApplicable, which says whether a last period is recorded.
const Fields kMenstrualHistory = {
    {"pMenarchePeriod", "MenarchePeriod"},
    {"pLastMensPeriod", "LastMensPeriod", Rule::Date, MaxLength("Last Mens. Period", 10)},
    {"pPeriodDuration", "PeriodDuration"},
    {"pMensInterval", "MensInterval"},
    {"pPadsPerDay", "PadsPerDay"},
    {"pOnsetSexIc", "OnsetSexIc"},
    {"pBirthCtrlMethod", "BirthCtrlMethod"},
    {"pIsMenopause", "IsMenopause"},
    {"pMenopauseAge", "MenopauseAge"},
};
// Kept apart from kMenstrualHistory so that pIsApplicable can be set between the two groups.
const Fields kReportClosing = {
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The attribute name and the column name are separate texts, which is why pBloodType can read a
// column spelled BLOODTYPE.
const Fields kBloodType = {
    {"pBloodType", "BLOODTYPE"},
    {"pBloodRh", "BloodRh"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The survey id is Required with length 1, while the remarks have only an upper limit of 2000.
const Fields kGeneralSurvey = {
    {"pGenSurveyId", "GenSurveyId", Rule::Text, Required("General Survey Id", 1)},
    {"pGenSurveyRem", "GenSurveyRem", Rule::Text, MaxLength("General Survey Remarks", 2000)},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// Written as stored: the answers are neither mapped nor checked.
const Fields kNcdAnswers = {
    {"pQid1_Yn", "Qid1_Yn"},
    {"pQid2_Yn", "Qid2_Yn"},
    {"pQid3_Yn", "Qid3_Yn"},
    {"pQid4_Yn", "Qid4_Yn"},
    {"pQid5_Ynx", "Qid5_Ynx"},
    {"pQid6_Yn", "Qid6_Yn"},
    {"pQid7_Yn", "Qid7_Yn"},
    {"pQid8_Yn", "Qid8_Yn"},
    {"pQid9_Yn", "Qid9_Yn"},
    {"pQid10_Yn", "Qid10_Yn"},
    {"pQid11_Yn", "Qid11_Yn"},
    {"pQid12_Yn", "Qid12_Yn"},
    {"pQid13_Yn", "Qid13_Yn"},
    {"pQid14_Yn", "Qid14_Yn"},
    {"pQid15_Yn", "Qid15_Yn"},
    {"pQid16_Yn", "Qid16_Yn"},
    {"pQid17_Abcde", "Qid17_Abcde"},
    {"pQid18_Yn", "Qid18_Yn"},
    {"pQid19_Yn", "Qid19_Yn"},
    {"pQid19_Fbsmg", "Qid19_Fbsmg"},
    {"pQid19_Fbsmmol", "Qid19_Fbsmmol"},
    {"pQid19_Fbsdate", "Qid19_Fbsdate", Rule::Date},
    {"pQid20_Yn", "Qid20_Yn"},
    {"pQid20_Choleval", "Qid20_Choleval"},
    {"pQid20_Choledate", "Qid20_Choledate", Rule::Date},
    {"pQid21_Yn", "Qid21_Yn"},
    {"pQid21_Ketonval", "Qid21_Ketonval"},
    {"pQid21_Ketondate", "Qid21_Ketondate", Rule::Date},
    {"pQid22_Yn", "Qid22_Yn"},
    {"pQid22_Proteinval", "Qid22_Proteinval"},
    {"pQid22_Proteindate", "Qid22_Proteindate", Rule::Date},
    {"pQid23_Yn", "Qid23_Yn"},
    {"pQid24_Yn", "Qid24_Yn"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

}  // namespace

// Relies on the name flags that WriteEnlistments sets. Build writes the enlistments before the
// profiles, and swapping the two would cut the parents' names under flags left from something
// else.
void ePcbXml::WriteOtherInfo(Element element) {
    WriteFilled(element, Section(QStringLiteral("OINFO")), kOtherInfo, GenerationError_);
}

void ePcbXml::WriteMedicalHistory(Element element) {
    // The element was appended by WriteProfiles and is filled here, unlike the lists that go
    // through WriteRows.
    WriteFilled(element, Section(QStringLiteral("MEDHIST")), kMedicalHistory, GenerationError_);
}

void ePcbXml::WriteFamilyHistory(Element element) {
    // The family history has the medical history's attributes.
    WriteFilled(element, Section(QStringLiteral("FAMHIST")), kMedicalHistory, GenerationError_);
}

// FHSPECIFIC holds the described conditions and is a section of its own; the codes of FAMHIST are
// fetched separately by WriteFamilyHistory.
void ePcbXml::WriteFamHistSpecific(Element element) {
    WriteFilled(element, Section(QStringLiteral("FHSPECIFIC")), kFamHistSpecific, GenerationError_);
}

// The element is already in the profile when the rows are fetched, so IMMUNIZATION is present even
// for an admission without immunization rows.
void ePcbXml::WriteImmunization(Element element) {
    WriteFilled(element, Section(QStringLiteral("IMMUNIZATION")), kImmunization, GenerationError_);
}

// Loops by itself instead of using WriteFilled because pIsApplicable has no column: it is derived
// from the last period. All rows go to the same element, so with more than one row the same
// attributes are set again. Without a row pIsApplicable is not set at all, neither Y nor N.
void ePcbXml::WriteMenstrualHistory(Element element) {
    platform::db::Recordset rows = Section(QStringLiteral("MENSHIST"));
    for (; !rows.eof(); rows.moveNext()) {
        // Writes the last period with the date rule and a length check of 10; the decision below
        // reads the column again and does not depend on what was written.
        WriteFields(element, rows, kMenstrualHistory, GenerationError_);
        // Decided on the stored text, before any date formatting.
        const bool recorded = !TextValue(rows.value(QStringLiteral("LastMensPeriod"))).isEmpty();
        // A stored text such as 02/14/2021 gives Y, an empty one gives N. Any text that is not
        // empty counts, even one that is no date.
        element.setAttribute(QStringLiteral("pIsApplicable"),
                             recorded ? QStringLiteral("Y") : QStringLiteral("N"));
        // Comes last so that the report attributes follow pIsApplicable, as they close the other
        // tables.
        WriteFields(element, rows, kReportClosing, GenerationError_);
    }
}

// Blood type and Rh factor are two columns of the same row and are written as two attributes,
// never joined.
void ePcbXml::WriteBloodType(Element element) {
    WriteFilled(element, Section(QStringLiteral("BLOODTYPE")), kBloodType, GenerationError_);
}

// The section is called PEGENSURVEY, like the element WriteProfiles appends for it; the procedure
// selects the rows by this name.
void ePcbXml::WriteGeneralSurvey(Element element) {
    WriteFilled(element, Section(QStringLiteral("PEGENSURVEY")), kGeneralSurvey, GenerationError_);
}

// Four entries, the dates of the blood sugar, cholesterol, ketone and protein tests, go through
// the date rule; the others name no rule.
void ePcbXml::WriteNcdAnswers(Element element) {
    WriteFilled(element, Section(QStringLiteral("NCDQANS")), kNcdAnswers, GenerationError_);
}

}  // namespace eclaims
