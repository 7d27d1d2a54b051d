// The migration import window's file helpers.

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "eclaims/claimdoc/gui/frmMigrate.h"
#include "platform/os/os.h"

namespace eclaims {

namespace {

class FileError : public std::runtime_error {
  public:
    explicit FileError(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// QSaveFile collects the bytes in a temporary file and commit() moves it over the target, so a
// failed or short write leaves a file already at the path as it was.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw FileError(QString("The file %1 cannot be written: %2").arg(path, out.errorString()));
}

}  // namespace

QString frmMigrate::ReadFile(const QString& path) {
    QFile f(path);
    // A folder at the path, or a file that cannot be opened, gets the same message as a missing
    // one.
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw FileError(QString("File not found: %1").arg(path));
    const QByteArray bytes = f.readAll();
    // readAll() returns whatever it got before an error, so without this check a cut-off file
    // would pass for the whole.
    if (f.error() != QFileDevice::NoError)
        throw FileError(QString("The file %1 cannot be read: %2").arg(path, f.errorString()));
    // Bytes that are not valid UTF-8 become replacement characters here; they do not fail the
    // read.
    return QString::fromUtf8(bytes);
}

QString frmMigrate::GetBaseName(const QString& path) {
    return QFileInfo(path).completeBaseName();
}

QString frmMigrate::GetUniqueFileName(const QString& path) {
    if (!QFileInfo::exists(path)) return path;
    // With "C12.xml" taken, the loop tries "C12.1.xml", then "C12.2.xml", and returns the first
    // name that is free.
    const qsizetype dot = path.lastIndexOf('.');
    for (int n = 1;; ++n) {
        if (n >= 32767) throw FileError("Overflow");
        const QString counter = "." + QString::number(n);
        const QString candidate =
            dot < 0 ? path + counter : path.left(dot) + counter + path.mid(dot);
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

void frmMigrate::SaveBase64ToFile(const QString& content, const QString& path) {
    QByteArray text = content.toLatin1();
    // Base64 is often wrapped into lines, and the strict decoding below would stop at the first
    // blank or line break. Empty text decodes to no bytes and gives an empty file.
    text.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    auto bytes = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) throw FileError(QString("The document for %1 is not Base64 text.").arg(path));
    WriteBytes(path, *bytes);
}

QString frmMigrate::StripNulls(const QString& text) {
    QString out = text;
    // The NULs go first because trimmed() stops at them: "AB ", followed by two NULs, would
    // otherwise keep its blank.
    out.remove(QChar(u'\0'));
    return out.trimmed();
}

void frmMigrate::WriteTextFile(const QString& path, const QString& text) {
    WriteBytes(path, text.toUtf8());
}

QString frmMigrate::CopyExtension(const QString& envelope) {
    // Compared as literal text, letter case and spacing included; an envelope naming both types,
    // or neither, gets ".xml".
    const bool pdf = envelope.contains(QLatin1String("\"docMimeType\":\"application/pdf\""));
    const bool xml = envelope.contains(QLatin1String("\"docMimeType\":\"application/xml\""));
    return pdf && !xml ? ".pdf" : ".xml";
}

QString frmMigrate::ExtensionOf(const QString& mimeType) {
    const QString m = mimeType.toLower();
    if (m == "application/pdf") return ".pdf";
    if (m == "application/xml") return ".xml";
    if (m == "image/jpeg") return ".jpg";
    if (m == "image/png") return ".png";
    return ".bin";
}

QString frmMigrate::FileNamePart(const QString& text) {
    QString out = text;
    // Replaced one for one, so the length stays: "A/B:1" becomes "A_B_1".
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c == u'\x7f' || QStringView(u"\\/:*?\"<>|").contains(c)) c = u'_';
    return out;
}

QString frmMigrate::ImportFileName(const QString& name) {
    // ".32766" is the longest counter a taken name gets.
    return platform::os::fitFileName(name, platform::os::kFileNameBytes - 6);
}

}  // namespace eclaims
