/*
 * Checks the records of an admission's supporting documents, their types and series numbers, and
 * the record of imported claim files. A document is saved as not submitted; MarkDocumentsSubmitted
 * then marks either the required or the other documents of the admission, after which the
 * unsubmitted lists leave them out and a removal no longer touches them. A switch decides whether
 * the patient problem code is stored and used as a filter. The tests rely on the fixture's fixed
 * clock for the stored times and on tables that start empty.
 */
#include <gtest/gtest.h>

#include "eclaims/hospitaldb/supportingdocs.h"
#include "eclaims/transmission_fixture.h"

using namespace eclaims;
namespace db = eclaims::modLocalDBData;
using testsupport::ClaimsFixture;

namespace {

struct SupportingDocuments : ClaimsFixture {
    void SetUp() override {
        ClaimsFixture::SetUp();
        // The tests count rows and expect series numbers to start at 1, so nothing may be left in
        // these tables.
        empty({"MEDICARE.tbMedSupportingDocuments", "Medicare.tbMedSupportingDocumentSeries",
               "MEDICARE.tbMedEClaimsImportXML"});
    }
    // Supplies what the tests do not vary, such as the uploader, the time and the file type, and
    // hands back the result of the save.
    bool save(const QString& code, const QString& url, bool required, const QString& ppCode = "",
              const QString& idNum = "A1") {
        return db::SaveSupportingDocument(idNum, code, url, "EMP001", clock, required, "",
                                          "H92006571;A1;20260301;" + code + ";1", "PDF", ppCode);
    }
    // Gives each document of A1 as "SOA:NO" or "SOA:YES", in the order returned. The flags choose
    // between required and other documents and whether submitted ones are left out.
    QStringList codes(bool required, bool unsubmittedOnly, const QString& ppCode = "") {
        QStringList out;
        for (const auto& d : db::GetSupportingDocuments("A1", required, unsubmittedOnly, ppCode))
            out << d.DocumentCode + ":" + d.IsSubmitted;
        return out;
    }
};

TEST_F(SupportingDocuments, ADocumentIsReadBackAsStoredWithWhereItsCopyIs) {
    // The row must remember this name. The older row further down is read while the same global is
    // set and still gives PATIENT_FILES.
    gPatientFilesDb = "PATIENT_FILES_2026";
    EXPECT_TRUE(save("SOA", "http://Storage.example/Docs/A1-SOA.pdf.enc", false));
    const QList<SupportingDocumentRecord> docs = db::GetSupportingDocuments("A1", false, false, "");
    ASSERT_EQ(docs.size(), 1);
    SupportingDocumentRecord expected;
    expected.DocumentCode = "SOA";
    expected.DocumentUrl = "http://Storage.example/Docs/A1-SOA.pdf.enc";  // case kept
    expected.IsSubmitted = "NO";
    expected.RawFileName = "H92006571;A1;20260301;SOA;1";
    expected.FileType = "PDF";
    expected.DatabaseName = "PATIENT_FILES_2026";
    expected.TableName = "tbPatientEClaimsDocs";
    EXPECT_EQ(docs.first(), expected);
    // The time, the required flag and the uploader are not part of the comparison above, so they
    // are read from the table.
    EXPECT_EQ(scalar("SELECT UploadedDate || '|' || IsRequired || '|' || UploadedBy FROM "
                     "MEDICARE.tbMedSupportingDocuments"),
              "2026-03-14 10:30:00|0|EMP001");
    EXPECT_TRUE(db::HasSoaDocument("A1"));
    EXPECT_FALSE(db::HasSoaDocument("A2"));

    // A row of an older module has neither database nor table.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
        "IsRequired) VALUES ('A1', 'CSF', 'u', 0)");
    const SupportingDocumentRecord older = db::GetSupportingDocuments("A1", false, false, "")[1];
    EXPECT_EQ(older.DatabaseName, "PATIENT_FILES");
    EXPECT_EQ(older.TableName, "tbPatientEClaimsDocs");
    EXPECT_EQ(older.RawFileName, "");
    EXPECT_FALSE(ui().anyShown());

    // A NULL address is a failure and empties the whole list, whereas the NULL file name above
    // simply read as "".
    conn->Execute("UPDATE MEDICARE.tbMedSupportingDocuments SET DocumentUrl = NULL");
    EXPECT_TRUE(db::GetSupportingDocuments("A1", false, false, "").isEmpty());
    EXPECT_EQ(failures().size(), 1);
}

TEST_F(SupportingDocuments, SubmittingMarksOneKindAndASubmittedDocumentCannotBeRemoved) {
    save("CSF", "u1", false);
    save("SOA", "u2", false);
    save("POR", "u3", true);
    // false selects the documents that are not required, so POR, saved as required, stays at NO.
    db::MarkDocumentsSubmitted("A1", false);
    EXPECT_EQ(codes(false, false), (QStringList{"CSF:YES", "SOA:YES"}));
    EXPECT_EQ(codes(false, true), QStringList{});
    EXPECT_EQ(codes(true, true), QStringList{"POR:NO"});

    db::DeleteSupportingDocument("A1", "SOA", "u2");  // submitted: stays, nothing said
    // POR was never submitted, so this removal takes effect, as the empty required list below
    // confirms.
    db::DeleteSupportingDocument("A1", "POR", "u3");
    EXPECT_EQ(codes(false, false), (QStringList{"CSF:YES", "SOA:YES"}));
    EXPECT_EQ(codes(true, false), QStringList{});
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(SupportingDocuments, APatientProblemCodeIsWrittenAndFilteredOnlyUnderItsSwitch) {
    save("CSF", "u1", false, "PP1");
    // While the switch is off, the code passed to the save is dropped and the column stays NULL.
    EXPECT_EQ(scalar("SELECT PPCode FROM MEDICARE.tbMedSupportingDocuments"), "<null>");
    turnOn(PatientProblemSwitch);
    save("SOA", "u2", false, "PP1");
    save("OPR", "u3", false, "");
    // CSF was also saved with PP1, but while the switch was off, so only SOA carries the code.
    EXPECT_EQ(codes(false, false, "PP1"), QStringList{"SOA:NO"});
    EXPECT_EQ(codes(false, false, ""), QStringList{"OPR:NO"});  // a NULL code matches none
    conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings");
    // The deleted settings count for the switch after this reload. The filter is then ignored, and
    // even the unknown code XX lists all three documents.
    reloadSwitches();
    EXPECT_EQ(codes(false, false, "XX"), (QStringList{"CSF:NO", "SOA:NO", "OPR:NO"}));
}

TEST_F(SupportingDocuments, DocumentTypesComeAfterThePlaceholderAndCodesToCheckAsStored) {
    empty({"MEDICARE.tbMedDocumentTypes"});
    // Without any types the list is empty and lacks even the placeholder.
    EXPECT_TRUE(db::GetDocumentTypes().isEmpty());
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedDocumentTypes (Id, DocumentCode, Description, "
        "ValidateUponSubmit, ValidateUponRefile) VALUES (1, 'csf', ' Claim signature form ', 1, "
        "0), (2, 'SOA', 'STATEMENT', 1, 0), (3, 'POR', 'PROOF', 0, 1)");
    const QList<DocumentType> expected = {{0, "NONE", "- SELECT -"},
                                          {1, "CSF", "CLAIM SIGNATURE FORM"},
                                          {2, "SOA", "STATEMENT"},
                                          {3, "POR", "PROOF"}};
    EXPECT_EQ(db::GetDocumentTypes(), expected);
    // The argument picks the column that is tested: false for ValidateUponSubmit, true for
    // ValidateUponRefile. The code comes back as "csf", although the list of types shows it as
    // CSF.
    EXPECT_EQ(db::GetDocumentCodesToValidate(false), (QStringList{"csf", "SOA"}));
    EXPECT_EQ(db::GetDocumentCodesToValidate(true), QStringList{"POR"});
    EXPECT_FALSE(ui().anyShown());

    // 40000 is beyond 32767, the largest signed 16-bit number, and this one id fails the whole
    // list.
    conn->Execute("UPDATE MEDICARE.tbMedDocumentTypes SET Id = 40000 WHERE Id = 3");
    EXPECT_TRUE(db::GetDocumentTypes().isEmpty());
    EXPECT_EQ(failures().size(), 1);
}

TEST_F(SupportingDocuments, SeriesNumbersRunPerAdmissionAcrossEveryCode) {
    // This shows the number that would come next without using it up. GetDocumentSeriesNo gives
    // the latest number of one code, or "0" if it has none.
    EXPECT_EQ(db::GetNextDocumentSeriesNo("A1"), "1");
    EXPECT_EQ(db::GetDocumentSeriesNo("A1", "SOA"), "0");
    // The three saves give A1 the numbers 1 and 2, counted across its codes, while A2 starts again
    // at 1.
    db::SaveDocumentSeries("A1", "SOA");
    db::SaveDocumentSeries("A1", "CF4");
    db::SaveDocumentSeries("A2", "SOA");
    EXPECT_EQ(db::GetDocumentSeriesNo("A1", "SOA"), "1");
    EXPECT_EQ(db::GetDocumentSeriesNo("A1", "CF4"), "2");
    // Eight more saves use the numbers 3 to 10. As text "9" sorts after "10", so the highest
    // number has to be found by value, or the count would stick at 10.
    for (int i = 0; i < 8; ++i) db::SaveDocumentSeries("A1", "SOA");
    EXPECT_EQ(db::GetDocumentSeriesNo("A1", "SOA"), "10");  // after "9" comes "10"
    EXPECT_EQ(db::GetNextDocumentSeriesNo("A1"), "11");
    EXPECT_EQ(db::GetDocumentSeriesNo("A2", "SOA"), "1");
    EXPECT_EQ(scalar("SELECT Trans_Year || '-' || Trans_Month || '|' || TransDate FROM "
                     "Medicare.tbMedSupportingDocumentSeries LIMIT 1"),
              "2026-3|2026-03-14 10:30:00");
    EXPECT_FALSE(ui().anyShown());

    // A stored number that is not a whole number fails both readers, and nothing is drawn.
    conn->Execute(
        "UPDATE Medicare.tbMedSupportingDocumentSeries SET SeriesNo = '2a' "
        "WHERE IdNum = 'A2'");
    EXPECT_EQ(db::GetNextDocumentSeriesNo("A2"), "");
    EXPECT_EQ(db::GetDocumentSeriesNo("A2", "SOA"), "");
    // The save needs the next number, which cannot be worked out from "2a". It stores nothing and
    // is the third failure counted below.
    db::SaveDocumentSeries("A2", "CF4");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Medicare.tbMedSupportingDocumentSeries "
                     "WHERE IdNum = 'A2'"),
              "1");
    EXPECT_EQ(failures().size(), 3);
}

TEST_F(SupportingDocuments, AnImportedClaimFileIsRecordedAndLookedUp) {
    // A file that was never imported gives an empty entry and is not a failure.
    EXPECT_EQ(db::GetImportedXml("M1"), (ImportedXmlEntry{"", ""}));
    EXPECT_FALSE(ui().anyShown());
    db::SaveImportedXml("M1", "m1_claims.xml.enc", "EMP001");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "Import XML Successfully");
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Information);
    // The lookup returns the file name in upper case, although it was saved in lower case.
    EXPECT_EQ(db::GetImportedXml("M1"), (ImportedXmlEntry{"M1", "M1_CLAIMS.XML.ENC"}));

    conn->InjectFailure("tbMedEClaimsImportXML", "read-only");
    db::SaveImportedXml("M2", "x", "EMP001");
    EXPECT_EQ(ui().last().text, "read-only");  // no success after a failure
    EXPECT_EQ(ui().shown().size(), 2);
}

}  // namespace
