// The host's main window "rAridurOro": its menu reaches the claims module's entry points, and
// leaving the module with Exit closes it.

#include <QSignalSpy>

#include "eclaims/common/window_registry.h"
#include "host/app/host_objects.h"
#include "host/app/host_window.h"
#include "host/app/mainjob_fixture.h"

namespace {

using platform::ui::Answer;

struct MainJobWindow : testsupport::MainJobFixture {
    host::HostWindow* window = nullptr;
    QStringList asked;
    void SetUp() override {
        MainJobFixture::SetUp();
        startJob();
        window = &job->window();
        window->setAsker([this](const QString& label, const QStringList& choices) {
            asked << label;
            return std::optional<QString>(choices.isEmpty() ? QString("100059") : choices.first());
        });
        window->show();
    }
    platform::ui::ScriptedService& ui() { return sandbox.ui(); }
    eclaims::frmEClaims* moduleWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<eclaims::frmEClaims*>(w); main && main->isVisible())
                return main;
        return nullptr;
    }
};

TEST_F(MainJobWindow, TheMenuOpensTheModulesWindows) {
    EXPECT_EQ(window->windowTitle(), "rAridurOro");
    EXPECT_FALSE(testsupport::saveScreenshot(window, "host_main_window").isEmpty());
    ui().clear();
    window->actVoucherDetails->trigger();
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    EXPECT_TRUE(asked.isEmpty());
    window->actSupportingDocuments->trigger();
    EXPECT_EQ(asked.size(), 1);  // the documents' admission number

    ui().clear();
    window->actPatientRegistration->trigger();
    window->actEligibilityCheck->trigger();
    EXPECT_EQ(asked.size(), 2);  // the eligibility check's admission number
    window->actXmlGenerator->trigger();
    EXPECT_EQ(asked.size(), 3);  // and the member type
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    window->actSubmission->trigger();
    window->actCaseRateSearch->trigger();
    window->actEncryptionTool->trigger();
    job->hospital().user->setCheckusersettings(true);
    window->actSettings->trigger();
    window->actMigrationImport->trigger();
    EXPECT_EQ(sandbox.modal().ran(),
              (QStringList{"frmVoucherDetails", "frmSupportingDocuments", "frmPatientDataEntry",
                           "frmEligibilityCheck", "frmXML", "frmElectronicClaimSubmission",
                           "frmCaseRateSearch", "frmEncrypt", "frmEClaimSettings", "frmMigrate"}));
    EXPECT_EQ(window->lblLastAnswer->text(), "No case rate was chosen.");

    ui().clear();
    window->actOpenModule->trigger();
    EXPECT_EQ(sandbox.modal().shownModeless().count("frmEClaims"), 1);
    ASSERT_NE(moduleWindow(), nullptr);
    EXPECT_TRUE(moduleWindow()->isLoaded());
}

TEST_F(MainJobWindow, ExitInTheModuleClosesTheHostAndTheHostAsksTheModuleFirst) {
    QSignalSpy closed(window, &host::HostWindow::closed);
    window->actOpenModule->trigger();
    ASSERT_NE(moduleWindow(), nullptr);

    // Closing the host while the module is open: the module asks, and No keeps both.
    ui().queueAnswer(Answer::No);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_NE(moduleWindow(), nullptr);
    EXPECT_EQ(closed.count(), 0);

    ui().queueAnswer(Answer::Yes);
    moduleWindow()->cmdAction_Click(eclaims::frmEClaims::kExit);
    QCoreApplication::processEvents();
    EXPECT_EQ(moduleWindow(), nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(closed.count(), 1);
}

}  // namespace
