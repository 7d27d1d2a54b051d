// The main job's start-up: the component folder's files, the stand-in insurer on a free
// loopback port with the hospital and the gateway pointed at it, and the module started.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>

#include "eclaims/common/deployment_settings.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/shell/clsEClaims.h"
#include "eclaims/shell/gui/frmEClaims.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/webservice/online_check.h"
#include "eclaims/widgets/window_common.h"
#include "host/app/host_window.h"
#include "host/app/mainjob_fixture.h"
#include "platform/db/db.h"
#include "platform/os/os.h"

namespace {

struct MainJobStartup : testsupport::MainJobFixture {};

// Follows the insurer's address through each place that has to agree on it: the configuration
// file, the module's global endpoint and the loaded settings.
TEST_F(MainJobStartup, InstallsTheComponentFilesAndPointsEverythingAtTheRunningInsurer) {
    const QString report = startJob();
    const QString component = sandbox.componentFolder();
    const QString base = job->insurerAddress();
    ASSERT_TRUE(base.startsWith("http://127.0.0.1:")) << base;
    EXPECT_TRUE(report.contains("Stand-in insurer listening on 127.0.0.1:")) << report;
    EXPECT_TRUE(report.contains("Claims module started")) << report;

    // The insurer's certificate in the component folder, its key kept with the insurer.
    const QByteArray cert =
        testsupport::readFile(component + "/" + eclaims::kInsurerCertificateFile);
    EXPECT_TRUE(cert.startsWith("-----BEGIN CERTIFICATE-----"));
    EXPECT_TRUE(QFileInfo::exists(job->options().insurerFolder + "/" + host::kInsurerKeyFile));
    EXPECT_FALSE(QFileInfo::exists(component + "/" + host::kInsurerKeyFile));
    // Compared byte for byte with the source tree, so installing must copy the file unchanged.
    EXPECT_EQ(testsupport::readFile(component + "/" + eclaims::deployment::kSettingsFileName),
              testsupport::readFile(testsupport::sourcePath("resources/eClaims.deployment.ini")));
    // Our DTDs, which the document checks read from the component folder.
    for (const char* dtd : {"eClaims.dtd", eclaims::kCf4DtdFile})
        EXPECT_EQ(testsupport::readFile(component + "/" + dtd),
                  testsupport::readFile(testsupport::sourcePath(QString("resources/dtd/") + dtd)))
            << dtd;

    // The gateway, the module and the settings row all name the running insurer, which answers.
    EXPECT_EQ(eclaims::ReadGatewayEndpoint(component + "/" + eclaims::kGatewayConfigFile),
              base + "/claims-service");
    EXPECT_EQ(eclaims::gGatewayEndpoint, base + "/claims-service");
    EXPECT_EQ(eclaims::gEClaimsSettings.PdfCloudStorageUri, base + "/storage/upload");
    // A real request over the loopback port, which shows that something answers there and not just
    // that the texts match.
    EXPECT_EQ(eclaims::modUtils::GetHttpStatus(eclaims::gGatewayEndpoint), "200");
    EXPECT_FALSE(eclaims::ServiceFacade().GetServerDateTime().isEmpty());
    // Counted by the starter the fixture put in place, so no synchronising program runs; one start
    // of the job must ask for it once.
    EXPECT_EQ(syncStarts, 1);

    // No password reaches the printout.
    for (const QString& secret :
         {eclaims::gEClaimsSettings.SoapUserPw, eclaims::gEClaimsSettings.PdfCloudStorageUserPw,
          eclaims::gEClaimsSettings.XmlEncryptDecryptPw}) {
        // Needed before the next check, because a string contains the empty string and an unset
        // password would look like a leak.
        ASSERT_FALSE(secret.isEmpty());
        EXPECT_FALSE(report.contains(secret));
    }
}

TEST_F(MainJobStartup, ASecondStartKeepsTheInstalledFilesAndNamesTheInsurerNowRunning) {
    startJob();
    const QByteArray cert =
        testsupport::readFile(sandbox.componentFolder() + "/" + eclaims::kInsurerCertificateFile);
    // Job first, then module: both must be gone before the second start, which works on the same
    // hospital and component folders.
    job.reset();
    eclaims::UnloadModule();

    const QString report = startJob();
    EXPECT_FALSE(report.contains("Installed in the component folder")) << report;
    // The certificate must be the one from the first start, although the insurer may now listen on
    // another port.
    EXPECT_EQ(
        testsupport::readFile(sandbox.componentFolder() + "/" + eclaims::kInsurerCertificateFile),
        cert);
    EXPECT_EQ(eclaims::gGatewayEndpoint, job->insurerAddress() + "/claims-service");
    EXPECT_EQ(eclaims::modUtils::GetHttpStatus(eclaims::gGatewayEndpoint), "200");
}

// installModuleResources() returns what it installed, and the test reads that on three runs: the
// certificate is made, then left alone, then made again once its key is gone.
TEST_F(MainJobStartup, ACertificateWithoutItsKeyIsMadeAnew) {
    const QString component = sandbox.componentFolder();
    const QString insurer = data.file("insurer");
    EXPECT_TRUE(host::installModuleResources(component, insurer)
                    .contains(eclaims::kInsurerCertificateFile));
    const QByteArray first =
        testsupport::readFile(component + "/" + eclaims::kInsurerCertificateFile);
    EXPECT_FALSE(host::installModuleResources(component, insurer)
                     .contains(eclaims::kInsurerCertificateFile));
    QFile::remove(insurer + "/" + host::kInsurerKeyFile);
    EXPECT_TRUE(host::installModuleResources(component, insurer)
                    .contains(eclaims::kInsurerCertificateFile));
    // Different bytes show a new certificate and not the old one reported again; a key has to lie
    // beside the insurer once more.
    EXPECT_NE(testsupport::readFile(component + "/" + eclaims::kInsurerCertificateFile), first);
    EXPECT_TRUE(QFileInfo::exists(insurer + "/" + host::kInsurerKeyFile));
}

// What makes a picture more than a blank page: its size and how many colours it uses.
void expectAWindowPicture(const QString& file) {
    // A failed ASSERT in here ends this helper alone, and the calling test goes on.
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull()) << file;
    EXPECT_GT(picture.width(), 600);
    EXPECT_GT(picture.height(), 400);
    QSet<QRgb> colours;
    // Every third pixel in both directions is enough to count colours: a 900 by 600 picture needs
    // 60,000 samples instead of 540,000.
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3) colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
}

TEST_F(MainJobStartup, TheMainWindowPictureListsTheBusiestDaysAdmissions) {
    startJob();
    // The day is worked out from the sample and not written down, so the test keeps working when
    // the sample's dates change.
    const QDate day = host::busiestAdmissionDay(*job->hospital().connection);
    ASSERT_TRUE(day.isValid());
    const QString file = data.file("main-window.png");
    const host::MainJob::Rendering r = job->renderMainWindow(file);
    EXPECT_TRUE(r.saved);
    EXPECT_GT(r.admissionsListed, 1);
    // Rendering must leave no main window behind once the picture is saved.
    EXPECT_FALSE(eclaims::frmEClaims::exists());
    expectAWindowPicture(file);
}

TEST_F(MainJobStartup, TheOpenedMainWindowListsTheBusiestDayOfTheSampleNotTodaysEmptyList) {
    startJob();
    // Without an open main window there is nothing to fill, and the call answers 0 instead of
    // failing.
    EXPECT_EQ(job->listBusiestDay(), 0);  // no main window open yet
    job->window().actOpenModule->trigger();
    eclaims::frmEClaims* w = nullptr;
    // Searches the visible top-level windows, since triggering the action doesn't hand back the
    // window it opened.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<eclaims::frmEClaims*>(top); m && m->isVisible()) w = m;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->grdPatientList->lookupRowCount(), 0);  // the sample has no admission today
    // The call both moves the window's date to the busiest day and returns how many admissions it
    // listed; the next two checks confirm each effect in the window itself.
    EXPECT_GT(job->listBusiestDay(), 1);
    EXPECT_EQ(w->dtpAdmitted->date(), host::busiestAdmissionDay(*job->hospital().connection));
    EXPECT_GT(w->grdPatientList->lookupRowCount(), 1);
    w->hide();
    // Deleted here, so the fixture's clean-up no longer finds it among the open windows.
    delete w;
}

// Runs the built program as a separate process, so the fixture's scripted ui and recorded starter
// have no effect on it.
TEST_F(MainJobStartup, TheProgramRendersTheMainWindowIntoTheFileAndEnds) {
    const QString program = testsupport::buildPath("host/eclaims-host");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program;
    const QString file = data.file("shot.png");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The home, configuration and data folders are moved into the test's own folder, which keeps
    // the program away from the files of the user running the tests.
    env.insert("HOME", data.path());
    env.insert("XDG_CONFIG_HOME", data.file("config"));
    env.insert("XDG_DATA_HOME", data.file("share"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // This folder is not the one the fixture filled, so the program has to set up its hospital by
    // itself.
    p.start(program, {"--data", data.file("fresh-hospital"), "--screenshot", file});
    // Allows two minutes, the limit being in milliseconds.
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << output;
    EXPECT_TRUE(output.contains("Main window rendered into " + file)) << output;
    // The opening bracket matters: without it, a count such as "10 admissions listed" would match
    // as well.
    EXPECT_FALSE(output.contains(" (0 admissions listed)")) << output;
    expectAWindowPicture(file);
}

}  // namespace
