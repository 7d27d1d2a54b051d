#pragma once
// The small tables read at start-up and edited by the settings windows: utility values,
// feature switches, user rights, storage servers, employee names, the CF4 start date and the
// database and table of the stored patient files.

#include <QList>
#include <QString>

#include "eclaims/records/lookup_records.h"

namespace eclaims {

namespace modLocalDBData {

// The date from which CF4 clinical records are required when the nursing set-up has none.
inline constexpr const char* kDefaultCf4RequireStart = "03/01/2019";

// Hands the switch, rights and utility classes of the shared floor their readers (the three
// below); the entry class does it when it is created.
void InstallLookupTables();

QList<UtilityEntry> GetUtilities();
QList<ProgramSettingEntry> GetProgramSettings();
// One entry per right, with the user's grant (False when the user has none).
QList<UserAccess> GetUserAccessList(const QString& UserId);
// Inserts the user's grant of the right, or updates it when it exists; the two steps are one
// write transaction, so the grant is stored once however many workstations save it.
void SaveUserAccess(const QString& UserId, const QString& Code, bool Status);
// "LAST, FIRST MIDDLE" as the server joins it; "" when there is no such employee.
QString GetEmployeeName(const QString& EmployeeID);
// The servers of type "STORAGE".
QList<ServerEntry> GetStorageServers();
// The patient-files database of the server's current year (upper case) when it exists,
// else "Patient_Files".
QString GetPatientFilesDatabase();
// "tbPatientEClaimsDocs" when gPatientFilesDb has that table, else "tbPatientDocs".
QString GetPatientDocsTable();
// The CF4 start date as "MM/dd/yyyy"; the default date when absent or unreadable.
QString GetCf4RequireStart();

}  // namespace modLocalDBData
}  // namespace eclaims
