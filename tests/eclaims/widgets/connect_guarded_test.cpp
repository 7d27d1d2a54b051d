// Handlers connected through connectGuarded: called with their bound arguments, and whatever
// they throw is shown in the critical message box instead of leaving the slot.

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <stdexcept>

#include "eclaims/widgets/modal_window.h"
#include "support/support.h"

namespace {

using eclaims::connectGuarded;

struct Window : QWidget {
    QList<int> clicked;
    void cmdAction_Click(int index) {
        // Noted before the throw, so a call that fails is still seen in the list.
        clicked << index;
        if (index == 2) throw std::runtime_error("Index 2 failed");
    }
    // An int carries no message text, so the box falls back to "Unexpected error".
    void grid_DblClick() { throw 7; }
};

TEST(ConnectGuarded, HandlersGetTheirBoundArgumentsAndTheirErrorsAreShown) {
    testsupport::Sandbox sandbox;
    Window w;
    QPushButton one, two;
    QAction menu;
    QTableWidget grid(2, 2);
    // With no signal named, a button is connected by its click and an action by its trigger. The
    // other form names the signal.
    connectGuarded(&one, &w, &Window::cmdAction_Click, 1);
    connectGuarded(&two, &QPushButton::clicked, &w, &Window::cmdAction_Click, 2);
    connectGuarded(&menu, &w, [&w] { w.clicked << 9; });
    // The signal carries a row and a column, yet the handler takes no arguments.
    connectGuarded(&grid, &QTableWidget::cellDoubleClicked, &w, &Window::grid_DblClick);

    one.click();
    menu.trigger();
    EXPECT_EQ(w.clicked, (QList<int>{1, 9}));
    EXPECT_FALSE(sandbox.ui().anyShown());

    two.click();
    EXPECT_EQ(w.clicked, (QList<int>{1, 9, 2}));
    // The count is asserted first because last() is read next; one box per failure, none for the
    // two handlers that succeeded.
    ASSERT_EQ(sandbox.ui().shown().size(), 1);
    EXPECT_EQ(sandbox.ui().last().text, "Index 2 failed");
    EXPECT_EQ(sandbox.ui().last().icon, platform::ui::Icon::Critical);

    emit grid.cellDoubleClicked(0, 1);
    ASSERT_EQ(sandbox.ui().shown().size(), 2);
    EXPECT_EQ(sandbox.ui().last().text, "Unexpected error");
}

}  // namespace
