#pragma once
// The person, patient, member, employer and doctor records that travel between the database
// procedures, the web-service client and the windows. Every field is a text; a new record has
// every field empty. Records are values: nested records are part of their parent, so a copy
// copies every nested field.

#include <QString>

namespace eclaims {

struct Address {
    QString HouseStreet;
    QString Barangay;
    QString Town;
    QString Province;
    QString ZipCode;
    QString Region;
    bool operator==(const Address&) const = default;
};

// Names are held without the name suffix, which travels in Suffix.
struct Person {
    QString Pin;  // the patient's PIN; empty for members and doctors
    QString FirstName;
    QString LastName;
    QString MiddleName;
    QString Suffix;
    QString BirthDate;
    QString Sex;  // "M" or "F" as the hospital tables store it
    eclaims::Address Address;
    bool operator==(const Person&) const = default;
};

struct ConfinementDates {
    QString AdmissionDate;
    QString DischargeDate;
    bool operator==(const ConfinementDates&) const = default;
};

struct EmployerInfo {
    QString PEN;  // the employer's number (EmployerNum of the employer table)
    QString Name;
    QString Address;
    bool operator==(const EmployerInfo&) const = default;
};

// A patient with one admission.
struct PatientInfo {
    QString HospNum;      // key of the patient master
    QString IdNum;        // admission number
    QString PatientType;  // "0" for an in-patient admission, anything else out-patient
    QString PatientIs;    // relation to the member, as the eligibility answer gives it
    ConfinementDates Confinement;
    Person Patient;
    bool operator==(const PatientInfo&) const = default;
};

struct MemberInfo {
    QString MemberNumber;
    QString MemberType;
    QString MemberCategoryId;
    QString MemberCategoryDescription;
    EmployerInfo Employer;
    Person Member;
    bool operator==(const MemberInfo&) const = default;
};

// A doctor of the hospital's doctor file.
struct DoctorInfo {
    QString DoctorId;
    QString TaxNumber;      // dashes removed
    QString PhilHealthNum;  // accreditation number, dashes removed
    Person Doctor;
    ConfinementDates Confinement;  // the admission the accreditation is checked for
    bool operator==(const DoctorInfo&) const = default;
};

}  // namespace eclaims
