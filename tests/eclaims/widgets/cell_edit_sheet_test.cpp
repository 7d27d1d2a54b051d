// The editable grid: header layouts, events only for the user's own keys and clicks, locked
// columns, input switched off, the length limit, and Enter reported after the typed text is in
// the cell.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include "eclaims/widgets/CellEditSheet.h"
#include "support/gui/window.h"

namespace {

using eclaims::CellEditSheet;

// Each test gets a fresh sheet, already shown and with the handlers connected. The sheet counts
// its data rows from 1 and keeps row 0 for the headers, so the rows and columns noted in events
// are the sheet's own numbers.
struct Sheet : ::testing::Test {
    CellEditSheet sheet;
    QStringList events;  // "key:<ascii>", "click", "lookup", each with the cell and its texts
    // Filled on Enter alone, with the cell's text and then the edit text, both read inside the
    // handler. It therefore holds what a listener sees at that moment, not what the cell holds
    // afterwards.
    QStringList textsAtEnter;

    void SetUp() override {
        sheet.resize(600, 300);
        sheet.setRowCount(4);
        // Four columns, 0 to 3. The leading mark of each part is not in the header text.
        sheet.setHeaderLayout("<No.|<Text|<Code|>Amount");
        QObject::connect(&sheet, &CellEditSheet::KeyPressed, [this](int& key) {
            events << QString("key:%1@%2,%3")
                          .arg(key)
                          .arg(sheet.CurrentRow())
                          .arg(sheet.CurrentColumn());
            if (key == 13)
                textsAtEnter << sheet.CellText(sheet.CurrentRow(), sheet.CurrentColumn())
                             << sheet.EditText();
        });
        QObject::connect(&sheet, &CellEditSheet::CellClicked, [this] {
            events << QString("click@%1,%2").arg(sheet.CurrentRow()).arg(sheet.CurrentColumn());
        });
        QObject::connect(&sheet, &CellEditSheet::LookupRequested, [this] { events << "lookup"; });
        testsupport::showActive(sheet);
    }
    // Takes the sheet's row and turns it into the table's, which starts at 0 below the header: row
    // 2 here is table row 1. Columns are the same in both. The click goes to the viewport because
    // that is the widget in which an item view receives the mouse.
    void click(int row, int column) {
        QTableWidget* t = sheet.findChild<QTableWidget*>();
        const QRect r = t->visualItemRect(t->item(row - 1, column));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Types text into whatever has the focus, then Enter.
    void typeAndEnter(const QString& text) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        for (QChar ch : text) {
            // The focus is looked up again for every character, since a key may open an editor
            // that takes the focus from the widget that had it before.
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

TEST(CellEditSheetLayout, TheHeaderLayoutSetsTheColumnsAndTheirHeaders) {
    const struct {
        QString layout;
        QStringList headers;
    } cases[] = {
        {"|<Code|>Amount", {"", "Code", "Amount"}},
        {"<A|B|>C", {"A", "B", "C"}},
        {"<No. |<Final Diagnosis |<ICD Code |<Related Procedures |<RVS Code |<Date of Procedure "
         "|<Left |<Right |<Both",
         {"No. ", "Final Diagnosis ", "ICD Code ", "Related Procedures ", "RVS Code ",
          "Date of Procedure ", "Left ", "Right ", "Both"}},
    };
    for (const auto& c : cases) {
        CellEditSheet sheet;
        // Starting from eight columns makes the layouts both shrink the sheet (to three) and grow
        // it (to nine).
        sheet.setColumnCount(8);
        sheet.setHeaderLayout(c.layout);
        ASSERT_EQ(sheet.ColumnCount(), c.headers.size()) << c.layout.toStdString();
        QStringList shown;
        for (int col = 0; col < sheet.ColumnCount(); ++col) shown << sheet.CellText(0, col);
        EXPECT_EQ(shown, c.headers) << c.layout.toStdString();
        // The layout reads back exactly as it was given, marks and trailing blanks included.
        EXPECT_EQ(sheet.HeaderLayout(), c.layout);
    }
    CellEditSheet sheet;
    sheet.setHeaderLayout("<A|>B");
    sheet.setColumnWidth(1, 10700);
    // 10700 / 15 is 713 whole pixels, and 713 * 15 would give only 10695. Reading back 10700
    // therefore needs the width kept as it was set, not worked out again from the pixels.
    EXPECT_EQ(sheet.ColumnWidth(1), 10700) << "widths read back in twips";
    EXPECT_EQ(sheet.findChild<QTableWidget*>()->columnWidth(1), 10700 / 15);
}

TEST_F(Sheet, WritesFromCodeRaiseNoEvent) {
    sheet.setCellText(1, 1, "PNEUMONIA");
    sheet.setCurrentColumn(2);
    sheet.setEditText("J18.9");
    sheet.Clear();
    EXPECT_TRUE(events.isEmpty()) << events.join(" ").toStdString();
}

TEST_F(Sheet, EnterIsReportedAfterTheTypedTextIsInTheCell) {
    click(2, 2);
    typeAndEnter("j18");
    // The codes are those of the typed characters, not Qt key numbers: a small j is 106, while
    // Qt::Key_J is 74. Enter arrives as 13.
    EXPECT_EQ(events,
              (QStringList{"click@2,2", "key:106@2,2", "key:49@2,2", "key:56@2,2", "key:13@2,2"}));
    EXPECT_EQ(textsAtEnter, (QStringList{"j18", "j18"}));
    EXPECT_EQ(sheet.CellText(2, 2), "j18");

    // The length limit keeps what is typed short.
    sheet.SetColumnMaxLength(1, 3);
    click(3, 1);
    typeAndEnter("ABCDEF");
    EXPECT_EQ(sheet.CellText(3, 1), "ABC");

    events.clear();
    // The earlier clicks and keys were cleared from events, so the exact match also shows that F3
    // raises no KeyPressed of its own.
    QTest::keyClick(sheet.findChild<QTableWidget*>(), Qt::Key_F3);
    EXPECT_EQ(events, QStringList{"lookup"});
}

TEST_F(Sheet, LockedAndLabelColumnsAreNotTypedIntoButStillReportKeysAndClicks) {
    sheet.SetColumnLocked(2, true);
    // Column 0 refuses typing without being locked by the test; column 2 does so because of the
    // lock above. 88 is the code of X.
    for (int column : {0, 2}) {
        events.clear();
        click(1, column);
        typeAndEnter("X");
        EXPECT_EQ(sheet.CellText(1, column), "") << column;
        EXPECT_EQ(events, (QStringList{QString("click@1,%1").arg(column),
                                       QString("key:88@1,%1").arg(column),
                                       QString("key:13@1,%1").arg(column)}));
    }
}

TEST_F(Sheet, WithoutInputNoKeyOrClickReachesTheCells) {
    sheet.setCellText(1, 1, "KEPT");
    sheet.setAllowInput(false);
    click(1, 1);
    // The keys are sent straight to the table, so the outcome does not depend on where the click
    // left the focus.
    QTest::keyClicks(sheet.findChild<QTableWidget*>(), "AB");
    QTest::keyClick(sheet.findChild<QTableWidget*>(), Qt::Key_Return);
    EXPECT_EQ(sheet.CellText(1, 1), "KEPT");
    EXPECT_TRUE(events.isEmpty()) << events.join(" ").toStdString();
    EXPECT_FALSE(sheet.AllowInput());
}

}  // namespace
