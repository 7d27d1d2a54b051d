// CF4 documents from rows of the test's own, one golden folder a case: "claim" names the
// admission, rows.sql writes its CF4 rows (and its has-suffix flags), errors.txt (optional)
// holds the lines its checks must report. Every document is also checked against our CF4 DTD. When
// a section changes what it writes, regenerate the expected documents (see support/golden.h) and
// review the difference.

#include "eclaims/cf4doc/cf4_fixture.h"
#include "support/golden.h"

namespace {

using testsupport::GoldenCase;

struct Cf4Golden : testsupport::Cf4Fixture, ::testing::WithParamInterface<GoldenCase> {};

TEST_P(Cf4Golden, TheRowsGiveTheExpectedDocument) {
    const GoldenCase& c = GetParam();
    if (!c.rowsSql.isEmpty()) conn->ExecuteScript(c.rowsSql);
    const QString text = build(true, c.input.value("claim"));
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    // errors.txt, when the case has one: the lines of the failed checks in document order,
    // shown at the end of the build.
    QFile errors(c.folder + "/errors.txt");
    if (errors.open(QIODevice::ReadOnly)) {
        QStringList expected = QString::fromUtf8(errors.readAll()).split('\n');
        while (!expected.isEmpty() && expected.last().isEmpty()) expected.removeLast();
        EXPECT_EQ(errorLines(), expected);
        EXPECT_EQ(ui().last().text, generator->GenerationError());
        EXPECT_FALSE(generator->isSuccess());
    } else {
        EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    }
    const QStringList differences = testsupport::compareWithGolden(c, text);
    EXPECT_TRUE(differences.isEmpty()) << differences.join("\n").toStdString();
    const auto valid = validate(text);
    EXPECT_TRUE(valid.valid) << valid.joined().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, Cf4Golden,
                         ::testing::ValuesIn(testsupport::goldenCases(
                             testsupport::sourcePath("tests/eclaims/cf4doc/golden"))),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return info.param.name.toStdString();
                         });

using Cf4SampleHospital = testsupport::Cf4Fixture;

// The sample hospital's CF4 data: every admission with a header gives a valid document, one of
// them has no rows at all and one has two profiles, three consultations and three results.
TEST_F(Cf4SampleHospital, EveryAdmissionWithCf4DataGivesAValidDocument) {
    const QStringList admissions = rows("SELECT IdNum FROM MEDICARE.tbMedCf4Header ORDER BY IdNum");
    ASSERT_GE(admissions.size(), 2);
    int empty = 0, full = 0;
    for (const QString& idNum : admissions) {
        const QString text = build(true, idNum);
        ASSERT_FALSE(text.isEmpty()) << idNum << ": " << ui().last().text;
        EXPECT_TRUE(generator->GenerationError().isEmpty()) << generator->GenerationError();
        EXPECT_TRUE(validate(text).valid) << validate(text).joined();
        const auto doc = platform::xml::Document::parse(text);
        if (doc.select("/EPCB/*/*").empty()) ++empty;
        if (doc.select("/EPCB/PROFILING/PROFILE").size() == 2 &&
            doc.select("/EPCB/SOAPS/SOAP").size() == 3 &&
            doc.select("/EPCB/LABRESULTS/LABRESULT[3]/FBS").size() == 1 &&
            doc.select("/EPCB/PROFILING/PROFILE/PEMISC").size() == 4)
            ++full;
    }
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(full, 1);
}

}  // namespace

namespace {

// Our DTD refuses a document whose names are wrong, however small the slip.
TEST(Cf4Dtd, RefusesAMisspeltExtraOrMisplacedName) {
    const QString dtd = testsupport::sourcePath("resources/dtd/EpcbXmlDtd_v20.dtd");
    const QString lists =
        "<ENLISTMENTS/><PROFILING/><SOAPS/><COURSEWARDS>%1</COURSEWARDS>"
        "<LABRESULTS/><MEDICINES>%2</MEDICINES>";
    auto doc = [&](const QString& body) {
        return platform::xml::Document::parse("<EPCB pEmrId=\"1\">" + body + "</EPCB>");
    };
    const QString course = "<COURSEWARD pHciCaseNo=\"C1\" pDoctorsAction=\"SEEN\"/>";
    const QString medicine = "<MEDICINE pDrugCode=\"X\" pQuantity=\"1\"/>";
    ASSERT_TRUE(platform::xml::validateAgainstDtd(doc(lists.arg(course, medicine)), dtd).valid);
    const QStringList wrong = {
        lists.arg("<COURSEWARD pDoctorAction=\"SEEN\"/>", medicine),    // misspelt
        lists.arg(course, "<MEDICINE pDrugCode=\"X\" pExtra=\"1\"/>"),  // extra
        lists.arg("<COURSEWARD pDrugCode=\"X\"/>", medicine),           // on the wrong element
        lists.arg(medicine, course),                                    // rows in the wrong list
        "<ENLISTMENTS/><PROFILING/><SOAPS/><LABRESULTS/><COURSEWARDS/><MEDICINES/>",  // order
        "<ENLISTMENTS/><PROFILING/><SOAPS/><COURSEWARDS/><LABRESULTS/>",  // a list missing
    };
    for (const QString& body : wrong)
        EXPECT_FALSE(platform::xml::validateAgainstDtd(doc(body), dtd).valid) << body;
}

}  // namespace
