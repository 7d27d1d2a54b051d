// The enlistment, course-in-the-ward and medicine sections: what each row writes, the name
// suffixes under their flags, and the lines of their checks.

#include "eclaims/cf4doc/cf4_fixture.h"

namespace {

using platform::xml::Element;

// The parsed document is a member so that a test can still look at it after built has returned, as
// the medicine test does with the root's last child. A second call of built replaces it.
struct Cf4Sections : testsupport::Cf4Fixture {
    platform::xml::Document doc;
    // Runs the build, parses its text into doc and returns the elements the path selects, in
    // document order. The tests index them by the order in which they stored their rows.
    std::vector<Element> built(const QString& xpath) {
        const QString text = build();
        // An EXPECT, because gtest's ASSERT macros need a function that returns void. The last
        // message shown is printed, since it tells why the text came out empty.
        EXPECT_FALSE(text.isEmpty()) << ui().last().text;
        doc = platform::xml::Document::parse(text);
        return doc.select(xpath);
    }
    // The base fixture is set up first and header() follows, so the tests add just the rows of
    // their own section.
    void SetUp() override {
        Cf4Fixture::SetUp();
        header();
    }
};

TEST_F(Cf4Sections, AnEnlistmentRowWritesItsFortyAttributesWithPrefixesAndDates) {
    row("tbMedCf4Enlistment", enlistment());
    const auto rows = built("/EPCB/ENLISTMENTS/ENLISTMENT");
    ASSERT_EQ(rows.size(), 1u);
    const Element e = rows[0];
    // The count together with the first and last name pins the extent of the attribute list; a new
    // attribute in the middle changes the count, one at an end also the name.
    EXPECT_EQ(e.attributeNames().size(), 40);
    EXPECT_EQ(e.attributeNames().first(), "pEClaimId");
    EXPECT_EQ(e.attributeNames().last(), "pAvailFreeService");
    EXPECT_EQ(e.attribute("pEClaimId"), "ECL123456");
    EXPECT_EQ(e.attribute("pEClaimsTransmittalId"), "H000120261201001");
    EXPECT_EQ(e.attribute("pHciCaseNo"), "CH00012026123456");
    EXPECT_EQ(e.attribute("pHciTransNo"), "CH00012026120042");
    EXPECT_EQ(e.attribute("pEnlistDate"), "2026-12-14");
    EXPECT_EQ(e.attribute("pMemDob"), "1980-05-14");
    EXPECT_EQ(e.attribute("pPatientDob"), "1980-05-14");
    EXPECT_EQ(e.attribute("pTransDate"), "2026-12-14");
    EXPECT_EQ(e.attribute("pPatientAddbrgy"), "POBLACION");
    EXPECT_TRUE(generator->GenerationError().isEmpty()) << generator->GenerationError();
    EXPECT_TRUE(generator->isSuccess());
    // The enlistment leaves the suffix routines in patient mode.
    EXPECT_TRUE(eclaims::gSuffixForPatient);
}

// The first row carries a suffix in both persons' names while the two flags differ, so a flag
// applied to the wrong person shows at once. The second row has its suffix on the last name alone.
TEST_F(Cf4Sections, EachPersonsNameIsCutByItsOwnFlag) {
    suffixFlags(/*member*/ true, /*patient*/ false);
    row("tbMedCf4Enlistment", enlistment({{"MemFname", "JUAN JR."},
                                          {"MemLname", "DELA CRUZ III"},
                                          {"PatientFname", "pedro jr."},
                                          {"PatientLname", "O`BRIEN"}}));
    row("tbMedCf4Enlistment", enlistment({{"MemFname", "JOSE"}, {"MemLname", "RIZAL SR."}}));
    const auto rows = built("/EPCB/ENLISTMENTS/ENLISTMENT");
    ASSERT_EQ(rows.size(), 2u);
    // The member's flag is on: the suffix of the first name wins over the last name's.
    EXPECT_EQ(rows[0].attribute("pMemFname"), "JUAN");
    // III is cut from the last name as well, although the suffix written is the first name's JR.:
    // DELA CRUZ III becomes DELA CRUZ and the III appears nowhere.
    EXPECT_EQ(rows[0].attribute("pMemLname"), "DELA CRUZ");
    EXPECT_EQ(rows[0].attribute("pMemExtname"), "JR.");
    // The patient's flag is off: names whole, no suffix; a backtick is an apostrophe again.
    EXPECT_EQ(rows[0].attribute("pPatientFname"), "PEDRO JR.");
    EXPECT_EQ(rows[0].attribute("pPatientLname"), "O'BRIEN");
    EXPECT_EQ(rows[0].attribute("pPatientExtname"), "");
    // The last name is searched when the first name has no suffix.
    EXPECT_EQ(rows[1].attribute("pMemFname"), "JOSE");
    EXPECT_EQ(rows[1].attribute("pMemLname"), "RIZAL");
    EXPECT_EQ(rows[1].attribute("pMemExtname"), "SR.");
    // After the build the two global flags hold what suffixFlags was given, member on and patient
    // off.
    EXPECT_TRUE(eclaims::gMemberHasSuffix);
    EXPECT_FALSE(eclaims::gPatientHasSuffix);
}

// Row one has a PIN of 11 digits, row two one of 12 characters that ends in a letter, row three
// none at all, so the length, number and blank rules are each broken on their own or together.
TEST_F(Cf4Sections, EnlistmentChecksReportWhatIsWrongRowByRow) {
    row("tbMedCf4Enlistment", enlistment({{"PatientPin", "19051234567"}, {"EffYear", ""}}));
    row("tbMedCf4Enlistment", enlistment({{"PatientPin", "19051234567A"}, {"MemDob", QVariant()}}));
    row("tbMedCf4Enlistment", enlistment({{"PatientPin", QVariant()}, {"EnlistDate", ""}}));
    const auto rows = built("/EPCB/ENLISTMENTS/ENLISTMENT");
    ASSERT_EQ(rows.size(), 3u);
    // A missing birth date is written as an empty attribute and adds no error line, unlike the
    // empty effectivity year and enlistment date.
    EXPECT_EQ(rows[1].attribute("pMemDob"), "");
    // The lines follow the rows, and within a row the order of the checks: in row one the year
    // comes before the PIN, in row three the date does. The null PIN of row three breaks three
    // rules at once and gets a line for each, in the order length, blank, number.
    EXPECT_EQ(errorLines(), QStringList({
                                "Incorrect value for Enlistment Eff Year : [[Cannot be blank]]",
                                "Incorrect value for Patient PIN : [[Must be 12 characters]]",
                                "Incorrect value for Patient PIN : '19051234567A' [[Number Only]]",
                                "Incorrect value for Enlistment Date : [[Cannot be blank]]",
                                "Incorrect value for Patient PIN : [[Must be 12 characters]]",
                                "Incorrect value for Patient PIN : [[Cannot be blank]]",
                                "Incorrect value for Patient PIN : '' [[Number Only]]",
                            }));
    // Broken checks do not suppress the document: built got its three rows, yet the generation
    // counts as unsuccessful.
    EXPECT_FALSE(generator->isSuccess());
}

TEST_F(Cf4Sections, CourseWardRowsKeepTheirOrderAndTheirChecks) {
    // One character more than the 2000 the check allows.
    const QString longAction(2001, 'A');
    row("tbMedCf4CourseWard", courseWard("2026-12-14 08:00:00", "admitted, iv started"));
    // A date in month/day/year notation with a 12-hour time; it must come out as 2026-12-15, with
    // the time dropped.
    row("tbMedCf4CourseWard", courseWard("12/15/2026 2:30:00 PM", longAction));
    row("tbMedCf4CourseWard", courseWard(QVariant(), "discharged"));
    const auto rows = built("/EPCB/COURSEWARDS/COURSEWARD");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].attributeNames(),
              QStringList({"pHciCaseNo", "pHciTransNo", "pDateAction", "pDoctorsAction",
                           "pReportStatus", "pDeficiencyRemarks"}));
    EXPECT_EQ(rows[0].attribute("pHciCaseNo"), "CH00012026123456");
    EXPECT_EQ(rows[0].attribute("pDateAction"), "2026-12-14");
    EXPECT_EQ(rows[0].attribute("pDoctorsAction"), "ADMITTED, IV STARTED");
    EXPECT_EQ(rows[1].attribute("pDateAction"), "2026-12-15");
    // The text that is too long is reported but not cut: all 2001 characters are written.
    EXPECT_EQ(rows[1].attribute("pDoctorsAction"), longAction);
    EXPECT_EQ(rows[2].attribute("pDateAction"), "");
    EXPECT_EQ(errorLines(),
              QStringList({"Incorrect value for Doctors Action : [[Maximum of 2000 Characters "
                           "Only]]",
                           "Incorrect value for Doctors Date Action : [[Cannot be blank]]"}));
}

TEST_F(Cf4Sections, MedicineAmountsStayAsEnteredAndTheirChecksFollowTheRules) {
    row("tbMedCf4Medicine", medicine());
    // The value is upper-cased before it is checked, so the message quotes 'N/A' and not the
    // stored n/a.
    row("tbMedCf4Medicine", medicine({{"Quantity", "n/a"}, {"TotalAmtPrice", ""}}));
    // PARACE has six characters against a maximum of five. The empty drug code adds no line, while
    // the empty route and date do.
    row("tbMedCf4Medicine",
        medicine({{"DrugCode", ""}, {"Route", ""}, {"GenericCode", "PARACE"}, {"DateAdded", ""}}));
    const auto rows = built("/EPCB/MEDICINES/MEDICINE");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].attributeNames().size(), 24);
    EXPECT_EQ(rows[0].attribute("pQuantity"), "2.5");
    // The amount stays text; a conversion to a number and back could lose the last zero of 60.30.
    EXPECT_EQ(rows[0].attribute("pActualUnitPrice"), "60.30");
    EXPECT_EQ(rows[0].attribute("pTotalAmtPrice"), "150.75");
    EXPECT_EQ(rows[0].attribute("pGenericName"), "PARACETAMOL");
    EXPECT_EQ(rows[0].attribute("pDateAdded"), "2026-12-15");
    EXPECT_EQ(rows[1].attribute("pQuantity"), "N/A");
    EXPECT_EQ(rows[2].attribute("pGenericCode"), "PARACE");
    // An empty total amount gets two lines, since an empty text is blank and is no number either.
    EXPECT_EQ(errorLines(),
              QStringList({
                  "Incorrect value for Medicine Quantity : 'N/A' [[Number Only]]",
                  "Incorrect value for Medicine Total Amount Price : [[Cannot be blank]]",
                  "Incorrect value for Medicine Total Amount Price : '' [[Number Only]]",
                  "Incorrect value for Generic Code : [[Maximum of 5 Characters Only]]",
                  "Incorrect value for Medicine Route : [[Cannot be blank]]",
                  "Incorrect value for Medicine Date Added : [[Cannot be blank]]",
              }));
    // The document ends with the medicines.
    EXPECT_EQ(doc.root().children().back().name(), "MEDICINES");
}

// No error and no empty value results from a text that cannot be read as a date; it passes
// through, apart from the upper case given to it.
TEST_F(Cf4Sections, ADateTextThatIsNoDateIsWrittenUnchanged) {
    row("tbMedCf4CourseWard", courseWard("sometime", "seen"));
    const auto rows = built("/EPCB/COURSEWARDS/COURSEWARD");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].attribute("pDateAction"), "SOMETIME");
}

TEST_F(Cf4Sections, AMissingColumnEndsTheBuild) {
    // The column goes before the row is stored, and the row names DateAction alone, so the insert
    // itself succeeds and the failure comes from the build.
    conn->Execute("ALTER TABLE MEDICARE.tbMedCf4CourseWard DROP COLUMN DoctorsAction");
    row("tbMedCf4CourseWard", {{"DateAction", "2026-12-14"}});
    // Calls build directly, because built would report the empty text expected here as a failure.
    EXPECT_TRUE(build().isEmpty());
    EXPECT_TRUE(ui().last().text.contains("DoctorsAction")) << ui().last().text;
}

}  // namespace
