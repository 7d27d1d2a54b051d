// The web-service error dialog, offscreen with the scripted ui and modal services.

#include <gtest/gtest.h>

#include <QTest>

#include "eclaims/common/deployment_settings.h"
#include "eclaims/common/service_error.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/shell/gui/frmErrMessage.h"
#include "platform/os/os.h"
#include "support/gui/window.h"

namespace {

using eclaims::frmErrMessage;
using testsupport::FacadeFixture;

// Exercises the web-service error dialog in two ways: built and driven directly by a test, and
// raised by failing facade calls that run it through the modal service. For the second way the
// fixture registers a handler that plays the user: it copies the dialog's texts into shown and
// then clicks OK. The status page address is written to the settings file during set-up, after the
// base fixture's own, and the dialog's link is expected to carry it.
const char* const kStatusPage = "https://status.insurer.example/eclaims";

void deployStatusPage() {
    testsupport::writeFile(eclaims::deployment::SettingsFilePath(),
                           QString("[eClaims]\nInsurerStatusPage=%1\n").arg(kStatusPage).toUtf8());
}

// What a dialog run through the modal service showed.
struct Shown {
    QString title, header, text, link;
};

struct ErrorDialog : FacadeFixture {
    void SetUp() override {
        FacadeFixture::SetUp();
        deployStatusPage();
        eclaims::InstallServiceErrorDialog();
        // The cast is unchecked, so this handler relies on being registered under the name of the
        // very class it casts to. The texts are copied before the click, because the click ends
        // the dialog.
        sandbox.modal().onRun("frmErrMessage", [this](QWidget* w) {
            auto* d = static_cast<frmErrMessage*>(w);
            shown.append({d->windowTitle(), d->lblHeader->text(), d->txtMessage->toPlainText(),
                          d->lblLink->text()});
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
    }
    QList<Shown> shown;
};

TEST_F(ErrorDialog, HeaderFollowsTheServerTypeAndTheTextBoxHoldsTheError) {
    // Type 1 alone gets the PhilHealth header here; 0 and 2 share the other one, so the second
    // header is not tied to a single value.
    const struct {
        qint16 type;
        const char* header;
    } cases[] = {{1, "PHILHEALTH E-CLAIMS WEB SERVICE SERVER"},
                 {0, "ECLAIMS CLOUD STORAGE API SERVER"},
                 {2, "ECLAIMS CLOUD STORAGE API SERVER"}};
    for (const auto& c : cases) {
        frmErrMessage d;
        d.setServerType(c.type);
        // The text box keeps line breaks as its own, so the pair "\r\n" goes in and a single "\n"
        // comes back from toPlainText.
        d.setMessage("line one\r\nline two");
        d.Form_Load();
        EXPECT_EQ(d.lblHeader->text(), c.header) << c.type;
        EXPECT_EQ(d.txtMessage->toPlainText(), "line one\nline two");
        EXPECT_TRUE(d.txtMessage->isReadOnly());
    }

    // Neither the setters nor Form_Load run on this one: the fixed captions and the link must
    // already be in place after construction.
    frmErrMessage d;
    EXPECT_EQ(d.windowTitle(), " ");
    EXPECT_EQ(d.fraMessage->title(), "PECWS EXCEPTION MESSAGE");
    EXPECT_EQ(d.fraNotes->title(), "Quelta Support Notes");
    EXPECT_EQ(d.lblNote[0]->text(),
              "* Please try again, there might be some PhilHealth Server with OFFLINE status");
    EXPECT_EQ(d.lblNote[1]->text(), "* Check PhilHealth Server Status by clicking this link.");
    EXPECT_EQ(d.lblLink->text(), kStatusPage);
    EXPECT_EQ(d.lblLink->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(d.cmdOK->text(), "&OK");
}

TEST_F(ErrorDialog, TheLinkOpensTheStatusPageAndTheDialogStaysOpen) {
    QStringList opened;
    bool opens = true;
    // The opener captures two locals by reference, so it must be taken out again before the test
    // returns, as the last statement does.
    platform::os::setDesktopOpener([&](const QString& target) {
        opened << target;
        return opens;
    });
    frmErrMessage d;
    d.setServerType(1);
    d.setMessage("refused");
    d.Form_Load();
    d.show();
    QTest::mouseClick(d.lblLink, Qt::LeftButton);
    EXPECT_EQ(opened, (QStringList{kStatusPage}));
    EXPECT_TRUE(d.isVisible());

    // A page that cannot be opened is not reported.
    opens = false;
    // The attempt is recorded before the opener answers false, so the count still rises to 2
    // although nothing opened.
    d.lblLink_Click();
    EXPECT_EQ(opened.size(), 2);
    EXPECT_FALSE(ui().anyShown());

    const QString png = testsupport::saveScreenshot(&d, "frmErrMessage");
    EXPECT_FALSE(png.isEmpty());
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    platform::os::setDesktopOpener({});
}

TEST_F(ErrorDialog, EachFailureShowsItsOwnDialogWithItsOwnText) {
    eclaims::gServiceErrorDialog = true;
    gateway->fail("SearchHospital", "first failure");
    gateway->fail("GetVoucherDetails", "second failure");
    facade().SearchHospital("X");
    facade().GetVoucherDetails("V");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].header, "PHILHEALTH E-CLAIMS WEB SERVICE SERVER");
    EXPECT_EQ(shown[0].text, "first failure");
    EXPECT_EQ(shown[1].text, "second failure");
    EXPECT_EQ(shown[1].link, kStatusPage);
    EXPECT_EQ(sandbox.modal().ran(), (QStringList{"frmErrMessage", "frmErrMessage"}));
    // The failures are told through the error dialog instead of a message box, so the scripted ui
    // must have stayed silent.
    EXPECT_FALSE(ui().anyShown());

    // The storage's failures take their text from the error being handled.
    try {
        throw components::AutomationError("G01_1_4_00008 upload failed");
    } catch (...) {
        eclaims::modUtils::ShowServiceError(eclaims::modUtils::kCloudStorageServer);
    }
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[2].header, "ECLAIMS CLOUD STORAGE API SERVER");
    EXPECT_EQ(shown[2].text, "G01_1_4_00008 upload failed");
}

}  // namespace
