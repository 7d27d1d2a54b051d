// The dashboard end to end: "&Synchronize Claim Status" starts the stand-in synchronising
// program from the component folder, which asks the stand-in insurer on loopback for the
// sample hospital's sent claims and stores their statuses; "&Refresh Data" then counts them.

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "components/components.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/script_shell.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/transmission/claimstatus_sync.h"
#include "eclaims/transmission/gui/frmDashBoard.h"
#include "host/app/insurer_link.h"
#include "host/db/hospital.h"
#include "insurer/server.h"
#include "platform/os/os.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"
#include "support/insurer.h"

namespace {

using W = eclaims::frmDashBoard;

// Checks the whole path from the dashboard's button to its figures, with the synchronising program
// running as a process of its own. The test and that program meet only through the hospital's
// data, the component folder and the log file there, so SetUp has to fill the folder before the
// click. The test then polls the log for the stored count, compares it with its own count of sent
// claims and with the table's rows, and only afterwards refreshes the window. TearDown removes
// windows first and the server last.
struct DashboardAgainstInsurer : testsupport::HospitalFixtureOver<testsupport::HostHospital> {
    std::unique_ptr<insurer::Server> server;
    QString log;

    void SetUp() override {
        HospitalFixtureOver::SetUp();
        components::registerStandardComponents();
        server = testsupport::startInsurer(sandbox.root() + "/insurer");
        // The address comes from the running server, so the server has to be started before this
        // call.
        host::pointAtInsurer(*conn, sandbox.componentFolder(), testsupport::insurerBase(*server));
        // The insurer knows the claims the sample has sent.
        ASSERT_GT(server->holdClaims(host::heldClaimsOf(*conn)), 0);
        eclaims::gEClaimsSettings = eclaims::modLocalDBData::LoadEClaimsSettings("HOSPITAL");
        eclaims::gShell = std::make_shared<eclaims::ScriptShell>();
        // The sample holds one status outside the dashboard's six columns.
        EXPECT_EQ(count("MEDICARE.tbMedElectronicClaimStatus", "Status = 'ON HOLD'"), 1);
        // The empty suffix names the main table itself. With the tables emptied, the row count at
        // the end of the test is exactly what the program stored.
        for (const char* t : {"", "_Process", "_Return", "_Denied", "_Payment"})
            conn->Execute(QString("DELETE FROM MEDICARE.tbMedElectronicClaimStatus") + t);
        // QFile::copy returns false when the source is missing or the target exists, and SetUp
        // then stops here.
        ASSERT_TRUE(
            QFile::copy(testsupport::buildPath("host/Quelta.ClaimStatus.Synchronize.Console.exe"),
                        eclaims::ClaimStatusSyncProgramPath()));
        host::writeHospitalNote(sandbox.componentFolder(), data.path());
        log = platform::os::joinPath(sandbox.componentFolder(),
                                     "Quelta.ClaimStatus.Synchronize.Console.log");
    }
    void TearDown() override {
        // topLevelWidgets returns its own list, so deleting a window inside the loop does not
        // disturb the iteration. The windows go while the shell and the hospital still exist.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<W*>(top)) delete top;
        eclaims::gShell.reset();
        HospitalFixtureOver::TearDown();
        server.reset();
    }
    QString logText() { return QString::fromUtf8(testsupport::readFile(log)); }
};

TEST_F(DashboardAgainstInsurer, SynchronisedStatusesAreCountedAtTheNextRefresh) {
    // This hospital's sent claims with a series, as the program will ask for them.
    const int sent = scalar(
                         "SELECT COUNT(*) FROM MEDICARE.tbMedElectronicClaims "
                         "WHERE COALESCE(ClaimSeriesLhio, '') <> '' AND "
                         "substr(replace(TransmissionControlNumber, '-', ''), 1, 6) = ?",
                         {eclaims::gEClaimsSettings.HospitalCode.size() == 5
                              ? "0" + eclaims::gEClaimsSettings.HospitalCode
                              : eclaims::gEClaimsSettings.HospitalCode})
                         .toInt();
    // Without a sent claim, the later comparison of stored with sent could pass as 0 = 0.
    ASSERT_GT(sent, 0);
    W::Open();
    W* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<W*>(top)) w = d;
    ASSERT_NE(w, nullptr);
    // The timer stops after the first filling. Waiting for that keeps the filling from mixing with
    // the steps below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->OnLoadTimer->isActive(); }, 5000));
    EXPECT_EQ(w->lblTotalClaim->text(), "0");
    w->optDisplayBy[W::kAll]->setChecked(true);
    // The count of sent claims has no date condition, so the range handed to the program must be
    // wide enough to leave none of them out.
    w->dtpAdmDate->setDate(QDate(2000, 1, 1));
    w->dtpDcrDate->setDate(platform::os::today().addYears(10));

    w->cmdAction[W::kSynchronize]->click();
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    QElapsedTimer t;
    t.start();
    // Leaving the loop after 60 seconds is not itself a failure; the assertion below fails then
    // and prints the log so far. Events are processed in each round so that the test's own event
    // loop is not starved.
    while (!logText().contains(" period ") || !logText().contains("stored")) {
        if (t.elapsed() > 60000) break;
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    const QString text = logText();
    ASSERT_TRUE(text.contains(" period stored: ")) << text.toStdString();
    // Takes the text after the first marker up to the line end: "... period stored: 7\n..." gives
    // "7" and then 7. Text that is no number gives 0, which cannot equal sent.
    const int stored = text.section(" period stored: ", 1).section('\n', 0, 0).toInt();
    EXPECT_EQ(stored, sent) << text.toStdString();
    // The arguments as the dashboard gave them; the password only as its digest.
    const QString pw = eclaims::gEClaimsSettings.XmlEncryptDecryptPw;
    // Every string contains the empty string, so the check that the log lacks the password means
    // something only for a non-empty one.
    ASSERT_FALSE(pw.isEmpty());
    EXPECT_TRUE(text.contains(QString(" period arguments: \"%1\" \"%2\" \"01/01/2000\" \"%3\"")
                                  .arg(eclaims::gEClaimsSettings.HospitalCode,
                                       hospital.user->EmployeeCode(),
                                       w->dtpDcrDate->date().toString("MM/dd/yyyy"))))
        << text.toStdString();
    // Twelve hex digits are the first six bytes of the digest.
    EXPECT_TRUE(text.contains(
        "password: sha256:" +
        QCryptographicHash::hash(pw.toUtf8(), QCryptographicHash::Sha256).toHex().left(12)))
        << text.toStdString();
    EXPECT_FALSE(text.contains(pw)) << text.toStdString();
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaimStatus"), stored);
    // Equal to the count of all rows, so each stored row carries this user's code.
    EXPECT_EQ(
        count("MEDICARE.tbMedElectronicClaimStatus", "UserId = ?", {hospital.user->EmployeeCode()}),
        stored);

    w->cmdAction_Click(W::kRefresh);
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    const char* const words[] = {"IN PROCESS", "RETURN",       "DENIED",
                                 "VOUCHERING", "WITH VOUCHER", "WITH CHEQUE"};
    int total = 0;
    for (int i = 0; i < 6; ++i) {
        // Each label is checked against a separate count in the table. Commas are removed first
        // because "1,234" would otherwise convert to 0.
        const int n = count("MEDICARE.tbMedElectronicClaimStatus", "Status = ?", {words[i]});
        EXPECT_EQ(w->lblClaimStatus[i]->text().remove(',').toInt(), n) << words[i];
        total += n;
    }
    // Rules out a pass in which all six columns are zero on both sides.
    EXPECT_GT(total, 0);
    EXPECT_EQ(w->lblTotalClaim->text().remove(',').toInt(), total);
    EXPECT_NE(w->lblSync->text(), eclaims::modLocalDBData::kNoStatusUpdate);
    testsupport::saveScreenshot(w, "dashboard_synchronised");
}

}  // namespace
