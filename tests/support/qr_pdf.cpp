/*
 * Turns pictures and PDF files back into text or images that a test can compare. The PDF functions
 * each open the file anew through one helper, which gives null for a file that does not load or is
 * locked, and each turns that null into its own failure value.
 */
#include "support/qr_pdf.h"

#include <poppler-qt6.h>
#include <zbar.h>

#include <memory>

namespace testsupport {

QStringList decodeQrCodes(const QImage& picture) {
    QStringList out;
    if (picture.isNull()) return out;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // zbar wants the rows packed, without the padding a QImage may give each line.
    QByteArray packed;
    packed.reserve(grey.width() * grey.height());
    // Qt aligns lines to 4 bytes: a grey picture 101 pixels wide has lines of 104 bytes, of which
    // 101 are copied.
    for (int y = 0; y < grey.height(); ++y)
        packed.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
    zbar::ImageScanner scanner;
    // The order matters: this turns every kind of code off and the next call turns QR back on;
    // reversed, nothing would be decoded.
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    // The bytes as coded, read as UTF-8 (the writer's form), not as the decoder would guess
    // their character set.
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    zbar::Image image(unsigned(grey.width()), unsigned(grey.height()), "Y800", packed.constData(),
                      static_cast<unsigned long>(packed.size()));
    scanner.scan(image);
    for (auto s = image.symbol_begin(); s != image.symbol_end(); ++s)
        out << QString::fromUtf8(s->get_data());
    // The image only borrowed the bytes of `packed`, so it lets go of them while the array still
    // lives.
    image.set_data(nullptr, 0);
    return out;
}

namespace {

std::unique_ptr<Poppler::Document> openPdf(const QString& path) {
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    if (!doc || doc->isLocked()) return nullptr;
    return doc;
}

}  // namespace

QImage renderPdfPage(const QString& pdfPath, int page, double dotsPerInch) {
    const std::unique_ptr<Poppler::Document> doc = openPdf(pdfPath);
    if (!doc || page < 0 || page >= doc->numPages()) return {};
    const std::unique_ptr<Poppler::Page> p = doc->page(page);
    return p ? p->renderToImage(dotsPerInch, dotsPerInch) : QImage();
}

int pdfPageCount(const QString& pdfPath) {
    const std::unique_ptr<Poppler::Document> doc = openPdf(pdfPath);
    return doc ? doc->numPages() : -1;
}

QString pdfText(const QString& pdfPath) {
    const std::unique_ptr<Poppler::Document> doc = openPdf(pdfPath);
    if (!doc) return {};
    QStringList pages;
    for (int i = 0; i < doc->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> p = doc->page(i);
        // A page that does not load adds an empty entry, so the later pages keep their places in
        // the joined text.
        pages << (p ? p->text(QRectF()) : QString());
    }
    return pages.join('\n');
}

}  // namespace testsupport
