// The field check of the document generators.

#include <QRegularExpression>

#include "eclaims/cf4doc/cf4doc.h"
#include "eclaims/common/left_out_fields.h"
#include "eclaims/common/modUtils.h"

namespace eclaims {

namespace {

// Turns broken field rules into lines of text appended to the caller's error string, without
// rejecting or changing the value. The rules are tested independently, so one value can leave
// several lines, and Line gives them one shape. A string that started empty and is still empty
// means that no check failed.
const QString kCrLf = QStringLiteral("\r\n");

QString Line(const QString& label, const QString& rest) {
    return QStringLiteral("Incorrect value for ") + label + QStringLiteral(" : ") + rest + kCrLf;
}

}  // namespace

// The lookahead wants a digit, or a point and a digit, right after the sign, so "" and "." fail
// while ".5" and "5." pass. Grouping must be complete: "1,234" passes, "1,23" does not.
bool IsDocumentNumber(const QString& text) {
    // Sign, digits (in groups of three after the first when "," separates them), decimals,
    // exponent; at least one digit before the exponent.
    static const QRegularExpression kNumber(
        QStringLiteral("^[ \\t]*[+-]?(?=\\.?\\d)(\\d{1,3}(,\\d{3})+|\\d*)(\\.\\d*)?"
                       "([eE][+-]?\\d+)?[ \\t]*$"));
    return kNumber.match(text).hasMatch();
}

void ValidateField(QString& GenerationError, const QString& label, const QString& value,
                   qint16 length, bool numeric, bool notBlank, bool exact) {
    const QString n = QString::number(length);
    // Catches only values that are too short: with length 12, 11 characters fail here, while 13
    // fail the maximum below unless the field is numeric.
    if (exact && modUtils::TrimBlanks(value).size() < length)
        GenerationError += Line(label, "[[Must be " + n + " characters]]");
    if (notBlank && (value.isEmpty() || value == "\r" || value == "\n"))
        GenerationError += Line(label, QStringLiteral("[[Cannot be blank]]"));
    if (numeric) {
        if (!IsDocumentNumber(value))
            GenerationError += Line(label, "'" + value + "' [[Number Only]]");
    } else if (value.size() > length) {
        GenerationError += Line(label, "[[Maximum of " + n + " Characters Only]]");
    }
}

void CheckLeftOutCharacters(QString& GenerationError, const platform::xml::Document& doc,
                            const QString& idNum) {
    QStringList fields;
    for (const platform::xml::LeftOut& place : doc.leftOut()) {
        const QString field = LeftOutField(place);
        if (fields.contains(field)) continue;
        fields.append(field);
        GenerationError +=
            Line(field, "[[Admission " + idNum +
                            ": characters an XML document cannot carry were left out]]");
    }
}

}  // namespace eclaims
