/*
 * Carries the host's calls into the claims module: the host's objects are copied into module-wide
 * globals, settings and rights are loaded after them, and later calls open a window or ask the
 * insurer's service. Values flow from the properties through Initialize into the globals, so a
 * property set afterwards has no effect there until Initialize runs again; the category alone is
 * written back. Exceptions are left to the caller, except for the steps of OpeneClaims once the
 * dashboard switch is on. Two free functions at the end convert text to a 16-bit number and read
 * the gateway address from XML.
 */
#include "eclaims/shell/clsEClaims.h"

#include <QCoreApplication>
#include <cmath>

#include "eclaims/claimdoc/claimdoc_windows.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/common/script_shell.h"
#include "eclaims/documents/documents.h"
#include "eclaims/eligibility/eligibility.h"
#include "eclaims/hospitaldb/claimforms.h"
#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/hospitaldb/schema_setup.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/shell/shell.h"
#include "eclaims/transmission/claimstatus_sync.h"
#include "eclaims/transmission/transmission.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/webservice/webservice.h"
#include "platform/os/os.h"
#include "platform/xml/xml.h"

namespace eclaims {

namespace db = modLocalDBData;

clsEClaims::clsEClaims() {
    modLocalDBData::InstallLookupTables();
}

// The order of the steps matters: the user object is needed for the category search, the category
// for the settings row, and the switches for the tests after them. The result is true or an
// exception; false is never returned.
bool clsEClaims::Initialize() {
    // The module is unloaded with the application: the host's objects (its connection among
    // them) are released while the application still stands.
    static const bool unloadArranged = [] {
        // The static's initializer runs once per process, so repeated calls, even from several
        // instances, register the routine a single time. Qt calls it while the application object
        // is being destroyed.
        qAddPostRoutine(UnloadModule);
        return true;
    }();
    (void)unloadArranged;

    // The host's objects, shared by reference.
    gQueltaUser = queltaUser_;
    gMedicareType = medicareType_;
    gZipCode = zipCode_;
    gMemberList = memberList_;
    gMedicare = medicare_;
    gListZipCode = listZipCode_;
    gQueltaClass = queltaClass_;
    gEmployerList = employerList_;
    gIcd10 = icd10_;
    gDoctor = doctor_;
    gDoctorList = doctorList_;
    gLinkedMode = linkedMode_;

    // The category of the first settings row whose department holds the user; else the host's
    // preset, or the default when the host gave none. The result is written back.
    gSettingsCategories = db::GetSettingsCategories();
    // On a second Initialize the category written back by the first one acts as the preset: a user
    // once found under one category and now in no listed department keeps it.
    for (qint16 i = 0; i < gSettingsCategories.size(); ++i) {
        const SettingsCategory& c = gSettingsCategories.at(i);
        if (db::IsEmployeeInDepartment(requireHost(gQueltaUser).EmployeeCode(), c.DepartmentCode)) {
            userCategory_ = c.UserCategory;
            break;
        }
    }
    // A matching row with an empty category also ends here: the search stops at that row, so the
    // default is taken and no later row is tried.
    if (userCategory_.isEmpty()) userCategory_ = kDefaultUserCategory;

    // The schema set-up, before anything reads the utility values.
    UpdateDatabaseSchema();

    // The settings row of the category and its credentials.
    gUserCategory = userCategory_;
    // RunClaimStatusSync takes the hospital code and the storage account from this result, so the
    // load has to stay ahead of it.
    gEClaimsSettings = db::LoadEClaimsSettings(gUserCategory);
    gServiceCredentials = db::GetServiceCredentials();

    // Rights, switches and utility values, into the shared instances.
    UserAccessRights().LoadSettings(requireHost(gQueltaUser).EmployeeCode());
    ProgramSettings().LoadProgramSettings();
    Utilities().LoadUtilities();

    gSuffixForPatient = false;
    gPatientHasSuffix = false;
    gMemberHasSuffix = false;
    gServiceErrorDialog = ProgramSettings().IsProgramSettingExists(ServiceErrorDialogSwitch);

    // The CF4 start date (month first).
    gCf4RequiredFrom = modUtils::ParseDateText(db::GetCf4RequireStart()).date();

    if (ProgramSettings().IsProgramSettingExists(ClaimStatusSyncSwitch)) RunClaimStatusSync();

    // The web service's address.
    gGatewayEndpoint = ReadGatewayEndpoint(
        platform::os::joinPath(platform::os::componentFolder(), kGatewayConfigFile));

    // Reached only when the gateway file gave an address; its reader throws otherwise, and this
    // global and the two after it keep their previous values.
    gShell = std::make_shared<ScriptShell>();
    gPatientFilesDb = db::GetPatientFilesDatabase();
    gPatientDocsTable = db::GetPatientDocsTable();
    return true;
}

void clsEClaims::RunClaimStatusSync() {
    // The counts go out once a day, whichever workstation starts first.
    if (db::IsClaimCountUploadedToday()) return;
    StartClaimStatusSync(
        {gEClaimsSettings.HospitalCode, gEClaimsSettings.ClaimStatusCountStorageUri,
         gEClaimsSettings.PdfCloudStorageUserId},
        gEClaimsSettings.PdfCloudStorageUserPw);
}

// Nothing is caught here, so an exception from one call skips the remaining ones and ends
// Initialize.
void clsEClaims::UpdateDatabaseSchema() {
    modLocalDBNewFields::CreateUtilityTable();
    modLocalDBNewFields::AddSupportingDocumentsTableName();
    modLocalDBNewFields::AddReceiptTransDate();
}

// With the switch on, the stored view decides: an empty one is set to the services view and the
// main window opens alone, the dashboard view opens both windows, and any other text opens the
// main window alone.
void clsEClaims::OpeneClaims() {
    if (!ProgramSettings().IsProgramSettingExists(DashboardSwitch)) {
        MainWindow.Open();
        return;
    }
    // From here on a failing step is skipped and the next one runs.
    auto skipping = [](auto&& step) {
        try {
            step();
        } catch (...) {
        }
    };
    // Shared by the steps below. A read that throws leaves it empty, which the next step treats as
    // no stored view.
    QString state;
    skipping([&] { state = requireHost(gShell).RegRead(kFormStateKey); });
    skipping([&] {
        if (state.isEmpty()) requireHost(gShell).RegWrite(kFormStateKey, kFormStateServices);
    });
    skipping([&] {
        if (state == QLatin1String(kFormStateDashboard)) DashboardWindow.Open();
    });
    // Shown last, so it comes to the front.
    skipping([] { MainWindow.Open(); });
}

void clsEClaims::OpenEClaimSettings() {
    if (!requireHost(gQueltaUser).checkusersettings()) return;
    SettingsWindow.Open();
}

void clsEClaims::OpenVoucherDetails() {
    VoucherDetailsWindow.Open();
}

// A window result of 4 texts is padded with 5 empty ones to reach 9; a longer result is passed on
// uncut.
QStringList clsEClaims::OpenCaseRateSearch(qint16 SearchType, const QString& KeyWords) {
    QStringList result = CaseRateSearchWindow.Open({SearchType, KeyWords}).result;
    // The host reads the choice by index: it always has every text.
    while (result.size() < kCaseRateResultTexts) result << QString();
    return result;
}

void clsEClaims::OpenSupportingDocuments(const QString& admissionNumber) {
    SupportingDocumentsInput in;
    in.idNum = admissionNumber;
    SupportingDocumentsWindow.Open(in);
}

void clsEClaims::AddPatient() {
    PatientRegistrationWindow.Open();
}

void clsEClaims::OpenEligibilityCheck(const QString& admissionNumber) {
    QString idNum = admissionNumber;
    if (idNum.isEmpty()) idNum = PatientRegistrationWindow.Open().idNum;
    if (idNum.isEmpty()) return;
    // Only the admission is known on this path, so the other two inputs go in empty.
    EligibilityCheckWindow.Open({idNum, QString(), QString()});
}

void clsEClaims::OpeneClaimsXMLGenerator(const QString& MedicareType, const QString& transDate) {
    const qint16 medicType = ToInteger16(MedicareType);
    // Linked mode is fixed to false on this route, whatever gLinkedMode holds.
    XmlGeneratorWindow.Open({.MedicType = medicType, .transDate = transDate, .LinkedMode = false});
}

void clsEClaims::OpenElectronicClaimSubmission() {
    ClaimSubmissionWindow.Open();
}

void clsEClaims::OpenClaimStatus() {
    ClaimsInquiryWindow.Open();
}

// The doctor's id is first turned into the insurer's number, which the request carries. Both dates
// pass through as text, unparsed.
QStringList clsEClaims::IsDoctorAccredited(const QString& DoctorId, const QString& pAdmissionDate,
                                           const QString& pDischargeDate) {
    DoctorInfo doctor;
    doctor.PhilHealthNum = db::GetDoctorPhilHealthNum(DoctorId);
    doctor.Confinement.AdmissionDate = pAdmissionDate;
    doctor.Confinement.DischargeDate = pDischargeDate;
    const DoctorAccreditationResult answer = ServiceFacade().IsDoctorAccredited(doctor);
    return {answer.IsAccredited, answer.AccreditationStart, answer.AccreditationEnd};
}

// A caller who leaves out the birth date sends the default 01/01/1970, not an empty text.
QString clsEClaims::GetDoctorPAN(const QString& pTin, const QString& pLastName,
                                 const QString& pFirstName, const QString& pMiddleName,
                                 const QString& pSuffix, const QString& pBirthDate) {
    DoctorInfo doctor;
    doctor.TaxNumber = pTin;
    doctor.Doctor.LastName = pLastName;
    doctor.Doctor.FirstName = pFirstName;
    doctor.Doctor.MiddleName = pMiddleName;
    doctor.Doctor.Suffix = pSuffix;
    doctor.Doctor.BirthDate = pBirthDate;
    return DoctorNumberWindow.Open(doctor).PhilHealthNum;
}

qint16 ToInteger16(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) throw AutomationError("Type mismatch");
    const double whole = std::nearbyint(value);  // the default rounding: a half to the even one
    // The range is tested after rounding and before the cast, which would be undefined for a value
    // that does not fit. So 32767.4 gives 32767, 32767.5 rounds to 32768 and overflows, and
    // -32768.5 rounds to -32768 and passes.
    if (whole < -32768.0 || whole > 32767.0) throw AutomationError("Overflow");
    return qint16(whole);
}

QString ReadGatewayEndpoint(const QString& path) {
    platform::xml::Document doc;
    try {
        doc = platform::xml::Document::load(path);
    } catch (const platform::xml::XmlError& e) {
        throw AutomationError(QString("The gateway configuration file \"%1\" cannot be read: %2")
                                  .arg(path, e.message()));
    }
    const platform::xml::Element endpoint = doc.selectSingle("//endpoint");
    if (endpoint.isNull())
        throw AutomationError(
            QString("The gateway configuration file \"%1\" has no endpoint element").arg(path));
    // Only the presence of the attribute is tested: an empty address passes and is returned as an
    // empty text.
    if (!endpoint.hasAttribute("address"))
        throw AutomationError(
            QString("The endpoint element of the gateway configuration file \"%1\" has no "
                    "address attribute")
                .arg(path));
    return endpoint.attribute("address");
}

}  // namespace eclaims
