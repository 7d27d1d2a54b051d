#pragma once
// A clerk's hand on a grid: a mouse click on a row's cell, an arrow key, as the events reach
// the grid of a window shown offscreen.

#include <QAbstractItemModel>
#include <QApplication>
#include <QTest>

#include "eclaims/widgets/window_common.h"

namespace testsupport {

// Clicks the first shown cell of a 1-based row (the window is shown first).
inline void clickGridRow(eclaims::FlexGrid& grid, int row) {
    int col = 0;
    while (col < grid.columnCount() - 1 && grid.isColumnHidden(col)) ++col;
    grid.scrollTo(grid.model()->index(row - 1, col));
    const QRect cell = grid.visualRect(grid.model()->index(row - 1, col));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QCoreApplication::processEvents();
}

// Presses an arrow key (or any key) on the grid, `times` over.
inline void pressOnGrid(eclaims::FlexGrid& grid, Qt::Key key, int times = 1) {
    grid.setFocus();
    for (int i = 0; i < times; ++i) QTest::keyClick(&grid, key);
    QCoreApplication::processEvents();
}

}  // namespace testsupport
