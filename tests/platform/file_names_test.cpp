// Names from data fitted for a folder: capped by the bytes of their UTF-8 form on a character
// boundary, the extension kept, and never a hidden file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/os/os.h"

namespace os = platform::os;

namespace {

QString times(const QString& piece, int n) {
    return piece.repeated(n);
}

TEST(FileNames, LongNamesAreCutByTheirBytesOnACharacterBoundaryKeepingTheExtension) {
    const QString enye = QString::fromUtf8("Ñ");                  // two bytes
    const QString accented = QString::fromUtf8("N\xcc\x83");      // N and a combining tilde
    const QString emoji = QString::fromUtf8("\xf0\x9f\x93\x84");  // four bytes, two UTF-16 units
    QTemporaryDir dir;
    for (int n : {125, 126, 127, 128, 129, 130, 200}) {
        for (const QString& piece : {enye, accented, emoji}) {
            const QString got = os::safeFileName(times(piece, n) + ".pdf");
            SCOPED_TRACE(got.toStdString());
            EXPECT_LE(got.toUtf8().size(), os::kFileNameBytes);
            EXPECT_TRUE(got.endsWith(".pdf"));
            // Whole characters only: the name is made of the piece and nothing broken.
            const QString stem = got.chopped(4);
            EXPECT_EQ(stem, times(piece, int(stem.size() / piece.size())));
            // The longest that fits.
            EXPECT_GT((stem + piece + ".pdf").toUtf8().size(), os::kFileNameBytes);
            // And the file system takes it, also written through a safe save beside it.
            const QString path = QDir(dir.path()).filePath(got);
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << f.errorString().toStdString();
            f.close();
            EXPECT_TRUE(QFile::copy(path, path + ".x")) << "copied beside";
            QFile::remove(path);
            QFile::remove(path + ".x");
        }
    }
    // Room left for what a caller adds later.
    EXPECT_LE(os::fitFileName(times(enye, 130) + ".enc", 200).toUtf8().size(), 200);
    // A short name is left as it is; a name without extension is cut whole.
    EXPECT_EQ(os::safeFileName(times(enye, 10) + ".pdf"), times(enye, 10) + ".pdf");
    EXPECT_EQ(os::fitFileName(times(enye, 200)), times(enye, os::kFileNameBytes / 2));
}

TEST(FileNames, ANameFromDataNeverMakesAHiddenFile) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{".hidden_CSF.pdf", "_hidden_CSF.pdf"},
                 {" .x", "_x"},
                 {".", "_"},
                 {"...pdf", "_.pdf"},
                 {"S1_.CSF.pdf", "S1_.CSF.pdf"}};
    for (const auto& c : cases) EXPECT_EQ(os::safeFileName(c.in), QString(c.out)) << c.in;
    EXPECT_EQ(os::fitFileName(".S1_CSF.pdf"), "_S1_CSF.pdf");
}

}  // namespace
