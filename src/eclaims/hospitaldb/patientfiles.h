#pragma once
// The hospital's patient files store: rows holding a file's bytes in a patient-files database.
// The module lists a patient's documents for the user to pick one, moves single files between
// the store and the Dump folder of the component's folder (bytes unchanged, both ways), and
// gathers every file of an admission for the claim export.
//
// A file name that comes from the database or a caller never leaves the Dump folder: a name
// with a path separator or ".." is refused with a message. A database or table name that
// arrives as a value is checked against the databases and tables the connection knows.

#include <QList>
#include <QString>
#include <QStringList>

#include "eclaims/hospitaldb/supportingdocs.h"

namespace eclaims {

// One listed document of a patient.
struct PatientFile {
    QString FileType;     // the document's kind (DocType)
    QString FileContent;  // the examination it belongs to (LabExam)
    QString FileName;
    bool operator==(const PatientFile&) const = default;
};

namespace modLocalDBData {

// The Dump folder: "Dump" directly under the component's folder. It keeps patients'
// documents in the clear (for View), so it and every file in it are for the workstation's
// user only (0700, 0600).
QString DumpFolder();
// Creates the Dump folder when missing and makes it and every file in it owner-only. False
// when it cannot be created or kept private (nothing is shown; the caller reports).
bool PrepareDumpFolder();
// Makes one file just written into the Dump folder owner-only; False when that fails.
bool KeepPrivate(const QString& Path);
// The path of a file of the Dump folder. Throws when the name is not a plain file name: empty,
// ".", "..", or holding a path separator or a NUL ("SOA..PDF" is plain).
QString DumpFilePath(const QString& FileName);
// The paths of the Dump folder's files named RawName + Suffix, the suffix (".PDF", ".pdf.ENC")
// in any letter case and the raw name exactly; the exact name first. Empty when there is none
// or the names are no plain file name.
QStringList FindDumpFiles(const QString& RawName, const QString& Suffix);

// The patient's documents other than "PDF", "XML" and the module's own "PHIC Docs": those of
// the admission, or under PatientFilesByConfinementSwitch every file of the patient stored from
// the first day of the admission to the end of the discharge day.
QList<PatientFile> GetPatientFiles(const QString& HospNum, const QString& IdNum);
// Deletes the module's own ("PHIC Docs") files of that name and patient.
void DeletePhicDocument(const QString& FileName, const QString& HospNum,
                        const QString& DatabaseName, const QString& TableName);
// Writes the first stored file of that name and patient to the Dump folder under its name,
// replacing a file there. The folder must exist. False after a failure (shown), and False
// without a message when the table holds no such file (nothing is written; `missing`, when
// given, then says so).
bool ExportDocumentToDump(const QString& FileName, const QString& HospNum,
                          const QString& DatabaseName, const QString& TableName,
                          bool* missing = nullptr);
// Stores the Dump folder's file FileName + "." + FileExt in the patient files in force
// (gPatientFilesDb, gPatientDocsTable) as the module's own "PHIC Docs" file of the patient and
// admission, and says "Import RawPDFData Successfully". A file already stored under that
// patient and name is never replaced: the same bytes again are a success that stores nothing;
// other bytes are not stored, and the message says the stored file was kept. True when the
// store holds the file.
bool ImportDocumentFromDump(const QString& FileName, const QString& FileExt, const QString& HospNum,
                            const QString& IdNum);
// The distinct raw file names of the admission's supporting documents, whole ("" for a
// document without one); empty when it has none.
QStringList GetRawFileNames(const QString& IdNum);
// Every stored claims file of the admission with its bytes in Base64, once per database and
// table that a supporting document of the admission names (the bytes are taken from there,
// through the Dump folder, which is created when missing; that creation's failure passes to
// the caller). A file that table lacks is an error naming the file, never an older copy of
// the Dump folder. A failure part-way gives an empty list.
QList<SupportingDocumentRecord> GetAdmissionDocumentsForMigration(const QString& IdNum);
// The same list for a caller that must tell a failed read from an admission without files:
// nothing is shown; after a failure part-way the list is empty and `failure` holds its
// description, otherwise `failure` is "". The Dump folder's creation still fails to the caller.
QList<SupportingDocumentRecord> GetAdmissionDocumentsForMigration(const QString& IdNum,
                                                                  QString& failure);
// The Base64 text of a file's bytes. Errors pass to the caller.
QString EncodeFileToBase64(const QString& Path);

}  // namespace modLocalDBData

namespace modUtils {

// Deletes the Dump folder's copy of each raw file name of the admission's supporting
// documents: the name with ".pdf", else with ".xml" (the extension in any letter case); one
// file per name at most, other files stay. Shows nothing and never fails.
void DeleteDumpFiles(const QString& IdNum);

}  // namespace modUtils
}  // namespace eclaims
