// A picked patient file that the store does not give is named to the user, never dropped
// without a word: the window opened by the host with an admission number only has no hospital
// number to read the files by.

#include "eclaims/documents/gui/frmPatientFiles.h"
#include "eclaims/documents/gui/install.h"
#include "eclaims/documents/upload_fixture.h"
#include "support/gui/window.h"

namespace {

using eclaims::frmPatientFiles;
using P = frmPatientFiles;
using platform::ui::Icon;

struct UnreadablePatientFile : testsupport::UploadFixture {
    void SetUp() override {
        testsupport::UploadFixture::SetUp();
        conn->Execute("DELETE FROM Patient_Files.tbPatientDocs WHERE IDNum = ?", {idNum});
        conn->Execute(
            "INSERT INTO Patient_Files.tbPatientDocs (HospNum, IDNum, DocType, LabExam, "
            "FileName, FileType, FileData, ConversionTime) VALUES (?, ?, 'LAB', 'CBC', "
            "'CBC_2026.pdf', '.pdf', ?, '2026-01-05 10:00:00')",
            {hospNum, idNum, testsupport::pdfBytes()});
        eclaims::InstallDocumentsWindows();
    }
    void TearDown() override {
        eclaims::UninstallDocumentsWindows();
        P::release();
        testsupport::UploadFixture::TearDown();
    }
    // Picks the listed file with the given button in a window opened for that hospital number.
    eclaims::PatientFilesResult pick(const QString& hosp, bool import, int button) {
        sandbox.modal().onRun("frmPatientFiles", [&](QWidget* w) {
            P& p = *static_cast<P*>(w);
            ASSERT_GE(p.grdPatientDocs->Rows(), 3);
            p.grdPatientDocs->setRow(1);
            p.grdPatientDocs_Click();
            p.cmdAction_Click(button);
            if (import) p.cmdAction_Click(P::kClose);
        });
        return eclaims::PatientFilesWindow.Open({hosp, idNum, import, "LAB", 0, {}});
    }
};

TEST_F(UnreadablePatientFile, EveryWayOfPickingItNamesTheFile) {
    const struct {
        const char* what;
        bool import;
        int button;
    } cases[] = {
        {"select", false, P::kSelect}, {"view", false, P::kView}, {"import", true, P::kSelect}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui().clear();
        const eclaims::PatientFilesResult r = pick("", c.import, c.button);
        EXPECT_EQ(r.filePath, "");
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_TRUE(ui().last().text.contains("CBC_2026.pdf")) << ui().last().text;
        EXPECT_TRUE(ui().last().text.contains("hospital number")) << ui().last().text;
        EXPECT_EQ(ui().last().icon, Icon::Critical);
        EXPECT_TRUE(uploadedPaths().isEmpty());
        EXPECT_TRUE(records().isEmpty());
    }
    // With the hospital number the same pick hands the file back without a word.
    ui().clear();
    EXPECT_EQ(pick(hospNum, false, P::kSelect).filePath, dump("CBC_2026.pdf"));
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

}  // namespace
