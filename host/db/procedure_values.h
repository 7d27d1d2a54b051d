#pragma once
// How the hospital's stored procedures take their parameters: the count is checked, and texts
// are converted to the column's type the way the hospital's server converts them (a date
// text to a date, the words True and False to a bit, an empty amount to 0). A text that does
// not convert fails the call, as the server's conversion does.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/db/db.h"

namespace host::proc {

// Fails unless the call has exactly `count` parameters.
void expectParams(const QString& procedure, const platform::db::Params& p, int count);
// Fails unless the call has between `least` and `most` parameters.
void expectParams(const QString& procedure, const platform::db::Params& p, int least, int most);

// The parameter as text; NULL gives "".
QString text(const platform::db::Params& p, int index);

// A date text (month first with "/" or "-", or the stored form) as the stored date; a NULL or
// blank text gives `blank`. Fails with the server's conversion message otherwise.
QVariant date(const platform::db::Params& p, int index, const QVariant& blank = QVariant());
// The date an empty date text becomes on the hospital's server: 1 January 1900.
QVariant zeroDate();

// "True"/"False" (any case) or a number, as the bit 1 or 0; NULL or blank gives 0.
int bit(const platform::db::Params& p, int index);

// An amount; NULL or blank gives 0.
double amount(const platform::db::Params& p, int index);

// A date text in any of the forms above; invalid when it is none of them.
QDateTime parseDate(const QString& text);

}  // namespace host::proc
