#pragma once
// What the look-up windows share: the online check shown in the window's wait frame, and a search
// whose answer fills a look-up grid.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace eclaims {

class FlexGrid;
class WaitFrame;

// The online check under OnlineCheckSwitch with the window's wait frame around its two steps.
// False (after the offline message) when the action must be abandoned.
bool PassesOnlineCheck(WaitFrame& frame);

// A look-up grid's layout: the format string and the column widths in twips.
struct LookupLayout {
    QString format;
    QList<int> widthsTwips;
};

// Gives a look-up grid the look its windows need: the current row stays marked when the grid
// does not have the focus.
void PrepareLookupGrid(FlexGrid& grid);

// Lays the grid out afresh (header row and one blank row) with its first row current. A column
// narrower than its header is widened to show it whole.
void LayOutLookupGrid(FlexGrid& grid, const LookupLayout& layout);

// A search of a look-up window: lay the grid out afresh, run the online check, call
// the search under the wait frame, then write each row it gives into the blank last row. The
// grid is laid out before the check, so an abandoned search leaves it empty. False when the
// online check stopped the search.
bool SearchIntoGrid(FlexGrid& grid, const LookupLayout& layout, WaitFrame& frame,
                    const std::function<QList<QStringList>()>& search);

// Whether an answer reads as a number by itself (blanks around it allowed): digits with an
// optional sign, decimal point and exponent. Insurer numbers are made of digits; a message is
// not a number.
bool IsNumericAnswer(const QString& text);

}  // namespace eclaims
