#pragma once
// The module's one set of value conversions: the text form and the Boolean reading of a value,
// whether it comes from a database field or from a member of an answer object. The field read
// forms of the database layer and the answer translators are built on these.

#include <QString>
#include <QVariant>
#include <optional>

namespace eclaims {

// The text form of a value: "" for an empty value (NULL or not set), the words True or False
// for a Boolean, a date "MM/dd/yyyy" (followed by " HH:mm:ss" when it has a time of day), a
// double to 15 significant digits, any other value its text unchanged (nothing trimmed). A value
// that has no text form (an object, a list) throws components::AutomationError
// "Type mismatch: <what>".
QString ValueText(const QVariant& value, const QString& what = QString());

// A value read as a Boolean: a Boolean as it is, a number (non-zero is True), a text that reads
// True or False in any case or reads as a number (blanks around it allowed). nullopt for any
// other value, which cannot be converted.
std::optional<bool> ValueBoolean(const QVariant& value);

}  // namespace eclaims
