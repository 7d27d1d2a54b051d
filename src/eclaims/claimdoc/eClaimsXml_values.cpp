// The value rules of the CF2 sections: names and their suffix, numbers and amounts, the raw
// value and the expiry and session dates. Each takes the row's raw value, so that NULL, ""
// and blanks reach it apart.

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

// A number as the document writes it: plain decimal text, point as the decimal mark.
QString numberText(double v) {
    if (!std::isfinite(v)) throw ClaimWriterError("Overflow");
    if (v == 0) v = 0;  // no "-0"
    return ValueText(QVariant(v));
}

}  // namespace

double eClaimsXml::LeadingNumber(const QString& text) {
    QString packed;
    packed.reserve(text.size());
    for (const QChar c : text)
        if (c != QChar(' ')) packed += c;
    qsizetype i = 0;
    return toDouble(scanNumber(packed, i));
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
    return numberText(LeadingNumber(modUtils::NullToString(value, true)));
}

QString eClaimsXml::NumberFromAnyText(const QVariant& value, const QString& column) {
    return numberText(LeadingNumber(TextOf(value, column)));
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
