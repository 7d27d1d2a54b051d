#pragma once
// Member eligibility as other rooms open it: the typed opener of the eligibility window, filled
// by eligibility/gui/install.cpp; until then the opener says the window is not installed.

#include <QString>

#include <QList>
#include <QStringList>

#include "eclaims/common/window_registry.h"
#include "eclaims/hospitaldb/confinement.h"
#include "eclaims/records/person_records.h"

namespace eclaims {

// What "Check Member Eligibility" is given before it is shown.
struct EligibilityCheckInput {
    // The admission; "" only while EligibilityWithoutAdmissionSwitch is on (no admission: the
    // window loads nothing).
    QString IdNumber;
    // The patient problem the check is for; both "" unless PatientProblemSwitch is on.
    QString PPCode;
    QString PPDescription;
};

// "Check Member Eligibility", modal: the window is loaded anew for the admission and released
// after it has closed. The hospital's readers report their own failures and leave their boxes
// empty; a load that fails outright (the host gave no member types) reaches the caller and the
// window is not shown.
extern WindowSlot<EligibilityCheckInput, NoWindowData> EligibilityCheckWindow;

// "Select Patient's Problem", modal: the admission's problems (never empty) and the two lines
// above the list; the chosen code and description, both "" after Close.
struct ProblemSelectionInput {
    QList<PatientProblem> Problems;
    QString PatientName;
    QString ConfinementPeriod;
};
struct ProblemSelectionResult {
    QString PPCode;
    QString PPDescription;
};
// A problem's row in the chooser: the untitled first column, the admission number (hidden),
// the code, the description and the period "start - end" (an open problem ends in " - ").
QStringList ProblemRow(const PatientProblem& p);
extern WindowSlot<ProblemSelectionInput, ProblemSelectionResult> ProblemSelectionWindow;

// "Patient Information Entry (NEW)", modal: registers a patient's new admission; its number,
// "" when the window was closed without a successful save.
struct PatientRegistrationResult {
    QString idNum;
};
extern WindowSlot<NoWindowData, PatientRegistrationResult> PatientRegistrationWindow;

// A found patient's row in the patient list (i counted from 0): the row number, the hospital
// number, the full name, the birth date "mm-dd-yyyy" and the sex as a name.
QStringList PatientListRow(const PatientInfo& p, int i);
// What the patient list hands over of the first found patient with the hospital number: the
// number, the names, sex, birth date, street, barangay and ZIP code; an empty record when none
// has it.
PatientInfo PickPatient(const QList<PatientInfo>& found, const QString& HospNum);

// "Patient List", modal: the patient picked from the hospital's master, an empty record when
// none was picked.
extern WindowSlot<NoWindowData, PatientInfo> PatientSearchWindow;

}  // namespace eclaims
