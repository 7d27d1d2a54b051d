#pragma once
// The parts of claim form 2 of an admission that the claim data entry edits (charges, consent,
// diagnoses, doctors with their fee lines) and the hospital's doctors' build file.
//
// The data entry saves diagnoses and doctors by deleting an admission's lines and writing them
// again; it runs its whole save in one SaveChain (save_chain.h), so that a failure part-way
// leaves the admission's lines as they were.

#include <QList>
#include <QString>
#include <QStringList>

#include "eclaims/records/person_records.h"

namespace eclaims {

// Actual and covered charges of an admission (HCI: the health-care institution, PF:
// professional fees).
struct ActualCharges {
    bool RowExists = false;  // the admission's row was found: the next save updates it
    double ActualRoomBoard = 0;
    double HciDiscount = 0;
    double MedRoomBoard = 0;       // PhilHealth benefit on HCI charges
    double HciAfterDeduction = 0;  // for the data entry only: never read or stored here
    double ActualPfFee = 0;
    double PfDiscount = 0;
    double BenefitPfFee = 0;      // PhilHealth benefit on professional fees
    double PfAfterDeduction = 0;  // for the data entry only: never read or stored here
    double DrugsOutside = 0;
    double LabOutside = 0;
    QString PaidBy;     // payers of the HCI balance: [M|A][H|B][O|C]
    QString DocPaidBy;  // the same for the PF balance
    QString FirstIcdRvs;
    QString SecondIcdRvs;
    bool operator==(const ActualCharges&) const = default;
};

struct PatientConsent {
    QString IsEmergency;  // "Y" or "N"
    QString AprDateSigned;
    QString AprRelCode;  // "S", "C", "P", "I", "O" or ""
    QString AprRelDesc;
    QString AprReasonCode;  // "I", "O" or ""
    QString AprReasonDesc;
    QString AprThumbmarkedBy;  // "P", "R" or ""
    bool operator==(const PatientConsent&) const = default;
};

// One diagnosis line. (The diagnosis text is DiagnosisText: a member cannot share its
// record's name.)
struct Diagnosis {
    qint16 DiagId = 0;  // the line number
    QString DiagnosisText;
    QString IcdCode;
    QString RelatedOperation;
    QString RvsCode;
    QString DateOfOperation;
    QString Laterality;  // "L", "R", "B" or ""
    bool operator==(const Diagnosis&) const = default;
};

// One fee line of a doctor of the admission; amounts are the text of the stored numbers.
struct DoctorFee {
    QString DocCode;
    QString DoctorName;
    QString ServicePerformed;
    QString DatePerformed;
    QString ActualPf;
    QString DiscountPf;  // always "0": the discount is not stored
    QString MedicarePF;
    QString PatientPf;
    QString TinNumber;
    QString PHICNumber;
    qint16 DocCount = 0;  // the entry grid's row the line was saved from
    bool operator==(const DoctorFee&) const = default;
};

namespace modLocalDBData {

ActualCharges GetActualCharges(const QString& IdNum);
// Updates the admission's row when Charges.RowExists, else inserts one (with HospNum).
void SaveActualCharges(const QString& HospNum, const QString& IdNum, const ActualCharges& Charges);

// The consent of the admission's claim row; with no row, the date signed is now and the rest
// empty.
PatientConsent GetPatientConsent(const QString& IdNum);
// Whether the admission has its claim row (MEDICARE.tbMedPatient), which the consent and the
// transmittal batch are stored in. A failed read is shown, breaks the open chain and gives
// False.
bool HasClaimRow(const QString& IdNum);
// Updates the consent of the admission's claim row (none is created).
void SavePatientConsent(const QString& IdNum, const PatientConsent& Consent);

// The admission's diagnosis lines by line number.
QList<Diagnosis> GetDiagnoses(const QString& IdNum);
void DeleteDiagnoses(const QString& IdNum);
void SaveDiagnosis(const QString& IdNum, qint16 DiagID, const QString& Diagnosis,
                   const QString& ICDCode, const QString& RelatedOperation, const QString& RVSCode,
                   const QString& DateOfOperation, const QString& Laterality);

// The fee lines of the admission's doctors of one kind: "P" physician, "S" surgeon, "C"
// cardiologist, "A" anesthesiologist, "O" obstetrician.
QList<DoctorFee> GetDoctorFees(const QString& IdNum, const QString& DoctorType);
void DeleteDoctors(const QString& IdNum);
// Saves one fee line through the saver of Kind: 1 physician, 2 surgeon, 3 cardiologist,
// 4 anesthesiologist, 5 obstetrician, 6 pediatrician. The discount is not stored.
void SaveDoctor(const QString& IdNum, const QString& DocCode, const QString& ServicePerformed,
                const QString& DateSigned, const QString& ActualPf, const QString& DiscountPf,
                const QString& MedicarePF, const QString& PatientPf, const QString& RowNumber,
                qint16 Kind);

// The codes of the admission's doctors who have an accreditation number, followed by one
// spare empty element; empty when there is none.
QStringList GetAccreditedDoctorCodes(const QString& IdNum);
// The doctor's accreditation number without dashes; "" when the doctor is not in the file.
QString GetDoctorPhilHealthNum(const QString& DoctorID);
// At most 100 active doctors whose last name starts with LastName (all when it is empty).
inline constexpr int kDoctorSearchLimit = 100;
QList<DoctorInfo> SearchDoctors(const QString& LastName);
// Stores the accreditation number as given.
void UpdateDoctorPhilHealthNum(const QString& DoctorID, const QString& PhilHealthNum);

}  // namespace modLocalDBData
}  // namespace eclaims
