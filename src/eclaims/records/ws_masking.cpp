/*
 * Replaces echoed passwords with a fixed mask by pattern matching instead of XML parsing. One pass
 * rewrites attribute values, and a second pass over its result rewrites element text. The record
 * function applies this to the receipt's XML and masks the separate password field itself.
 */
#include "eclaims/records/ws_masking.h"

#include <QRegularExpression>

namespace eclaims {

QString MaskEchoedPasswords(const QString& answerXml) {
    // name="value" or name='value', where the name ends in "password".
    static const QRegularExpression attribute(
        QStringLiteral(R"(([A-Za-z_:][\w.:-]*password)(\s*=\s*)("[^"]*"|'[^']*'))"),
        QRegularExpression::CaseInsensitiveOption);
    // <name ...>text</name>, where the name ends in "password".
    static const QRegularExpression element(
        QStringLiteral(R"(<([A-Za-z_:][\w.:-]*password)(\s[^>]*)?>[^<]+</\1\s*>)"),
        QRegularExpression::CaseInsensitiveOption);

    const QString mask = QString::fromLatin1(kMaskedPassword);
    QString out;
    qsizetype last = 0;
    for (auto it = attribute.globalMatch(answerXml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The captured value includes its quotes, so an empty one has size 2 and is copied
        // unchanged, while "abc" has size 5 and becomes "********" in the same quotes.
        const QString value = m.captured(3);
        out += answerXml.mid(last, m.capturedStart() - last);
        // An empty value gives nothing away and stays empty.
        out += value.size() > 2
                   ? m.captured(1) + m.captured(2) + value.front() + mask + value.front()
                   : m.captured(0);
        last = m.capturedEnd();
    }
    out += answerXml.mid(last);

    QString result;
    last = 0;
    for (auto it = element.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += out.mid(last, m.capturedStart() - last);
        // A single arg call keeps percent signs in the tag's attributes literal.
        result += QStringLiteral("<%1%2>%3</%1>").arg(m.captured(1), m.captured(2), mask);
        last = m.capturedEnd();
    }
    result += out.mid(last);
    return result;
}

void MaskEchoedPassword(ElectronicReceipt& receipt) {
    // An empty password stays empty, and masking a masked receipt again changes nothing.
    if (!receipt.Credentials.Password.isEmpty())
        receipt.Credentials.Password = QString::fromLatin1(kMaskedPassword);
    receipt.xml = MaskEchoedPasswords(receipt.xml);
}

}  // namespace eclaims
