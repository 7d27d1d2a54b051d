// The export writer: the migration file's name, folder and content, the plain export document
// against the submission document of the same rows, the embedded files, and its failures.

#include <QFileInfo>

#include "eclaims/claimdoc/clsXMLBuilder.h"
#include "eclaims/claimdoc/migrate_fixture.h"
#include "eclaims/hospitaldb/patientfiles.h"

namespace {

using eclaims::eClaimsXMLMigrate;
using platform::ui::Icon;
using platform::xml::Document;
using testsupport::ClaimRow;

struct MigrateExport : testsupport::MigrateFixture {
    static void expectValidExport(const Document& doc) {
        const auto v = platform::xml::validateAgainstDtd(
            doc, testsupport::sourcePath("resources/dtd/eClaimsExport.dtd"));
        EXPECT_TRUE(v.valid) << v.joined().toStdString();
    }
};

TEST_F(MigrateExport, EveryExportOfADayTakesAFreeNameInTheExportFolder) {
    platform::os::setClock(QDateTime(QDate(2025, 2, 3), QTime(9, 0)));
    useExportRows({exportRow("1001", "S1")});
    ASSERT_FALSE(QFileInfo::exists(exportFolder()));
    QStringList names;
    for (const char* batch : {"B001", "B001", "B001", "A_B", "A_B"}) {
        ASSERT_FALSE(exportBatch(batch).isEmpty()) << ui().last().text.toStdString();
        EXPECT_EQ(QFileInfo(lastPath).absolutePath(), QFileInfo(exportFolder()).absoluteFilePath());
        names << QFileInfo(lastPath).fileName();
    }
    EXPECT_EQ(names, (QStringList{"Export_Data_B00102032025.enc", "Export_Data_1_B00102032025.enc",
                                  "Export_Data_2_B00102032025.enc", "Export_Data_A_B02032025.enc",
                                  "Export_Data_A_1_B02032025.enc"}));
    for (const QString& n : names) EXPECT_TRUE(QFileInfo::exists(QDir(exportFolder()).filePath(n)));

    // A path without "_" takes the counter at its end.
    const QString bare = QDir(exportFolder()).filePath("plain");
    testsupport::writeFile(bare, "x");
    EXPECT_EQ(eClaimsXMLMigrate::GetUniqueFilePath(bare), bare + "_1");
}

TEST_F(MigrateExport, NoMainRowSaysIncompleteDataAndWritesNoFile) {
    useExportRows({});
    EXPECT_EQ(exportClaim("1001"), "");
    EXPECT_EQ(lastPath, "");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "Incomplete Data! \r\nPlease Save or Update PhilHealth Form 1.");
    EXPECT_TRUE(QDir(exportFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(MigrateExport, TheFileHoldsOnlyTheEnvelopeOfThePlainDocumentItReturns) {
    useExportRows({exportRow("1001", QVariant())});
    const QString text = exportClaim("1001");
    ASSERT_FALSE(text.isEmpty()) << ui().last().text.toStdString();
    EXPECT_FALSE(ui().anyShown());
    EXPECT_EQ(mainCalls["medicrep_individual_migrate_xml"],
              (QList<platform::db::Params>{{QString("1001")}}));

    const QString envelope = readText(lastPath);
    EXPECT_FALSE(envelope.contains("eCLAIMS"));
    EXPECT_TRUE(envelope.contains(R"("docMimeType":"application/xml")"));
    EXPECT_FALSE(envelope.contains("text/xml"));
    EXPECT_FALSE(envelope.endsWith('\n'));
    EXPECT_EQ(components::xmlcrypt::decrypt("site pass", envelope), text);
    // No plain copy anywhere: not in the component's folder, not in the documents folder.
    EXPECT_TRUE(plainCopiesUnder(platform::os::componentFolder()).isEmpty());
    EXPECT_TRUE(plainCopiesUnder(documents()).isEmpty());

    const Document doc = Document::parse(text);
    expectValidExport(doc);
    EXPECT_EQ(doc.value("/eCLAIMS/@pUserPassword"), "ws secret");  // also in a preview
    const auto claim = doc.selectSingle("//CLAIM");
    EXPECT_EQ(claim.attributeNames(),
              (QStringList{"pClaimNumber", "pTrackingNumber", "pPhilhealthClaimType",
                           "pPatientType", "pIsEmergency", "pClaimSeriesLhio"}));
    EXPECT_EQ(claim.attribute("pClaimSeriesLhio"), "");
    // No stored file: the default document, and the list is the claim's last child.
    const auto children = claim.children();
    ASSERT_FALSE(children.empty());
    EXPECT_EQ(children.back().name(), "OFFLINEDOCUMENTS");
    EXPECT_EQ(
        children.back().toString(),
        R"(<OFFLINEDOCUMENTS><DOCUMENT pDocumentType="CSF" pDocumentURL="N/A"/></OFFLINEDOCUMENTS>)");
}

TEST_F(MigrateExport, StoredFilesAreEmbeddedWithTheirTypeAndBytes) {
    const QByteArray pdf("%PDF-1.4\0\xff binary", 18);
    storeFile("1001", "H1;1001;20260301;SOA;1.PDF", pdf);
    storeFile("1001", "H1;1001;20260301;CF4;2.pdf", "<cf4/>", ".pdf");
    storeFile("1001", "OLDNAME.PDF", "old");
    useExportRows({exportRow("1001", " s-77 ")});
    const QString text = exportClaim("1001");
    ASSERT_FALSE(text.isEmpty()) << ui().last().text.toStdString();

    const Document doc = Document::parse(text);
    expectValidExport(doc);
    EXPECT_EQ(doc.value("//CLAIM/@pClaimSeriesLhio"), "S-77");
    QStringList seen;
    for (const auto& d : doc.select("//OFFLINEDOCUMENTS/*")) {
        EXPECT_EQ(d.name(), "OFFLINEDOCUMENT");
        EXPECT_EQ(d.attributeNames(),
                  (QStringList{"pDocumentType", "pMimeType", "pEncryptionUsed"}));
        seen << d.attribute("pDocumentType") + "|" + d.attribute("pMimeType") + "|" +
                    d.attribute("pEncryptionUsed") + "|" +
                    QString::fromLatin1(platform::xml::fromBase64(d.text()).toHex());
    }
    QStringList expected{"|application/pdf|N|" + QString(QByteArray("old").toHex()),
                         // The stored file type in any letter case.
                         "CF4|application/pdf|N|" + QString(QByteArray("<cf4/>").toHex()),
                         "SOA|application/pdf|N|" + QString(pdf.toHex())};
    seen.sort();
    expected.sort();
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(doc.select("//OFFLINEDOCUMENTS/DOCUMENT").empty());
    // The copies stay in the Dump folder, and nothing half-written beside them.
    QStringList dump = QDir(eclaims::modLocalDBData::DumpFolder()).entryList(QDir::Files);
    dump.sort();
    EXPECT_EQ(dump, (QStringList{"H1;1001;20260301;CF4;2.pdf", "H1;1001;20260301;SOA;1.PDF",
                                 "OLDNAME.PDF"}));
}

TEST_F(MigrateExport, ExportAndSubmissionOfTheSameRowsDifferInTheSeriesAndTheDocumentsOnly) {
    ClaimRow row = exportRow("1001", "S9");
    row.set("AprDateSigned", "2026-02-23 00:00:00").set("AprThumbmarkedBy", "P");
    useMainRows({row});
    useExportRows({row});
    Document submitted = Document::parse(generate("", "1001", false));
    Document exported = Document::parse(exportClaim("1001"));
    ASSERT_FALSE(submitted.isEmpty());
    ASSERT_FALSE(exported.isEmpty());
    EXPECT_EQ(exported.value("//CLAIM/@pClaimSeriesLhio"), "S9");
    EXPECT_FALSE(exported.selectSingle("//DOCUMENTS"));
    submitted.selectSingle("//DOCUMENTS").remove();
    exported.selectSingle("//OFFLINEDOCUMENTS").remove();
    exported.selectSingle("//CLAIM").removeAttribute("pClaimSeriesLhio");
    EXPECT_EQ(exported.toString(), submitted.toString());
}

TEST_F(MigrateExport, OnlyTheExactDocMimeTypeFormIsRenamed) {
    const struct {
        const char* envelope;
        const char* saved;
    } cases[] = {
        {R"({"docMimeType":"text/xml","a":1})", R"({"docMimeType":"application/xml","a":1})"},
        {R"(x"docMimeType":"text/xml"y"docMimeType":"text/xml")",
         R"(x"docMimeType":"application/xml"y"docMimeType":"application/xml")"},
        {R"({"docMimeType": "text/xml"})", R"({"docMimeType": "text/xml"})"},
        {R"({"docmimetype":"text/xml"})", R"({"docmimetype":"text/xml"})"},
        {R"({"docMimeType":"TEXT/XML"})", R"({"docMimeType":"TEXT/XML"})"},
        {R"({})", R"({})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eClaimsXMLMigrate::ReplaceDocMimeType(c.envelope), QString(c.saved))
            << c.envelope;
}

TEST_F(MigrateExport, SavingAnEnvelopeReplacesTheFileExactly) {
    const QString path = QDir(documents()).filePath("e.enc");
    testsupport::writeFile(path, QByteArray(5000, 'z'));
    eClaimsXMLMigrate::SaveEncryptedXmlToFile(path, "{\"a\":\"\u00e9\"}");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\"a\":\"\xc3\xa9\"}"));
    f.close();
    // Written in pieces: a character of two halves across a piece's end stays whole.
    const QString long_ =
        QString((1 << 20) - 1, u'a') + QString::fromUtf8("\xf0\x9f\x98\x80") + "b";
    eClaimsXMLMigrate::SaveEncryptedXmlToFile(path, long_);
    EXPECT_EQ(testsupport::readFile(path), long_.toUtf8());
    EXPECT_THROW(
        eClaimsXMLMigrate::SaveEncryptedXmlToFile(QDir(documents()).filePath("missing/e.enc"), "x"),
        eclaims::ClaimWriterError);
}

// A failed read of the stored files used to give the default document and a file reported
// as exported; an empty pass phrase used to seal a file no site could open.
TEST_F(MigrateExport, AnUnreadableFileListOrAnEmptyPassPhraseEndsTheExportWithoutAFile) {
    const struct {
        const char* what;
        std::function<void()> arrange;
        const char* shown;
        bool pathChosen;
    } cases[] = {
        {"a stored file its table lacks",
         [this] {
             conn->Execute(
                 "INSERT INTO Patient_Files.tbPatientEClaimsDocs (HospNum, IDNum, DocType, "
                 "FileName, FileType, FileData) VALUES ('H', '1001', 'PHIC Docs', 'A.PDF', "
                 "'.PDF', 'x')");
             conn->Execute(
                 "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, "
                 "DatabaseName, TableName) VALUES ('1001', 'SOA', 'PATIENT_FILES_2026', "
                 "'tbPatientEClaimsDocs')");
         },
         "A.PDF", false},
        {"an empty pass phrase", [] { eclaims::gEClaimsSettings.XmlEncryptDecryptPw.clear(); },
         "pass phrase is not set", false},
    };
    useExportRows({exportRow("1001", "S1")});
    for (const auto& c : cases) {
        ui().clear();
        c.arrange();
        EXPECT_EQ(exportClaim("1001"), "") << c.what;
        EXPECT_EQ(lastPath.isEmpty(), !c.pathChosen) << c.what;
        ASSERT_EQ(ui().shown().size(), 1) << c.what;
        EXPECT_EQ(ui().last().icon, Icon::Critical);
        EXPECT_TRUE(ui().last().text.contains(c.shown)) << ui().last().text.toStdString();
        EXPECT_TRUE(QDir(exportFolder()).entryList(QDir::Files).isEmpty()) << c.what;
        conn->Execute("DELETE FROM Patient_Files.tbPatientEClaimsDocs");
        conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments");
    }
}

TEST_F(MigrateExport, TheBuilderMakesTheFileOfAClaimOrABatchAndReportsItsPath) {
    useExportRows({exportRow("1001", "S1")});
    eclaims::clsXMLBuilder builder;
    builder.setIsXmlForPreview(true);
    EXPECT_FALSE(builder.GenerateExportXmlByTransmittal("B7", 3).isEmpty());
    EXPECT_EQ(mainCalls["medicrep_patient_migrate_xml"],
              (QList<platform::db::Params>{{QString("B7"), QString("3")}}));
    EXPECT_EQ(QFileInfo(builder.filePath()).fileName(), "Export_Data_B703092026.enc");
    EXPECT_FALSE(builder.GenerateExportXmlByClaim("1001").isEmpty());
    EXPECT_EQ(QFileInfo(builder.filePath()).fileName(), "Export_Data_100103092026.enc");

    // Not a preview: the gateway's file writer is given the path and the envelope.
    builder.setIsXmlForPreview(false);
    const QString text = builder.GenerateExportXmlByClaim("1001");
    ASSERT_EQ(gatewayFiles().size(), 1);
    EXPECT_EQ(gatewayFiles()[0].first, builder.filePath());
    EXPECT_EQ(components::xmlcrypt::decrypt("site pass", gatewayFiles()[0].second), text);
}

}  // namespace
