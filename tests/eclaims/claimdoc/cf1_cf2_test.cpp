// The member's and the patient's identity (CF1) under the name-suffix and middle-name marks,
// and the confinement (CF2), as the claim document writes them for each claim.

#include <tuple>

#include "eclaims/claimdoc/writer_fixture.h"
#include "eclaims/common/clsUtilities.h"

namespace {

using platform::ui::Icon;
using platform::xml::Document;
using platform::xml::Element;
using testsupport::ClaimRow;

// Stores the marks and the suffix list that steer how names are written, and generates a whole
// transmittal so that several claims can be checked in one document.
struct Cf1Cf2 : testsupport::WriterFixture {
    // The admission's member-eligibility marks.
    void marks(const QString& idNum, int patientSuffix, int memberSuffix, int patientNA,
               int memberNA) {
        // The patient's mark precedes the member's in both pairs. The parameters must keep that
        // order, since all four are plain integers and a swap would go unnoticed by the compiler.
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, PatientHasSuffix, "
            "MemberHasSuffix, PatientMNameUseNA, MemberMNameUseNA) VALUES (?, ?, ?, ?, ?)",
            {idNum, patientSuffix, memberSuffix, patientNA, memberNA});
    }
    void suffixList(const QString& value) {
        conn->Execute(
            "UPDATE MEDICARE.tbMedEclaimsUtility SET UtilityValue = ? "
            "WHERE UtilityType = 'SUFFIXES'",
            {value});
        // Loads the utilities again after the table has changed, so that the generation works with
        // the new list.
        eclaims::Utilities().LoadUtilities();
    }
    // Generates by transmittal, with no admission given. When the generation fails, the reason
    // shown is printed and an empty document returned, which spares the parser an empty text.
    Document generateBatch() {
        const QString text = generate("260001", "", true);
        EXPECT_FALSE(text.isEmpty()) << ui().last().text;
        return text.isEmpty() ? Document() : Document::parse(text);
    }
};

// Compared as a list, so the order of the attributes counts as well as their presence. They are
// expected for each claim, whatever its columns hold.
const QStringList kCf1Attributes = {"pMemberPIN",         "pMemberLastName",
                                    "pMemberFirstName",   "pMemberSuffix",
                                    "pMemberMiddleName",  "pMemberBirthDate",
                                    "pMemberShipType",    "pMailingAddress",
                                    "pZipCode",           "pMemberSex",
                                    "pLandlineNo",        "pMobileNo",
                                    "pEmailAddress",      "pPatientIs",
                                    "pPatientPIN",        "pPatientLastName",
                                    "pPatientFirstName",  "pPatientSuffix",
                                    "pPatientMiddleName", "pPatientBirthDate",
                                    "pPatientSex",        "pPEN",
                                    "pEmployerName"};

// The same for the confinement: a claim with NULL dates or reasons must still have all of these,
// in this order.
const QStringList kCf2Attributes = {
    "pPatientReferred", "pReferredIHCPAccreCode", "pAdmissionDate",   "pAdmissionTime",
    "pDischargeDate",   "pDischargeTime",         "pDisposition",     "pExpiredDate",
    "pExpiredTime",     "pReferralIHCPAccreCode", "pReferralReasons", "pAccommodationType",
    "pHasAttachedSOA"};

// The names of one claim: as stored, and as CF1 must write them.
struct NameCase {
    // Names the case in the failure message, since the claims are compared by position in a loop.
    const char* what;
    // Marks of the eligibility record: patient suffix, member suffix, patient N/A, member
    // N/A; no record at all when noRecord.
    int pSuffix, mSuffix, pNA, mNA;
    // Differs from four zeros in the set-up, not in the result: a claim without a record must come
    // out like one with its marks off.
    bool noRecord;
    // Variants, so that a middle name can be NULL and not merely empty.
    QVariant memberFirst, memberLast, memberMiddle, patientFirst, patientLast, patientMiddle;
    // Expected: member last, first, suffix, middle; patient last, first, suffix, middle.
    QStringList expected;
};

// All cases go through one generation, so the marks of one claim must not carry over to the next.
// The claim without a record follows one with both suffix marks on and still has to keep JUAN JR
// whole.
TEST_F(Cf1Cf2, NamesFollowEachPersonsMarksOfItsOwnClaim) {
    const QVariant null;
    // With a mark on, a list entry at the end of a name is cut if a blank precedes it: JUAN JR
    // gives JUAN and JR, while JR alone and DELACRUZJR stay. Both names are cut, but the first
    // name's suffix is written, so CRUZ III loses its III. An N/A mark replaces even a stored
    // middle name, as with the member's SANTOS; a NULL one without the mark is empty. O`HARA_JR
    // keeps its JR although the mark is on: the suffix is looked for before the underscore becomes
    // a blank.
    const NameCase cases[] = {
        {"member's mark on, suffix on the first name",
         0,
         1,
         0,
         0,
         false,
         "JUAN JR.",
         "DELA CRUZ",
         "SANTOS",
         "ANA",
         "REYES",
         "LOPEZ",
         {"DELA CRUZ", "JUAN", "JR.", "SANTOS", "REYES", "ANA", "", "LOPEZ"}},
        {"member's mark on, suffix on the last name",
         0,
         1,
         0,
         0,
         false,
         "JUAN",
         "DELA CRUZ III",
         "SANTOS",
         "ANA",
         "REYES",
         "LOPEZ",
         {"DELA CRUZ", "JUAN", "III", "SANTOS", "REYES", "ANA", "", "LOPEZ"}},
        {"both names end with one: the first name's is written",
         0,
         1,
         0,
         0,
         false,
         "JUAN JR",
         "CRUZ III",
         "SANTOS",
         "ANA",
         "REYES",
         "LOPEZ",
         {"CRUZ", "JUAN", "JR", "SANTOS", "REYES", "ANA", "", "LOPEZ"}},
        {"member's mark off keeps the suffix in the name",
         1,
         0,
         0,
         0,
         false,
         "JUAN JR",
         "DELA CRUZ",
         "SANTOS",
         "ANA",
         "REYES",
         "LOPEZ",
         {"DELA CRUZ", "JUAN JR", "", "SANTOS", "REYES", "ANA", "", "LOPEZ"}},
        {"a name that is an entry, or has no blank before it",
         1,
         1,
         0,
         0,
         false,
         "JR",
         "DELACRUZJR",
         "SANTOS",
         "JUANJR",
         "REYES",
         "LOPEZ",
         {"DELACRUZJR", "JR", "", "SANTOS", "REYES", "JUANJR", "", "LOPEZ"}},
        {"patient's mark on, suffix on the last name; middle names N/A",
         1,
         0,
         1,
         0,
         false,
         "PEDRO",
         "GARCIA",
         null,
         "MARIA",
         "REYES JR",
         "SANTOS",
         {"GARCIA", "PEDRO", "", "", "REYES", "MARIA", "JR", "N/A"}},
        {"the same name under the member's mark off and the patient's on",
         1,
         0,
         0,
         1,
         false,
         "JUAN JR",
         "CRUZ",
         "SANTOS",
         "JUAN JR",
         "CRUZ",
         "SANTOS",
         {"CRUZ", "JUAN JR", "", "N/A", "CRUZ", "JUAN", "JR", "SANTOS"}},
        {"mixed case found and removed in upper case",
         1,
         1,
         0,
         0,
         false,
         " juan jr ",
         "dela cruz",
         " santos",
         "Juan jr",
         "Dela Cruz ",
         "lopez",
         {"DELA CRUZ", "JUAN", "JR", "SANTOS", "DELA CRUZ", "JUAN", "JR", "LOPEZ"}},
        {"no eligibility record: every mark off",
         0,
         0,
         0,
         0,
         true,
         "JUAN JR",
         "CRUZ",
         "SANTOS",
         "PEDRO III",
         "CRUZ",
         null,
         {"CRUZ", "JUAN JR", "", "SANTOS", "CRUZ", "PEDRO III", "", ""}},
        {"backticks and underscores in the six names",
         1,
         1,
         0,
         0,
         false,
         "D`ANGELO",
         "DELA_CRUZ",
         "DE_LOS`SANTOS",
         "MA_LUISA",
         "O`HARA_JR",
         "DE`LA_PAZ",
         {"DELA CRUZ", "D'ANGELO", "", "DE LOS'SANTOS", "O'HARA JR", "MA LUISA", "", "DE'LA PAZ"}},
    };
    QList<ClaimRow> rows;
    int n = 0;
    for (const NameCase& c : cases) {
        // Numbers padded to two digits, C01 to C10, tie each claim to its own eligibility record.
        const QString idNum = QString("C%1").arg(++n, 2, 10, QChar('0'));
        // A claim without a record has nothing inserted, so the writer finds no marks for its
        // admission.
        if (!c.noRecord) marks(idNum, c.pSuffix, c.mSuffix, c.pNA, c.mNA);
        // Starts from the fixture's complete claim and overrides just the six names and the
        // address. The address has an underscore and a backtick to show that the name replacements
        // do not reach it.
        rows << claimRow(idNum)
                    .set("memberfirstname", c.memberFirst)
                    .set("memberlastname", c.memberLast)
                    .set("MemberMiddleName", c.memberMiddle)
                    .set("patientfirstname", c.patientFirst)
                    .set("patientlastname", c.patientLast)
                    .set("PatientMiddleName", c.patientMiddle)
                    .set("MailingAddress", "12_B `ST.");
    }
    useMainRows(rows);
    const Document doc = generateBatch();
    const auto cf1s = doc.select("//CLAIM/CF1");
    // Must hold before the loop, which uses the position of a CF1 as index into cases; a missing
    // claim would shift all later comparisons.
    ASSERT_EQ(cf1s.size(), std::size(cases));
    for (size_t i = 0; i < cf1s.size(); ++i) {
        const Element& cf1 = cf1s[i];
        // In the order of NameCase::expected: last name, first name, suffix and middle name, the
        // member's four before the patient's.
        const QStringList got = {
            cf1.attribute("pMemberLastName"),  cf1.attribute("pMemberFirstName"),
            cf1.attribute("pMemberSuffix"),    cf1.attribute("pMemberMiddleName"),
            cf1.attribute("pPatientLastName"), cf1.attribute("pPatientFirstName"),
            cf1.attribute("pPatientSuffix"),   cf1.attribute("pPatientMiddleName")};
        EXPECT_EQ(got, cases[i].expected) << cases[i].what;
        EXPECT_EQ(cf1.attributeNames(), kCf1Attributes);
        // Only names get the replacements.
        EXPECT_EQ(cf1.attribute("pMailingAddress"), "12_B `ST.");
    }
    // The flags stay as the last claim left them.
    EXPECT_TRUE(eclaims::gSuffixForPatient);
    // The last case has both suffix marks on, so both flags are still true here.
    EXPECT_TRUE(eclaims::gPatientHasSuffix);
    EXPECT_TRUE(eclaims::gMemberHasSuffix);
}

// The list decides what a suffix is; no entry is built into the writer, so with an empty list JR
// and III remain part of the names.
TEST_F(Cf1Cf2, WithoutSuffixEntriesNamesAreOnlyTrimmedAndUpperCased) {
    suffixList("");
    // Both marks are on, which leaves the empty list as the sole reason why nothing is cut.
    marks("C01", 1, 1, 0, 0);
    // One name of each person, with a blank at opposite ends, so trimming is seen on both sides.
    useMainRows(
        {claimRow("C01").set("memberfirstname", " juan jr").set("patientlastname", "cruz iii ")});
    const Document doc = generateBatch();
    const Element cf1 = doc.selectSingle("//CF1");
    EXPECT_EQ(cf1.attribute("pMemberFirstName"), "JUAN JR");
    EXPECT_EQ(cf1.attribute("pMemberSuffix"), "");
    EXPECT_EQ(cf1.attribute("pPatientLastName"), "CRUZ III");
    EXPECT_EQ(cf1.attribute("pPatientSuffix"), "");
}

// Mixes a padded number, a date in another notation, NULL columns and lower-case text, to show
// what is done to values that are not names.
TEST_F(Cf1Cf2, OtherMemberAndPatientValuesAreTheirColumnsText) {
    useMainRows({claimRow("C01")
                     .set("MemberNumber", " 1905-1234 ")
                     .set("MemberBirthDate", "5/14/1980")
                     .set("PatientBirthDate", QVariant())
                     .set("MemberShipType", "ns")
                     .set("EmployerName", "o`hara_and sons")
                     .set("LandlineNo", QVariant())});
    const Document doc = generateBatch();
    const Element cf1 = doc.selectSingle("//CF1");
    EXPECT_EQ(cf1.attribute("pMemberPIN"), "1905-1234");
    // The claim document writes dates as month-day-year with leading zeros, so 5/14/1980 becomes
    // 05-14-1980.
    EXPECT_EQ(cf1.attribute("pMemberBirthDate"), "05-14-1980");
    EXPECT_EQ(cf1.attribute("pPatientBirthDate"), "");
    EXPECT_EQ(cf1.attribute("pMemberShipType"), "NS");
    // Upper-cased like the names, but the backtick and the underscore stay, since the employer is
    // not one of the six names.
    EXPECT_EQ(cf1.attribute("pEmployerName"), "O`HARA_AND SONS");
    // Asked separately, because an absent attribute might also read as empty: a NULL column keeps
    // its attribute.
    EXPECT_TRUE(cf1.hasAttribute("pLandlineNo"));
    EXPECT_EQ(cf1.attribute("pLandlineNo"), "");
}

// A NULL middle name is written as empty, but a NULL first or last name of the patient stops the
// whole generation: no text, no path and one critical message.
TEST_F(Cf1Cf2, ANullPatientNameEndsTheGenerationWithItsMessage) {
    for (const char* column : {"patientfirstname", "patientlastname"}) {
        // Removes the message of the previous turn, so that the count of one below refers to the
        // current column.
        ui().clear();
        marks("C01", 1, 1, 0, 0);
        // One column is NULL at a time, so the message can be tied to it.
        useMainRows({claimRow("C01").set(column, QVariant())});
        // Generates by admission, with no transmittal given, unlike the batches of the other
        // tests.
        EXPECT_EQ(generate("", "C01", true), "") << column;
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_EQ(ui().last().icon, Icon::Critical);
        // The message has to name the column, which tells the user what is lacking in the claim.
        EXPECT_TRUE(ui().last().text.contains(column)) << ui().last().text;
        // The path is empty as well, so no caller can take a file for the result of the failed
        // generation.
        EXPECT_EQ(lastPath, "");
    }
}

TEST_F(Cf1Cf2, TheConfinementIsWrittenWithItsDatesTimesAndTheStatementOfAccountFlag) {
    // C01 has two SOA documents, C02 one (already submitted), C03 only another kind.
    for (const auto& [idNum, code, submitted] :
         {std::tuple{"C01", "SOA", 0}, std::tuple{"C01", "SOA", 0}, std::tuple{"C02", "SOA", 1},
          std::tuple{"C03", "CSF", 0}})
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
            "IsRequired, IsSubmitted) VALUES (?, ?, 'http://store/x', 0, ?)",
            {QString(idNum), QString(code), submitted});
    // The first claim gives its dates in two notations and its texts with odd blanks and case; the
    // next ones replace a value by NULL or by something that is no date, and C04 has no supporting
    // document at all.
    useMainRows({claimRow("C01")
                     .set("AdmissionDate", "2024-01-15 00:00:00")
                     .set("AdmissionTime", "08:30 am")
                     .set("DischargeDate", "1/18/2024 2:05:00 PM")
                     .set("DischargeTime", " 02:05 pm ")
                     .set("Disposition", " i ")
                     .set("ExpiredDate", "1900-01-01 00:00:00")
                     .set("ReferralReasons", " For Further  Management ")
                     .set("ReferralIHCPAccreCode", "h91000321 ")
                     .set("AccommodationType", "p")
                     .set("PatientReferred", "y"),
                 claimRow("C02").set("DischargeDate", "NOT A DATE").set("ExpiredDate", QVariant()),
                 claimRow("C03").set("ReferralReasons", QVariant()), claimRow("C04")});
    const Document doc = generateBatch();
    const auto claims = doc.select("//CLAIM");
    ASSERT_EQ(claims.size(), 4u);
    // Each claim starts with CF1 followed by CF2, and its CF2 has the full attribute list whatever
    // the columns hold.
    for (const Element& c : claims) {
        const auto children = c.children();
        // Ends the test before the two children are accessed by index.
        ASSERT_GE(children.size(), 2u);
        EXPECT_EQ(children[0].name(), "CF1");
        EXPECT_EQ(children[1].name(), "CF2");
        EXPECT_EQ(children[1].attributeNames(), kCf2Attributes);
    }
    const Element cf2 = claims[0].selectSingle("CF2");
    EXPECT_EQ(cf2.attribute("pPatientReferred"), "Y");
    EXPECT_EQ(cf2.attribute("pAdmissionDate"), "01-15-2024");
    EXPECT_EQ(cf2.attribute("pAdmissionTime"), "08:30 AM");
    // The date comes from the date column alone: its 2:05:00 PM is dropped, and the time attribute
    // below is filled from DischargeTime.
    EXPECT_EQ(cf2.attribute("pDischargeDate"), "01-18-2024");
    // Times stay text: " 02:05 pm " is trimmed and upper-cased, not parsed into another notation.
    EXPECT_EQ(cf2.attribute("pDischargeTime"), "02:05 PM");
    EXPECT_EQ(cf2.attribute("pDisposition"), "I");
    // The first of January 1900 is a date like any other and is written; just a NULL leaves the
    // attribute empty, as the second claim shows.
    EXPECT_EQ(cf2.attribute("pExpiredDate"), "01-01-1900");
    EXPECT_EQ(cf2.attribute("pExpiredTime"), "");
    // Written exactly as stored.
    EXPECT_EQ(cf2.attribute("pReferralReasons"), " For Further  Management ");
    // Keeps its lower case and its trailing blank, unlike the disposition, where " i " becomes I.
    EXPECT_EQ(cf2.attribute("pReferralIHCPAccreCode"), "h91000321 ");
    EXPECT_EQ(cf2.attribute("pAccommodationType"), "p");

    const Element cf2b = claims[1].selectSingle("CF2");
    // A text that is no date passes through as it is instead of ending the generation or leaving
    // the attribute empty.
    EXPECT_EQ(cf2b.attribute("pDischargeDate"), "NOT A DATE");
    EXPECT_EQ(cf2b.attribute("pExpiredDate"), "");
    // Written exactly as stored has this limit: a NULL becomes an empty text.
    EXPECT_EQ(claims[2].selectSingle("CF2").attribute("pReferralReasons"), "");

    QStringList soa;
    for (const Element& c : claims) soa << c.selectSingle("CF2").attribute("pHasAttachedSOA");
    // C01 has two SOA documents and still gives one claim with one Y, so matching documents do not
    // multiply the claims. C02 shows that a submitted document counts too. C03 has a document of
    // another kind and C04 none, and both give N.
    EXPECT_EQ(soa, (QStringList{"Y", "Y", "N", "N"}));
}

}  // namespace
