#pragma once
// Shared helpers of the module.

#include <QString>
#include <QVariant>

namespace eclaims::modUtils {

// "" for NULL, else the value as text without leading and trailing blanks, upper-cased when
// toUpper is set. Numbers give their C-locale text, dates "MM/dd/yyyy" (with " HH:mm:ss" when
// they carry a time of day).
QString NullToString(const QVariant& value, bool toUpper = false);

// Apostrophe to grave accent: the stored form of the free-text columns that keep it.
QString EscapeQuote(const QString& text);
// Grave accent back to apostrophe.
QString UnescapeQuote(const QString& text);

}  // namespace eclaims::modUtils
