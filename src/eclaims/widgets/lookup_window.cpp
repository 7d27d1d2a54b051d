/*
 * Fills a look-up grid from a search in a fixed order: lay out, check, search, append.
 * SearchIntoGrid drives the others and hands the rows from the search callback straight to the
 * grid. PrepareLookupGrid stands apart, as it only sets palette and display options.
 */
#include "eclaims/widgets/lookup_window.h"

#include <QHeaderView>
#include <QPalette>
#include <QRegularExpression>
#include <QStyle>

#include "eclaims/webservice/online_check.h"
#include "eclaims/widgets/window_common.h"

namespace eclaims {

bool PassesOnlineCheck(WaitFrame& frame) {
    return modUtils::PassesOnlineCheck(
        {[&frame] { frame.showWait(); }, [&frame] { frame.hideWait(); }});
}

void PrepareLookupGrid(FlexGrid& grid) {
    QPalette p = grid.palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    grid.setPalette(p);
    grid.setAlternatingRowColors(false);
    grid.setWordWrap(false);
}

void LayOutLookupGrid(FlexGrid& grid, const LookupLayout& layout) {
    grid.resetLookup(layout.format, layout.widthsTwips);
    // A visible column is at least as wide as its header, so no caption is cut off.
    const QHeaderView* header = grid.horizontalHeader();
    // The style's header margin on both sides plus 4 pixels: with a style margin of 4, a caption
    // 50 pixels wide needs 62.
    const int margin = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.isColumnHidden(c)) continue;
        const QString caption = grid.TextMatrix(0, c);
        if (caption.isEmpty()) continue;
        const int needed = header->fontMetrics().horizontalAdvance(caption) + margin;
        if (grid.columnWidth(c) < needed) grid.setColumnWidth(c, needed);
    }
}

bool SearchIntoGrid(FlexGrid& grid, const LookupLayout& layout, WaitFrame& frame,
                    const std::function<QList<QStringList>()>& search) {
    LayOutLookupGrid(grid, layout);
    if (!PassesOnlineCheck(frame)) return false;
    QList<QStringList> rows;
    {
        // The wait scope ends with this block, before the grid is filled, and also when the search
        // throws.
        WaitScope wait(frame);
        rows = search();
    }
    grid.appendLookupRows(rows);
    // The first line found is current, ready to be chosen; nothing found leaves none current.
    grid.setRow(1);
    return true;
}

bool IsNumericAnswer(const QString& text) {
    // Accepts "12", " -3.5e2 " and ".5"; an empty text, "." and "12 34" do not match.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    return number.match(text).hasMatch();
}

}  // namespace eclaims
