// The service facade's document operations: PDF and payload encryption, the cloud storage, the
// gateway's file writer and the DTD checks, over stand-in components and over the real ones.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "components/crypto_components.h"
#include "components/pdfcrypt.h"
#include "components/testcert.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "platform/os/os.h"

namespace {

using components::AutomationError;
using platform::ui::Icon;
using testsupport::FacadeFixture;
using testsupport::FakeComponent;
using testsupport::texts;

// A component under its ProgID for the scope of a test; a new object per creation.
struct StandIn {
    // Holds the created objects in order and shares their ownership, so a test can still read an
    // object's recorded calls after the facade has let it go.
    QList<std::shared_ptr<FakeComponent>> made;
    std::function<void(FakeComponent&)> prepare = [](FakeComponent&) {};
    components::ScopedProgId registration;
    explicit StandIn(const QString& progId)
        : registration(progId, [this, progId] {
              auto c = std::make_shared<FakeComponent>(progId);
              prepare(*c);
              made.append(c);
              return c;
          }) {}
    // Looks only at the newest object, so arguments sent to an earlier one are not found here.
    // When nothing has been created the list is empty rather than an error.
    QVariantList lastArgs(const QString& member) const {
        return made.isEmpty() ? QVariantList{} : made.back()->argsOf(member);
    }
};

QString inComponentFolder(const char* name) {
    return platform::os::joinPath(platform::os::componentFolder(), QString::fromLatin1(name));
}

// ---- encryption and storage ----------------------------------------------------------------

TEST_F(FacadeFixture, EncryptionAndStorageCallsGoToANewComponentEachWithTheirArguments) {
    StandIn pdf("QueltaeClaimsPDF"), storage("QueltaPdfStorage"), xmlCrypt("QueltaXmlCrypt");
    pdf.prepare = [](FakeComponent& c) {
        c.answer("Encrypt", "ENCRYPTED");
        c.answer("EncryptWADL", "SEALED");
    };
    storage.prepare = [](FakeComponent& c) {
        c.answer("UploadEncryptedFile", "http://127.0.0.1:9/f/1");
        c.answer("SplitPdf", "/Scans/a_part1of2.pdf;/Scans/a_part2of2.pdf;");
    };
    xmlCrypt.prepare = [](FakeComponent& c) { c.answer("EncryptXmlPayLoad", "{envelope}"); };
    const QString cert = inComponentFolder("pnpki_philhealth_eclaims_auth_cert.pem");
    const QString mixedCase = "/home/Billing/Scans/Lab Result.PDF.enc";

    // The caller names just the document; the facade puts the certificate path in front of it.
    EXPECT_EQ(facade().Encrypt("/home/Billing/Scans/Lab Result.PDF"), "ENCRYPTED");
    EXPECT_EQ(pdf.lastArgs("Encrypt"), (QVariantList{cert, "/home/Billing/Scans/Lab Result.PDF"}));
    // This operation sends a third argument, the payload password, after the certificate and the
    // document.
    EXPECT_EQ(facade().EncryptWADL("/docs/Wadl.xml"), "SEALED");
    EXPECT_EQ(pdf.lastArgs("EncryptWADL"), (QVariantList{cert, "/docs/Wadl.xml", "payload pw"}));
    // Two calls made two objects, so the second call did not reuse the component of the first.
    EXPECT_EQ(pdf.made.size(), 2);

    // The password comes first here and the document second, the reverse of their order in
    // EncryptWADL.
    EXPECT_EQ(facade().EncryptXmlPayLoad("<eCLAIMS/>"), "{envelope}");
    EXPECT_EQ(xmlCrypt.lastArgs("EncryptXmlPayLoad"), (QVariantList{"payload pw", "<eCLAIMS/>"}));

    // The list of parts comes back as the component gave it, with its closing semicolon.
    EXPECT_EQ(facade().SplitPdf("/Scans/a.pdf", "/Scans", 5),
              "/Scans/a_part1of2.pdf;/Scans/a_part2of2.pdf;");
    // Checked item by item after the size check, which guards the indexing. The last value is read
    // through toInt, so the check does not depend on which integer type the facade passes.
    const QVariantList split = storage.lastArgs("SplitPdf");
    ASSERT_EQ(split.size(), 3);
    EXPECT_EQ(split[0], "/Scans/a.pdf");
    EXPECT_EQ(split[1], "/Scans");
    EXPECT_EQ(split[2].toInt(), 5);

    // The path keeps its case: the storage client opens it.
    EXPECT_EQ(facade().UploadEncryptedFile(mixedCase, "LAB", "IP-000123", "PDF"),
              "http://127.0.0.1:9/f/1");
    // Four values come from the caller and four from the facade: the address, user and password
    // ahead of the path, and 300571 between the document code and the ID.
    EXPECT_EQ(texts(storage.lastArgs("UploadEncryptedFile")),
              (QStringList{"http://127.0.0.1:9/storage/upload", "store user", "store pw", mixedCase,
                           "LAB", "300571", "IP-000123", "PDF"}));
    // One object for SplitPdf and one for UploadEncryptedFile.
    EXPECT_EQ(storage.made.size(), 2);
    EXPECT_FALSE(ui().anyShown());
}

// The document name is the fifth upload argument, index 4. Without the switch it is the caller's
// code; with it, both codes tried here turn into the same description.
TEST_F(FacadeFixture, UploadNamesTheDocumentByTheCloudDescriptionUnderItsSwitch) {
    StandIn storage("QueltaPdfStorage");
    for (const char* code : {"LAB", "SOA"}) {
        facade().UploadEncryptedFile("/x.enc", code, "ID1", "PDF");
        // value(4) gives an invalid variant when the list is too short, so a missing argument
        // fails the comparison instead of indexing out of range.
        EXPECT_EQ(storage.lastArgs("UploadEncryptedFile").value(4), code);
    }
    // Turned on after uploads have already run through the same facade, which shows that the
    // switch is read per upload and not kept from construction.
    switchOn(eclaims::CloudDescriptionSwitch);
    for (const char* code : {"LAB", "SOA"}) {
        facade().UploadEncryptedFile("/x.enc", code, "ID1", "PDF");
        EXPECT_EQ(storage.lastArgs("UploadEncryptedFile").value(4), "SUPPORTING DOCUMENT");
    }
}

// Two kinds of failure are kept apart. When creation fails, the AutomationError passes through to
// the caller and nothing is shown; when a created component's call fails, the facade shows the
// text and returns an empty string.
TEST_F(FacadeFixture, AComponentThatCannotBeCreatedReachesTheCallerAFailingCallIsShown) {
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // to return void.
    components::ScopedProgId missing("QueltaeClaimsPDF", []() -> components::ObjectPtr {
        throw AutomationError("ActiveX component can't create object");
    });
    EXPECT_THROW(facade().Encrypt("/a.pdf"), AutomationError);
    EXPECT_THROW(facade().EncryptWADL("/a.xml"), AutomationError);
    EXPECT_FALSE(ui().anyShown());

    StandIn storage("QueltaPdfStorage"), xmlCrypt("QueltaXmlCrypt");
    storage.prepare = [](FakeComponent& c) {
        c.fail("UploadEncryptedFile", "upload broke");
        c.fail("SplitPdf", "not a PDF");
    };
    xmlCrypt.prepare = [](FakeComponent& c) { c.fail("EncryptXmlPayLoad", "cipher broke"); };
    // With the switch on, a report sent the wrong way would land in dialogs, which the end of the
    // test requires to be empty.
    eclaims::gServiceErrorDialog = true;  // never the dialog here
    const struct {
        std::function<QString()> run;
        const char* shown;
    } cases[] = {
        {[&] { return facade().UploadEncryptedFile("/x.enc", "LAB", "ID1", "PDF"); },
         "upload broke"},
        {[&] { return facade().SplitPdf("/x.pdf", "/", 5); }, "not a PDF"},
        {[&] { return facade().EncryptXmlPayLoad("<a/>"); }, "cipher broke"},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that the count of one covers this case's message alone.
        ui().clear();
        EXPECT_EQ(c.run(), "");
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_EQ(ui().last().text, c.shown);
        EXPECT_EQ(ui().last().icon, Icon::Critical);
    }
    EXPECT_TRUE(dialogs.isEmpty());
}

// The same call runs twice, before and after the certificate exists, so the order of the two
// halves matters.
TEST_F(FacadeFixture, EncryptionWithTheRealEncryptorFindsTheCertificateInTheComponentFolder) {
    components::registerCryptoComponents();
    // The real encryptor works on a file on disk, so one is written first. Its name has a space
    // and an upper-case extension.
    const QString pdf = QDir(sandbox.root()).filePath("Scans/Lab Result.PDF");
    testsupport::writeFile(pdf, "%PDF-1.4 sample");

    // No certificate: the encryptor's status text comes back; it is not a failure.
    EXPECT_EQ(facade().Encrypt(pdf).compare(components::pdfcrypt::kMissingCertificate,
                                            Qt::CaseInsensitive),
              0);
    // The encrypted file is named by appending .enc to the full name, as in Lab Result.PDF.enc.
    EXPECT_FALSE(QFile::exists(pdf + ".enc"));
    EXPECT_FALSE(ui().anyShown());

    // The certificate goes exactly where the facade looks for it, the private key elsewhere. This
    // is the only change between the two runs.
    components::makeSelfSignedCertificate(
        inComponentFolder("pnpki_philhealth_eclaims_auth_cert.pem"),
        QDir(sandbox.root()).filePath("keys/insurer.key"));
    // The returned text is not checked; the new .enc file is the evidence of success.
    facade().Encrypt(pdf);
    EXPECT_TRUE(QFile::exists(pdf + ".enc"));
    EXPECT_FALSE(ui().anyShown());
}

// ---- file writer ---------------------------------------------------------------------------

TEST_F(FacadeFixture, WrittenFilesSayWhetherTheyWereWritten) {
    EXPECT_TRUE(facade().WriteXmlToFile("/docs/CF4_1.xml", "<EPCB/>"));
    // Path and text go in the caller's order, with no credentials in front.
    EXPECT_EQ(gateway->argsOf("WriteXmlToFile"), (QVariantList{"/docs/CF4_1.xml", "<EPCB/>"}));

    gateway->fail("WriteXmlToFile", "Cannot write the file /docs/CF4_1.xml: disk full");
    // The error dialog switch does not apply to the file writer: its failure still goes to the
    // message box.
    eclaims::gServiceErrorDialog = true;
    EXPECT_FALSE(facade().WriteXmlToFile("/docs/CF4_1.xml", "<EPCB/>"));
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "Cannot write the file /docs/CF4_1.xml: disk full");
    EXPECT_TRUE(dialogs.isEmpty());
}

// ---- DTD checks ----------------------------------------------------------------------------

// A claim document builder that records how it was used.
struct BuilderLog {
    // Calls in the order they were made, so that one list comparison checks both the calls and
    // their order.
    QStringList events;
    // Builders constructed minus builders destroyed; zero means that each one made has been
    // released.
    int alive = 0;
};
// Keeps its records in a log owned by the test, because the builder itself is gone by the time the
// test looks.
class RecordingBuilder : public eclaims::IClaimDocumentBuilder {
  public:
    explicit RecordingBuilder(BuilderLog& log) : log_(log) { ++log_.alive; }
    ~RecordingBuilder() override { --log_.alive; }
    void setIsXmlForPreview(bool preview) override {
        log_.events << QString("preview=%1").arg(preview ? "true" : "false");
    }
    // The event is logged before the throw, so a failed attempt is recorded too. The ID is placed
    // in the returned document, which lets a test tell whose document reached the gateway.
    QString GenerateEClaimsXmlByClaim(const QString& idNum) override {
        log_.events << "generate " + idNum;
        if (idNum == "BROKEN") throw AutomationError("no admission BROKEN");
        return QString("<eCLAIMS id=\"%1\"/>").arg(idNum);
    }

  private:
    // A reference, so the log must outlive the builders.
    BuilderLog& log_;
};

TEST_F(FacadeFixture, DtdChecksSendTheDocumentAndTheirDtdFromTheComponentFolder) {
    // An empty answer means that the document is valid; other text is the finding, and the facade
    // hands it on unchanged.
    gateway->answer("ValidateCf4XmlToDtd", "");
    gateway->answer("ValidateESOAXmlToDtd", "Element SOA: missing attribute pTotal");
    gateway->answer("ValidateCF5XmlToDtd", "");
    BuilderLog log;
    // Declared after the log, so the registration ends before the log it refers to is destroyed.
    eclaims::ScopedClaimDocumentBuilder builder(
        [&log] { return std::make_unique<RecordingBuilder>(log); });

    EXPECT_EQ(facade().ValidateCf4XmlToDtd("/docs/CF4 A.xml"), "");
    EXPECT_EQ(gateway->argsOf("ValidateCf4XmlToDtd"),
              (QVariantList{"/docs/CF4 A.xml", inComponentFolder("EpcbXmlDtd_v20.dtd")}));
    EXPECT_EQ(facade().ValidateESOAXmlToDtd("/docs/SOA.xml"),
              "Element SOA: missing attribute pTotal");
    EXPECT_EQ(gateway->argsOf("ValidateESOAXmlToDtd"),
              (QVariantList{"/docs/SOA.xml", inComponentFolder("ESOAXmlDtd_v23.dtd")}));

    // The CF5 check has the claim document of the same admission generated in written mode
    // and compares against it; the builder is released afterwards.
    EXPECT_EQ(facade().ValidateCF5XmlToDtd("/docs/CF5.xml", "IP-000123"), "");
    // The mode has to be set before the document is generated; the list comparison fails if the
    // two calls change places.
    EXPECT_EQ(log.events, (QStringList{"preview=false", "generate IP-000123"}));
    // The third argument is the generated document's text itself, while the first two are paths.
    EXPECT_EQ(gateway->argsOf("ValidateCF5XmlToDtd"),
              (QVariantList{"/docs/CF5.xml", inComponentFolder("CF5XmlDtd_v24.dtd"),
                            "<eCLAIMS id=\"IP-000123\"/>"}));
    EXPECT_EQ(log.alive, 0);
    EXPECT_FALSE(ui().anyShown());
}

// Since an empty result means valid, a check that fails on the way must return some text as well
// as show the message.
TEST_F(FacadeFixture, ADtdCheckThatCouldNotBeMadeNeverReadsAsValid) {
    BuilderLog log;
    // Held by pointer so that each case can run with or without a registered builder.
    std::unique_ptr<eclaims::ScopedClaimDocumentBuilder> builder;
    gateway->fail("ValidateCf4XmlToDtd", "Object required");
    // The gateway would call the CF5 document valid, so the text returned in both CF5 cases has to
    // come from the builder step.
    gateway->answer("ValidateCF5XmlToDtd", "");
    const struct {
        const char* what;
        std::function<QString()> run;
        bool withBuilder;
        const char* shown;
    } cases[] = {
        {"gateway failure", [&] { return facade().ValidateCf4XmlToDtd("/docs/CF4.xml"); }, false,
         "Object required"},
        {"no builder", [&] { return facade().ValidateCF5XmlToDtd("/docs/CF5.xml", "IP1"); }, false,
         "The claim document builder is not available."},
        {"builder failure", [&] { return facade().ValidateCF5XmlToDtd("/docs/CF5.xml", "BROKEN"); },
         true, "no admission BROKEN"},
    };
    for (const auto& c : cases) {
        // Ends the previous registration before another is made; assigning alone would construct
        // the new one while the old one was still in place.
        builder.reset();
        if (c.withBuilder)
            builder = std::make_unique<eclaims::ScopedClaimDocumentBuilder>(
                [&log] { return std::make_unique<RecordingBuilder>(log); });
        ui().clear();
        const QString result = c.run();
        EXPECT_NE(result, "") << c.what;
        // The returned text may hold more than the description, so only containment is required;
        // the message box text must match exactly.
        EXPECT_TRUE(result.contains(c.shown)) << result.toStdString();
        ASSERT_EQ(ui().shown().size(), 1) << c.what;
        EXPECT_EQ(ui().last().text, c.shown);
        EXPECT_EQ(ui().last().icon, Icon::Critical);
    }
    // The builder that threw during generation was released as well.
    EXPECT_EQ(log.alive, 0);
}

TEST_F(FacadeFixture, TheRealGatewayWritesAndChecksADocument) {
    // Has to come before the first facade call, because the facade creates its gateway once and
    // keeps it.
    gatewayProgId.reset();  // the real gateway, registered by the fixture
    // This DTD demands the pHospitalCode attribute and exactly one PATIENT, which gives the
    // documents below two rules to keep or break.
    testsupport::writeFile(inComponentFolder("EpcbXmlDtd_v20.dtd"),
                           "<!ELEMENT EPCB (PATIENT)>\n<!ATTLIST EPCB pHospitalCode CDATA "
                           "#REQUIRED>\n<!ELEMENT PATIENT EMPTY>\n");
    // Also set ahead of the first facade call, since the encryption setting is sent to the gateway
    // when the facade is constructed.
    eclaims::gEClaimsSettings.IsEncryptXmlPayLoadData = false;
    const QString path = QDir(sandbox.root()).filePath("Documents/CF4 Mixed.xml");
    // The folder must exist before writing; the last step of this test shows that the writer fails
    // without it.
    QDir().mkpath(QFileInfo(path).absolutePath());

    ASSERT_TRUE(facade().WriteXmlToFile(path, "<EPCB pHospitalCode=\"300571\"><PATIENT/></EPCB>"));
    EXPECT_EQ(facade().ValidateCf4XmlToDtd(path), "");
    // Replaces the file at the same path with one that breaks both rules: no pHospitalCode and two
    // PATIENT elements.
    ASSERT_TRUE(facade().WriteXmlToFile(path, "<EPCB><PATIENT/><PATIENT/></EPCB>"));
    EXPECT_NE(facade().ValidateCf4XmlToDtd(path), "");
    // A missing file is reported through the returned text, like an invalid document, and shows no
    // message.
    EXPECT_NE(facade().ValidateCf4XmlToDtd(path + ".missing"), "");
    EXPECT_FALSE(ui().anyShown()) << ui().last().text.toStdString();

    EXPECT_FALSE(
        facade().WriteXmlToFile(QDir(sandbox.root()).filePath("no/such/folder/a.xml"), "<EPCB/>"));
    // No message had been shown before the failed write, so this one belongs to it.
    EXPECT_EQ(ui().shown().size(), 1);
}

}  // namespace
