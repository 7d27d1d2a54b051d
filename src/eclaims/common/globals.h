#pragma once
// Module-level state handed over by the host and settled by Initialize. It lives until the
// module is unloaded; every subsystem reads it.

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "eclaims/common/host_objects.h"
#include "eclaims/records/service_credentials.h"
#include "eclaims/records/settings.h"

namespace eclaims {

class clsProgramSettings;
class clsUserAccess;
class clsUtilities;
class ScriptShell;

// Host objects, stored by Initialize.
extern std::shared_ptr<IQueltaUser> gQueltaUser;
extern std::shared_ptr<IMedicareType> gMedicareType;
extern std::shared_ptr<IQueltaClass> gQueltaClass;
extern std::shared_ptr<IZipCode> gZipCode;
extern std::shared_ptr<IMemberList> gMemberList;
extern std::shared_ptr<IMedicare> gMedicare;
extern std::shared_ptr<IListZipCode> gListZipCode;
extern std::shared_ptr<IEmployerList> gEmployerList;
extern std::shared_ptr<IHostObject> gIcd10;
extern std::shared_ptr<IHostObject> gDoctorList;
extern std::shared_ptr<IHostObject> gDoctor;

// True when the module is opened from the host's linked insurance module.
extern bool gLinkedMode;
// The user category in force, settled by Initialize.
extern QString gUserCategory;
// Every settings row's department and category, as Initialize read them.
extern QList<SettingsCategory> gSettingsCategories;
// The settings row of gUserCategory and the web-service credentials taken from it.
extern EClaimsSettings gEClaimsSettings;
extern ServiceCredentials gServiceCredentials;

// Shared instances, created on first use (see ProgramSettings(), UserAccess(), Utilities()).
extern std::shared_ptr<clsProgramSettings> gProgramSettings;
extern std::shared_ptr<clsUserAccess> gUserAccess;
extern std::shared_ptr<clsUtilities> gUtilities;

// Web-service errors go to the error dialog rather than a message box.
extern bool gServiceErrorDialog;
// Admissions after this date get the CF4 document features.
extern QDate gCf4RequiredFrom;
// Nothing assigns it: it keeps the null date, so every known admission date counts as later.
extern QDate gEsoaRequiredFrom;
// The address of the insurer's web service, from the gateway's configuration file.
extern QString gGatewayEndpoint;
// The per-user settings store of the module (window state).
extern std::shared_ptr<ScriptShell> gShell;
// Database and table of the stored patient documents.
extern QString gPatientFilesDb;
extern QString gPatientDocsTable;
// Whose name the suffix routines handle (True: the patient's) and whether that name carries a
// suffix. Cleared by Initialize, set per claim.
extern bool gSuffixForPatient;
extern bool gPatientHasSuffix;
extern bool gMemberHasSuffix;
// The folder the folder chooser opens at.
extern QString gBrowseInitialFolder;

// Unloading the module: every global back to its state before Initialize, the host's objects
// and the shared instances released. Initialize arranges for it to run when the application
// object goes away, so that nothing the host handed over outlives the application.
void UnloadModule();
// Work to do when the module is unloaded (windows kept between openings release here).
void AddUnloadStep(std::function<void()> step);

}  // namespace eclaims
