/*
 * Checks the keyboard and focus helpers for entry fields, and the folder chooser. The key filter
 * is first tried alone, as a function that changes a key code in place, where 0 means the key is
 * dropped. The same rules are then driven through real widgets by FieldBehaviour::install, with
 * keys sent to a shown window. Those tests need an active window and a run of the event loop after
 * each focus change, because the highlight and the move to the next control are checked only once
 * pending events are handled.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "eclaims/common/globals.h"
#include "eclaims/widgets/modControlUtility.h"
#include "support/support.h"

using namespace eclaims;
namespace mcu = eclaims::modControlUtility;

namespace {

// Wraps the in-place filter so that a test can compare its result: the returned code is the key as
// changed, or 0 when it was refused.
int filtered(int key, const char* mode, bool toUpper) {
    mcu::FilterKeyAscii(key, mode, toUpper);
    return key;
}

TEST(KeyFilter, NumbersModeKeepsDigitsAndThePoint) {
    for (char c : QByteArray("0123456789.")) EXPECT_EQ(filtered(c, "1", false), c) << c;
    for (char c : QByteArray("a-+, Z")) EXPECT_EQ(filtered(c, "1", false), 0) << c;
    EXPECT_EQ(filtered(8, "1", false), 8);  // backspace is never filtered
}

TEST(KeyFilter, NamesModeKeepsLettersTheBlankAndTheHyphen) {
    EXPECT_EQ(filtered('a', "2", true), 'A');
    EXPECT_EQ(filtered('z', "2", false), 'z');
    EXPECT_EQ(filtered(' ', "2", true), ' ');
    EXPECT_EQ(filtered('-', "2", true), '-');
    for (char c : QByteArray("0@,.!'[`{~")) EXPECT_EQ(filtered(c, "2", true), 0) << c;
    // 0xF1 and 0xD1 are the small and capital n with tilde in Latin-1, so the upper-casing is not
    // limited to a to z.
    EXPECT_EQ(filtered(0xF1, "2", true), 0xD1);  // beyond ASCII passes, upper-cased
}

TEST(KeyFilter, AnyOtherModeOnlyUpperCasesAndANonNumericModeIsAnError) {
    EXPECT_EQ(filtered('q', "0", true), 'Q');
    EXPECT_EQ(filtered('q', "0", false), 'q');
    EXPECT_EQ(filtered('@', "0", true), '@');
    EXPECT_EQ(filtered('@', "7", false), '@');
    // The mode is text that must read as a number. "7" is accepted although it filters nothing,
    // while "x" throws.
    EXPECT_THROW(filtered('a', "x", false), AutomationError);
}

// A window with three fields; the second carries the behaviour under test.
struct Fields : ::testing::Test {
    // Declared before the window, so it is destroyed after it and is still in place while the
    // widgets go.
    testsupport::Sandbox sandbox;
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* field = new QLineEdit(&window);
    QLineEdit* next = new QLineEdit(&window);
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        // The fields are laid out in the order they were created, which is also the Tab order, so
        // leaving field by Tab leads to next.
        for (QLineEdit* e : {first, field, next}) layout->addWidget(e);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }
    void focus(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
};

TEST_F(Fields, FocusSelectsAndHighlightsLeavingRestores) {
    mcu::FieldBehaviour::install(field);
    field->setText("JUAN");
    // Taken before the focus arrives; read later it would be the highlight colour and the last
    // check would mean nothing.
    const QColor normal = field->palette().color(QPalette::Base);
    focus(field);
    EXPECT_EQ(field->palette().color(QPalette::Base), mcu::kFocusBackground);
    EXPECT_EQ(field->selectedText(), "JUAN");
    focus(next);
    EXPECT_EQ(field->palette().color(QPalette::Base), normal);
}

TEST_F(Fields, TypedKeysAreFilteredAndUpperCased) {
    mcu::FieldBehaviour::install(field, {.mode = mcu::kNameKeys, .toUpper = true});
    focus(field);
    QTest::keyClicks(field, "de la-cruz 3@,");
    // The 3, the @ and the comma are dropped but the blank before them is kept, which is why the
    // expected text ends in a blank.
    EXPECT_EQ(field->text(), "DE LA-CRUZ ");

    mcu::FieldBehaviour::install(next, {.mode = mcu::kNumberKeys, .toUpper = false});
    focus(next);
    QTest::keyClicks(next, "12a.5-");
    EXPECT_EQ(next->text(), "12.5");
    QTest::keyClick(next, Qt::Key_Backspace);
    // Backspace passes the digits filter and removes the 5, leaving the point.
    EXPECT_EQ(next->text(), "12.");
}

TEST_F(Fields, EnterMovesToTheNextControlAndStillReachesTheField) {
    // With the filter off, Enter is handled by enterToTab alone. returnPressed must still come
    // exactly once, so the move may not swallow the key or repeat it.
    mcu::FieldBehaviour::install(field, {.enterToTab = true, .filterKeys = false});
    int returns = 0;
    QObject::connect(field, &QLineEdit::returnPressed, [&] { ++returns; });
    focus(field);
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(returns, 1);
}

TEST_F(Fields, EnterThroughTheKeyFilterAlsoMovesOn) {
    mcu::FieldBehaviour::install(field);
    focus(field);
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(Fields, EnterMovesOnFromADigitsOnlyField) {
    mcu::FieldBehaviour::install(field, {.mode = mcu::kNumberKeys, .toUpper = false});
    focus(field);
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(next->hasFocus()) << "the Tab that Enter sends is not a key to filter";
}

// A picker has sections of its own, and Tab normally steps through them before leaving. Enter has
// to skip that: from the date straight to the stamp, and from the stamp to the line edit.
TEST(DatePickers, EnterMovesToTheNextControlNotToThePickersNextSection) {
    testsupport::Sandbox sandbox;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* date = new QDateEdit(QDate(2030, 1, 15), &window);
    auto* stamp = new QDateTimeEdit(QDateTime(QDate(2030, 1, 15), QTime(8, 0)), &window);
    auto* after = new QLineEdit(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{date, stamp, after}) layout->addWidget(w);
    // Enter on key-down, and Enter through the key filter.
    mcu::FieldBehaviour::install(date,
                                 {.highlight = false, .enterToTab = true, .filterKeys = false});
    mcu::FieldBehaviour::install(stamp, {.highlight = false});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    const struct {
        QDateTimeEdit* picker;
        QWidget* next;
    } cases[] = {{date, stamp}, {stamp, after}};
    for (const auto& c : cases) {
        c.picker->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // Kept to show that Enter moves the focus without altering the value.
        const QDateTime before = c.picker->dateTime();
        QTest::keyClick(c.picker, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), c.next) << c.picker->metaObject()->className();
        EXPECT_EQ(c.picker->dateTime(), before);
    }
}

TEST_F(Fields, AControlWithoutTextCannotBeSelected) {
    QLabel label("x");
    EXPECT_THROW(mcu::HighlightOnFocus(&label), AutomationError);
    // A mode that is not a number is refused at install, before any key is typed, and with a
    // different exception type from the filter's own.
    EXPECT_THROW(mcu::FieldBehaviour::install(field, {.mode = "x"}), std::invalid_argument);
}

TEST(FolderChooser, ReturnsTheChosenFolderWithASeparatorOrEmptyOnCancel) {
    testsupport::Sandbox sandbox;
    QString initial = "", title = "Choose", chosenBefore = gBrowseInitialFolder;
    bool files = false, newStyle = true;
    // One choice is queued for two calls. The second call finds none, which counts as a cancel and
    // returns an empty text.
    sandbox.ui().queueChoice("/data/scans");
    EXPECT_EQ(mcu::BrowseForFolder(nullptr, initial, title, files, newStyle), "/data/scans/");
    EXPECT_EQ(gBrowseInitialFolder, chosenBefore);  // no initial folder, nothing kept

    initial = "/data/start";
    EXPECT_EQ(mcu::BrowseForFolder(nullptr, initial, title, files, newStyle), "");
    // A non-empty initial folder is stored in the global even though the chooser was cancelled.
    EXPECT_EQ(gBrowseInitialFolder, "/data/start");
    // The global outlives this test, so it is emptied for whatever runs next.
    gBrowseInitialFolder.clear();
}

}  // namespace
