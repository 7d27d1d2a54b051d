#pragma once
// The treatment-date lists of the special considerations: "mm-dd-yyyy;" per date, in the
// order the dates were put in.

#include <QDate>
#include <QString>
#include <QStringList>

namespace eclaims::dataentry {

// The earliest date the date-list picker offers.
inline const QDate kEarliestListDate{2017, 1, 1};

struct DateListStart {
    QStringList items;  // the list as it opens
    QDate picker;       // the last date taken that the picker can show; invalid when none
};
// Reads a stored list: every piece before the last ";" in order, each written "mm-dd-yyyy";
// a piece that is not a date stays as written. The picker follows the last piece that is a
// date on or after 01/01/2017.
DateListStart ReadDateList(const QString& text);
// The list text: every item followed by ";"; "" for an empty list.
QString WriteDateList(const QStringList& items);

}  // namespace eclaims::dataentry
