#pragma once
// Reading and writing the settings row of a user category (the record is in
// records/settings.h) and the web-service credentials derived from it.
//
// The passwords keep the stored form that the hospital's other workstations read; they are
// never written to a message, a log or the terminal.

#include <QList>
#include <QString>

#include "eclaims/records/service_credentials.h"
#include "eclaims/records/settings.h"

namespace eclaims {

namespace modLocalDBData {

// The first settings row of the category, or an empty record. Errors pass to the caller.
EClaimsSettings LoadEClaimsSettings(const QString& UserCategory);
// Writes the editable columns of the row of Settings.UserCategory. True only when a row was
// written: a category without a row and a failed statement both give False (the failure is
// shown), so that no caller reports such a save as done.
bool SaveEClaimsSettings(const EClaimsSettings& Settings);
// The credentials of gEClaimsSettings as it stands now.
ServiceCredentials GetServiceCredentials();
// Every settings row's department and category, in the order the server returns them.
QList<SettingsCategory> GetSettingsCategories();
bool IsEmployeeInDepartment(const QString& EmployeeID, const QString& DepartmentID);
// Whether the claim counts of gEClaimsSettings' hospital went out on the server's today.
bool IsClaimCountUploadedToday();

}  // namespace modLocalDBData
}  // namespace eclaims
