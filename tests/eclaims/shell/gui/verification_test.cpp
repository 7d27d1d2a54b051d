// The submission verification prompt: the hospital identity it shows, the log row and the
// Verified answer of Verify, and nothing of either after Cancel or the close box.

#include <gtest/gtest.h>

#include "eclaims/common/appversion.h"
#include "eclaims/hospitaldb/userlog.h"
#include "eclaims/shell/gui/frmVerificationPrompt.h"
#include "eclaims/shell/gui/shellwin_fixture.h"
#include "platform/os/os.h"

namespace {

using eclaims::frmVerificationPrompt;
using testsupport::ShellWindowFixture;

using W = frmVerificationPrompt;

// Runs the verification prompt with a fixed clock and an emptied user log, so that the row written
// by Verify can be compared exactly. verify() registers a script that presses a button or closes
// the window, then calls VerifySubmission, which shows the prompt modally and returns the answer.
// The script must come first because that call does not return until the prompt has closed.
// logRows reads back what was logged, and TearDown releases the window for a test that created it
// directly.
struct VerificationPrompt : ShellWindowFixture {
    void SetUp() override {
        ShellWindowFixture::SetUp();
        platform::os::setClock(QDateTime(QDate(2025, 3, 20), QTime(14, 5, 9)));
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsUserLogs");
    }
    void TearDown() override {
        W::release();
        ShellWindowFixture::TearDown();
    }
    QStringList logRows() {
        return rows(
            "SELECT UserId, Action, Description, Version FROM MEDICARE.tbMedEClaimsUserLogs "
            "WHERE Action = 'VERIFICATION'");
    }
    // Opens the prompt for idNumber and presses the button (-1: the close box).
    bool verify(const QString& idNumber, int button) {
        whenShown<W>([button](W& w) {
            if (button < 0)
                w.close();
            else
                w.cmdAction[button]->click();
        });
        return eclaims::VerifySubmission(idNumber);
    }
};

TEST_F(VerificationPrompt, ShowsTheHospitalIdentityOfTheSettingsInForce) {
    W& w = W::instance();
    w.Load();
    EXPECT_EQ(w.windowTitle(), "Notification");
    EXPECT_EQ(w.Label1[W::kHeading]->text(),
              "Please verify that all information below are correct");
    // The values are those of the HOSPITAL row the fixture loaded into gEClaimsSettings.
    const struct {
        int index;
        QString caption;
        QString info;
    } expected[] = {
        {W::kHospitalName, "Hospital Name :", "BAYANIHAN GENERAL HOSPITAL"},
        {W::kAccreditationNumber, "Accreditation No. :", "H92006571"},
        {W::kHospitalCode, "PMCC :", "300571"},
        {W::kCertificateId, "Certification Id :", "CERT-300571-01"},
        {W::kHospitalEmail, "E-Mail Address :", "claims@bayanihan-hospital.example"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(w.Label1[e.index]->text(), e.caption);
        EXPECT_EQ(w.lblInfo[e.index]->text(), e.info);
    }
    EXPECT_NE(testsupport::saveScreenshot(&w, "frmVerificationPrompt"), "");
}

TEST_F(VerificationPrompt, VerifyLogsTheNumberAndAnswersVerified) {
    EXPECT_TRUE(verify("2025-000123", W::kVerify));
    // The log adds the user, the time and the module's version.
    EXPECT_EQ(logRows(), QStringList{"10021|VERIFICATION|2025-000123 : VERIFIED|" +
                                     eclaims::VersionLogText()});
    EXPECT_EQ(scalar("SELECT TransDate FROM MEDICARE.tbMedEClaimsUserLogs "
                     "WHERE Action = 'VERIFICATION'"),
              "2025-03-20 14:05:09");
    EXPECT_FALSE(W::exists());

    // An empty number is logged as it is.
    EXPECT_TRUE(verify("", W::kVerify));
    // The row of the first call is still in the log, so only the last one is compared.
    EXPECT_EQ(logRows().last(), "10021|VERIFICATION| : VERIFIED|" + eclaims::VersionLogText());
}

TEST_F(VerificationPrompt, CancelAndTheCloseBoxAnswerNotVerifiedAndLogNothing) {
    EXPECT_FALSE(verify("2025-000123", W::kCancel));
    EXPECT_FALSE(verify("2025-000123", -1));
    // Checked after both ways out, so a row left by either would fail here.
    EXPECT_TRUE(logRows().isEmpty());
}

TEST_F(VerificationPrompt, AnEmptySettingsRowShowsEmptyLabelsAndCanStillBeVerified) {
    // The prompt takes its texts from this global and not from the table, so clearing it is enough
    // to empty the labels.
    eclaims::gEClaimsSettings = {};
    whenShown<W>([](W& w) {
        for (QLabel* info : w.lblInfo) EXPECT_EQ(info->text(), "");
        w.cmdAction[W::kVerify]->click();
    });
    EXPECT_TRUE(eclaims::VerifySubmission("TR-7"));
}

TEST_F(VerificationPrompt, AFailedLogWriteIsShownAndTheVerificationStands) {
    conn->ExecuteScript(
        "CREATE TRIGGER MEDICARE.fail_log BEFORE INSERT ON tbMedEClaimsUserLogs "
        "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END;");
    // The insert fails and its error is shown, yet the answer stays true: the user's confirmation
    // does not depend on the log.
    EXPECT_TRUE(verify("2025-000123", W::kVerify));
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_FALSE(W::exists());
}

}  // namespace
