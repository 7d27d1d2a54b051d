// The hint filter of a search box: the grey hint on focus, the caret at its start on a click,
// the hint gone before the first typed key lands; and a text typed to read like the hint is the
// user's text, not the hint.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "eclaims/widgets/hint_filter.h"
#include "eclaims/widgets/modControlUtility.h"

namespace {

using eclaims::HintFilter;
namespace mcu = eclaims::modControlUtility;

// Shown offscreen as the active window, so that focus and keys reach it.
void showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    (void)QTest::qWaitForWindowExposed(&w);
    QCoreApplication::processEvents();
}

struct SearchBoxes {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    HintFilter* hint = nullptr;
    SearchBoxes() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        hint = HintFilter::install(box, "(Last Name)");
        mcu::FieldBehaviour::install(box, {.mode = mcu::kAnyKeys, .toUpper = true});
    }
};

TEST(HintFilter, ShownOnFocusAndGoneBeforeTheFirstKey) {
    SearchBoxes w;
    EXPECT_EQ(HintFilter::of(w.box), w.hint);
    EXPECT_EQ(HintFilter::of(w.other), nullptr);
    showActive(w.window);
    w.box->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.box->text(), "(Last Name)");
    EXPECT_EQ(w.box->toolTip(), "(Last Name)");
    EXPECT_TRUE(w.hint->showsHint());
    EXPECT_NE(w.box->palette().color(QPalette::Text), QColor(Qt::black));

    QTest::mouseClick(w.box, Qt::LeftButton, {}, QPoint(40, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.box->cursorPosition(), 0);
    EXPECT_FALSE(w.box->hasSelectedText());

    QTest::keyClicks(w.box, "cruz");
    EXPECT_EQ(w.box->text(), "CRUZ") << "after the key filter";
    EXPECT_FALSE(w.hint->showsHint());
    EXPECT_EQ(w.box->palette().color(QPalette::Text), QColor(Qt::black));

    // A box with text keeps it when the focus comes back; only the tooltip is set.
    w.other->setFocus();
    w.box->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.box->text(), "CRUZ");
}

TEST(HintFilter, TextThatReadsLikeTheHintIsNotTheHint) {
    SearchBoxes w;
    w.box->setText("(Last Name)");
    showActive(w.window);
    w.other->setFocus();
    w.box->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.hint->showsHint());
    w.box->end(false);
    QTest::keyClick(w.box, Qt::Key_X);
    EXPECT_EQ(w.box->text(), "(Last Name)X") << "the text is kept";
}

TEST(HintFilter, AWindowMayShowItsHintsTogether) {
    SearchBoxes w;
    HintFilter* second = HintFilter::install(w.other, "(First Name)");
    for (HintFilter* f : {w.hint, second})
        f->setOnFocus([&] {
            w.hint->showHint();
            second->showHint();
        });
    showActive(w.window);
    w.box->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.box->text(), "(Last Name)");
    EXPECT_EQ(w.other->text(), "(First Name)");
    EXPECT_TRUE(second->showsHint());
}

}  // namespace
