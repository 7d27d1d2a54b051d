/*
 * Converts date lists between stored text and items. Writing puts ";" after every item, and
 * reading drops whatever follows the last one, so a text without any ";" yields no items.
 */
#include "eclaims/dataentry/date_list.h"

#include "eclaims/common/modUtils.h"

namespace eclaims::dataentry {

DateListStart ReadDateList(const QString& text) {
    DateListStart start;
    if (text.isEmpty()) return start;
    QStringList pieces = text.split(';');
    pieces.removeLast();  // what stands after the last ";" is not a date of the list
    for (const QString& piece : pieces) {
        const QString dashed = modUtils::FormatDashDate(piece);
        if (dashed.isEmpty()) {
            start.items << piece;
            continue;
        }
        start.items << dashed;
        const QDate d = modUtils::ParseDateText(dashed).date();
        // Later dates overwrite earlier ones; a date before 2017 stays listed but leaves the
        // picker alone.
        if (d >= kEarliestListDate) start.picker = d;
    }
    return start;
}

QString WriteDateList(const QStringList& items) {
    QString text;
    for (const QString& item : items) text += item + ";";
    return text;
}

}  // namespace eclaims::dataentry
