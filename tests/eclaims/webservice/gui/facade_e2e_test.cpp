// The facade over the sample hospital's own settings, through the real gateway and storage
// client, against the stand-in insurer on loopback: the online check, eligibility, an upload
// with its claim map, the claim's status until its voucher, the voucher, and a document upload.

#include <gtest/gtest.h>

#include <QDir>

#include "components/components.h"
#include "components/gateway.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/insurer_startup.h"
#include "eclaims/startup_fixture.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/webservice/online_check.h"
#include "host/app/insurer_link.h"
#include "insurer/server.h"
#include "support/insurer.h"

namespace {

// Drives one claim through the facade, with each answer supplying the key for the next question:
// the receipt's ticket number asks for the claim map, the map's series for the status, and the
// status's voucher number for the voucher. SetUp has to finish in its order, because the settings
// are loaded only after the module has been pointed at the running insurer. Message boxes are
// recorded by ui(), so a test can tell a silent success from a reported failure. The other tests
// change the global settings or credentials and watch how the same facade answers.
struct FacadeEndToEnd : testsupport::StartupFixture {
    std::unique_ptr<insurer::Server> server;

    void SetUp() override {
        // Set before the base SetUp, so the flag is already in place when the base prepares the
        // sandbox.
        keepSampleConfiguration = true;
        StartupFixture::SetUp();
        components::registerStandardComponents();
        server = testsupport::startInsurer(sandbox.root() + "/insurer");
        // What start-up settles for the billing office.
        testsupport::pointModuleAtInsurer(*conn, sandbox.componentFolder(), *server);
        // Any settings object made earlier is dropped here, so the load below starts afresh and
        // takes in what was just written for the insurer.
        eclaims::gProgramSettings.reset();
        eclaims::ProgramSettings().LoadProgramSettings();
    }
    void TearDown() override {
        // The server goes last, so it still answers while the base fixture is being taken down.
        StartupFixture::TearDown();
        server.reset();
    }
    eclaims::clsServiceFacade& facade() { return eclaims::ServiceFacade(); }
};

// Patient and member are two different people here: JOSE, born 2010, is the patient and JUAN, born
// 1980, is the member. The test can therefore tell from the first name whether the two were mixed
// up. Dates are month-day-year text, and the patient's address is left empty.
eclaims::EligibilityRequest childOfJuan() {
    eclaims::EligibilityRequest r;
    r.MemberPin = "190512345678";
    r.Member = {"",          "JUAN",
                "DELA CRUZ", "SANTOS",
                "JR.",       "03-15-1980",
                "M",         {"123 RIZAL ST", "PARIAN", "CALAMBA", "LAGUNA", "4027", ""}};
    r.MemberAddress = "123 RIZAL ST, PARIAN, CALAMBA, LAGUNA";
    r.PatientIs = "C";
    r.AdmissionDate = "03-10-2025";
    r.DischargeDate = "03-12-2025";
    r.Patient = {"", "JOSE", "DELA CRUZ", "REYES", "", "05-20-2010", "M", {}};
    r.MemberType = "S";
    r.Employer = {"200000000011", "MABUHAY", ""};
    r.FixedBlank = "";
    r.FixedZero1 = "0";
    r.FixedZero2 = "0";
    r.CallType = "1";
    r.IsHemodialysis = "N";
    return r;
}

TEST_F(FacadeEndToEnd, EligibilityUploadClaimMapStatusAndVoucher) {
    // These are assertions because the rest of the test leans on them: the user name is compared
    // again in the receipt, the flag sends the upload through encryption, and the switch has to
    // exist for the online check to be worth passing.
    ASSERT_EQ(eclaims::gServiceCredentials.UserName, "BGH_WS_USER");
    ASSERT_TRUE(eclaims::gEClaimsSettings.IsEncryptXmlPayLoadData);
    ASSERT_TRUE(eclaims::ProgramSettings().IsProgramSettingExists(eclaims::OnlineCheckSwitch));
    EXPECT_TRUE(eclaims::modUtils::PassesOnlineCheck());
    EXPECT_FALSE(ui().anyShown()) << ui().last().text.toStdString();

    const eclaims::EligibilityResult e = facade().IsClaimEligible(childOfJuan());
    EXPECT_EQ(e.isOk, "YES");
    EXPECT_EQ(e.Patient.Patient.FirstName, "JOSE");
    EXPECT_EQ(e.Member.MemberNumber, "190512345678");
    ASSERT_EQ(ui().shown().size(), 1);  // the translated answer, an information box
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Information);

    // The claim document goes encrypted with the hospital's payload password.
    const QString document = R"(<eCLAIMS pUserName="BGH_WS_USER" pHospitalCode="300571">
      <eTRANSMITTAL pHospitalTransmittalNo="3005712603001" pTotalClaims="1">
        <CLAIM pClaimNumber="300571-E2E-1">
          <CF1 pMemberPIN="190512345678" pPatientLastName="DELA CRUZ" pPatientFirstName="JUAN"
               pPatientMiddleName="SANTOS" pPatientSuffix="JR."/>
          <CF2 pAdmissionDate="03-01-2025" pDischargeDate="03-04-2025">
            <PROFESSIONALS pDoctorAccreCode="123456789012" pDoctorLastName="SANTOS"
                           pDoctorFirstName="RICARDO"/>
          </CF2>
          <ALLCASERATE><CASERATE pCaseRateCode="CR0002" pCaseRateAmount="6000"/></ALLCASERATE>
          <DOCUMENTS><DOCUMENT pDocumentType="SOA" pDocumentURL="http://127.0.0.1/f/1"/></DOCUMENTS>
        </CLAIM>
      </eTRANSMITTAL></eCLAIMS>)";
    // The eligibility answer left one box behind; without clearing it the check after the upload
    // would trip over that box.
    ui().clear();
    const eclaims::ElectronicReceipt receipt = facade().EClaimsUpload(document);
    ASSERT_FALSE(ui().anyShown()) << ui().last().text.toStdString();
    EXPECT_EQ(receipt.TotalClaims, "1");
    EXPECT_EQ(receipt.HospitalTransmittalNo, "3005712603001");
    EXPECT_EQ(receipt.Credentials.UserName, "BGH_WS_USER");
    EXPECT_EQ(receipt.Credentials.Password, "********");
    // The password must be absent from the raw answer as well as masked in the parsed credentials,
    // since the xml text is kept with the receipt.
    EXPECT_FALSE(receipt.xml.contains(eclaims::gServiceCredentials.Password));
    // This ties the parsed ticket number to the one in the xml. An empty number would match here
    // too, which is why the next line insists that it is not empty.
    EXPECT_TRUE(receipt.xml.contains("pReceiptTicketNumber=\"" + receipt.ReceiptTicketNumber));
    ASSERT_FALSE(receipt.ReceiptTicketNumber.isEmpty());

    const eclaims::UploadedClaimsMap map =
        facade().GetUploadedClaimsMap(receipt.ReceiptTicketNumber);
    ASSERT_EQ(map.Mapping.size(), 1);
    EXPECT_EQ(map.Mapping[0].ClaimNumber, "300571-E2E-1");
    const QString series = map.Mapping[0].ClaimSeriesLhio;

    eclaims::ClaimStatusResult status;
    // Each answer replaces the one before, so the checks below see only the fifth. By then the
    // claim must have reached its final state, with payment details filled in.
    for (int i = 0; i < 5; ++i) status = facade().GetClaimStatus(series);
    ASSERT_EQ(status.Claim.size(), 1);
    EXPECT_EQ(status.Claim[0].Status, "WITH CHEQUE");
    // Guards the Payee[0] read in the voucher request below.
    ASSERT_FALSE(status.Claim[0].Payment.Payee.isEmpty());

    const eclaims::VoucherDetails v =
        facade().GetVoucherDetails(status.Claim[0].Payment.Payee[0].voucherNo);
    ASSERT_EQ(v.Claim.size(), 1);
    EXPECT_EQ(v.Claim[0].ClaimSeriesLhio, series);
    // The two totals can be equal because the voucher covers just this one claim, as the size
    // check above establishes.
    EXPECT_EQ(v.Summary.TotalAmount, status.Claim[0].Payment.TotalClaimAmountPaid);

    // A series of another hospital's claim, or none at all, is not an error the user sees: the
    // insurer answers that it does not know it.
    const eclaims::ClaimStatusResult unknown = facade().GetClaimStatus("999999999999");
    // An unknown series still gives one entry, so a list that is not empty does not mean the claim
    // was found; the status text has to be read.
    ASSERT_EQ(unknown.Claim.size(), 1);
    EXPECT_EQ(unknown.Claim[0].Status, "CLAIM SERIES NOT FOUND");
    EXPECT_FALSE(ui().anyShown());

    // The sample's paid voucher belongs to this hospital too.
    EXPECT_EQ(facade().GetVoucherDetails("2024-07-000123").Claim.size(), 2);
}

TEST_F(FacadeEndToEnd, ADocumentInAMixedCaseFolderIsUploadedToTheStorage) {
    // The path mixes upper and lower case, has a space in a folder name and carries two
    // extensions. If its case were changed on the way, a case-sensitive file system would not find
    // the file.
    const QString path = QDir(sandbox.root()).filePath("Scans/Patient Files/Lab_Result.PDF.enc");
    testsupport::writeFile(path, "sealed document bytes");
    const QString stored = facade().UploadEncryptedFile(path, "LAB", "IP-000123", "PDF");
    // Success and failure come back in the same string: an address beginning with http, or a
    // result code as in the second call below.
    EXPECT_TRUE(stored.startsWith("http")) << stored.toStdString();
    EXPECT_FALSE(ui().anyShown()) << ui().last().text.toStdString();

    // A wrong storage password is the storage's result code, passed on as it is.
    eclaims::gEClaimsSettings.PdfCloudStorageUserPw = "wrong";
    // File and arguments are those of the first upload, so only the changed password can account
    // for the different result.
    EXPECT_EQ(facade().UploadEncryptedFile(path, "LAB", "IP-000123", "PDF"), "G01_1_4_00000");
}

TEST_F(FacadeEndToEnd, TheOutPatientDeskUsesItsOwnAccountAndPayloadPassword) {
    // The desk is named only in this call. The credentials are fetched after it, once the desk's
    // settings are in the global.
    eclaims::gEClaimsSettings = eclaims::modLocalDBData::LoadEClaimsSettings("OPD");
    eclaims::gServiceCredentials = eclaims::modLocalDBData::GetServiceCredentials();
    ASSERT_EQ(eclaims::gServiceCredentials.UserName, "BGH_OPD_USER");
    const eclaims::HospitalSearchResult h = facade().SearchHospital("BAYANIHAN");
    ASSERT_EQ(h.Hospital.size(), 1);
    EXPECT_EQ(h.Hospital[0].AccreCode, "H92006571");
    EXPECT_FALSE(ui().anyShown()) << ui().last().text.toStdString();
}

}  // namespace
