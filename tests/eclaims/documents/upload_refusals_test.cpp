// Files that go up as PDFs and are none the insurer can open: refused with a message naming
// them before a series number is drawn, a copy made or anything uploaded.

// Use qpdf's std::shared_ptr interfaces only (no PointerHolder).
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include "eclaims/documents/upload_fixture.h"

namespace {

using eclaims::SupportingDocumentUpload;
using eclaims::UploadRoad;
using platform::ui::Icon;

struct UploadRefusal : testsupport::UploadFixture {
    // A PDF that opens without a password but is encrypted (its rights protected).
    QString encryptedPdf(const QString& name) {
        const QString plain = sized("plain-" + name, 0);
        QPDF pdf;
        pdf.processFile(QFile::encodeName(plain).constData());
        const QByteArray out = QFile::encodeName(scratch(name));
        QPDFWriter w(pdf, out.constData());
        w.setR6EncryptionParameters("", "owner", true, false, true, true, true, false,
                                    qpdf_r3p_full, true);
        w.write();
        return scratch(name);
    }
    QString put(const QString& name, const QByteArray& bytes) {
        testsupport::writeFile(scratch(name), bytes);
        return scratch(name);
    }
    int seriesCounters() { return count("MEDICARE.tbMedSupportingDocumentSeries"); }
};

TEST_F(UploadRefusal, AFileNoPdfReaderOpensIsRefusedBeforeItIsNumbered) {
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0", 29);
    const struct {
        const char* what;
        std::function<QString()> file;
        const char* reason;
    } cases[] = {
        {"empty", [&] { return put("empty.pdf", ""); }, "It is empty."},
        {"corrupt", [&] { return put("corrupt.pdf", "%PDF-1.4\n" + QByteArray(4000, '\x7f')); },
         "It cannot be opened as a PDF"},
        {"a picture named .pdf", [&] { return put("photo.PDF", png); },
         "It cannot be opened as a PDF"},
        {"encrypted", [&] { return encryptedPdf("sealed.pdf"); }, "It is encrypted."},
    };
    for (UploadRoad road : {UploadRoad::DialogFile, UploadRoad::PatientFile,
                            UploadRoad::MatchedFolder, UploadRoad::SignatureForm}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " by road " + std::to_string(int(road)));
            ui().clear();
            const int before = seriesCounters();
            const QString file = c.file();
            // A good file after it is not tried either: the action ends.
            EXPECT_FALSE(SupportingDocumentUpload(road, target(), display())
                             .Run({{file, "LAB", ""}, {sized("good.pdf", 10), "LAB", ""}}));
            ASSERT_EQ(ui().shown().size(), 1);
            EXPECT_TRUE(ui().last().text.startsWith("The file " + QFileInfo(file).fileName() +
                                                    " is not a readable PDF.\r\n" + c.reason))
                << ui().last().text;
            EXPECT_EQ(ui().last().icon, Icon::Critical);
            EXPECT_EQ(seriesCounters(), before);
            EXPECT_TRUE(uploadedPaths().isEmpty());
            EXPECT_TRUE(storage->argsOf("SplitPdf").isEmpty());
            EXPECT_TRUE(records().isEmpty());
            EXPECT_TRUE(
                QDir(eclaims::modLocalDBData::DumpFolder()).entryList(QDir::Files).isEmpty());
        }
    }
    // A readable PDF still goes up, and a document that is no PDF is not held to it.
    EXPECT_TRUE(SupportingDocumentUpload(UploadRoad::DialogFile, target(), display())
                    .Run({{sized("good.pdf", 10), "LAB", ""}}));
    EXPECT_TRUE(SupportingDocumentUpload(UploadRoad::DialogFile, target(), display())
                    .Run({{put("charges.xlsx", "x"), "ITX", ""}}));
    EXPECT_EQ(uploadedPaths().size(), 2);
}

TEST_F(UploadRefusal, ThePickersImportRefusesAStoredFileThatIsNoReadablePdf) {
    const eclaims::PatientFilesInput in{hospNum, idNum, true, "LAB", 0, {}};
    EXPECT_FALSE(eclaims::ImportPatientFile(in, put("scan.pdf", ""), "scan"));
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_TRUE(ui().last().text.startsWith("The file scan.pdf is not a readable PDF."));
    EXPECT_TRUE(pdf->calls.isEmpty());
    EXPECT_TRUE(uploadedPaths().isEmpty());
}

}  // namespace
