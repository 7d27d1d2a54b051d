// The required-documents fragment: the admission's required documents not yet submitted, as
// the root alone with their codes and addresses as stored.

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/documents/documents.h"
#include "eclaims/hospital_fixture.h"

namespace {

using namespace eclaims;

// Builds the fragment from rows that each test writes itself, and compares it as exact text, so
// order, spacing and escaping all count. document() adds a row and build() runs the builder for
// one admission. A row is listed when it is required, not marked as submitted and belongs to the
// admission; the patient problem switch narrows this further. When nothing is listed the result is
// an empty string, not an empty root.
struct RequiredDocuments : testsupport::HospitalFixture {
    void SetUp() override {
        testsupport::HospitalFixture::SetUp();
        conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments");
    }
    // The defaults make a row that is listed: required, no submitted flag, no problem code,
    // admission A1. Each test changes only the value it is about.
    void document(const QString& code, const QString& url, const QVariant& required = 1,
                  const QVariant& submitted = QVariant(), const QVariant& ppCode = QVariant(),
                  const QString& idNum = "A1") {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
            "IsRequired, IsSubmitted, PPCode) VALUES (?, ?, ?, ?, ?, ?)",
            {idNum, code, url, required, submitted, ppCode});
    }
    QString build(const QString& idNum = "A1") {
        return RequiredDocumentsXML().BuildRequiredDocumentsXml(idNum);
    }
};

TEST_F(RequiredDocuments, ListsTheRequiredUnsubmittedRowsInOrderAsStored) {
    document("CSF ", "http://store/a?x=1&y=2");
    document("SOA", "http://store/b", 0);     // not required
    document("POR", "http://store/c", 1, 1);  // submitted
    // A submitted flag of 0 counts like NULL, and a code that came before is listed again. The
    // space after "CSF" has to survive into the attribute, while the & of the first address is
    // escaped.
    document("CSF ", "http://store/d", 1, 0);
    document("OPR", "http://store/e", 1, QVariant(), QVariant(), "B2");  // another admission
    EXPECT_EQ(build(),
              "<DOCUMENTS><DOCUMENT pDocumentType=\"CSF \" pDocumentURL=\"http://store/a?x=1&amp;"
              "y=2\"/><DOCUMENT pDocumentType=\"CSF \" pDocumentURL=\"http://store/d\"/>"
              "</DOCUMENTS>");
    // Building only reads: a second call gives the same text, so it does not mark the rows as
    // submitted.
    EXPECT_EQ(build(), build());
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(RequiredDocuments, NoSuchRowOrAllSubmittedGivesNothing) {
    EXPECT_EQ(build(), "");
    document("CSF", "http://store/a", 1, 1);
    document("SOA", "http://store/b", 0);
    EXPECT_EQ(build(), "");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(RequiredDocuments, UnderThePatientProblemSwitchOnlyRowsOfTheEmptyCodeCount) {
    document("CSF", "http://store/a", 1, QVariant(), "");
    document("SOA", "http://store/b", 1, QVariant(), "PP1");
    document("POR", "http://store/c");  // no code stored
    // With the switch off the code plays no part and all three rows are listed.
    EXPECT_EQ(platform::xml::Document::parse(build()).select("//DOCUMENT").size(), 3u);
    turnOn(PatientProblemSwitch);
    // With the switch on, only the row whose code is an empty string remains. A NULL code is not
    // the same as an empty one and drops out along with "PP1".
    EXPECT_EQ(build(),
              "<DOCUMENTS><DOCUMENT pDocumentType=\"CSF\" pDocumentURL=\"http://store/a\"/>"
              "</DOCUMENTS>");
}

TEST_F(RequiredDocuments, AFailedReadIsShownOnceAndGivesNothing) {
    document("CSF", "http://store/a");
    // Set after the row is written, because the failure names the same table that the insert uses.
    conn->InjectFailure("tbMedSupportingDocuments", "the documents table is locked");
    EXPECT_EQ(build(), "");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_TRUE(ui().last().text.contains("the documents table is locked"));
}

}  // namespace
