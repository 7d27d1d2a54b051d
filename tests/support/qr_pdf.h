#pragma once
// Reading back what the module prints: the QR codes in a picture, decoded with libzbar, and a
// PDF's pages, rendered and read with poppler.

#include <QImage>
#include <QString>
#include <QStringList>

namespace testsupport {

// The texts of the QR codes found in the picture, their bytes read as UTF-8, in the order the
// decoder reports them.
QStringList decodeQrCodes(const QImage& picture);

// The page (from 0) of the PDF rendered at the resolution; a null picture when the file is not
// a PDF or has no such page.
QImage renderPdfPage(const QString& pdfPath, int page, double dotsPerInch = 150);
// The page count of the PDF; -1 when the file is not a PDF.
int pdfPageCount(const QString& pdfPath);
// The text of every page of the PDF, pages joined by a line break.
QString pdfText(const QString& pdfPath);

}  // namespace testsupport
