// The document builder: its values, what it hands the claim document writer and what it copies
// back, and the builder that the installed factory gives the facade's CF5 check.

#include <QFileInfo>

#include "components/progid.h"
#include "eclaims/claimdoc/claimdoc.h"
#include "eclaims/claimdoc/clsXMLBuilder.h"
#include "eclaims/claimdoc/writer_fixture.h"
#include "eclaims/webservice/clsServiceFacade.h"

namespace {

using eclaims::clsXMLBuilder;

struct Builder : testsupport::WriterFixture {
    void TearDown() override {
        eclaims::SetClaimDocumentBuilderFactory({});
        WriterFixture::TearDown();
    }
};

TEST_F(Builder, ANewBuilderHasNoPathAndNoSuccess) {
    const clsXMLBuilder b;
    EXPECT_EQ(b.filePath(), "");
    EXPECT_FALSE(b.IsCf4Success());
    EXPECT_FALSE(b.isESOASuccess());
    EXPECT_FALSE(b.isCF5Success());
}

TEST_F(Builder, EachGenerationReplacesThePathAndANoRowGenerationEmptiesIt) {
    useMainRows({claimRow("1001")});
    clsXMLBuilder b;
    b.setIsXmlForPreview(true);
    EXPECT_FALSE(b.GenerateEClaimsXmlByClaim("1001").isEmpty());
    EXPECT_EQ(b.filePath(), QDir(documents()).filePath("100103092026.xml"));
    EXPECT_FALSE(b.GenerateEClaimsXmlByTransmittal("260001", 3).isEmpty());
    EXPECT_EQ(b.filePath(), QDir(documents()).filePath("26000103092026.xml"));
    EXPECT_TRUE(QFileInfo::exists(b.filePath()));

    useMainRows({});
    EXPECT_EQ(b.GenerateEClaimsXmlByClaim("1001"), "");
    EXPECT_EQ(b.filePath(), "");
}

TEST_F(Builder, ABatchPassesItsMemberTypeAsDecimalTextAndAClaimOnlyItsAdmission) {
    useMainRows({claimRow("1001")});
    clsXMLBuilder b;
    b.setIsXmlForPreview(true);
    b.GenerateEClaimsXmlByTransmittal("260001", 12);
    b.GenerateEClaimsXmlByTransmittal("260002", 0);
    b.GenerateEClaimsXmlByClaim("1001");
    EXPECT_EQ(mainCalls.value("medicrep_patientxml"),
              (QList<platform::db::Params>{{"260001", "12"}, {"260002", "0"}}));
    EXPECT_EQ(mainCalls.value("medicrep_individualxml"), (QList<platform::db::Params>{{"1001"}}));
}

TEST_F(Builder, ThePreviewOptionDecidesWhoWritesTheFile) {
    useMainRows({claimRow("1001")});
    clsXMLBuilder b;
    EXPECT_FALSE(b.GenerateEClaimsXmlByClaim("1001").isEmpty());  // written mode by default
    EXPECT_EQ(gatewayFiles().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(b.filePath()));
    b.setIsXmlForPreview(true);
    EXPECT_FALSE(b.GenerateEClaimsXmlByClaim("1001").isEmpty());
    EXPECT_EQ(gatewayFiles().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(b.filePath()));
}

// The other documents are their generators' own: a CF4 document without its data fails there,
// shown once, and the builder passes the empty text on.
TEST_F(Builder, TheOtherDocumentsAreMadeByTheirGenerators) {
    clsXMLBuilder b;
    EXPECT_EQ(b.GenerateCf4Xml("1001", "CF4"), "");
    EXPECT_FALSE(b.IsCf4Success());
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "No CF4 data were found for the admission 1001.");
}

TEST_F(Builder, TheCf5CheckMakesOneWrittenGenerationThroughTheInstalledBuilder) {
    useMainRows({claimRow("1001")});
    gateway->answer("ValidateCF5XmlToDtd", "");
    eclaims::InstallClaimDocumentBuilder();
    EXPECT_EQ(eclaims::ServiceFacade().ValidateCF5XmlToDtd("/docs/CF5.xml", "1001"), "");
    EXPECT_EQ(mainCalls.value("medicrep_individualxml"), (QList<platform::db::Params>{{"1001"}}));
    EXPECT_EQ(mainCalls.size(), 1);
    const auto files = gatewayFiles();
    ASSERT_EQ(files.size(), 1);
    // The check compares with the generated text, password and all.
    const QString text = gateway->argsOf("ValidateCF5XmlToDtd").value(2).toString();
    EXPECT_TRUE(text.startsWith("<eCLAIMS"));
    EXPECT_TRUE(text.contains("pUserPassword=\"ws secret\""));
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

// A CF5 generation saves its own file and, through its DTD check, has the claim document of the
// admission written by the gateway and compared.
TEST_F(Builder, ACf5GenerationAlsoWritesTheClaimDocumentThroughTheGateway) {
    useMainRows({claimRow("1001")});
    gateway->answer("ValidateCF5XmlToDtd", "");
    eclaims::InstallClaimDocumentBuilder();
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedCf5DrgClaim (IdNum, LineNo, ClaimNumber, PrimaryCode) "
        "VALUES ('1001', 1, 'CLM-1001', 'J18.9')");
    clsXMLBuilder b;
    b.setIsXmlForPreview(true);
    b.setCustomFilename("AUTO");
    const QString text = b.GenerateCF5Xml("1001", "CF5");
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    EXPECT_TRUE(b.isCF5Success()) << ui().last().text;
    EXPECT_TRUE(QFileInfo::exists(b.filePath()));
    EXPECT_TRUE(QFileInfo(b.filePath()).fileName().startsWith("CF51001_AUTO_"));
    const auto files = gatewayFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].second.startsWith("<eCLAIMS"));
    EXPECT_EQ(gateway->argsOf("ValidateCF5XmlToDtd").value(0).toString(), b.filePath());
    EXPECT_TRUE(files[0].second.contains("pClaimNumber=\"CLM-1001\""));
    EXPECT_TRUE(gateway->argsOf("ValidateCF5XmlToDtd")
                    .value(2)
                    .toString()
                    .contains("pClaimNumber=\"CLM-1001\""));
}

}  // namespace
