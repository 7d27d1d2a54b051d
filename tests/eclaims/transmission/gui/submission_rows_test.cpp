// The submission window acts on the rows shown as current, reached by the mouse or the
// keyboard; with no claim row current nothing is generated or sent.

#include "eclaims/transmission/gui/submission_fixture.h"
#include "support/gui/grid_input.h"

namespace {

using testsupport::clickGridRow;
using testsupport::pressOnGrid;
using W = eclaims::frmElectronicClaimSubmission;

struct SubmissionRows : testsupport::SubmissionFixture {
    void SetUp() override {
        SubmissionFixture::SetUp();
        claim("C1", "B-100", "ALPHA");
        claim("C2", "B-100", "BRAVO");
        claim("C3", "B-100", "CHARLIE", "0");  // no final call: never sent alone
        claim("F1", "B-200", "FOX");
    }
    W& shown(bool display) {
        W& w = open(false);
        testsupport::showActive(w);
        if (display) w.cmdDisplay->click();
        return w;
    }
    static int rowOf(const W& w, const QString& idNum) {
        return SubmissionFixture::rowOf(*w.grdClaimList, W::kAdmission, idNum);
    }
};

TEST_F(SubmissionRows, ExportAndPreviewBeforeAnyClaimIsChosenGenerateNothing) {
    W& w = shown(false);
    ASSERT_TRUE(w.cmdMigrate->isEnabled()) << "Export is always offered";
    w.cmdMigrate->click();
    EXPECT_TRUE(builds.generations.isEmpty()) << "no document for admission \"Admission #\"";
    EXPECT_EQ(ui().last().text, "Please select a claim.");
    // Listed, still none chosen.
    w.cmdDisplay->click();
    w.cmdMigrate->click();
    w.cmdGenerate_Click();
    EXPECT_TRUE(builds.generations.isEmpty());
}

TEST_F(SubmissionRows, AfterDisplayNoClaimLooksChosenAndTheKeysChooseOne) {
    W& w = shown(true);
    // Nothing looks chosen where nothing is: the buttons and the highlight agree.
    EXPECT_EQ(w.grdClaimList->Row(), 0);
    EXPECT_TRUE(w.grdClaimList->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(buttons(w), "---");

    // The keyboard reaches C1, then C2: each is ready to preview and send.
    const int c1 = rowOf(w, "C1");
    clickGridRow(*w.grdClaimList, c1);
    EXPECT_EQ(buttons(w).left(2), "PS");
    pressOnGrid(*w.grdClaimList, Qt::Key_Down);
    ASSERT_EQ(w.grdClaimList->CurrentText(W::kAdmission), "C2");
    EXPECT_EQ(buttons(w).left(2), "PS");
    w.cmdGenerate->click();
    ASSERT_FALSE(builds.generations.isEmpty());
    EXPECT_EQ(builds.generations.last().argument, "C2") << "the row shown, not the row clicked";
    // Down to C3, without a final call: no Submit.
    pressOnGrid(*w.grdClaimList, Qt::Key_Down);
    ASSERT_EQ(w.grdClaimList->CurrentText(W::kAdmission), "C3");
    EXPECT_EQ(buttons(w).mid(1, 1), "-");
    w.cmdMigrate->click();
    EXPECT_EQ(builds.generations.last().member, "export claim");
    EXPECT_EQ(builds.generations.last().argument, "C3");

    // The batch list by the keyboard: the second batch's claims, none of them chosen.
    clickGridRow(*w.grdBatchList, 1);
    pressOnGrid(*w.grdBatchList, Qt::Key_Down);
    ASSERT_EQ(w.grdBatchList->CurrentText(1), "B-200");
    EXPECT_EQ(w.grdClaimList->TextMatrix(1, W::kAdmission), "F1");
    EXPECT_EQ(w.grdClaimList->Row(), 0);
    EXPECT_EQ(buttons(w), "---");
    // The blank row below the last batch is no batch.
    pressOnGrid(*w.grdBatchList, Qt::Key_Down);
    EXPECT_EQ(w.grdBatchList->Row(), 0);
    EXPECT_EQ(w.grdClaimList->TextMatrix(1, W::kAdmission), "");
}

}  // namespace
