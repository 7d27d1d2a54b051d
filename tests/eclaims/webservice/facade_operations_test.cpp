// The service facade's web-service operations over a stand-in gateway: what reaches the gateway
// (credentials first, argument order, the conversions), how answers come back, and how each
// failure is reported.

#include <gtest/gtest.h>

#include "eclaims/common/deployment_settings.h"
#include "eclaims/common/globals.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/records/ws_masking.h"

namespace {

using components::AutomationError;
using platform::ui::Icon;
using testsupport::answerBag;
using testsupport::FacadeFixture;
using testsupport::texts;

// Creates an answer object by its ProgID and sets no values in it. It suits operations whose
// translation accepts an answer without data, and the ProgID must be registered when it is called.
QVariant emptyAnswer(const char* progId) {
    return components::toVariant(components::createObject(QString::fromLatin1(progId)));
}

// ---- construction ----------------------------------------------------------------------------

TEST_F(FacadeFixture, ConstructionSetsDemoModeThenSendsTheDeploymentsEncryptionSetting) {
    testsupport::writeFile(eclaims::deployment::SettingsFilePath(),
                           "[eClaims]\nXmlCryptPassPhrase=deployed phrase\n");
    // The settings file has to be written before this first use, because construction sends the
    // pass phrase found in it.
    eclaims::clsServiceFacade& first = facade();
    // The exact list checks both the order and that construction makes no other gateway call.
    EXPECT_EQ(gateway->members(), (QStringList{"RunInDemoMode", "XmlCryptSetting"}));
    EXPECT_EQ(gateway->argsOf("RunInDemoMode"), (QVariantList{true}));
    // The pass phrase comes from the settings file; the password and the flag come from the
    // settings row in gEClaimsSettings.
    EXPECT_EQ(gateway->argsOf("XmlCryptSetting"),
              (QVariantList{"deployed phrase", "payload pw", true}));
    EXPECT_FALSE(ui().anyShown());

    // One instance, one gateway: later uses neither create nor set up anything again.
    EXPECT_EQ(&facade(), &first);
    // Still the two calls made by construction.
    EXPECT_EQ(gateway->calls.size(), 2);

    // The settings window re-sends the setting with what the settings row holds now.
    eclaims::gEClaimsSettings.XmlEncryptDecryptPw = "new pw";
    // Changing the row does not reach the gateway by itself; UpdateXmlCryptSetting has to be
    // called afterwards.
    eclaims::gEClaimsSettings.IsEncryptXmlPayLoadData = false;
    facade().UpdateXmlCryptSetting();
    // The password and the flag follow the row, while the pass phrase stays the one from the file.
    EXPECT_EQ(gateway->argsOf("XmlCryptSetting"),
              (QVariantList{"deployed phrase", "new pw", false}));
    // Sending the setting again does not repeat the demo mode call.
    EXPECT_EQ(gateway->members().count("RunInDemoMode"), 1);

    // Unloading the module lets the gateway go.
    eclaims::UnloadModule();
    EXPECT_EQ(eclaims::gServiceFacade, nullptr);
}

// The facade is still constructed when its gateway cannot be. Construction shows one message, and
// after that each operation returns its failure value instead of throwing.
TEST_F(FacadeFixture, GatewayThatCannotBeCreatedIsReportedOnceThenEachCallFailsOnItsOwn) {
    // Takes over the gateway's ProgID for this test. It must be in place before the first facade
    // call, which is when the gateway is created.
    components::ScopedProgId broken("QueltaElectronicClaims", []() -> components::ObjectPtr {
        throw AutomationError("ActiveX component can't create object");
    });
    facade();
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text,
              "Can't connect PHIC Server!\r\nActiveX component can't create object");
    EXPECT_EQ(ui().last().icon, Icon::Critical);
    // The facade exists but holds no gateway; this is the state the calls below run in.
    EXPECT_EQ(facade().gateway(), nullptr);

    ui().clear();
    // The message from construction was cleared, so the one counted next was raised by this
    // search.
    EXPECT_EQ(facade().SearchHospital("BAYANIHAN"), eclaims::HospitalSearchResult{});
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_TRUE(ui().last().text.contains("gateway could not be created"))
        << ui().last().text.toStdString();

    const eclaims::DoctorAccreditationResult doctor = facade().IsDoctorAccredited({});
    // The failure value is NO and not an empty text, so a check that could not be made does not
    // read as an accreditation.
    EXPECT_EQ(doctor.IsAccredited, "NO");
    EXPECT_EQ(doctor.AccreditationStart, "");
    EXPECT_FALSE(facade().WriteXmlToFile("/tmp/x.xml", "<a/>"));
}

// Here the gateway is created but its first call fails. Construction stops there, so the
// encryption setting is not sent, yet the gateway stays in use and answers later calls.
TEST_F(FacadeFixture, FailedDemoModeIsReportedAndTheGatewayIsKept) {
    // Prepared before the first facade call, because demo mode is set during construction.
    gateway->fail("RunInDemoMode", "demo mode refused");
    gateway->answer("GetServerVersion", "2.4");
    facade();
    EXPECT_EQ(ui().last().text, "Can't connect PHIC Server!\r\ndemo mode refused");
    EXPECT_FALSE(gateway->members().contains("XmlCryptSetting"));
    EXPECT_EQ(facade().GetServerVersion(), "2.4");
}

// ---- arguments -------------------------------------------------------------------------------

TEST_F(FacadeFixture, EligibilitySendsTheTwentyFiveRequestValuesAfterTheCredentials) {
    // The values differ where possible, so that two swapped arguments show up in the comparison
    // below.
    eclaims::EligibilityRequest r;
    r.MemberPin = "190512345678";
    // The record holds the first name ahead of the last name, but they are sent the other way
    // round. Underscores in names become spaces: DELA_CRUZ is sent as DELA CRUZ. Of the address
    // parts only 4027 is sent, and the member's M is not sent.
    r.Member = {"",          "JUAN_PABLO",
                "DELA_CRUZ", QString(),
                QString(),   "03-15-1980",
                "M",         {"12 RIZAL", "PARIAN", "CALAMBA", "LAGUNA", "4027", ""}};
    // Sent as it stands; it is not put together from the address parts above.
    r.MemberAddress = "12 RIZAL, PARIAN, CALAMBA, LAGUNA";
    r.PatientIs = "C";
    r.AdmissionDate = "03-10-2025";
    r.DischargeDate = "03-12-2025";
    // Patient names are spaced in the same way, so REYES_A goes as REYES A. The M in the request
    // is this one, after the patient's birth date.
    r.Patient = {"", "JOSE", "DE_LOS SANTOS", "REYES_A", "JR.", "05-20-2010", "M", {}};
    r.MemberType = "S";
    // The employer name keeps its underscore, unlike the person names. The missing number goes as
    // an empty text, and the third value is left out.
    r.Employer = {QString(), "MABUHAY_FOODS", "not sent"};
    // The fixed values follow the employer name in the request, ahead of the call type and the
    // hemodialysis flag.
    r.FixedBlank = "";
    r.FixedZero1 = "0";
    r.FixedZero2 = "0";
    r.CallType = "1";
    r.IsHemodialysis = "N";
    gateway->answer("IsClaimEligible", emptyAnswer("EligibilityResponse"));

    facade().IsClaimEligible(r);
    // Kept as variants because the null checks at the end need the original values, not only their
    // texts.
    const QVariantList sent = gateway->argsOf("IsClaimEligible");
    EXPECT_EQ(texts(sent), creds() + (QStringList{"190512345678",
                                                  "DELA CRUZ",
                                                  "JUAN PABLO",
                                                  "",
                                                  "",
                                                  "03-15-1980",
                                                  "12 RIZAL, PARIAN, CALAMBA, LAGUNA",
                                                  "4027",
                                                  "C",
                                                  "03-10-2025",
                                                  "03-12-2025",
                                                  "DE LOS SANTOS",
                                                  "JOSE",
                                                  "REYES A",
                                                  "JR.",
                                                  "05-20-2010",
                                                  "M",
                                                  "S",
                                                  "",
                                                  "MABUHAY_FOODS",
                                                  "",
                                                  "0",
                                                  "0",
                                                  "1",
                                                  "N"}));
    // Absent texts go as empty texts, never as nothing.
    EXPECT_FALSE(sent[6].toString().isNull());
    // In Qt a null QString equals an empty one, so the list comparison above cannot tell them
    // apart and isNull has to. With three credentials in front, index 6 is the member's middle
    // name, the fourth request value, and index 21 is the employer number, the nineteenth.
    EXPECT_FALSE(sent[21].toString().isNull());
}

// Two lookups by name treat it differently: the member lookup turns MA_LUISA into MA LUISA, while
// the doctor lookup sends DE_LA and even the trailing underscore of JUAN_ as they are.
TEST_F(FacadeFixture, MemberPinNamesAreSpacedDoctorPanNamesGoUnchanged) {
    gateway->answer("GetMemberPIN", "1905-1234-5678");
    eclaims::MemberInfo m;
    m.Member = {"", "MA_LUISA", "DELA_CRUZ", QString(), QString(), "03-15-1980", "F", {}};
    EXPECT_EQ(facade().GetMemberPIN(m), "1905-1234-5678");
    EXPECT_EQ(texts(gateway->argsOf("GetMemberPIN")),
              creds() + (QStringList{"DELA CRUZ", "MA LUISA", "", "", "03-15-1980"}));

    gateway->answer("GetDoctorPAN", "1234-5678901-2");
    // Drops the calls recorded so far, including the encryption setting from construction, so that
    // the list below shows only what GetDoctorPAN causes.
    gateway->calls.clear();
    eclaims::DoctorInfo d;
    d.TaxNumber = "123456789";
    // The birth date is rewritten with two-digit parts and dashes: 3/5/1970 goes out as
    // 03-05-1970.
    d.Doctor = {"", "JUAN_", "DE_LA", "M_", QString(), "3/5/1970", "", {}};
    EXPECT_EQ(facade().GetDoctorPAN(d), "1234-5678901-2");
    // The encryption setting goes again first.
    EXPECT_EQ(gateway->members(), (QStringList{"XmlCryptSetting", "GetDoctorPAN"}));
    // The tax number leads, followed by last, first and middle name, which is not the order of the
    // record.
    EXPECT_EQ(texts(gateway->argsOf("GetDoctorPAN")),
              creds() + (QStringList{"123456789", "DE_LA", "JUAN_", "M_", "", "03-05-1970"}));
}

// Resending the setting lies outside the operation's own error handling: its error reaches the
// caller as an exception, with no message, and the lookup is not attempted. A failure of the
// lookup itself is reported and gives an empty text.
TEST_F(FacadeFixture, DoctorPanLeavesAFailedEncryptionSettingToItsCaller) {
    // Constructs the facade while the setting still succeeds; otherwise construction would meet
    // the failure first.
    facade();
    gateway->fail("XmlCryptSetting", "pass phrase refused");
    ui().clear();
    EXPECT_THROW(facade().GetDoctorPAN({}), AutomationError);
    EXPECT_FALSE(gateway->members().contains("GetDoctorPAN"));
    EXPECT_FALSE(ui().anyShown());
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(FacadeFixture, EmployerNameBecomesAPatternUnlessEmpty) {
    gateway->answer("SearchEmployer", emptyAnswer("EmployersResponse"));
    // A percent sign is appended to any name that is not empty. Nothing is trimmed, so a single
    // space becomes a space and a percent sign, while an empty or null name stays empty and does
    // not turn into a bare percent sign.
    const struct {
        QString name;
        QString sent;
    } cases[] = {{"MABUHAY", "MABUHAY%"}, {"", ""}, {QString(), ""}, {" ", " %"}};
    for (const auto& c : cases) {
        // The third employer value is not sent; the expected list ends after the number and the
        // name.
        facade().SearchEmployer({"2000-0000-0011", c.name, "ignored"});
        EXPECT_EQ(texts(gateway->argsOf("SearchEmployer")),
                  creds() + (QStringList{"2000-0000-0011", c.sent}))
            << c.name.toStdString();
    }
    facade().SearchEmployer({QString(), "X", ""});
    // Index 3 is the first value after the three credentials, the employer number. It was null in
    // the request and must arrive as an empty text that is not null.
    EXPECT_FALSE(gateway->argsOf("SearchEmployer")[3].toString().isNull());
}

// Each row runs one operation and compares the complete argument list, so an extra, missing or
// swapped argument fails.
TEST_F(FacadeFixture, EveryOtherOperationSendsItsArgumentsInOrder) {
    // Operations that translate an answer object need one prepared, or the translation would fail
    // and its message would break the final check.
    gateway->answer("IsDoctorAccredited", emptyAnswer("DoctorAccreditedResponse"));
    gateway->answer("EClaimsUpload", emptyAnswer("ElectronicReceiptResponse"));
    gateway->answer("GetUploadedClaimsMap", emptyAnswer("ElectronicConfirmationResponse"));
    gateway->answer("SearchHospital", emptyAnswer("HospitalResponse"));
    // The voucher answer is built by hand because it needs a Summary object inside it. Claim and
    // Payee are present without a value, and the translation has to accept that.
    gateway->answer(
        "GetVoucherDetails",
        components::toVariant(answerBag(
            "VoucherResponse",
            {{"voucherNo", ""},
             {"VoucherDate", ""},
             {"Claim", QVariant()},
             {"Summary", components::toVariant(answerBag("Summary", {{"NumberOfClaims", "0"},
                                                                     {"TotalAmount", "0"},
                                                                     {"Payee", QVariant()}}))}})));
    gateway->answer("SearchCaseRate", emptyAnswer("CaseRateResponse"));
    gateway->answer("GetClaimStatus", emptyAnswer("ClaimStatusResponse"));
    gateway->answer("AddRequiredDocument", true);
    gateway->answer("GetServerDateTime", "03/20/2025 10:00:00");
    gateway->answer("GetServerVersion", "2.4");
    gateway->answer("GetToken", "TOKEN");

    eclaims::DoctorInfo doctor;
    doctor.PhilHealthNum = "123456789012";
    // These dates go out exactly as written, unlike the birth date in GetDoctorPAN.
    doctor.Confinement = {"3/10/2025", "3/12/2025"};

    // Null inputs are expected as empty texts, and the hospital name keeps its spaces and
    // underscore. The server date, the version and the token go without credentials; the token
    // takes the two values of its own call instead.
    const struct {
        const char* member;
        std::function<void(eclaims::clsServiceFacade&)> run;
        QStringList args;  // after the credentials, where the operation sends them
        bool credentials;
    } cases[] = {
        {"IsDoctorAccredited",
         [&](auto& f) { f.IsDoctorAccredited(doctor); },
         {"123456789012", "3/10/2025", "3/12/2025"},
         true},
        {"EClaimsUpload",
         [](auto& f) { f.EClaimsUpload("<eCLAIMS a=\"_\"/>"); },
         {"<eCLAIMS a=\"_\"/>"},
         true},
        {"GetUploadedClaimsMap", [](auto& f) { f.GetUploadedClaimsMap("RT1"); }, {"RT1"}, true},
        {"SearchHospital", [](auto& f) { f.SearchHospital(" SAN_PABLO "); }, {" SAN_PABLO "}, true},
        {"GetVoucherDetails",
         [](auto& f) { f.GetVoucherDetails("2024-07-000123"); },
         {"2024-07-000123"},
         true},
        {"SearchCaseRate",
         [](auto& f) { f.SearchCaseRate(QString(), "47562", "", "03-01-2025"); },
         {"", "47562", "", "03-01-2025"},
         true},
        {"AddRequiredDocument",
         [](auto& f) { f.AddRequiredDocument("2406", "<DOCUMENTS/>"); },
         {"2406", "<DOCUMENTS/>"},
         true},
        {"GetClaimStatus", [](auto& f) { f.GetClaimStatus(QString()); }, {""}, true},
        {"GetServerDateTime", [](auto& f) { f.GetServerDateTime(); }, {}, false},
        {"GetServerVersion", [](auto& f) { f.GetServerVersion(); }, {}, false},
        {"GetToken",
         [](auto& f) { f.GetToken("H92006571", "CERT-1"); },
         {"H92006571", "CERT-1"},
         false},
    };
    for (const auto& c : cases) {
        c.run(facade());
        // Arguments are looked up by member name, so the calls made by construction do not disturb
        // the comparison.
        EXPECT_EQ(texts(gateway->argsOf(c.member)),
                  (c.credentials ? creds() : QStringList{}) + c.args)
            << c.member;
    }
    // A translation that failed would have been caught and shown as a message, so this also proves
    // that the prepared answers were readable.
    EXPECT_FALSE(ui().anyShown()) << ui().last().text.toStdString();
}

// ---- answers ---------------------------------------------------------------------------------

TEST_F(FacadeFixture, AnswersComeBackAsRecordsTextsAndBooleans) {
    // The answer is nested as the service gives it: a response object whose Hospital value is a
    // list of objects.
    gateway->answer(
        "SearchHospital",
        components::toVariant(answerBag(
            "HospitalResponse", {{"Hospital", QVariantList{components::toVariant(answerBag(
                                                  "Hospital", {{"AccreCode", "H92006571"},
                                                               {"HospitalName", "BAYANIHAN"},
                                                               {"PMCCNo", "100123"}}))}}})));
    const eclaims::HospitalSearchResult h = facade().SearchHospital("BAYANIHAN");
    ASSERT_EQ(h.Hospital.size(), 1);
    // The record's order is code, PMCC number, name, while the answer lists the name second, so
    // values copied by position instead of by name would fail here.
    EXPECT_EQ(h.Hospital[0], (eclaims::HospitalInfo{"H92006571", "100123", "BAYANIHAN"}));

    gateway->answer("GetServerDateTime", "03/20/2025 10:00:00");
    EXPECT_EQ(facade().GetServerDateTime(), "03/20/2025 10:00:00");

    // The answer may be a boolean, a number or a text. Texts match true and false whatever their
    // case, and other numbers than zero count as true, even as text: "-1" gives true.
    const struct {
        QVariant answer;
        bool result;
    } booleans[] = {{true, true}, {false, false}, {"True", true}, {"false", false},
                    {1, true},    {0, false},     {"-1", true}};
    for (const auto& b : booleans) {
        gateway->answer("AddRequiredDocument", b.answer);
        EXPECT_EQ(facade().AddRequiredDocument("S", "<D/>"), b.result)
            << b.answer.toString().toStdString();
    }
    EXPECT_FALSE(ui().anyShown());

    // A text that is neither a number nor true or false cannot be converted. The operation then
    // reports a failure and returns false, so this false differs from a refusal only by its
    // message.
    gateway->answer("AddRequiredDocument", "accepted");
    EXPECT_FALSE(facade().AddRequiredDocument("S", "<D/>"));
    EXPECT_TRUE(ui().last().text.startsWith("Type mismatch")) << ui().last().text.toStdString();
}

// The service echoes the password twice, as a value of its own and inside the XML, and both have
// to be masked before the receipt leaves the facade.
TEST_F(FacadeFixture, UploadReceiptKeepsEveryValueButTheEchoedPassword) {
    // The same text goes into the answer and serves as the base for the expected result below.
    const QString xml =
        R"(<eRECEIPT pUserName="WS_USER" pUserPassword="ws secret" pHospitalCode="300571" )"
        R"(pReceiptTicketNumber="RT1"><REMARKS pErrCode="CLM-002" pErrDescription="AGAIN"/></eRECEIPT>)";
    gateway->answer(
        "EClaimsUpload",
        components::toVariant(answerBag(
            "ElectronicReceiptResponse",
            {{"UserName", "WS_USER"},
             {"UserPassword", "ws secret"},
             {"HospitalCode", "300571"},
             {"HospitalTransmittalNo", "T1"},
             {"TotalClaims", "1"},
             {"TransmissionControlNumber", "TCN1"},
             {"TransmissionDate", "03-20-2025"},
             {"TransmissionTime", "10:00:00"},
             {"ReceiptTicketNumber", "RT1"},
             {"xml", xml},
             {"Remarks",
              QVariantList{components::toVariant(answerBag(
                  "Remarks", {{"ErrCode", "CLM-002"}, {"ErrDescription", "AGAIN"}}))}}})));
    const eclaims::ElectronicReceipt r = facade().EClaimsUpload("<eCLAIMS/>");
    // The user name and the hospital code are kept; only the password is replaced, by eight
    // asterisks.
    EXPECT_EQ(r.Credentials, (eclaims::ServiceCredentials{"WS_USER", "********", "300571"}));
    EXPECT_EQ(r.ReceiptTicketNumber, "RT1");
    EXPECT_EQ(r.TransmissionControlNumber, "TCN1");
    ASSERT_EQ(r.Remarks.size(), 1);
    EXPECT_EQ(r.Remarks[0].ErrCode, "CLM-002");
    EXPECT_FALSE(r.xml.contains("ws secret"));
    // Replaces the password in a copy of the original and compares the whole text, so a change to
    // any other part of the XML would fail.
    EXPECT_EQ(r.xml, QString(xml).replace("ws secret", "********"));
}

// ---- failures --------------------------------------------------------------------------------

struct FailingOperation {
    // The gateway member to make fail. It also goes into the failure text, which ties a reported
    // message to its operation.
    const char* member;
    // Runs the operation and tells whether it gave its empty result.
    std::function<bool(eclaims::clsServiceFacade&)> runGivesEmpty;
};

// The operations that share one way of reporting failures. GetClaimStatus and GetToken are left
// out because they report differently and have their own test.
std::vector<FailingOperation> webServiceOperations() {
    using F = eclaims::clsServiceFacade;
    // The operations return different types, so each lambda compares with its own empty result and
    // yields a plain bool, which lets one loop run them all.
    return {
        {"IsClaimEligible",
         [](F& f) { return f.IsClaimEligible({}) == eclaims::EligibilityResult{}; }},
        {"GetMemberPIN", [](F& f) { return f.GetMemberPIN({}) == ""; }},
        {"IsDoctorAccredited",
         [](F& f) {
             // For the accreditation check the result after a failure is NO, not a default record.
             eclaims::DoctorAccreditationResult no;
             no.IsAccredited = "NO";
             return f.IsDoctorAccredited({}) == no;
         }},
        {"GetDoctorPAN", [](F& f) { return f.GetDoctorPAN({}) == ""; }},
        {"SearchEmployer",
         [](F& f) { return f.SearchEmployer({}) == eclaims::EmployerSearchResult{}; }},
        {"EClaimsUpload", [](F& f) { return f.EClaimsUpload("") == eclaims::ElectronicReceipt{}; }},
        {"GetUploadedClaimsMap",
         [](F& f) { return f.GetUploadedClaimsMap("") == eclaims::UploadedClaimsMap{}; }},
        {"SearchHospital",
         [](F& f) { return f.SearchHospital("") == eclaims::HospitalSearchResult{}; }},
        {"GetVoucherDetails",
         [](F& f) { return f.GetVoucherDetails("") == eclaims::VoucherDetails{}; }},
        {"SearchCaseRate",
         [](F& f) { return f.SearchCaseRate("", "", "", "") == eclaims::CaseRateSearchResult{}; }},
        {"AddRequiredDocument", [](F& f) { return !f.AddRequiredDocument("", ""); }},
        {"GetServerDateTime", [](F& f) { return f.GetServerDateTime() == ""; }},
        {"GetServerVersion", [](F& f) { return f.GetServerVersion() == ""; }},
    };
}

// The dialog switch is left off here. Each failure must give the operation's empty result and
// exactly one critical message.
TEST_F(FacadeFixture, FailedWebServiceCallsGoToTheMessageBoxWithoutTheDialogSwitch) {
    for (const FailingOperation& op : webServiceOperations()) {
        // Set before the operation runs, with a text of its own, so a message left from another
        // operation would not match.
        gateway->fail(op.member, QString("%1 refused").arg(op.member));
        ui().clear();
        EXPECT_TRUE(op.runGivesEmpty(facade())) << op.member;
        ASSERT_EQ(ui().shown().size(), 1) << op.member;
        EXPECT_EQ(ui().last().icon, Icon::Critical);
        // Only the start is compared, because IsClaimEligible adds its label and the answer's XML
        // after the description.
        EXPECT_TRUE(ui().last().text.startsWith(QString("%1 refused").arg(op.member)))
            << ui().last().text.toStdString();
    }
    EXPECT_TRUE(dialogs.isEmpty());
}

// The same operations and failures as without the switch, but now each one must reach the dialog
// once and the message box not at all.
TEST_F(FacadeFixture, FailedWebServiceCallsGoToTheErrorDialogUnderTheSwitch) {
    eclaims::gServiceErrorDialog = true;
    for (const FailingOperation& op : webServiceOperations()) {
        gateway->fail(op.member, QString("%1 refused").arg(op.member));
        // Emptied for each operation so that the count of one and index 0 refer to this failure.
        dialogs.clear();
        EXPECT_TRUE(op.runGivesEmpty(facade())) << op.member;
        ASSERT_EQ(dialogs.size(), 1) << op.member;
        // The dialog shows the description alone: no label, no answer XML.
        EXPECT_EQ(dialogs[0],
                  (std::pair<qint16, QString>{1, QString("%1 refused").arg(op.member)}));
    }
    EXPECT_FALSE(ui().anyShown()) << ui().last().text.toStdString();
}

// Neither operation follows the dialog switch. A failed claim status gives an empty result that
// looks like a status without claims, and a failed token request uses the message box whichever
// way the switch is set.
TEST_F(FacadeFixture, ClaimStatusFailsSilentlyAndTheTokenAlwaysUsesTheMessageBox) {
    gateway->fail("GetClaimStatus", "no such claim");
    gateway->fail("GetToken", "token refused");
    for (bool dialogSwitch : {false, true}) {
        eclaims::gServiceErrorDialog = dialogSwitch;
        // Needed in the second round, because the token message of the first is still recorded and
        // would fail the check for silence.
        ui().clear();
        const eclaims::ClaimStatusResult status = facade().GetClaimStatus("2406");
        EXPECT_EQ(status.AsOf, "");
        EXPECT_EQ(status.AsOfTime, "");
        EXPECT_TRUE(status.Claim.isEmpty());
        EXPECT_FALSE(ui().anyShown());

        EXPECT_EQ(facade().GetToken("H1", "C1"), "");
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_EQ(ui().last().text, "token refused");
        EXPECT_EQ(ui().last().icon, Icon::Critical);
    }
    // Covers both rounds, including the one with the switch on.
    EXPECT_TRUE(dialogs.isEmpty());
}

// The message is the description, two spaces, the label, a space, a line break and then the XML of
// the answer. Which XML appears depends on whether the gateway had answered before the failure.
TEST_F(FacadeFixture, EligibilityAndUploadFailuresAddTheAnswerXmlInTheMessageBox) {
    // The call itself failed: the empty answer object has no XML yet.
    gateway->fail("IsClaimEligible", "service refused");
    facade().IsClaimEligible({});
    // With no answer the XML is empty, so the message ends right after the line break.
    EXPECT_EQ(ui().last().text, "service refused  IsClaimEligible \r\n");

    // The translation failed: the gateway's answer is the one whose XML is shown.
    gateway->answer("IsClaimEligible",
                    components::toVariant(
                        answerBag("EligibilityResponse", {{"xml", "<RESPONSE ISOK=\"NO\"/>"}})));
    // Clears the message of the refused call, so that the next count covers only the failed
    // translation.
    ui().clear();
    // The prepared answer holds nothing but its XML, so the translation fails for want of the
    // other values and the empty result is returned.
    EXPECT_EQ(facade().IsClaimEligible({}), eclaims::EligibilityResult{});
    ASSERT_EQ(ui().shown().size(), 1);
    // Only the end is compared; the description in front comes from the failed translation and is
    // not fixed here.
    EXPECT_TRUE(ui().last().text.endsWith("  IsClaimEligible \r\n<RESPONSE ISOK=\"NO\"/>"))
        << ui().last().text.toStdString();

    // An upload answer that cannot be read: its XML follows, the echoed password masked.
    gateway->answer("EClaimsUpload",
                    components::toVariant(answerBag(
                        "ElectronicReceiptResponse",
                        {{"xml", "<eRECEIPT pUserPassword=\"ws secret\" pTotalClaims=\"1\"/>"}})));
    ui().clear();
    // This answer also has only its XML. The receipt cannot be filled, but the XML still goes into
    // the message, so the masking has to apply on this path too and not just to a good receipt.
    EXPECT_EQ(facade().EClaimsUpload("<eCLAIMS/>"), eclaims::ElectronicReceipt{});
    EXPECT_TRUE(
        ui().last().text.endsWith("\r\n<eRECEIPT pUserPassword=\"********\" pTotalClaims=\"1\"/>"))
        << ui().last().text.toStdString();
    // The label belongs to the eligibility check and must not appear with an upload failure.
    EXPECT_FALSE(ui().last().text.contains("IsClaimEligible"));

    // An answer that is not an object is a failure too, not an empty record passed on.
    gateway->answer("SearchHospital", "not an object");
    ui().clear();
    // The result is not looked at; the message shows that the text was refused as an answer
    // object.
    facade().SearchHospital("X");
    EXPECT_TRUE(ui().last().text.startsWith("Type mismatch")) << ui().last().text.toStdString();
}

// ---- masking ---------------------------------------------------------------------------------

TEST(EchoedPasswordMask, MasksPasswordValuesAndLeavesEverythingElse) {
    // Masking goes by name, not by value: in the third row secret is masked inside userpassword
    // but kept inside b. Names match in any letter case, either kind of quote works, and spaces
    // around the equals sign are kept. Empty values stay empty, so no mask appears where there was
    // no password. PasswordHint is left alone although it begins with the word, and text that is
    // not well-formed XML is still masked.
    const struct {
        QString in, out;
    } cases[] = {
        {R"(<eRECEIPT pUserName="U" pUserPassword="s3cr&amp;t" pTotalClaims="2"/>)",
         R"(<eRECEIPT pUserName="U" pUserPassword="********" pTotalClaims="2"/>)"},
        {R"(<a UserPassword = 'x"y' b='1'/>)", R"(<a UserPassword = '********' b='1'/>)"},
        {R"(<a><userpassword>secret</userpassword><b>secret</b></a>)",
         R"(<a><userpassword>********</userpassword><b>secret</b></a>)"},
        {R"(<a pUserPassword=""><Password/></a>)", R"(<a pUserPassword=""><Password/></a>)"},
        {R"(<a PasswordHint="kept" pw="kept"/>)", R"(<a PasswordHint="kept" pw="kept"/>)"},
        {R"(not xml pUserPassword="open" <broken)", R"(not xml pUserPassword="********" <broken)"},
        {"", ""},
    };
    // The input is printed on failure, since the rows have no names.
    for (const auto& c : cases)
        EXPECT_EQ(eclaims::MaskEchoedPasswords(c.in), c.out) << c.in.toStdString();
}

}  // namespace
