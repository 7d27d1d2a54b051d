// The supporting-documents window over the sample hospital's own configuration, with the real
// document builder, encryptor, gateway and storage client, against the stand-in insurer on
// loopback: the generated CF4, eSOA and CF5 documents of a transmitted admission uploaded,
// a storage result code answered, and a doctor whose accreditation has expired.

#include <QDir>

#include "components/components.h"
#include "components/gateway.h"
#include "components/pdfcrypt.h"
#include "components/testcert.h"
#include "eclaims/claimdoc/claimdoc.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/documents/gui/frmSupportingDocuments.h"
#include "eclaims/hospital_fixture.h"  // QString in failure messages
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/hospitaldb/schema_setup.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/insurer_startup.h"
#include "eclaims/startup_fixture.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "host/app/insurer_link.h"
#include "host/db/procedures.h"
#include "insurer/server.h"
#include "platform/os/os.h"
#include "support/gui/window.h"
#include "support/insurer.h"
#include "support/pdf_bytes.h"

namespace {

using eclaims::frmSupportingDocuments;
using W = frmSupportingDocuments;

// The sample admission with CF4, statement-of-account and CF5 data, transmitted.
const char* const kAdmission = "99800";

// Drives the window through whole uploads and judges each by its effects: the message shown, the
// rows of tbMedSupportingDocuments and the files left on disk. SetUp starts the server, points the
// module at it, and puts the DTD files and the certificate in the component folder. A test then
// opens the window with window(), picks a type with choose(), clicks a button and reads the rows
// back with records(). Switches and settings have to be in place before the window is loaded, and
// the window is one shared instance that lives until TearDown releases it.
struct UploadEndToEnd : testsupport::StartupFixture {
    std::unique_ptr<insurer::Server> server;
    QString key;

    void SetUp() override {
        keepSampleConfiguration = true;
        StartupFixture::SetUp();
        host::registerProcedures(*conn);  // the document generators read through them
        components::registerStandardComponents();
        server = testsupport::startInsurer(sandbox.root() + "/insurer");
        testsupport::pointModuleAtInsurer(*conn, sandbox.componentFolder(), *server);
        eclaims::gPatientFilesDb = "Patient_Files";
        eclaims::gPatientDocsTable = "tbPatientEClaimsDocs";
        eclaims::gCf4RequiredFrom = QDate(2020, 1, 1);
        eclaims::modLocalDBNewFields::CreateUtilityTable();
        eclaims::Utilities().LoadUtilities();
        addSwitch(eclaims::EsoaSwitch);
        addSwitch(eclaims::Cf5Switch);
        // Dropped after both switches are added, so that the load that follows starts afresh and
        // sees them. A test that adds another switch has to repeat this reset and load, as the
        // expired-doctor test does.
        eclaims::gProgramSettings.reset();
        eclaims::ProgramSettings().LoadProgramSettings();
        eclaims::InstallClaimDocumentBuilder();
        // The three DTD files go into the component folder under their own names. QFile::copy does
        // not overwrite, so a file already there would stay as it is.
        for (const char* dtd : {eclaims::kCf4DtdFile, eclaims::kEsoaDtdFile, eclaims::kCf5DtdFile})
            QFile::copy(testsupport::sourcePath(QString("resources/dtd/") + dtd),
                        platform::os::joinPath(sandbox.componentFolder(), dtd));
        // The private key stays outside the component folder, where only the certificate is put.
        // The test keeps its path to open the sealed copies itself.
        key = QDir(sandbox.root()).filePath("keys/insurer.key");
        components::makeSelfSignedCertificate(
            platform::os::joinPath(sandbox.componentFolder(),
                                   "pnpki_philhealth_eclaims_auth_cert.pem"),
            key);
        // Adds the type with code ESA, which the first test picks by code; choose() fails on a
        // code that is not among the window's types.
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedDocumentTypes (Id, DocumentCode, Description, "
            "ValidateUponSubmit, ValidateUponRefile) VALUES (10, 'ESA', 'ELECTRONIC SOA', 0, 0)");
        // Clears what the sample data holds for this admission, so that records() gives only what
        // the test itself uploaded. The tests count on exactly three rows or none.
        conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ?",
                      {QString(kAdmission)});
    }
    // The order matters: the window goes first, while the connection and the server still exist,
    // and the server goes last, after the base has torn down its part. The empty factory keeps the
    // installed document builder from reaching later tests in the same process.
    void TearDown() override {
        W::release();
        eclaims::SetClaimDocumentBuilderFactory({});
        StartupFixture::TearDown();
        server.reset();
    }
    // The admission number is set before Load, which fills the window for it. Each call gives the
    // same instance and loads it again.
    W& window() {
        W& w = W::instance();
        w.idNum = kAdmission;
        w.Load();
        return w;
    }
    // The box's index is taken to be the index in DocumentTypes(), and the click handler is called
    // by hand after the index is set. FAIL ends only this helper, so the calling test runs on with
    // the old choice.
    void choose(W& w, const QString& code) {
        for (int i = 0; i < w.DocumentTypes().size(); ++i)
            if (w.DocumentTypes()[i].DocumentCode == code) {
                w.cmbDocumentType->setCurrentIndex(i);
                w.cmbDocumentType_Click();
                return;
            }
        FAIL() << "no type " << code.toStdString();
    }
    // Gives one string per row in rowid order, the order of the uploads. Split at '|', the parts
    // are 0 the code, 1 the address, 2 the raw file name and 3 the file type.
    QStringList records() {
        QStringList out;
        for (auto rs = conn->OpenClient(
                 "SELECT DocumentCode, DocumentUrl, RawFileName, FileType FROM "
                 "MEDICARE.tbMedSupportingDocuments WHERE IdNum = ? ORDER BY rowid",
                 {QString(kAdmission)});
             !rs.eof(); rs.moveNext())
            out << rs.text("DocumentCode") + "|" + rs.text("DocumentUrl") + "|" +
                       rs.text("RawFileName") + "|" + rs.text("FileType");
        return out;
    }
};

TEST_F(UploadEndToEnd, TheGeneratedDocumentsAreEncryptedStoredRecordedAndListed) {
    W& w = window();
    // Loading has to be silent; a message here would mean that the setup is incomplete, and the
    // uploads would prove nothing.
    ASSERT_FALSE(ui().anyShown()) << ui().last().text;
    const struct {
        const char* code;
        int button;
    } documents[] = {{"CF4", W::kAutoCf4}, {"ESA", W::kAutoEsoa}, {"CF5", W::kAutoCf5}};
    for (const auto& d : documents) {
        SCOPED_TRACE(d.code);
        // Messages are cleared for each document, so the count of one below belongs to this upload
        // alone.
        ui().clear();
        choose(w, d.code);
        ASSERT_TRUE(w.cmdAction[d.button]->isEnabled());
        // The window has not been shown yet, so isVisible() would be false for every child.
        // isVisibleTo asks whether the button would show once the window does.
        ASSERT_TRUE(w.cmdAction[d.button]->isVisibleTo(&w));
        w.cmdAction_Click(d.button);
        EXPECT_EQ(ui().shown().size(), 1) << ui().last().text;  // the patient-files store's
        EXPECT_EQ(ui().last().text, "Import RawPDFData Successfully");
    }
    const QStringList recorded = records();
    ASSERT_EQ(recorded.size(), 3);
    // Row i belongs to documents[i] because the uploads ran in that order and records() keeps it.
    for (int i = 0; i < 3; ++i) {
        const QStringList f = recorded[i].split('|');
        SCOPED_TRACE(f[0].toStdString());
        EXPECT_EQ(f[0], documents[i].code);
        EXPECT_TRUE(f[1].startsWith(testsupport::insurerBase(*server) + "/storage/files/")) << f[1];
        EXPECT_EQ(f[3], "XML");
        // What the storage holds is the Dump copy, sealed for the insurer's certificate.
        const QString copy = QDir(eclaims::modLocalDBData::DumpFolder()).filePath(f[2] + ".XML");
        const QByteArray plain = testsupport::readFile(copy);
        // Rules out a missing or empty copy, which could otherwise equal an empty result of a
        // failed decryption below.
        ASSERT_TRUE(plain.contains("<")) << copy;
        // Opening the ".enc" file with the test's own key has to give back the plain copy byte for
        // byte, which shows that it was sealed for the certificate made in SetUp.
        EXPECT_EQ(components::pdfcrypt::decryptFile(
                      platform::os::joinPath(sandbox.componentFolder(),
                                             "pnpki_philhealth_eclaims_auth_cert.pem"),
                      key, copy + ".enc"),
                  plain);
        // The grid lists it.
        EXPECT_EQ(w.grdSupportDocList->TextMatrix(i + 1, 1), documents[i].code);
        // Grid row 0 is not a document, so document i is in row i + 1: CF4 in row 1, ESA in 2, CF5
        // in 3. Column 4 holds the raw file name without its extension.
        EXPECT_EQ(w.grdSupportDocList->TextMatrix(i + 1, 4), f[2]);
    }
    w.show();
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "frmSupportingDocuments_uploaded").isEmpty());
}

TEST_F(UploadEndToEnd, AWrongStorageAccountIsAnsweredWithItsCodeAndNothingIsRecorded) {
    // Changed after SetUp has loaded the configuration and before the upload, so the storage is
    // asked with this password.
    eclaims::gEClaimsSettings.PdfCloudStorageUserPw = "wrong";
    W& w = window();
    choose(w, "SOA");
    const QString scan = QDir(sandbox.root()).filePath("soa.pdf");
    testsupport::writeFile(scan, testsupport::pdfBytes(0, "statement"));
    // The queued path is the answer to the open-file dialog that Browse brings up.
    ui().queueChoice(scan);
    w.cmdAction_Click(W::kBrowse);
    ASSERT_EQ(ui().shown().size(), 1);
    // The same text that code G01_1_4_00000 gives in the storage answer tests: the user sees the
    // message, not the code.
    EXPECT_EQ(ui().last().text, "Cloud Access Denied");
    EXPECT_TRUE(records().isEmpty());
}

TEST_F(UploadEndToEnd, AnExpiredAttendingDoctorStopsTheAutoUpload) {
    addSwitch(eclaims::DoctorAccreditationCheckSwitch);
    eclaims::gProgramSettings.reset();
    eclaims::ProgramSettings().LoadProgramSettings();
    // The admission's doctor is the one whose accreditation ended in 2022.
    conn->Execute(
        "UPDATE BUILD_FILE.tbCoDoctor SET PhilHealthNum = '2345-6789012-3' WHERE DoctorID IN "
        "(SELECT DocCode FROM MEDICARE.tbMedDoctors WHERE IdNum = ?)",
        {QString(kAdmission)});
    // Loaded only after the switch and the doctor's number are in place, so the window works from
    // both.
    W& w = window();
    choose(w, "CF4");
    w.cmdAction_Click(W::kAutoCf4);
    ASSERT_EQ(ui().shown().size(), 1) << ui().last().text;
    EXPECT_TRUE(ui().last().text.contains("Status : Expired")) << ui().last().text;
    EXPECT_TRUE(ui().last().text.contains("End : 12-31-2022")) << ui().last().text;
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(records().isEmpty());
    // The early stop has to take the wait frame down too, or the window would be left looking
    // busy.
    EXPECT_FALSE(w.fraWait->isWaiting());
}

}  // namespace
