// The encrypted claim file intake over the sample hospital: the claim number box, the file
// choice, saving into the Dump folder, the patient files and the import table, the removal of
// the copies, and what "&Save" refuses.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "eclaims/documents/gui/documents_window_fixture.h"
#include "eclaims/documents/gui/frmImportEClaimsXML.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "support/gui/window.h"

namespace {

using eclaims::frmImportEClaimsXML;
using W = frmImportEClaimsXML;

// Walks the import window through its whole course: a claim number is typed, a file chosen, saved,
// and its copies removed again. A test writes a source file into a temporary folder, queues its
// path as the dialog's answer and clicks the window's buttons; it then compares the Dump folder,
// the stored patient files and the import rows with what was chosen. The rows come back as texts
// joined by "|", so one comparison covers several columns. The window is a shared instance that
// keeps its state between clicks, and it is released before the base teardown.
struct ImportClaimsXmlWindow : testsupport::DocumentsWindowFixture {
    testsupport::TempDir files;
    void TearDown() override {
        W::release();
        DocumentsWindowFixture::TearDown();
    }
    W& load() {
        W& w = W::instance();
        w.Load();
        return w;
    }
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = files.file(name);
        testsupport::writeFile(path, bytes);
        return path;
    }
    // Chooses a file with "&Upload XML File".
    void choose(W& w, const QString& path) {
        ui().queueChoice(path);
        w.cmdAction[W::kUploadXmlFile]->click();
    }
    QString dump(const QString& name) { return eclaims::modLocalDBData::DumpFolder() + "/" + name; }
    // The last column is the length of the stored bytes, which shows that the content arrived at
    // full size without reading it back.
    QStringList stored(const QString& claim) {
        return rows(
            "SELECT FileName, FileType, IDNum, DocType, length(FileData) FROM "
            "Patient_Files.tbPatientEClaimsDocs WHERE HospNum = ? ORDER BY FileName",
            {claim});
    }
    QStringList imports(const QString& claim) {
        return rows(
            "SELECT XMLFileName, UploadedBy FROM MEDICARE.tbMedEClaimsImportXML WHERE "
            "ClaimNumber = ?",
            {claim});
    }
    QString employee() { return eclaims::gQueltaUser->EmployeeCode(); }
};

TEST_F(ImportClaimsXmlWindow, ANewWindowShowsM1AndEnterLooksTheClaimNumberUp) {
    // The folder is taken away first, so that finding it after the load proves that loading the
    // window creates it.
    QDir(eclaims::modLocalDBData::DumpFolder()).removeRecursively();
    W& w = load();
    EXPECT_TRUE(QFileInfo(eclaims::modLocalDBData::DumpFolder()).isDir());
    EXPECT_EQ(w.windowTitle(), "Import vIdodev XML File");
    EXPECT_EQ(w.txtClaimNumber->text(), "M1");
    EXPECT_EQ(w.lblFileName->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w.lblRemove->cursor().shape(), Qt::PointingHandCursor);
    testsupport::showActive(w);

    // Typed letters appear in upper case; Enter finds the recorded file or empties the box.
    w.txtClaimNumber->setFocus();
    w.txtClaimNumber->clear();
    QTest::keyClicks(w.txtClaimNumber, "m100001");
    EXPECT_EQ(w.txtClaimNumber->text(), "M100001");
    QTest::keyClick(w.txtClaimNumber, Qt::Key_Return);
    // Letter case is ignored here, so the recorded file name may be spelled in either case.
    EXPECT_EQ(w.txtFileName->text().compare("M100001_ECLAIMS.xml.enc", Qt::CaseInsensitive), 0)
        << w.txtFileName->text();
    w.txtClaimNumber->setText("M1");
    // Calls the lookup directly instead of sending Enter. M1 has no recorded import in the sample
    // data, so the name found for the earlier claim must give way to an empty box.
    w.txtClaimNumber_KeyPress();
    EXPECT_EQ(w.txtFileName->text(), "");

    // "Import New XML" disables the box while ticked.
    w.chkImport->click();
    EXPECT_FALSE(w.txtClaimNumber->isEnabled());
    w.chkImport->click();
    EXPECT_TRUE(w.txtClaimNumber->isEnabled());
    // Unticking gives the focus back to the claim number box as well as enabling it. This needs
    // the active window shown above, since focus does not settle in a hidden one.
    EXPECT_EQ(QApplication::focusWidget(), w.txtClaimNumber);
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

TEST_F(ImportClaimsXmlWindow, AnEncryptedFileIsFiledUnchangedAndRemovedAgain) {
    W& w = load();
    const QString path = file("claim.enc", "encrypted claim");
    choose(w, path);
    EXPECT_EQ(w.ChosenPath(), path);
    EXPECT_EQ(w.lblFileName->text(), "claim.enc");
    w.cmdAction[W::kSave]->click();
    EXPECT_EQ(messages(),
              (QStringList{"Import RawPDFData Successfully", "Import XML Successfully"}));
    EXPECT_EQ(testsupport::readFile(dump("claim.enc")), "encrypted claim");
    // "encrypted claim" is 15 bytes long, so a length of 15 means that nothing was added or lost
    // on the way into the table.
    EXPECT_EQ(stored("M1"), QStringList{"claim.enc|.enc|M1|PHIC Docs|15"});
    EXPECT_EQ(imports("M1"), QStringList{"claim.enc|" + employee()});
    w.show();
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "frmImportEClaimsXML").isEmpty());

    // The removal takes the copy from the folder, the row from the patient files and the name from
    // the window.
    QTest::mouseClick(w.lblRemove, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(dump("claim.enc")));
    EXPECT_TRUE(stored("M1").isEmpty());
    EXPECT_EQ(w.lblFileName->text(), "");
    EXPECT_EQ(imports("M1").size(), 1);  // the import record stays
}

TEST_F(ImportClaimsXmlWindow, ANameOfSeveralPointsIsKeptWholeWithTheTypeAfterItsLastPoint) {
    W& w = load();
    choose(w, file("claim.xml.enc", "two points"));
    w.cmdAction[W::kSave]->click();
    EXPECT_TRUE(QFile::exists(dump("claim.xml.enc")));
    // A name cut at its last point would leave "claim.xml" in the folder; this makes sure that no
    // such copy appears.
    EXPECT_FALSE(QFile::exists(dump("claim.xml")));
    EXPECT_EQ(stored("M1"), QStringList{"claim.xml.enc|.enc|M1|PHIC Docs|10"});
    EXPECT_EQ(imports("M1"), QStringList{"claim.xml.enc|" + employee()});
    // " X " finds both copies under the shown name.
    w.lblRemove_Click();
    EXPECT_FALSE(QFile::exists(dump("claim.xml.enc")));
    EXPECT_TRUE(stored("M1").isEmpty());
}

TEST_F(ImportClaimsXmlWindow, SavingTwiceReplacesTheCopyAndRecordsTheImportTwice) {
    W& w = load();
    choose(w, file("claim.enc", "same bytes"));
    w.cmdAction[W::kSave]->click();
    // The folder copy is spoiled between the two saves. Were the second save to skip a file that
    // already exists, "stale" would still be there afterwards.
    testsupport::writeFile(dump("claim.enc"), "stale");
    ui().clear();
    w.cmdAction[W::kSave]->click();
    EXPECT_EQ(messages(),
              (QStringList{"Import RawPDFData Successfully", "Import XML Successfully"}));
    EXPECT_EQ(testsupport::readFile(dump("claim.enc")), "same bytes");
    // The patient files keep one row for the same claim, name and bytes, while the import table
    // gains a row at each save.
    EXPECT_EQ(stored("M1").size(), 1);
    EXPECT_EQ(imports("M1").size(), 2);
}

TEST_F(ImportClaimsXmlWindow, TheImportIsRecordedOnlyWhenThePatientFilesHoldTheFile) {
    W& w = load();
    const QString path = file("claim.enc", "first");
    choose(w, path);
    w.cmdAction[W::kSave]->click();
    ASSERT_EQ(imports("M1").size(), 1);
    // Other bytes under the same claim number and name are not stored: no import row either.
    testsupport::writeFile(path, "second, other bytes");
    ui().clear();
    w.cmdAction[W::kSave]->click();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_NE(messages().first(), "Import RawPDFData Successfully");
    EXPECT_FALSE(messages().contains("Import XML Successfully"));
    EXPECT_EQ(imports("M1").size(), 1);
    // The stored length is still 5, that of "first"; the refused bytes did not replace the earlier
    // ones.
    EXPECT_EQ(stored("M1"), QStringList{"claim.enc|.enc|M1|PHIC Docs|5"});
}

TEST_F(ImportClaimsXmlWindow, SaveRefusesWithoutAFileANameWithoutPointOrAClaimNumber) {
    W& w = load();
    // Before any choice "&Save" does nothing at all.
    w.cmdAction[W::kSave]->click();
    EXPECT_FALSE(ui().anyShown());

    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"cancelled first dialog", [&] { choose(w, ""); }},
        {"cancelled after a choice",
         [&] {
             choose(w, file("kept.enc", "x"));
             // A cancelled dialog drops the earlier choice, so "kept.enc" must not be saved
             // afterwards.
             choose(w, "");
         }},
        {"after the remove",
         [&] {
             choose(w, file("gone.enc", "x"));
             w.lblRemove_Click();
         }},
        {"a name without a point", [&] { choose(w, file("CLAIMFILE", "x")); }},
        {"an empty claim number",
         [&] {
             choose(w, file("claim.enc", "x"));
             w.txtClaimNumber->clear();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case empties the box, and the cases share one window, so each of them starts
        // again from M1.
        w.txtClaimNumber->setText("M1");
        c.arrange();
        // Messages from arranging the case are dropped, so the one counted below belongs to the
        // save.
        ui().clear();
        w.cmdAction[W::kSave]->click();
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_EQ(ui().last().icon, platform::ui::Icon::Information);
        EXPECT_TRUE(imports("M1").isEmpty());
        // An import filed under an empty claim number would escape the check for M1, so it is
        // looked for separately.
        EXPECT_TRUE(imports("").isEmpty());
        EXPECT_TRUE(stored("M1").isEmpty());
    }
    // Checked once after the loop: none of the refused saves left a file behind.
    EXPECT_EQ(QDir(eclaims::modLocalDBData::DumpFolder()).entryList(QDir::Files), QStringList{});
}

TEST_F(ImportClaimsXmlWindow, BrowseFileWorksWithoutTheWindowBeingShown) {
    QDir(eclaims::modLocalDBData::DumpFolder()).removeRecursively();
    // The choice has to work from a state in which no window exists, otherwise the later check
    // that it is gone would prove nothing.
    ASSERT_FALSE(W::exists());
    ui().queueChoice("/chosen/Export_Data_1.enc");
    EXPECT_EQ(W::BrowseFile(), "/chosen/Export_Data_1.enc");
    EXPECT_TRUE(QFileInfo(eclaims::modLocalDBData::DumpFolder()).isDir());
    EXPECT_FALSE(W::exists());       // the window made for the choice is gone again
    EXPECT_EQ(W::BrowseFile(), "");  // cancelled
    EXPECT_FALSE(ui().anyShown());
}

}  // namespace
