#pragma once
// The user-action log: who did what, to what, when, and with which version of the module.

#include <QSet>
#include <QString>

namespace eclaims::modLocalDBData {

// Action words of the log.
inline constexpr const char* kLogSubmission = "SUBMISSION";
inline constexpr const char* kLogVerification = "VERIFICATION";
inline constexpr const char* kLogGoCall = "GO-CALL";
inline constexpr const char* kLogEditPatientInformation = "EDIT-PATIENT-INFORMATION";
inline constexpr const char* kLogUpdatePatientInformation = "UPDATE-PATIENT-INFORMATION";
// Stored exactly so, letters included.
inline constexpr const char* kLogSaveUpdateMemberEligibility = "SAVE-UPDATE-MEMBER-ELIGIBILTY";
inline constexpr const char* kLogPrintPbef = "PRINT-PBEF";
inline constexpr const char* kLogUploadSupportingDocument = "UPLOAD-SUPPORTING-DOCUMENT";
inline constexpr const char* kLogAddRequiredDocuments = "ADD-REQUIRED-DOCUMENTS";

// One log row: the host user's EmployeeCode, the action, the description as given, the
// workstation's current date and time, and the version text "v.major.minor.revision".
// A failed insert is shown and the caller carries on.
void SaveUserLog(const QString& Action, const QString& Description);
// The same row; the required-documents window logs through this one.
void InsertUserLog(const QString& Action, const QString& Description);

// Whether the log holds a row of the action with exactly this description (compared without
// regard to case). False after a failure (shown).
bool HasUserLog(const QString& Action, const QString& Description);
// The descriptions of the log's rows of one action, each once and as stored, read in one pass
// for a run that asks about many claims. An empty set after a failure (shown).
QSet<QString> GetUserLogDescriptions(const QString& Action);

}  // namespace eclaims::modLocalDBData
