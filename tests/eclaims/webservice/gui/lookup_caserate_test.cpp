// The case-rate search window: what it asks the gateway for each search option, one grid row per
// amount, the online check, and what its opener reads back after Select, Cancel and the close
// box.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "eclaims/webservice/gui/lookup_fixture.h"

namespace {

using eclaims::FlexGrid;
using eclaims::frmCaseRateSearch;
using platform::ui::Icon;
using testsupport::answerXml;
using testsupport::LookupFixture;
using testsupport::rowTexts;
using testsupport::texts;
using testsupport::whenOpened;

// Checks the search window from the question it sends to the choice its opener gets back, with a
// fake gateway supplying the answers. Search type and keywords must be set before Load, which
// searches at once when there are keywords; each amount in the answer then becomes a grid row, and
// Select turns the current row into nine texts. The window is one shared instance, so tests that
// load it several times release it in between. The list below is what an opener reads when no line
// was chosen.
const QStringList kNoChoice(frmCaseRateSearch::kResultTexts, QString());

// Pneumonia with three amounts, then dengue with one.
QVariant twoCaseRates() {
    // Three amounts and one make four grid rows out of two case rates. The second case rate has an
    // empty end date, so a row with a blank last column is covered too.
    return answerXml("CaseRateResponse", R"(<CaseRateResponse>
  <CaseRates caseRateCode="CR0001" CaseRateDescription="PNEUMONIA I" ItemCode="J18.9"
             ItemDescription="PNEUMONIA, UNSPECIFIED" EffectivityDate="01-01-2020"
             EffectivityEndDate="12-31-2030">
    <amount PrimaryHCIFee="10920.00" PrimaryProfFee="4680.00" PrimaryCaseRate="15600.00"/>
    <amount PrimaryHCIFee="5460.00" PrimaryProfFee="2340.00" PrimaryCaseRate="7800.00"/>
    <amount PrimaryHCIFee="2730.00" PrimaryProfFee="1170.00" PrimaryCaseRate="3900.00"/>
  </CaseRates>
  <CaseRates caseRateCode="CR0003" CaseRateDescription="DENGUE FEVER" ItemCode="A97.0"
             ItemDescription="DENGUE WITHOUT WARNING SIGNS" EffectivityDate="01-01-2020"
             EffectivityEndDate="">
    <amount PrimaryHCIFee="7000.00" PrimaryProfFee="3000.00" PrimaryCaseRate="10000.00"/>
  </CaseRates>
</CaseRateResponse>)");
}

struct CaseRateWindow : LookupFixture {
    frmCaseRateSearch& window() { return frmCaseRateSearch::instance(); }
    FlexGrid& grid() { return *window().grdCaseRateList; }
    // The search texts of the last case-rate search (the credentials left out).
    QStringList searchArgs() const { return texts(gateway->argsOf("SearchCaseRate")).mid(3); }
    // The order matters: Load reads both values, to check the option and to decide whether to
    // search.
    void loadWith(qint16 type, const QString& keyWords) {
        window().setSearchType(type);
        window().setKeyWords(keyWords);
        window().Load();
    }
};

TEST_F(CaseRateWindow, LoadSelectsTheOptionAndSearchesOnlyWhenKeywordsAreGiven) {
    gateway->answer("SearchCaseRate", twoCaseRates());
    loadWith(2, "");
    EXPECT_TRUE(window().optSearchBy[2]->isChecked());
    EXPECT_FALSE(asked("SearchCaseRate"));
    // Without a search the grid still has its header and one blank row.
    EXPECT_EQ(grid().Rows(), 2);
    // One column without a title, then the nine whose texts make up a choice.
    EXPECT_EQ(grid().Cols(), 10);
    EXPECT_EQ(
        rowTexts(grid(), 0, 0, 9),
        (QStringList{"", "Case Rate Code", "Case Rate Description", "Item Code", "Item Description",
                     "HCI Fee", "Prof Fee", "Case Rate", "Effective Date", "Effective End Date"}));
    EXPECT_EQ(grid().colWidth(4), 3000);
    // The next load then starts with a new window and not with this one's option, keywords and
    // rows.
    frmCaseRateSearch::release();

    // The keywords go into the argument of the chosen option; the date box's text goes as it
    // stands, its example text included.
    const struct {
        qint16 type;
        QStringList args;
    } cases[] = {
        {0, {"J18.9", "", "", "Ex. 02-14-2024"}},
        {1, {"", "J18.9", "", "Ex. 02-14-2024"}},
        {2, {"", "", "J18.9", "Ex. 02-14-2024"}},
    };
    for (const auto& c : cases) {
        loadWith(c.type, "J18.9");
        EXPECT_EQ(window().txtValue->text(), "J18.9");
        EXPECT_EQ(searchArgs(), c.args) << c.type;
        EXPECT_EQ(grid().lookupRowCount(), 4) << c.type;
        frmCaseRateSearch::release();
    }
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(CaseRateWindow, ASearchTypeThatNamesNoOptionFailsTheOpenerAndLeavesNoWindow) {
    // There are options 0 to 2, so 3 is the first number past the end. The exception has to travel
    // out of Open, and the shared window must be gone by then, or the next opener would find it
    // half set up.
    EXPECT_THROW(frmCaseRateSearch::Open(3, "J18.9"), std::out_of_range);
    EXPECT_FALSE(frmCaseRateSearch::exists());
    EXPECT_TRUE(sandbox.modal().ran().isEmpty()) << "the window was never shown";
}

TEST_F(CaseRateWindow, EachAmountIsARowThatRepeatsItsCaseRate) {
    gateway->answer("SearchCaseRate", twoCaseRates());
    // With no keywords Load does not search, so the only search so far is the one started by hand
    // below.
    loadWith(0, "");
    window().txtValue->setText("");
    window().txtEffectDate->setText("03-01-2025");
    window().cmdAction_Click(frmCaseRateSearch::kSearch);
    // A search started with the button goes out even with all keyword arguments empty, unlike the
    // one on loading.
    EXPECT_EQ(searchArgs(), (QStringList{"", "", "", "03-01-2025"}));

    ASSERT_EQ(grid().Rows(), 6) << "header, four amounts, the blank row";
    EXPECT_EQ(rowTexts(grid(), 1, 0, 9),
              (QStringList{"", "CR0001", "PNEUMONIA I", "J18.9", "PNEUMONIA, UNSPECIFIED",
                           "10920.00", "4680.00", "15600.00", "01-01-2020", "12-31-2030"}));
    // Row 3 is the third amount of the first case rate: columns 1 to 4 repeat those of row 1, and
    // only the three fees differ.
    EXPECT_EQ(rowTexts(grid(), 3, 1, 4), rowTexts(grid(), 1, 1, 4));
    EXPECT_EQ(rowTexts(grid(), 3, 5, 9),
              (QStringList{"2730.00", "1170.00", "3900.00", "01-01-2020", "12-31-2030"}));
    // Row 4 is where the second case rate begins, so a grid row number cannot be used as an index
    // into the answer's case rates.
    EXPECT_EQ(rowTexts(grid(), 4, 1, 9),
              (QStringList{"CR0003", "DENGUE FEVER", "A97.0", "DENGUE WITHOUT WARNING SIGNS",
                           "7000.00", "3000.00", "10000.00", "01-01-2020", ""}));
    EXPECT_EQ(rowTexts(grid(), 5, 0, 9), kNoChoice + QStringList{""});
    // The answer keeps its own shape, two case rates, although the grid shows four lines.
    EXPECT_EQ(window().searchAnswer().CaseRates.size(), 2);
    EXPECT_EQ(grid().Row(), 1) << "the first line is the chosen one";

    // A later search that finds nothing, or fails, leaves only the header and the blank row;
    // the failure is the facade's report, the window adds nothing.
    gateway->answer("SearchCaseRate", answerXml("CaseRateResponse", "<CaseRateResponse/>"));
    window().cmdAction_Click(frmCaseRateSearch::kSearch);
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_FALSE(ui().anyShown());

    gateway->answer("SearchCaseRate", twoCaseRates());
    // Fills the grid again, so that the failing search below has lines to remove.
    window().cmdAction_Click(frmCaseRateSearch::kSearch);
    gateway->fail("SearchCaseRate", "The service is unavailable.");
    window().cmdAction_Click(frmCaseRateSearch::kSearch);
    EXPECT_EQ(grid().Rows(), 2);
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "The service is unavailable.");
    EXPECT_EQ(ui().last().icon, Icon::Critical);
    // The kept answer is emptied along with the grid, so no line of the earlier search can still
    // be read from it.
    EXPECT_TRUE(window().searchAnswer().CaseRates.isEmpty());
    EXPECT_TRUE(window().isEnabled()) << "the wait frame is gone";
    // Every wait that was begun has been ended, on the failing path as well.
    EXPECT_EQ(ui().waitDepth(), 0);
}

TEST_F(CaseRateWindow, TheOpenerReadsTheChosenLineOrNothing) {
    gateway->answer("SearchCaseRate", twoCaseRates());
    // Row 2 is the second amount of the first case rate, hence 5460.00, 2340.00 and 7800.00 beside
    // the same code and description as row 1.
    const QStringList secondLine = {"CR0001",    "PNEUMONIA I", "J18.9",   "PNEUMONIA, UNSPECIFIED",
                                    "5460.00",   "2340.00",     "7800.00", "01-01-2020",
                                    "12-31-2030"};
    // The two flags tell apart endings that give the same nine empty texts: Cancel sets
    // IsCancelled, the close box sets neither, and Select on the blank row sets Selected. An
    // opener that looks only at Selected can therefore still receive empty texts.
    const struct {
        const char* what;
        std::function<void(frmCaseRateSearch&)> script;
        QStringList result;
        bool cancelled;
        bool selected;  // closed by Select
    } cases[] = {
        {"Select on the second line",
         [](frmCaseRateSearch& w) {
             w.grdCaseRateList->setRow(2);
             w.cmdAction[frmCaseRateSearch::kSelect]->click();
         },
         secondLine, false, true},
        {"Select on the trailing blank row",
         [](frmCaseRateSearch& w) {
             w.grdCaseRateList->setRow(w.grdCaseRateList->Rows() - 1);
             w.cmdAction_Click(frmCaseRateSearch::kSelect);
         },
         kNoChoice, false, true},
        {"Cancel", [](frmCaseRateSearch& w) { w.cmdAction[frmCaseRateSearch::kCancel]->click(); },
         kNoChoice, true, false},
        {"the close box", [](frmCaseRateSearch& w) { w.close(); }, kNoChoice, false, false},
    };
    for (const auto& c : cases) {
        bool closed = false;
        whenOpened<frmCaseRateSearch>(sandbox, [&](frmCaseRateSearch& w) {
            // A failed assertion leaves only this script, not the test. closed then stays false,
            // and the check after Open reports the case by name.
            ASSERT_EQ(w.grdCaseRateList->lookupRowCount(), 4) << "searched on opening";
            c.script(w);
            closed = !w.isVisible();
        });
        // The choice is a value of its own, so it can be read after the window has been released.
        const frmCaseRateSearch::Choice choice = frmCaseRateSearch::Open(0, "J18.9");
        EXPECT_TRUE(closed) << c.what;
        EXPECT_EQ(choice.result, c.result) << c.what;
        EXPECT_EQ(choice.IsCancelled, c.cancelled) << c.what;
        EXPECT_EQ(choice.Selected, c.selected) << c.what;
        EXPECT_FALSE(frmCaseRateSearch::exists()) << c.what << ": released";
    }

    // Select before any search: nine empty texts.
    whenOpened<frmCaseRateSearch>(
        sandbox, [](frmCaseRateSearch& w) { w.cmdAction_Click(frmCaseRateSearch::kSelect); });
    // Opened without arguments there are no keywords, so the grid holds just its blank row when
    // Select is pressed.
    EXPECT_EQ(frmCaseRateSearch::Open().result, kNoChoice);
}

TEST_F(CaseRateWindow, OpenedForViewingOnlyHasNoSelectButton) {
    bool selectHidden = false, othersShown = false;
    // The buttons are looked at while the window is open, because isVisible is true only when the
    // window around a button is shown as well.
    whenOpened<frmCaseRateSearch>(sandbox, [&](frmCaseRateSearch& w) {
        selectHidden = w.cmdAction[frmCaseRateSearch::kSelect]->isHidden();
        othersShown = w.cmdAction[frmCaseRateSearch::kSearch]->isVisible() &&
                      w.cmdAction[frmCaseRateSearch::kCancel]->isVisible();
    });
    frmCaseRateSearch::Open(0, "", true);
    EXPECT_TRUE(selectHidden);
    EXPECT_TRUE(othersShown);
}

TEST_F(CaseRateWindow, TheOnlineCheckStopsASearchWhenTheServiceIsOffline) {
    gateway->answer("SearchCaseRate", twoCaseRates());
    loadWith(0, "J18.9");
    // Lines must be there first, or the later check that they are gone would prove nothing.
    ASSERT_EQ(grid().lookupRowCount(), 4);

    onlineCheckOffline();
    // The search made on loading is forgotten, so the checks below speak only of the one made
    // while offline.
    gateway->calls.clear();
    window().cmdAction_Click(frmCaseRateSearch::kSearch);
    EXPECT_FALSE(asked("SearchCaseRate"));
    // The online check has two steps, a probe and then the server's time; when the first fails,
    // the second is not tried.
    EXPECT_FALSE(asked("GetServerDateTime")) << "the probe failed first";
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, testsupport::kOfflineMessage);
    EXPECT_EQ(ui().last().icon, Icon::Information);
    EXPECT_EQ(grid().Rows(), 2) << "the earlier lines are gone";

    // With the service reachable the check passes: the server time, then the search.
    onlineCheckReachable();
    gateway->calls.clear();
    window().cmdAction_Click(frmCaseRateSearch::kSearch);
    // The whole list is compared, so the order counts and no further gateway call may slip in.
    EXPECT_EQ(gateway->members(), (QStringList{"GetServerDateTime", "SearchCaseRate"}));
    EXPECT_EQ(grid().lookupRowCount(), 4);
}

TEST_F(CaseRateWindow, KeywordsAreUpperCasedAndEnterMovesOn) {
    loadWith(0, "");
    testsupport::showActive(window());
    window().txtValue->setFocus();
    QTest::keyClicks(window().txtValue, "j18.9 pneumonia");
    EXPECT_EQ(window().txtValue->text(), "J18.9 PNEUMONIA");
    QTest::keyClick(window().txtValue, Qt::Key_Return);
    QCoreApplication::processEvents();
    // Enter puts the focus on the Search button without pressing it, so a second key or a click is
    // needed to search.
    EXPECT_EQ(QApplication::focusWidget(), window().cmdAction[frmCaseRateSearch::kSearch]);
    EXPECT_FALSE(asked("SearchCaseRate")) << "Enter only moves the focus";

    // The date box keeps what is typed.
    window().txtEffectDate->clear();
    // The box is cleared first because it starts with its example text. The lower-case letters
    // must survive, unlike those in the keyword box.
    QTest::keyClicks(window().txtEffectDate, "ex. 1");
    EXPECT_EQ(window().txtEffectDate->text(), "ex. 1");
}

// One case rate with `amounts` amount lines.
QVariant manyAmounts(int amounts) {
    QString lines;
    for (int i = 0; i < amounts; ++i)
        lines +=
            QString(
                R"(<amount PrimaryHCIFee="%1.00" PrimaryProfFee="0.00" PrimaryCaseRate="%1.00"/>)")
                .arg(1000 + i);
    return answerXml("CaseRateResponse", QString(R"(<CaseRateResponse>
  <CaseRates caseRateCode="CR0001" CaseRateDescription="PNEUMONIA I" ItemCode="J18.9"
             ItemDescription="PNEUMONIA, UNSPECIFIED" EffectivityDate="01-01-2020"
             EffectivityEndDate="12-31-2030">%1</CaseRates>
</CaseRateResponse>)")
                                             .arg(lines));
}

TEST_F(CaseRateWindow, AfterASearchEveryColumnIsInViewWithoutScrollingSideways) {
    // The two answers lie on either side of the grid's height. The long one brings up the vertical
    // bar, which takes width away from the columns, so they have to fit in the narrower space too.
    const struct {
        const char* what;
        QVariant answer;
        bool scrollsDown;
    } cases[] = {{"a few lines", twoCaseRates(), false}, {"a long answer", manyAmounts(60), true}};
    for (const auto& c : cases) {
        gateway->answer("SearchCaseRate", c.answer);
        loadWith(0, "J18.9");
        testsupport::showActive(window());
        FlexGrid& g = grid();
        // With no rows the width checks below would pass without showing anything about a filled
        // grid.
        ASSERT_GT(g.lookupRowCount(), 0) << c.what;
        EXPECT_EQ(g.verticalScrollBar()->isVisible(), c.scrollsDown) << c.what;
        // A maximum of 0 means there is nowhere to scroll to, which is stricter than the bar
        // merely being hidden.
        EXPECT_EQ(g.horizontalScrollBar()->maximum(), 0) << c.what;
        EXPECT_FALSE(g.horizontalScrollBar()->isVisible()) << c.what;
        for (int col = 0; col < g.Cols(); ++col) {
            // The right edge of each column, its left position plus its width, must lie within the
            // visible area.
            EXPECT_LE(g.columnViewportPosition(col) + g.columnWidth(col), g.viewport()->width())
                << c.what << ": column " << col;
        }
        if (c.scrollsDown) {
            EXPECT_FALSE(testsupport::saveScreenshot(&window(), "lookup_caserate_long").isEmpty());
        }
        // The second answer gets a new window, so its column widths do not start from those fitted
        // to the first.
        frmCaseRateSearch::release();
    }
}

TEST_F(CaseRateWindow, Screenshot) {
    gateway->answer("SearchCaseRate", twoCaseRates());
    loadWith(0, "J18.9");
    // Makes the second line current, so the picture shows a choice other than the one a search
    // makes by itself.
    grid().setRow(2);
    const QString path = testsupport::saveScreenshot(&window(), "lookup_caserate");
    EXPECT_FALSE(path.isEmpty());
}

}  // namespace
