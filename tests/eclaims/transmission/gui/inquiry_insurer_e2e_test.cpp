// The claims inquiry against the stand-in insurer through the real gateway: the insurer's own
// claims with two denial reasons, with two deficiencies (one without requirements) and another
// provider's claim returned to this hospital under a 15-digit series, inquired, stored and
// shown in the details window.

#include "components/components.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/insurer_startup.h"
#include "eclaims/transmission/gui/frmClaimDetails.h"
#include "eclaims/transmission/gui/frmClaimsInquiry.h"
#include "eclaims/widgets/window_common.h"
#include "host/app/insurer_link.h"
#include "insurer/server.h"
#include "platform/os/os.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"
#include "support/insurer.h"

namespace {

using eclaims::frmClaimDetails;
using W = eclaims::frmClaimsInquiry;

const QString kDenied = "260512000901";
const QString kReturned = "260512000902";
const QString kOtherProvider = "260415300888017";

struct InquiryAgainstInsurer : testsupport::HospitalFixtureOver<testsupport::HostHospital> {
    std::unique_ptr<insurer::Server> server;

    // The order matters: the server's files live in the sandbox and the module's settings go
    // through the connection, both ready after the base SetUp, and the module can be pointed at
    // the server only once it has started.
    void SetUp() override {
        HospitalFixtureOver::SetUp();
        components::registerStandardComponents();
        server = testsupport::startInsurer(sandbox.root() + "/insurer");
        testsupport::pointModuleAtInsurer(*conn, sandbox.componentFolder(), *server);
        // Stored statuses and reasons are cleared so that the queries below find just what the
        // test itself stored. The transmitted claims stay as the sample hospital has them, which
        // is why the other provider's test first checks that its series is absent.
        for (const char* t : {"", "_Process", "_Return", "_Denied", "_Payment"})
            conn->Execute(QString("DELETE FROM MEDICARE.tbMedElectronicClaimStatus") + t);
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsRthReasons");
        turnOn(eclaims::SaveClaimStatusSwitch);
    }
    // The server goes last, after the windows and the database settings that point at it.
    void TearDown() override {
        frmClaimDetails::release();
        W::release();
        HospitalFixtureOver::TearDown();
        server.reset();
    }

    // Loads the window at the first call only, so a second inquiry in the same test continues with
    // the window as it stands. The key is entered unchanged; the callers put "@" before a claim
    // series.
    W& display(const QString& key) {
        W& w = W::instance();
        if (!w.isLoaded()) w.Load();
        w.optFilterType[W::kAdvanced]->setChecked(true);
        w.txtAdmNo->setText(key);
        w.cmdDisplay_Click();
        return w;
    }
    // The details window of the list's first row, as the script saw it.
    struct Details {
        QStringList rows;  // columns 1 and 2 of the detail grid, "|" joined
        QStringList requirementsOfRow2;
        bool viewDocuments = false;
    };
    // The handler has to be registered before the click that opens the details window. It fills
    // `out` by reference while that window is open and then closes it, so that the click can
    // return.
    Details detailsOfFirstRow(W& w) {
        Details out;
        // Setting the row alone doesn't select the claim for the window; the click handler has to
        // run as well.
        w.grdClaimList->setRow(1);
        w.grdClaimList_Click();
        testsupport::whenOpened<frmClaimDetails>(sandbox, [&](frmClaimDetails& d) {
            for (int r = 1; r < d.grdClaimDetails->Rows(); ++r)
                out.rows << d.grdClaimDetails->TextMatrix(r, 1) + "|" +
                                (d.grdClaimDetails->Cols() > 2 ? d.grdClaimDetails->TextMatrix(r, 2)
                                                               : QString());
            // More than three rows means the headings, two entries and the blank last row. A claim
            // with two denial reasons passes this check too, but its test leaves
            // requirementsOfRow2 unread. With fewer rows the list stays empty.
            if (d.grdClaimDetails->Rows() > 3) {
                d.grdClaimDetails->setRow(2);
                d.grdClaimDetails_Click();
                for (int r = 1; r < d.grdRequirements->Rows(); ++r)
                    out.requirementsOfRow2 << d.grdRequirements->TextMatrix(r, 1);
            }
            // isVisibleTo() asks whether the button would show along with its window, so the
            // result doesn't depend on the window being on screen.
            out.viewDocuments = d.cmdViewDoc->isVisibleTo(&d);
            d.cmdClose->click();
        });
        w.cmdViewClaimDetail_Click();
        return out;
    }
};

TEST_F(InquiryAgainstInsurer, BothDenialReasonsAreStoredAndShown) {
    W& w = display("@" + kDenied);
    ASSERT_EQ(w.grdClaimList->TextMatrix(1, W::kStatus), "DENIED");
    EXPECT_EQ(w.lblStatValue[2]->text(), "1");
    // The apostrophe in MEMBER'S is stored as a backtick, while the details window shows it as an
    // apostrophe, so the two expected texts differ on purpose. Sorting by rowid also checks that
    // the reasons are stored in the order they were answered.
    EXPECT_EQ(rows("SELECT Reason FROM MEDICARE.tbMedElectronicClaimStatus_Denied "
                   "WHERE ClaimSeriesLhio = ? ORDER BY rowid",
                   {kDenied}),
              (QStringList{"CONFINEMENT NOT COVERED BY THE MEMBER`S CONTRIBUTIONS",
                           "THE PROCEDURE IS NOT COMPENSABLE UNDER THE CLAIMED CASE RATE"}));
    const Details d = detailsOfFirstRow(w);
    // Nothing follows the bar because the reason stands in column 1. The final "|" is the grid's
    // blank last row.
    EXPECT_EQ(d.rows,
              (QStringList{"CONFINEMENT NOT COVERED BY THE MEMBER'S CONTRIBUTIONS|",
                           "THE PROCEDURE IS NOT COMPENSABLE UNDER THE CLAIMED CASE RATE|", "|"}));
    // Not among the hospital's transmitted claims: its documents can be viewed.
    EXPECT_TRUE(d.viewDocuments);
}

TEST_F(InquiryAgainstInsurer, TwoDeficienciesStoreTheFirstAndShowBoth) {
    W& w = display("@" + kReturned);
    ASSERT_EQ(w.grdClaimList->TextMatrix(1, W::kStatus), "RETURN");
    EXPECT_EQ(w.lblStatValue[1]->text(), "1");
    // Only the first deficiency goes with the status, one row per requirement.
    EXPECT_EQ(rows("SELECT Deficiency || '|' || Requirement FROM "
                   "MEDICARE.tbMedElectronicClaimStatus_Return WHERE ClaimSeriesLhio = ? "
                   "ORDER BY rowid",
                   {kReturned}),
              (QStringList{"INCOMPLETE SUPPORTING DOCUMENTS|STATEMENT OF ACCOUNT (SOA)",
                           "INCOMPLETE SUPPORTING DOCUMENTS|CLAIM SIGNATURE FORM (CSF)"}));
    const Details d = detailsOfFirstRow(w);
    // For a returned claim column 1 holds a number counted from 0 and the deficiency stands in
    // column 2.
    EXPECT_EQ(d.rows,
              (QStringList{"0|INCOMPLETE SUPPORTING DOCUMENTS",
                           "1|THE PATIENT'S NAME DIFFERS FROM THE MEMBER DATA RECORD", "|"}));
    // Row 2 is the deficiency without requirements, so its list shows a single blank row.
    // Leftovers from the first deficiency would show up here.
    EXPECT_EQ(d.requirementsOfRow2, QStringList{""});
    // The details window keeps the deficiency with requirements as the claim's RTH reason.
    EXPECT_EQ(rows("SELECT Deficiency || '|' || Remarks FROM MEDICARE.tbMedEClaimsRthReasons "
                   "WHERE ClaimSeriesLhio = ?",
                   {kReturned}),
              QStringList{"INCOMPLETE SUPPORTING DOCUMENTS|STATEMENT OF ACCOUNT (SOA);CLAIM "
                          "SIGNATURE FORM (CSF)"});
}

// Goes through the window step by step because display() would choose Advanced Search, while this
// path needs the other-provider box and the plain series.
TEST_F(InquiryAgainstInsurer, AnotherProvidersFifteenDigitClaimIsRegisteredAndShown) {
    // Turned on before the window is created and loaded, so that it is in force from the start.
    turnOn(eclaims::RthFromOtherProviderSwitch);
    ASSERT_EQ(count("MEDICARE.tbMedElectronicClaims", "ClaimSeriesLhio = ?", {kOtherProvider}), 0);
    W& w = W::instance();
    w.Load();
    // click() toggles the box and also sends the clicked signal, which setChecked() would not.
    w.chkRthFromOtherProvider->click();
    w.txtAdmNo->setText(kOtherProvider);
    w.cmdDisplay_Click();
    // An inquiry that ends in a message fails here, with the message's text in the test output.
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    // Together with the count of 0 above, this shows that the inquiry itself added the claim, and
    // added it once.
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaims", "ClaimSeriesLhio = ?", {kOtherProvider}), 1);
    ASSERT_EQ(w.grdClaimList->TextMatrix(1, W::kSeries), kOtherProvider);
    EXPECT_EQ(w.grdClaimList->TextMatrix(1, W::kStatus), "RETURN");
    EXPECT_EQ(w.grdClaimList->TextMatrix(1, W::kPatientName), "MENDOZA, CARLOS AQUINO");

    QString shownSeries;
    bool viewDocuments = false;
    QStringList requirements;
    w.grdClaimList->setRow(1);
    w.grdClaimList_Click();
    EXPECT_TRUE(w.cmdSubmitRequired->isEnabled());
    // The values are copied out while the window is open and compared after it has closed. The
    // first row is clicked here, so the requirements are those of the first deficiency.
    testsupport::whenOpened<frmClaimDetails>(sandbox, [&](frmClaimDetails& d) {
        shownSeries = d.txtClaimInfo[frmClaimDetails::kSeries]->text();
        viewDocuments = d.cmdViewDoc->isVisibleTo(&d);
        d.grdClaimDetails->setRow(1);
        d.grdClaimDetails_Click();
        for (int r = 1; r < d.grdRequirements->Rows(); ++r)
            requirements << d.grdRequirements->TextMatrix(r, 1);
        // The window is brought up before its picture is taken; an empty result from
        // saveScreenshot() counts as a failure.
        testsupport::showActive(d);
        EXPECT_FALSE(testsupport::saveScreenshot(&d, "claim_details_other_provider").isEmpty());
        d.cmdClose->click();
    });
    w.cmdViewClaimDetail_Click();
    EXPECT_EQ(shownSeries, kOtherProvider);
    EXPECT_TRUE(viewDocuments);
    // Two requirements and the grid's blank last row.
    EXPECT_EQ(requirements, (QStringList{"CLAIM FORM 2 (CF2) OF THE ATTENDING HOSPITAL",
                                         "OPERATIVE RECORD", ""}));
}

}  // namespace
