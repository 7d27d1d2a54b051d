/*
 * Checks the look-up grid and the wait frame that windows share. The grid is laid out by
 * resetLookup and then filled by appending, with row 0 as the header and one blank row kept after
 * the records, so its row count is the records plus two. The wait frame is moved to the centre and
 * disables its window while waiting, then returns to its parking place. Positions are given in
 * twips, 15 to the pixel.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <memory>

#include "eclaims/widgets/window_common.h"
#include "support/support.h"

using eclaims::FlexGrid;
using eclaims::WaitFrame;

TEST(LookupGrid, IsLaidOutAfreshAndEndsWithOneBlankRow) {
    FlexGrid grid;
    grid.resetLookup("<|<PEN|<Employer Name|<Address", {300, 1500, 3000, 4000});
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Employer Name");
    EXPECT_EQ(grid.colWidth(1), 1500);
    grid.appendLookupRow({"1", "01-234", "ACME"});
    grid.appendLookupRow({"2", "05-678", "BETA"});
    // One header, two records and the blank row make four, while lookupRowCount counts the two
    // records alone.
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.lookupRowCount(), 2);
    EXPECT_EQ(grid.TextMatrix(2, 2), "BETA");
    EXPECT_EQ(grid.TextMatrix(3, 2), "") << "the last row stays blank";

    grid.resetLookup("<|<PEN|<Employer Name|<Address", {300, 1500, 3000, 4000});
    EXPECT_EQ(grid.Rows(), 2) << "earlier rows are gone";
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
}

TEST(LookupGrid, HiddenColumnAndCurrentRow) {
    FlexGrid grid;
    // A width of 0 hides the column, but its text can still be read, so a row can carry a key that
    // the user does not see.
    grid.resetLookup("<|<DoctorId|<Accreditation#|<Doctor's Name", {300, 0, 1500, 3900});
    EXPECT_TRUE(grid.isColumnHidden(1));
    // 0 means that no row is current.
    EXPECT_EQ(grid.Row(), 0);
    grid.appendLookupRow({"1", "D1", "1234-5678901-2", "DR. SANTOS"});
    grid.setRow(1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.TextMatrix(grid.Row(), 1), "D1");
}

TEST(LookupGrid, FilledCellsKeepTheirAlignmentAndTakeLaterChanges) {
    FlexGrid grid;
    grid.resetLookup("<|>Amount|^Mark", {300, 1500, 600});
    grid.appendLookupRows({{"1", "10.00", ""}, {"2", "20.00", "X"}});
    // Two values for three columns: a short row is accepted.
    grid.appendLookupRow({"3", "30.00"});
    ASSERT_EQ(grid.lookupRowCount(), 3);
    EXPECT_EQ(grid.TextMatrix(3, 1), "30.00");
    // item() leaves out the header and counts from 0, so item(0, 1) is the cell that TextMatrix
    // calls (1, 1).
    EXPECT_EQ(grid.item(0, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(grid.item(1, 2)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));

    // Connected after the filling, so it counts only the three edits below: the icon, the text and
    // the alignment.
    int changes = 0;
    QObject::connect(grid.model(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
    grid.item(1, 2)->setIcon(QIcon(QPixmap(8, 8)));
    EXPECT_EQ(grid.TextMatrix(2, 2), "X") << "an icon leaves the text";
    grid.setTextMatrix(2, 1, "25.00");
    EXPECT_EQ(grid.TextMatrix(2, 1), "25.00");
    EXPECT_EQ(grid.item(1, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    grid.item(1, 1)->setTextAlignment(Qt::AlignLeft);
    EXPECT_EQ(grid.item(1, 1)->textAlignment(), int(Qt::AlignLeft));
    EXPECT_EQ(grid.TextMatrix(2, 1), "25.00");
    EXPECT_EQ(changes, 3) << "each later change reaches the model";
    // clone() hands over a new item that belongs to the caller and to no table, hence the
    // unique_ptr.
    std::unique_ptr<QTableWidgetItem> copy(grid.item(1, 1)->clone());
    EXPECT_EQ(copy->text(), "25.00");
}

TEST(WaitFrameConvention, CentresDisablesAndParksAgain) {
    testsupport::Sandbox sandbox;
    QWidget window;
    window.resize(800, 600);
    WaitFrame frame(&window);
    // The default parking place, 272 by 552 pixels.
    EXPECT_EQ(frame.pos(), QPoint(4080 / 15, 8280 / 15));
    EXPECT_EQ(frame.lblProcessing[0]->text(), "PLEASE WAIT.");
    EXPECT_EQ(frame.lblProcessing[1]->text(), "PROCESSING...");
    frame.showWait();
    EXPECT_FALSE(window.isEnabled());
    EXPECT_EQ(frame.pos(), QPoint((800 - frame.width()) / 2, (600 - frame.height()) / 2));
    EXPECT_EQ(sandbox.ui().waitDepth(), 1);
    frame.hideWait();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(frame.pos(), QPoint(4080 / 15, 8280 / 15));
    EXPECT_EQ(sandbox.ui().waitDepth(), 0);

    // A window may pass its own parking place, also in twips: 9000 / 15 puts this one at 600
    // pixels down.
    WaitFrame caseRate(&window, QPoint(4080, 9000));
    EXPECT_EQ(caseRate.pos(), QPoint(4080 / 15, 9000 / 15));
}

TEST(WaitFrameConvention, ItsMessageReadsEnabledOverTheDisabledWindow) {
    testsupport::Sandbox sandbox;
    QWidget window;
    window.resize(800, 600);
    auto* beside = new QLabel("PATIENT LIST", &window);
    WaitFrame frame(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Taken while the window is enabled, as the picture to compare with once it is disabled.
    const QImage besideEnabled = beside->grab().toImage();

    frame.showWait();
    ASSERT_FALSE(window.isEnabled());
    const QImage frameWaiting = frame.grab().toImage();
    const QImage labelWaiting = frame.lblProcessing[0]->grab().toImage();
    // Shows that disabling does change how an ordinary label is painted; without that, the equal
    // pictures below would prove nothing about the frame.
    EXPECT_NE(beside->grab().toImage(), besideEnabled) << "the window under it looks disabled";
    frame.hideWait();
    ASSERT_TRUE(window.isEnabled());
    // Painted in the disabled window exactly as it paints in the enabled one.
    EXPECT_EQ(frame.lblProcessing[0]->grab().toImage(), labelWaiting);
    EXPECT_EQ(frame.grab().toImage(), frameWaiting);
}
