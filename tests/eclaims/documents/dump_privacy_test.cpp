// The Dump folder keeps patients' documents in the clear: it and every file in it are for the
// workstation's user only.

#include <sys/stat.h>

#include "eclaims/documents/upload_fixture.h"

namespace {

using eclaims::SupportingDocumentUpload;
using eclaims::UploadRoad;

struct DumpPrivacy : testsupport::UploadFixture {
    // The permission bits as the file system holds them.
    static int mode(const QString& path) {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
        return int(st.st_mode & 07777);
    }
};

TEST_F(DumpPrivacy, TheFolderAndEveryFileInItAreOwnerOnly) {
    const QString folder = eclaims::modLocalDBData::DumpFolder();
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // A copy an older version left readable to everyone.
    testsupport::writeFile(dump("old.PDF"), "older patient's copy");
    ::chmod(QFile::encodeName(dump("old.PDF")).constData(), 0644);

    turnOn(eclaims::DocumentDumpSwitch);
    ASSERT_TRUE(SupportingDocumentUpload(UploadRoad::DialogFile, target(), display())
                    .Run({{sized("lab.pdf", 10), "LAB", ""}}));
    EXPECT_EQ(mode(folder), 0700);
    EXPECT_EQ(mode(dump("old.PDF")), 0600);
    EXPECT_EQ(mode(dump(base("LAB", 1) + ".PDF")), 0600);
    EXPECT_EQ(mode(dump(base("LAB", 1) + ".PDF.enc")), 0600);

    // A stored file written out for View or the export.
    QFile::remove(dump(base("LAB", 1) + ".PDF"));
    ASSERT_TRUE(eclaims::modLocalDBData::ExportDocumentToDump(
        base("LAB", 1) + ".PDF", hospNum, eclaims::gPatientFilesDb, eclaims::gPatientDocsTable));
    EXPECT_EQ(mode(dump(base("LAB", 1) + ".PDF")), 0600);

    // The picker's import keeps its copy private too.
    QFile::remove(dump("scan.pdf"));
    QFile::copy(sized("scan.pdf", 10), dump("scan.pdf"));
    ::chmod(QFile::encodeName(dump("scan.pdf")).constData(), 0644);
    ASSERT_TRUE(eclaims::ImportPatientFile({hospNum, idNum, true, "LAB", 0, {}}, dump("scan.pdf"),
                                           QString()));
    for (const QString& f : QDir(folder).entryList(QDir::Files))
        EXPECT_EQ(mode(QDir(folder).filePath(f)) & 077, 0) << f.toStdString();
}

}  // namespace
