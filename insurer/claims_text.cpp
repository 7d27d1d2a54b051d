/*
 * Converts between the service's texts and the values the claims code works with: dates, amounts,
 * names, identity numbers and stages. The functions keep no state. Unreadable input mostly gives
 * an empty or zero value instead of an error, so callers test the result; randomHex is the one
 * that throws.
 */
#include "insurer/claims_state.h"

#include <openssl/rand.h>

#include <QRegularExpression>

namespace insurer::detail {

QString dashDate(const QDate& d) {
    return d.isValid() ? d.toString("MM-dd-yyyy") : QString();
}

QDate parseDate(const QString& text) {
    const QString t = text.trimmed();
    // The first format that fits wins, and month comes before day: 03-05-2024 is 5 March.
    for (const char* f : {"MM-dd-yyyy", "M-d-yyyy", "MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    const QDateTime dt = QDateTime::fromString(t, "MM/dd/yyyy HH:mm:ss");
    return dt.isValid() ? dt.date() : QDate();
}

QString digits(const QString& s) {
    QString out;
    for (QChar c : s)
        if (c.isDigit()) out += c;
    return out;
}

QString norm(const QString& s) {
    return s.simplified().toUpper();
}

bool sameName(const QString& a, const QString& b) {
    return norm(a) == norm(b);
}

// Amounts are kept in centavos.
qint64 cents(const QString& amount) {
    bool ok = false;
    const double v = amount.trimmed().toDouble(&ok);
    // Rounds because binary fractions fall short: 0.29 times 100 is slightly under 29 and would be
    // cut to 28. Text that is not a number counts as 0.
    return ok ? qRound64(v * 100) : 0;
}

QString money(qint64 c) {
    // The sign is taken off first, so -5 prints as -0.05.
    const QString sign = c < 0 ? "-" : "";
    c = qAbs(c);
    return QStringLiteral("%1%2.%3").arg(sign).arg(c / 100).arg(c % 100, 2, 10, QLatin1Char('0'));
}

QString randomHex(int bytes) {
    QByteArray b(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(b.data()), bytes) != 1)
        throw std::runtime_error("no random bytes");
    return QString::fromLatin1(b.toHex()).toUpper();
}

// "PAN-like" numbers as the service prints them: 2-9-1 for PINs, 4-7-1 for accreditations.
QString dashedPin(const QString& d) {
    // 123456789012 becomes 12-345678901-2; any other length is returned unchanged.
    return d.size() == 12 ? QStringLiteral("%1-%2-%3").arg(d.left(2), d.mid(2, 9), d.mid(11)) : d;
}
QString dashedAccreditation(const QString& d) {
    return d.size() == 12 ? QStringLiteral("%1-%2-%3").arg(d.left(4), d.mid(4, 7), d.mid(11)) : d;
}

bool likeMatch(const QString& pattern, const QString& value) {
    QString re;
    // Only % is a wildcard; escaping makes other characters, such as a dot, match themselves.
    for (QChar c : pattern) re += c == '%' ? QStringLiteral(".*") : QRegularExpression::escape(c);
    return QRegularExpression("^" + re + "$", QRegularExpression::CaseInsensitiveOption)
        .match(value)
        .hasMatch();
}

QString stageText(Stage s) {
    switch (s) {
        case Stage::InProcess:
            return "IN PROCESS";
        case Stage::Return:
            return "RETURN";
        case Stage::Denied:
            return "DENIED";
        case Stage::WithVoucher:
            return "WITH VOUCHER";
        case Stage::WithCheque:
            return "WITH CHEQUE";
        case Stage::Vouchering:
            return "VOUCHERING";
    }
    return {};
}

bool stageOf(const QString& text, Stage& stage) {
    // Searches stageText's own output, so each text is spelled in one place. The match is exact,
    // and stage stays untouched when nothing fits.
    for (Stage s : {Stage::InProcess, Stage::Return, Stage::Denied, Stage::Vouchering,
                    Stage::WithVoucher, Stage::WithCheque})
        if (stageText(s) == text) {
            stage = s;
            return true;
        }
    return false;
}

}  // namespace insurer::detail
