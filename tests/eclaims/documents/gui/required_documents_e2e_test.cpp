// Required documents of a returned claim end to end: the real gateway, storage client and PDF
// encryptor against the stand-in insurer on loopback. A claim goes up without documents, is
// inquired until the insurer returns it, its documents go to the insurer's storage and are sent
// with "&Submit"; the insurer refuses a document it never stored.

#include <QDir>
#include <QFile>

#include "components/components.h"
#include "components/testcert.h"
#include "eclaims/claimdoc/claimdoc.h"
#include "eclaims/common/globals.h"
#include "eclaims/documents/documents.h"
#include "eclaims/documents/gui/frmRequiredDocuments.h"
#include "eclaims/documents/gui/install.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/hospitaldb/supportingdocs.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "host/app/insurer_link.h"
#include "insurer/server.h"
#include "platform/os/os.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"
#include "support/insurer.h"

namespace {

using eclaims::frmRequiredDocuments;
using W = frmRequiredDocuments;

struct RequiredDocumentsEndToEnd : testsupport::HospitalFixtureOver<testsupport::HostHospital> {
    std::unique_ptr<insurer::Server> server;
    QString idNum;

    void SetUp() override {
        HospitalFixtureOver::SetUp();
        components::registerStandardComponents();
        server = testsupport::startInsurer(sandbox.root() + "/insurer");
        host::pointAtInsurer(*conn, sandbox.componentFolder(), testsupport::insurerBase(*server));
        eclaims::gEClaimsSettings = eclaims::modLocalDBData::LoadEClaimsSettings("HOSPITAL");
        eclaims::gServiceCredentials = eclaims::modLocalDBData::GetServiceCredentials();
        eclaims::gGatewayEndpoint = server->endpointAddress();
        eclaims::gPatientFilesDb = "Patient_Files";
        eclaims::gPatientDocsTable = "tbPatientEClaimsDocs";
        components::makeSelfSignedCertificate(
            QDir(sandbox.componentFolder()).filePath("pnpki_philhealth_eclaims_auth_cert.pem"),
            QDir(sandbox.root()).filePath("keys/insurer.key"));
        eclaims::InstallClaimDocumentBuilder();
        eclaims::InstallDocumentsWindows();
        turnOn(eclaims::OnlineCheckSwitch);
        turnOn(eclaims::RequiredDocumentsCheckSwitch);
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsUserLogs");
        idNum = scalar(
            "SELECT p.IdNum FROM MEDICARE.tbMedPatient p JOIN PATIENT_DATA.tbpatient a ON "
            "a.IdNum = p.IdNum ORDER BY p.IdNum LIMIT 1");
        ASSERT_NE(idNum, "<none>");
        for (const char* t :
             {"MEDICARE.tbMedElectronicClaims", "MEDICARE.tbMedSupportingDocuments"})
            conn->Execute(QString("DELETE FROM %1 WHERE IdNum = ?").arg(t), {idNum});
    }
    void TearDown() override {
        W::release();
        eclaims::UninstallDocumentsWindows();
        eclaims::SetClaimDocumentBuilderFactory({});
        HospitalFixtureOver::TearDown();
        server.reset();
    }
    eclaims::clsServiceFacade& facade() { return eclaims::ServiceFacade(); }

    // A claim of this hospital sent without any document; its claim series.
    QString uploadUndocumentedClaim(const QString& claimNumber) {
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
        return map.Mapping.size() == 1 ? map.Mapping[0].ClaimSeriesLhio : QString();
    }
    // The insurer's status of the claim after up to `times` inquiries, stopping at `until`.
    QString inquire(const QString& series, const QString& until = {}, int times = 1) {
        QString status;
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
        return facade().UploadEncryptedFile(pdf + ".enc", code, owner, "PDF");
    }
    void recordRequired(const QString& owner, const QString& code, const QString& url) {
        ASSERT_TRUE(eclaims::modLocalDBData::SaveSupportingDocument(
            owner, code, url, "E2E", platform::os::now(), true, "", owner + ";" + code, "PDF", ""));
    }
    // Opens the window as the claims inquiry does and presses "&Submit" in it.
    void submit(const QString& admission, const QString& series,
                std::function<void(W&)> before = {}) {
        testsupport::whenOpened<W>(sandbox, [before](W& w) {
            if (before) before(w);
            w.cmdAction[W::kSubmit]->click();
            w.cmdAction[W::kClose]->click();
        });
        eclaims::OpenWindow("frmRequiredDocuments", {{"idNum", admission},
                                                     {"ClaimSeriesLhio", series},
                                                     {"PatientName", "DELA CRUZ, JUAN"},
                                                     {"ConfinementPeriod", ""}});
    }
    QString refiled(const QString& series) {
        return scalar(
            "SELECT DateRefiled FROM MEDICARE.tbMedElectronicClaims WHERE "
            "ClaimSeriesLhio = ?",
            {series});
    }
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
    eclaims::modLocalDBData::SaveClaimSeries(series, "TCN");
    conn->Execute("UPDATE MEDICARE.tbMedElectronicClaims SET IdNum = ? WHERE ClaimSeriesLhio = ?",
                  {idNum, series});
    ASSERT_EQ(inquire(series, "RETURN", 4), "RETURN");

    for (const char* code : {"POR", "MBC", "CAE"}) {
        const QString url = storeDocument(idNum, code);
        ASSERT_TRUE(url.startsWith("http://127.0.0.1:")) << url;
        recordRequired(idNum, code, url);
    }
    ui().clear();
    submit(idNum, series);
    EXPECT_EQ(ui().last().text,
              "Submission of the required document has been completed successfully!");
    EXPECT_NE(refiled(series), "<null>");
    EXPECT_EQ(flags(idNum), (QStringList{"CAE|1", "MBC|1", "POR|1"}));
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsUserLogs", "Action = 'ADD-REQUIRED-DOCUMENTS'"), 1);
    const eclaims::ClaimStatusResult after = facade().GetClaimStatus(series);
    ASSERT_EQ(after.Claim.size(), 1);
    EXPECT_NE(after.Claim[0].Status, "RETURN");
    EXPECT_FALSE(after.Claim[0].ClaimDateRefile.isEmpty());
}

TEST_F(RequiredDocumentsEndToEnd, AClaimWithoutLocalAdmissionGetsItsDocumentsThroughAdd) {
    const QString series = uploadUndocumentedClaim("E2E-RTH-2");
    ASSERT_EQ(series.size(), 12);
    eclaims::modLocalDBData::SaveClaimSeries(series, "TCN-OTHER");
    ASSERT_EQ(inquire(series, "RETURN", 4), "RETURN");
    // The supporting-documents window, where the user uploads the claim's documents.
    testsupport::WindowStandIns windows;
    windows.add(eclaims::SupportingDocumentsWindow,
                [this](const eclaims::SupportingDocumentsInput& in) {
                    for (const char* code : {"POR", "MBC", "CAE"})
                        recordRequired(in.idNum, code, storeDocument(in.idNum, code));
                    return QVariantMap{};
                });
    ui().clear();
    submit("", series, [](W& w) { w.cmdAction[W::kAddDocuments]->click(); });
    EXPECT_EQ(windows.openings.size(), 1);
    EXPECT_EQ(ui().last().text,
              "Submission of the required document has been completed successfully!");
    EXPECT_EQ(flags(series), (QStringList{"CAE|1", "MBC|1", "POR|1"}));
    EXPECT_EQ(scalar("SELECT Description FROM MEDICARE.tbMedEClaimsUserLogs")
                  .startsWith("patIdNum: " + series + " <DOCUMENTS>"),
              true);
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
    recordRequired(idNum, "MBC", stored.left(stored.lastIndexOf('/') + 1) + QString(32, 'f'));
    recordRequired(idNum, "CAE", storeDocument(idNum, "CAE"));
    ui().clear();
    submit(idNum, series);
    EXPECT_EQ(ui().last().text, "Submission of the required document has been failed!");
    EXPECT_EQ(refiled(series), "<null>");
    EXPECT_EQ(flags(idNum), (QStringList{"CAE|0", "MBC|0", "POR|0"}));
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsUserLogs"), 1);
    EXPECT_EQ(inquire(series), "RETURN");
}

}  // namespace
