// The value rules of the CF2 sections: names and their suffix, numbers and amounts, the raw
// value and the expiry and session dates. Each takes the row's raw value, so that NULL, ""
// and blanks reach it apart.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "eclaims/claimdoc/eClaimsXml.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/common/value_text.h"

namespace eclaims {

namespace {

bool isDigit(QChar c) {
    return c >= QChar('0') && c <= QChar('9');
}

// Reads a number from position i of t onwards: a sign, digits (a comma between two digits
// is a grouping comma and is skipped), one decimal point with its digits, and an exponent
// when digits follow its letter. Leaves i after the last character taken. Returns the number
// in the form std::from_chars reads (no sign, a digit before the point), with the sign apart;
// digits is false when no digit was found before the exponent.
struct Scanned {
    std::string mantissa;  // digits and at most one point, never empty once digits is set
    std::string exponent;  // "e-12" or ""
    bool negative = false;
    bool digits = false;
};

Scanned scanNumber(const QString& t, qsizetype& i) {
    Scanned s;
    const qsizetype n = t.size();
    if (i < n && (t[i] == QChar('+') || t[i] == QChar('-'))) s.negative = t[i++] == QChar('-');
    while (i < n) {
        if (isDigit(t[i])) {
            s.mantissa += char(t[i++].unicode());
            s.digits = true;
        } else if (t[i] == QChar(',') && s.digits && i + 1 < n && isDigit(t[i + 1])) {
            ++i;
        } else {
            break;
        }
    }
    if (i < n && t[i] == QChar('.')) {
        ++i;
        std::string fraction;
        while (i < n && isDigit(t[i])) fraction += char(t[i++].unicode());
        if (!fraction.empty()) {
            s.digits = true;
            s.mantissa += "." + fraction;
        }
    }
    if (!s.digits) return s;
    if (s.mantissa.front() == '.') s.mantissa.insert(s.mantissa.begin(), '0');
    if (i < n && (t[i] == QChar('e') || t[i] == QChar('E'))) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (t[j] == QChar('+') || t[j] == QChar('-'))) exponent += char(t[j++].unicode());
        if (j < n && isDigit(t[j])) {
            while (j < n && isDigit(t[j])) exponent += char(t[j++].unicode());
            s.exponent = exponent;
            i = j;
        }
    }
    return s;
}

// The scanned number as a double; beyond the range of a double it is infinite (too large)
// or 0 (too small).
double toDouble(const Scanned& s) {
    if (!s.digits) return 0;
    const std::string text = s.mantissa + s.exponent;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc::result_out_of_range) {
        const bool tiny = s.exponent.size() > 1 && s.exponent[1] == '-';
        v = tiny ? 0.0 : HUGE_VAL;
    }
    return s.negative ? -v : v;
}

// The scanned number as the document writes it: plain decimal text of the digits that were
// read (never an exponent, no grouping, no trailing zeros, no point for a whole number), so
// that "12345678901234567" and "0.00001" stand as they were stored. A number beyond the range
// of a double fails ("Overflow"); one too small for it is 0.
QString numberText(const Scanned& s) {
    const double v = toDouble(s);
    if (!std::isfinite(v)) throw ClaimWriterError("Overflow");
    if (v == 0) return QStringLiteral("0");  // no "-0"
    // The digits without the point, and where the point stands among them once the exponent
    // has moved it. The double being finite and not zero bounds the exponent's effect.
    std::string digits;
    qsizetype point = -1;
    for (const char c : s.mantissa) {
        if (c == '.')
            point = qsizetype(digits.size());
        else
            digits += c;
    }
    if (point < 0) point = qsizetype(digits.size());
    if (s.exponent.size() > 1) {
        long long shift = 0;
        const bool down = s.exponent[1] == '-';
        for (const char c : s.exponent)
            if (c >= '0' && c <= '9') shift = std::min(shift * 10 + (c - '0'), 100000LL);
        point += down ? -shift : shift;
    }
    const std::size_t first = digits.find_first_not_of('0');
    point -= qsizetype(first);
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);
    const qsizetype n = qsizetype(digits.size());
    std::string text = s.negative ? "-" : "";
    if (point <= 0)
        text += "0." + std::string(std::size_t(-point), '0') + digits;
    else if (point >= n)
        text += digits + std::string(std::size_t(point - n), '0');
    else
        text += digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));
    return QString::fromLatin1(text);
}

// A leading-number reader skips blanks anywhere in the text.
QString withoutBlanks(const QString& text) {
    QString packed;
    packed.reserve(text.size());
    for (const QChar c : text)
        if (c != QChar(' ')) packed += c;
    return packed;
}

// The Number rule on a text: its leading number as plain decimal text.
QString leadingNumberText(const QString& text) {
    qsizetype i = 0;
    return numberText(scanNumber(withoutBlanks(text), i));
}

}  // namespace

double eClaimsXml::LeadingNumber(const QString& text) {
    qsizetype i = 0;
    return toDouble(scanNumber(withoutBlanks(text), i));
}

QString eClaimsXml::NameValue(const QVariant& value, const QString& column) {
    QString name = TextOf(value, column);
    return modUtils::NullToString(modUtils::RemoveNameSuffix(name, false), true);
}

QString eClaimsXml::SuffixValue(const QVariant& first, const QString& firstColumn,
                                const QVariant& last, const QString& lastColumn) {
    QString firstName = TextOf(first, firstColumn);
    QString suffix = modUtils::SplitNameSuffix(firstName, false);
    if (suffix.isEmpty()) {
        QString lastName = TextOf(last, lastColumn);
        suffix = modUtils::SplitNameSuffix(lastName, false);
    }
    return modUtils::NullToString(suffix, true);
}

QString eClaimsXml::NumberValue(const QVariant& value) {
    return leadingNumberText(modUtils::NullToString(value, true));
}

QString eClaimsXml::NumberFromAnyText(const QVariant& value, const QString& column) {
    return leadingNumberText(TextOf(value, column));
}

QString eClaimsXml::AmountValue(const QVariant& value, const QString& column) {
    const QString text = TextOf(value, column);
    const QString number = modUtils::TrimBlanks(text);
    qsizetype i = 0;
    const Scanned s = scanNumber(number, i);
    if (!s.digits || i != number.size())
        throw ClaimWriterError(QString("Type mismatch (%1)").arg(column));
    return toDouble(s) > 0 ? text : QString("0");
}

QString eClaimsXml::RawValue(const QVariant& value) {
    return ValueText(value);
}

QString eClaimsXml::ExpiryDate(const QVariant& value, const QString& column) {
    const QString date = DashDateFromText(value, column);
    return date == "01-01-1900" ? QString("") : date;
}

QString eClaimsXml::SessionDate(const QVariant& value) {
    QDateTime when;
    switch (value.metaType().id()) {
        case QMetaType::QDateTime:
            when = value.toDateTime();
            break;
        case QMetaType::QDate:
            when = value.toDate().startOfDay();
            break;
        default:
            if (!value.isNull()) when = modUtils::ParseDateText(value.toString());
            break;
    }
    return when.isValid() ? when.date().toString("MM-dd-yyyy") : QString("");
}

}  // namespace eclaims
