/*
 * Checks the text helpers of modUtils: GUIDs, code maps, date and name formats, XML lookups and
 * the splitting of name suffixes. The plain tests call the helpers directly with literal input and
 * need no setup. The suffix tests run on a fixture that first loads the utility table, because the
 * suffix list comes from there. They also set global flags that say whether the patient or the
 * member is at hand and whether that person has a suffix.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/schema_setup.h"
#include "eclaims/startup_fixture.h"

using namespace eclaims;
using testsupport::StartupFixture;

namespace {

TEST(TextHelpers, GuidHasTheBracedUpperCaseFormAndIsNewEachTime) {
    static const QRegularExpression shape(
        "^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$");
    const QString a = modUtils::NewGuidString(), b = modUtils::NewGuidString();
    EXPECT_TRUE(shape.match(a).hasMatch()) << a.toStdString();
    EXPECT_NE(a, b);
}

// The maps share one signature, so a single table of function pointers covers them all. Case is
// ignored but blanks are not trimmed, which is why "MALE " finds nothing.
TEST(TextHelpers, CodeMapsIgnoreCaseAndGiveEmptyForAnythingElse) {
    const struct {
        QString (*fn)(const QString&);
        const char* in;
        const char* out;
    } cases[] = {
        {modUtils::SexCodeToName, "M", "MALE"},
        {modUtils::SexCodeToName, "f", "FEMALE"},
        {modUtils::SexCodeToName, "X", ""},
        {modUtils::SexCodeToName, "", ""},
        {modUtils::SexNameToCode, "female", "F"},
        {modUtils::SexNameToCode, "MALE ", ""},
        {modUtils::PatientIsCodeToName, "c", "CHILD"},
        {modUtils::PatientIsCodeToName, "P", "PARENT"},
        {modUtils::PatientIsCodeToName, "X", ""},
        {modUtils::PatientIsNameToCode, "Spouse", "S"},
        {modUtils::PatientIsNameToCode, "MEMBER", "M"},
        {modUtils::PatientIsNameToCode, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.in), QString(c.out)) << c.in;
}

TEST(TextHelpers, DateTextsHaveTheirFixedForms) {
    // Slashed dates are read month first, so 3/5/2024 is March 5. Times use a 12-hour clock:
    // 14:05:09 becomes 02:05:09 PM and 00:30:00 becomes 12:30:00 AM.
    EXPECT_EQ(modUtils::FormatLongDate("3/5/2024", false), "MARCH 5, 2024");
    EXPECT_EQ(modUtils::FormatLongDate("2024-12-25 14:05:09", true),
              "DECEMBER 25, 2024 02:05:09 PM");
    EXPECT_EQ(modUtils::FormatLongDate("01/02/2024 00:30:00", true), "JANUARY 2, 2024 12:30:00 AM");
    // The two formatters treat unreadable input differently: the long form throws, while the
    // dashed form below gives empty text.
    EXPECT_THROW(modUtils::FormatLongDate("not a date", false), AutomationError);

    EXPECT_EQ(modUtils::FormatDashDate("3/5/2024"), "03-05-2024");
    EXPECT_EQ(modUtils::FormatDashDate("2024-12-25 14:05:09"), "12-25-2024");
    EXPECT_EQ(modUtils::FormatDashDate(""), "");
    EXPECT_EQ(modUtils::FormatDashDate("soon"), "");
}

TEST(TextHelpers, FullNameIsLastSuffixFirstMiddleUntrimmedWithApostrophesEscaped) {
    // The arguments are first, middle, last and suffix. The blank between first and middle name is
    // written even when one of them is empty, hence the trailing blank here and the double blank
    // in the next case.
    EXPECT_EQ(modUtils::BuildFullName("JUAN", "", "DELA CRUZ", "JR."), "DELA CRUZ JR., JUAN ");
    EXPECT_EQ(modUtils::BuildFullName("", "REYES", "SANTOS", ""), "SANTOS,  REYES");
    EXPECT_EQ(modUtils::BuildFullName("MARY", "A", "O'NEIL", ""), "O`NEIL, MARY A");
}

TEST(TextHelpers, UnderscoresBecomeBlanks) {
    EXPECT_EQ(modUtils::UnderscoreToSpace("A_B__C"), "A B  C");
    // A null QString compares equal to "", so this checks that the result is empty, not whether it
    // is null.
    EXPECT_EQ(modUtils::EmptyToString(QString()), "");
}

TEST(TextHelpers, XmlValueIsTheLastMatchAndEmptyOnAnyFailure) {
    const QString xml =
        "<ROOT><ITEM pCode=\"A\">one<B>two</B></ITEM><ITEM pCode=\"B\">three</ITEM>"
        "<OTHER/></ROOT>";
    // With an attribute name the attribute of the last matching node is returned; with an empty
    // one it is the node's text, including that of nested elements, so the first ITEM gives
    // "onetwo".
    EXPECT_EQ(modUtils::GetXmlValue(xml, "//ITEM", "pCode"), "B");
    EXPECT_EQ(modUtils::GetXmlValue(xml, "//ITEM", ""), "three");
    EXPECT_EQ(modUtils::GetXmlValue(xml, "/ROOT/ITEM[1]", ""), "onetwo");
    EXPECT_EQ(modUtils::GetXmlValue(xml, "//NONE", "pCode"), "");
    EXPECT_EQ(modUtils::GetXmlValue(xml, "//OTHER", "pCode"), "");  // no such attribute
    EXPECT_EQ(modUtils::GetXmlValue(xml, "//[", "pCode"), "");      // bad XPath
    EXPECT_EQ(modUtils::GetXmlValue("<not xml", "//ITEM", ""), "");
}

TEST(TextHelpers, XmlValuesEndWithOneEmptyElement) {
    const QString xml = "<R><I p=\"1\"/><I p=\"2\"/><I/><I p=\"4\"/></R>";
    EXPECT_EQ(modUtils::GetXmlValues("<R><I p=\"1\"/><I p=\"2\"/></R>", "//I", "p"),
              (QStringList{"1", "2", ""}));
    EXPECT_EQ(modUtils::GetXmlValues(xml, "//NONE", "p"), (QStringList{""}));
    // A node without the attribute stops the filling; the rest stay empty.
    EXPECT_EQ(modUtils::GetXmlValues(xml, "//I", "p"), (QStringList{"1", "2", "", "", ""}));
    // A bad XPath gives a list with no entries at all, while unreadable XML still gives the single
    // empty one.
    EXPECT_TRUE(modUtils::GetXmlValues(xml, "//[", "p").isEmpty());
    EXPECT_EQ(modUtils::GetXmlValues("<not xml", "//I", "p"), (QStringList{""}));
}

// The suffix routines read the "SUFFIXES" utility value, so they run over a loaded table.
struct NameSuffixes : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        // The table has to exist before LoadUtilities reads the suffix list from it.
        modLocalDBNewFields::CreateUtilityTable();
        Utilities().LoadUtilities();
    }
};

TEST_F(NameSuffixes, TheFirstListedFormAfterABlankIsTheSuffix) {
    const struct {
        const char* name;
        const char* suffix;     // SplitNameSuffix's result
        const char* splitName;  // the name it leaves
        const char* removed;    // RemoveNameSuffix's result
    } cases[] = {
        {"DELA CRUZ JR.", "JR.", "DELA CRUZ", "DELA CRUZ"},
        {"SANTOS III", "III", "SANTOS", "SANTOS"},
        {"SANTOS II", "II", "SANTOS", "SANTOS"},
        {"  REYES SR  ", "SR", "REYES", "REYES"},
        {"DELA CRUZ  JR", "JR", "DELA CRUZ ", "DELA CRUZ"},
        {"GARCIAJR", "", "GARCIAJR", "GARCIAJR"},
        {"VI", "", "VI", "VI"},
        {"SANTOS jr.", "", "SANTOS jr.", "SANTOS jr."},
        {"LOPEZ JRA", "JRA", "LOPEZ", "LOPEZ"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        // Each routine gets its own copy because both change their argument. SplitNameSuffix cuts
        // the suffix out of it and removes just one blank, so "DELA CRUZ  JR" leaves "DELA CRUZ "
        // with a blank at the end. RemoveNameSuffix only trims its argument and returns the
        // shortened name, trimmed once more.
        QString name = c.name;
        EXPECT_EQ(modUtils::SplitNameSuffix(name, false), QString(c.suffix)) << c.name;
        EXPECT_EQ(name, QString(c.splitName)) << c.name;
        QString other = c.name;
        EXPECT_EQ(modUtils::RemoveNameSuffix(other, false), QString(c.removed)) << c.name;
        EXPECT_EQ(other, QString(c.name).trimmed()) << c.name;  // trimmed, suffix kept
    }
}

TEST_F(NameSuffixes, HonouringTheFlagLeavesTheNameUntouchedUnlessThePersonHasASuffix) {
    QString name = "  DELA CRUZ JR.  ";
    // gSuffixForPatient chooses which has-suffix flag counts. While it is false the patient's flag
    // is ignored, and the name is not even trimmed.
    gSuffixForPatient = false;
    gPatientHasSuffix = true;  // not the person at hand
    EXPECT_EQ(modUtils::SplitNameSuffix(name, true), "");
    EXPECT_EQ(name, "  DELA CRUZ JR.  ");
    EXPECT_EQ(modUtils::RemoveNameSuffix(name, true), "  DELA CRUZ JR.  ");

    gMemberHasSuffix = true;
    EXPECT_EQ(modUtils::SplitNameSuffix(name, true), "JR.");
    EXPECT_EQ(name, "DELA CRUZ");

    QString patient = "SANTOS III";
    gSuffixForPatient = true;
    gPatientHasSuffix = false;
    // This call leaves the name whole, so the same variable can serve again once the flag is on.
    EXPECT_EQ(modUtils::SplitNameSuffix(patient, true), "");
    gPatientHasSuffix = true;
    EXPECT_EQ(modUtils::SplitNameSuffix(patient, true), "III");
}

TEST_F(NameSuffixes, WithoutASuffixListNoSuffixIsFound) {
    // Drops the list that SetUp loaded; the lookup must then find nothing rather than fail.
    gUtilities.reset();
    QString name = "DELA CRUZ JR.";
    EXPECT_EQ(modUtils::SplitNameSuffix(name, false), "");
    EXPECT_EQ(name, "DELA CRUZ JR.");
}

}  // namespace
