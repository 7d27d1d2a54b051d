/*
 * Translates between the stored texts of the confinement details and the flags, indices and pairs
 * the window works with. The functions share no state, and code letters are matched
 * case-sensitively.
 */
#include "eclaims/dataentry/confinement_codes.h"

namespace eclaims::dataentry {

bool ReadsAsTrue(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare("true", Qt::CaseInsensitive) == 0) return true;
    bool ok = false;
    // "-1" and "0.5" count as true; "0", and text that is not a number, as false.
    const double v = t.toDouble(&ok);
    return ok && v != 0;
}

int DispositionIndex(const QString& code) {
    for (int i = 0; i < int(kDispositionCodes.size()); ++i)
        if (code == QLatin1String(kDispositionCodes[size_t(i)])) return i;
    return -1;
}

std::pair<QString, QString> SplitAccreditation(const QString& text) {
    return {text.section(';', 0, 0), text.section(';', 1, 1)};
}

QString TbDotsCode(bool intensive, bool maintenance) {
    if (maintenance) return "M";
    if (intensive) return "I";
    return {};
}

// Essential and hearing without screening gives "EBH".
QString NewbornCareCode(const NewbornCare& care) {
    return QString(care.essential ? 'E' : 'A') + QChar(care.screening ? 'N' : 'B') +
           QChar(care.hearing ? 'H' : 'C');
}

// Any other letter, or a missing one, reads as unticked.
NewbornCare NewbornCareOf(const QString& code) {
    return {code.mid(0, 1) == "E", code.mid(1, 1) == "N", code.mid(2, 1) == "H"};
}

}  // namespace eclaims::dataentry
