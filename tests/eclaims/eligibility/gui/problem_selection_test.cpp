// The patient-problem chooser: the list as rows with the blank last row, the choice of the
// current row, and nothing chosen after Close or the close box.

#include <gtest/gtest.h>

#include "eclaims/eligibility/eligibility.h"
#include "eclaims/eligibility/gui/frmProblemSelection.h"
#include "eclaims/eligibility/gui/install.h"
#include "eclaims/widgets/window_common.h"
#include "support/gui/window.h"

namespace {

using eclaims::frmProblemSelection;
using eclaims::PatientProblem;

// Opens the chooser through its typed opener on a fixed list of three problems and checks both
// what the window shows and what the opener returns. Each test passes an action that works the
// open window and must end by closing it, by a button or the close box, since the result is
// available only after that. TearDown releases the window before the eligibility windows are
// uninstalled.
struct ProblemSelection : ::testing::Test {
    testsupport::Sandbox sandbox;
    void SetUp() override { eclaims::InstallEligibilityWindows(); }
    void TearDown() override {
        frmProblemSelection::release();
        eclaims::UninstallEligibilityWindows();
    }
    // The values are admission number, problem code, description, and first and last day. The
    // third problem has no last day, to cover a period that is still open.
    const QList<PatientProblem> problems{
        {"880001", "PP01", "PNEUMONIA", "01/02/2026", "01/05/2026"},
        {"880001", "PP02", "ASTHMA", "01/03/2026", "01/06/2026"},
        {"880001", "PP03", "ANEMIA", "01/04/2026", ""},
    };
    // Opens the chooser over the three problems and runs `act` on it while it is open.
    eclaims::ProblemSelectionResult choose(std::function<void(frmProblemSelection&)> act) {
        // Registered before Open, which does not return until a choice has been made or the window
        // closed.
        testsupport::whenOpened<frmProblemSelection>(sandbox, act);
        return eclaims::ProblemSelectionWindow.Open(
            {problems, "JUAN DELA CRUZ", "01/02/2026 - 01/09/2026"});
    }
};

TEST_F(ProblemSelection, ListsTheProblemsInOrderWithABlankLastRow) {
    // Set inside the action, so the test cannot pass when the window never opened and none of the
    // checks in it ran.
    bool seen = false;
    const auto chosen = choose([&](frmProblemSelection& w) {
        seen = true;
        eclaims::FlexGrid& g = *w.grdPatientProblems;
        EXPECT_EQ(w.windowTitle(), "Select Patient's Problem");
        EXPECT_EQ(w.lblInfo[0]->text(), "JUAN DELA CRUZ");
        EXPECT_EQ(w.lblInfo[1]->text(), "01/02/2026 - 01/09/2026");
        // One heading row, three problems and the blank last row.
        ASSERT_EQ(g.Rows(), 5);
        EXPECT_EQ(g.Cols(), 5);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(g.TextMatrix(r, 1), "880001");  // the hidden admission number
            EXPECT_EQ(g.TextMatrix(r, 2), problems[r - 1].PPCode);
            EXPECT_EQ(g.TextMatrix(r, 3), problems[r - 1].ProblemDescription);
        }
        EXPECT_EQ(g.TextMatrix(1, 4), "01/02/2026 - 01/05/2026");
        // A missing last day leaves the separator in place, with its trailing space.
        EXPECT_EQ(g.TextMatrix(3, 4), "01/04/2026 - ");
        for (int c = 0; c < 5; ++c) EXPECT_EQ(g.TextMatrix(4, c), "");
        // The admission number is kept in a column of no width: the user does not see it, yet
        // TextMatrix still reads it, as the loop above does.
        EXPECT_EQ(g.colWidth(1), 0);
        EXPECT_TRUE(g.isColumnHidden(1));
        EXPECT_EQ(g.TextMatrix(0, 4), "Problem Period");
        EXPECT_FALSE(testsupport::saveScreenshot(&w, "problem_selection").isEmpty());
        w.cmdAction[frmProblemSelection::kClose]->click();
    });
    EXPECT_TRUE(seen);
    EXPECT_EQ(chosen.PPCode, "");
}

TEST_F(ProblemSelection, SelectTakesTheCurrentRowAndCloseOrTheCloseBoxNothing) {
    // Row 2 is used with Select and again with both ways of closing, so the empty results come
    // from how the window was left and not from the row. The untouched grid shows that the first
    // problem is current when the window opens.
    const struct {
        const char* name;
        int row;     // 0: the grid left as loaded
        int button;  // -1: the close box
        QString code, description;
    } cases[] = {
        {"untouched grid", 0, frmProblemSelection::kSelect, "PP01", "PNEUMONIA"},
        {"second row", 2, frmProblemSelection::kSelect, "PP02", "ASTHMA"},
        {"blank last row", 4, frmProblemSelection::kSelect, "", ""},
        {"close", 2, frmProblemSelection::kClose, "", ""},
        {"close box", 2, -1, "", ""},
    };
    for (const auto& c : cases) {
        const auto chosen = choose([&](frmProblemSelection& w) {
            if (c.row) w.grdPatientProblems->setRow(c.row);
            // The close box is handled first because -1 turned into size_t would be a huge index
            // into the buttons.
            if (c.button < 0)
                w.close();
            else
                w.cmdAction[size_t(c.button)]->click();
        });
        EXPECT_EQ(chosen.PPCode, c.code) << c.name;
        EXPECT_EQ(chosen.PPDescription, c.description) << c.name;
    }
}

TEST_F(ProblemSelection, TheTypedOpenerOpensTheChooserWithWhatItIsGiven) {
    // The row is not set here, so Select takes row 1, the only problem given, and PP09 with FEVER
    // comes back.
    testsupport::whenOpened<frmProblemSelection>(sandbox, [](frmProblemSelection& w) {
        EXPECT_EQ(w.grdPatientProblems->TextMatrix(1, 2), "PP09");
        EXPECT_EQ(w.lblInfo[0]->text(), "ANA");
        w.cmdAction[frmProblemSelection::kSelect]->click();
    });
    const eclaims::ProblemSelectionResult out = eclaims::ProblemSelectionWindow.Open(
        {{eclaims::PatientProblem{"1", "PP09", "FEVER", "01/01/2026", ""}}, "ANA", ""});
    EXPECT_EQ(out.PPCode, "PP09");
    EXPECT_EQ(out.PPDescription, "FEVER");
}

}  // namespace
