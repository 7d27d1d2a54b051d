// The migration import window: its checks, the file choice, the decryption and parse
// failures, the files it writes, the plain copy, the claim import and the list.

#include <QFileInfo>
#include <QHeaderView>

#include "eclaims/claimdoc/claimdoc_windows.h"
#include "eclaims/claimdoc/gui/install.h"
#include "eclaims/claimdoc/gui/migrate_window_fixture.h"
#include "eclaims/hospitaldb/patientfiles.h"

namespace {

using eclaims::frmMigrate;
using platform::ui::Icon;

struct MigrateWindow : testsupport::MigrateWindowFixture {};

TEST_F(MigrateWindow, OpensEmptyWithTheCaptionsOfTheList) {
    frmMigrate& w = load();
    EXPECT_EQ(w.windowTitle(), "Migration Import");
    EXPECT_FALSE(w.txtImportFile->isEnabled());
    EXPECT_TRUE(w.txtClaimSeriesLhio->isReadOnly());
    EXPECT_EQ(w.txtCipherKey->echoMode(), QLineEdit::Password);
    ASSERT_EQ(w.grdImportList->Cols(), 13);
    // The caption row counts as a row, so 1 means no claims are listed.
    EXPECT_EQ(w.grdImportList->Rows(), 1);
    QStringList captions;
    for (int c = 0; c < 13; ++c) captions << w.grdImportList->TextMatrix(0, c);
    // The trailing blanks in some captions are part of the expected text, because the comparison
    // is exact.
    EXPECT_EQ(captions, (QStringList{"", "ClaimSeriesLhio #", "ClaimNumber ", "HospitalCode ",
                                     "HospTransmittal #", "Member #", "Member Last Name ",
                                     "Member First Name ", "Patient #", "Patient Last Name ",
                                     "Patient First Name ", "ICD CODE ", "RVS CODE"}));
    EXPECT_EQ(w.grdImportList->columnWidth(0), eclaims::Twips(200));
    EXPECT_EQ(w.grdImportList->columnWidth(12), eclaims::Twips(1500));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(MigrateWindow, AFailingListAtLoadIsShownOverTheEmptyGrid) {
    // The failure is armed before load() because the window reads its list while loading.
    conn->InjectFailure("LoadImportClaimsList", "Connection lost");
    frmMigrate& w = load();
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "Error: Connection lost");
    EXPECT_EQ(ui().last().title, "Error");
    // The captions must be there even when the list query fails, so they cannot depend on its
    // result.
    EXPECT_EQ(w.grdImportList->TextMatrix(0, 1), "ClaimSeriesLhio #");
}

TEST_F(MigrateWindow, IsOpenedThroughItsOpenerOnceTheClaimDocumentWindowsAreInstalled) {
    eclaims::InstallClaimDocumentWindows();
    bool shown = false;
    // Registered before Open(), because this callback is what closes the window again. It copies
    // isLoaded() into a local, as the window no longer exists when the checks run.
    testsupport::whenOpened<frmMigrate>(sandbox, [&](frmMigrate& w) {
        shown = w.isLoaded();
        w.cmdClose->click();
    });
    eclaims::MigrateWindow.Open();
    eclaims::UninstallClaimDocumentWindows();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(frmMigrate::exists());
    EXPECT_FALSE(ui().anyShown());
    EXPECT_FALSE(eclaims::MigrateWindow.IsInstalled());
}

TEST_F(MigrateWindow, BrowseEmptiesTheBoxesAndAsksForAnEncryptedFile) {
    struct Recording : platform::ui::ScriptedService {
        // There is a single scripted choice: the first Browse takes it, and the second finds the
        // list empty and gets an empty text, which stands for a cancelled dialog.
        QStringList asked, choices{"/chosen/Export_Data_1.enc"};
        QString openFile(const QString& caption, const QString& folder,
                         const QString& filter) override {
            asked << caption << folder << filter;
            return choices.isEmpty() ? QString() : choices.takeFirst();
        }
    };
    auto recording = std::make_shared<Recording>();
    platform::ui::install(recording);
    // The folder is removed first, so finding it at the end shows that the window created it.
    QDir(eclaims::modLocalDBData::DumpFolder()).removeRecursively();
    frmMigrate& w = load();
    w.txtImportFile->setText("old");
    w.txtClaimSeriesLhio->setText("S");
    w.txtCipherKey->setText("key");
    w.cmdBrowse->click();
    EXPECT_EQ(w.txtImportFile->text(), "/chosen/Export_Data_1.enc");
    EXPECT_EQ(w.txtClaimSeriesLhio->text(), "");
    EXPECT_EQ(w.txtCipherKey->text(), "");
    // Each dialog adds three entries: caption, start folder and filter. The check therefore comes
    // before the second click, which would make it six.
    EXPECT_EQ(recording->asked,
              (QStringList{"Open Supporting Document", "", "Enc Files (*.enc);;All Files (*)"}));
    EXPECT_TRUE(QFileInfo(eclaims::modLocalDBData::DumpFolder()).isDir());

    // A cancelled choice leaves the file box empty.
    w.txtCipherKey->setText("key");
    w.cmdBrowse->click();
    EXPECT_EQ(w.txtImportFile->text(), "");
    EXPECT_EQ(w.txtCipherKey->text(), "");
}

TEST_F(MigrateWindow, ChecksTheComponentFirstThenTheFileThenTheKey) {
    frmMigrate& w = load();
    // Qt reports a focus widget only for the active window, so the focus checks below need this.
    testsupport::showActive(w);
    {
        // Both boxes are still empty here. A single message about the component therefore shows
        // that this check ends the import before the file and key checks are reached.
        components::unregisterProgId("QueltaXmlCrypt");
        w.cmdImport->click();
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_TRUE(ui().last().text.startsWith("Error: ")) << ui().last().text;
        EXPECT_EQ(ui().last().title, "Error");
        // The steps below must get past the component check, so the component is registered again.
        components::registerCryptoComponents();
    }
    ui().clear();
    w.cmdImport->click();
    EXPECT_EQ(ui().last().text, "Please click Browse and select the file you want to import!");
    EXPECT_EQ(ui().last().icon, Icon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdBrowse);

    // Now only the key is missing, so the next message has to come from the key check.
    w.txtImportFile->setText(fileWith("a.enc", "x"));
    w.cmdImport->click();
    EXPECT_EQ(ui().last().text,
              "Please type the correct cipher key of the file you want to import!");
    EXPECT_EQ(QApplication::focusWidget(), w.txtCipherKey);
    EXPECT_FALSE(QFileInfo::exists(importFolder("")));

    // Enter in the key box moves on to Import.
    w.txtCipherKey->setText("k");
    QTest::keyClick(w.txtCipherKey, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdImport);
    EXPECT_EQ(ui().shown().size(), 3);
}

TEST_F(MigrateWindow, AFileThatDoesNotOpenWritesNothing) {
    // A valid document with one claim, so that in the first case nothing but the wrong key can
    // cause the failure.
    const QString good = document(claim("C1", "S1", offline("CSF", "application/pdf", "x")));
    const struct {
        const char* what;
        std::function<QString()> arrange;  // the file
        const char* key;
        const char* shown;
        const char* title;
    } cases[] = {
        {"a wrong key",
         [&] { return fileWith("w.enc", components::xmlcrypt::encrypt("right", good)); }, "wrong",
         "Error: The payload cannot be decrypted", "Error"},
        {"a text that does not parse",
         [&] {
             useStandInDecryptor("<eCLAIMS><unclosed></eCLAIMS>");
             return fileWith("p.enc", "{}");
         },
         "k", "Error parsing XML: ", ""},
        {"no claim",
         [&] {
             // Well-formed XML with a transmittal but no claim: it passes the parser and fails
             // only at the search for claims.
             useStandInDecryptor("<eCLAIMS pUserPassword=\"x\"><eTRANSMITTAL/></eCLAIMS>");
             return fileWith("n.enc", "{}");
         },
         "k", "CLAIM node not found!", ""},
    };
    frmMigrate& w = load();
    for (const auto& c : cases) {
        // One window serves all the cases, so the messages are cleared to make the count of 1
        // belong to this case alone.
        ui().clear();
        importFile(w, c.arrange(), c.key);
        ASSERT_EQ(ui().shown().size(), 1) << c.what;
        EXPECT_TRUE(ui().last().text.startsWith(c.shown)) << ui().last().text;
        EXPECT_EQ(ui().last().icon, Icon::Critical);
        // An empty title in the table means that the title is not checked for that case.
        if (*c.title) {
            EXPECT_EQ(ui().last().title, c.title);
        }
        EXPECT_FALSE(QFileInfo::exists(importFolder(""))) << c.what;
        EXPECT_TRUE(opened.isEmpty());
    }
    ui().clear();
    useStandInDecryptor("<a>");
    importFile(w, fileWith("q.enc", "{}"), "k");
    EXPECT_TRUE(ui().last().text.endsWith("Please Double Check your cipher key"))
        << ui().last().text;
}

TEST_F(MigrateWindow, EveryDocumentLandsInTheFileFolderUnderItsClaimsSeries) {
    // The length 9 is the eight visible characters plus the NUL, which would otherwise end the
    // array early. The JPEG bytes are not valid UTF-8, so handling them as text would damage them.
    const QByteArray pdf1("%PDF one\0", 9), pdf2("%PDF two"), jpeg("\xff\xd8 jpeg");
    // Covers the naming rules: two documents of the same type collide, a type holds path
    // characters, a MIME type is in capitals, and text/plain has no extension of its own and
    // becomes .bin.
    const QString docs =
        offline("CSF", "application/pdf", pdf1) + offline("CSF", "application/pdf", pdf2) +
        offline("../x\\y:z", "APPLICATION/PDF", "up") + offline("PIC", "image/jpeg", jpeg) +
        offline("PNG", "image/png", "p") + offline("CF4", "application/xml", "<cf4/>") +
        offline("TXT", "text/plain", "t");
    const QString plain = document(claim("C1", "S1", docs) +
                                   claim("C2", "S2", offline("SOA", "application/pdf", "soa")));
    // The decrypted text as a decryptor may give it: NULs and blanks around it.
    useStandInDecryptor(QString::fromLatin1("\0 \n", 3) + plain + QString::fromLatin1(" \0\0", 3));
    auto imports = spyOn("importclaimsList");
    frmMigrate& w = load();
    importFile(w, fileWith("Export_Data_B1.enc", R"({"docMimeType":"application/xml"})"), "k");

    const QString folder = importFolder("Export_Data_B1");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text,
              "All supporting documents imported successfully!\r\nSaved to: " + folder);
    EXPECT_EQ(ui().last().title, "Import Complete");
    EXPECT_EQ(ui().last().icon, Icon::Information);
    EXPECT_EQ(w.txtClaimSeriesLhio->text(), "S1");
    // Names are series, underscore, type and extension. In "../x\y:z" the slash, backslash and
    // colon each become an underscore, giving S1_.._x_y_z.pdf, so the file stays inside the
    // folder.
    EXPECT_EQ(filesIn(folder),
              (QStringList{"Data_Migration_Export_Data_B1.xml", "S1_.._x_y_z.pdf", "S1_CF4.xml",
                           "S1_CSF.1.pdf", "S1_CSF.pdf", "S1_PIC.jpg", "S1_PNG.png", "S1_TXT.bin",
                           "S2_SOA.pdf"}));
    // The first document keeps the plain name and the second gets the counter, so neither
    // overwrites the other.
    EXPECT_EQ(testsupport::readFile(QDir(folder).filePath("S1_CSF.pdf")), pdf1);
    EXPECT_EQ(testsupport::readFile(QDir(folder).filePath("S1_CSF.1.pdf")), pdf2);
    EXPECT_EQ(testsupport::readFile(QDir(folder).filePath("S1_PIC.jpg")), jpeg);
    EXPECT_EQ(testsupport::readFile(QDir(folder).filePath("S2_SOA.pdf")), "soa");

    // The copy without the password; the claim import with it, both without NULs and blanks.
    const QString copy = QString::fromUtf8(
        testsupport::readFile(QDir(folder).filePath("Data_Migration_Export_Data_B1.xml")));
    EXPECT_FALSE(copy.contains(QChar(u'\0')));
    EXPECT_FALSE(copy.contains("the secret"));
    EXPECT_EQ(platform::xml::Document::parse(copy).value("/eCLAIMS/@pUserPassword"), "");
    ASSERT_EQ(imports->size(), 1);
    // One call for the whole document, not one for each of its two claims.
    EXPECT_EQ(imports->at(0), (platform::db::Params{plain}));
    EXPECT_EQ(opened, QStringList{folder});

    // The same file again: every file once more under a counted name.
    ui().clear();
    importFile(w, w.txtImportFile->text(), "k");
    // S1_CSF.pdf and S1_CSF.1.pdf are taken from the first run, so the next free counter is 2.
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath("S1_CSF.2.pdf")));
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath("Data_Migration_Export_Data_B1.1.xml")));
}

TEST_F(MigrateWindow, AnEnvelopeNamingOnlyAPdfGivesACopyEndingPdf) {
    // All three imports decrypt to the same text, so only the envelope can change the ending. The
    // claim has no documents, which leaves the copy alone in each folder.
    useStandInDecryptor(document(claim("C1", "S1", "")));
    frmMigrate& w = load();
    importFile(w, fileWith("only.enc", R"({"docMimeType":"application/pdf"})"), "k");
    // XML wins when both types are named, even though the PDF comes first.
    importFile(w,
               fileWith("both.enc",
                        R"({"docMimeType":"application/pdf","docMimeType":"application/xml"})"),
               "k");
    // With a blank after the colon the entry does not count as naming a PDF, and the copy ends in
    // .xml.
    importFile(w, fileWith("spaced.enc", R"({"docMimeType": "application/pdf"})"), "k");
    EXPECT_EQ(filesIn(importFolder("only")), QStringList{"Data_Migration_only.pdf"});
    EXPECT_EQ(filesIn(importFolder("both")), QStringList{"Data_Migration_both.xml"});
    EXPECT_EQ(filesIn(importFolder("spaced")), QStringList{"Data_Migration_spaced.xml"});
}

TEST_F(MigrateWindow, AMissingMimeTypeEndsTheImportAndKeepsTheFilesWrittenSoFar) {
    // The second of three documents has no MIME type: the first is already on disk by then and the
    // third is never reached.
    useStandInDecryptor(
        document(claim("C1", "S1",
                       offline("CSF", "application/pdf", "a") + offline("SOA", QString(), "b") +
                           offline("CF4", "application/xml", "c"))));
    auto imports = spyOn("importclaimsList");
    frmMigrate& w = load();
    importFile(w, fileWith("m.enc", "{}"), "k");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_TRUE(ui().last().text.startsWith("Error: ")) << ui().last().text;
    EXPECT_TRUE(ui().last().text.contains("pMimeType")) << ui().last().text;
    EXPECT_EQ(filesIn(importFolder("m")), QStringList{"S1_CSF.pdf"});
    // The claim import comes after the documents, so a failure among them leaves the database
    // untouched.
    EXPECT_TRUE(imports->isEmpty());
    // The series box is filled before the documents are written, so it keeps its value after the
    // failure.
    EXPECT_EQ(w.txtClaimSeriesLhio->text(), "S1");
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(MigrateWindow, ImportedClaimsAreListedForTheSeries) {
    useStandInDecryptor(
        document(claim("C1", "S7", "") + claim("C2", "S7", "") + claim("C3", "S8", "")));
    frmMigrate& w = load();
    importFile(w, fileWith("list.enc", "{}"), "k");
    // The caption row plus the two claims of S7, the first claim's series. C3 belongs to S8 and is
    // not listed.
    ASSERT_EQ(w.grdImportList->Rows(), 3);
    EXPECT_EQ(w.grdImportList->TextMatrix(0, 1), "ClaimSeriesLhio #");
    QStringList first;
    for (int c = 0; c < w.grdImportList->Cols(); ++c) first << w.grdImportList->TextMatrix(1, c);
    EXPECT_EQ(first, (QStringList{"", "S7", "C1", "H9", "H9B1", "MC1", "CRUZ", "JUAN", "PC1",
                                  "CRUZ", "ANA", "", ""}));
    EXPECT_EQ(w.grdImportList->TextMatrix(2, 2), "C2");
    // All three claims are stored, although the grid shows only two of them.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MEDICARE.tbMedImportedClaims"), QStringList{"3"});
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "migration_import").isEmpty());

    // The same claims again replace their rows.
    importFile(w, w.txtImportFile->text(), "k");
    // Still 3 and not 6, so importing a file again adds no duplicates.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MEDICARE.tbMedImportedClaims"), QStringList{"3"});
}

}  // namespace
