#pragma once
// Small PDFs made for the tests: every page shows one gray image of random (so incompressible)
// pixels, whose size sets the size of the page in the file. The page size (MediaBox) is kept on
// the page tree, not on the pages, as many scanners write it.

// Use qpdf's std::shared_ptr interfaces only (no PointerHolder).
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <string>
#include <vector>

namespace pdffixtures {

// Writes a PDF with one page per entry of `imageBytes`, each holding an image of about that many
// bytes.
inline void writePdf(const QString& path, const std::vector<int>& imageBytes) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper pages(pdf);
    for (int bytes : imageBytes) {
        const int width = 500;
        const int height = std::max(1, bytes / width);
        std::string pixels(static_cast<size_t>(width * height), '\0');
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(pixels.data()),
                                              pixels.size() / sizeof(quint32));
        QPDFObjectHandle image = QPDFObjectHandle::newStream(&pdf, pixels);
        image.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        image.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
        image.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(width));
        image.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(height));
        image.getDict().replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
        image.getDict().replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
        QPDFObjectHandle content =
            QPDFObjectHandle::newStream(&pdf, "q 612 0 0 792 0 0 cm /Im0 Do Q\n");
        QPDFObjectHandle page = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Page /Resources << /XObject << >> >> >>"));
        page.getKey("/Resources").getKey("/XObject").replaceKey("/Im0", image);
        page.replaceKey("/Contents", content);
        pages.addPage(QPDFPageObjectHelper(page), false);
    }
    // Set last: adding pages rebuilds the page tree's dictionary.
    pdf.getRoot().getKey("/Pages").replaceKey("/MediaBox",
                                              QPDFObjectHandle::parse("[0 0 612 792]"));
    const QByteArray fileName = QFile::encodeName(path);  // the writer keeps the pointer
    QPDFWriter writer(pdf, fileName.constData());
    writer.write();
}

// The image bytes of every page of a PDF, in page order: what tells one page from another.
inline std::vector<std::string> pageImages(const QString& path) {
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    std::vector<std::string> out;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle image =
            page.getObjectHandle().getKey("/Resources").getKey("/XObject").getKey("/Im0");
        auto data = image.getStreamData(qpdf_dl_all);
        out.emplace_back(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    }
    return out;
}

}  // namespace pdffixtures
