// The claims inquiry acts on the row shown as current, reached by the mouse or the keyboard;
// with no current row nothing is selected; every way out clears the user's status-report rows.

#include <QTest>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/transmission/gui/inquiry_fixture.h"
#include "support/gui/grid_input.h"

namespace {

using eclaims::ClaimInfo;
using eclaims::frmClaimDetails;
using testsupport::clickGridRow;
using testsupport::pressOnGrid;
using testsupport::statusOf;

struct InquiryRows : testsupport::InquiryFixture {
    // Two returned claims and a denied one, displayed by their submission day.
    W& displayed() {
        ClaimInfo a = statusOf("310512000001", "RETURN");
        a.Deficiencies = {{"DEFICIENCY OF A", {{"RA1"}, {"RA2"}}}};
        ClaimInfo b = statusOf("310512000002", "RETURN");
        b.Deficiencies = {{"DEFICIENCY OF B", {{"RB1"}}}};
        ClaimInfo c = statusOf("310512000003", "DENIED");
        c.DenialReasons = {{"LATE FILING"}};
        for (const ClaimInfo& claim : {a, b, c}) {
            transmitted(claim.ClaimSeriesLhio, "A" + claim.ClaimSeriesLhio.right(1));
            answers[claim.ClaimSeriesLhio] = claim;
        }
        W& w = open();
        testsupport::showActive(w);
        w.optFilterType[W::kBySubmission]->setChecked(true);
        w.dtpSubmitDate->setDate(testsupport::kSentDay);
        w.cmdDisplay->click();
        return w;
    }
    int rowOf(const W& w, const QString& series) {
        for (int r = 1; r < w.grdClaimList->Rows(); ++r)
            if (w.grdClaimList->TextMatrix(r, W::kSeries) == series) return r;
        return 0;
    }
    // What the details window showed: its series and its first list row.
    QStringList viewDetails(W& w) {
        QStringList seen{"<not opened>"};
        testsupport::whenOpened<frmClaimDetails>(sandbox, [&](frmClaimDetails& d) {
            seen = {d.txtClaimInfo[frmClaimDetails::kSeries]->text(),
                    d.grdClaimDetails->TextMatrix(1, d.grdClaimDetails->Cols() - 1)};
            d.cmdClose->click();
        });
        w.cmdViewClaimDetail->click();
        return seen;
    }
};

TEST_F(InquiryRows, TheDetailsAndDocumentsAreThoseOfTheRowReachedByKeyOrMouse) {
    W& w = displayed();
    const int a = rowOf(w, "310512000001");
    ASSERT_EQ(rowOf(w, "310512000002"), a + 1);
    ASSERT_EQ(rowOf(w, "310512000003"), a + 2);

    // By the mouse on A, then the keyboard down to B.
    clickGridRow(*w.grdClaimList, a);
    EXPECT_EQ(viewDetails(w), (QStringList{"310512000001", "DEFICIENCY OF A"}));
    pressOnGrid(*w.grdClaimList, Qt::Key_Down);
    ASSERT_EQ(w.grdClaimList->Row(), a + 1);
    EXPECT_EQ(viewDetails(w), (QStringList{"310512000002", "DEFICIENCY OF B"}));
    EXPECT_EQ(
        rows("SELECT ClaimSeriesLhio || '|' || Deficiency || '|' || Remarks "
             "FROM MEDICARE.tbMedEClaimsRthReasons ORDER BY ClaimSeriesLhio"),
        (QStringList{"310512000001|DEFICIENCY OF A|RA1;RA2", "310512000002|DEFICIENCY OF B|RB1"}))
        << "each claim keeps its own return reasons";

    // Down to the denied claim: nothing to send for it.
    pressOnGrid(*w.grdClaimList, Qt::Key_Down);
    EXPECT_TRUE(w.cmdViewClaimDetail->isEnabled());
    EXPECT_FALSE(w.cmdSubmitRequired->isEnabled());
    EXPECT_EQ(viewDetails(w), (QStringList{"310512000003", "LATE FILING"}));

    // Back up to B by the keyboard: its documents go with B.
    pressOnGrid(*w.grdClaimList, Qt::Key_Up);
    ASSERT_TRUE(w.cmdSubmitRequired->isEnabled());
    w.cmdSubmitRequired->click();
    EXPECT_EQ(windows.inOf("frmRequiredDocuments").value("ClaimSeriesLhio"), "310512000002");
    // And by the mouse on A.
    clickGridRow(*w.grdClaimList, a);
    w.cmdSubmitRequired->click();
    EXPECT_EQ(windows.inOf("frmRequiredDocuments").value("ClaimSeriesLhio"), "310512000001");
}

TEST_F(InquiryRows, WithNoCurrentRowNothingIsSelected) {
    W& w = displayed();
    // Whichever row the list shows as current, the buttons are that row's.
    const auto agree = [&](const char* when) {
        SCOPED_TRACE(when);
        const int row = w.grdClaimList->Row();
        EXPECT_EQ(w.grdClaimList->selectionModel()->selectedRows().size(), row > 0 ? 1 : 0);
        EXPECT_EQ(w.cmdViewClaimDetail->isEnabled(), row > 0);
    };
    agree("just displayed");

    // The blank last row, by the mouse or the keyboard, is no claim: nothing is selected.
    clickGridRow(*w.grdClaimList, w.grdClaimList->Rows() - 1);
    EXPECT_EQ(w.grdClaimList->Row(), 0);
    EXPECT_TRUE(w.grdClaimList->selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(w.cmdViewClaimDetail->isEnabled());
    EXPECT_FALSE(w.cmdSubmitRequired->isEnabled());
    ui().clear();
    w.cmdViewClaimDetail_Click();
    w.cmdSubmitRequired_Click();
    EXPECT_TRUE(sandbox.modal().ran().isEmpty()) << "no details window";
    EXPECT_FALSE(windows.opened().contains("frmRequiredDocuments"));
    ASSERT_EQ(ui().shown().size(), 2);
    EXPECT_EQ(ui().shown()[0].text, "Please select a claim.");
    EXPECT_EQ(ui().shown()[1].text, "Please select a returned claim.");
    clickGridRow(*w.grdClaimList, w.grdClaimList->Rows() - 2);
    pressOnGrid(*w.grdClaimList, Qt::Key_Down);
    EXPECT_EQ(w.grdClaimList->Row(), 0);
    EXPECT_FALSE(w.cmdViewClaimDetail->isEnabled());

    // A row chosen, then "&Display Claims" again: the caption is never taken for a claim.
    clickGridRow(*w.grdClaimList, 2);
    w.cmdDisplay->click();
    agree("displayed again");
    if (w.cmdViewClaimDetail->isEnabled()) {
        const QStringList seen = viewDetails(w);
        EXPECT_EQ(seen.value(0), w.grdClaimList->CurrentText(W::kSeries));
        EXPECT_NE(seen.value(0), "Claim Series Lhio");
    }
}

TEST_F(InquiryRows, TheDetailsWindowOpenedByTheKeyboard) {
    W& w = displayed();
    for (int i = 0; i < 3 && w.grdClaimList->CurrentText(W::kSeries) != "310512000002"; ++i)
        pressOnGrid(*w.grdClaimList, Qt::Key_Down);
    ASSERT_EQ(w.grdClaimList->CurrentText(W::kSeries), "310512000002");
    ASSERT_TRUE(w.cmdViewClaimDetail->isEnabled());
    QString picture;
    testsupport::whenOpened<frmClaimDetails>(sandbox, [&](frmClaimDetails& d) {
        testsupport::showActive(d);
        // The deficiency reached by the keyboard lists its requirements.
        for (int i = 0; i < 2 && d.grdClaimDetails->Row() != 1; ++i)
            pressOnGrid(*d.grdClaimDetails, i == 0 ? Qt::Key_Home : Qt::Key_Down);
        EXPECT_EQ(d.grdClaimDetails->Row(), 1);
        EXPECT_EQ(d.grdRequirements->TextMatrix(1, 1), "RB1");
        picture = testsupport::saveScreenshot(&d, "inquiry_claim_details_by_keyboard");
        // Escape leaves the details window through its close step.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    // Tab to "View Claim Details" and press it with the space bar, as a clerk without a mouse.
    w.cmdViewClaimDetail->setFocus();
    QTest::keyClick(w.cmdViewClaimDetail, Qt::Key_Space);
    EXPECT_FALSE(picture.isEmpty());
}

TEST_F(InquiryRows, EveryWayOutClearsTheUsersStatusReportRows) {
    turnOn(eclaims::StatusReportDumpSwitch);
    const std::function<void(W&)> ways[] = {
        [](W& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](W& w) { w.close(); },  // the title bar's close
        [](W& w) { w.cmdClose->click(); },
    };
    for (const auto& leave : ways) {
        conn->Execute("DELETE FROM MEDICARE.tbMedElectronicClaims");
        answers.clear();
        W& w = displayed();
        ASSERT_GT(count("MEDICARE.tbMedEClaimsStatusReport_Dump"), 0);
        leave(w);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(count("MEDICARE.tbMedEClaimsStatusReport_Dump"), 0);
        W::release();
    }
}

}  // namespace
