#include "eclaims/eligibility/eligibility.h"

#include "eclaims/common/modUtils.h"

namespace eclaims {

WindowSlot<EligibilityCheckInput, NoWindowData> EligibilityCheckWindow{"frmEligibilityCheck"};
WindowSlot<ProblemSelectionInput, ProblemSelectionResult> ProblemSelectionWindow{
    "frmProblemSelection"};
WindowSlot<NoWindowData, PatientRegistrationResult> PatientRegistrationWindow{
    "frmPatientDataEntry"};
WindowSlot<NoWindowData, PatientInfo> PatientSearchWindow{"frmPatientList"};

QStringList ProblemRow(const PatientProblem& p) {
    return {QString(), p.IdNum, p.PPCode, p.ProblemDescription, p.StartDate + " - " + p.EndDate};
}

QStringList PatientListRow(const PatientInfo& p, int i) {
    const Person& n = p.Patient;
    return {QString::number(i + 1), p.HospNum,
            modUtils::BuildFullName(n.FirstName, n.MiddleName, n.LastName, n.Suffix),
            modUtils::FormatDashDate(n.BirthDate), modUtils::SexCodeToName(n.Sex)};
}

PatientInfo PickPatient(const QList<PatientInfo>& found, const QString& HospNum) {
    PatientInfo picked;
    if (HospNum.isEmpty()) return picked;
    for (const PatientInfo& p : found) {
        if (p.HospNum != HospNum) continue;
        const Person& n = p.Patient;
        picked.HospNum = p.HospNum;
        picked.Patient.LastName = n.LastName;
        picked.Patient.FirstName = n.FirstName;
        picked.Patient.MiddleName = n.MiddleName;
        picked.Patient.Suffix = n.Suffix;
        picked.Patient.Sex = n.Sex;
        picked.Patient.BirthDate = n.BirthDate;
        picked.Patient.Address.HouseStreet = n.Address.HouseStreet;
        picked.Patient.Address.Barangay = n.Address.Barangay;
        picked.Patient.Address.ZipCode = n.Address.ZipCode;
        break;
    }
    return picked;
}

}  // namespace eclaims
