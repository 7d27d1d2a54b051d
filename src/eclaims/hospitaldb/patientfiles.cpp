#include "eclaims/hospitaldb/patientfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"
#include "platform/xml/xml.h"

namespace eclaims::modLocalDBData {

using platform::db::Connection;
using platform::db::DbError;

namespace {

constexpr const char* kPhicDocs = "PHIC Docs";

class FileError : public std::runtime_error {
  public:
    explicit FileError(const QString& m) : std::runtime_error(m.toStdString()) {}
};

QByteArray readWhole(const QString& path) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw FileError(QString("File could not be opened: %1").arg(path));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw FileError(QString("File could not be read: %1 (%2)").arg(path, f.errorString()));
    return bytes;
}

// Writes the stored file's bytes to the Dump folder (and gives them in `written` when asked).
// False when the table holds no file of that name for the patient: nothing is written then.
// Throws.
bool exportToDump(const QString& FileName, const QString& HospNum, const QString& DatabaseName,
                  const QString& TableName, QByteArray* written = nullptr) {
    const QString path = DumpFilePath(FileName);
    Connection& db = Db();
    Recordset rs = db.OpenServer(QString("SELECT FileData FROM %1 WHERE HospNum = ? AND "
                                         "FileName = ?")
                                     .arg(db.QuoteTable(DatabaseName, TableName)),
                                 {HospNum, FileName});
    if (rs.eof()) return false;
    const QByteArray bytes = rs.value("FileData").toByteArray();
    if (!QFileInfo(DumpFolder()).isDir())
        throw FileError(
            QString("Write to file failed: the folder %1 does not exist").arg(DumpFolder()));
    // Written aside and moved over the old copy only when complete. A copy is made again from
    // the store whenever it is needed, so it is not forced to disk (an export copies many
    // megabytes this way).
    const QString aside = path + ".part";
    QFile out(aside);
    // Owner-only before a byte of the patient's file is in it.
    const bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && KeepPrivate(aside) &&
                    out.write(bytes) == bytes.size() && out.flush();
    const QString error = out.errorString();
    out.close();
    if (!ok || std::rename(QFile::encodeName(aside).constData(),
                           QFile::encodeName(path).constData()) != 0) {
        QFile::remove(aside);
        throw FileError(QString("Write to file failed: %1 (%2)")
                            .arg(path, ok ? QString("the copy "
                                                    "cannot replace the old one")
                                          : error));
    }
    if (written) *written = bytes;
    return true;
}

}  // namespace

QString DumpFolder() {
    return platform::os::joinPath(platform::os::componentFolder(), "Dump");
}

namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadUser | QFileDevice::WriteUser;
constexpr QFileDevice::Permissions kOwnerFolder =
    kOwnerFile | QFileDevice::ExeOwner | QFileDevice::ExeUser;

bool setOwnerOnly(const QString& path, QFileDevice::Permissions permissions) {
    // Permissions as the file system holds them, the user's flags left out (they mirror the
    // owner's for the owner).
    const QFileDevice::Permissions mask =
        ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    if ((QFile::permissions(path) & mask) == (permissions & mask)) return true;
    return QFile::setPermissions(path, permissions);
}

}  // namespace

bool PrepareDumpFolder() {
    const QString folder = DumpFolder();
    if (!QDir().mkpath(folder) || !setOwnerOnly(folder, kOwnerFolder)) return false;
    bool ok = true;
    // Files an older version or another program left readable to others.
    const QDir dump(folder);
    for (const QString& f : dump.entryList(QDir::Files | QDir::Hidden | QDir::System))
        ok = setOwnerOnly(dump.filePath(f), kOwnerFile) && ok;
    return ok;
}

bool KeepPrivate(const QString& Path) {
    return setOwnerOnly(Path, kOwnerFile);
}

QString DumpFilePath(const QString& FileName) {
    // "SOA..PDF" is a plain name; only the folder itself, its parent and names holding a
    // separator or a NUL are not.
    const bool plain = !FileName.isEmpty() && FileName != "." && FileName != ".." &&
                       !FileName.contains('/') && !FileName.contains('\\') &&
                       !FileName.contains(QChar(0));
    if (!plain) {
        // A NUL would end the message's text; it is shown as \0.
        QString shown = FileName;
        shown.replace(QChar(0), "\\0");
        throw FileError(QString("The file name \"%1\" is not a plain file name; it cannot be "
                                "used in the Dump folder.")
                            .arg(shown));
    }
    return platform::os::joinPath(DumpFolder(), FileName);
}

QStringList FindDumpFiles(const QString& RawName, const QString& Suffix) {
    QString exact;
    try {
        exact = DumpFilePath(RawName + Suffix);
    } catch (const FileError&) {
        return {};
    }
    QStringList found;
    if (QFileInfo(exact).isFile()) found << exact;
    const QDir dump(DumpFolder());
    // Only names of the right length can match: the folder may hold many copies.
    for (const QString& f : dump.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (f.size() == RawName.size() + Suffix.size() && f.startsWith(RawName) &&
            f.mid(RawName.size()).compare(Suffix, Qt::CaseInsensitive) == 0 &&
            f != RawName + Suffix)
            found << dump.filePath(f);
    return found;
}

QList<PatientFile> GetPatientFiles(const QString& HospNum, const QString& IdNum) {
    // Both dates are read on every call; a failed one is shown and counts as the zero date.
    const QDateTime admitted = GetAdmissionDate(IdNum);
    const QDateTime discharged = GetDischargeDate(IdNum);
    const QDate zero(1899, 12, 30);
    QString sql =
        "SELECT DocType AS FileType, LabExam AS FileContent, FileName "
        "FROM Patient_Files.tbPatientDocs WHERE ";
    Params params;
    if (ProgramSettings().IsProgramSettingExists(PatientFilesByConfinementSwitch)) {
        sql += "HospNum = ? AND ConversionTime >= ? AND ConversionTime <= ?";
        const QDate from = admitted.isValid() ? admitted.date() : zero;
        const QDate to = discharged.isValid() ? discharged.date() : zero;
        params << HospNum << QDateTime(from, QTime(0, 0))
               << to.toString("yyyy-MM-dd") + " 23:59:59.99";
    } else {
        sql += "IDNum = ?";
        params << IdNum;
    }
    sql += " AND DocType NOT IN (?, ?, ?)";
    params << QString("PDF") << QString("XML") << QString(kPhicDocs);
    return LoadList<PatientFile>(sql, params, [](const Recordset& rs) {
        return PatientFile{rs.text("FileType"), rs.text("FileContent"), rs.text("FileName")};
    });
}

void DeletePhicDocument(const QString& FileName, const QString& HospNum,
                        const QString& DatabaseName, const QString& TableName) {
    ChainedWrite([&] {
        Connection& db = Db();
        db.Execute(QString("DELETE FROM %1 WHERE HospNum = ? AND FileName = ? AND DocType = ?")
                       .arg(db.QuoteTable(DatabaseName, TableName)),
                   {HospNum, FileName, QString(kPhicDocs)});
    });
}

bool ExportDocumentToDump(const QString& FileName, const QString& HospNum,
                          const QString& DatabaseName, const QString& TableName, bool* missing) {
    bool exported = false;
    const bool ran =
        GuardedWrite([&] { exported = exportToDump(FileName, HospNum, DatabaseName, TableName); });
    if (missing) *missing = ran && !exported;
    return ran && exported;
}

bool ImportDocumentFromDump(const QString& FileName, const QString& FileExt, const QString& HospNum,
                            const QString& IdNum) {
    const bool stored = ChainedWrite([&] {
        const QString stored = FileName + "." + FileExt;
        const QByteArray bytes = readWhole(DumpFilePath(stored));
        Connection& db = Db();
        const QString table = db.QuoteTable(gPatientFilesDb, gPatientDocsTable);
        // The test for a stored file and the addition run as one unit.
        Connection::Transaction tx(db);
        Recordset rs = db.OpenClient(
            QString("SELECT FileData FROM %1 WHERE HospNum = ? AND FileName = ?").arg(table),
            {HospNum, stored});
        const QDateTime now = platform::os::now();
        if (rs.eof()) {
            platform::db::NewRow row = db.AddNew(gPatientFilesDb + "." + gPatientDocsTable);
            row.set("ConversionTime", now);
            row.set("HospNum", HospNum);
            row.set("DocType", QString(kPhicDocs));
            row.set("FileName", stored);
            row.set("FileType", "." + FileExt);
            row.set("FileData", bytes);
            row.set("IDNum", IdNum);
            row.update();
        } else {
            // A file stored under this patient and name is never replaced, whoever stored it
            // and whichever admission it belongs to. The same bytes again are already there.
            bool same = false;
            for (; !rs.eof() && !same; rs.moveNext())
                same = rs.value("FileData").toByteArray() == bytes;
            if (!same)
                throw DbError(QString("The patient already has a different stored file named "
                                      "\"%1\"; the stored file was kept and the new file was "
                                      "not stored.")
                                  .arg(stored));
        }
        tx.commit();
    });
    if (stored)
        platform::ui::message("Import RawPDFData Successfully", platform::ui::Icon::Information,
                              platform::ui::Buttons::Ok);
    return stored;
}

QStringList GetRawFileNames(const QString& IdNum) {
    // Each name whole: the names themselves hold ";" and may be long.
    return LoadList<QString>(
        "SELECT DISTINCT COALESCE(RawFileName, '') AS RawFileName "
        "FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ?",
        {IdNum}, [](const Recordset& rs) { return rs.text("RawFileName"); });
}

namespace {

// Creates the Dump folder when missing; its failure passes to the caller.
void MakeDumpFolder() {
    if (!PrepareDumpFolder())
        throw FileError(QString("Path not found: the folder %1 cannot be created or kept private")
                            .arg(DumpFolder()));
}

QList<SupportingDocumentRecord> ReadAdmissionDocumentsForMigration(const QString& IdNum) {
    return ReadList<SupportingDocumentRecord>(
        Db().OpenClient(
            // The bytes are read once, by the copy into the Dump folder.
            "SELECT DISTINCT P.FileType AS FileType, "
            "P.FileName AS FileName, P.HospNum AS HospNum, S.DatabaseName AS DatabaseName, "
            "S.TableName AS TableName "
            "FROM Patient_Files.tbPatientEClaimsDocs P "
            "LEFT JOIN MEDICARE.tbMedSupportingDocuments S ON S.IdNum = P.IDNum "
            "WHERE P.IDNum = ?",
            {IdNum}),
        [](const Recordset& rs) {
            SupportingDocumentRecord d;
            d.FileName = rs.text("FileName");
            d.MimeType = rs.value("FileType").toString().compare(".PDF", Qt::CaseInsensitive) == 0
                             ? "application/pdf"
                             : "application/xml";
            d.EncryptionUsed = "N";
            // The bytes come from the table the supporting-document row names, and from
            // nowhere else: an older copy of that name (another admission's, perhaps) goes
            // first, and a file the table lacks stops the export.
            const QString path = DumpFilePath(d.FileName);
            if (QFileInfo::exists(path) && !QFile::remove(path))
                throw FileError(
                    QString("The old copy %1 in the Dump folder could not be removed").arg(path));
            QByteArray bytes;
            if (!exportToDump(d.FileName, rs.text("HospNum"), rs.text("DatabaseName"),
                              rs.text("TableName"), &bytes))
                throw FileError(
                    QString("The file \"%1\" is not stored in %2.%3.")
                        .arg(d.FileName, rs.text("DatabaseName"), rs.text("TableName")));
            // The copy holds exactly these bytes (it is committed whole or not at all).
            d.Content = platform::xml::toBase64(bytes);
            return d;
        });
}

}  // namespace

QList<SupportingDocumentRecord> GetAdmissionDocumentsForMigration(const QString& IdNum) {
    MakeDumpFolder();
    return Guarded<QList<SupportingDocumentRecord>>(
        [&] { return ReadAdmissionDocumentsForMigration(IdNum); });
}

QList<SupportingDocumentRecord> GetAdmissionDocumentsForMigration(const QString& IdNum,
                                                                  QString& failure) {
    failure.clear();
    MakeDumpFolder();
    try {
        return ReadAdmissionDocumentsForMigration(IdNum);
    } catch (...) {
        failure = DescribeException(std::current_exception());
        if (failure.isEmpty()) failure = QStringLiteral("Unknown error");
        return {};
    }
}

QString EncodeFileToBase64(const QString& Path) {
    return platform::xml::toBase64(readWhole(Path));
}

}  // namespace eclaims::modLocalDBData

namespace eclaims::modUtils {

void DeleteDumpFiles(const QString& IdNum) {
    const QStringList names = modLocalDBData::GetRawFileNames(IdNum);
    if (names.isEmpty()) return;
    for (const QString& raw : names) {
        // A document without a raw name has no copy.
        if (raw.isEmpty()) continue;
        QStringList copies = modLocalDBData::FindDumpFiles(raw, ".pdf");
        if (copies.isEmpty()) copies = modLocalDBData::FindDumpFiles(raw, ".xml");
        // A copy that cannot be removed is left; the next name is still tried.
        if (!copies.isEmpty()) QFile::remove(copies.first());
    }
}

}  // namespace eclaims::modUtils
