/*
 * Checks the typed lengths and the birth date, and stops at the first value that fails. Only that
 * one message and control name are returned.
 */
#include "eclaims/eligibility/patient_registration.h"

namespace eclaims {

InputCheck CheckPatientRegistration(const RegistrationBoxes& boxes, const QDate& today) {
    const struct {
        int index;
        const char* caption;
        int length;
    } limits[] = {
        {9, "PIN", kMaxPinLength},
        {0, "Last Name", kMaxPatientNameLength},
        {1, "First Name", kMaxPatientNameLength},
        {2, "Middle Name", kMaxPatientNameLength},
        {3, "Suffix", kMaxPatientNameLength},
    };
    // Table order decides which error is reported first, so the PIN precedes the names. Lengths
    // are taken after trimming: a PIN of 12 characters and a trailing space passes, one of 13
    // fails.
    for (const auto& l : limits) {
        if (boxes.txtPatInfo[size_t(l.index)].trimmed().size() <= l.length) continue;
        return {false,
                QStringLiteral("%1 is too long: at most %2 characters are allowed.")
                    .arg(QLatin1String(l.caption))
                    .arg(l.length),
                QStringLiteral("txtPatInfo_%1").arg(l.index)};
    }
    // Today itself is accepted, and an invalid date passes here.
    if (boxes.dtpPatBirthDate.isValid() && boxes.dtpPatBirthDate > today)
        return {false, QStringLiteral("Date of Birth cannot be later than today."),
                QStringLiteral("dtpPatBirthDate")};
    return {};
}

}  // namespace eclaims
