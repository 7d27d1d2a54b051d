// Required documents of a returned claim end to end: the real gateway, storage client and PDF
// encryptor against the stand-in insurer on loopback. A claim goes up without documents, is
// inquired until the insurer returns it, its documents go to the insurer's storage and are sent
// with "&Submit"; the insurer refuses a document it never stored. A claim signature form goes
// to the same storage and is recorded.

#include <QDir>
#include <QFile>

#include "components/components.h"
#include "components/testcert.h"
#include "eclaims/claimdoc/claimdoc.h"
#include "eclaims/common/globals.h"
#include "eclaims/documents/documents.h"
#include "eclaims/documents/gui/frmClaimSummaryUpload.h"
#include "eclaims/documents/gui/frmRequiredDocuments.h"
#include "eclaims/documents/gui/frmSupportingDocuments.h"
#include "eclaims/documents/gui/install.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/hospitaldb/supportingdocs.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/insurer_startup.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "host/app/insurer_link.h"
#include "insurer/server.h"
#include "platform/os/os.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"
#include "support/insurer.h"
#include "support/pdf_bytes.h"

namespace {

using eclaims::frmRequiredDocuments;
using W = frmRequiredDocuments;

// Takes a claim through its whole course against a running insurer on loopback: it is sent without
// documents, inquired until it is returned, given its documents and submitted again. The helpers
// each cover one stage, and the tests join them in that order, since documents are asked for once
// the claim has been returned. A claim is known by its series and its documents by an owner, which
// is the admission number or, for a claim without one, the series itself. Afterwards both sides
// are checked: the local tables and the insurer's own status.
struct RequiredDocumentsEndToEnd : testsupport::HospitalFixtureOver<testsupport::HostHospital> {
    std::unique_ptr<insurer::Server> server;
    QString idNum;

    void SetUp() override {
        HospitalFixtureOver::SetUp();
        components::registerStandardComponents();
        server = testsupport::startInsurer(sandbox.root() + "/insurer");
        // Needs the running server, whose address goes into the module's settings, so it follows
        // the start.
        testsupport::pointModuleAtInsurer(*conn, sandbox.componentFolder(), *server);
        eclaims::gPatientFilesDb = "Patient_Files";
        eclaims::gPatientDocsTable = "tbPatientEClaimsDocs";
        // Writes a self-signed certificate into the component folder under the file name given
        // here, before a document is encrypted. Its key goes to a separate folder below the
        // sandbox root.
        components::makeSelfSignedCertificate(
            QDir(sandbox.componentFolder()).filePath("pnpki_philhealth_eclaims_auth_cert.pem"),
            QDir(sandbox.root()).filePath("keys/insurer.key"));
        eclaims::InstallClaimDocumentBuilder();
        eclaims::InstallDocumentsWindows();
        turnOn(eclaims::OnlineCheckSwitch);
        turnOn(eclaims::RequiredDocumentsCheckSwitch);
        // The tests count the log rows, so rows from the sample hospital must not be among them.
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsUserLogs");
        // Takes the lowest admission number that both the module's and the hospital's patient
        // tables know, so each run works on the same patient.
        idNum = scalar(
            "SELECT p.IdNum FROM MEDICARE.tbMedPatient p JOIN PATIENT_DATA.tbpatient a ON "
            "a.IdNum = p.IdNum ORDER BY p.IdNum LIMIT 1");
        ASSERT_NE(idNum, "<none>");
        // Old claims and documents of this admission would show up in the flags and be offered for
        // submission, so they are removed.
        for (const char* t :
             {"MEDICARE.tbMedElectronicClaims", "MEDICARE.tbMedSupportingDocuments"})
            conn->Execute(QString("DELETE FROM %1 WHERE IdNum = ?").arg(t), {idNum});
    }
    // The windows go first and the server last, so the insurer is still there while the windows
    // and the fixture are taken down.
    void TearDown() override {
        W::release();
        eclaims::frmSupportingDocuments::release();
        eclaims::frmClaimSummaryUpload::release();
        eclaims::UninstallDocumentsWindows();
        eclaims::SetClaimDocumentBuilderFactory({});
        HospitalFixtureOver::TearDown();
        server.reset();
    }
    eclaims::clsServiceFacade& facade() { return eclaims::ServiceFacade(); }
    QStringList messages() {
        QStringList out;
        for (const auto& m : ui().shown()) out << m.text;
        return out;
    }

    // A claim of this hospital sent without any document; its claim series.
    QString uploadUndocumentedClaim(const QString& claimNumber) {
        // The claim number replaces both marks: "E2E-RTH-1" becomes the claim number and also the
        // end of the transmittal number, which keeps the transmittals of different tests apart.
        const QString document = QString(R"(<eCLAIMS pUserName="BGH_WS_USER" pHospitalCode="300571">
      <eTRANSMITTAL pHospitalTransmittalNo="3005712603%1" pTotalClaims="1">
        <CLAIM pClaimNumber="%1">
          <CF1 pMemberPIN="190512345678" pPatientLastName="DELA CRUZ" pPatientFirstName="JUAN"
               pPatientMiddleName="SANTOS" pPatientSuffix="JR."/>
          <CF2 pAdmissionDate="03-01-2025" pDischargeDate="03-04-2025">
            <PROFESSIONALS pDoctorAccreCode="123456789012" pDoctorLastName="SANTOS"
                           pDoctorFirstName="RICARDO"/>
          </CF2>
          <ALLCASERATE><CASERATE pCaseRateCode="CR0002" pCaseRateAmount="6000"/></ALLCASERATE>
          <DOCUMENTS/>
        </CLAIM>
      </eTRANSMITTAL></eCLAIMS>)")
                                     .arg(claimNumber);
        const eclaims::ElectronicReceipt receipt = facade().EClaimsUpload(document);
        const eclaims::UploadedClaimsMap map =
            facade().GetUploadedClaimsMap(receipt.ReceiptTicketNumber);
        // Anything but exactly one mapped claim gives an empty series, which the tests catch by
        // asserting a length of 12.
        return map.Mapping.size() == 1 ? map.Mapping[0].ClaimSeriesLhio : QString();
    }
    // The insurer's status of the claim after up to `times` inquiries, stopping at `until`.
    QString inquire(const QString& series, const QString& until = {}, int times = 1) {
        QString status;
        // With the defaults this asks once. With "RETURN" and 4 it asks again after an empty or
        // different status and stops at the first match, so the result is the last status
        // received.
        for (int i = 0; i < times && (status.isEmpty() || status != until); ++i) {
            const eclaims::ClaimStatusResult r = facade().GetClaimStatus(series);
            status = r.Claim.isEmpty() ? QString() : r.Claim[0].Status;
        }
        return status;
    }
    // A document encrypted and stored in the insurer's storage as the upload does it; its
    // address.
    QString storeDocument(const QString& owner, const QString& code) {
        QDir().mkpath(sandbox.root() + "/scans");
        const QString pdf = QDir(sandbox.root()).filePath("scans/" + owner + code + ".PDF");
        testsupport::writeFile(pdf, "%PDF-1.4 " + code.toUtf8());
        facade().Encrypt(pdf);
        // Uploads the ".enc" file that Encrypt leaves beside the PDF; the plain file stays in the
        // scans folder.
        return facade().UploadEncryptedFile(pdf + ".enc", code, owner, "PDF");
    }
    // Uploads a scanned document of each code in the supporting-documents window, "For RTH"
    // ticked unless the window ticks it itself (a claim of another provider).
    void uploadForRth(eclaims::frmSupportingDocuments& w, const QString& owner,
                      const QStringList& codes) {
        // The handler is called when the box is still unticked. A window that ticked the box
        // itself has it disabled, and is left as it is.
        if (!w.chkForRth->isChecked()) {
            w.chkForRth->setChecked(true);
            w.chkForRth_Click();
        }
        for (const QString& code : codes) {
            const QList<eclaims::DocumentType>& types = w.DocumentTypes();
            int position = 0;
            while (position < types.size() && types[position].DocumentCode != code) ++position;
            // A code the insurer's list does not offer ends this helper before an index past the
            // end is selected.
            ASSERT_LT(position, types.size()) << code;
            w.cmbDocumentType->setCurrentIndex(position);
            w.cmbDocumentType_Click();
            QDir().mkpath(sandbox.root() + "/scans");
            const QString pdf = QDir(sandbox.root()).filePath("scans/" + owner + code + ".pdf");
            testsupport::writeFile(pdf, testsupport::pdfBytes(0, code.toUtf8()));
            // One choice is queued for each browse, right before it, so every code gets its own
            // file.
            ui().queueChoice(pdf);
            w.cmdAction_Click(eclaims::frmSupportingDocuments::kBrowse);
        }
    }
    // Writes the document row directly, without the window or an upload, so a test can record an
    // address that the insurer has not given out.
    void recordRequired(const QString& owner, const QString& code, const QString& url) {
        ASSERT_TRUE(eclaims::modLocalDBData::SaveSupportingDocument(
            owner, code, url, "E2E", platform::os::now(), true, "", owner + ";" + code, "PDF", ""));
    }
    // Opens the window as the claims inquiry does and presses "&Submit" in it.
    void submit(const QString& admission, const QString& series,
                std::function<void(W&)> before = {}) {
        // The script is registered before the window opens and closes it at the end, otherwise
        // Open would not return. The callback runs before "&Submit" and is copied into the script.
        testsupport::whenOpened<W>(sandbox, [before](W& w) {
            if (before) before(w);
            w.cmdAction[W::kSubmit]->click();
            w.cmdAction[W::kClose]->click();
        });
        eclaims::RequiredDocumentsWindow.Open({admission, series, "DELA CRUZ, JUAN", ""});
    }
    QString hospNum() {
        return scalar("SELECT HospNum FROM PATIENT_DATA.tbpatient WHERE IdNum = ?", {idNum});
    }
    QString refiled(const QString& series) {
        return scalar(
            "SELECT DateRefiled FROM MEDICARE.tbMedElectronicClaims WHERE "
            "ClaimSeriesLhio = ?",
            {series});
    }
    // A missing submission mark reads as 0, so documents that were not sent look the same whether
    // the column is null or 0. The order by code keeps the expected lists fixed.
    QStringList flags(const QString& owner) {
        return rows(
            "SELECT DocumentCode, COALESCE(IsSubmitted, 0) FROM "
            "MEDICARE.tbMedSupportingDocuments WHERE IdNum = ? ORDER BY DocumentCode",
            {owner});
    }
};

TEST_F(RequiredDocumentsEndToEnd, AReturnedClaimsDocumentsAreSentAndTheClaimMovesOn) {
    const QString series = uploadUndocumentedClaim("E2E-RTH-1");
    ASSERT_EQ(series.size(), 12) << ui().last().text;
    // Saving the series creates the local claim row, which the update then ties to the admission.
    // Without that tie the window would find no claim for this patient.
    eclaims::modLocalDBData::SaveClaimSeries(series, "TCN");
    conn->Execute("UPDATE MEDICARE.tbMedElectronicClaims SET IdNum = ? WHERE ClaimSeriesLhio = ?",
                  {idNum, series});
    // The insurer does not return the claim at once, so up to four inquiries are allowed.
    ASSERT_EQ(inquire(series, "RETURN", 4), "RETURN");

    {
        // The block ends the supporting-documents window before the required-documents window is
        // opened, so the submission reads the documents from the table.
        eclaims::frmSupportingDocuments& docs = eclaims::frmSupportingDocuments::instance();
        docs.idNum = idNum;
        docs.HospNum = hospNum();
        docs.Load();
        uploadForRth(docs, idNum, {"POR", "MBC", "CAE"});
        eclaims::frmSupportingDocuments::release();
    }
    ASSERT_FALSE(ui().anyShown()) << ui().last().text;
    // The addresses must be the insurer's own: they show that the files really went to its storage
    // and were not just recorded locally.
    for (const QString& url :
         rows("SELECT DocumentUrl FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ? AND "
              "IsRequired = 1",
              {idNum}))
        EXPECT_TRUE(url.startsWith(testsupport::insurerBase(*server) + "/storage/files/")) << url;
    ui().clear();
    submit(idNum, series);
    EXPECT_EQ(ui().last().text,
              "Submission of the required document has been completed successfully!");
    EXPECT_NE(refiled(series), "<null>");
    // All three documents carry the submission mark after one press of the button.
    EXPECT_EQ(flags(idNum), (QStringList{"CAE|1", "MBC|1", "POR|1"}));
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsUserLogs", "Action = 'ADD-REQUIRED-DOCUMENTS'"), 1);
    // Asks the insurer again, because the local marks alone would not show that it accepted the
    // documents.
    const eclaims::ClaimStatusResult after = facade().GetClaimStatus(series);
    ASSERT_EQ(after.Claim.size(), 1);
    EXPECT_NE(after.Claim[0].Status, "RETURN");
    EXPECT_FALSE(after.Claim[0].ClaimDateRefile.isEmpty());
}

TEST_F(RequiredDocumentsEndToEnd, AClaimWithoutLocalAdmissionGetsItsDocumentsThroughAdd) {
    const QString series = uploadUndocumentedClaim("E2E-RTH-2");
    ASSERT_EQ(series.size(), 12);
    // The claim row is left without an admission number, as for a claim that this hospital's
    // patient tables do not know.
    eclaims::modLocalDBData::SaveClaimSeries(series, "TCN-OTHER");
    ASSERT_EQ(inquire(series, "RETURN", 4), "RETURN");
    // In the supporting-documents window the user uploads the claim's documents.
    int added = 0;
    // Registered before the required-documents window opens, since the "Add" click inside that
    // window is what brings this one up.
    testsupport::whenOpened<eclaims::frmSupportingDocuments>(
        sandbox, [&](eclaims::frmSupportingDocuments& docs) {
            ++added;
            EXPECT_TRUE(docs.chkForRth->isChecked());
            EXPECT_FALSE(docs.chkForRth->isEnabled());
            // With no admission, the documents are filed under the claim series, and the flags and
            // the log below are read by that series too.
            uploadForRth(docs, series, {"POR", "MBC", "CAE"});
            docs.cmdAction_Click(eclaims::frmSupportingDocuments::kClose);
        });
    ui().clear();
    submit("", series, [](W& w) {
        w.cmdAction[W::kAddDocuments]->click();
        // Back from the inner window, the list already shows the three new documents, so they can
        // be submitted without opening the window again.
        EXPECT_EQ(w.grdRequirements->lookupRowCount(), 3);
    });
    // Proves that the inner script ran, and ran once; its own checks would otherwise be skipped
    // unnoticed.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(ui().last().text,
              "Submission of the required document has been completed successfully!");
    EXPECT_EQ(flags(series), (QStringList{"CAE|1", "MBC|1", "POR|1"}));
    EXPECT_TRUE(scalar("SELECT Description FROM MEDICARE.tbMedEClaimsUserLogs WHERE Action = "
                       "'ADD-REQUIRED-DOCUMENTS'")
                    .startsWith("patIdNum: " + series + " <DOCUMENTS>"));
    EXPECT_NE(inquire(series), "RETURN");
}

TEST_F(RequiredDocumentsEndToEnd, ADocumentTheInsurerNeverStoredIsRefusedAndNothingChanges) {
    const QString series = uploadUndocumentedClaim("E2E-RTH-3");
    ASSERT_EQ(series.size(), 12);
    eclaims::modLocalDBData::SaveClaimSeries(series, "TCN");
    conn->Execute("UPDATE MEDICARE.tbMedElectronicClaims SET IdNum = ? WHERE ClaimSeriesLhio = ?",
                  {idNum, series});
    ASSERT_EQ(inquire(series, "RETURN", 4), "RETURN");
    const QString stored = storeDocument(idNum, "POR");
    recordRequired(idNum, "POR", stored);
    // Keeps the storage address up to its last slash and puts 32 letters f in place of the
    // document's id: a well-formed address for a document that was not stored.
    recordRequired(idNum, "MBC", stored.left(stored.lastIndexOf('/') + 1) + QString(32, 'f'));
    recordRequired(idNum, "CAE", storeDocument(idNum, "CAE"));
    ui().clear();
    submit(idNum, series);
    EXPECT_EQ(ui().last().text, "Submission of the required document has been failed!");
    EXPECT_EQ(refiled(series), "<null>");
    // The POR and CAE documents are in the storage, yet none of the three is marked: one refused
    // document fails the submission as a whole.
    EXPECT_EQ(flags(idNum), (QStringList{"CAE|0", "MBC|0", "POR|0"}));
    // The attempt itself leaves one log row even though it was refused.
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsUserLogs"), 1);
    // The insurer's view has not changed either, so the claim is still open for another
    // submission.
    EXPECT_EQ(inquire(series), "RETURN");
}

TEST_F(RequiredDocumentsEndToEnd, ASignatureFormIsUploadedStoredAndRecorded) {
    // With this switch on, the upload also files a plain copy in the patient files, which is
    // checked further down.
    turnOn(eclaims::DocumentDumpSwitch);
    using S = eclaims::frmClaimSummaryUpload;
    S& w = S::instance();
    w.Load();
    w.txtSearchKey->setText(idNum);
    w.cmdFetch->click();
    ASSERT_EQ(w.grdLeftPatientList->lookupRowCount(), 1);
    // Row 1 is the patient just fetched, as row 0 holds the headings; the upload works on the row
    // clicked here.
    w.grdLeftPatientList->setRow(1);
    w.grdLeftPatientList_Click();
    const QString form = QDir(sandbox.root()).filePath("signed form.pdf");
    testsupport::writeFile(form, testsupport::pdfBytes(0, "signed"));
    // The form is chosen first and sent with a separate button, unlike the supporting-documents
    // window, where browsing uploads at once.
    ui().queueChoice(form);
    w.cmdAction[S::kBrowse]->click();
    w.cmdAction[S::kUpload]->click();
    EXPECT_EQ(messages(), QStringList{"Import RawPDFData Successfully"});

    const QStringList recorded = rows(
        "SELECT DocumentUrl, RawFileName, FileType, IsRequired FROM "
        "MEDICARE.tbMedSupportingDocuments WHERE IdNum = ? AND DocumentCode = 'SCF'",
        {idNum});
    ASSERT_EQ(recorded.size(), 1);
    const QString url = recorded[0].section('|', 0, 0);
    // The last part of the address is the document's id, and the insurer's storage folder keeps
    // the file under that same name.
    const QString id = url.section('/', -1);
    ASSERT_TRUE(url.startsWith(testsupport::insurerBase(*server) + "/storage/files/")) << url;
    // The raw name ends in the code SCF and series number 1. The final 0 says that a signature
    // form is not a required document.
    EXPECT_TRUE(recorded[0].endsWith(";SCF;1|PDF|0")) << recorded[0];
    // The insurer holds the encrypted form, not the plain one.
    const QByteArray kept = testsupport::readFile(sandbox.root() + "/insurer/storage/" + id);
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_NE(kept, testsupport::pdfBytes(0, "signed"));
    // The copy in the patient files bears the recorded raw name with ".PDF" added, so the two
    // tables can be matched by name.
    EXPECT_EQ(count("Patient_Files.tbPatientEClaimsDocs", "HospNum = ? AND FileName = ?",
                    {hospNum(), recorded[0].section('|', 1, 1) + ".PDF"}),
              1);
    // After the upload the admission appears in the first row of the right-hand list.
    EXPECT_EQ(w.grdRightPatientList->TextMatrix(1, S::kAdmissionColumn), idNum);
}

}  // namespace
