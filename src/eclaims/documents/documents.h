#pragma once
// The supporting documents of an admission: the required-documents fragment sent with the
// additional documents of a claim returned to the hospital.

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "eclaims/common/window_registry.h"
#include "eclaims/hospitaldb/supportingdocs.h"
#include "eclaims/records/person_records.h"
#include "eclaims/records/ws_records.h"
#include "platform/xml/xml.h"

namespace eclaims {

class RequiredDocumentsXML {
  public:
    // The fragment of the admission's required documents not yet submitted: DOCUMENTS with one
    // DOCUMENT (pDocumentType, pDocumentURL as stored) per row, in the database's order, as the
    // root alone (no declaration, no whitespace between elements). "" when there is no such
    // row or the read failed (the failure shown).
    QString BuildRequiredDocumentsXml(const QString& IdNum);
    // Appends one DOCUMENT for the row.
    void WriteRequiredDocument(platform::xml::Element documents,
                               const SupportingDocumentRecord& row);

  private:
    platform::xml::Document doc_;
};

// ---- the supporting-documents window ---------------------------------------------------------

// What an opener sets before the window is shown. Documents of a claim without a local
// admission (FromOtherProvider) are kept under its claim series number, given as idNum.
struct SupportingDocumentsInput {
    QString idNum;
    QString PPCode;
    QString PPDescription;
    QString HospNum;
    bool FromOtherProvider = false;  // required documents of a returned claim, locked
    bool ViewOnly = false;           // the document type cannot be chosen
};
extern WindowSlot<SupportingDocumentsInput, NoWindowData> SupportingDocumentsWindow;

// The code of the document type at a position of the type box (the list's element at that
// position; the placeholder at 0); `current` when the position is outside the list.
QString DocumentCodeAtPosition(const QList<DocumentType>& types, int position,
                               const QString& current);

// ---- required documents of a returned claim ---------------------------------------------------

// What the claims inquiry sets before the required-documents window is shown. An empty idNum
// (a claim without a local admission) is replaced by the claim series.
struct RequiredDocumentsInput {
    QString idNum;
    QString ClaimSeriesLhio;
    QString PatientName;
    QString ConfinementPeriod;
};
extern WindowSlot<RequiredDocumentsInput, NoWindowData> RequiredDocumentsWindow;
// The claim signature form upload and the encrypted claim file intake take nothing.
extern WindowSlot<NoWindowData, NoWindowData> ClaimSummaryUploadWindow;
extern WindowSlot<NoWindowData, NoWindowData> ImportEClaimsXmlWindow;

// The refile codes that none of the rows has (exact, case-sensitive codes), in the order of
// `codes`, each as "[n] " + code + CR LF with n counting from 1; "" when none is missing.
QString MissingRefileDocuments(const QList<SupportingDocumentRecord>& rows,
                               const QStringList& codes);
// The documents a required-documents fragment names: DocumentCode and DocumentUrl of each
// DOCUMENT in order. Empty for an empty text; a text that is no XML raises
// platform::xml::XmlError.
QList<SupportingDocumentRecord> DocumentsOfFragment(const QString& fragment);

// ---- upload steps ------------------------------------------------------------------------------

// The name of an uploaded file's copy in the Dump folder: accreditation number, admission
// number, admission date "yyyymmdd" (18991230 for the zero date), document code and series
// number joined by ";", then "." and the source's extension (after its last ".") in upper
// case. The part before the "." is the record's RawFileName.
QString DumpCopyName(const QString& accreditationNumber, const QString& idNum,
                     const QDateTime& admissionDate, const QString& documentCode,
                     const QString& seriesNo, const QString& sourcePath);
// The "DOCUMENTSIZELIMIT" utility value as whole megabytes; nullopt, after a message naming
// the value, when it is no whole number above 0 (the upload then ends).
std::optional<qint16> DocumentSizeLimitMb(const QString& value);
// A file is split only when its size in decimal megabytes is strictly above the limit.
bool ExceedsSizeLimit(qint64 bytes, qint16 limitMb);

// ---- remove and view ---------------------------------------------------------------------------

// The name of a listed document's local copy (in the Dump folder and the patient files): the
// raw name with its file type, or, for old rows without one, ".pdf" when the address holds
// ".PDF.ENC" and ".xml" otherwise.
QString LocalDocumentFileName(const QString& rawFileName, const QString& fileType,
                              const QString& documentUrl);
// The grid row a remove or a view works on.
struct ListedDocument {
    QString DocumentCode;
    QString DocumentUrl;
    QString RawFileName;
    QString FileType;
    QString DatabaseName;
    QString TableName;
};
// Removes an unsubmitted document's record; only when the record was deleted, and only with
// the Dump copies kept (DocumentDumpSwitch), also its Dump copy, the copy's encrypted file and
// its stored patient file. False when a local file could not be deleted (reported).
bool RemoveSupportingDocument(const QString& idNum, const QString& hospNum,
                              const ListedDocument& row);
// Writes the stored copy into the Dump folder and gives its path when it is there to open;
// "" when there is nothing to open.
QString DocumentCopyToView(const QString& hospNum, const ListedDocument& row);

// ---- cloud-storage answers ------------------------------------------------------------------

// A result code of the cloud storage and the message shown for it.
struct StorageResultCode {
    const char* code;
    const char* message;
};
// The storage's result codes in the order they are tested.
const QList<StorageResultCode>& StorageResultCodes();
// The message of a result code (whole text, exact case); "" when it is not one.
QString StorageResultMessage(const QString& answer);

enum class StorageAnswer {
    Stored,        // the stored document's address
    Empty,         // the facade has shown its failure already
    KnownCode,     // a result code, its message shown
    Unrecognised,  // shown, put into the answer box and kept in "error.txt"
    Failed,        // "error.txt" could not be written (reported): the action ends
};
// Classifies one upload's answer and tells the user what it means. showAnswer receives an
// unrecognised answer for the window's answer box (may be empty).
StorageAnswer HandleStorageAnswer(const QString& answer,
                                  const std::function<void(const QString&)>& showAnswer = {});
// "error.txt" in the component's folder: the last unrecognised answer only.
QString StorageErrorFilePath();

// ---- attending-doctor accreditation -----------------------------------------------------------

// One doctor to check: the doctor code and the accreditation number.
struct DoctorToCheck {
    QString DoctorCode;
    QString PhilHealthNum;
};
// The message shown for one doctor's answer (CR LF between lines).
QString DoctorAccreditationMessage(const DoctorToCheck& doctor,
                                   const DoctorAccreditationResult& answer);
// Asks for every doctor in order and shows one message each. True (stop the auto-upload) when
// a doctor has no record (the check ends there) or any doctor's accreditation has expired.
// ask calls the web service; wait shows (true) and hides (false) the wait frame around it.
bool CheckDoctorAccreditation(
    const QList<DoctorToCheck>& doctors, const ConfinementDates& confinement,
    const std::function<DoctorAccreditationResult(const DoctorInfo&)>& ask,
    const std::function<void(bool)>& wait = {});
// The same for the admission's doctors that have an accreditation number, over the facade,
// for the confinement from admission to discharge (today while not discharged).
bool CheckDoctorAccreditation(const QString& idNum, const std::function<void(bool)>& wait = {});

}  // namespace eclaims
