// The supporting-documents window's uploads: Browse through the open-file dialog and a matched
// folder, and the wait frame that shows each part while it goes.

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/documents/gui/frmSupportingDocuments.h"
#include "eclaims/documents/upload_fixture.h"
#include "support/gui/window.h"

namespace {

using eclaims::frmSupportingDocuments;
using W = frmSupportingDocuments;

struct UploadWindow : testsupport::UploadFixture {
    void TearDown() override {
        W::release();
        testsupport::UploadFixture::TearDown();
    }
    // Both numbers have to be set before Load. The instance is shared, so TearDown releases it
    // before the fixture's connection goes.
    W& load() {
        W& w = W::instance();
        w.idNum = idNum;
        w.HospNum = hospNum;
        w.Load();
        return w;
    }
    // Chooses the type box's entry with that code.
    void choose(W& w, const QString& code) {
        for (int i = 0; i < w.DocumentTypes().size(); ++i)
            if (w.DocumentTypes()[i].DocumentCode == code) {
                w.cmbDocumentType->setCurrentIndex(i);
                w.cmbDocumentType_Click();
                return;
            }
        FAIL() << "no type " << code.toStdString();
    }
    // Takes the entry at index 1, passing over the first one, and gives an empty string when the
    // list has fewer than two.
    QString firstTypeCode(W& w) {
        return w.DocumentTypes().size() > 1 ? w.DocumentTypes()[1].DocumentCode : QString();
    }
};

TEST_F(UploadWindow, BrowseUploadsTheChosenFileUnderTheWaitFrameAndListsIt) {
    W& w = load();
    const QString code = firstTypeCode(w);
    ASSERT_FALSE(code.isEmpty());
    choose(w, code);
    const int rowsBefore = w.grdSupportDocList->Rows();
    // What the frame showed while the storage was asked.
    QStringList seen;
    // Runs inside the storage call, in the middle of the click, the one moment when the frame can
    // be seen waiting. The flag prints as 1 or 0, so one file gives "1 UPLOADING... (1/1)".
    uploadAnswer = [&](int n) {
        seen << QString("%1 %2 %3")
                    .arg(w.fraWait->isWaiting())
                    .arg(w.fraWait->lblProcessing[1]->text(), w.lblCounter->text());
        return QString("http://127.0.0.1:9/storage/files/%1").arg(n);
    };

    ui().queueChoice(sized("lab result.pdf", 10));
    w.cmdAction_Click(W::kBrowse);

    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    EXPECT_EQ(seen, QStringList{"1 UPLOADING... (1/1)"});
    EXPECT_FALSE(w.fraWait->isWaiting());
    // Both texts are back at their resting values, so the next wait does not open with the last
    // upload's status.
    EXPECT_EQ(w.fraWait->lblProcessing[1]->text(), "PROCESSING...");
    EXPECT_EQ(w.lblCounter->text(), "");
    EXPECT_EQ(w.grdSupportDocList->Rows(), rowsBefore + 1);
    // The new document takes what was the last row, rowsBefore - 1, while the row count grows by
    // one, so another row still follows it.
    EXPECT_EQ(w.grdSupportDocList->TextMatrix(rowsBefore - 1, 4), base(code, 1));
    EXPECT_EQ(w.grdSupportDocList->TextMatrix(rowsBefore - 1, 3), "NO");

    // A cancelled dialog uploads nothing and says nothing.
    w.cmdAction_Click(W::kBrowse);
    // Nothing is queued for this second dialog, which counts as a cancel. The one path is that of
    // the first upload.
    EXPECT_EQ(uploadedPaths().size(), 1);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(UploadWindow, AnUnrecognisedAnswerGoesIntoTheAnswerBox) {
    W& w = load();
    choose(w, firstTypeCode(w));
    // Neither an address nor a known result code, so it has to reach the user word for word, both
    // in the box and as a message.
    uploadAnswer = [](int) { return QString("Gateway Timeout"); };
    ui().queueChoice(sized("a.pdf", 10));
    w.cmdAction_Click(W::kBrowse);
    EXPECT_TRUE(w.Text1->isVisibleTo(&w));
    EXPECT_EQ(w.Text1->toPlainText(), "Gateway Timeout");
    EXPECT_EQ(ui().last().text, "Gateway Timeout");
}

TEST_F(UploadWindow, MatchedModeUploadsTheFolderFilesOfTheListedTypes) {
    turnOn(eclaims::MatchedDocumentTypeSwitch);
    W& w = load();
    const QString code = firstTypeCode(w);
    const QString folder = scratch("scans");
    // The name is the type's code in lower case, so the match has to ignore letter case;
    // "unrelated" matches no type and has to be left alone.
    testsupport::writeFile(QDir(folder).filePath(code.toLower() + ".pdf"), testsupport::pdfBytes());
    testsupport::writeFile(QDir(folder).filePath("unrelated.pdf"), testsupport::pdfBytes());
    w.chkMatchedDocType->setChecked(true);
    w.chkMatchedDocType_Click();
    // No type has been chosen here: in matched mode the file names decide the type, so Browse has
    // to be enabled without one.
    ASSERT_TRUE(w.cmdAction[W::kBrowse]->isEnabled());
    ui().queueChoice(folder);
    w.cmdAction_Click(W::kBrowse);
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    EXPECT_EQ(uploadedPaths(), QStringList{dump(base(code, 1) + ".PDF.enc")});
    // A cancelled folder browser ends it silently.
    w.cmdAction_Click(W::kBrowse);
    EXPECT_EQ(uploadedPaths().size(), 1);
}

}  // namespace
