// What the encrypted claim file intake keeps of a chosen file: nothing of an empty one, and a
// copy whose name fits the Dump folder whatever the chosen name's length in bytes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "eclaims/documents/gui/documents_window_fixture.h"
#include "eclaims/documents/gui/frmImportEClaimsXML.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "platform/os/os.h"
#include "support/gui/window.h"

namespace {

using eclaims::frmImportEClaimsXML;
using W = frmImportEClaimsXML;

// Drives the import window through its own buttons and then checks the three places where a chosen
// file can leave a trace: the Dump folder, the patient files table and the import table. A test
// loads the window, saves one file from a temporary folder through it, and reads those places
// back; both table counts look at claim M1. The window is a shared instance, so it is released
// before the base fixture takes its world down.
struct IntakeFiles : testsupport::DocumentsWindowFixture {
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
    // The path is queued before the upload click, because that click takes the queued choice in
    // place of a real dialog.
    void save(W& w, const QString& name, const QByteArray& bytes) {
        const QString path = files.file(name);
        testsupport::writeFile(path, bytes);
        ui().queueChoice(path);
        w.cmdAction[W::kUploadXmlFile]->click();
        w.cmdAction[W::kSave]->click();
    }
    QStringList dumpFiles() {
        return QDir(eclaims::modLocalDBData::DumpFolder()).entryList(QDir::Files);
    }
    int stored() { return count("Patient_Files.tbPatientEClaimsDocs", "HospNum = 'M1'"); }
    int imports() { return count("MEDICARE.tbMedEClaimsImportXML", "ClaimNumber = 'M1'"); }
};

TEST_F(IntakeFiles, AnEmptyFileIsRefusedAndNothingOfItKept) {
    W& w = load();
    save(w, "claim.enc", "");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_TRUE(ui().last().text.contains("claim.enc")) << ui().last().text;
    EXPECT_TRUE(ui().last().text.contains("empty")) << ui().last().text;
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(dumpFiles().isEmpty());
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(imports(), 0);
}

TEST_F(IntakeFiles, ANameLongInBytesIsFiledUnderANameTheFolderTakesAndRemovedAgain) {
    W& w = load();
    // 125 two-byte letters and ".enc": 254 bytes, the longest name a file may have.
    const QString name = QString::fromUtf8("Ñ").repeated(125) + ".enc";
    save(w, name, "encrypted claim");
    EXPECT_EQ(messages(),
              (QStringList{"Import RawPDFData Successfully", "Import XML Successfully"}));
    ASSERT_EQ(dumpFiles().size(), 1);
    const QString copy = dumpFiles().first();
    EXPECT_LE(copy.toUtf8().size(), platform::os::kFileNameBytes);
    EXPECT_TRUE(copy.endsWith(".enc"));
    // Without the four characters of ".enc" the copy must be a beginning of the chosen name:
    // shortened at its end alone, with no two-byte letter cut in half, since half a letter would
    // not match.
    EXPECT_TRUE(name.startsWith(copy.chopped(4)));
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(
        scalar("SELECT FileName FROM Patient_Files.tbPatientEClaimsDocs WHERE HospNum = 'M1'"),
        copy);
    // The import table records the chosen name whole.
    EXPECT_EQ(scalar("SELECT XMLFileName FROM MEDICARE.tbMedEClaimsImportXML WHERE ClaimNumber = "
                     "'M1'"),
              name);

    // The removal has to look for the shortened name, as neither the folder nor the table holds
    // the chosen one.
    QTest::mouseClick(w.lblRemove, Qt::LeftButton);
    EXPECT_TRUE(dumpFiles().isEmpty());
    EXPECT_EQ(stored(), 0);
}

}  // namespace
