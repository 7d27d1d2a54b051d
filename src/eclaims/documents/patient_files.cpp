// The patient-files picker's rules without its window: the names of stored files, which of
// them the caller already lists, writing one into the Dump folder, and importing one as a
// supporting document.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/documents/documents.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

WindowSlot<PatientFilesInput, PatientFilesResult> PatientFilesWindow{"frmPatientFiles"};

qint16 ForRthValue(Qt::CheckState state) {
    switch (state) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

QString PatientFileBaseName(const QString& storedName) {
    const int dot = storedName.indexOf('.');
    return dot < 0 ? storedName : storedName.left(dot);
}

bool IsImportedPatientFile(const QString& storedName, const QStringList& rawFileNames) {
    const QString name = storedName.trimmed().toUpper();
    for (const QString& raw : rawFileNames)
        if (name == raw.toUpper() + ".PDF") return true;
    return false;
}

QString DumpPatientFile(const QString& storedName, const QString& hospNum) {
    if (storedName.isEmpty() || !EnsureDumpFolder()) return QString();
    // Only what the export wrote just now: a file of that name left in the folder may be
    // another patient's.
    bool missing = false;
    if (!modLocalDBData::ExportDocumentToDump(storedName, hospNum, QStringLiteral("Patient_Files"),
                                              QStringLiteral("tbPatientDocs"), &missing)) {
        // The list names files the store does not give for this patient (a window opened with
        // an admission number only has no hospital number to read them by).
        if (missing)
            platform::ui::critical(
                QStringLiteral("The file %1 cannot be read from the patient files%2.")
                    .arg(storedName, hospNum.trimmed().isEmpty()
                                         ? QStringLiteral(": the patient's hospital number is "
                                                          "not known")
                                         : QStringLiteral(" of hospital number ") + hospNum));
        return QString();
    }
    return platform::os::joinPath(modLocalDBData::DumpFolder(), storedName);
}

bool ImportPatientFile(const PatientFilesInput& in, const QString& filePath,
                       const QString& fileName, const std::function<void(bool)>& wait) {
    if (filePath.isEmpty() || !ReadablePdf(filePath)) return false;
    if (wait) wait(true);
    struct Hide {
        const std::function<void(bool)>& wait;
        ~Hide() {
            if (wait) wait(false);
        }
    } hide{wait};

    const QString encrypted = ServiceFacade().Encrypt(filePath);
    if (encrypted.compare(QLatin1String("Cannot find the indicated public key file!"),
                          Qt::CaseInsensitive) == 0) {
        platform::ui::information(encrypted.toUpper(), platform::ui::applicationTitle());
        return false;
    }
    // The encryptor writes its copy beside the file, ".enc" appended.
    if (QFileInfo::exists(filePath + ".enc")) modLocalDBData::KeepPrivate(filePath + ".enc");
    const QString answer =
        ServiceFacade().UploadEncryptedFile(filePath + ".enc", in.DocumentCode, in.idNum, "PDF");
    if (!answer.startsWith(QLatin1String("http"))) {
        if (!answer.isEmpty()) {
            const QString known = StorageResultMessage(answer);
            platform::ui::message(known.isEmpty() ? answer : known);
        }
        return false;
    }
    const QDateTime now = platform::os::now();
    const QString raw =
        fileName.isEmpty() ? in.idNum + in.DocumentCode + now.toString("MMddyyHHmmss") : fileName;
    if (!modLocalDBData::SaveSupportingDocument(in.idNum, in.DocumentCode, answer,
                                                modLocalDBData::CurrentEmployeeCode(), now,
                                                in.ForRth == 1, QString(), raw, "PDF", QString()))
        return false;
    if (ProgramSettings().IsProgramSettingExists(QString::fromLatin1(DocumentDumpSwitch)) &&
        fileName.isEmpty()) {
        if (!EnsureDumpFolder()) return true;
        const QString copy = platform::os::joinPath(modLocalDBData::DumpFolder(), raw + ".PDF");
        if (CopyIntoDump(filePath, copy))
            modLocalDBData::ImportDocumentFromDump(raw, "PDF", in.HospNum, in.idNum);
    }
    return true;
}

}  // namespace eclaims
