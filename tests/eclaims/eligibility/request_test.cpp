// The eligibility request built from the window's boxes, the address text, the input checks
// before a call or a save, the text splitter, and the hemodialysis reads.

#include <gtest/gtest.h>

#include "eclaims/eligibility/eligibility_request.h"
#include "eclaims/eligibility/hemo_checks.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/hospital_fixture.h"

namespace {

using eclaims::EligibilityBoxes;
using eclaims::InputCheck;

// A child of the member, every required box filled, member type 3 (no employer needed).
EligibilityBoxes filledBoxes() {
    EligibilityBoxes b;
    // The patient's boxes by position: first name, middle name, last name, suffix, PIN.
    b.txtPatInfo = {"JOSE", "REYES", "DELA CRUZ", "", "190598765432"};
    // The member's boxes run in another order than the patient's: PIN, first, middle and last
    // name, suffix, street, barangay, ZIP code, town, province. The same index therefore means
    // different things in the two lists; index 0 is the patient's first name but the member's PIN.
    b.txtMemInfo = {"190512345678", "JUAN",   "SANTOS", "DELA CRUZ",    "JR.",
                    "12 RIZAL ST.", "PARIAN", "4027",   "CALAMBA CITY", "LAGUNA"};
    b.txtEmployerInfo = {"", "", ""};
    b.cmbMemGender = "MALE";
    b.cmbPatGender = "MALE";
    b.cmbPatientIs = "CHILD";
    b.cmbMemberType = "INDIVIDUALLY PAYING";
    // The position counts from zero, so 2 is member type 3.
    b.memberTypePosition = 2;
    b.dtpMemBirthDate = QDate(1980, 3, 15);
    b.dtpPatBirthDate = QDate(2010, 5, 20);
    b.dtpAdmitted = QDate(2026, 3, 10);
    b.dtpDischarge = QDate(2026, 3, 12);
    return b;
}

// The patient as the member, both parts alike.
EligibilityBoxes memberBoxes() {
    EligibilityBoxes b = filledBoxes();
    b.cmbPatientIs = "MEMBER";
    // The PIN goes last here and first among the member's boxes. The sex needs no change, since
    // both are already MALE in the filled boxes.
    b.txtPatInfo = {"JUAN", "SANTOS", "DELA CRUZ", "JR.", "190512345678"};
    b.dtpPatBirthDate = b.dtpMemBirthDate;
    return b;
}

TEST(EligibilityInput, TheFirstFailingCheckGivesItsMessageOrFocusTarget) {
    // A failing check gives a message, a box to put the focus on, or both, as for a member PIN
    // that is too short. Each row spoils the filled boxes in one way, and the first row shows that
    // they pass untouched, so the reported failure belongs to the row's change. The employer boxes
    // start out empty and matter only when the caller says an employer is required.
    const struct {
        const char* name;
        std::function<void(EligibilityBoxes&)> change;
        bool employerRequired;
        const char* message;
        const char* focus;
    } cases[] = {
        {"filled", [](EligibilityBoxes&) {}, false, "", ""},
        {"patient PIN blank", [](EligibilityBoxes& b) { b.txtPatInfo[4] = "  "; }, false,
         "Patient PIN cannot be blank!", ""},
        {"patient PIN 11 digits", [](EligibilityBoxes& b) { b.txtPatInfo[4] = "19059876543"; },
         false, "Patient PIN must be 12 digits!", ""},
        {"patient PIN 13 digits", [](EligibilityBoxes& b) { b.txtPatInfo[4] = "1905987654321"; },
         false, "Patient PIN must be 12 digits!", ""},
        {"patient PIN with dashes and blanks",
         [](EligibilityBoxes& b) { b.txtPatInfo[4] = " 1905-9876-5432 "; }, false, "", ""},
        {"patient last name", [](EligibilityBoxes& b) { b.txtPatInfo[2] = " "; }, false, "",
         "txtPatInfo_2"},
        {"patient first name", [](EligibilityBoxes& b) { b.txtPatInfo[0] = ""; }, false, "",
         "txtPatInfo_0"},
        {"patient middle name", [](EligibilityBoxes& b) { b.txtPatInfo[1] = ""; }, false,
         "Patient's Middle Name is required!", ""},
        {"patient without middle name",
         [](EligibilityBoxes& b) {
             // Tick 0 belongs to the patient: with it set, the empty middle name that failed in
             // the row before is accepted.
             b.txtPatInfo[1] = "";
             b.chkMiddleNameTag[0] = true;
         },
         false, "", ""},
        {"patient sex", [](EligibilityBoxes& b) { b.cmbPatGender = ""; }, false, "",
         "cmbPatGender"},
        {"patient-is", [](EligibilityBoxes& b) { b.cmbPatientIs = " "; }, false, "",
         "cmbPatientIs"},
        {"member PIN blank", [](EligibilityBoxes& b) { b.txtMemInfo[0] = ""; }, false, "",
         "txtMemInfo_0"},
        {"member PIN short", [](EligibilityBoxes& b) { b.txtMemInfo[0] = "1905"; }, false,
         "Member PIN must be 12 digits!", "txtMemInfo_0"},
        {"member last name", [](EligibilityBoxes& b) { b.txtMemInfo[3] = ""; }, false, "",
         "txtMemInfo_3"},
        {"member first name", [](EligibilityBoxes& b) { b.txtMemInfo[1] = ""; }, false, "",
         "txtMemInfo_1"},
        {"member middle name", [](EligibilityBoxes& b) { b.txtMemInfo[2] = ""; }, false, "",
         "txtMemInfo_2"},
        {"member without middle name",
         [](EligibilityBoxes& b) {
             b.txtMemInfo[2] = "";
             // Tick 1 does the same for the member.
             b.chkMiddleNameTag[1] = true;
         },
         false, "", ""},
        {"member sex", [](EligibilityBoxes& b) { b.cmbMemGender = ""; }, false, "", "cmbMemGender"},
        {"barangay", [](EligibilityBoxes& b) { b.txtMemInfo[6] = ""; }, false, "", "txtMemInfo_6"},
        {"ZIP code", [](EligibilityBoxes& b) { b.txtMemInfo[7] = ""; }, false, "", "txtMemInfo_7"},
        {"member type", [](EligibilityBoxes& b) { b.cmbMemberType = ""; }, false, "",
         "cmbMemberType"},
        {"street, town and province are not checked",
         [](EligibilityBoxes& b) { b.txtMemInfo[5] = b.txtMemInfo[8] = b.txtMemInfo[9] = ""; },
         false, "", ""},
        {"employer required: PEN", [](EligibilityBoxes&) {}, true, "", "txtEmployerInfo_0"},
        {"employer required: name", [](EligibilityBoxes& b) { b.txtEmployerInfo[0] = "1234"; },
         true, "", "txtEmployerInfo_1"},
        {"employer required: address",
         [](EligibilityBoxes& b) {
             // The employer boxes are checked in the order PEN, name, address. Each of these rows
             // fills one box more than the one before, and the focus moves on to the first box
             // still empty.
             b.txtEmployerInfo = {"1234", "MABUHAY FOODS", ""};
         },
         true, "", "txtEmployerInfo_2"},
        {"employer given",
         [](EligibilityBoxes& b) {
             b.txtEmployerInfo = {"1234", "MABUHAY FOODS", "CALAMBA"};
         },
         true, "", ""},
    };
    for (const auto& c : cases) {
        // Every row starts from fresh boxes, so no change leaks into the next one.
        EligibilityBoxes b = filledBoxes();
        c.change(b);
        const InputCheck check = eclaims::ValidateInput(b, c.employerRequired);
        // `ok` has no column of its own: it must be true exactly when the row expects neither a
        // message nor a focus target.
        EXPECT_EQ(check.ok, QString(c.message).isEmpty() && QString(c.focus).isEmpty()) << c.name;
        EXPECT_EQ(check.message, QString(c.message)) << c.name;
        EXPECT_EQ(check.focus, QString(c.focus)) << c.name;
    }
}

// The comparison is literal. "1905-1234-5678" has the same twelve digits as the member's PIN and
// would pass the length check, yet it counts as a discrepancy, and so do a trailing blank in the
// last name and "Santos" against "SANTOS".
TEST(EligibilityInput, APatientWhoIsTheMemberMustMatchTheMemberAsTyped) {
    const struct {
        const char* name;
        std::function<void(EligibilityBoxes&)> change;
        const char* message;
    } cases[] = {
        {"alike", [](EligibilityBoxes&) {}, ""},
        {"PIN with dashes", [](EligibilityBoxes& b) { b.txtPatInfo[4] = "1905-1234-5678"; },
         "Discrepancy in Patient PIN and Member PIN!"},
        {"last name", [](EligibilityBoxes& b) { b.txtMemInfo[3] = "DELA CRUZ "; },
         "Discrepancy in Patient Last Name and Member Last Name!"},
        {"first name", [](EligibilityBoxes& b) { b.txtMemInfo[1] = "JUAN PABLO"; },
         "Discrepancy in Patient First Name and Member First Name!"},
        {"middle name in another case", [](EligibilityBoxes& b) { b.txtMemInfo[2] = "Santos"; },
         "Discrepancy in Patient Middle Name and Member Middle Name!"},
        {"suffix", [](EligibilityBoxes& b) { b.txtMemInfo[4] = ""; },
         "Discrepancy in Patient Suffix and Member Suffix!"},
        {"sex", [](EligibilityBoxes& b) { b.cmbMemGender = "FEMALE"; },
         "Discrepancy in Patient Sex and Member Sex!"},
        {"birth date", [](EligibilityBoxes& b) { b.dtpMemBirthDate = QDate(1980, 3, 16); },
         "Discrepancy in Patient DoB and Member DoB!"},
    };
    for (const auto& c : cases) {
        // Starts from a patient and member who agree in everything, so the one changed box decides
        // which discrepancy is reported.
        EligibilityBoxes b = memberBoxes();
        c.change(b);
        const InputCheck check = eclaims::ValidateInput(b, false);
        EXPECT_EQ(check.message, QString(c.message)) << c.name;
        // A discrepancy concerns two boxes, and no focus target is given for it, only the message.
        EXPECT_TRUE(check.focus.isEmpty()) << c.name;
    }
}

TEST(EligibilityInput, TheAddressJoinsTheGivenPartsAndEndsInACommaWithoutAProvince) {
    EXPECT_EQ(eclaims::JoinAddress("12 RIZAL", "PARIAN", "CALAMBA", "LAGUNA"),
              "12 RIZAL, PARIAN, CALAMBA, LAGUNA");
    // Each part before the province brings its own separator, so without a province the text ends
    // in a comma and a blank. The request sends it in that form too.
    EXPECT_EQ(eclaims::JoinAddress("12 RIZAL", "PARIAN", "CALAMBA", ""),
              "12 RIZAL, PARIAN, CALAMBA, ");
    // Empty parts drop out together with their separator, leaving no doubled commas.
    EXPECT_EQ(eclaims::JoinAddress("", "PARIAN", "", "LAGUNA"), "PARIAN, LAGUNA");
    // Nothing given means no text at all; the trailing comma needs at least one part ahead of it.
    EXPECT_EQ(eclaims::JoinAddress("", "", "", ""), "");
}

TEST(EligibilityInput, SplitStringCutsPiecesOfTheLengthTheLastOneShorter) {
    // Seven characters in threes: two full pieces and a last one of a single character.
    EXPECT_EQ(eclaims::SplitString("ABCDEFG", 3), (QStringList{"ABC", "DEF", "G"}));
    // A length that divides evenly leaves no empty piece at the end.
    EXPECT_EQ(eclaims::SplitString("ABCDEF", 3), (QStringList{"ABC", "DEF"}));
    // An empty text still gives one piece, an empty one, so a caller can take the first piece
    // without checking the count.
    EXPECT_EQ(eclaims::SplitString("", 3), (QStringList{""}));
}

// The request of a filled window as the facade sends it.
struct EligibilityRequestSent : testsupport::FacadeFixture {
    testsupport::TempDir dbFolder;
    void SetUp() override {
        FacadeFixture::SetUp();
        auto db = platform::db::Connection::open(dbFolder.path());
        // One member type is all the test needs: the filled boxes use type 3, and this row turns
        // it into the "I" expected among the sent values.
        db->ExecuteScript(
            "CREATE TABLE MEDICARE.tbMedType (Code TEXT, TypeCode TEXT, Description TEXT);"
            "INSERT INTO MEDICARE.tbMedType VALUES ('3', 'I', 'INDIVIDUALLY PAYING');");
        // The module reaches its database through this global user, so the small table has to be
        // hung on it before the request is built or sent.
        eclaims::gQueltaUser = std::make_shared<testsupport::FakeUser>(db);
    }
};

TEST_F(EligibilityRequestSent, TheTwentyFiveValuesOfAFilledWindowGoOutWithUnderscoresAsBlanks) {
    EligibilityBoxes b = filledBoxes();
    // Dashes here and in the employer number must be gone from what is sent, where the expected
    // values are bare digits.
    b.txtMemInfo[0] = "1905-1234-5678";
    b.txtMemInfo[1] = "JUAN_PABLO";
    b.txtPatInfo[2] = "DELA_CRUZ";
    // Without a province the address that goes out ends in "CALAMBA CITY, ", the comma and blank
    // included.
    b.txtMemInfo[9] = "";
    b.txtEmployerInfo = {"20-0012-3456", "MABUHAY_FOODS", "CALAMBA"};
    b.hemodialysisYes = true;
    eclaims::EligibilityRequest r;
    // Set before the boxes are read, to show that building the request fills an existing record
    // and does not start a new one. Whatever the window put there earlier, such as the region from
    // a ZIP look-up, has to survive.
    r.CallType = "1";
    r.Member.Address.Region = "REGION IV-A";
    eclaims::BuildRequest(b, r);

    // The record keeps what was typed; the region and the call type stay as they were.
    EXPECT_EQ(r.Member.FirstName, "JUAN_PABLO");
    EXPECT_EQ(r.Patient.LastName, "DELA_CRUZ");
    EXPECT_EQ(r.Member.Address.Region, "REGION IV-A");
    EXPECT_EQ(r.Member.Address.Town, "CALAMBA CITY");
    EXPECT_EQ(r.Member.Sex, "M");
    // The typed member number does not go into the person's own PIN field, which stays empty,
    // although the number is the first value sent after the credentials.
    EXPECT_EQ(r.Member.Pin, "");
    // The employer address typed above is not taken into the record, and an empty text goes out in
    // its place.
    EXPECT_EQ(r.Employer.Address, "");

    // An empty answer is enough, since only the arguments of the call are looked at.
    gateway->answer("IsClaimEligible", QVariant());
    facade().IsClaimEligible(r);
    const QStringList sent = testsupport::texts(gateway->argsOf("IsClaimEligible"));
    // The three credentials come first, then the 25 values by position, so the order matters as
    // much as the content. Underscores turn into blanks in the people's names, JUAN_PABLO going
    // out as "JUAN PABLO", but the employer's name keeps its own. CHILD is sent as "C" and the
    // dates month first.
    EXPECT_EQ(sent, creds() + (QStringList{"190512345678",
                                           "DELA CRUZ",
                                           "JUAN PABLO",
                                           "SANTOS",
                                           "JR.",
                                           "03-15-1980",
                                           "12 RIZAL ST., PARIAN, CALAMBA CITY, ",
                                           "4027",
                                           "C",
                                           "03-10-2026",
                                           "03-12-2026",
                                           "DELA CRUZ",
                                           "JOSE",
                                           "REYES",
                                           "",
                                           "05-20-2010",
                                           "M",
                                           "I",
                                           "2000123456",
                                           "MABUHAY_FOODS",
                                           "",
                                           "0",
                                           "0",
                                           "1",
                                           "Y"}));
}

// ---- hemodialysis ---------------------------------------------------------------------------

struct HemodialysisChecks : testsupport::HospitalFixture {};

TEST_F(HemodialysisChecks, TheRegisterAndTheStoredFlagAnswerPerAdmission) {
    // XH1 is put in the register and also has a stored flag of Y; XH2 has only an eligibility row
    // whose flag is NULL. One admission thus answers yes and the other no to both functions.
    conn->Execute("INSERT INTO hemodialysis.tbHemoMaster (HemoNum, IDNum) VALUES ('HDX', 'XH1')");
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, MemberNumber, isHemoClaim) VALUES "
        "('XH1', '1', 'Y'), ('XH2', '2', NULL)");
    // The two functions word their answers differently: this one says "YES" or "NO", the other
    // gives the stored "Y" or an empty text. A caller cannot compare one with the other's value.
    EXPECT_EQ(eclaims::GetisHemoClaim("XH1"), "YES");
    EXPECT_EQ(eclaims::GetisHemoClaim("XH2"), "NO");
    EXPECT_EQ(eclaims::checkHemoMemberEligibility("XH1"), "Y");
    EXPECT_EQ(eclaims::checkHemoMemberEligibility("XH2"), "");
    // An admission without any row reads the same as one whose flag is NULL: both give an empty
    // text.
    EXPECT_EQ(eclaims::checkHemoMemberEligibility("NO-SUCH"), "");
    // The sample's dialysis patients are registered.
    EXPECT_GT(count("hemodialysis.tbHemoMaster"), 1);
}

}  // namespace
