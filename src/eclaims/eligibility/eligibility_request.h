#pragma once
// The rules of the eligibility window that need no widget: the request built from the boxes,
// the address text, the checks that run before a call or a save, and the text splitter. The
// window copies its controls into EligibilityBoxes and shows what these give back.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

#include "eclaims/records/EligibilityRequest.h"

namespace eclaims {

// The window's boxes as the user left them, under the window's indexes.
struct EligibilityBoxes {
    // 0 PIN, 1 first, 2 middle, 3 last name, 4 suffix, 5 street, 6 barangay, 7 ZIP, 8 town,
    // 9 province.
    std::array<QString, 10> txtMemInfo{};
    // 0 first, 1 middle, 2 last name, 3 suffix, 4 PIN.
    std::array<QString, 5> txtPatInfo{};
    // 0 PEN, 1 name, 2 address.
    std::array<QString, 3> txtEmployerInfo{};
    QString cmbMemGender;
    QString cmbPatGender;
    QString cmbPatientIs;
    QString cmbMemberType;
    int memberTypePosition = -1;  // 0 for the first member type; -1 for none
    QDate dtpMemBirthDate;
    QDate dtpPatBirthDate;
    QDate dtpAdmitted;
    QDate dtpDischarge;
    // chkMiddleNameTag(0) and (1): "No Middle Name" of the patient and of the member.
    std::array<bool, 2> chkMiddleNameTag{};
    bool hemodialysisYes = false;  // OptIsHemo(0) "Yes" selected
};

// The address text: street, barangay and town each followed by ", " when not empty, then the
// province when not empty.
QString JoinAddress(const QString& street, const QString& barangay, const QString& town,
                    const QString& province);

// Fills the request's fields that the boxes give (PIN, names, dates, sex codes, address, ZIP,
// patient-is, member type, employer PEN and name, the fixed values, hemodialysis); leaves the
// member's region, the call type and the fields that are never sent as they are. The member
// type is the insurer's code of the hospital's type number (position + 1); a failed read of it
// is shown by the reader and leaves the type empty.
void BuildRequest(const EligibilityBoxes& boxes, EligibilityRequest& request);

// The outcome of the input checks. When !ok, message (when not empty) is to be shown in an
// information box and focus (when not empty) names the control that gets the focus, by its
// name with the index after "_" ("txtPatInfo_2").
struct InputCheck {
    bool ok = true;
    QString message;
    QString focus;
};

// The checks before an eligibility call or a save, in the window's order; the first that fails
// gives its message or focus target. employerRequired: the chosen member type is the first or
// the second, so the employer's PEN, name and address are required.
InputCheck ValidateInput(const EligibilityBoxes& boxes, bool employerRequired);

// The text cut into consecutive pieces of pieceLength characters, the last one shorter; an
// empty text gives one empty piece. A piece length below 1 gives the text whole.
QStringList SplitString(const QString& text, int pieceLength);

}  // namespace eclaims
