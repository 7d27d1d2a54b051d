// Statement-of-account and CF5 documents from rows of the test's own, one golden folder a
// case: "document" says which (esoa, cf5), "claim" names the admission, rows.sql writes its
// rows. Every document is also checked against our DTD. When a section changes what it
// writes, regenerate the expected documents (see support/golden.h) and review the difference.

#include "eclaims/soadoc/soa_fixture.h"
#include "support/golden.h"

namespace {

using testsupport::GoldenCase;

struct SoaGolden : testsupport::SoaFixture, ::testing::WithParamInterface<GoldenCase> {};

TEST_P(SoaGolden, TheRowsGiveTheExpectedDocument) {
    const GoldenCase& c = GetParam();
    if (!c.rowsSql.isEmpty()) conn->ExecuteScript(c.rowsSql);
    const bool isCf5 = c.input.value("document") == "cf5";
    const QString text =
        isCf5 ? buildCf5(true, c.input.value("claim")) : buildEsoa(true, c.input.value("claim"));
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    const QStringList differences = testsupport::compareWithGolden(c, text);
    EXPECT_TRUE(differences.isEmpty()) << differences.join("\n").toStdString();
    const auto valid = validate(text, isCf5 ? eclaims::kCf5DtdFile : eclaims::kEsoaDtdFile);
    EXPECT_TRUE(valid.valid) << valid.joined().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, SoaGolden,
                         ::testing::ValuesIn(testsupport::goldenCases(
                             testsupport::sourcePath("tests/eclaims/soadoc/golden"))),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return info.param.name.toStdString();
                         });

using SoaSampleHospital = testsupport::SoaFixture;

// The sample hospital's billing data give valid documents without a field line.
TEST_F(SoaSampleHospital, TheSampleAdmissionsGiveValidDocuments) {
    const QStringList admissions =
        rows("SELECT DISTINCT IdNum FROM MEDICARE.tbMedEsoaItem ORDER BY IdNum");
    ASSERT_EQ(admissions.size(), 2);
    for (const QString& idNum : admissions) {
        const QString text = buildEsoa(true, idNum);
        ASSERT_FALSE(text.isEmpty()) << idNum << ": " << ui().last().text;
        EXPECT_TRUE(esoa->GenerationError().isEmpty()) << esoa->GenerationError();
        EXPECT_TRUE(validate(text, eclaims::kEsoaDtdFile).valid);
        const auto doc = platform::xml::Document::parse(text);
        EXPECT_GE(doc.select("//ItemizedBillingItem").size(), 150u);
        EXPECT_EQ(doc.select("/eSOA/ProfessionalFees/ProfessionalFee").size(), 3u);
        for (const char* category : {"RoomAndBoard", "DrugsAndMedicine", "LaboratoryAndDiagnostic",
                                     "OperatingRoomFees", "MedicalSupplies", "Others"})
            EXPECT_EQ(doc.select(QString("//%1/SummaryOfFee").arg(category)).size(), 1u);
    }
    const QString cf5Admission = scalar("SELECT IdNum FROM MEDICARE.tbMedCf5DrgClaim LIMIT 1");
    claimLog->text = "<eCLAIMS><CLAIM pClaimNumber=\"CLM-" + cf5Admission + "\"/></eCLAIMS>";
    const QString text = buildCf5(true, cf5Admission);
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    EXPECT_TRUE(cf5->isCF5Success()) << ui().last().text;
    EXPECT_EQ(platform::xml::Document::parse(text).select("/CF5/DRGCLAIM").size(), 2u);
}

// Our DTD refuses a statement whose names are wrong, however small the slip.
TEST(EsoaDtd, RefusesAMisspeltExtraOrMisplacedName) {
    const QString dtd = testsupport::sourcePath("resources/dtd/ESOAXmlDtd_v23.dtd");
    const QString frame =
        "<eSOA pHciPan=\"H1\"><SummaryOfFees><RoomAndBoard>%1</RoomAndBoard><DrugsAndMedicine/>"
        "<LaboratoryAndDiagnostic/><OperatingRoomFees/><MedicalSupplies/><Others/>%2"
        "</SummaryOfFees><ProfessionalFees>%3</ProfessionalFees><ItemizedBillingItems/></eSOA>";
    auto valid = [&](const QString& a, const QString& b, const QString& c) {
        return platform::xml::validateAgainstDtd(platform::xml::Document::parse(frame.arg(a, b, c)),
                                                 dtd)
            .valid;
    };
    const QString fee = "<SummaryOfFee pHMO=\"0\"/>";
    const QString amounts = "<PhilHealth pTotalCaseRateAmount=\"1\"/><Balance pAmount=\"2\"/>";
    EXPECT_TRUE(valid(fee, amounts, amounts));
    EXPECT_FALSE(valid("<SummaryOfFee pHmo=\"0\"/>", "", ""));              // misspelt
    EXPECT_FALSE(valid(fee, "<Balance pAmount=\"2\"/><PhilHealth/>", ""));  // order
    EXPECT_FALSE(valid("<OtherFundSource/>", "", ""));                      // wrong parent
    EXPECT_FALSE(valid(fee, "", "<SummaryOfFee/>"));                        // wrong parent
}

}  // namespace
