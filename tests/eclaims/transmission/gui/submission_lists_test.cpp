// The claim submission window's lists and selection rules: the batches of a day, the claims of
// the chosen batch with their marks and counters, the buttons each claim row or batch row
// allows, the arrow keys and the empty lists.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/transmission/gui/submission_fixture.h"

namespace {

using eclaims::frmElectronicClaimSubmission;
using W = eclaims::frmElectronicClaimSubmission;
using testsupport::kSubmitDay;

struct SubmissionLists : testsupport::SubmissionFixture {
    void SetUp() override {
        SubmissionFixture::SetUp();
        claim("C1", "B-100", "ALPHA");
        claim("C2", "B-100", "BRAVO", "0");
        claim("C3", "B-100", "CHARLIE", "1", {});
        claim("C4", "B-100", "DELTA", "1", {"CF1"}, "S-4");
        claim("C5", "B-100", "ECHO");
        storedReceipt("C5");
        claim("F1", "B-200", "FOX");
        claim("F2", "B-200", "GOLF");
    }
};

TEST_F(SubmissionLists, TheBatchesOfTheDayAndTheClaimsOfTheFirstAreListed) {
    W& w = open();
    ASSERT_EQ(w.grdBatchList->Rows(), 4);
    EXPECT_EQ(w.grdBatchList->TextMatrix(1, 0), "1");
    EXPECT_EQ(w.grdBatchList->TextMatrix(1, 1), "B-100");
    EXPECT_EQ(w.grdBatchList->TextMatrix(2, 1), "B-200");
    EXPECT_EQ(w.grdBatchList->TextMatrix(3, 1), "");
    EXPECT_EQ(w.grdBatchList->colWidth(0), 0);
    ASSERT_EQ(w.grdClaimList->Rows(), 7);
    const QStringList row1{
        "", "C1", "ALPHA, ANA CRUZ", "03/01/2031-03/04/2031", "PINC1", "", "YES", "YES", ""};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(w.grdClaimList->TextMatrix(1, c), row1[c]) << c;
    EXPECT_EQ(w.grdClaimList->TextMatrix(3, W::kWithDocuments), "NO");
    EXPECT_EQ(w.grdClaimList->TextMatrix(2, W::kFinalCall), "NO");
    EXPECT_EQ(w.grdClaimList->TextMatrix(4, W::kClaimSeries), "S-4");
    EXPECT_EQ(w.grdClaimList->TextMatrix(6, W::kAdmission), "");
    // Marks and counters: one processed, four pending.
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(w.MarkOf(r), r == 4 ? W::kProcessed : W::kPending) << r;
    EXPECT_EQ(w.MarkOf(6), -1);
    EXPECT_EQ(w.lblClaim[W::kProcessedCount]->text(), "1");
    EXPECT_EQ(w.lblClaim[W::kPendingCount]->text(), "4");
    EXPECT_EQ(w.lblClaim[W::kClaimCount]->text(), "5");
    // After loading no claim row is current: none looks chosen while the buttons are off.
    EXPECT_EQ(w.grdClaimList->Row(), 0);
    EXPECT_TRUE(w.grdClaimList->selectionModel()->selectedRows().isEmpty());
    // After Display the three action buttons are off and the receipt empty.
    EXPECT_EQ(buttons(w), "---");
    EXPECT_EQ(w.ReceiptText(), "");
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

TEST_F(SubmissionLists, EachClaimRowSetsTheButtonsByItsFlags) {
    W& w = open();
    const struct {
        const char* before;  // a claim chosen first, to show what stays unchanged
        const char* claim;   // "" : the empty last row
        QString expected;
    } cases[] = {
        {"C5", "C1", "PSM"},                       // ready: Submit on, mapping as it was
        {"C4", "C1", "PS-"}, {"C5", "C2", "P-M"},  // no final call
        {"C4", "C2", "P--"}, {"C5", "C3", "P-M"},  // no documents
        {"C5", "C4", "P--"},                       // a series: both off
        {"C4", "C5", "P-M"},                       // a stored receipt without series
        {"C5", "", "---"},                         // the empty last row
    };
    for (const auto& c : cases) {
        chooseClaim(w, c.before);
        if (QString(c.claim).isEmpty())
            clickRow(*w.grdClaimList, w.grdClaimList->Rows() - 1);
        else
            chooseClaim(w, c.claim);
        EXPECT_EQ(buttons(w), c.expected) << c.before << " then " << c.claim;
    }
    // Without the preview right, Preview stays off.
    grant(eclaims::XmlPreviewRight, false);
    chooseClaim(w, "C1");
    EXPECT_EQ(buttons(w), "-S-");
}

TEST_F(SubmissionLists, BatchModeAllowsSubmitOnlyWhenEveryClaimIsReady) {
    W& w = open();
    batchMode(w);
    EXPECT_EQ(w.grdBatchList->Row(), 1);
    EXPECT_EQ(buttons(w), "P--");  // B-100 has claims that cannot go
    clickRow(*w.grdBatchList, 2);
    EXPECT_EQ(buttons(w), "PS-");
    EXPECT_EQ(w.grdClaimList->TextMatrix(1, W::kAdmission), "F1");
    // A claim row chosen in batch mode changes no button.
    chooseClaim(w, "F1");
    EXPECT_EQ(buttons(w), "PS-");
    // Back to individual mode: the buttons stay until a claim row is chosen.
    w.optSubmitType[0]->setChecked(true);
    w.optSubmitType_Click(0);
    EXPECT_EQ(buttons(w), "PS-");
}

TEST_F(SubmissionLists, ABatchWithOneMappedClaimKeepsSubmitOff) {
    claim("H1", "B-300", "HOTEL");
    claim("H2", "B-300", "INDIA", "1", {"CF1"}, "S-H2");
    W& w = open();
    batchMode(w);
    clickRow(*w.grdBatchList, rowOf(*w.grdBatchList, 1, "B-300"));
    EXPECT_EQ(buttons(w), "P--");
}

TEST_F(SubmissionLists, BatchSubmitSaysWhichClaimsHoldItBackAndWhy) {
    claim("H1", "B-300", "HOTEL", "0", {});
    claim("H2", "B-300", "INDIA", "1", {"CF1"}, "S-H2");
    claim("H3", "B-300", "JULIET");
    W& w = open();
    batchMode(w);
    clickRow(*w.grdBatchList, rowOf(*w.grdBatchList, 1, "B-300"));
    ASSERT_FALSE(w.cmdSubmit->isEnabled());
    const QStringList lines = w.cmdSubmit->toolTip().split('\n');
    ASSERT_EQ(lines.size(), 3) << w.cmdSubmit->toolTip().toStdString();
    EXPECT_TRUE(lines[0].startsWith("The batch cannot be submitted"));
    EXPECT_EQ(lines[1], "H1: no supporting documents, no final eligibility call");
    EXPECT_EQ(lines[2], "H2: already sent (claim series S-H2)");
    // A batch ready to go has nothing to explain.
    clickRow(*w.grdBatchList, 2);
    EXPECT_TRUE(w.cmdSubmit->isEnabled());
    EXPECT_EQ(w.cmdSubmit->toolTip(), "");
}

TEST_F(SubmissionLists, BatchModePreviewNeedsThePreviewRight) {
    grant(eclaims::XmlPreviewRight, false);
    W& w = open();
    batchMode(w);
    clickRow(*w.grdBatchList, 2);
    EXPECT_EQ(buttons(w), "-S-");
}

TEST_F(SubmissionLists, ADayWithoutBatchesLeavesBothListsEmptyAndTheButtonsOff) {
    W& w = open();
    chooseClaim(w, "C1");
    ASSERT_EQ(buttons(w), "PS-");
    w.dtpTransmittalDate->setDate(kSubmitDay.addDays(1));
    w.cmdDisplay_Click();
    EXPECT_EQ(w.grdBatchList->Rows(), 2);
    EXPECT_EQ(w.grdClaimList->Rows(), 2);
    EXPECT_EQ(w.grdClaimList->TextMatrix(0, 1), "Admission #");
    EXPECT_EQ(w.grdBatchList->TextMatrix(1, 1), "");
    EXPECT_EQ(buttons(w), "---");
    // Another member type of the same day has none either.
    w.dtpTransmittalDate->setDate(kSubmitDay);
    w.cmbMemberType->setCurrentIndex(1);
    w.cmdDisplay_Click();
    EXPECT_EQ(w.grdBatchList->Rows(), 2);
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

TEST_F(SubmissionLists, AFailedClaimReadLeavesTheListEmptyAndNothingToSubmit) {
    W& w = open();
    batchMode(w);
    clickRow(*w.grdBatchList, 2);
    ASSERT_EQ(buttons(w), "PS-");
    conn->Execute("ALTER TABLE MEDICARE.tbMedPatient RENAME COLUMN LastName TO Surname");
    ui().clear();
    clickRow(*w.grdBatchList, 2);
    EXPECT_EQ(ui().shown().size(), 1);  // the database layer's message
    EXPECT_EQ(w.grdClaimList->Rows(), 2);
    EXPECT_EQ(buttons(w), "---");
}

TEST_F(SubmissionLists, AnArrowKeySetsTheButtonsOfTheRowItReaches) {
    W& w = open();
    testsupport::showActive(w);
    chooseClaim(w, "C1");
    w.grdClaimList->setFocus();
    ASSERT_EQ(buttons(w), "PS-");
    // Down from C1 reaches C2 (no final call): Submit goes off and C2's (empty) receipt shows.
    QTest::keyClick(w.grdClaimList, Qt::Key_Down);
    EXPECT_EQ(w.grdClaimList->Row(), 2);
    EXPECT_EQ(buttons(w), "P--");
    // Down to C5 through C3 and C4: C5's stored receipt and the mapping button.
    QTest::keyClick(w.grdClaimList, Qt::Key_Down);
    QTest::keyClick(w.grdClaimList, Qt::Key_Down);
    QTest::keyClick(w.grdClaimList, Qt::Key_Down);
    EXPECT_EQ(w.grdClaimList->Row(), 5);
    EXPECT_EQ(buttons(w), "P-M");
    EXPECT_EQ(w.CurrentReceipt().ReceiptTicketNumber, "RT-OLD");
    // Up to C4 (a series): both off.
    QTest::keyClick(w.grdClaimList, Qt::Key_Up);
    EXPECT_EQ(buttons(w), "P--");

    // On the batch list, Down lists the claims of the batch it reaches.
    batchMode(w);
    w.grdBatchList->setFocus();
    QTest::keyClick(w.grdBatchList, Qt::Key_Down);
    EXPECT_EQ(w.grdBatchList->Row(), 2);
    EXPECT_EQ(w.grdClaimList->TextMatrix(1, W::kAdmission), "F1");
    EXPECT_EQ(buttons(w), "PS-");
    QTest::keyClick(w.grdBatchList, Qt::Key_Up);
    EXPECT_EQ(w.grdClaimList->TextMatrix(1, W::kAdmission), "C1");
    EXPECT_EQ(buttons(w), "P--");
}

TEST_F(SubmissionLists, EnterMovesOnFromTheDateAndFromTheMemberType) {
    W& w = open(false);
    testsupport::showActive(w);
    w.dtpTransmittalDate->setFocus();
    QTest::keyClick(w.dtpTransmittalDate, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.cmbMemberType);
    QTest::keyClick(w.cmbMemberType, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.cmdDisplay);
    EXPECT_EQ(w.cmbMemberType->currentIndex(), 0);
}

TEST_F(SubmissionLists, HiddenCountersAreStillKeptUpToDate) {
    W& hidden = open();
    for (int i : {W::kProcessedCount, W::kPendingCount, W::kClaimCount})
        EXPECT_FALSE(hidden.lblClaim[size_t(i)]->isVisibleTo(&hidden)) << i;
    EXPECT_EQ(hidden.lblClaim[W::kPendingCount]->text(), "4");
    clickRow(*hidden.grdBatchList, 2);
    EXPECT_EQ(hidden.lblClaim[W::kPendingCount]->text(), "2");
    EXPECT_EQ(hidden.lblClaim[W::kProcessedCount]->text(), "0");
    EXPECT_EQ(hidden.lblClaim[W::kClaimCount]->text(), "2");
    frmElectronicClaimSubmission::release();

    turnOn(eclaims::SubmissionCountersSwitch);
    W& shown = open();
    for (int i : {W::kProcessedCount, W::kPendingCount, W::kClaimCount})
        EXPECT_TRUE(shown.lblClaim[size_t(i)]->isVisibleTo(&shown)) << i;
}

}  // namespace
