// Stored codes and addresses holding characters that an XML document cannot carry: the
// required-documents fragment is written without them, parses, and one message names each
// field with its admission.

#include "eclaims/documents/documents.h"
#include "eclaims/hospital_fixture.h"
#include "support/xml_poisons.h"

namespace {

using testsupport::XmlPoison;

struct RequiredDocumentsPoisoned : testsupport::HospitalFixture {
    // Every message shown, for a failure's description.
    QString shownTexts() {
        QStringList out;
        for (const auto& m : ui().shown()) out << m.text;
        return out.join("\n");
    }
};

TEST_F(RequiredDocumentsPoisoned, TheFragmentLeavesThePoisonOutAndNamesTheFieldsOnce) {
    for (const XmlPoison& poison : testsupport::storedXmlPoisons()) {
        SCOPED_TRACE(poison.what);
        conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments");
        for (const char* code : {"CSF", "SOA"})
            conn->Execute(
                "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, "
                "DocumentUrl, IsRequired) VALUES ('A1', ?, ?, 1)",
                {poison.in(code, ""), poison.in("http://store/", code)});
        ui().clear();
        const QString text = eclaims::RequiredDocumentsXML().BuildRequiredDocumentsXml("A1");
        ASSERT_FALSE(text.isEmpty()) << shownTexts();
        EXPECT_EQ(text,
                  "<DOCUMENTS><DOCUMENT pDocumentType=\"CSF\" pDocumentURL=\"http://store/CSF\"/>"
                  "<DOCUMENT pDocumentType=\"SOA\" pDocumentURL=\"http://store/SOA\"/>"
                  "</DOCUMENTS>");
        EXPECT_NO_THROW(platform::xml::Document::parse(text));
        // Two documents, two fields: each named once.
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_EQ(ui().last().icon, platform::ui::Icon::Exclamation);
        EXPECT_TRUE(ui().last().text.endsWith(
            "\r\nAdmission A1: pDocumentType of DOCUMENT\r\nAdmission A1: pDocumentURL of "
            "DOCUMENT"))
            << shownTexts();
    }
}

}  // namespace
