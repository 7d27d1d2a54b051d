/*
 * Checks the supporting documents that end a claim, first as the section writer puts them into a
 * bare claim, then as the database read returns them, and last in a fully generated document. Rows
 * are inserted into the table, the section or read is run, and the resulting element is compared
 * as an outline. Two outcomes are kept apart throughout: an admission with nothing to list gets
 * the default entry, while a failed read ends the work with an error. Tests that write more than
 * once into the same claim must remove the earlier element first, because only the claim's first
 * child is looked at.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "eclaims/claimdoc/claim_end_sections_fixture.h"
#include "eclaims/hospitaldb/supportingdocs.h"

using namespace testsupport;
namespace db = eclaims::modLocalDBData;

namespace {

struct Documents : ClaimEndSections {
    void SetUp() override {
        ClaimEndSections::SetUp();
        // Runs after the base set-up, so that rows it may have left in the table cannot mix with
        // those a test stores.
        conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments");
    }
    // The tests fill this by position, so the order of the fields matters: {"CSF", "u3", 0, {},
    // {}, "B2"} leaves submitted and ppCode null and sets the admission to B2. Rows that stop
    // earlier belong to A1.
    struct Row {
        QVariant code, url;
        int required = 0;
        QVariant submitted = QVariant();
        QVariant ppCode = QVariant();
        QString idNum = "A1";
    };
    void store(const QList<Row>& rows) {
        for (const Row& r : rows)
            conn->Execute(
                "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
                "IsRequired, IsSubmitted, PPCode) VALUES (?, ?, ?, ?, ?, ?)",
                {r.idNum, r.code, r.url, r.required, r.submitted, r.ppCode});
    }
    QString written() { return Outline(claim.firstChild()); }
};

const char* const kDefaultOnly = R"(<DOCUMENTS><DOCUMENT pDocumentType="CSF" pDocumentURL="N/A"/>
                                     </DOCUMENTS>)";

TEST_F(Documents, TheAdmissionsOtherDocumentsAreListedAsStoredOrElseTheDefaultEntry) {
    struct Case {
        const char* name;
        QList<Row> rows;
        const char* expected;
    };
    // In the second case the required rows are passed over whether submitted or not, and B2's row
    // belongs to another admission, so nothing remains and the default is due. In the third, four
    // of five rows remain; " soa " keeps its blanks and small letters, and the CSF shown is the
    // stored one with u3, not the default with N/A.
    const Case cases[] = {
        {"no document", {}, kDefaultOnly},
        {"only required ones and another admission's",
         {{"SOA", "u1", 1}, {"POR", "u2", 1, 1}, {"CSF", "u3", 0, {}, {}, "B2"}},
         kDefaultOnly},
        {"submitted or not, two of one code, values as stored, never the default beside them",
         {{"SOA", "http://store/A1-SOA.pdf", 0, 1},
          {" soa ", "http://Store/A1-soa-2.pdf ", 0, 0},
          {"CSF", "u3", 0},
          {"POR", "required", 1},
          {"SOA", "http://store/A1-SOA-3.pdf", 0}},
         R"(<DOCUMENTS>
              <DOCUMENT pDocumentType="SOA" pDocumentURL="http://store/A1-SOA.pdf"/>
              <DOCUMENT pDocumentType=" soa " pDocumentURL="http://Store/A1-soa-2.pdf "/>
              <DOCUMENT pDocumentType="CSF" pDocumentURL="u3"/>
              <DOCUMENT pDocumentType="SOA" pDocumentURL="http://store/A1-SOA-3.pdf"/>
            </DOCUMENTS>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments");
        store(c.rows);
        // The first pass finds an empty claim; later ones must drop the element of the case
        // before, or written() would go on reading the old one.
        if (!claim.firstChild().isNull()) claim.firstChild().remove();
        writer.WriteDocuments(claim);
        EXPECT_EQ(written(), Outline(c.expected));
    }
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Documents, WithPatientProblemsOnlyDocumentsWithoutAProblemCodeAreListed) {
    turnOn(eclaims::PatientProblemSwitch);
    // An empty problem code counts as none, so u2 is listed while u1 with PP01 is left out.
    store({{"SOA", "u1", 0, {}, "PP01"}, {"CSF", "u2", 0, {}, ""}});
    writer.WriteDocuments(claim);
    EXPECT_EQ(written(), Outline(R"(<DOCUMENTS><DOCUMENT pDocumentType="CSF" pDocumentURL="u2"/>
                                    </DOCUMENTS>)"));

    // Without a WHERE this gives both rows a problem code, so no document is left to list and the
    // default entry comes back.
    conn->Execute("UPDATE MEDICARE.tbMedSupportingDocuments SET PPCode = 'PP02'");
    claim.firstChild().remove();
    writer.WriteDocuments(claim);
    EXPECT_EQ(written(), Outline(kDefaultOnly));
}

// A list that cannot be read must not pass for an admission without documents: the claim would
// go to the insurer with the default entry in place of the documents it has.
TEST_F(Documents, AListThatCannotBeReadEndsTheGenerationWithItsFailureNotTheDefaultEntry) {
    // The unreadable row, with a NULL address, stands between two good ones, so a read that kept
    // the rows before it or skipped only that row would show up in the outline.
    store({{"SOA", "u1", 0}, {"CSF", QVariant(), 0}, {"POR", "u3", 0}});
    try {
        writer.WriteDocuments(claim);
        ADD_FAILURE() << "the section went on after the failed read";
    } catch (const eclaims::ClaimWriterError& e) {
        EXPECT_FALSE(e.description().isEmpty());
    }
    // The DOCUMENTS element is already in the claim when the read fails, and stays there with
    // neither the good rows nor the default under it.
    EXPECT_EQ(written(), "DOCUMENTS\n");
    // The generation shows the failure once; the read itself shows nothing.
    EXPECT_TRUE(failures().isEmpty());

    // A lost connection fails the same way.
    conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments");
    // The table is empty at this point, so a failure mistaken for an empty list would show as the
    // default entry.
    conn->InjectFailure("tbMedSupportingDocuments", "connection lost");
    claim.firstChild().remove();
    EXPECT_THROW(writer.WriteDocuments(claim), eclaims::ClaimWriterError);
    EXPECT_EQ(written(), "DOCUMENTS\n");
}

TEST_F(Documents, TheReadWithAFailureTextTellsAFailedReadFromAnEmptyOne) {
    // Starts with a text in it, so that the check for "" proves that a successful read clears it
    // rather than leaving it alone.
    QString failure = "left over";
    EXPECT_TRUE(db::GetSupportingDocuments("A1", false, false, "", failure).isEmpty());
    EXPECT_EQ(failure, "");

    store({{"SOA", "u1", 0}});
    const QList<eclaims::SupportingDocumentRecord> docs =
        db::GetSupportingDocuments("A1", false, false, "", failure);
    EXPECT_EQ(failure, "");
    ASSERT_EQ(docs.size(), 1);
    EXPECT_EQ(docs[0], db::GetSupportingDocuments("A1", false, false, "")[0]);

    store({{QVariant(), "u2", 0}});
    // The good row u1 is still stored, yet the list is empty: one bad row fails the whole read,
    // and no partial list is handed out.
    EXPECT_TRUE(db::GetSupportingDocuments("A1", false, false, "", failure).isEmpty());
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(ui().anyShown());
    // The other callers keep the failure rule: the message, the empty list.
    EXPECT_TRUE(db::GetSupportingDocuments("A1", false, false, "").isEmpty());
    // The read without the failure argument shows the very text that the other one handed back,
    // and shows it once.
    EXPECT_EQ(failures(), QStringList{failure});
}

}  // namespace

namespace {

struct DocumentsInTheDocument : ClaimEndGeneration {};

TEST_F(DocumentsInTheDocument, TheListEndsEveryClaimAndAnUnreadableListEndsTheGeneration) {
    conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments");
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
        "IsRequired) VALUES ('1001', 'SOA', 'https://store/1001-soa', 0)");
    platform::xml::Element claim = generatedClaim(claimRow("1001"));
    ASSERT_FALSE(claim.isNull()) << ui().last().text;
    platform::xml::Element last = claim.children().back();
    EXPECT_EQ(
        Outline(last),
        Outline(R"(<DOCUMENTS><DOCUMENT pDocumentType="SOA" pDocumentURL="https://store/1001-soa"/>
                         </DOCUMENTS>)"));

    // A stored document without its address: the claim would go without its documents.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
        "IsRequired) VALUES ('1001', 'CSF', NULL, 0)");
    // Kept in a copy because the failing run sets lastPath to "". The file is removed so that
    // finding it again afterwards could only mean that the failed run had written it.
    const QString written = lastPath;
    ASSERT_TRUE(QFile::remove(written));
    EXPECT_TRUE(generate("", "1001", true).isEmpty());
    const QStringList shown = failures();
    // One message for the whole generation: the failed read must not add a second of its own.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0].isEmpty());
    EXPECT_EQ(lastPath, "");
    EXPECT_FALSE(QFile::exists(written));
}

}  // namespace
