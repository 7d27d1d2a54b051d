// The member of an admission and its eligibility checks: what the saves send and store, what
// the readers give back, and the eligibility save kept whole.

#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/records/ws_records.h"
#include "platform/os/os.h"

using namespace eclaims;
using namespace eclaims::modLocalDBData;
using testsupport::HospitalFixture;

namespace {

// Gives a member whose texts contain apostrophes and a suffix, and a clock that stands still, so
// that stored texts and times can be compared exactly.
struct Members : HospitalFixture {
    void SetUp() override {
        HospitalFixture::SetUp();
        // An eligibility check is stamped with the current time. With the clock fixed, the stamp
        // can be compared to the second.
        platform::os::setClock(QDateTime(QDate(2026, 7, 1), QTime(9, 30, 15)));
    }
    // The apostrophes in the last name, middle name, street and employer name are there for the
    // escaping checks, and the Ñ shows that other special letters pass through unchanged.
    static MemberInfo member() {
        MemberInfo m;
        m.MemberNumber = "190099998888";
        m.MemberType = "1";
        m.Member.LastName = "O'HARA";
        m.Member.FirstName = "JOSE";
        m.Member.MiddleName = "D'ANGELO";
        m.Member.Suffix = "JR.";
        m.Member.BirthDate = "05/04/1970";
        m.Member.Sex = "M";
        m.Member.Address.HouseStreet = "5 ST. JUDE'S ST.";
        m.Member.Address.Barangay = "BRGY. STO. NIÑO";
        m.Member.Address.ZipCode = "4027";
        m.Member.Address.Region = "REGION IV-A";
        m.Employer.PEN = "200011112222";
        m.Employer.Name = "ALING NENA'S CATERING";
        m.Employer.Address = "78 DEL PILAR ST.";
        return m;
    }
    // The four marks in the middle say that the patient has a suffix and no middle name and that
    // the member has neither mark. Patient and member differ on purpose, so a reader that mixed
    // them up would fail.
    bool saveCheck(const QString& idNum, const QString& callType, const QString& ppCode = "") {
        return SaveMemberEligibility(idNum, "190099998888", "YES", "TRK-1", callType,
                                     "<RESPONSE ISOK=\"YES\" NOTE=\"D'ANGELO\"/>", true, false, 1,
                                     0, "N", ppCode);
    }
};

}  // namespace

// The procedure has no parameter for the suffix, so it is sent within the first name: JOSE and JR.
// become "JOSE JR.".
TEST_F(Members, SaveMemberInfoSendsTheMembersTextsEscapedAndTheSuffixAfterTheFirstName) {
    auto calls = spyOn("Medic_SaveMemberInfo");
    ASSERT_TRUE(SaveMemberInfo(member()));
    MemberInfo plain = member();
    // Without a suffix the first name must go out as JOSE, with no space left at its end.
    plain.Member.Suffix = "";
    ASSERT_TRUE(SaveMemberInfo(plain));
    ASSERT_EQ(calls->size(), 2);
    const QStringList expected = {"190099998888",
                                  "1",
                                  "O`HARA",
                                  "JOSE JR.",
                                  "D`ANGELO",
                                  "5 ST. JUDE`S ST.",
                                  "BRGY. STO. NIÑO",
                                  "4027",
                                  "200011112222",
                                  "05/04/1970",
                                  "ALING NENA`S CATERING",
                                  "78 DEL PILAR ST.",
                                  "",
                                  "M",
                                  "REGION IV-A",
                                  host::kSampleEmployeeCode};
    QStringList sent;
    for (const QVariant& v : calls->at(0)) sent << v.toString();
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(calls->at(1).at(3).toString(), "JOSE");

    // Without a member number nothing is sent and nothing shown.
    MemberInfo none = member();
    none.MemberNumber = "";
    // The number of calls stays at 2: the missing member number is caught before the database is
    // reached, and false is the only sign the caller gets.
    EXPECT_FALSE(SaveMemberInfo(none));
    EXPECT_EQ(calls->size(), 2);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Members, AMemberSavedIsReadBackWithApostrophesAndItsSuffixSplitByTheFlag) {
    ASSERT_TRUE(SaveMemberInfo(member()));
    // Stored: grave accents only in the escaped columns, the suffix after the first name.
    EXPECT_EQ(rows("SELECT LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, "
                   "Region, BirthDate, Sex, EmployerNum, MemberType FROM MEDICARE.tbMedMember "
                   "WHERE MemberNumber = '190099998888'"),
              QStringList{"O`HARA|JOSE JR.|D`ANGELO|5 ST. JUDE`S ST.|BRGY. STO. NIÑO|4027|"
                          "REGION IV-A|1970-05-04 00:00:00|M|200011112222|1"});

    // Both flags are globals and have to be set before the read. What the reader does with "JOSE
    // JR." depends on them, because the stored text does not say where the name ends and the
    // suffix begins.
    gSuffixForPatient = false;
    gMemberHasSuffix = true;
    MemberInfo m = GetMemberInfo("190099998888");
    EXPECT_EQ(m.MemberNumber, "190099998888");
    EXPECT_EQ(m.Member.LastName, "O'HARA");
    EXPECT_EQ(m.Member.FirstName, "JOSE");
    EXPECT_EQ(m.Member.Suffix, "JR.");
    EXPECT_EQ(m.Member.MiddleName, "D'ANGELO");
    EXPECT_EQ(m.Member.BirthDate, "05/04/1970");
    EXPECT_EQ(m.Member.Address.HouseStreet, "5 ST. JUDE'S ST.");
    EXPECT_EQ(m.Member.Address.Region, "REGION IV-A");
    EXPECT_EQ(m.Employer.PEN, "200011112222");
    EXPECT_EQ(m.Employer.Name, "");  // the employer is read on its own
    EXPECT_EQ(m.MemberCategoryId, "");

    gMemberHasSuffix = false;
    // With the flag off the same row gives the whole text as the first name and an empty suffix.
    m = GetMemberInfo("190099998888");
    EXPECT_EQ(m.Member.FirstName, "JOSE JR.");
    EXPECT_EQ(m.Member.Suffix, "");

    // The member save stores the employer in a table of its own, under the employer number, and
    // the reader turns the grave accent back into an apostrophe.
    EXPECT_EQ(GetEmployer("200011112222"),
              (EmployerInfo{"200011112222", "ALING NENA'S CATERING", "78 DEL PILAR ST."}));
    // Saved again without an employer name, the employer keeps the one it has.
    MemberInfo again = member();
    again.Employer.Name = "";
    // The second save updates the one member row, and the blank employer name does not wipe out
    // the stored one.
    ASSERT_TRUE(SaveMemberInfo(again));
    EXPECT_EQ(GetEmployer("200011112222").Name, "ALING NENA'S CATERING");
    EXPECT_EQ(count("MEDICARE.tbMedMember", "MemberNumber = '190099998888'"), 1);

    // An unknown number gives an empty record, without a message.
    EXPECT_EQ(GetMemberInfo("NOSUCH"), MemberInfo{});
    EXPECT_EQ(GetEmployer("NOSUCH"), EmployerInfo{});
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Members, ThePatientWhoIsTheMemberIsStoredAsAnEmptyRelationship) {
    auto calls = spyOn("Medic_SaveMemberRelationship");
    QString relation = "M";
    // The relationship is passed by reference and is changed: M goes in, and the caller's variable
    // is empty afterwards, just as it was sent. Other codes, such as S, come back as they were.
    ASSERT_TRUE(SaveMemberRelationship("900001", "190099998888", relation));
    EXPECT_EQ(relation, "");
    relation = "S";
    ASSERT_TRUE(SaveMemberRelationship("900002", "190099998888", relation));
    EXPECT_EQ(relation, "S");
    ASSERT_EQ(calls->size(), 2);
    EXPECT_EQ(calls->at(0).at(2).toString(), "");
    EXPECT_EQ(calls->at(1).at(2).toString(), "S");
}

TEST_F(Members, TheRelationshipReadsMForThePatientWhoIsTheMember) {
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedRelationship (IDNum, MemberNumber, Relationship) "
        "VALUES ('900001', 'P1', ''), ('900002', 'P1', NULL), ('900003', 'P1', 'c')");
    // The reverse of the save: an empty or null relationship in a stored row is read as M.
    EXPECT_EQ(GetRelationship("900001", "P1"), "M");
    EXPECT_EQ(GetRelationship("900002", "P1"), "M");
    EXPECT_EQ(GetRelationship("900003", "P1"), "c");  // as stored
    // No row for this member gives an empty text. The reader's answer therefore separates "is the
    // member" (M) from "nothing stored" (empty), although the stored value for the member is empty
    // as well.
    EXPECT_EQ(GetRelationship("900003", "P2"), "");
    EXPECT_EQ(GetMemberNumberOfAdmission("900003"), "P1");
    EXPECT_EQ(GetMemberNumberOfAdmission("900009"), "");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Members, TheEligibilityCheckSendsThePatientProblemOnlyWhileProblemsAreInUse) {
    auto calls = spyOn("Medic_SaveMemberEligibility");
    // The same code HD is given both times, but with the switch off it is left out and 13 values
    // are sent. After turnOn it follows as the fourteenth.
    ASSERT_TRUE(saveCheck("900001", "1", "HD"));
    turnOn(PatientProblemSwitch);
    ASSERT_TRUE(saveCheck("900001", "1", "HD"));
    ASSERT_EQ(calls->size(), 2);
    EXPECT_EQ(calls->at(0).size(), 13);
    ASSERT_EQ(calls->at(1).size(), 14);
    EXPECT_EQ(calls->at(1).at(13).toString(), "HD");
    const platform::db::Params& p = calls->at(0);
    EXPECT_EQ(p.at(5).toString(), host::kSampleEmployeeCode);
    // This is the fixed clock of SetUp. The user and the time are added by the save and are not
    // arguments of it.
    EXPECT_EQ(p.at(6).toDateTime(), QDateTime(QDate(2026, 7, 1), QTime(9, 30, 15)));
    EXPECT_EQ(p.at(7).toString(), "<RESPONSE ISOK=\"YES\" NOTE=\"D`ANGELO\"/>");
    // The suffix marks are sent as the words True and False, while the middle name mark that
    // follows is a number.
    EXPECT_EQ(p.at(8).toString(), "True");
    EXPECT_EQ(p.at(9).toString(), "False");
    EXPECT_EQ(p.at(10).toInt(), 1);
}

TEST_F(Members, AStoredCheckIsWhatTheFlagReadersAndTheFinalCallReaderSee) {
    // Without a stored check the readers say no, and the final call reader gives "0" as a text,
    // not an empty one.
    EXPECT_FALSE(HasEligibilityRecord("900001"));
    EXPECT_FALSE(HasNameSuffix("900001", true));
    EXPECT_FALSE(IsMiddleNameNA("900001", true));
    EXPECT_EQ(IsFinalEligibility("900001", "190099998888"), "0");

    ASSERT_TRUE(saveCheck("900001", "1"));
    EXPECT_TRUE(HasEligibilityRecord("900001"));
    // The second argument picks the person: true for the patient, false for the member. saveCheck
    // marks the patient alone, so the answers differ.
    EXPECT_TRUE(HasNameSuffix("900001", true));
    EXPECT_FALSE(HasNameSuffix("900001", false));
    EXPECT_TRUE(IsMiddleNameNA("900001", true));
    EXPECT_FALSE(IsMiddleNameNA("900001", false));
    // Call type "1" makes the check final, but for the member number it was saved with and no
    // other.
    EXPECT_EQ(IsFinalEligibility("900001", "190099998888"), "1");
    EXPECT_EQ(IsFinalEligibility("900001", "OTHER"), "0");
    EXPECT_EQ(scalar("SELECT Response FROM MEDICARE.tbMedMemberEligibility WHERE IdNum = '900001'"),
              "<RESPONSE ISOK=\"YES\" NOTE=\"D`ANGELO\"/>");

    // A check saved again replaces the stored one.
    ASSERT_TRUE(saveCheck("900001", "0"));
    EXPECT_EQ(count("MEDICARE.tbMedMemberEligibility", "IdNum = '900001'"), 1);
    // The newer call type "0" takes the final state back, because the check has one row and not a
    // history.
    EXPECT_EQ(IsFinalEligibility("900001", "190099998888"), "0");

    // Changes the patient's middle name mark in the stored row, without saving the whole check
    // again.
    ASSERT_TRUE(UpdatePatientMiddleNameNA("900001", false));
    EXPECT_FALSE(IsMiddleNameNA("900001", true));
    // A flag left NULL reads as not set.
    conn->Execute(
        "UPDATE MEDICARE.tbMedMemberEligibility SET PatientHasSuffix = NULL "
        "WHERE IdNum = '900001'");
    EXPECT_FALSE(HasNameSuffix("900001", true));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Members, WithTheFinalCallTableOnlyItsRowsMakeACallFinal) {
    // With this switch on, finality is looked up in the final call table, so the call type "1"
    // stored with the check no longer makes it final.
    turnOn(FinalCallTableSwitch);
    ASSERT_TRUE(saveCheck("900001", "1"));
    EXPECT_EQ(IsFinalEligibility("900001", "190099998888"), "0");  // the check alone: not final

    // Names, addresses and the answer go in with their apostrophes. Unlike the eligibility check,
    // this save does not turn them into grave accents, as the rows read below show.
    ASSERT_TRUE(SaveFinalCallData("900001", "190011112222", "O'HARA", "ANA", "D'ANGELO", false, "F",
                                  "01/02/1995", "C", "190099998888", "O'HARA", "JOSE", "REYES",
                                  true, "M", "05/04/1970", "5 ST. JUDE'S ST.", "BRGY. REAL", "4027",
                                  "S", "200011112222", "ALING NENA'S", "78 DEL PILAR ST.",
                                  "<RESPONSE NOTE=\"it's\"/>"));
    EXPECT_EQ(IsFinalEligibility("900001", "190099998888"), "1");
    // A final call also belongs to one member number; another member of the same admission is not
    // final.
    EXPECT_EQ(IsFinalEligibility("900001", "OTHER"), "0");
    // Names and the answer are kept exactly as sent.
    EXPECT_EQ(rows("SELECT PatientLastName, PatientMiddleName, PatientMNameUseNA, MemberFirstName, "
                   "MemberMNameUseNA, EmployerName, Response FROM MEDICARE.tbMedEClaimsFinalCall "
                   "WHERE IdNum = '900001'"),
              QStringList{"O'HARA|D'ANGELO|0|JOSE|1|ALING NENA'S|<RESPONSE NOTE=\"it's\"/>"});
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Members, MemberTypesTranslateBetweenTheHospitalsCodeAndTheInsurers) {
    // The first function goes from the hospital's code to the insurer's, and the second expects
    // the insurer's code: 2 gives G, and G gives the description. Unknown codes give an empty text
    // and no message.
    EXPECT_EQ(GetMemberTypeCode("2"), "G");
    EXPECT_EQ(GetMemberTypeDescription("G"), "EMPLOYED - GOVERNMENT");
    EXPECT_EQ(GetMemberTypeCode("99"), "");
    EXPECT_EQ(GetMemberTypeDescription("XX"), "");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Members, APrintedFormKeepsItsValuesInTheTablesColumnOrderWithThePrintingUser) {
    QStringList values;
    // The values are v1 to v24, so a value that lands in the wrong column can be recognised by its
    // number.
    for (int i = 1; i <= 24; ++i) values << QString("v%1").arg(i);
    values[17] = "N/A";        // no documents: names
    values[18] = "undefined";  // and values
    SavePrintedPbef(values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                    values[7], values[8], values[9], values[10], values[11], values[12], values[13],
                    values[14], values[15], values[16], values[17], values[18], values[19],
                    values[20], values[21], values[22], values[23]);
    QStringList expected = values;
    // The printing user is not an argument. It goes in as column 23, which moves v23 and v24 to
    // columns 24 and 25.
    expected.insert(22, host::kSampleEmployeeCode);
    EXPECT_EQ(rows("SELECT * FROM MEDICARE.tbMedEclaimsPrintedPbef WHERE PbefId = 'v1'"),
              QStringList{expected.join("|")});
    // 24 values and the user fill the 25 columns. A column added to the table would fail here as a
    // reminder that the save has to supply it.
    EXPECT_EQ(conn->Columns("MEDICARE", "tbMedEclaimsPrintedPbef").size(), 25);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Members, AnEligibilitySaveThatFailsAtItsThirdStepKeepsNoneOfItsSteps) {
    // The chain is opened before the first save and committed after the last. The && stops at the
    // first step that fails, so Commit is not reached, and the chain's end then takes back what
    // the earlier steps had stored.
    auto saveAll = [&] {
        SaveChain chain;
        QString relation = "S";
        return SaveMemberInfo(member()) &&
               SaveMemberRelationship("900001", "190099998888", relation) &&
               saveCheck("900001", "1") && chain.Commit();
    };
    // The text matches the insert of the third step, so the member and relationship saves before
    // it succeed and there is something to undo.
    conn->InjectFailure("INSERT INTO MEDICARE.tbMedMemberEligibility", "the answer is too long");
    EXPECT_FALSE(saveAll());
    // An empty text ends the injected failure, so that the same steps can succeed further down.
    conn->InjectFailure({});
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "the answer is too long");
    // Member and employer come from the first step and the relationship from the second. None may
    // remain, or an admission would be left with a member but no check.
    EXPECT_EQ(count("MEDICARE.tbMedMember", "MemberNumber = '190099998888'"), 0);
    EXPECT_EQ(count("MEDICARE.tbMedEmployer", "EmployerNum = '200011112222'"), 0);
    EXPECT_EQ(count("MEDICARE.tbMedRelationship", "IDNum = '900001'"), 0);
    EXPECT_FALSE(HasEligibilityRecord("900001"));

    // The failed attempt leaves nothing in the way: the same steps run again from the start and
    // are kept.
    EXPECT_TRUE(saveAll());
    EXPECT_EQ(GetRelationship("900001", "190099998888"), "S");
    EXPECT_TRUE(HasEligibilityRecord("900001"));
    EXPECT_EQ(GetEmployer("200011112222").Name, "ALING NENA'S CATERING");
}

TEST_F(Members, TheStoredAnswerIsTheChecksBeforeTheFinalCallsAndComesBackWithItsApostrophes) {
    // The tracking number tells which stored answer was returned. The apostrophe in the last name
    // shows whether it was restored on reading.
    auto answer = [](const char* tracking) {
        return QString(
                   "<RESPONSE ISOK=\"YES\" TRACKING_NUMBER=\"%1\"><MEMBER PIN=\"190099998888\" "
                   "LASTNAME=\"O'HARA\"/></RESPONSE>")
            .arg(tracking);
    };
    auto finalCall = [&] {
        return SaveFinalCallData("900001", "", "", "", "", false, "", "", "M", "190099998888", "",
                                 "", "", false, "", "", "", "", "", "", "", "", "",
                                 answer("T-FINAL"));
    };
    turnOn(FinalCallTableSwitch);
    // Nothing is stored yet, which gives an empty result and no message.
    EXPECT_EQ(GetStoredEligibilityResponse("900001", "190099998888", ""), EligibilityResult{});
    EXPECT_FALSE(ui().anyShown());

    ASSERT_TRUE(finalCall());
    // With no check stored, the answer of the final call is used in its place.
    EXPECT_EQ(GetStoredEligibilityResponse("900001", "190099998888", "").trackingNumber, "T-FINAL");

    ASSERT_TRUE(SaveMemberEligibility("900001", "190099998888", "YES", "T-CHECK", "1",
                                      answer("T-CHECK"), false, false, 0, 0, "N", ""));
    const EligibilityResult r = GetStoredEligibilityResponse("900001", "190099998888", "");
    // Both answers are stored now, and the check's is the one returned.
    EXPECT_EQ(r.trackingNumber, "T-CHECK");
    EXPECT_EQ(r.Member.Member.LastName, "O'HARA");  // stored with a grave accent
    // The lookup goes by member as well as admission, so another member does not get this answer.
    EXPECT_EQ(GetStoredEligibilityResponse("900001", "OTHER", "").trackingNumber, "");
}

TEST_F(Members, WhileProblemsAreInUseOnlyTheProblemsStoredAnswerCounts) {
    turnOn(PatientProblemSwitch);
    // Both checks are for the same admission and member and differ in the problem. While problems
    // are in use they are kept side by side; the second does not replace the first.
    ASSERT_TRUE(SaveMemberEligibility("900001", "190099998888", "YES", "T-HD", "0",
                                      "<RESPONSE TRACKING_NUMBER=\"T-HD\"/>", false, false, 0, 0,
                                      "Y", "HD"));
    ASSERT_TRUE(SaveMemberEligibility("900001", "190099998888", "YES", "T-MED", "0",
                                      "<RESPONSE TRACKING_NUMBER=\"T-MED\"/>", false, false, 0, 0,
                                      "N", "MED"));
    EXPECT_EQ(GetStoredEligibilityResponse("900001", "190099998888", "HD").trackingNumber, "T-HD");
    EXPECT_EQ(GetStoredEligibilityResponse("900001", "190099998888", "MED").trackingNumber,
              "T-MED");
    // A problem without an answer of its own gives an empty result, and the answers stored for HD
    // or MED are not used for it.
    EXPECT_EQ(GetStoredEligibilityResponse("900001", "190099998888", "TB"), EligibilityResult{});
    EXPECT_FALSE(ui().anyShown());
}
