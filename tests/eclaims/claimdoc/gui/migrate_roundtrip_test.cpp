// A migration file from one sample hospital taken over by another: a claim with two stored
// PDFs exported through the document builder, imported through the window at the second
// hospital with the first one's pass phrase.

#include <QFileInfo>

#include "eclaims/claimdoc/clsXMLBuilder.h"
#include "eclaims/claimdoc/gui/migrate_window_fixture.h"
#include "support/hospital.h"

namespace {

using eclaims::frmMigrate;

struct MigrateRoundTrip : testsupport::MigrateWindowFixture {};

TEST_F(MigrateRoundTrip, TheStoredFilesArriveByteForByteAndTheClaimIsListed) {
    // A claim the insurer acknowledged (so it has a series number) and that the claim
    // document's main procedure gives.
    const QString idNum = scalar(
        "SELECT e.IdNum FROM MEDICARE.tbMedElectronicClaims e JOIN MEDICARE.tbMedPatient p ON "
        "p.IdNum = e.IdNum JOIN MEDICARE.tbMedActual a ON a.IdNum = e.IdNum "
        "WHERE e.ClaimSeriesLhio IS NOT NULL ORDER BY e.IdNum LIMIT 1");
    ASSERT_NE(idNum, "<none>");
    // A claim can have several rows here; the newest by TransDate gives the series number expected
    // at the other hospital.
    const QString series = scalar(
        "SELECT ClaimSeriesLhio FROM MEDICARE.tbMedElectronicClaims WHERE IdNum = ? "
        "ORDER BY TransDate DESC LIMIT 1",
        {idNum});
    const QString hospNum =
        scalar("SELECT HospNum FROM MEDICARE.tbMedPatient WHERE IdNum = ?", {idNum});
    // The admission's own files and document rows go first, so that the two PDFs below are all
    // there is to export.
    conn->Execute("DELETE FROM Patient_Files.tbPatientEClaimsDocs WHERE IDNum = ?", {idNum});
    conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ?", {idNum});
    // Only the CSF gets a supporting document row; the SOA is stored as a file alone and must
    // arrive all the same.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
        "IsRequired, DatabaseName, TableName) VALUES (?, 'CSF', 'u', 0, 'PATIENT_FILES', "
        "'tbPatientEClaimsDocs')",
        {idNum});
    QByteArray csf("%PDF-1.7\n"), soa("%PDF-1.4\n");
    // Each file holds every byte value once after its header, one rising and the other falling. A
    // value damaged by encoding or encryption shows up, and so do two files exchanged for each
    // other.
    for (int i = 0; i < 256; ++i) csf += char(i), soa += char(255 - i);
    // The kind of document stands in the file name, between semicolons. DocType is 'PHIC Docs' for
    // both, so nothing else stored here says that the second one is an SOA.
    const QList<QPair<QString, QByteArray>> stored = {
        {hospNum + ";" + idNum + ";20260301;CSF;1.PDF", csf},
        {hospNum + ";" + idNum + ";20260301;SOA;2.PDF", soa}};
    for (const auto& [name, bytes] : stored)
        conn->Execute(
            "INSERT INTO Patient_Files.tbPatientEClaimsDocs (HospNum, IDNum, DocType, LabExam, "
            "FileName, FileType, FileData) VALUES (?, ?, 'PHIC Docs', '', ?, '.PDF', ?)",
            {hospNum, idNum, name, bytes});
    // Set before the export, which encrypts with it; the same words are typed as the key at the
    // second hospital.
    eclaims::gEClaimsSettings.XmlEncryptDecryptPw = "first site";

    eclaims::clsXMLBuilder builder;
    builder.setIsXmlForPreview(true);
    const QString exported = builder.GenerateExportXmlByClaim(idNum);
    ASSERT_FALSE(exported.isEmpty()) << ui().last().text;
    ASSERT_TRUE(QFileInfo::exists(builder.filePath()));
    EXPECT_FALSE(ui().anyShown());

    // The second hospital.
    testsupport::TempDir second;
    testsupport::SampleHospital other = testsupport::SampleHospital::open(second.path());
    // From here on the current user is the second hospital's, so the window works on that
    // database, while the fixture's own connection still reads the first.
    eclaims::gQueltaUser = other.user;
    frmMigrate& w = load();
    importFile(w, builder.filePath(), "first site");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().title, "Import Complete") << ui().last().text;

    // The import folder takes the name of the exported file without its extension.
    const QString folder = importFolder(QFileInfo(builder.filePath()).completeBaseName());
    EXPECT_EQ(testsupport::readFile(QDir(folder).filePath(series + "_CSF.pdf")), csf);
    EXPECT_EQ(testsupport::readFile(QDir(folder).filePath(series + "_SOA.pdf")), soa);
    EXPECT_EQ(w.txtClaimSeriesLhio->text(), series);
    // Row 0 is the heading, so two rows mean one listed claim, at row 1.
    ASSERT_EQ(w.grdImportList->Rows(), 2);
    EXPECT_EQ(w.grdImportList->TextMatrix(1, 1), series);
    EXPECT_EQ(w.grdImportList->TextMatrix(1, 2), "CLM-" + idNum);
    // Kept at the second hospital, not at the first.
    EXPECT_EQ(count("MEDICARE.tbMedImportedClaims"), 0);
    EXPECT_EQ(other.connection->OpenClient("SELECT COUNT(*) FROM MEDICARE.tbMedImportedClaims")
                  .value(0)
                  .toInt(),
              1);
    // The first hospital's user is put back and the window released while the second hospital
    // still exists, so neither is left referring to it when it goes out of scope.
    eclaims::gQueltaUser = hospital.user;
    frmMigrate::release();
}

}  // namespace
