// The names of a split's parts for sources whose names are long in bytes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "components/pdfstorage.h"
#include "pdf_fixtures.h"
#include "platform/os/os.h"

namespace {

namespace pdfstorage = components::pdfstorage;

TEST(PdfSplitNames, ASourceNamedInTwoByteLettersIsSplitIntoPartsItsFolderTakes) {
    QTemporaryDir dir;
    for (int n : {100, 124, 125}) {
        // 125 "Ñ" and ".pdf" are 254 bytes, the most a name may hold.
        const QString source =
            QDir(dir.path()).filePath(QString::fromUtf8("Ñ").repeated(n) + ".pdf");
        pdffixtures::writePdf(source, {700000, 700000});
        SCOPED_TRACE(n);
        QStringList parts;
        EXPECT_NO_THROW(parts = pdfstorage::splitPdf(source, dir.path(), 1));
        ASSERT_EQ(parts.size(), 2);
        for (const QString& p : parts) {
            const QString name = QFileInfo(p).fileName();
            EXPECT_TRUE(QFileInfo::exists(p)) << p.toStdString();
            EXPECT_LE(name.toUtf8().size(), platform::os::kMaxFileNameBytes);
            EXPECT_TRUE(name.startsWith(QString::fromUtf8("ÑÑÑ")));
            QFile::remove(p);
        }
    }
}

}  // namespace
