// Removing a listed document and finding its local copy to view.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/documents/documents.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

QString LocalDocumentFileName(const QString& rawFileName, const QString& fileType,
                              const QString& documentUrl) {
    if (!fileType.isEmpty()) return rawFileName + "." + fileType;
    if (documentUrl.contains(QLatin1String(".PDF.ENC"), Qt::CaseInsensitive))
        return rawFileName + ".pdf";
    return rawFileName + ".xml";
}

namespace {

// Deletes a Dump file when it is there; a file that stays is reported.
bool removeIfThere(const QString& path) {
    if (!QFileInfo::exists(path) || QFile::remove(path)) return true;
    platform::ui::critical(QStringLiteral("%1 could not be deleted.").arg(path));
    return false;
}

}  // namespace

bool RemoveSupportingDocument(const QString& idNum, const QString& hospNum,
                              const ListedDocument& row) {
    if (row.DocumentCode.isEmpty()) return true;
    if (!EnsureDumpFolder()) return false;
    // A record that stayed (submitted, or flagged 0) keeps its files.
    if (modLocalDBData::DeleteSupportingDocument(idNum, row.DocumentCode, row.DocumentUrl) == 0)
        return true;
    if (!ProgramSettings().IsProgramSettingExists(QString::fromLatin1(DocumentDumpSwitch)))
        return true;
    const QString name = LocalDocumentFileName(row.RawFileName, row.FileType, row.DocumentUrl);
    // The copy and its encrypted file, their extensions in any letter case: the window's own
    // copies end ".PDF", the picker's keep the stored name's ".pdf", the encryptor adds ".enc".
    const QString suffix = name.mid(row.RawFileName.size());
    for (const QString& s : {suffix, suffix + ".ENC"})
        for (const QString& file : modLocalDBData::FindDumpFiles(row.RawFileName, s))
            if (!removeIfThere(file)) return false;
    modLocalDBData::DeletePhicDocument(name, hospNum, row.DatabaseName, row.TableName);
    return true;
}

QString DocumentCopyToView(const QString& hospNum, const ListedDocument& row) {
    if (row.RawFileName.isEmpty() || !EnsureDumpFolder()) return QString();
    const QString name = LocalDocumentFileName(row.RawFileName, row.FileType, row.DocumentUrl);
    modLocalDBData::ExportDocumentToDump(name, hospNum, row.DatabaseName, row.TableName);
    // Without a stored copy the upload's own copy, when it is still there, is what is opened,
    // its extension in any letter case.
    const QStringList copies =
        modLocalDBData::FindDumpFiles(row.RawFileName, name.mid(row.RawFileName.size()));
    return copies.isEmpty() ? QString() : copies.first();
}

bool ViewDocumentFile(const QString& path) {
    if (platform::os::openWithDesktop(path)) return true;
    platform::ui::exclamation(
        QStringLiteral("No viewer for this document is installed, or none could be started. The "
                       "document was saved as %1")
            .arg(path));
    return false;
}

}  // namespace eclaims
