// The main window's menus: the CF4 and eSOA exports, the service status, the ping of the
// insurer's host, the dashboard, the settings and the windows the other items open.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "eclaims/claimdoc/clsXMLBuilder.h"
#include "eclaims/common/main_window.h"
#include "eclaims/documents/documents.h"
#include "eclaims/eligibility/eligibility.h"
#include "eclaims/shell/gui/frmEClaimSettings.h"
#include "eclaims/shell/gui/frmPingServer.h"
#include "eclaims/shell/gui/frmReport.h"
#include "eclaims/shell/gui/mainwindow_fixture.h"
#include "eclaims/transmission/gui/frmDashBoard.h"
#include "eclaims/transmission/transmission.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/webservice/gui/frmCaseRateSearch.h"
#include "eclaims/widgets/single_window.h"

namespace {

using eclaims::frmEClaims;
using platform::ui::Answer;
using platform::ui::Icon;

// A document builder that records what it was asked and writes a file when told to succeed.
struct BuilderLog {
    struct Generation {
        QString kind, idNum, documentType, customFilename;
        bool preview = false;
    };
    QList<Generation> generations;
    bool succeed = true;
};

class StandInBuilder : public eclaims::IClaimDocumentBuilder {
  public:
    explicit StandInBuilder(BuilderLog& log) : log_(log) {}
    void setIsXmlForPreview(bool preview) override { preview_ = preview; }
    QString GenerateEClaimsXmlByClaim(const QString&) override { return {}; }
    void setCustomFilename(const QString& name) override { custom_ = name; }
    QString GenerateCf4Xml(const QString& idNum, const QString& type) override {
        cf4_ = generate("CF4", idNum, type);
        return "<CF4/>";
    }
    QString GenerateESOAXml(const QString& idNum, const QString& type) override {
        esoa_ = generate("SOA", idNum, type);
        return "<SOA/>";
    }
    bool IsCf4Success() const override { return cf4_; }
    bool isESOASuccess() const override { return esoa_; }
    QString filePath() const override { return path_; }

  private:
    bool generate(const QString& kind, const QString& idNum, const QString& type) {
        log_.generations.append({kind, idNum, type, custom_, preview_});
        if (!log_.succeed) return false;
        path_ = QDir(platform::os::specialFolder(platform::os::SpecialFolder::Documents))
                    .filePath(type + "_" + idNum + "_" + custom_ + ".xml");
        QFile f(path_);
        return f.open(QIODevice::WriteOnly) && f.write("<doc/>") > 0;
    }
    BuilderLog& log_;
    bool preview_ = false;
    bool cf4_ = false;
    bool esoa_ = false;
    QString custom_;
    QString path_;
};

struct MainWindowMenus : testsupport::MainWindowFixture {
    BuilderLog builds;
    void transmit(const QString& idNum) {
        conn->Execute("INSERT INTO MEDICARE.tbMedPatient (IdNum, TransDate) VALUES (?, ?)",
                      {idNum, QDateTime(testsupport::kTestDay.addDays(5), QTime(10, 0))});
    }
    int series(const char* table, const QString& idNum) {
        return count(QString("MEDICARE.%1").arg(table), "IdNum = ?", {idNum});
    }
    std::unique_ptr<eclaims::ScopedClaimDocumentBuilder> useStandInBuilder() {
        return std::make_unique<eclaims::ScopedClaimDocumentBuilder>(
            [this] { return std::make_unique<StandInBuilder>(builds); });
    }
};

TEST_F(MainWindowMenus, ExportsRefuseWithoutARowOrATransmittal) {
    auto builder = useStandInBuilder();
    frmEClaims& w = openWindow();
    searchTestDay();
    for (auto export_ : {&frmEClaims::mnuCf4Xml_Click, &frmEClaims::mnuESOA_Click}) {
        selectNothing();
        ui().clear();
        (w.*export_)();
        EXPECT_EQ(ui().last().text, "Please select patient!");
        selectAdmission("880001");
        (w.*export_)();
        EXPECT_EQ(ui().last().text, "Patient is not yet transmitted!");
        EXPECT_EQ(ui().last().icon, Icon::Information);
    }
    EXPECT_TRUE(builds.generations.isEmpty());
    EXPECT_EQ(series("tbMedEClaimsCF4XmlSeries", "880001"), 0);
}

TEST_F(MainWindowMenus, ExportsNumberTheAdmissionOnceAndWriteUnderThePatientsName) {
    auto builder = useStandInBuilder();
    transmit("880001");
    // A name from the database may hold what a file name must not.
    conn->Execute(
        "UPDATE PATIENT_DATA.tbmaster SET LastName = 'QX/BAUTISTA..' WHERE HospNum = 'T0001'");
    frmEClaims& w = openWindow();
    searchTestDay();
    selectAdmission("880001");

    w.mnuCf4Xml->trigger();
    ASSERT_EQ(builds.generations.size(), 1);
    const BuilderLog::Generation cf4 = builds.generations[0];
    EXPECT_EQ(cf4.kind, "CF4");
    EXPECT_EQ(cf4.idNum, "880001");
    EXPECT_EQ(cf4.documentType, "CF4");
    EXPECT_TRUE(cf4.preview);
    // Blanks become underscores, the comma stays, a separator and ".." do not.
    EXPECT_EQ(cf4.customFilename, "QX_BAUTISTA_,_MARIA_LOPEZ");
    ASSERT_TRUE(ui().anyShown());
    EXPECT_TRUE(ui().last().text.startsWith("File exported to "));
    const QString written = ui().last().text.mid(QString("File exported to ").size());
    EXPECT_TRUE(QFileInfo::exists(written)) << written;
    EXPECT_EQ(
        QFileInfo(written).absolutePath(),
        QDir(platform::os::specialFolder(platform::os::SpecialFolder::Documents)).absolutePath());
    EXPECT_EQ(series("tbMedEClaimsCF4XmlSeries", "880001"), 1);
    EXPECT_FALSE(w.fraWait->isWaiting());

    // A second export keeps the number; the eSOA has a series of its own.
    w.mnuCf4Xml_Click();
    w.mnuESOA_Click();
    w.mnuESOA_Click();
    EXPECT_EQ(series("tbMedEClaimsCF4XmlSeries", "880001"), 1);
    EXPECT_EQ(series("tbMedEClaimsESOAXmlSeries", "880001"), 1);
    ASSERT_EQ(builds.generations.size(), 4);
    EXPECT_EQ(builds.generations[2].kind, "SOA");
    EXPECT_EQ(builds.generations[2].documentType, "SOA");
}

TEST_F(MainWindowMenus, AFailedGenerationSaysNothingAndKeepsTheNumber) {
    auto builder = useStandInBuilder();
    builds.succeed = false;
    transmit("880002");
    frmEClaims& w = openWindow();
    searchTestDay();
    selectAdmission("880002");
    ui().clear();
    w.mnuESOA_Click();
    EXPECT_EQ(builds.generations.size(), 1);
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    EXPECT_EQ(series("tbMedEClaimsESOAXmlSeries", "880002"), 1);
    EXPECT_FALSE(w.fraWait->isWaiting());
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(MainWindowMenus, WithoutABuilderTheExportSaysItIsNotAvailableAndTheWindowStaysUsable) {
    eclaims::ScopedClaimDocumentBuilder none({});
    transmit("880002");
    frmEClaims& w = openWindow();
    searchTestDay();
    selectAdmission("880002");
    ui().clear();
    w.mnuCf4Xml->trigger();  // through the slot, as the menu runs it
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "The claim document builder is not available.");
    EXPECT_EQ(ui().last().icon, Icon::Critical);
    EXPECT_FALSE(w.fraWait->isWaiting());
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(MainWindowMenus, TheModulesInstallGivesTheClaimDocumentBuilderUntilItIsUninstalled) {
    // The installed builder reaches the CF4 generator: the export names the file it wrote.
    EXPECT_NE(dynamic_cast<eclaims::clsXMLBuilder*>(eclaims::NewClaimDocumentBuilder().get()),
              nullptr);
    transmit("880002");
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedCf4Header (IdNum, EmrId, HciTransmittalNumber) "
        "VALUES ('880002', 'EMR-1', 'T1')");
    QFile::copy(testsupport::sourcePath("resources/dtd/EpcbXmlDtd_v20.dtd"),
                platform::os::joinPath(platform::os::componentFolder(), eclaims::kCf4DtdFile));
    eclaims::gEClaimsSettings.AccreditationNumber = "H12345678";
    eclaims::gEClaimsSettings.CertificateId = "CERT-0123456789-ABCDEFGH";
    frmEClaims& w = openWindow();
    searchTestDay();
    selectAdmission("880002");
    ui().clear();
    w.mnuCf4Xml->trigger();  // through the slot, as the menu runs it
    ASSERT_EQ(ui().shown().size(), 1);
    const QString shown = ui().last().text;
    ASSERT_TRUE(shown.startsWith("File exported to ")) << shown.toStdString();
    const QString path = shown.mid(int(strlen("File exported to ")));
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("CF4880002_")) << path.toStdString();
    EXPECT_EQ(QFileInfo(path).absolutePath(),
              QFileInfo(platform::os::specialFolder(platform::os::SpecialFolder::Documents))
                  .absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(w.isEnabled());

    eclaims::UninstallModuleWindows();
    EXPECT_THROW(eclaims::NewClaimDocumentBuilder(), components::AutomationError);
}

TEST_F(MainWindowMenus, PecwsStatusTellsOnlineOrOffline) {
    frmEClaims& w = openWindow();
    gateway->answer("GetServerDateTime", "01/15/2030 09:30:00");
    w.mnuPecwsStatus->trigger();
    EXPECT_EQ(ui().last().text, "PECWS STATUS : ONLINE");
    EXPECT_EQ(ui().last().icon, Icon::Information);

    gateway->fail("GetServerDateTime", "no connection");
    ui().clear();
    w.mnuPecwsStatus_Click();
    ASSERT_EQ(ui().shown().size(), 2);  // the facade's report first
    EXPECT_TRUE(ui().shown()[0].text.contains("no connection")) << ui().shown()[0].text;
    EXPECT_EQ(ui().last().text, "PECWS STATUS : OFFLINE");
    EXPECT_FALSE(w.fraWait->isWaiting());
}

// A `ping` of the test's own on the PATH: it writes the arguments it was given, then the
// lines of `body` (shell commands, e.g. "sleep 1").
struct FakePing {
    testsupport::TempDir dir;
    QByteArray oldPath = qgetenv("PATH");
    explicit FakePing(const QByteArray& body = "echo \"4 packets transmitted\"\n") {
        const QString script = dir.file("ping");
        testsupport::writeFile(script, "#!/bin/sh\necho \"PING $*\"\n" + body);
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", dir.path().toLocal8Bit() + ":" + oldPath);
    }
    ~FakePing() {
        qputenv("PATH", oldPath);
        eclaims::frmPingServer::release();
    }
};

eclaims::frmPingServer* pingWindow() {
    return eclaims::frmPingServer::exists() ? &eclaims::frmPingServer::instance() : nullptr;
}
QString pingOutput() {
    return pingWindow() ? pingWindow()->txtOutput->toPlainText() : QString();
}
// Lets the event loop run until the ping window has told the end of its ping.
bool waitForPingEnd(int ms = 10000) {
    return QTest::qWaitFor([] { return pingWindow() && !pingWindow()->isPinging(); }, ms);
}

TEST_F(MainWindowMenus, PingRunsPingWithTheCheckedHostAndShowsItsOutput) {
    FakePing ping;
    frmEClaims& w = openWindow();
    // No host configured: the gateway's endpoint host.
    w.mnuPingPhicServer->trigger();
    EXPECT_EQ(sandbox.modal().shownModeless().count("frmPingServer"), 1);
    ASSERT_TRUE(waitForPingEnd());
    EXPECT_EQ(pingOutput(),
              "PING -c 4 127.0.0.1\n4 packets transmitted\nThe ping of 127.0.0.1 has ended.\n");
    EXPECT_FALSE(w.fraWait->isWaiting());

    // A configured host that is not a host name reaches no program.
    testsupport::writeFile(sandbox.componentFolder() + "/eClaims.deployment.ini",
                           "[eClaims]\nInsurerServiceHost=-f 127.0.0.1; rm -rf /\n");
    eclaims::frmPingServer::release();
    ui().clear();
    w.mnuPingPhicServer_Click();
    EXPECT_EQ(pingWindow(), nullptr);
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_TRUE(ui().last().text.contains("is not a valid host name")) << ui().last().text;
    EXPECT_EQ(ui().last().icon, Icon::Exclamation);

    testsupport::writeFile(sandbox.componentFolder() + "/eClaims.deployment.ini",
                           "[eClaims]\nInsurerServiceHost=eclaims.insurer.example\n");
    w.mnuPingPhicServer_Click();
    ASSERT_TRUE(waitForPingEnd());
    EXPECT_TRUE(pingOutput().startsWith("PING -c 4 eclaims.insurer.example\n")) << pingOutput();
}

TEST_F(MainWindowMenus, TheMainWindowGoesOnWhileThePingWritesItsLinesAsTheyCome) {
    FakePing ping("sleep 1\necho \"reply 1\"\nsleep 1\necho \"reply 2\"\n");
    frmEClaims& w = openWindow();
    // The main window's own timers go on ticking through the ping.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);

    w.mnuPingPhicServer->trigger();
    // Back at once: the ping is still running, the main window usable and not waiting.
    ASSERT_NE(pingWindow(), nullptr);
    EXPECT_TRUE(pingWindow()->isPinging());
    EXPECT_FALSE(pingOutput().contains("reply 1"));
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.fraWait->isWaiting());

    // The lines appear one by one, the end last.
    ASSERT_TRUE(QTest::qWaitFor([] { return pingOutput().contains("reply 1"); }, 10000));
    EXPECT_FALSE(pingOutput().contains("reply 2")) << pingOutput();
    EXPECT_TRUE(pingWindow()->isPinging());
    const int ticksAtFirstReply = ticks;
    EXPECT_GT(ticksAtFirstReply, 0);
    ASSERT_TRUE(waitForPingEnd());
    EXPECT_EQ(pingOutput(),
              "PING -c 4 127.0.0.1\nreply 1\nreply 2\nThe ping of 127.0.0.1 has ended.\n");
    EXPECT_GT(ticks, ticksAtFirstReply);
    EXPECT_FALSE(testsupport::saveScreenshot(pingWindow(), "frmPingServer").isEmpty());
}

TEST_F(MainWindowMenus, APingPastItsTimeLimitIsStoppedAndClosingTheWindowStopsOne) {
    testsupport::TempDir pidDir;
    const QString pidFile = pidDir.file("pid");
    FakePing ping("echo $$ > '" + pidFile.toLocal8Bit() + "'\necho \"reply 1\"\nexec sleep 30\n");
    openWindow();
    eclaims::frmPingServer::Open("127.0.0.1", 500);
    ASSERT_TRUE(waitForPingEnd());
    EXPECT_EQ(pingOutput(),
              "PING -c 4 127.0.0.1\nreply 1\n"
              "The ping of 127.0.0.1 was stopped: it did not end in time.\n");

    // Closed while the ping runs: the window goes, and with it the ping.
    eclaims::frmPingServer::Open("127.0.0.1");
    ASSERT_TRUE(QTest::qWaitFor([] { return pingOutput().contains("reply 1"); }, 10000));
    const QString pid = QString::fromLatin1(testsupport::readFile(pidFile)).trimmed();
    ASSERT_FALSE(pid.isEmpty());
    ASSERT_TRUE(QFileInfo::exists("/proc/" + pid));
    QPointer<eclaims::frmPingServer> shown = pingWindow();
    shown->cmdClose->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(pingWindow(), nullptr);
    EXPECT_FALSE(QFileInfo::exists("/proc/" + pid)) << "the ping was left running";
}

TEST_F(MainWindowMenus, DashboardIsOpenedWhateverTheExitAnswer) {
    turnOn(eclaims::DashboardSwitch);
    windows.add(eclaims::DashboardWindow);
    frmEClaims& w = openWindow();

    ui().queueAnswer(Answer::No);
    w.mnuDashboard->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui().last().text, "Are you sure you want to exit?");
    EXPECT_EQ(windows.opened(), (QStringList{"frmDashBoard"}));
    EXPECT_EQ(eclaims::gShell->RegRead(eclaims::kFormStateKey), "DASHBOARD");
    ASSERT_TRUE(window);  // answered No: still open, but no longer the shared main window
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(frmEClaims::exists());

    eclaims::gShell->RegWrite(eclaims::kFormStateKey, "SERVICES");
    ui().queueAnswer(Answer::Yes);
    window->mnuDashboard_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_EQ(windows.opened().size(), 2);
    EXPECT_EQ(eclaims::gShell->RegRead(eclaims::kFormStateKey), "DASHBOARD");
}

TEST_F(MainWindowMenus, AfterANoTheModuleStillShowsOneMainWindowAndOneDashboard) {
    turnOn(eclaims::DashboardSwitch);
    frmEClaims& w = openWindow();
    const auto shownCount = [](const char* className) {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits(className)) ++n;
        return n;
    };
    // Twice to the dashboard, answering No each time: the main window stays, one dashboard.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ui().queueAnswer(Answer::No);
        w.mnuDashboard->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shownCount("eclaims::frmDashBoard"), 1) << attempt;
        EXPECT_EQ(shownCount("eclaims::frmEClaims"), 1) << attempt;
    }
    EXPECT_EQ(sandbox.modal().shownModeless(), (QStringList{"frmDashBoard"}));
    QPointer<eclaims::frmDashBoard> dashboard = eclaims::ShownWindowOf<eclaims::frmDashBoard>();
    ASSERT_TRUE(dashboard);

    // "&E-Claims Services" brings the main window that stayed forward instead of a second one.
    dashboard->cmdAction[eclaims::frmDashBoard::kServices]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dashboard);
    EXPECT_EQ(shownCount("eclaims::frmEClaims"), 1);
    EXPECT_EQ(eclaims::ShownWindowOf<frmEClaims>(), &w);
    // So does every other caller of the opener.
    eclaims::MainWindow.Open();
    EXPECT_EQ(shownCount("eclaims::frmEClaims"), 1);
    EXPECT_EQ(sandbox.modal().shownModeless(), (QStringList{"frmDashBoard"}));
    EXPECT_EQ(eclaims::gShell->RegRead(eclaims::kFormStateKey), "SERVICES");
}

TEST_F(MainWindowMenus, SystemSettingsOnlyWithTheHostsPermissionAndRightsReappliedAfter) {
    bool settingsOpened = false;
    sandbox.modal().onRun("frmEClaimSettings", [&](QWidget*) {
        settingsOpened = true;
        grant(eclaims::ClaimSubmissionRight, false);  // changed while the window is open
    });
    frmEClaims& w = openWindow();
    ASSERT_TRUE(w.cmdAction[frmEClaims::kSubmission]->isEnabled());

    hospital.user->setCheckusersettings(false);
    w.mnuSystemSettings->trigger();
    EXPECT_FALSE(settingsOpened);
    EXPECT_FALSE(ui().anyShown());

    hospital.user->setCheckusersettings(true);
    w.mnuSystemSettings->trigger();
    EXPECT_TRUE(settingsOpened);
    EXPECT_FALSE(w.cmdAction[frmEClaims::kSubmission]->isEnabled());
    EXPECT_FALSE(w.mnuEClaimSubmit->isEnabled());
    EXPECT_FALSE(eclaims::frmEClaimSettings::exists());  // released
}

TEST_F(MainWindowMenus, TheOtherItemsOpenTheirWindowsAndTheFormsDoNothing) {
    bool selectHidden = false;
    QString reportType;
    sandbox.modal().onRun("frmCaseRateSearch", [&](QWidget* w) {
        selectHidden = static_cast<eclaims::frmCaseRateSearch*>(w)
                           ->cmdAction[eclaims::frmCaseRateSearch::kSelect]
                           ->isHidden();
    });
    sandbox.modal().onRun("frmReport", [&](QWidget* w) {
        reportType = static_cast<eclaims::frmReport*>(w)->ReportType();
    });
    windows.add(eclaims::PatientRegistrationWindow);
    windows.add(eclaims::ImportEClaimsXmlWindow);
    windows.add(eclaims::ClaimSummaryUploadWindow);
    frmEClaims& w = openWindow();

    for (QAction* item : {w.mnuSearchCaseRates, w.mnuUnPaidClaims, w.mnuClaimsMonitory,
                          w.mnuDocAccreditation, w.mnuCheckHospital})
        item->trigger();
    EXPECT_EQ(sandbox.modal().ran(),
              (QStringList{"frmCaseRateSearch", "frmReport", "frmReportEntry", "frmBuildFileDoctor",
                           "frmSearchHospital"}));
    EXPECT_TRUE(selectHidden);
    EXPECT_EQ(reportType, "UNPAID_CLAIMS");

    for (QAction* item : {w.mnuPatientRegistration, w.mnuImportClaimsXml, w.mnuClaimSummaryUpload})
        item->trigger();
    EXPECT_EQ(windows.opened(),
              (QStringList{"frmPatientDataEntry", "frmImportEClaimsXML", "frmClaimSummaryUpload"}));

    ui().clear();
    w.mnuCf1->trigger();
    w.mnuCf2->trigger();
    EXPECT_FALSE(ui().anyShown());
    EXPECT_EQ(windows.openings.size(), 3);
    EXPECT_EQ(sandbox.modal().ran().size(), 5);
}

}  // namespace
