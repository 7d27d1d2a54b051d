#include "eclaims/common/modUtils.h"

#include "eclaims/common/value_text.h"

namespace eclaims::modUtils {

QString TrimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QChar(' ')) ++b;
    while (e > b && s.at(e - 1) == QChar(' ')) --e;
    return s.mid(b, e - b);
}

QString NullToString(const QVariant& value, bool toUpper) {
    QString s = ValueText(value);
    if (toUpper) s = s.toUpper();
    return TrimBlanks(s);
}

QString EscapeQuote(const QString& text) {
    QString s = text;
    return s.replace(QChar(0x27), QChar(0x60));
}

QString UnescapeQuote(const QString& text) {
    QString s = text;
    return s.replace(QChar(0x60), QChar(0x27));
}

}  // namespace eclaims::modUtils
