// Splitting a PDF above the storage's size limit into parts that each fit it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "components/crypto_components.h"
#include "components/pdfstorage.h"
#include "components/progid.h"
#include "pdf_fixtures.h"

namespace {

using components::AutomationError;
namespace pdfstorage = components::pdfstorage;

// A decimal megabyte, 1,000,000 bytes and not 1,048,576. The tests hand splitPdf a limit of 1 and
// measure the parts against this value.
constexpr qint64 kMb = 1000 * 1000;

class PdfSplit : public ::testing::Test {
  protected:
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Lists plain files only, sorted by name. Comparing the result with a one-item list therefore
    // shows that nothing else was left in the folder.
    QStringList filesInFolder() const {
        return QDir(dir_.path()).entryList(QDir::Files, QDir::Name);
    }

    // Each test gets its own fixture object and so its own folder, which is removed with
    // everything in it when the test ends.
    QTemporaryDir dir_;
};

TEST_F(PdfSplit, PartsFitTheLimitAndHoldEveryPageInOrder) {
    const QString source = file("scan.pdf");
    // Twelve pages of 150 to 400 KB: about 3 MB, to be split at 1 MB.
    pdffixtures::writePdf(source, {150000, 400000, 200000, 150000, 380000, 160000, 170000, 150000,
                                   300000, 250000, 150000, 390000});
    // The pixels alone come to 2,850,000 bytes. Above 2 MB, two parts of at most 1 MB cannot hold
    // them, which is why at least three parts are asked for below.
    ASSERT_GT(QFileInfo(source).size(), 2 * kMb);
    // Pages are told apart by their random pixels, so even the four pages of 150,000 bytes differ
    // and a swap between them would show.
    const std::vector<std::string> expected = pdffixtures::pageImages(source);

    const QStringList parts = pdfstorage::splitPdf(source, dir_.path(), 1);

    ASSERT_GE(parts.size(), 3);
    std::vector<std::string> pages;
    for (int i = 0; i < parts.size(); ++i) {
        const QFileInfo part(parts[i]);
        EXPECT_EQ(part.absolutePath(), QFileInfo(dir_.path()).absoluteFilePath());
        // Both numbers are in every name, counted from 1: with three parts the first is
        // scan_part1of3.pdf.
        EXPECT_EQ(part.fileName(),
                  QStringLiteral("scan_part%1of%2.pdf").arg(i + 1).arg(parts.size()));
        EXPECT_LE(part.size(), kMb) << part.fileName().toStdString();
        for (std::string& p : pdffixtures::pageImages(parts[i])) pages.push_back(std::move(p));
    }
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print megabytes of pixel data on a
    // failure.
    EXPECT_TRUE(pages == expected) << "pages lost, doubled or out of order";

    // The page size that the source kept on its page tree travels with every page.
    QPDF first;
    // getMediaBox also finds a value inherited from the page tree, so the check holds whether a
    // part keeps the box on its pages or above them.
    first.processFile(QFile::encodeName(parts[0]).constData());
    for (QPDFPageObjectHelper& p : QPDFPageDocumentHelper(first).getAllPages())
        EXPECT_EQ(p.getMediaBox().unparseResolved(), "[ 0 0 612 792 ]");
}

TEST_F(PdfSplit, FileNotAboveTheLimitIsAnsweredWithItself) {
    const QString source = file("small.PDF");
    pdffixtures::writePdf(source, {1000, 1000});
    // Two pages of 1,000 bytes are far below the limit. The answer is then the source's own path,
    // and no part file is made.
    EXPECT_EQ(pdfstorage::splitPdf(source, dir_.path(), 1), QStringList{source});
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("small.PDF")});
}

TEST_F(PdfSplit, PageAloneAboveTheLimitIsAnErrorAndLeavesNoParts) {
    const QString source = file("big.pdf");
    // The middle page has 1,200,000 bytes of pixels and cannot fit a part of 1,000,000 even alone,
    // while its neighbours can. The error must name it by its number counted from 1.
    pdffixtures::writePdf(source, {100000, 1200000, 100000});
    try {
        pdfstorage::splitPdf(source, dir_.path(), 1);
        // Reached only if splitPdf returns normally. Without it a missing exception would let the
        // test pass.
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(e.description().contains(QLatin1String("Page 2"))) << e.what();
    }
    // Only the source may remain, so a part already written for page 1 would have to be removed
    // before the error leaves splitPdf.
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("big.pdf")});
}

TEST_F(PdfSplit, PartNamesStayInTheFolderWhateverTheSourceIsCalled) {
    QDir(dir_.path()).mkdir("in");
    QDir(dir_.path()).mkdir("out");
    const QString source = dir_.filePath("in/..;x:y*.pdf");
    // Two pages make 800,000 bytes and a third would make 1,200,000, so the expected split is two
    // parts.
    pdffixtures::writePdf(source, {400000, 400000, 400000});

    const QStringList parts = pdfstorage::splitPdf(source, dir_.filePath("out"), 1);

    ASSERT_EQ(parts.size(), 2);
    for (const QString& p : parts) {
        EXPECT_EQ(QFileInfo(p).absolutePath(), QFileInfo(dir_.filePath("out")).absoluteFilePath());
        // A semicolon in a part name would break the component's answer, which uses that character
        // to end each path.
        EXPECT_FALSE(QFileInfo(p).fileName().contains(';'));
        EXPECT_TRUE(QFileInfo::exists(p));
    }
}

TEST_F(PdfSplit, UnusableInputIsAnError) {
    const QString notPdf = file("notes.pdf");
    {
        // The block closes the file, and so flushes it, before splitPdf reads it.
        QFile f(notPdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 1,200,000 bytes put the file above the limit. A small file would be answered with
        // itself, and its content might never be looked at.
        f.write(QByteArray(1200000, 'x'));
    }
    const QString pdf = file("ok.pdf");
    pdffixtures::writePdf(pdf, {400000, 400000, 400000});
    // Each case has one thing wrong: the content, the source path, the folder or the limit. The
    // PDF in the last two is sound and large enough to need a split.
    struct Case {
        QString source, folder;
        int limit;
    } cases[] = {
        {notPdf, dir_.path(), 1},
        {file("missing.pdf"), dir_.path(), 1},
        {pdf, file("no-such-folder"), 1},
        {pdf, dir_.path(), 0},
    };
    for (const Case& c : cases)
        EXPECT_THROW(pdfstorage::splitPdf(c.source, c.folder, c.limit), AutomationError)
            << c.source.toStdString() << " " << c.limit;
}

TEST_F(PdfSplit, ComponentAnswerEndsEachPartWithASemicolon) {
    const QString source = file("doc.pdf");
    pdffixtures::writePdf(source, {400000, 400000, 400000});
    components::registerCryptoComponents();
    components::ObjectPtr o = components::createObject(QStringLiteral("QueltaPdfStorage"));

    const QString answer =
        o->call(QStringLiteral("SplitPdf"), {source, dir_.path(), QVariant(qint16(1))}).toString();

    // The caller cuts at ";" and keeps every piece but the last.
    QStringList pieces = answer.split(';');
    // As every path is followed by ";", cutting "a;b;" gives "a", "b" and an empty text. That
    // empty last piece is what the caller drops.
    ASSERT_EQ(pieces.takeLast(), QString());
    // This second split goes into the folder that already holds the first one's parts, and must
    // answer with the same paths.
    EXPECT_EQ(pieces, pdfstorage::splitPdf(source, dir_.path(), 1));
    EXPECT_THROW(o->call(QStringLiteral("SplitPdf"), {source, dir_.path(), QStringLiteral("two")}),
                 AutomationError);
}

}  // namespace
