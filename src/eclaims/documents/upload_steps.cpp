// Steps of an upload that need no window: the Dump copy's name and the size limit.

#include "eclaims/documents/documents.h"
#include "platform/ui/ui.h"

namespace eclaims {

QString DumpCopyName(const QString& accreditationNumber, const QString& idNum,
                     const QDateTime& admissionDate, const QString& documentCode,
                     const QString& seriesNo, const QString& sourcePath) {
    // The zero date of an admission without a date reads as 30 December 1899.
    const QString date =
        admissionDate.isValid() ? admissionDate.toString("yyyyMMdd") : QStringLiteral("18991230");
    const int dot = sourcePath.lastIndexOf('.');
    const QString extension = dot < 0 ? QString() : sourcePath.mid(dot + 1).toUpper();
    return QStringList{accreditationNumber, idNum, date, documentCode, seriesNo}.join(';') + "." +
           extension;
}

std::optional<qint16> DocumentSizeLimitMb(const QString& value) {
    bool ok = false;
    const int limit = value.trimmed().toInt(&ok);
    if (!ok || limit <= 0 || limit > 32767) {
        platform::ui::critical(QStringLiteral("The utility value DOCUMENTSIZELIMIT (\"%1\") is "
                                              "not a whole number of megabytes above 0.")
                                   .arg(value));
        return std::nullopt;
    }
    return static_cast<qint16>(limit);
}

bool ExceedsSizeLimit(qint64 bytes, qint16 limitMb) {
    return double(bytes) / 1000.0 / 1000.0 > double(limitMb);
}

}  // namespace eclaims
