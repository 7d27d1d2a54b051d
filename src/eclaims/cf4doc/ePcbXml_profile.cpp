// The profiles: one PROFILE per profile row, each with its nineteen children; the assessment
// writers shared with the consultations; the vital signs and the examination findings.
//
// The child sections are kept by admission, not by profile row: every PROFILE carries the same
// children, and every child check reports once per profile row.

#include <iterator>
#include <stdexcept>

#include "eclaims/cf4doc/cf4doc.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/patients.h"

namespace eclaims {

using namespace docgen;
using platform::xml::Element;

namespace {

// Writes the PROFILE elements. WriteProfiles sets a profile's own attributes, then appends the
// children in a fixed order and gives each to a writer, some of which stand with the histories.
// Plain sections are a table handed to WriteFilled. Two kinds need a loop of their own: the vital
// signs, where the day of admission decides about height and weight, and the examination findings,
// which become one PEMISC per row. The vital signs can also end the whole build, when the day
// their check starts from cannot be read.
const Fields kProfile = {
    {"pHciTransNo", "HciTransNo", Rule::CaseNumber},
    {"pHciCaseNo", "HciCaseNo", Rule::CaseNumber},
    {"pPatientPin", "PatientPin", Rule::Text, {"Profile Patient PIN", 12, true, true, true}},
    {"pPatientType", "PatientType"},
    {"pMemPin", "MemPin"},
    {"pProfDate", "ProfDate", Rule::Date, Required("Profile Date", 10)},
    {"pRemarks", "Remarks"},
    {"pEffYear", "EffYear", Rule::Text, Required("Profile Eff. Year", 4)},
    {"pProfileATC", "ProfileATC", Rule::Text, Required("Profile ATC", 10)},
    {"pReportStatus", "reportStatus", Rule::Text, Required("Profile Report Status", 1)},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// Has the same shape as kManagement below and differs in the id column only.
const Fields kDiagnostic = {
    {"pDiagnosticId", "DiagnosticId"},
    {"pOthRemarks", "OthRemarks"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

const Fields kManagement = {
    {"pManagementId", "ManagementId"},
    {"pOthRemarks", "OthRemarks"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The advice text is in the column Remarks, while diagnostics and management read OthRemarks.
const Fields kAdvice = {
    {"pRemarks", "Remarks"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

const Fields kMedHistSpecific = {
    {"pMdiseaseCode", "MdiseaseCode"},
    {"pSpecificDesc", "SpecificDesc", Rule::Text, Required("Pertinent Past Medical History", 2000)},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The operation date goes through the date rule but has no check, so a missing one is not reported
// from here.
const Fields kSurgicalHistory = {
    {"pSurgDesc", "SurgDesc"},
    {"pSurgDate", "SurgDate", Rule::Date},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

const Fields kSocialHistory = {
    {"pIsSmoker", "IsSmoker"},
    {"pNoCigpk", "NoCigpk"},
    {"pIsAdrinker", "IsAdrinker"},
    {"pNoBottles", "NoBottles"},
    {"pIllDrugUser", "IllDrugUser"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The counts are written as stored; the deliveries are not compared with the term, premature and
// abortion counts.
const Fields kPregnancyHistory = {
    {"pPregCnt", "PregCnt"},
    {"pDeliveryCnt", "DeliveryCnt"},
    {"pDeliveryTyp", "DeliveryTyp"},
    {"pFullTermCnt", "FullTermCnt"},
    {"pPrematureCnt", "PrematureCnt"},
    {"pAbortionCnt", "AbortionCnt"},
    {"pLivChildrenCnt", "LivChildrenCnt"},
    {"pWPregIndhyp", "WPregIndhyp"},
    {"pWFamPlan", "WFamPlan"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

const Fields kProfilePeSpecific = {
    {"pSkinRem", "SkinRem", Rule::Text, MaxLength("Skin Remarks", 2000)},
    {"pHeentRem", "HeentRem", Rule::Text, MaxLength("HEENT Remarks", 2000)},
    {"pChestRem", "ChestRem", Rule::Text, MaxLength("Chest Remarks", 2000)},
    {"pHeartRem", "HeartRem", Rule::Text, MaxLength("Heart Remarks", 2000)},
    {"pAbdomenRem", "AbdomenRem", Rule::Text, MaxLength("Abdomen Remarks", 2000)},
    {"pNeuroRem", "NeuroRem", Rule::Text, MaxLength("Neuro Remarks", 2000)},
    {"pRectalRem", "RectalRem"},
    {"pGuRem", "GuRem", Rule::Text, MaxLength("GU(IE) Remarks", 2000)},
    {"pReportStatus", "reportStatus", Rule::Text, Required("Profile Specific Status", 1)},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The vital signs before height and weight, and after them.
const Fields kProfileVitals = {
    {"pSystolic", "Systolic", Rule::Text, {"Systolic", 0, true, false, false}},
    {"pDiastolic", "Diastolic", Rule::Text, {"Diastolic", 0, true, false, false}},
    {"pHr", "Hr", Rule::Text, {"Heart Rate", 0, true, false, false}},
    {"pRr", "RR", Rule::Text, {"Respiratory Rate", 0, true, false, false}},
    {"pTemp", "Temp", Rule::Text, {"Temperature", 0, true, false, false}},
};
// Separate from kProfileVitals because height and weight are set between the two tables. The
// column is spelled length in small letters, the attribute pLength.
const Fields kPePertClosing = {
    {"pVision", "Vision"},
    {"pLength", "length"},
    {"pHeadCirc", "HeadCirc"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The columns of an examination-findings row and the attributes they become, in order.
constexpr std::pair<const char*, const char*> kPeMisc[] = {
    {"pSkinId", "skinId"},
    {"pHeentId", "heentId"},
    {"pChestId", "chestId"},
    {"pHeartId", "heartId"},
    {"pAbdomenId", "abdomenId"},
    {"pNeuroId", "NeuroId"},
    {"pRectalId", "rectalId"},
    {"pGuId", "guId"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// Height and weight carry their measures for admissions from this day on.
const QDate kMeasuresWrittenFrom(2021, 3, 1);

// The day from which height and weight are checked: the utility value, month/day/year. A
// missing value or one that is no date leaves the rule undecidable: the build ends.
QDate MeasuresCheckedFrom() {
    // Asked for at every call, so the rule follows the utility value and not a constant in the
    // code.
    const QString text = Utilities().Value(QString::fromLatin1(Cf4RuleDateUtility));
    const QDate day = modUtils::ParseDateText(text).date();
    // Throwing leaves WriteProfiles as well; Build catches it, shows this text and returns an
    // empty string. Carrying on with an invalid day would silently decide whether measures are
    // checked.
    if (!day.isValid())
        throw std::runtime_error(
            QStringLiteral("The utility value %1 must be a date (mm/dd/yyyy), not '%2'.")
                .arg(QString::fromLatin1(Cf4RuleDateUtility), text)
                .toStdString());
    return day;
}

// An admission is on or after a day when it is not earlier than that day's start; the zero
// date of an unknown admission is earlier than any day.
bool AdmittedOnOrAfter(const QDateTime& admitted, const QDate& day) {
    // For 1 March 2021 an admission at 00:00 that day counts and one at 23:59 on 28 February does
    // not. An invalid time is sorted out before the comparison.
    return admitted.isValid() && admitted >= QDateTime(day, QTime(0, 0));
}

}  // namespace

// The calls below set the order of the children, so a new child has to be placed where the DTD
// expects it. Each child is appended first and filled afterwards, and therefore exists even when
// its section has no rows; the examination findings are the exception.
void ePcbXml::WriteProfiles(Element profiling) {
    platform::db::Recordset rows = Section(QStringLiteral("PROFILE"));
    for (; !rows.eof(); rows.moveNext()) {
        Element profile = profiling.appendChild(QStringLiteral("PROFILE"));
        WriteFields(profile, rows, kProfile, GenerationError_);

        // Needs the name flags left by the enlistments, which Build has written by now.
        WriteOtherInfo(profile.appendChild(QStringLiteral("OINFO")));
        WriteMedicalHistory(profile.appendChild(QStringLiteral("MEDHIST")));
        WriteMedHistSpecific(profile.appendChild(QStringLiteral("MHSPECIFIC")));
        WriteSurgicalHistory(profile.appendChild(QStringLiteral("SURGHIST")));
        WriteFamilyHistory(profile.appendChild(QStringLiteral("FAMHIST")));
        WriteFamHistSpecific(profile.appendChild(QStringLiteral("FHSPECIFIC")));
        WriteSocialHistory(profile.appendChild(QStringLiteral("SOCHIST")));
        WriteImmunization(profile.appendChild(QStringLiteral("IMMUNIZATION")));
        WriteMenstrualHistory(profile.appendChild(QStringLiteral("MENSHIST")));
        WritePregnancyHistory(profile.appendChild(QStringLiteral("PREGHIST")));
        // The element is PEPERT but the section is PROFILEPEPERT, since the consultations have
        // their own vital signs under SOAPPEPERT.
        WriteProfilePePert(profile.appendChild(QStringLiteral("PEPERT")));
        WriteBloodType(profile.appendChild(QStringLiteral("BLOODTYPE")));
        WriteGeneralSurvey(profile.appendChild(QStringLiteral("PEGENSURVEY")));
        // Gets the profile itself and not an appended child, because the number of PEMISC elements
        // depends on the rows: none without a row, two for two.
        WritePeMiscRows(profile, QStringLiteral("PROFILEPEMISC"), true);
        WriteProfilePeSpecific(profile.appendChild(QStringLiteral("PESPECIFIC")));
        WriteDiagnostic(profile.appendChild(QStringLiteral("DIAGNOSTIC")));
        WriteManagement(profile.appendChild(QStringLiteral("MANAGEMENT")));
        WriteAdvice(profile.appendChild(QStringLiteral("ADVICE")));
        WriteNcdAnswers(profile.appendChild(QStringLiteral("NCDQANS")));
    }
}

// Takes any parent's element and reads by admission only, which is what lets profiles and
// consultations share it.
void ePcbXml::WriteDiagnostic(Element element) {
    WriteFilled(element, Section(QStringLiteral("DIAGNOSTIC")), kDiagnostic, GenerationError_);
}

void ePcbXml::WriteManagement(Element element) {
    WriteFilled(element, Section(QStringLiteral("MANAGEMENT")), kManagement, GenerationError_);
}

void ePcbXml::WriteAdvice(Element element) {
    WriteFilled(element, Section(QStringLiteral("ADVICE")), kAdvice, GenerationError_);
}

// Describes the conditions whose codes WriteMedicalHistory writes; here an empty description is a
// matter for the Required check in the table.
void ePcbXml::WriteMedHistSpecific(Element element) {
    WriteFilled(element, Section(QStringLiteral("MHSPECIFIC")), kMedHistSpecific, GenerationError_);
}

void ePcbXml::WriteSurgicalHistory(Element element) {
    WriteFilled(element, Section(QStringLiteral("SURGHIST")), kSurgicalHistory, GenerationError_);
}

void ePcbXml::WriteSocialHistory(Element element) {
    WriteFilled(element, Section(QStringLiteral("SOCHIST")), kSocialHistory, GenerationError_);
}

void ePcbXml::WritePregnancyHistory(Element element) {
    WriteFilled(element, Section(QStringLiteral("PREGHIST")), kPregnancyHistory, GenerationError_);
}

// The element is PESPECIFIC, the section PROFILEPESPECIFIC; only the second name goes to the
// procedure.
void ePcbXml::WriteProfilePeSpecific(Element element) {
    WriteFilled(element, Section(QStringLiteral("PROFILEPESPECIFIC")), kProfilePeSpecific,
                GenerationError_);
}

// WriteFilled cannot do this, because height and weight follow two separate rules: one for writing
// the measure, one for checking it. All rows fill the same element. Without a row the rules are
// not evaluated, so the utility value is not read either.
void ePcbXml::WriteProfilePePert(Element element) {
    platform::db::Recordset rows = Section(QStringLiteral("PROFILEPEPERT"));
    for (; !rows.eof(); rows.moveNext()) {
        WriteFields(element, rows, kProfileVitals, GenerationError_);
        // Both rules are decided anew for every row.
        const QDateTime admitted = modLocalDBData::GetAdmissionDate(idNum_);
        // The day is fetched before the comparison, so an unreadable utility value ends the build
        // for old and unknown admissions too.
        const bool checked = AdmittedOnOrAfter(admitted, MeasuresCheckedFrom());
        const bool written = AdmittedOnOrAfter(admitted, kMeasuresWrittenFrom);
        // Each name serves as column, as label in the message and, with a p in front, as
        // attribute: Height becomes pHeight.
        for (const char* column : {"Height", "Weight"}) {
            // The check looks at the stored measure, also where an empty one is written.
            const QString stored = TextValue(rows.value(QString::fromLatin1(column)));
            // For an admission on 28 February 2021 with a stored height of 160, pHeight is written
            // empty; from 1 March on it is 160. The attribute is there in both cases.
            element.setAttribute(QStringLiteral("p") + QString::fromLatin1(column),
                                 written ? stored : QString());
            // Asks for a number that is not blank. With a checking day of 1 February 2021, the
            // height of 160 from 28 February is checked although pHeight went out empty.
            if (checked) ValidateField(QString::fromLatin1(column), stored, 0, true, true, false);
        }
        WriteFields(element, rows, kPePertClosing, GenerationError_);
    }
}

// Unlike the profile's vital signs, these have no checks and no day rules: height and weight go
// out as stored, whatever the day of admission. The table is static, so it is built at the first
// call and kept.
void ePcbXml::WriteSoapPePert(Element element) {
    static const Fields kSoapPePert = {
        {"pSystolic", "Systolic"},
        {"pDiastolic", "Diastolic"},
        {"pHr", "Hr"},
        {"pRr", "RR"},
        {"pTemp", "Temp"},
        {"pHeight", "Height"},
        {"pWeight", "Weight"},
        {"pVision", "Vision"},
        {"pLength", "length"},
        {"pHeadCirc", "HeadCirc"},
        {"pReportStatus", "reportStatus"},
        {"pDeficiencyRemarks", "deficiencyRemarks"},
    };
    WriteFilled(element, Section(QStringLiteral("SOAPPEPERT")), kSoapPePert, GenerationError_);
}

// The texts are matched by position: entry i belongs to kPeMisc[i]. QStringList::value gives an
// empty string beyond the end, so a list that is too short leaves empty attributes and does not
// fail.
void ePcbXml::SetProfilePeMiscAttributes(Element element, const QStringList& texts) {
    for (int i = 0; i < int(std::size(kPeMisc)); ++i)
        element.setAttribute(QString::fromLatin1(kPeMisc[i].first), texts.value(i));
}

void ePcbXml::SetSoapPeMiscAttributes(Element element, const QStringList& texts) {
    for (int i = 0; i < int(std::size(kPeMisc)); ++i)
        element.setAttribute(QString::fromLatin1(kPeMisc[i].first), texts.value(i));
}

// Makes its own elements under the parent, one per row, so several findings stay side by side
// instead of sharing one element. The caller chooses the section and says which of the two setters
// is used.
void ePcbXml::WritePeMiscRows(Element parent, const QString& section, bool forProfile) {
    platform::db::Recordset rows = Section(section);
    for (; !rows.eof(); rows.moveNext()) {
        Element misc = parent.appendChild(QStringLiteral("PEMISC"));
        QStringList texts;
        // Collects the columns in the order of kPeMisc, which the setters count on. Both sides run
        // over the same table, so a new pair added there needs no change here.
        for (const auto& [attribute, column] : kPeMisc)
            texts << TextValue(rows.value(QString::fromLatin1(column)));
        if (forProfile)
            SetProfilePeMiscAttributes(misc, texts);
        else
            SetSoapPeMiscAttributes(misc, texts);
    }
}

}  // namespace eclaims
