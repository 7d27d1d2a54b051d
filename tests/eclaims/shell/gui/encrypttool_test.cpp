// The encryption tool: a file encrypted for the insurer's certificate in the component's folder,
// an XML payload encrypted and decrypted with the hospital's payload password, and every failure
// shown with the boxes left as they were.

#include <gtest/gtest.h>

#include "components/pdfcrypt.h"
#include "components/progid.h"
#include "components/testcert.h"
#include "components/xmlcrypt.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/shell/gui/frmEncrypt.h"
#include "eclaims/shell/gui/shellwin_fixture.h"
#include "platform/os/os.h"
#include "support/module.h"

namespace {

using components::ScopedProgId;
using eclaims::frmEncrypt;
using platform::ui::Icon;
using testsupport::FakeComponent;

// Gives each test a fresh module world, a separate folder for the private key, and both encryptor
// components registered under the names the tool creates them by. The registrations are members,
// so they last until after TearDown and are then undone in reverse order, ahead of the folders.
struct EncryptionTool : ::testing::Test {
    testsupport::ModuleWorld sandbox;
    testsupport::TempDir keys;
    ScopedProgId pdf{"QueltaeClaimsPDF",
                     [] { return std::make_shared<components::PdfCryptObject>(); }};
    ScopedProgId xml{"QueltaXmlCrypt",
                     [] { return std::make_shared<components::XmlCryptObject>(); }};
    const QString kXml = "<CLAIMS pHospitalCode=\"300571\"><CLAIM pClaimNumber=\"1\"/></CLAIMS>";

    // The settings are global to the program, so the password is set anew for each test; the test
    // that clears it cannot affect the one that follows.
    void SetUp() override { eclaims::gEClaimsSettings.XmlEncryptDecryptPw = "Bgh-payload-2026"; }
    void TearDown() override {
        // All tests reach the window through one shared instance. Releasing it here keeps text
        // left in its boxes from reaching the next test, and it goes before the world it was
        // opened in is reset.
        frmEncrypt::release();
        sandbox.reset();
    }
    frmEncrypt& window() { return frmEncrypt::instance(); }
    platform::ui::ScriptedService& ui() { return sandbox.ui(); }
    QString certificate() const {
        return platform::os::joinPath(platform::os::componentFolder(),
                                      "pnpki_philhealth_eclaims_auth_cert.pem");
    }
    QString key() const { return keys.file("insurer.key"); }
    // Not part of SetUp, so that a test can run without a certificate by leaving this call out.
    void installCertificate() { components::makeSelfSignedCertificate(certificate(), key()); }
    // Joins the four boxes into one string, so a single comparison before and after shows whether
    // any of them changed.
    QString boxes() {
        return window().txtFileName->text() + "|" + window().txtInfo->text() + "|" +
               window().txtEnc[0]->toPlainText() + "|" + window().txtEnc[1]->toPlainText();
    }
};

TEST_F(EncryptionTool, EncryptFileSealsTheFileForTheCertificateAndShowsTheStatus) {
    installCertificate();
    const QString source = sandbox.root() + "/SOA 2025-000123.pdf";
    testsupport::writeFile(source, "%PDF-1.4 statement of account");
    window().txtFileName->setText(source);
    window().cmdEncrpt[frmEncrypt::kEncrypt]->click();

    EXPECT_FALSE(ui().anyShown());
    EXPECT_TRUE(window().txtEnc[frmEncrypt::kEncrypted]->toPlainText().contains(".enc"));
    // Decrypting with the matching key proves that the .enc file beside the source holds the
    // original bytes, which the status text alone would not.
    EXPECT_EQ(components::pdfcrypt::decryptFile(certificate(), key(), source + ".enc"),
              QByteArray("%PDF-1.4 statement of account"));
}

TEST_F(EncryptionTool, WithoutTheCertificateTheEncryptorsStatusIsShownInTheBox) {
    // This file is never created either, so the test also shows that the missing certificate is
    // what gets reported. It comes back as a status for the box and not as an error, hence no
    // message.
    window().txtFileName->setText(sandbox.root() + "/any.pdf");
    window().cmdEncrpt[frmEncrypt::kEncrypt]->click();
    EXPECT_EQ(window().txtEnc[frmEncrypt::kEncrypted]->toPlainText(),
              components::pdfcrypt::kMissingCertificate);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(EncryptionTool, FailuresAreShownAndTheBoxesKeepTheirContents) {
    installCertificate();
    window().txtFileName->setText(sandbox.root() + "/missing.pdf");
    window().txtEnc[0]->setPlainText(kXml);
    // Valid JSON, but without the contents of an envelope, so decryption has to fail on what it
    // says and not on its syntax.
    window().txtEnc[1]->setPlainText("{\"not\":\"an envelope\"}");
    const QString before = boxes();

    // A file that cannot be read.
    window().cmdEncrpt[frmEncrypt::kEncrypt]->click();
    // An envelope that is not one.
    window().cmdEncrptXML[frmEncrypt::kDecrypt]->click();
    // Components that cannot be created.
    const components::Factory cannotCreate = []() -> components::ObjectPtr {
        throw components::AutomationError("ActiveX component can't create object");
    };
    // From here on these registrations take the place of the fixture's. The two clicks above
    // reached the working components and failed on their input; the two below fail when the
    // component is created.
    ScopedProgId noPdf("QueltaeClaimsPDF", cannotCreate);
    ScopedProgId noXml("QueltaXmlCrypt", cannotCreate);
    window().cmdEncrpt[frmEncrypt::kEncrypt]->click();
    window().cmdEncrptXML[frmEncrypt::kEncrypt]->click();

    // One message for each of the four clicks, in click order. Index 2 is therefore the file
    // encryption with the component that cannot be created, and ASSERT guards that index.
    ASSERT_EQ(ui().shown().size(), 4);
    for (const auto& m : ui().shown()) EXPECT_EQ(m.icon, Icon::Critical) << m.text;
    EXPECT_EQ(ui().shown()[2].text, "ActiveX component can't create object");
    EXPECT_EQ(boxes(), before);
}

TEST_F(EncryptionTool, AnXmlPayloadRoundTripsWithThePayloadPassword) {
    // Filled beforehand so that the empty box checked below shows that encrypting clears it.
    window().txtInfo->setText("left from before");
    window().txtEnc[frmEncrypt::kPlainXml]->setPlainText(kXml);
    window().cmdEncrptXML[frmEncrypt::kEncrypt]->click();
    const QString envelope = window().txtEnc[frmEncrypt::kEncrypted]->toPlainText();
    EXPECT_EQ(window().txtInfo->text(), "");
    EXPECT_FALSE(envelope.contains("CLAIMS"));
    // Decrypting outside the window with the password from the settings shows that the tool sealed
    // the payload with that very password.
    EXPECT_EQ(components::xmlcrypt::decrypt("Bgh-payload-2026", envelope), kXml);

    // Without this the XML typed in above would still be in the box, and the check after
    // decrypting would pass even if nothing had been written.
    window().txtEnc[frmEncrypt::kPlainXml]->clear();
    window().cmdEncrptXML[frmEncrypt::kDecrypt]->click();
    EXPECT_EQ(window().txtEnc[frmEncrypt::kPlainXml]->toPlainText(), kXml);
    EXPECT_FALSE(ui().anyShown());
    EXPECT_FALSE(boxes().contains("Bgh-payload-2026")) << "the password is never shown";
}

TEST_F(EncryptionTool, AnEmptyPayloadPasswordGoesToTheEncryptorAsItIs) {
    eclaims::gEClaimsSettings.XmlEncryptDecryptPw.clear();
    auto fake = std::make_shared<FakeComponent>("QueltaXmlCrypt");
    fake->answer("EncryptXmlPayLoad", "the encryptor's answer");
    ScopedProgId scoped("QueltaXmlCrypt", [fake] { return fake; });
    window().txtEnc[frmEncrypt::kPlainXml]->setPlainText(kXml);
    window().cmdEncrptXML[frmEncrypt::kEncrypt]->click();
    // The password is the first argument and the XML the second. An empty password is handed on as
    // an empty string; the tool neither stops nor puts another in its place.
    EXPECT_EQ(testsupport::texts(fake->argsOf("EncryptXmlPayLoad")), (QStringList{"", kXml}));
    EXPECT_EQ(window().txtEnc[frmEncrypt::kEncrypted]->toPlainText(), "the encryptor's answer");
}

TEST_F(EncryptionTool, DecryptLeavesEverythingAsItWas) {
    int created = 0;
    // Counts creations, because unchanged boxes alone would not show whether the component had
    // been started.
    ScopedProgId counted("QueltaeClaimsPDF", [&created] {
        ++created;
        return std::make_shared<components::PdfCryptObject>();
    });
    window().txtFileName->setText("/tmp/a.pdf");
    window().txtInfo->setText("info");
    window().txtEnc[0]->setPlainText("plain");
    window().txtEnc[1]->setPlainText("sealed");
    const QString before = boxes();
    window().cmdEncrpt[frmEncrypt::kDecrypt]->click();
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(EncryptionTool, TheOpenerShowsTheToolModallyAndReleasesIt) {
    // The handler has to be registered before the opener is called, since the window is shown and
    // closed within that call. It fills the boxes so that the screenshot shows the tool in use.
    sandbox.modal().onRun("frmEncrypt", [this](QWidget* w) {
        auto& tool = *static_cast<frmEncrypt*>(w);
        tool.txtEnc[0]->setPlainText(kXml);
        tool.txtEnc[1]->setPlainText("{\"version\":1}");
        EXPECT_NE(testsupport::saveScreenshot(&tool, "frmEncrypt"), "");
    });
    eclaims::OpenEncryptionTool();
    EXPECT_EQ(sandbox.modal().ran(), QStringList{"frmEncrypt"});
    // TearDown calls release() once more after this, so releasing must also work when no window
    // exists.
    EXPECT_FALSE(frmEncrypt::exists());
}

}  // namespace
