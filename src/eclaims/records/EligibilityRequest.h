#pragma once
// What the eligibility window fills in before each eligibility call and hands to the gateway
// facade, field by field in the window's order. Dates are "mm-dd-yyyy" texts; codes are the
// insurer's one-letter codes. Names keep any "_" typed; the facade sends it as a blank.

#include <QString>

#include "eclaims/records/person_records.h"

namespace eclaims {

struct EligibilityRequest {
    QString MemberPin;  // as typed, less its dashes
    // Names as typed, BirthDate, Sex ("M"/"F") and the address parts; Pin stays empty, Region
    // is set by the window's ZIP and member look-ups only.
    Person Member;
    // Street, barangay and town each followed by ", " when not empty, then the province.
    QString MemberAddress;
    QString PatientIs;  // "M", "S", "C" or "P"
    QString AdmissionDate;
    QString DischargeDate;
    Person Patient;          // names, BirthDate and Sex; Pin and Address stay empty
    QString MemberType;      // the insurer's type code
    EmployerInfo Employer;   // PEN less its dashes and Name; Address stays empty
    QString FixedBlank;      // always ""
    QString FixedZero1;      // always "0"
    QString FixedZero2;      // always "0"
    QString CallType;        // "0" initial, "1" final
    QString IsHemodialysis;  // "Y" or "N"
    bool operator==(const EligibilityRequest&) const = default;
};

}  // namespace eclaims
