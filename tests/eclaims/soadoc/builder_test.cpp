// The document builder's members for the CF4, statement-of-account, CF5 and required-documents
// documents and the member-assignment template: what each passes to its generator, what it
// copies back, and what it leaves alone.

#include <QFileInfo>

#include "eclaims/claimdoc/claimdoc.h"
#include "eclaims/claimdoc/clsXMLBuilder.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/soadoc/soa_fixture.h"

namespace {

// All calls of a test go to one builder, so the path, flags and error lines left by one call are
// there when the next begins. The tests below depend on that.
struct BuilderMembers : testsupport::SoaFixture {
    eclaims::clsXMLBuilder builder;
    void SetUp() override {
        SoaFixture::SetUp();
        builder.setIsXmlForPreview(true);
        builder.setCustomFilename("AUTO");
    }
};

TEST_F(BuilderMembers, TheEsoaMemberNamesTheFileAndCopiesItsResults) {
    EXPECT_TRUE(builder.GenerationError().isEmpty());
    const QString text = builder.GenerateESOAXml("123456", "ESA");
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    // The name is made of the prefix, the admission number, the custom part and the day with the
    // month first: 12192026 is 19 December 2026.
    EXPECT_EQ(builder.filePath(),
              platform::os::joinPath(documents(), "ESA123456_AUTO_12192026.xml"));
    EXPECT_EQ(testsupport::readFile(builder.filePath()), text.toUtf8());
    EXPECT_TRUE(builder.isESOASuccess());
    EXPECT_FALSE(builder.IsCf4Success());
    EXPECT_FALSE(builder.isCF5Success());
    EXPECT_TRUE(builder.GenerationError().isEmpty());
}

TEST_F(BuilderMembers, AFailedCheckReturnsTheTextWithTheFlagFalseAndItsLines) {
    // A blank accreditation number fails a field check, not the build: the text and the file are
    // still made. A caller has to read the flag, since text that is not empty is no sign of
    // success.
    eclaims::gEClaimsSettings.AccreditationNumber = "";
    const QString text = builder.GenerateESOAXml("123456", "SOA");
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(builder.isESOASuccess());
    EXPECT_EQ(builder.GenerationError(),
              "Incorrect value for Accreditation Number : [[Cannot be blank]]\r\n");
    EXPECT_TRUE(QFileInfo::exists(builder.filePath()));
}

// Each member sets only its own flag; the next generation's lines replace the last's.
TEST_F(BuilderMembers, EachMemberSetsOnlyItsOwnFlagAndFreshLines) {
    // CF5 gives no text without a DRG claim, so this row is needed for the CF5 call at the end.
    row("tbMedCf5DrgClaim", {{"ClaimNumber", "CN1"}});
    EXPECT_FALSE(builder.GenerateESOAXml("123456", "ESA").isEmpty());
    ASSERT_TRUE(builder.isESOASuccess());
    // No CF4 header: the CF4 build fails; the eSOA flag stays as it was.
    EXPECT_TRUE(builder.GenerateCf4Xml("123456", "CF4").isEmpty());
    EXPECT_FALSE(builder.IsCf4Success());
    EXPECT_TRUE(builder.isESOASuccess());
    // The failed build also clears the path that the eSOA call had left, so it cannot be taken for
    // a CF4 file.
    EXPECT_TRUE(builder.filePath().isEmpty());

    // This makes the eSOA fail and leave lines behind. The CF5 success after it must clear those
    // lines and yet leave the eSOA flag false.
    eclaims::gEClaimsSettings.CertificateId = "";
    builder.GenerateESOAXml("123456", "ESA");
    EXPECT_FALSE(builder.isESOASuccess());
    EXPECT_FALSE(builder.GenerationError().isEmpty());
    EXPECT_FALSE(builder.GenerateCF5Xml("123456", "CF5").isEmpty());
    EXPECT_TRUE(builder.isCF5Success()) << ui().last().text;
    EXPECT_TRUE(builder.GenerationError().isEmpty());
    EXPECT_EQ(builder.filePath(),
              platform::os::joinPath(documents(), "CF5123456_AUTO_12192026.xml"));
    EXPECT_FALSE(builder.isESOASuccess());
    // In the whole test the claim document was asked for once, by the CF5 check, and with preview
    // off although this builder has it on.
    EXPECT_EQ(claimLog->previews, QList<bool>({false}));
}

TEST_F(BuilderMembers, TheFragmentAndTheTemplateTouchNeitherPathNorFlags) {
    EXPECT_FALSE(builder.GenerateESOAXml("123456", "ESA").isEmpty());
    const QString path = builder.filePath();
    EXPECT_TRUE(builder.GenerateRequiredDocumentsXml("123456").isEmpty());
    const QString assignment = builder.GenerateMemberAssignmentXml();
    EXPECT_TRUE(assignment.startsWith("<ePCB"));
    // The template is written to a file of its own, while filePath still names the eSOA file.
    EXPECT_TRUE(QFileInfo::exists(platform::os::joinPath(documents(), "ePcb12192026.xml")));
    EXPECT_EQ(builder.filePath(), path);
    EXPECT_TRUE(builder.isESOASuccess());
    EXPECT_TRUE(builder.GenerationError().isEmpty());
}

// Every caller of the builder interface reaches the real generators.
TEST_F(BuilderMembers, TheInstalledBuilderReachesTheGenerators) {
    eclaims::ScopedClaimDocumentBuilder scope(nullptr);
    eclaims::InstallClaimDocumentBuilder();
    const auto made = eclaims::NewClaimDocumentBuilder();
    // This is a new object, so the preview and file name that SetUp gave to the fixture's builder
    // have to be given again.
    made->setIsXmlForPreview(true);
    made->setCustomFilename("AUTO");
    EXPECT_FALSE(made->GenerateESOAXml("123456", "ESA").isEmpty());
    EXPECT_TRUE(made->isESOASuccess());
    EXPECT_TRUE(made->GenerateCF5Xml("123456", "CF5").isEmpty());  // no DRG claim
    EXPECT_FALSE(made->isCF5Success());
    EXPECT_TRUE(made->GenerateRequiredDocumentsXml("123456").isEmpty());
}

}  // namespace
