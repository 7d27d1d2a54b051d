#pragma once
// Field reads shared by the record procedures, and dates between the hospital tables and the
// records: the tables keep a date as the stored date text; a record holds it as the text a
// date shows ("MM/dd/yyyy", with " HH:mm:ss" when it has a time of day). A date text from a
// record is stored as a date.

#include <QString>
#include <QVariant>

#include "platform/db/db.h"

namespace eclaims::modLocalDBData {

// The value with a stored date text turned into a date; any other value unchanged.
QVariant DateValue(const QVariant& stored);

// A date column read as text: NULL gives "", a date its text form, anything else its text.
QString ReadDateText(const platform::db::Recordset& rs, const QString& column);
// A date column read directly as text: as above, but NULL fails the read.
QString DirectDateText(const platform::db::Recordset& rs, const QString& column);

// A date text to store in a date column: "" gives NULL; a text that is not a date fails with
// the server's conversion message.
QVariant DateParameter(const QString& text);

// A small integer read directly: NULL fails, and so does a value outside the 16-bit range.
qint16 ReadInt16(const platform::db::Recordset& rs, const QString& column);

// A Boolean as the stored procedures take it: the word True or False.
inline QString BooleanWord(bool value) {
    return value ? "True" : "False";
}

}  // namespace eclaims::modLocalDBData
