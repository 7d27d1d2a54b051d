// The window kit's two promises: a grid's one current row, the row shown highlighted, raised
// however it changes and never a caption or a blank row; and every way out of a window running
// the window's own close step. Also: a message puts the wait frame out of its way.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <memory>

#include "eclaims/widgets/modal_window.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"
#include "support/gui/window.h"
#include "support/support.h"

namespace {

using eclaims::FlexGrid;

// A grid of three records shown in a window, and every row it announced.
struct GridWorld : ::testing::Test {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    FlexGrid* grid = new FlexGrid(window.get());
    QList<int> announced;

    void SetUp() override {
        window->resize(600, 300);
        grid->resize(580, 280);
        grid->resetLookup("<|<Series|<Patient", {300, 2000, 3000});
        grid->appendLookupRows({{"1", "S-1", "ANA"}, {"2", "S-2", "BEN"}, {"3", "S-3", "CARL"}});
        QObject::connect(grid, &FlexGrid::CurrentRowChanged, [this](int r) { announced << r; });
        testsupport::showActive(*window);
        grid->setFocus();
        QCoreApplication::processEvents();
    }
    void click(int row) {
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    int highlighted() const {
        const auto rows = grid->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows[0].row() + 1 : (rows.isEmpty() ? 0 : -1);
    }
};

TEST_F(GridWorld, MouseAndKeysMoveTheOneCurrentRowAndRaiseIt) {
    grid->clearCurrentRow();
    announced.clear();
    click(2);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(highlighted(), 2);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(highlighted(), 3) << "the highlight is the current row";
    EXPECT_EQ(grid->CurrentText(1), "S-3");
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(announced, (QList<int>{2, 3, 2, 1})) << "one announcement per move";
    click(1);
    EXPECT_EQ(announced.size(), 5) << "a click on the current row chooses it again";
    grid->setRow(1);
    EXPECT_EQ(announced.size(), 5) << "the window moving to the current row changes nothing";
    grid->chooseRow(1);
    EXPECT_EQ(announced.size(), 6) << "a row the window chooses is announced even so";
}

TEST_F(GridWorld, ACaptionOrABlankRowIsNeverCurrent) {
    click(2);
    announced.clear();
    // The blank last row of the look-up grid, by mouse and by setRow.
    click(4);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(highlighted(), 0) << "no row looks chosen";
    EXPECT_EQ(grid->CurrentText(1), "") << "never the caption 'Series'";
    EXPECT_EQ(announced, (QList<int>{0}));
    grid->setRow(2);
    grid->setRow(4);
    EXPECT_EQ(grid->Row(), 0);
    // A list laid out again has no current row, and says so.
    grid->setRow(3);
    announced.clear();
    grid->resetLookup("<|<Series|<Patient", {300, 2000, 3000});
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(announced, (QList<int>{0}));
    // An empty result: focus and keys find no record to make current.
    QTest::keyClick(grid, Qt::Key_Down);
    grid->setRow(1);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(highlighted(), 0);
    // Clear empties the rows and leaves none current.
    grid->appendLookupRow({"1", "S-9", "DINA"});
    grid->setRow(1);
    ASSERT_EQ(grid->Row(), 1);
    grid->Clear();
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(announced.last(), 0);
}

// A window with a close step that asks, and a clean-up that counts.
class ClosingWindow : public eclaims::ModalWindow {
  public:
    ClosingWindow() : ModalWindow("frmClosing", "Closing", 4000, 3000) {}
    bool Form_QueryUnload() override {
        ++asked;
        return platform::ui::askYesNo("Close?");
    }
    void Form_Unload() override { ++cleaned; }
    int asked = 0;
    int cleaned = 0;
};

TEST(CloseStep, EveryWayOutRunsTheWindowsOwnCloseStep) {
    testsupport::Sandbox sandbox;
    struct Way {
        const char* name;
        std::function<void(ClosingWindow&)> leave;
    };
    const Way ways[] = {
        {"Escape", [](ClosingWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"title bar",
         [](ClosingWindow& w) {
             QCloseEvent e;
             QApplication::sendEvent(&w, &e);
         }},
        {"close()", [](ClosingWindow& w) { w.close(); }},
        {"reject()", [](ClosingWindow& w) { w.reject(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ClosingWindow w;
        testsupport::showActive(w);
        sandbox.ui().queueAnswer(platform::ui::Answer::No);
        way.leave(w);
        EXPECT_EQ(w.asked, 1);
        EXPECT_TRUE(w.isVisible()) << "No keeps the window open";
        EXPECT_EQ(w.cleaned, 0);
        sandbox.ui().queueAnswer(platform::ui::Answer::Yes);
        way.leave(w);
        EXPECT_EQ(w.asked, 2);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.cleaned, 1);
    }
    // A window closed with an answer asks nothing, and still cleans up.
    ClosingWindow w;
    testsupport::showActive(w);
    w.accept();
    EXPECT_EQ(w.asked, 0);
    EXPECT_EQ(w.cleaned, 1);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(WaitFrameUnderAMessage, IsHiddenFirstAndTheWindowEnabled) {
    testsupport::Sandbox sandbox;
    QWidget window;
    window.resize(600, 400);
    eclaims::WaitFrame frame(&window);
    window.show();
    {
        eclaims::WaitScope wait(frame);
        ASSERT_FALSE(window.isEnabled());
        platform::ui::information("Nothing was found.");
        // The message came with the frame out of the way and the window usable.
        EXPECT_TRUE(window.isEnabled());
        EXPECT_FALSE(frame.isWaiting());
        EXPECT_FALSE(frame.isVisible());
    }
    EXPECT_EQ(sandbox.ui().last().text, "Nothing was found.");
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(sandbox.ui().waitDepth(), 0) << "the pointer is back to normal";
}

}  // namespace
