#pragma once
// The PhilHealth member of an admission and its eligibility checks: reading the member, the
// employer, the relationship, the member types, the per-admission name flags and the stored
// answer, and saving what the eligibility window gathered.
//
// The member table stores names, street and barangay with apostrophes as grave accents, and
// the suffix after the first name; the employer table its name and address the same way.
//
// The eligibility window saves a check in up to four steps (member, relationship, check,
// final call); it runs them in one SaveChain (save_chain.h) so that a failed step leaves none
// of them stored.

#include <QString>

#include "eclaims/records/person_records.h"

namespace eclaims {

struct EligibilityResult;

namespace modLocalDBData {

// ---- reads -------------------------------------------------------------------------------

bool HasEligibilityRecord(const QString& IdNum);
// The admission's has-suffix flag of the patient (ForPatient) or the member; False without a
// stored check.
bool HasNameSuffix(const QString& IdNum, bool ForPatient);
// Whether the patient's (ForPatient) or the member's middle name is written as N/A.
bool IsMiddleNameNA(const QString& IdNum, bool ForPatient);
// "1" for a final call, "0" for none stored or an initial one; "" after a failure. While the
// final-call table is in use (FinalCallTableSwitch) only that table counts.
QString IsFinalEligibility(const QString& IdNum, const QString& MemberPin);

// The admission's stored eligibility answer for the member, rebuilt from its XML: the check's
// answer (of the patient problem PPCode while problems are in use), else, while the final-call
// table is in use, the final call's. The empty record when none is stored.
EligibilityResult GetStoredEligibilityResponse(const QString& IdNum, const QString& MemberNumber,
                                               const QString& PPCode);

// The member; names with apostrophes and, while the member's has-suffix flag is in force, the
// suffix split off into Member.Suffix. Only Employer.PEN of the employer is filled.
MemberInfo GetMemberInfo(const QString& MemberNumber);
EmployerInfo GetEmployer(const QString& EmployerNum);
QString GetMemberNumberOfAdmission(const QString& IdNum);
// The patient's relation to the member: the stored code, "M" when the patient is the member,
// "" when the admission has no such member.
QString GetRelationship(const QString& IdNum, const QString& MemberNumber);
// The insurer's type code of the hospital's member-type code, and the description of a type
// code.
QString GetMemberTypeCode(const QString& Code);
QString GetMemberTypeDescription(const QString& TypeCode);

// ---- saves -------------------------------------------------------------------------------

bool UpdatePatientMiddleNameNA(const QString& IdNum, bool UseNA);
// Saves the member and its employer; False without a message when MemberNumber is empty.
bool SaveMemberInfo(const MemberInfo& Member);
// The member of the admission and the patient's relation; "M" (the patient is the member) is
// stored, and handed back in Relationship, as "".
bool SaveMemberRelationship(const QString& IdNum, const QString& MemberNumber,
                            QString& Relationship);
// The admission's eligibility check with the insurer's answer. PPCode is stored only while
// patient problems are in use (PatientProblemSwitch).
bool SaveMemberEligibility(const QString& IdNum, const QString& MemberNumber,
                           const QString& IsEligible, const QString& TrackingNumber,
                           const QString& CallType, const QString& ResponseXml,
                           bool PatientHasSuffix, bool MemberHasSuffix, qint16 PatientMNameUseNA,
                           qint16 MemberMNameUseNA, const QString& IsHemo, const QString& PPCode);
// A final call, with the patient and member as sent; everything is stored as given.
bool SaveFinalCallData(
    const QString& IdNum, const QString& PatientPin, const QString& PatientLastName,
    const QString& PatientFirstName, const QString& PatientMiddleName, bool PatientMNameUseNA,
    const QString& PatientSex, const QString& PatientBirthDate, const QString& PatientIs,
    const QString& MemberNumber, const QString& MemberLastName, const QString& MemberFirstName,
    const QString& MemberMiddleName, bool MemberMNameUseNA, const QString& MemberSex,
    const QString& MemberBirthDate, const QString& MemberHouseStreet, const QString& MemberBarangay,
    const QString& MemberZipCode, const QString& MemberType, const QString& EmployerPen,
    const QString& EmployerName, const QString& EmployerAddress, const QString& ResponseXml);
// One printed eligibility form, in the order its row keeps the values; the user who printed
// it is added between RemainingDays and IsForOPDHemodialysisClaim. False after showing the
// failure, so that no form is printed on a key without its row.
bool SavePrintedPbef(const QString& PbefId, const QString& IdNum, const QString& PrintDate,
                     const QString& TrackingNumber, const QString& HospitalName,
                     const QString& AccreditationNumber, const QString& MemberPin,
                     const QString& MemberName, const QString& MemberSex,
                     const QString& MemberBirthDate, const QString& MemberCategory,
                     const QString& PatientName, const QString& AdmissionDate,
                     const QString& DischargeDate, const QString& PatientSex,
                     const QString& PatientBirthDate, const QString& IsEligible,
                     const QString& DocumentNames, const QString& DocumentValues,
                     const QString& With3Over6, const QString& With9Over12,
                     const QString& RemainingDays, const QString& IsForOPDHemodialysisClaim,
                     const QString& ReferenceNo);

}  // namespace modLocalDBData
}  // namespace eclaims
