#pragma once
// The supporting documents of an admission: the required-documents fragment sent with the
// additional documents of a claim returned to the hospital.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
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
// ".PDF.ENC" (in any letter case) and ".xml" otherwise.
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
// Opens a document's copy with the desktop's viewer for its type; where there is none (or it
// could not be started), a message says so and names the file. False then.
bool ViewDocumentFile(const QString& path);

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

// The document code of a claim signature form.
inline constexpr const char* SignatureFormDocumentCode = "SCF";

// ---- upload pipeline ---------------------------------------------------------------------------

// The roads by which a document reaches the cloud storage. Each has one row of rules in
// UploadRoads(); a new road adds its value here and its row there.
enum class UploadRoad {
    DialogFile,     // the file chosen in the open-file dialog
    PatientFile,    // the file the patient-files picker wrote into the Dump folder
    MatchedFolder,  // each file of a folder named after a listed document code
    AutoUpload,     // the CF4, eSOA or CF5 document just generated
    SignatureForm,  // a patient's scanned claim signature form, always as a PDF
};

enum class SizeRule {
    NotTested,           // uploaded whatever its size
    AskThenSplit,        // above the limit: asked, then split or the action ends
    SplitWithoutAsking,  // above the limit: split
};
enum class EncryptRule {
    ByCodeCheck,  // encrypted, except a CF4/ESA/CF5 document of an admission without that
                  // kind's XML series
    Always,
};
enum class FailedAnswerRule {
    AnswerBoxAndErrorFile,  // an unrecognised answer also goes to the answer box and error.txt
    MessageOnly,            // an unrecognised answer is only shown
};

// How a road's upload differs from the others.
struct UploadRoadRules {
    UploadRoad road;
    SizeRule size;
    // The CF4/ESA/CF5 checks of an XML source (transmitted, verified) before its upload.
    bool codeChecks;
    EncryptRule encrypt;
    // Under DocumentDumpSwitch the Dump copy of a stored document goes into the patient files.
    bool storeCopyInPatientFiles;
    // The wait frame reads "UPLOADING..." with the part counter "(n/N)" during each part and
    // its labels are reset afterwards.
    bool showPartCounter;
    // The extension of the copy and the record; "" takes the source's own.
    const char* fixedExtension;
    FailedAnswerRule failedAnswer;
};
// One row per road.
const QList<UploadRoadRules>& UploadRoads();
const UploadRoadRules& UploadRoadRulesFor(UploadRoad road);

// Whose document an upload is and how it is recorded.
struct UploadTarget {
    QString idNum;
    QString HospNum;
    QString PPCode;
    bool IsRequired = false;  // recorded as a required document (a returned claim's)
    // The window's CF4 and eSOA due flags: the code checks of those codes apply only then.
    bool Cf4Due = false;
    bool EsoaDue = false;
};

// What a window shows while an upload runs; every member may be left empty.
struct UploadCallbacks {
    std::function<void(bool shown)> wait;            // the wait frame
    std::function<void(const QString&)> setStatus;   // its second label
    std::function<void(const QString&)> setCounter;  // its part counter
    std::function<void(const QString&)> showAnswer;  // an unrecognised storage answer
    std::function<void()> stored;                    // after each recorded document
};

// One file to upload under a document code; patientFileMarker is the picker's file name (the
// file is then not stored again in the patient files).
struct UploadSource {
    QString path;
    QString documentCode;
    QString patientFileMarker;
    bool operator==(const UploadSource&) const = default;
};

// Uploads documents by one road: size limit and split, code checks, then for each part a series
// number, the Dump copy, encryption, upload, log row and record. Every message goes through the
// ui service; the window only shows what the callbacks tell it.
class SupportingDocumentUpload {
  public:
    SupportingDocumentUpload(UploadRoad road, UploadTarget target, UploadCallbacks callbacks = {});

    // Every source in order. False when the action stopped early (a refused split, a failed
    // check, a missing certificate, a failing file step); later sources are then not tried.
    bool Run(const QList<UploadSource>& sources);
    // The generated CF4 ("CF4"), eSOA ("ESA") or CF5 ("CF5") document of the admission: the
    // transmitted, verified and doctor guards, the XML series, the generation, the upload.
    bool AutoUpload(const QString& documentCode);
    // The parts of one source (an unsplit source is its only part). False when the action ends.
    bool UploadParts(const QStringList& parts, const QString& documentCode, bool encrypt,
                     const QString& patientFileMarker = {});

    const UploadRoadRules& rules() const { return rules_; }

  private:
    bool runSource(const UploadSource& source);
    bool uploadPart(const QString& part, int n, int total, const QString& documentCode,
                    bool encrypt, const QString& patientFileMarker);
    QStringList split(const QString& path, qint16 limitMb);
    void wait(bool shown) const;
    void status(const QString& text) const;
    void counter(const QString& text) const;

    const UploadRoadRules& rules_;
    UploadTarget target_;
    UploadCallbacks callbacks_;
};

// The Dump folder, created when missing and kept owner-only with every file in it; False
// after the failure's message.
bool EnsureDumpFolder();
// Copies a file into the Dump folder (replacing a file there) as an owner-only file; False
// after the failure's message.
bool CopyIntoDump(const QString& source, const QString& copy);
// True for a PDF the insurer can open; otherwise False after the message "The file <name> is
// not a readable PDF." with the reason (missing, empty, not a PDF, encrypted, no page).
bool ReadablePdf(const QString& path);
// The files of a folder named after the listed document codes (the placeholder "NONE" left
// out) with ".pdf" in any case, in list order, each under its entry's own code.
QList<UploadSource> MatchedDocumentSources(const QString& folder, const QList<DocumentType>& types);
// The open-file dialog's filter for a document code, in Qt's form.
QString DocumentFileFilter(const QString& documentCode);

// ---- patient-files picker ----------------------------------------------------------------------

// What the picker's caller sets: select mode hands one stored file back; import mode uploads
// and records the stored files the user picks, one after another.
struct PatientFilesInput {
    QString HospNum;
    QString idNum;
    bool IsImport = false;
    QString DocumentCode;  // import mode: the code the files are uploaded and recorded under
    // The caller's "For RTH" box: 0 clear, 1 ticked (required documents), 2 greyed.
    qint16 ForRth = 0;
    QStringList RawFileNames;  // the raw file names the caller lists
};
// The file select mode hands back: its path in the Dump folder and its name before the first
// point; both "" when the window was closed without a file.
struct PatientFilesResult {
    QString filePath;
    QString fileName;
};
extern WindowSlot<PatientFilesInput, PatientFilesResult> PatientFilesWindow;

// The "For RTH" box's value as the picker takes it.
qint16 ForRthValue(Qt::CheckState state);
// A stored file's name before its first point; the whole name when it has none.
QString PatientFileBaseName(const QString& storedName);
// A listed file counts as imported when its name, trimmed, is one of the raw names followed
// by ".PDF" (compared in upper case).
bool IsImportedPatientFile(const QString& storedName, const QStringList& rawFileNames);
// Writes the patient's stored file into the Dump folder. Its path only when it was written just
// now; "" when there was nothing to write (a file of that name already in the folder is never
// taken for it) or the write failed (shown).
QString DumpPatientFile(const QString& storedName, const QString& hospNum);
// Import mode's upload of a dumped file: encrypted, uploaded under the caller's code as "PDF"
// and recorded (required when ForRth is 1) under fileName; under DocumentDumpSwitch a file
// without a name is also stored in the patient files. True when recorded.
bool ImportPatientFile(const PatientFilesInput& in, const QString& filePath,
                       const QString& fileName, const std::function<void(bool)>& wait = {});

}  // namespace eclaims
