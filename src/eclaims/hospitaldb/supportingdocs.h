#pragma once
// The supporting documents uploaded for an admission (database MEDICARE), the per-admission
// series numbers that go into the names of the uploaded files, the document types the user
// chooses from, and the record of claim files imported from another site.
//
// A document row is written once its upload succeeded, with IsSubmitted NULL; while it is NULL
// the document can be removed; sending the claim or its required documents marks it
// submitted.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace eclaims {

// One supporting document of an admission. The document list fills the first seven fields; the
// claim export of the patient files store fills the last four.
struct SupportingDocumentRecord {
    QString DocumentCode;
    QString DocumentUrl;
    QString IsSubmitted;  // "YES" or "NO"
    QString RawFileName;  // base name of the file's copy in the Dump folder
    QString FileType;
    QString DatabaseName;  // where the patient-files copy is stored
    QString TableName;
    QString MimeType;        // "application/pdf" or "application/xml"
    QString EncryptionUsed;  // "N"
    QString Content;         // the file's bytes as Base64
    QString FileName;        // the stored file's name
    bool operator==(const SupportingDocumentRecord&) const = default;
};

struct DocumentType {
    qint16 Id = 0;
    QString DocumentCode;
    QString Description;
    bool operator==(const DocumentType&) const = default;
};

struct ImportedXmlEntry {
    QString ClaimNumber;
    QString XmlFileName;
    bool operator==(const ImportedXmlEntry&) const = default;
};

namespace modLocalDBData {

// The admission's required (IsRequired) or other documents, only the unsubmitted ones when
// asked, and only those of the patient problem PPCode while PatientProblemSwitch is on. Texts
// as stored; a row without a database is "PATIENT_FILES", one without a table the current
// gPatientDocsTable.
QList<SupportingDocumentRecord> GetSupportingDocuments(const QString& IdNum, bool IsRequired,
                                                       bool UnsubmittedOnly, const QString& PPCode);
// The same list for a caller that must tell a failed read from an empty list: nothing is
// shown; after any failure (a NULL DocumentCode or DocumentUrl among them) the list is empty
// and `failure` holds the failure's description, otherwise `failure` is "".
QList<SupportingDocumentRecord> GetSupportingDocuments(const QString& IdNum, bool IsRequired,
                                                       bool UnsubmittedOnly, const QString& PPCode,
                                                       QString& failure);
// Records an uploaded document with the patient-files database and table in force
// (gPatientFilesDb, gPatientDocsTable); PPCode only while PatientProblemSwitch is on. True
// when written.
bool SaveSupportingDocument(const QString& IdNum, const QString& DocumentCode,
                            const QString& DocumentUrl, const QString& UploadedBy,
                            const QDateTime& UploadedDate, bool IsRequired,
                            const QString& EncryptedData, const QString& RawFileName,
                            const QString& FileType, const QString& PPCode);
// Removes the document while it is not submitted; a submitted one stays, silently. The rows
// deleted: 0 when the record stayed or the delete failed (shown).
int DeleteSupportingDocument(const QString& IdNum, const QString& DocumentCode,
                             const QString& DocumentUrl);
void MarkDocumentsSubmitted(const QString& IdNum, bool IsRequired);
// Marks submitted only the admission's required (IsRequired) or other documents that were
// sent: those whose code and address equal a listed document's DocumentCode and DocumentUrl
// (exact texts). The others stay as they are. One write; a failure is shown and nothing is
// marked.
void MarkDocumentsSubmitted(const QString& IdNum, bool IsRequired,
                            const QList<SupportingDocumentRecord>& sent);
// True when the admission has a statement-of-account ("SOA") document of any kind.
bool HasSoaDocument(const QString& IdNum);

// Element 0 is the placeholder {0, "NONE", "- SELECT -"}, then one per type; empty when the
// table has none.
QList<DocumentType> GetDocumentTypes();
// The codes that must be present before a refiling (ForRefile) or a first submission, as
// stored.
QStringList GetDocumentCodesToValidate(bool ForRefile);

// Draws the admission's next series number (numbers of an admission run 1, 2, 3 ... across
// every document code) and stores it for DocumentType, in one write transaction; a number
// that cannot be drawn is never stored.
void SaveDocumentSeries(const QString& IdNum, const QString& DocumentType);
// One more than the admission's highest number ("1" when it has none); "" after a failure.
QString GetNextDocumentSeriesNo(const QString& IdNum);
// The admission's highest number of the document type ("0" when it has none).
QString GetDocumentSeriesNo(const QString& IdNum, const QString& DocumentType);

// Records an imported claim file (no duplicate check) and says "Import XML Successfully".
void SaveImportedXml(const QString& ClaimNumber, const QString& XmlFileName,
                     const QString& UploadedBy);
// The first record of the claim number; both fields "" when there is none.
ImportedXmlEntry GetImportedXml(const QString& ClaimNumber);

}  // namespace modLocalDBData
}  // namespace eclaims
