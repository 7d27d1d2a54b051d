#include "eclaims/common/modUtils.h"

#include <QDate>
#include <QDateTime>

namespace eclaims::modUtils {

namespace {
// Blanks are spaces: other white space inside a stored value is kept.
QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QChar(' ')) ++b;
    while (e > b && s.at(e - 1) == QChar(' ')) --e;
    return s.mid(b, e - b);
}

QString valueText(const QVariant& v) {
    switch (v.metaType().id()) {
        case QMetaType::QDate:
            return v.toDate().toString("MM/dd/yyyy");
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            if (dt.time() == QTime(0, 0)) return dt.date().toString("MM/dd/yyyy");
            return dt.toString("MM/dd/yyyy HH:mm:ss");
        }
        case QMetaType::Double:
        case QMetaType::Float:
            return QString::number(v.toDouble(), 'g', 15);
        case QMetaType::Bool:
            return v.toBool() ? "True" : "False";
        default:
            return v.toString();
    }
}
}  // namespace

QString NullToString(const QVariant& value, bool toUpper) {
    if (!value.isValid() || value.isNull()) return QString("");
    QString s = valueText(value);
    if (toUpper) s = s.toUpper();
    return trimBlanks(s);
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
