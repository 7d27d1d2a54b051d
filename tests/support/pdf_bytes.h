#pragma once
// A small PDF of one blank page that the PDF library opens, made as text so that a test can
// ask for an exact size: a comment line pads it.

#include <QByteArray>
#include <QList>

namespace testsupport {

// A PDF of exactly `bytes` bytes, or of its least size (about 300 bytes) when that is more;
// `note` (one line) is kept in a comment, to tell one file from another.
inline QByteArray pdfBytes(qint64 bytes = 0, const QByteArray& note = {}) {
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
    };
    auto make = [&](qint64 padding) {
        QByteArray out = "%PDF-1.4\n";
        if (!note.isEmpty()) out += "%" + note + "\n";
        if (padding > 0) out += "%" + QByteArray(padding - 2, 'x') + "\n";
        QList<qint64> offsets;
        for (int i = 0; i < objects.size(); ++i) {
            offsets << out.size();
            out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
        }
        const qint64 xref = out.size();
        out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
        for (qint64 o : offsets)
            out += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
        out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
               " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return out;
    };
    const qint64 least = make(0).size();
    if (bytes <= least + 2) return make(0);
    // The padding line moves every offset by its length; the digits of startxref may grow.
    for (qint64 padding = bytes - least; padding >= 2; --padding) {
        QByteArray out = make(padding);
        if (out.size() == bytes) return out;
    }
    return make(0);
}

}  // namespace testsupport
