// What an upload's answer means: a stored document's address, one of the storage's result
// codes, or anything else, which is kept in "error.txt" for the support staff.

#include <QFile>

#include "eclaims/documents/documents.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

// Built on the first call and kept for the whole run, so the reference handed out stays valid.
const QList<StorageResultCode>& StorageResultCodes() {
    // The messages are the storage's own, as they stand.
    static const QList<StorageResultCode> codes = {
        {"G01_1_4_00000", "Cloud Access Denied"},
        {"G01_1_4_00001", "Cloud container already registered"},
        {"G01_1_4_00002", "Cloud container not registered"},
        {"G01_1_4_00003", "Cloud container is not empty"},
        {"G01_1_4_00004", "Cloud container container cannot be deleted"},
        {"G01_1_4_20001", "Upload directory is invalid"},
        {"G01_1_4_20002", "Upload directory cannot be created"},
        {"G01_1_4_00006", "Invalid document"},
        {"G01_1_4_00007", "Cannot remove temporary document"},
        {"G01_1_4_00008", "Cannot upload document"},
        {"G01_1_4_00009", "Users are still assigned to this group"},
        {"G01_1_4_00010", "Documents are still registered to this group"},
        {"G01_1_4_00011", "Documents are still registered to this user (as creator)"},
        {"G01_1_4_00012", "Documents are still registered to this users (as editor)"},
        {"G01_1_4_10000", "PHIC Administrators Only"},
        {"G01_1_4_10004", "Download directory is invalid"},
        {"G01_1_4_10005", "Download directory cannot be created"},
        {"G01_1_4_10006", "Document already downloaded"},
        {"G01_1_4_10007", "Document already uploaded"},
    };
    return codes;
}

// The whole answer must equal a code, with no trimming and no change of letter case. An empty
// result means "not a known code", so no message in the table may be empty.
QString StorageResultMessage(const QString& answer) {
    for (const StorageResultCode& c : StorageResultCodes())
        if (answer == QLatin1String(c.code)) return QString::fromUtf8(c.message);
    return QString();
}

QString StorageErrorFilePath() {
    return platform::os::joinPath(platform::os::componentFolder(), QStringLiteral("error.txt"));
}

// The order of the tests matters: an address is accepted first, an empty answer ends quietly, a
// known code shows its message, and only what is left is written to the file. For the upload, only
// Failed stops the parts that follow.
StorageAnswer HandleStorageAnswer(const QString& answer,
                                  const std::function<void(const QString&)>& showAnswer) {
    if (answer.startsWith(QLatin1String("http"))) return StorageAnswer::Stored;
    if (answer.isEmpty()) return StorageAnswer::Empty;
    const QString known = StorageResultMessage(answer);
    if (!known.isEmpty()) {
        platform::ui::message(known);
        return StorageAnswer::KnownCode;
    }
    platform::ui::message(answer);
    // The callback is optional; the message box above has shown the answer in any case.
    if (showAnswer) showAnswer(answer);
    QFile file(StorageErrorFilePath());
    // Two quotes and a line break surround the answer, so "abc" makes 7 bytes; the write below
    // must report that full number.
    const QByteArray line = "\"" + answer.toUtf8() + "\"\r\n";
    // Truncating keeps only the latest answer. The flush is tested too, because QFile buffers and
    // a full disk may show only then.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(line) != line.size() ||
        !file.flush()) {
        platform::ui::critical(QStringLiteral("The answer could not be kept in %1: %2")
                                   .arg(file.fileName(), file.errorString()));
        return StorageAnswer::Failed;
    }
    return StorageAnswer::Unrecognised;
}

}  // namespace eclaims
