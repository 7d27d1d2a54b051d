#pragma once
// The consent options of the data entry by index and their stored codes.

#include <QString>
#include <QStringList>

namespace eclaims::dataentry {

// optRepresentativeRel 0 to 5: Spouse, Child, Parent, Sibling, Others, N/A ("").
inline const QStringList kRelationCodes{"S", "C", "P", "I", "O", ""};
inline constexpr int kRelationOthers = 4;
inline constexpr int kRelationNone = 5;
// optReasonForSigning 0 to 2: Patient is Incapacitated, Others, N/A ("").
inline const QStringList kReasonCodes{"I", "O", ""};
inline constexpr int kReasonIncapacitated = 0;
inline constexpr int kReasonOthers = 1;
inline constexpr int kReasonNone = 2;
// optThumbMark 0 to 2: Member/Patient, Representative, N/A ("").
inline const QStringList kThumbmarkCodes{"P", "R", ""};

// The option of a stored code among codes; -1 when it is none of them.
inline int OptionOfCode(const QStringList& codes, const QString& code) {
    return int(codes.indexOf(code));
}

}  // namespace eclaims::dataentry
