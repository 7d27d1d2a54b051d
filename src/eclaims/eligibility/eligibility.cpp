/*
 * Formats problem and patient records into the texts of list rows and copies a picked patient out
 * of a search result. The four window slots are defined here once for the whole program, each
 * constructed from a form name, and callers reach them through the header's extern declarations.
 * PatientListRow sends birth dates through a quick rearrangement that falls back to the shared
 * date formatter.
 */
#include "eclaims/eligibility/eligibility.h"

#include <QDate>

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

namespace {

// The master's birth dates come as "MM/dd/yyyy": those are rearranged by hand, so that a long
// list is not parsed date by date; any other text goes the general way.
QString dashBirthDate(const QString& text) {
    // Reads count characters as a decimal number; -1 marks a character that is no digit, which a
    // plain 0 could not signal.
    const auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            if (!text[i].isDigit()) return -1;
            value = value * 10 + text[i].digitValue();
        }
        return value;
    };
    // The length test comes first because it keeps the fixed positions within the text.
    // "02/30/2001" has the right shape but is no calendar date, so it falls through to the general
    // formatter.
    if (text.size() == 10 && text[2] == '/' && text[5] == '/') {
        const int m = digits(0, 2), d = digits(3, 2), y = digits(6, 4);
        if (m >= 0 && d >= 0 && y >= 0 && QDate(y, m, d).isValid()) {
            QString out = text;
            out[2] = '-';
            out[5] = '-';
            return out;
        }
    }
    return modUtils::FormatDashDate(text);
}

}  // namespace

QStringList PatientListRow(const PatientInfo& p, int i) {
    const Person& n = p.Patient;
    return {QString::number(i + 1), p.HospNum,
            modUtils::BuildFullName(n.FirstName, n.MiddleName, n.LastName, n.Suffix),
            dashBirthDate(n.BirthDate), modUtils::SexCodeToName(n.Sex)};
}

PatientInfo PickPatient(const QList<PatientInfo>& found, const QString& HospNum) {
    PatientInfo picked;
    // An empty number must not match a record whose own number is empty.
    if (HospNum.isEmpty()) return picked;
    for (const PatientInfo& p : found) {
        if (p.HospNum != HospNum) continue;
        const Person& n = p.Patient;
        // Copied field by field, so whatever else the found record holds stays behind.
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
