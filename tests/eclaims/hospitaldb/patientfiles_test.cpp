/*
 * Drives the patient-file store against a test database and a Dump folder: files are imported from
 * the folder into tables, exported back, deleted, listed per patient and gathered for a claim. The
 * tests seed rows with storeFile or files with writeFile, call the database functions, then
 * compare the tables, the folder and the recorded user messages. SetUp runs before each test and
 * leaves empty tables and an existing folder, so no test depends on another. Messages pile up
 * within a test, so the expected counts are running totals until ui().clear() is called.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/transmission_fixture.h"
#include "platform/xml/xml.h"

using namespace eclaims;
namespace db = eclaims::modLocalDBData;
using testsupport::ClaimsFixture;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Every byte value, so that nothing is lost to a text conversion on the way.
QByteArray everyByte(char tag) {
    // The result has 260 bytes: the tag, the values 0 to 255, CR LF and the tag again. The tag
    // makes two such files differ, and the zero byte right after it would cut the content short if
    // it passed through a C string.
    QByteArray b;
    for (int i = 0; i < 256; ++i) b += char(i);
    return tag + b + "\r\n" + tag;
}

struct PatientFiles : ClaimsFixture {
    QString dump;
    void SetUp() override {
        ClaimsFixture::SetUp();
        // Tests compare whole tables and stored() counts rows without a filter, so a leftover
        // sample row would change their results.
        empty({"Patient_Files.tbPatientDocs", "Patient_Files.tbPatientEClaimsDocs",
               "MEDICARE.tbMedSupportingDocuments"});
        // The path is asked from the code under test, so inDump names the very folder that import
        // and export work in.
        dump = db::DumpFolder();
        QDir().mkpath(dump);
    }
    QString inDump(const QString& name) const { return QDir(dump).filePath(name); }
    int stored(const QString& table = "Patient_Files.tbPatientEClaimsDocs") {
        return scalar("SELECT COUNT(*) FROM " + table).toInt();
    }
    // Writes a row directly, past the checks of an import, so a test can set up document kinds and
    // file names that an import would refuse or not produce. Without a time, ConversionTime
    // becomes the fixture's clock, not null.
    void storeFile(const QString& table, const QString& hospNum, const QString& idNum,
                   const QString& docType, const QString& name, const QByteArray& bytes,
                   const QDateTime& when = {}, const QString& labExam = "CBC",
                   const QString& fileType = ".PDF") {
        // A placeholder cannot stand for a table name, so that goes into the SQL text. The values
        // are bound, which lets file bytes such as zero and CR LF through unchanged.
        conn->Execute(QString("INSERT INTO %1 (HospNum, IDNum, DocType, LabExam, FileName, "
                              "FileType, FileData, ConversionTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(table),
                      {hospNum, idNum, docType, labExam, name, fileType, bytes,
                       when.isValid() ? QVariant(when) : QVariant(clock)});
    }
};

TEST_F(PatientFiles, AFileGoesIntoTheStoreAndComesBackByteForByte) {
    const QByteArray bytes = everyByte('A');
    writeFile(inDump("H9;A1;20260301;SOA;1.PDF"), bytes);
    EXPECT_TRUE(db::ImportDocumentFromDump("H9;A1;20260301;SOA;1", "PDF", "H100", "A1"));
    EXPECT_EQ(ui().last().text, "Import RawPDFData Successfully");
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Information);
    // HospNum comes from the argument, H100, and not from the H9 at the start of the file name.
    // The extension is passed without a dot but stored with one, PDF as .PDF.
    EXPECT_EQ(rows("SELECT HospNum, IDNum, DocType, FileName, FileType, ConversionTime FROM "
                   "Patient_Files.tbPatientEClaimsDocs"),
              QStringList{"H100|A1|PHIC Docs|H9;A1;20260301;SOA;1.PDF|.PDF|2026-03-14 10:30:00"});

    // With the original gone, only the export can have produced the file compared next.
    QFile::remove(inDump("H9;A1;20260301;SOA;1.PDF"));
    EXPECT_TRUE(db::ExportDocumentToDump("H9;A1;20260301;SOA;1.PDF", "H100", "Patient_Files",
                                         "tbPatientEClaimsDocs"));
    EXPECT_EQ(readFile(inDump("H9;A1;20260301;SOA;1.PDF")), bytes);

    // Exporting over an existing copy replaces it; a name the store lacks writes nothing.
    writeFile(inDump("H9;A1;20260301;SOA;1.PDF"), "stale");
    // The upper-case database and table names show that they are matched without regard to letter
    // case.
    db::ExportDocumentToDump("H9;A1;20260301;SOA;1.PDF", "H100", "PATIENT_FILES",
                             "TBPATIENTECLAIMSDOCS");
    EXPECT_EQ(readFile(inDump("H9;A1;20260301;SOA;1.PDF")), bytes);
    ui().clear();
    // A name the store lacks is a plain false with no message, unlike a refused name or a missing
    // folder, which are reported.
    EXPECT_FALSE(
        db::ExportDocumentToDump("NOPE.PDF", "H100", "Patient_Files", "tbPatientEClaimsDocs"));
    EXPECT_FALSE(QFile::exists(inDump("NOPE.PDF")));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(PatientFiles, ImportingAgainUnderTheSameNameNeverReplacesTheStoredFile) {
    const QString columns =
        "SELECT HospNum, IDNum, DocType, FileName, FileType, ConversionTime FROM "
        "Patient_Files.tbPatientEClaimsDocs";
    const QStringList first = {"M1|A1|PHIC Docs|CLAIM.ENC|.ENC|2026-03-14 10:30:00"};
    writeFile(inDump("CLAIM.ENC"), everyByte('1'));
    EXPECT_TRUE(db::ImportDocumentFromDump("CLAIM", "ENC", "M1", "A1"));
    // A day later and with admission A2, a row written again would show 2026-03-15 or A2 in the
    // comparison with the first row.
    platform::os::setClock(clock.addDays(1));
    // The same bytes again: already stored, a success that stores nothing.
    EXPECT_TRUE(db::ImportDocumentFromDump("CLAIM", "ENC", "M1", "A2"));
    EXPECT_EQ(rows(columns), first);
    // Both imports report success, so two messages are expected although only one row was stored.
    ASSERT_EQ(ui().shown().size(), 2);
    EXPECT_EQ(ui().last().text, "Import RawPDFData Successfully");

    // Other bytes, for another admission: the first admission keeps its file, row whole.
    ui().clear();
    writeFile(inDump("CLAIM.ENC"), everyByte('2'));
    EXPECT_FALSE(db::ImportDocumentFromDump("CLAIM", "ENC", "M1", "A2"));
    EXPECT_EQ(rows(columns), first);
    // The column list above leaves out FileData, so the bytes need a check of their own: they must
    // still carry the tag 1, not 2.
    EXPECT_EQ(conn->OpenClient("SELECT FileData FROM Patient_Files.tbPatientEClaimsDocs")
                  .value("FileData")
                  .toByteArray(),
              everyByte('1'));
    ASSERT_EQ(ui().shown().size(), 1);  // the refusal, and no success
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(ui().last().text.contains("CLAIM.ENC")) << ui().last().text.toStdString();
    EXPECT_TRUE(ui().last().text.contains("the stored file was kept"))
        << ui().last().text.toStdString();
}

TEST_F(PatientFiles, TheHospitalsOwnFileOfTheSameNameIsNeverReplaced) {
    // The stored row has another DocType than the PHIC Docs an import writes. The clash is
    // therefore found by the file name, whatever kind of document holds it.
    storeFile("Patient_Files.tbPatientEClaimsDocs", "H100", "A1", "LABORATORY", "CBC.PDF",
              "hospital's own");
    writeFile(inDump("CBC.PDF"), "claims copy");
    EXPECT_FALSE(db::ImportDocumentFromDump("CBC", "PDF", "H100", "A1"));
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(scalar("SELECT FileData FROM Patient_Files.tbPatientEClaimsDocs"), "hospital's own");
    ASSERT_EQ(ui().shown().size(), 1);  // the refusal, and no success
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(ui().last().text.contains("CBC.PDF")) << ui().last().text.toStdString();

    // No such file lies in the folder, which is a failure of its own. The messages were not
    // cleared, so this one and the refusal above make two.
    EXPECT_FALSE(db::ImportDocumentFromDump("MISSING", "PDF", "H100", "A1"));
    EXPECT_EQ(failures().size(), 2);
}

TEST_F(PatientFiles, ANameThatWouldLeaveTheDumpFolderIsRefused) {
    const QString outside = QDir(sandbox.root()).filePath("outside.pdf");
    writeFile(outside, "secret");
    // The store really holds this name. An export that skipped the name check would find these
    // bytes and write them over the outside file; without the row it would fail merely for lack of
    // data and prove nothing.
    storeFile("Patient_Files.tbPatientEClaimsDocs", "H100", "A1", "PHIC Docs", "../outside.pdf",
              "overwritten");
    // Both kinds of slash are refused, as are the empty name and the bare dot names. The last name
    // has a zero character inside, where a C string would end and leave just x.pdf.
    const QString names[] = {"../outside.pdf",
                             "..",
                             ".",
                             "sub/x.pdf",
                             "sub\\x.pdf",
                             "",
                             QString("x.pdf") + QChar(0) + "y"};
    for (const QString& name : names) {
        ui().clear();
        EXPECT_FALSE(
            db::ExportDocumentToDump(name, "H100", "Patient_Files", "tbPatientEClaimsDocs"));
        // This must be an ASSERT, because first() on an empty list is not allowed.
        ASSERT_EQ(failures().size(), 1) << name.toStdString();
        EXPECT_TRUE(failures().first().contains("is not a plain file name"))
            << failures().first().toStdString();
    }
    EXPECT_EQ(readFile(outside), "secret");

    ui().clear();
    // Name and extension are joined to ../outside.pdf, a file that exists, so a failure here comes
    // from the name and not from a missing file.
    EXPECT_FALSE(db::ImportDocumentFromDump("../outside", "pdf", "H100", "A1"));
    EXPECT_EQ(failures().size(), 1);
    EXPECT_EQ(stored(), 1);
}

TEST_F(PatientFiles, ANameWithTwoDotsInsideIsAPlainName) {
    // Two dots are refused only as the whole name; as part of a longer name they do not lead to
    // the parent folder.
    EXPECT_EQ(db::DumpFilePath("SOA..PDF"), inDump("SOA..PDF"));
    EXPECT_EQ(db::DumpFilePath("..SOA"), inDump("..SOA"));
    writeFile(inDump("H9;A1;SOA..PDF"), "two dots");
    // The name ends in a dot and the import adds another before the extension: H9;A1;SOA. and PDF
    // become H9;A1;SOA..PDF.
    EXPECT_TRUE(db::ImportDocumentFromDump("H9;A1;SOA.", "PDF", "H100", "A1"));
    QFile::remove(inDump("H9;A1;SOA..PDF"));
    EXPECT_TRUE(db::ExportDocumentToDump("H9;A1;SOA..PDF", "H100", "Patient_Files",
                                         "tbPatientEClaimsDocs"));
    EXPECT_EQ(readFile(inDump("H9;A1;SOA..PDF")), "two dots");
    EXPECT_EQ(failures(), QStringList{});
}

TEST_F(PatientFiles, ADatabaseOrTableNameIsOneTheServerKnows) {
    storeFile("Patient_Files.tbPatientEClaimsDocs", "H100", "A1", "PHIC Docs", "X.PDF", "x");
    // Identifiers cannot be bound as values, so each has to match a known name before it enters
    // the SQL. The outcome of a delete is read from the failure messages.
    db::DeletePhicDocument("X.PDF", "H100", "Patient_Files",
                           "tbPatientEClaimsDocs WHERE 1 = 1; DROP TABLE x; --");
    db::DeletePhicDocument("X.PDF", "H100", "Patient_Files]; DROP TABLE x; --",
                           "tbPatientEClaimsDocs");
    // Both names exist, but not together: tbPatientDocs belongs to Patient_Files, so the pair is
    // refused.
    EXPECT_FALSE(db::ExportDocumentToDump("X.PDF", "H100", "MEDICARE", "tbPatientDocs"));
    EXPECT_EQ(failures().size(), 3);
    EXPECT_EQ(stored(), 1);
    // An import has no database argument and takes it from this global, so a wrong value here must
    // be refused like a wrong argument.
    gPatientFilesDb = "nowhere";
    writeFile(inDump("X.PDF"), "x");
    EXPECT_FALSE(db::ImportDocumentFromDump("X", "PDF", "H100", "A1"));
    EXPECT_EQ(failures().size(), 4);
}

TEST_F(PatientFiles, OnlyTheModulesOwnFilesAreDeleted) {
    storeFile("Patient_Files.tbPatientEClaimsDocs", "H100", "A1", "PHIC Docs", "X.PDF", "x");
    storeFile("Patient_Files.tbPatientEClaimsDocs", "H100", "A1", "LABORATORY", "X.PDF", "x");
    storeFile("Patient_Files.tbPatientEClaimsDocs", "H200", "A2", "PHIC Docs", "X.PDF", "x");
    // The two other rows each differ from the target in one respect, the DocType or the HospNum,
    // so a delete that left out either condition would take one of them too.
    db::DeletePhicDocument("X.PDF", "H100", "Patient_Files", "tbPatientEClaimsDocs");
    EXPECT_EQ(rows("SELECT HospNum, DocType FROM Patient_Files.tbPatientEClaimsDocs ORDER BY "
                   "HospNum"),
              (QStringList{"H100|LABORATORY", "H200|PHIC Docs"}));
}

TEST_F(PatientFiles, AnExportToAMissingDumpFolderFails) {
    storeFile("Patient_Files.tbPatientEClaimsDocs", "H100", "A1", "PHIC Docs", "X.PDF", "x");
    QDir(dump).removeRecursively();
    EXPECT_FALSE(
        db::ExportDocumentToDump("X.PDF", "H100", "Patient_Files", "tbPatientEClaimsDocs"));
    EXPECT_EQ(failures().size(), 1);
    // A single export does not create the folder it writes to; the claim export further down does.
    EXPECT_FALSE(QDir(dump).exists());
}

TEST_F(PatientFiles, ThePatientsListLeavesOutTheModulesKinds) {
    // Admission 99800 of the sample: its dates frame the listing by confinement.
    const QString idNum = "99800";
    const QString hospNum =
        scalar("SELECT HospNum FROM PATIENT_DATA.tbpatient WHERE IdNum = ?", {idNum});
    const QDateTime admitted = platform::db::toDateTime(
        conn->OpenClient("SELECT AdmDate FROM PATIENT_DATA.tbpatient WHERE IdNum = ?", {idNum})
            .value("AdmDate"));
    const QDateTime discharged = platform::db::toDateTime(
        conn->OpenClient("SELECT DcrDate FROM PATIENT_DATA.tbpatient WHERE IdNum = ?", {idNum})
            .value("DcrDate"));
    // The late and after rows are placed relative to the discharge, so an admission without one
    // would make the test meaningless.
    ASSERT_TRUE(discharged.isValid());
    const QString docs = "Patient_Files.tbPatientDocs";
    storeFile(docs, hospNum, idNum, "LABORATORY", "own.pdf", "1", admitted.addSecs(3600));
    // Midnight of the admission day can lie before the hour of admission. The file still counts,
    // since the confinement is framed by whole days; the next row tests the last second of the
    // discharge day.
    storeFile(docs, hospNum, "OTHER", "RADIOLOGY", "same-stay.pdf", "2",
              QDateTime(admitted.date(), QTime(0, 0)));
    storeFile(docs, hospNum, "OTHER", "ECG", "late.pdf", "3",
              QDateTime(discharged.date(), QTime(23, 59, 59)));
    storeFile(docs, hospNum, "OTHER", "ECG", "after.pdf", "4", discharged.addDays(1));
    // These three belong to the admission by IDNum, so in the first listing their DocType alone
    // keeps them out.
    storeFile(docs, hospNum, idNum, "PDF", "a.pdf", "5");
    storeFile(docs, hospNum, idNum, "XML", "b.xml", "6");
    storeFile(docs, hospNum, idNum, "PHIC Docs", "c.pdf", "7");
    // Same admission number but another HospNum: it is listed while the match goes by IDNum, and
    // drops out once the match goes by patient and dates.
    storeFile(docs, "SOMEONE ELSE", idNum, "ECG", "theirs.pdf", "8", admitted.addSecs(60));

    auto names = [&] {
        QStringList out;
        for (const PatientFile& f : db::GetPatientFiles(hospNum, idNum)) out << f.FileName;
        out.sort();
        return out;
    };
    EXPECT_EQ(names(), (QStringList{"own.pdf", "theirs.pdf"}));
    const PatientFile first = db::GetPatientFiles(hospNum, idNum).first();
    // The fields are named differently from the columns: FileType carries DocType, and FileContent
    // carries LabExam, here CBC.
    EXPECT_EQ(first.FileType, "LABORATORY");
    EXPECT_EQ(first.FileContent, "CBC");
    turnOn(PatientFilesByConfinementSwitch);
    EXPECT_EQ(names(), (QStringList{"late.pdf", "own.pdf", "same-stay.pdf"}));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(PatientFiles, RawFileNamesComeBackWholeAndTheCleanUpDeletesExactlyThoseCopies) {
    const QString longName = "H92006571;99812;20260301;SOA;12";  // longer than 29 characters
    auto document = [&](const QVariant& raw) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, RawFileName) "
            "VALUES ('99812', 'X', ?)",
            {raw});
    };
    // The same name twice must come back once, and the null further down must come back as an
    // empty string.
    document(longName);
    document(longName);
    document("B");
    document(QVariant());
    document("../escape");
    QStringList names = db::GetRawFileNames("99812");
    names.sort();
    EXPECT_EQ(names, (QStringList{"", "../escape", "B", longName}));
    EXPECT_TRUE(db::GetRawFileNames("NONE").isEmpty());

    for (const QString& f :
         {longName + ".PDF", longName + ".PDF.ENC", longName + ".xml", QString("B.xml"),
          QString("B.XML.ENC"), QString(".pdf"), QString("OTHER.PDF")})
        writeFile(inDump(f), "x");
    // The raw name ../escape with .pdf added would lead to this file, so the clean-up has to check
    // names itself; GetRawFileNames returns them as stored.
    writeFile(QDir(sandbox.root()).filePath("escape.pdf"), "outside");
    modUtils::DeleteDumpFiles("99812");
    // On Unix a file named .pdf is hidden and would be missing from the listing without the Hidden
    // flag.
    QStringList left = QDir(dump).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    // Two of the seven files go: the long name's .PDF and B.xml. The long name's .xml stays beside
    // its deleted .PDF, and the empty raw name does not take .pdf along.
    QStringList kept = {".pdf", longName + ".PDF.ENC", longName + ".xml", "B.XML.ENC", "OTHER.PDF"};
    kept.sort();
    EXPECT_EQ(left, kept);
    EXPECT_TRUE(QFile::exists(QDir(sandbox.root()).filePath("escape.pdf")));
    modUtils::DeleteDumpFiles("NONE");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(PatientFiles, TheClaimExportGathersEveryFileFromTheTableItsDocumentNames) {
    const QByteArray pdf = everyByte('P');
    storeFile("Patient_Files.tbPatientEClaimsDocs", "H100", "A1", "PHIC Docs", "A1-SOA.PDF", pdf);
    // The copy here holds <x/> and the one in the 2026 table <y/>, so the content shows which
    // table was read. The lower-case file type tests the MIME lookup.
    storeFile("Patient_Files.tbPatientEClaimsDocs", "H100", "A1", "PHIC Docs", "A1-CF4.xml", "<x/>",
              {}, "CF4", ".pdf");
    // The bytes travel from the table the supporting document names, not from this one.
    storeFile("Patient_Files_2026.tbPatientEClaimsDocs", "H100", "A1", "PHIC Docs", "A1-SOA.PDF",
              pdf);
    storeFile("Patient_Files_2026.tbPatientEClaimsDocs", "H100", "A1", "PHIC Docs", "A1-CF4.xml",
              "<y/>");
    // Both documents name the same database and table. Joined without removing duplicates, two
    // files and two documents would give four entries.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DatabaseName, "
        "TableName) VALUES ('A1', 'SOA', 'PATIENT_FILES_2026', 'tbPatientEClaimsDocs'), "
        "('A1', 'CF4', 'PATIENT_FILES_2026', 'tbPatientEClaimsDocs')");
    // The claim export has to create the folder again, because it passes the files through it.
    QDir(dump).removeRecursively();

    QList<SupportingDocumentRecord> docs = db::GetAdmissionDocumentsForMigration("A1");
    ASSERT_EQ(docs.size(), 2);  // once per distinct database and table
    std::sort(docs.begin(), docs.end(),
              [](const auto& a, const auto& b) { return a.FileName < b.FileName; });
    EXPECT_EQ(docs[0].FileName, "A1-CF4.xml");
    EXPECT_EQ(docs[0].MimeType, "application/pdf");  // the file type in any letter case
    EXPECT_EQ(platform::xml::fromBase64(docs[0].Content), "<y/>");
    EXPECT_EQ(docs[1].MimeType, "application/pdf");
    EXPECT_EQ(docs[1].EncryptionUsed, "N");
    EXPECT_EQ(platform::xml::fromBase64(docs[1].Content), pdf);
    EXPECT_EQ(docs[1].DocumentCode, "");
    EXPECT_TRUE(QFile::exists(inDump("A1-SOA.PDF")));
    EXPECT_FALSE(ui().anyShown());

    // A stored file without a supporting document names no table to take it from.
    storeFile("Patient_Files.tbPatientEClaimsDocs", "H200", "A2", "PHIC Docs", "A2.PDF", "z");
    EXPECT_TRUE(db::GetAdmissionDocumentsForMigration("A2").isEmpty());
    EXPECT_EQ(failures().size(), 1);
    // Nor does a name that would leave the Dump folder take anything along.
    storeFile("Patient_Files.tbPatientEClaimsDocs", "H100", "A1", "PHIC Docs", "../A1.PDF", "z");
    // One bad name empties the whole result, though the two other files of A1 were gathered just
    // before: a claim goes out complete or not at all.
    EXPECT_TRUE(db::GetAdmissionDocumentsForMigration("A1").isEmpty());
    EXPECT_EQ(failures().size(), 2);
}

TEST_F(PatientFiles, TheClaimExportNeverSendsAnOlderCopyOfTheDumpFolder) {
    // The named table lacks the file; the folder holds another patient's copy of that name.
    storeFile("Patient_Files.tbPatientEClaimsDocs", "H100", "A1", "PHIC Docs", "SOA.PDF", "mine");
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DatabaseName, "
        "TableName) VALUES ('A1', 'SOA', 'PATIENT_FILES_2026', 'tbPatientEClaimsDocs')");
    writeFile(inDump("SOA.PDF"), "another patient's statement");

    EXPECT_TRUE(db::GetAdmissionDocumentsForMigration("A1").isEmpty());
    ASSERT_EQ(failures().size(), 1);
    EXPECT_TRUE(failures().first().contains("SOA.PDF")) << failures().first().toStdString();
    // The old copy is removed even though the export failed, so no later step can pick it up as
    // this patient's file.
    EXPECT_FALSE(QFile::exists(inDump("SOA.PDF")));
}

TEST_F(PatientFiles, Base64OfAFileOrTheErrorToTheCaller) {
    writeFile(inDump("f.bin"), everyByte('B'));
    EXPECT_EQ(platform::xml::fromBase64(db::EncodeFileToBase64(inDump("f.bin"))), everyByte('B'));
    // This function leaves the error to its caller and shows no message itself.
    EXPECT_THROW(db::EncodeFileToBase64(inDump("missing.bin")), std::exception);
    EXPECT_FALSE(ui().anyShown());
}

}  // namespace
