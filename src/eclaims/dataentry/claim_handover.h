#pragma once
// The hand-over of an admission's claim data to the host's claim-data object when the claim
// data entry is saved: the window's header, diagnoses, co-pay and doctors, with the patient, the
// member and the member's employer of the hospital database, set member by member, then the
// host's own save.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "eclaims/common/host_objects.h"

namespace eclaims::dataentry {

// What the window holds, as its controls show it.
struct ClaimEntry {
    QString idNum, HospNum;
    std::array<QString, 4> patInfo;  // first, middle and last name, suffix
    QDateTime admitted, discharged;  // each date picker with its time picker
    QString admissionDiagnosis;
    QList<QStringList> diagnosisRows;  // the diagnosis grid's data rows, cells from column 0
    QStringList hciCoPay;              // the co-pay grid's institution row, cells from column 0
    QList<QStringList> doctorRows;     // the doctors grid's data rows, cells from column 0
};

// Sets the members of the host's claim-data object in the host's order, the database read as the
// hand-over needs it, every diagnosis row and every doctor slot (filled or not) included, then
// asks the object to store itself; answers what SaveDataNew answered (an answer that is no
// Boolean counts as False). Whatever the host raises ends the hand-over there and reaches the
// caller; the members set before it stay set in the host's object.
bool HandOverClaimData(const LateBoundPtr& medicare, IHostDoctor& doctor, const ClaimEntry& entry);

// The age handed over: 0 (a number) for an age in months ("5M") or days ("12D"), else the text.
QVariant AgeToHandOver(const QString& age);

}  // namespace eclaims::dataentry
