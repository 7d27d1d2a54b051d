// Removing a listed document (its record, then its Dump copies and stored patient file) and
// finding the local copy that View opens.

#include <QDir>
#include <QFile>

#include "eclaims/documents/documents.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/patientfiles.h"

namespace {

using eclaims::ListedDocument;
using testsupport::writeFile;

// Checks what removal takes away and which file View opens, over one document that exists in three
// places: its record, its two Dump copies and its stored patient file. row() creates all three and
// returns the matching list entry, which the tests pass to the functions under test. Afterwards
// records(), stored() and the files on disk show what is left. What goes depends on the record's
// submitted flag and on the document dump switch.
struct RemoveView : testsupport::HospitalFixture {
    // The raw name has no extension. The name below is built from it, so raw has to stay declared
    // first: members are initialised in the order of declaration.
    const QString raw = "H9;A1;20260301;SOA;1";
    const QString name = raw + ".PDF";
    void SetUp() override {
        testsupport::HospitalFixture::SetUp();
        conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = 'A1'");
        conn->Execute("DELETE FROM Patient_Files.tbPatientEClaimsDocs");
        QDir().mkpath(eclaims::modLocalDBData::DumpFolder());
    }
    QString dump(const QString& file) { return eclaims::modLocalDBData::DumpFolder() + "/" + file; }
    // A null flag makes a record that was never marked as submitted; 0 and 1 are both stored
    // marks. The stored file holds "x" and the Dump copies hold "copy", so a test can tell which
    // one it reads.
    ListedDocument row(const QVariant& submitted) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
            "IsRequired, RawFileName, FileType, IsSubmitted) VALUES ('A1', 'SOA', 'http://s/1', "
            "0, ?, 'PDF', ?)",
            {raw, submitted});
        conn->Execute(
            "INSERT INTO Patient_Files.tbPatientEClaimsDocs (HospNum, IDNum, DocType, FileName, "
            "FileType, FileData) VALUES ('H100', 'A1', 'PHIC Docs', ?, '.PDF', 'x')",
            {name});
        for (const QString& f : {name, name + ".enc"}) writeFile(dump(f), "copy");
        return {"SOA", "http://s/1", raw, "PDF", "Patient_Files", "tbPatientEClaimsDocs"};
    }
    int records() { return count("MEDICARE.tbMedSupportingDocuments", "IdNum = 'A1'"); }
    // Counts the whole table, which works because SetUp empties it.
    int stored() { return count("Patient_Files.tbPatientEClaimsDocs"); }
};

TEST_F(RemoveView, TheLocalNameFollowsTheTypeThenTheAddress) {
    const struct {
        const char* type;
        const char* url;
        const char* name;
    } cases[] = {
        {"PDF", "http://s/a.xml", "R.PDF"},
        {"XML", "http://s/a.PDF.ENC", "R.XML"},
        {"", "http://s/H9;A1;CF4;1.PDF.ENC", "R.pdf"},
        {"", "http://s/a.pdf.enc", "R.pdf"},  // in any letter case
        {"", "http://s/a", "R.xml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eclaims::LocalDocumentFileName("R", c.type, c.url), c.name) << c.url;
    // A row of an older module: no file type, the address names the encrypted PDF.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
        "IsRequired, RawFileName, FileType) VALUES ('A1', 'CF4', 'http://s/OLD.PDF.ENC', 0, "
        "'OLD', NULL)");
    // Goes through the real listing, so that a NULL file type read from the database is shown to
    // act like the empty one in the table above.
    const auto listed = eclaims::modLocalDBData::GetSupportingDocuments("A1", false, false, "");
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(eclaims::LocalDocumentFileName(listed[0].RawFileName, listed[0].FileType,
                                             listed[0].DocumentUrl),
              "OLD.pdf");
}

TEST_F(RemoveView, RemovingAnUnsubmittedRecordTakesItsCopiesAndStoredFileWithIt) {
    turnOn(eclaims::DocumentDumpSwitch);
    // The null flag is what lets the record be deleted; with the dump switch on, both Dump copies
    // and the stored file follow it.
    EXPECT_TRUE(eclaims::RemoveSupportingDocument("A1", "H100", row(QVariant())));
    EXPECT_EQ(records(), 0);
    EXPECT_FALSE(QFile::exists(dump(name)));
    EXPECT_FALSE(QFile::exists(dump(name + ".enc")));
    EXPECT_EQ(stored(), 0);
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

TEST_F(RemoveView, ARecordThatStaysKeepsItsCopiesAndStoredFile) {
    turnOn(eclaims::DocumentDumpSwitch);
    // A flag of 0 protects the record just as 1 does; only NULL counts as unsubmitted here. The
    // call still returns true, so its result does not tell whether anything was removed.
    for (const QVariant& flag : {QVariant(0), QVariant(1)}) {
        SCOPED_TRACE(flag.toInt());
        // row() inserts anew on each pass; without this the second pass would find two records and
        // two stored files.
        conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = 'A1'");
        conn->Execute("DELETE FROM Patient_Files.tbPatientEClaimsDocs");
        EXPECT_TRUE(eclaims::RemoveSupportingDocument("A1", "H100", row(flag)));
        EXPECT_EQ(records(), 1);
        EXPECT_TRUE(QFile::exists(dump(name)));
        EXPECT_TRUE(QFile::exists(dump(name + ".enc")));
        EXPECT_EQ(stored(), 1);
    }
}

// The dump switch is left off, so the plain Dump copy and the stored file have to outlive the
// record.
TEST_F(RemoveView, WithoutDumpCopiesOnlyTheRecordGoes) {
    const ListedDocument r = row(QVariant());
    QFile::remove(dump(name + ".enc"));  // never encrypted: no error either
    EXPECT_TRUE(eclaims::RemoveSupportingDocument("A1", "H100", r));
    EXPECT_EQ(records(), 0);
    EXPECT_TRUE(QFile::exists(dump(name)));
    EXPECT_EQ(stored(), 1);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(RemoveView, ViewWritesTheStoredCopyAndGivesItsPath) {
    const ListedDocument r = row(QVariant());
    // With the plain copy gone, the file found afterwards can only have been written from the
    // stored data, and its content "x" instead of "copy" confirms it.
    QFile::remove(dump(name));
    EXPECT_EQ(eclaims::DocumentCopyToView("H100", r), dump(name));
    EXPECT_EQ(testsupport::readFile(dump(name)), "x");
    // No stored file: the upload's copy still there is opened; none at all opens nothing.
    conn->Execute("DELETE FROM Patient_Files.tbPatientEClaimsDocs");
    // The file opened here is the one the call above wrote, since the upload's own copy was
    // deleted earlier.
    EXPECT_EQ(eclaims::DocumentCopyToView("H100", r), dump(name));
    QFile::remove(dump(name));
    EXPECT_EQ(eclaims::DocumentCopyToView("H100", r), "");
    // An entry with no fields set, as when no row is chosen, gives an empty path and no message.
    EXPECT_EQ(eclaims::DocumentCopyToView("H100", {}), "");
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

}  // namespace
