// The discharge diagnoses of the claim data entry: rows kept and renumbered on saving, the
// Left / Right / Both marks, the code look-up on Enter, the two case rates, and a failed save
// that keeps the stored diagnoses.

#include "eclaims/dataentry/gui/dataentry_fixture.h"
#include "eclaims/hospitaldb/claimforms.h"

namespace {

using eclaims::Diagnosis;
using eclaims::frmCaseRateSearch;
using testsupport::DataEntryFixture;
using testsupport::kAdmission;
using testsupport::whenOpened;
namespace db = eclaims::modLocalDBData;

// Addresses the grid as the sheet does, with row 0 as heading and column 0 as line number. Columns
// 1 and 2 hold the description and ICD code, 3 to 5 the procedure, RVS code and date, and 6 to 8
// the Left, Right and Both marks.
struct Diagnoses : DataEntryFixture {
    // Both ends are included, so the defaults give eight cells.
    QStringList row(int r, int from = 1, int to = 8) {
        QStringList out;
        for (int c = from; c <= to; ++c) out << grid().CellText(r, c);
        return out;
    }
    // The first text goes to column 1. Columns past the end of the list keep what they held, so a
    // short list does not clear a row.
    void fillRow(int r, const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c) grid().setCellText(r, c + 1, cells[c]);
    }
};

TEST_F(Diagnoses, KeptRowsAreRenumberedWithoutGapsAndShownAgainFromTheFirstRow) {
    window->Load();
    // The heading counts as a row, which leaves 29 rows for diagnoses.
    EXPECT_EQ(grid().RowCount(), 30);
    EXPECT_EQ(grid().ColumnCount(), 9);
    EXPECT_EQ(grid().CellText(29, 0), "29");
    fillRow(2, {"PNEUMONIA", "J18.9", "", "", "", "", "", "X"});
    // Has text in two columns but neither an ICD nor an RVS code, which is not enough to be kept.
    fillRow(3, {"FEVER WITHOUT A CODE", "", "SOME PROCEDURE", "", ""});
    fillRow(5, {"", "", "APPENDECTOMY", "44970", "06/01/2026", "X"});
    ASSERT_TRUE(window->AddDiagnosis());

    // The X in the eighth cell of the first line is stored as B, the one in the sixth cell of the
    // second as L.
    EXPECT_EQ(db::GetDiagnoses(kAdmission),
              (QList<Diagnosis>{{1, "PNEUMONIA", "J18.9", "", "", "", "B"},
                                {2, "", "", "APPENDECTOMY", "44970", "06/01/2026", "L"}}));
    reopen();
    EXPECT_EQ(row(1), (QStringList{"PNEUMONIA", "J18.9", "", "", "", "", "", "X"}));
    EXPECT_EQ(row(2), (QStringList{"", "", "APPENDECTOMY", "44970", "06/01/2026", "X", "", ""}));
    // The line typed here has moved up to row 2, so nothing may be left behind.
    EXPECT_EQ(row(5), QStringList(8, QString()));

    // A stored line whose number is no grid row is not shown; the others are.
    db::SaveDiagnosis(kAdmission, 30, "OUTSIDE", "A00", "", "", "", "Q");
    db::SaveDiagnosis(kAdmission, 4, "FOURTH", "A01", "", "", "", "Q");
    reopen();
    EXPECT_EQ(row(4), (QStringList{"FOURTH", "A01", "", "", "", "", "", ""}));
}

TEST_F(Diagnoses, ClickedMarksLeaveAtMostOneSideAndTheLastMarkFoundWinsOnSaving) {
    window->Load();
    fillRow(1, {"FRACTURE", "S52.5"});
    clickCell(1, 6);
    // A click sets its own mark and takes away the one beside it: column 6 loses its X, column 7
    // gets one.
    clickCell(1, 7);
    EXPECT_EQ(row(1, 6, 8), (QStringList{"", "X", ""})) << "Left then Right";
    // Clicking a mark moves the cursor one column on, from 7 to 8.
    EXPECT_EQ(grid().CurrentColumn(), 8);
    // A second click on a marked cell removes the mark, leaving no side at all.
    clickCell(1, 7);
    EXPECT_EQ(row(1, 6, 8), (QStringList{"", "", ""})) << "Right again";
    clickCell(1, 2);
    EXPECT_EQ(grid().CellText(1, 2), "S52.5") << "other columns are not marks";

    // Marks written by hand in several columns: the last one found is stored.
    grid().setCellText(1, 6, "X");
    // Setting the text directly goes round the click handling, so the X in column 6 stays as well.
    // Saving finds L first and B after it, and stores B.
    grid().setCellText(1, 8, "X");
    ASSERT_TRUE(window->AddDiagnosis());
    EXPECT_EQ(db::GetDiagnoses(kAdmission).value(0).Laterality, "B");
}

// Runs the four ways of ending the search, each on a row of its own, then the entries that must
// not open it.
TEST_F(Diagnoses, EnterOnACodeSearchesOnlyOverAnEmptyDescriptionAndOnlySelectChangesTheCells) {
    window->Load();
    const struct {
        const char* what;
        std::function<void(frmCaseRateSearch&)> script;
        QStringList cells;  // description and code afterwards
    } cases[] = {
        {"Select on a case rate",
         [](frmCaseRateSearch& w) {
             w.grdCaseRateList->setRow(1);
             w.cmdAction_Click(frmCaseRateSearch::kSelect);
         },
         {"PNEUMONIA, UNSPECIFIED", "J18.9"}},
        {"Cancel",
         [](frmCaseRateSearch& w) { w.cmdAction_Click(frmCaseRateSearch::kCancel); },
         {"", "j18"}},
        {"the close box", [](frmCaseRateSearch& w) { w.close(); }, {"", "j18"}},
        {"Select on the blank row",
         [](frmCaseRateSearch& w) {
             // The last row of the list is the blank one. Choosing it is still a Select, so it
             // writes empty texts and the typed code goes too, unlike after Cancel.
             w.grdCaseRateList->setRow(w.grdCaseRateList->Rows() - 1);
             w.cmdAction_Click(frmCaseRateSearch::kSelect);
         },
         {"", ""}},
    };
    // A new row for each case: the first case leaves a description in row 1, and over a filled
    // description no search would open.
    int r = 1;
    for (const auto& c : cases) {
        QStringList asked;
        whenOpened<frmCaseRateSearch>(sandbox, [&](frmCaseRateSearch& w) {
            // Read before the script acts: 0 means the search is set to ICD codes, and the value
            // is the text as typed, still in lower case.
            asked << QString::number(w.optSearchBy[0]->isChecked() ? 0 : 1) << w.txtValue->text();
            c.script(w);
        });
        typeIntoCell(r, 2, "j18");
        EXPECT_EQ(asked, (QStringList{"0", "j18"})) << c.what;
        EXPECT_EQ(row(r, 1, 2), c.cells) << c.what;
        ++r;
    }
    // One window per case; the count is the base for the checks below that no further one opens.
    EXPECT_EQ(sandbox.modal().ran().size(), 4);

    // An RVS code over a filled procedure, another column, another key: no search.
    grid().setCellText(r, 3, "APPENDECTOMY");
    typeIntoCell(r, 4, "44970");
    typeIntoCell(r, 5, "06/01/2026");
    clickCell(r, 2);
    // The description in this row is empty, so only the kind of key keeps the search from opening:
    // a letter, not Enter.
    QTest::keyClicks(grid().findChild<QTableWidget*>(), "A");
    EXPECT_EQ(sandbox.modal().ran().size(), 4);
    EXPECT_EQ(row(r, 3, 5), (QStringList{"APPENDECTOMY", "44970", "06/01/2026"}));

    // An RVS code over an empty procedure searches RVS codes.
    QStringList asked;
    whenOpened<frmCaseRateSearch>(sandbox, [&](frmCaseRateSearch& w) {
        asked << QString::number(w.optSearchBy[1]->isChecked() ? 1 : 0) << w.txtValue->text();
        w.cmdAction_Click(frmCaseRateSearch::kCancel);
    });
    // The row below has no procedure yet, which is what lets the search open this time.
    typeIntoCell(r + 1, 4, "44970");
    EXPECT_EQ(asked, (QStringList{"1", "44970"}));
}

TEST_F(Diagnoses, TheSecondCaseRateOpensOnlyAfterAFirstOneIsChosen) {
    window->Load();
    EXPECT_FALSE(window->cmdAddCaseRate[1]->isEnabled());
    // A script stays in force for later openings until another replaces it; the first one given
    // below serves both buttons.
    const auto choose = [this](std::function<void(frmCaseRateSearch&)> script) {
        whenOpened<frmCaseRateSearch>(sandbox, script);
    };
    // Makes a script that searches and then selects a row; a negative row means the last, blank
    // one. The row is captured by value because the script runs after this call has returned.
    const auto select = [](int row) {
        return [row](frmCaseRateSearch& w) {
            w.txtValue->setText("J18.9");
            w.cmdAction_Click(frmCaseRateSearch::kSearch);
            w.grdCaseRateList->setRow(row < 0 ? w.grdCaseRateList->Rows() - 1 : row);
            w.cmdAction_Click(frmCaseRateSearch::kSelect);
        };
    };
    choose(select(1));
    window->cmdAddCaseRate[0]->click();
    EXPECT_EQ(window->txtPHICBenefits[0]->text(), "J18.9");
    EXPECT_TRUE(window->cmdAddCaseRate[1]->isEnabled());
    window->cmdAddCaseRate[1]->click();
    EXPECT_EQ(window->txtPHICBenefits[1]->text(), "J18.9");

    // Closing the search keeps both; Select on the blank row empties the first and the second.
    choose([](frmCaseRateSearch& w) { w.close(); });
    // Only the first button is pressed, yet both texts are checked, since a change to the first
    // case rate can reach the second.
    window->cmdAddCaseRate[0]->click();
    EXPECT_EQ(window->txtPHICBenefits[0]->text(), "J18.9");
    EXPECT_EQ(window->txtPHICBenefits[1]->text(), "J18.9");
    choose(select(-1));
    // Without a first case rate there can be no second: its text is emptied and its button
    // disabled again, as after loading.
    window->cmdAddCaseRate[0]->click();
    EXPECT_EQ(window->txtPHICBenefits[0]->text(), "");
    EXPECT_EQ(window->txtPHICBenefits[1]->text(), "");
    EXPECT_FALSE(window->cmdAddCaseRate[1]->isEnabled());
}

TEST_F(Diagnoses, AFailedInsertLeavesTheStoredDiagnosesAsTheyWere) {
    db::SaveDiagnosis(kAdmission, 1, "STORED", "A09", "", "", "", "");
    window->Load();
    fillRow(1, {"FIRST", "J18.9"});
    fillRow(2, {"SECOND", "A97.0"});
    // Injected after the seeding above, which has to store its diagnosis undisturbed.
    conn->InjectFailure("INSERT INTO MEDICARE.tbMedDiagnosis");
    EXPECT_FALSE(window->AddDiagnosis());
    EXPECT_TRUE(ui().anyShown()) << "the failure is shown";
    // The old line must not be lost to the rewriting, and neither new line may have slipped in.
    EXPECT_EQ(db::GetDiagnoses(kAdmission),
              (QList<Diagnosis>{{1, "STORED", "A09", "", "", "", ""}}));
}

}  // namespace
