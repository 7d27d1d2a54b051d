// The claim documents of the sample hospital's claims, one golden folder a case, compared by
// meaning. A case's input names what to generate: "claim" (an admission number) or
// "transmittal" with "memberType"; "standAlone=yes" turns the stand-alone switch on.
//
// Every generated document is also checked against our DTD. When a section changes what it
// writes, regenerate the expected documents (see support/golden.h) and review the difference.

#include "eclaims/claimdoc/writer_fixture.h"
#include "eclaims/common/clsProgramSettings.h"
#include "platform/xml/xml.h"
#include "support/golden.h"

namespace {

using testsupport::GoldenCase;

struct ClaimDocumentGolden : testsupport::WriterFixture,
                             ::testing::WithParamInterface<GoldenCase> {};

TEST_P(ClaimDocumentGolden, TheSampleClaimGivesTheExpectedDocument) {
    const GoldenCase& c = GetParam();
    if (!c.rowsSql.isEmpty()) conn->ExecuteScript(c.rowsSql);
    if (c.input.value("standAlone") == "yes") turnOn(eclaims::StandAloneSwitch);
    const QString text = generate(c.input.value("transmittal"), c.input.value("claim"), true,
                                  qint16(c.input.value("memberType", "0").toInt()));
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    const QStringList differences = testsupport::compareWithGolden(c, text);
    EXPECT_TRUE(differences.isEmpty()) << differences.join("\n").toStdString();
    const auto valid = platform::xml::validateAgainstDtd(
        platform::xml::Document::parse(text), testsupport::sourcePath("resources/dtd/eClaims.dtd"));
    EXPECT_TRUE(valid.valid) << valid.joined().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sample, ClaimDocumentGolden,
                         ::testing::ValuesIn(testsupport::goldenCases(
                             testsupport::sourcePath("tests/eclaims/claimdoc/golden"))),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             QString name = info.param.name;
                             name.replace('-', '_');
                             return name.toStdString();
                         });

}  // namespace
