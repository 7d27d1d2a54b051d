#pragma once
// What the eligibility window fills in before each eligibility call and hands to the gateway
// facade. Dates are "mm-dd-yyyy" texts; codes are the insurer's one-letter codes.

#include <QString>

#include "eclaims/records/person_records.h"

namespace eclaims {

struct EligibilityRequest {
    QString MemberPin;  // as typed, less its dashes
    // Names as typed, BirthDate, Sex ("M"/"F") and the address parts; Pin and Region stay empty.
    Person Member;
    // Street, barangay and town each followed by ", " when not empty, then the province.
    QString MailingAddress;
    QString PatientIs;  // "M", "S", "C" or "P"
    ConfinementDates Confinement;
    Person Patient;  // names, BirthDate and Sex; Pin and Address stay empty
    QString MembershipType;
    EmployerInfo Employer;  // PEN less its dashes and Name; Address stays empty
    // Three further texts the eligibility window sets to "", "0" and "0".
    QString Other1;
    QString Other2;
    QString Other3;
    QString CallType;        // "0" or "1"
    QString IsHemodialysis;  // "Y" or "N"
    bool operator==(const EligibilityRequest&) const = default;
};

}  // namespace eclaims
