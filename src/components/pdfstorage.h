#pragma once
// The cloud document storage client: uploads an (encrypted) document with its account and
// description fields, and splits a PDF that is above the storage's size limit.

#include <QString>
#include <QStringList>

#include "components/progid.h"

namespace components::pdfstorage {

// Result codes of the storage, shared by the client and the stand-in storage service.
inline constexpr const char* kAccessDenied = "G01_1_4_00000";                    // wrong account
inline constexpr const char* kUploadDirectoryInvalid = "G01_1_4_20001";          // unusable address
inline constexpr const char* kUploadDirectoryCannotBeCreated = "G01_1_4_20002";  // cannot store
inline constexpr const char* kInvalidDocument = "G01_1_4_00006";       // missing, unreadable, empty
inline constexpr const char* kCannotUploadDocument = "G01_1_4_00008";  // too large, unreachable

// Names of the upload's multipart fields.
namespace field {
inline constexpr const char* kUserId = "userId";
inline constexpr const char* kPassword = "password";
inline constexpr const char* kDocumentName = "documentName";
inline constexpr const char* kHospitalCode = "hospitalCode";
inline constexpr const char* kAdmissionNumber = "admissionNumber";
inline constexpr const char* kFileType = "fileType";
inline constexpr const char* kFile = "file";
}  // namespace field

struct UploadRequest {
    QString address;  // the full upload address, "http://host:port/path"
    QString userId;
    QString password;
    QString filePath;  // opened as given
    QString documentName;
    QString hospitalCode;
    QString admissionNumber;
    QString fileType;
};

struct Timeouts {
    int connectSeconds = 5;
    int readSeconds = 60;
    int writeSeconds = 60;
};

// Posts the file with the other fields as multipart form data. Returns the stored document's
// address (beginning "http") or a result code above; the server's own "G01_1_4_" code is passed
// on unchanged. Never raises for a failed upload: the answer says what happened.
QString upload(const UploadRequest& request, const Timeouts& timeouts = {});

// Splits the PDF into parts of at most `limitMb` decimal megabytes (1,000,000 bytes) each,
// written into `outputFolder` as "<name>_part<n>of<N>.<ext>" after the source's name made safe
// for a file name; together the parts hold every page in order. A file not above the limit is
// not split: the result is the source path alone. Raises AutomationError for a missing or
// unreadable source, a file that is not a PDF, a missing output folder, a limit below 1, or a
// single page that alone is above the limit (nothing is then left in the folder).
QStringList splitPdf(const QString& sourcePath, const QString& outputFolder, int limitMb);

// Why the file is no PDF the storage can take, for the user ("It is empty."); "" when it is a
// PDF that the PDF library opens, that is not encrypted and that has a page. Never raises.
QString pdfProblem(const QString& path);

}  // namespace components::pdfstorage

namespace components {

// "QueltaPdfStorage": UploadEncryptedFile(address, user id, password, file path, document name,
// hospital code, admission number, file type) and SplitPdf(source, output folder, limit MB),
// whose answer ends each part's path with ";".
class PdfStorageObject : public Object {
  public:
    static constexpr const char* kProgId = "QueltaPdfStorage";
    QString progId() const override { return QString::fromLatin1(kProgId); }
    QVariant call(const QString& member, const QVariantList& args) override;
};

}  // namespace components
