#pragma once
// Field reads shared by the record procedures, and dates between the hospital tables and the
// records: the tables keep a date as the stored date text; a record holds it as the text a
// date shows ("MM/dd/yyyy", with " HH:mm:ss" when it has a time of day). A date text from a
// record is stored as a date.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include "platform/db/db.h"

namespace eclaims::modLocalDBData {

// The value with a stored date text turned into a date; any other value unchanged.
QVariant DateValue(const QVariant& stored);

// A date column read as text: NULL gives "", a date its text form, anything else its text.
QString ReadDateText(const platform::db::Recordset& rs, const QString& column);
// A date column read directly as text: as above, but NULL fails the read.
QString DirectDateText(const platform::db::Recordset& rs, const QString& column);
// The same for the column at a position of the row set (a long list reads its columns by
// position, with no name looked up per row).
QString DirectDateText(const platform::db::Recordset& rs, int index);

// A date text to store in a date column: "" gives NULL; a text that is not a date fails with
// the server's conversion message.
QVariant DateParameter(const QString& text);

// A stored date compared in C++ (the columns hold whatever layout the hospital or the insurer
// wrote): NULL or blank gives an invalid date (none stored); a text that is not a date fails
// the read with the server's conversion message, naming the text, so that no row drops out of
// a count or a list unseen.
QDateTime ReadStoredDate(const platform::db::Recordset& rs, const QString& column);
// The same for a stored time of day (or the time of a stored date and time).
QTime ReadStoredTime(const platform::db::Recordset& rs, const QString& column);

// The calendar day of a date text from a window; a text that is not a date (the empty text
// included) fails with the server's conversion message.
QDate ParameterDay(const QString& dateText);

// A small integer read directly: NULL fails, and so does a value outside the 16-bit range.
qint16 ReadInt16(const platform::db::Recordset& rs, const QString& column);

// A Boolean as the stored procedures take it: the word True or False.
inline QString BooleanWord(bool value) {
    return value ? "True" : "False";
}

}  // namespace eclaims::modLocalDBData
