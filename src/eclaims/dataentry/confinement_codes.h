#pragma once
// The codes of the confinement details as the data entry shows them: the referral flag, the
// disposition by option, the "code;name" accreditation texts, the TB DOTS phase and the
// three-letter newborn care package. Pickers of the packages hold the no-date value
// 01/01/1900 until a date is stored or picked.

#include <QDate>
#include <QString>
#include <array>
#include <utility>

namespace eclaims::dataentry {

// The no-date value of the package and expiry pickers.
inline const QDate kNoDate{1900, 1, 1};
// The short date form in which a picker's date is stored.
inline constexpr const char* kShortDate = "MM/dd/yyyy";

// Whether a stored flag reads as a true Boolean: a non-zero number or the word true in any
// case. Empty or unreadable texts are false.
bool ReadsAsTrue(const QString& text);

// Disposition codes by option index: "I", "R", "H", "A", "E", "T".
inline constexpr std::array<const char*, 6> kDispositionCodes{"I", "R", "H", "A", "E", "T"};
inline constexpr int kTransferred = 5;
// The option of a stored code; -1 for a code that is none of them.
int DispositionIndex(const QString& code);

// "code;name" split at the first ";": the code and the second piece ("" when there is none).
std::pair<QString, QString> SplitAccreditation(const QString& text);

// "M" when the maintenance phase is ticked, else "I" for the intensive phase, else "".
QString TbDotsCode(bool intensive, bool maintenance);

// The newborn care package: [E|A] essential newborn care, [N|B] screening test, [H|C] hearing
// screening test.
struct NewbornCare {
    bool essential = false;
    bool screening = false;
    bool hearing = false;
};
QString NewbornCareCode(const NewbornCare& care);
NewbornCare NewbornCareOf(const QString& code);

}  // namespace eclaims::dataentry
