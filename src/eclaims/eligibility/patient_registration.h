#pragma once
// The checks of the patient registration window that need no widget: what the clerk typed must
// fit where it goes. The names and the PIN travel in the insurer's clinical record, whose fields
// take at most 100 characters for each name and 12 for the PIN; a birth date can not lie ahead.
// The window tests its required boxes itself (an empty one only gets the focus).

#include <QDate>
#include <QString>
#include <array>

#include "eclaims/eligibility/eligibility_request.h"

namespace eclaims {

// The longest name (last, first, middle name, suffix) and PIN the insurer's documents take.
inline constexpr int kMaxPatientNameLength = 100;
inline constexpr int kMaxPinLength = 12;

// The boxes of the registration window, under its indexes (0 last, 1 first, 2 middle name,
// 3 suffix, 4 street, 5 barangay, 6 ZIP code, 7 town, 8 province, 9 PIN), and its birth date.
struct RegistrationBoxes {
    std::array<QString, 10> txtPatInfo{};
    QDate dtpPatBirthDate;
};

// The first value that does not fit, in the order of the window's boxes: its message (naming
// the box) for an information box, and the control that gets the focus ("txtPatInfo_0",
// "dtpPatBirthDate"). ok when every value fits.
InputCheck CheckPatientRegistration(const RegistrationBoxes& boxes, const QDate& today);

}  // namespace eclaims
