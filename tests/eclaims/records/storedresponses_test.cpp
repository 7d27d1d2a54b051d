/*
 * Feeds stored receipt and eligibility texts to the two translators and compares the records that
 * come back. Each translator returns a filled record, or one that holds nothing but its xml when
 * the text is damaged or refused, and gives the reason through the optional error string. The
 * cases run from complete answers through near-miss names and broken markup to entity
 * declarations, NUL and control characters. The two sample texts at file scope serve the tests
 * that expect a full record.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "eclaims/records/stored_responses.h"
#include "eclaims/records/ws_masking.h"
#include "support/support.h"

using namespace eclaims;
namespace tr = eclaims::modXmlTranslator;

namespace {

// The second REMARKS sits inside DETAIL and its description carries an escaped ampersand, so one
// sample covers both nesting and decoding. The password occurs just once in the text, which the
// check that puts it back relies on.
const QString kReceipt =
    R"(<eRECEIPT pUserName="BGH_WS_USER" pUserPassword="Bgh-ws-2026" pHospitalCode="300571" )"
    R"(pHospitalTransmittalNo="260014" pTotalClaims="2" )"
    R"(pTransmissionControlNumber="300571-260112-00014" pTransmissionDate="01-12-2026" )"
    R"(pTransmissionTime="09:15:22" pReceiptTicketNumber="RT260112000014">)"
    R"(<REMARKS pErrCode="CLM-002" pErrDescription="CLAIM NUMBER 99812 WAS ALREADY RECEIVED."/>)"
    R"(<DETAIL><REMARKS pErrCode="CLM-003" pErrDescription="O'NEIL &amp; SONS"/></DETAIL>)"
    R"(</eRECEIPT>)";

TEST(StoredReceipt, EveryAttributeAndEveryRemarkInDocumentOrderWithThePasswordMasked) {
    // Starting from a non-empty value proves that success clears the caller's error; a translator
    // that wrote to it only on failure would leave "stale" here.
    QString error = "stale";
    const ElectronicReceipt r = tr::TranslateReceiptXml(kReceipt, &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(r.Credentials.UserName, "BGH_WS_USER");
    EXPECT_EQ(r.Credentials.Password, kMaskedPassword);
    EXPECT_EQ(r.Credentials.HospitalCode, "300571");
    EXPECT_EQ(r.HospitalTransmittalNo, "260014");
    EXPECT_EQ(r.TotalClaims, "2");
    EXPECT_EQ(r.TransmissionControlNumber, "300571-260112-00014");
    EXPECT_EQ(r.TransmissionDate, "01-12-2026");
    EXPECT_EQ(r.TransmissionTime, "09:15:22");
    EXPECT_EQ(r.ReceiptTicketNumber, "RT260112000014");
    // Both remarks land in one flat list, although the first is a child of the root and the second
    // a grandchild.
    const QList<ReceiptRemark> expected = {{"CLM-002", "CLAIM NUMBER 99812 WAS ALREADY RECEIVED."},
                                           {"CLM-003", "O'NEIL & SONS"}};
    EXPECT_EQ(r.Remarks, expected);
    // The text is kept whole but for the password.
    EXPECT_FALSE(r.xml.contains("Bgh-ws-2026"));
    // QString::replace edits the string in place, hence the copy. Putting the password back where
    // the mask stands must give the stored text character for character, so masking may not touch
    // spacing, quotes or escapes.
    QString unmasked = r.xml;
    EXPECT_EQ(unmasked.replace(kMaskedPassword, "Bgh-ws-2026"), kReceipt);
}

TEST(StoredReceipt, WithoutRemarksTheListIsEmptyAndMissingValuesStandAlone) {
    // The remarks element differs from REMARKS only in case, so it must add nothing to the list.
    const QString text =
        R"(<eRECEIPT pUserName="U" pReceiptTicketNumber="RT1"><remarks pErrCode="X"/></eRECEIPT>)";
    const ElectronicReceipt r = tr::TranslateReceiptXml(text);
    EXPECT_EQ(r.Credentials.UserName, "U");
    EXPECT_EQ(r.ReceiptTicketNumber, "RT1");
    // Absent attributes (an empty password included) are "", element names match exactly.
    EXPECT_EQ(r.Credentials.Password, "");
    EXPECT_EQ(r.TransmissionControlNumber, "");
    EXPECT_TRUE(r.Remarks.isEmpty());
    EXPECT_EQ(r.xml, text);
}

TEST(StoredReceipt, DamagedXmlGivesTheEmptyRecordAndSaysWhy) {
    // Four kinds of damage: no text at all, a start tag cut off, text without markup, and an
    // element left open. The last one also carries a password.
    const QString damaged[] = {"", "<eRECEIPT pUserName=\"U\"", "not xml at all",
                               "<eRECEIPT pUserPassword=\"p\"><REMARKS></eRECEIPT>"};
    for (const QString& text : damaged) {
        QString error;
        const ElectronicReceipt r = tr::TranslateReceiptXml(text, &error);
        ElectronicReceipt expected;
        // The kept text is masked even when it cannot be parsed, so the expected value goes
        // through the masking function too instead of being the raw text.
        expected.xml = MaskEchoedPasswords(text);
        EXPECT_EQ(r, expected) << text.toStdString();
        EXPECT_TRUE(error.startsWith("The stored receipt is not well-formed XML"))
            << error.toStdString();
    }
    // Another document: it parses, but nothing of a receipt is in it.
    QString error;
    // A foreign root element is not an error. An empty error therefore means only that the text
    // could be read, and a caller has to look at the fields to know whether a receipt was in it.
    const ElectronicReceipt other = tr::TranslateReceiptXml("<RESPONSE ISOK=\"YES\"/>", &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(other.ReceiptTicketNumber, "");
    EXPECT_TRUE(other.Remarks.isEmpty());
}

TEST(StoredReceipt, EntitiesAreNotExpandedFromOutside) {
    // The entity points at a real file with known contents, so loading it would put TOPSECRET into
    // the user name. A missing file would let the test pass for the wrong reason.
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("secret.txt"), "TOPSECRET");
    const QString text = QString(R"(<!DOCTYPE eRECEIPT [<!ENTITY e SYSTEM "file://%1">]>)"
                                 R"(<eRECEIPT pUserName="&e;" pHospitalCode="300571"/>)")
                             .arg(dir.file("secret.txt"));
    const ElectronicReceipt r = tr::TranslateReceiptXml(text);
    EXPECT_FALSE(r.Credentials.UserName.contains("TOPSECRET"));
}

// EMPLOYER occurs twice with different values to show which one is kept, and the third DOCUMENT
// has no text, so its value must be empty while its entry stays. ISNHTS is filled in here although
// the record must leave that field blank.
const QString kEligibility =
    R"(<RESPONSE ISOK="YES" ISFOROPDHEMODIALYSISCLAIM="NO" TRACKING_NUMBER="26010500000012" )"
    R"(REMAINING_DAYS="42" ASOF="01-05-2026" WITH3OVER6="YES" WITH9OVER12="NO" ISNHTS="YES">)"
    R"(<REFERENCENO>PBEF2026010500000012</REFERENCENO>)"
    R"(<PATIENT PATIENTIS="S" LASTNAME="DELA CRUZ" FIRSTNAME="ANA" MIDDLENAME="REYES" SUFFIX="" )"
    R"(BIRTHDATE="03-15-1990"/>)"
    R"(<CONFINMENT ADMITTED="01-05-2026" DISCHARGE="01-09-2026"/>)"
    R"(<MEMBER PIN="010512345678" MEMBERSHIPTYPE="S" LASTNAME="DELA CRUZ" FIRSTNAME="JUAN" )"
    R"(MIDDLENAME="SANTOS" SUFFIX="JR." BIRTHDATE="07-01-1988" MEMBER_CATEGORY_ID="3" )"
    R"(MEMBER_CATEGORY_DESC="EMPLOYED PRIVATE"/>)"
    R"(<EMPLOYER PEN="200012345678" NAME="OLD NAME"/><EMPLOYER PEN="200099999999" NAME="ACME"/>)"
    R"(<DOCUMENTS><DOCUMENT CODE="POC" NAME="PROOF OF CONTRIBUTION">REQUIRED</DOCUMENT>)"
    R"(<DOCUMENT CODE="PRD" NAME="PROOF OF RELATIONSHIP">REQUIRED</DOCUMENT>)"
    R"(<DOCUMENT CODE="MDR" NAME="MEMBER DATA RECORD"/></DOCUMENTS></RESPONSE>)";

TEST(StoredEligibility, EveryFieldFromItsElementTheLastOneWinning) {
    QString error = "stale";
    const EligibilityResult r = tr::TranslateEligibilityXml(kEligibility, &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(r.isOk, "YES");
    EXPECT_EQ(r.isForOPDHemodialysisClaim, "NO");
    EXPECT_EQ(r.trackingNumber, "26010500000012");
    EXPECT_EQ(r.ReferenceNo, "PBEF2026010500000012");
    EXPECT_EQ(r.remainingDays, "42");
    EXPECT_EQ(r.AsOf, "01-05-2026");
    EXPECT_EQ(r.With3Over6, "YES");
    EXPECT_EQ(r.With9Over12, "NO");
    EXPECT_EQ(r.IsNhts, "");  // never stored, even when the answer had it
    EXPECT_EQ(r.Patient.PatientIs, "S");
    EXPECT_EQ(r.Patient.Patient.LastName, "DELA CRUZ");
    EXPECT_EQ(r.Patient.Patient.FirstName, "ANA");
    EXPECT_EQ(r.Patient.Patient.MiddleName, "REYES");
    EXPECT_EQ(r.Patient.Patient.BirthDate, "03-15-1990");
    EXPECT_EQ(r.Patient.Confinement.AdmissionDate, "01-05-2026");
    EXPECT_EQ(r.Patient.Confinement.DischargeDate, "01-09-2026");
    EXPECT_EQ(r.Member.MemberNumber, "010512345678");
    EXPECT_EQ(r.Member.MemberType, "S");
    // PATIENT and MEMBER use the same attribute names for a person; ANA above and JUAN here show
    // that each element fills its own one.
    EXPECT_EQ(r.Member.Member.FirstName, "JUAN");
    EXPECT_EQ(r.Member.Member.Suffix, "JR.");
    EXPECT_EQ(r.Member.Member.BirthDate, "07-01-1988");
    EXPECT_EQ(r.Member.MemberCategoryId, "3");
    EXPECT_EQ(r.Member.MemberCategoryDescription, "EMPLOYED PRIVATE");
    // The later EMPLOYER overwrites the earlier: 200012345678 and OLD NAME give way to
    // 200099999999 and ACME.
    EXPECT_EQ(r.Employer.PEN, "200099999999");
    EXPECT_EQ(r.Employer.Name, "ACME");
    // Unlike EMPLOYER, repeated DOCUMENT elements add up, one entry each in document order.
    const QList<EligibilityDocument> docs = {{"POC", "PROOF OF CONTRIBUTION", "REQUIRED"},
                                             {"PRD", "PROOF OF RELATIONSHIP", "REQUIRED"},
                                             {"MDR", "MEMBER DATA RECORD", ""}};
    EXPECT_EQ(r.Documents.Document, docs);
    EXPECT_EQ(r.xml, kEligibility);
}

TEST(StoredEligibility, OnlyTheExactNamesCount) {
    // Each name is slightly off: isok and patient are in lower case, REFERENCENO is an attribute
    // instead of an element, and CONFINEMENT has an E that the name read by the translator,
    // CONFINMENT, lacks. The text is well formed, so the fields simply stay empty.
    const QString text =
        R"(<RESPONSE isok="YES" REFERENCENO="ATTR"><CONFINEMENT ADMITTED="01-05-2026"/>)"
        R"(<patient LASTNAME="X"/></RESPONSE>)";
    const EligibilityResult r = tr::TranslateEligibilityXml(text);
    EXPECT_EQ(r.isOk, "");
    EXPECT_EQ(r.ReferenceNo, "");  // the element's text, never an attribute of RESPONSE
    EXPECT_EQ(r.Patient.Confinement.AdmissionDate, "");
    EXPECT_EQ(r.Patient.Patient.LastName, "");
    EXPECT_TRUE(r.Documents.Document.isEmpty());
}

TEST(StoredEligibility, DamagedXmlGivesTheEmptyRecordAndSaysWhy) {
    QString error;
    const QString text = "<RESPONSE ISOK=\"YES\"><MEMBER PIN=\"1\"></RESPONSE>";
    const EligibilityResult r = tr::TranslateEligibilityXml(text, &error);
    // ISOK and PIN both stand before the closing tag that does not match, yet the expected record
    // has neither. Values read ahead of the damage are dropped, so a caller never gets half an
    // answer.
    EligibilityResult expected;
    expected.xml = text;
    EXPECT_EQ(r, expected);
    EXPECT_TRUE(error.startsWith("The stored eligibility answer is not well-formed XML"))
        << error.toStdString();
}

// 1,000 references to a 10,000-character entity declared in the text's internal subset.
QString entityFlood(const QString& root, const QString& body) {
    // Each %R in the body becomes 1,000 references, which would expand to 1,000 x 10,000 =
    // 10,000,000 characters. The body is copied first because replace edits in place, and it is
    // joined on after arg has filled in the declaration.
    return QString("<!DOCTYPE %1 [<!ENTITY e \"%2\">]>").arg(root, QString(10000, 'x')) +
           QString(body).replace("%R", QString("&e;").repeated(1000));
}

TEST(StoredResponses, TextsThatDeclareEntitiesAreRefusedAtOnce) {
    const QString receipt =
        entityFlood("eRECEIPT", R"(<eRECEIPT pUserName="%R" pReceiptTicketNumber="RT1">)"
                                R"(<REMARKS pErrCode="C" pErrDescription="%R"/></eRECEIPT>)");
    // With three %R this text would grow to about 30 million characters if expanded, and the
    // receipt above with two to about 20 million.
    const QString eligibility = entityFlood(
        "RESPONSE", R"(<RESPONSE ISOK="%R"><PATIENT LASTNAME="%R"/>)"
                    R"(<DOCUMENTS><DOCUMENT CODE="C">%R</DOCUMENT></DOCUMENTS></RESPONSE>)");
    QElapsedTimer clock;
    clock.start();
    QString error;
    ElectronicReceipt emptyReceipt;
    emptyReceipt.xml = receipt;
    EXPECT_EQ(tr::TranslateReceiptXml(receipt, &error), emptyReceipt);
    EXPECT_TRUE(error.startsWith("The stored receipt is refused")) << error.toStdString();
    EXPECT_TRUE(error.contains("declares the entity \"e\"")) << error.toStdString();

    EligibilityResult emptyEligibility;
    emptyEligibility.xml = eligibility;
    // The error still holds the receipt's refusal at this point, so the eligibility wording
    // checked next proves that it was overwritten.
    EXPECT_EQ(tr::TranslateEligibilityXml(eligibility, &error), emptyEligibility);
    EXPECT_TRUE(error.startsWith("The stored eligibility answer is refused"))
        << error.toStdString();
    // The limit covers both translations together. Refusing a text for its declaration needs no
    // expansion, so a reader that expands first and refuses afterwards is what this is meant to
    // catch.
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST(StoredResponses, ANulCharacterIsRefusedNotTakenForTheEnd) {
    // In the first text the NUL follows a complete element, so a reader that stopped there would
    // accept a valid receipt; in the second it splits the user name. It is added as a QChar
    // because a NUL inside the literal would end the string built from it.
    const QString receipts[] = {
        QString(R"(<eRECEIPT pUserName="U" pReceiptTicketNumber="RT1"/>)") + QChar(0) + "<junk",
        QString(R"(<eRECEIPT pUserName="U)") + QChar(0) + R"(V" pReceiptTicketNumber="RT1"/>)",
    };
    for (const QString& text : receipts) {
        QString error;
        ElectronicReceipt expected;
        expected.xml = text;
        EXPECT_EQ(tr::TranslateReceiptXml(text, &error), expected);
        EXPECT_TRUE(error.contains("NUL character")) << error.toStdString();
    }
    QString error;
    const QString eligibility = QString(R"(<RESPONSE ISOK="YES"/>)") + QChar(0) + "<more/>";
    // Stopping at the NUL would have given YES, so the empty value shows that nothing in front of
    // it is used.
    EXPECT_EQ(tr::TranslateEligibilityXml(eligibility, &error).isOk, "");
    EXPECT_TRUE(error.contains("NUL character")) << error.toStdString();
}

TEST(StoredResponses, ControlCharactersAreLeftOutAndEveryOtherValueIsRead) {
    // Control characters come in both forms here: raw ones put in by arg, and character references
    // such as &#x1F;. XML 1.0 allows neither, but it does allow the tab, so BAD&#x1F;NAME becomes
    // BADNAME while OK&#9;TAB keeps its tab.
    const QString receipt = QString(R"(<eRECEIPT pUserName="BGH%1_WS" pHospitalCode="300571" )"
                                    R"(pReceiptTicketNumber="RT%2-260112">)"
                                    R"(<REMARKS pErrCode="C1" pErrDescription="BAD&#x1F;NAME"/>)"
                                    R"(<REMARKS pErrCode="C2" pErrDescription="OK&#9;TAB"/>)"
                                    R"(</eRECEIPT>)")
                                .arg(QChar(0x01), QChar(0x1B));
    QString error = "stale";
    const ElectronicReceipt r = tr::TranslateReceiptXml(receipt, &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(r.Credentials.UserName, "BGH_WS");
    EXPECT_EQ(r.Credentials.HospitalCode, "300571");
    // The character is dropped without a substitute, so RT and -260112 close up.
    EXPECT_EQ(r.ReceiptTicketNumber, "RT-260112");
    const QList<ReceiptRemark> remarks = {{"C1", "BADNAME"}, {"C2", "OK\tTAB"}};
    EXPECT_EQ(r.Remarks, remarks);
    EXPECT_EQ(r.xml, receipt);  // kept as stored

    const QString eligibility =
        QString(R"(<RESPONSE ISOK="YES"><PATIENT LASTNAME="DELA%1 CRUZ" FIRSTNAME="ANA"/>)"
                R"(<MEMBER PIN="0105%2"/><DOCUMENTS><DOCUMENT CODE="POC">REQ&#7;UIRED</DOCUMENT>)"
                R"(</DOCUMENTS></RESPONSE>)")
            .arg(QChar(0x02), QChar(0x0C));
    const EligibilityResult e = tr::TranslateEligibilityXml(eligibility, &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(e.isOk, "YES");
    // The control character stood before the space, and only it goes; the space between the two
    // words stays.
    EXPECT_EQ(e.Patient.Patient.LastName, "DELA CRUZ");
    EXPECT_EQ(e.Patient.Patient.FirstName, "ANA");
    EXPECT_EQ(e.Member.MemberNumber, "0105");
    // ASSERT ends the test on a wrong size, where EXPECT would go on and index a list that may be
    // empty.
    ASSERT_EQ(e.Documents.Document.size(), 1);
    EXPECT_EQ(e.Documents.Document[0].Value, "REQUIRED");
    EXPECT_EQ(e.xml, eligibility);
}

}  // namespace
