/*
 * Defines the module's shared state and the one routine that puts it back. Other code registers
 * clean-up steps, and UnloadModule runs them before it resets the globals. A new global needs a
 * reset there too, or its value survives into the next Initialize.
 */
#include "eclaims/common/globals.h"

#include <vector>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/script_shell.h"

namespace eclaims {

std::shared_ptr<IQueltaUser> gQueltaUser;
std::shared_ptr<IMedicareType> gMedicareType;
std::shared_ptr<IQueltaClass> gQueltaClass;
std::shared_ptr<IZipCode> gZipCode;
std::shared_ptr<IMemberList> gMemberList;
std::shared_ptr<IMedicare> gMedicare;
std::shared_ptr<IListZipCode> gListZipCode;
std::shared_ptr<IEmployerList> gEmployerList;
std::shared_ptr<IHostObject> gIcd10;
std::shared_ptr<IHostObject> gDoctorList;
std::shared_ptr<IHostObject> gDoctor;

bool gLinkedMode = false;
QString gUserCategory;
QList<SettingsCategory> gSettingsCategories;
EClaimsSettings gEClaimsSettings;
ServiceCredentials gServiceCredentials;

std::shared_ptr<clsProgramSettings> gProgramSettings;
std::shared_ptr<clsUserAccess> gUserAccess;
std::shared_ptr<clsUtilities> gUtilities;

bool gServiceErrorDialog = false;
QDate gCf4RequiredFrom;
QDate gEsoaRequiredFrom;
QString gGatewayEndpoint;
std::shared_ptr<ScriptShell> gShell;
QString gPatientFilesDb;
QString gPatientDocsTable;
bool gSuffixForPatient = false;
bool gPatientHasSuffix = false;
bool gMemberHasSuffix = false;
QString gBrowseInitialFolder;

namespace {
// A local static is built on first use, so a step can be registered even while other files' static
// objects are still being initialised.
std::vector<std::function<void()>>& unloadSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
}  // namespace

void AddUnloadStep(std::function<void()> step) {
    unloadSteps().push_back(std::move(step));
}

void UnloadModule() {
    // Steps run in the order they were added, while the globals still hold their values, so a step
    // may use the host's objects. A step must not call AddUnloadStep, as growing the vector would
    // invalidate this loop.
    for (auto& step : unloadSteps()) step();
    // Emptied so that a second unload does not run the same steps again.
    unloadSteps().clear();
    // Gives up only the module's share; the object lives on while the host holds its own.
    gQueltaUser.reset();
    gMedicareType.reset();
    gQueltaClass.reset();
    gZipCode.reset();
    gMemberList.reset();
    gMedicare.reset();
    gListZipCode.reset();
    gEmployerList.reset();
    gIcd10.reset();
    gDoctorList.reset();
    gDoctor.reset();
    gLinkedMode = false;
    gUserCategory.clear();
    gSettingsCategories.clear();
    gEClaimsSettings = {};
    gServiceCredentials = {};
    gProgramSettings.reset();
    gUserAccess.reset();
    gUtilities.reset();
    gServiceErrorDialog = false;
    gCf4RequiredFrom = {};
    gEsoaRequiredFrom = {};
    gGatewayEndpoint.clear();
    gShell.reset();
    gPatientFilesDb.clear();
    gPatientDocsTable.clear();
    gSuffixForPatient = false;
    gPatientHasSuffix = false;
    gMemberHasSuffix = false;
    gBrowseInitialFolder.clear();
}

}  // namespace eclaims
