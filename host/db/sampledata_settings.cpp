#include "host/db/sampledata_settings.h"

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUserAccess.h"
#include "host/db/hospital.h"
#include "platform/db/db.h"

namespace host::sample {

namespace {

struct SettingsRow {
    const char* department;
    const char* category;
    const char* email;
    const char* code;
    const char* accreditation;
    const char* certificate;
    const char* soapUser;
    const char* soapPassword;
    const char* storageUser;
    const char* storagePassword;
    const char* payloadPassword;
    int demo;
    int encrypt;
};

}  // namespace

void fillClaimsSettings(Context& ctx, Rng&) {
    platform::db::Connection& db = ctx.db;

    // The billing office works under the hospital's own category; the out-patient desk has a
    // category of its own. The passwords are the sample hospital's stored values.
    static const SettingsRow kRows[] = {
        {kBillingDepartment, "HOSPITAL", "claims@bayanihan-hospital.example", "300571", "H92006571",
         "CERT-300571-01", "BGH_WS_USER", "Bgh-ws-2026", "bgh_storage", "Bgh-store-2026",
         "Bgh-payload-2026", 1, 1},
        {kOutPatientDepartment, "OPD", "opd@bayanihan-hospital.example", "300571", "H92006571",
         "CERT-300571-02", "BGH_OPD_USER", "Bgh-opd-2026", "bgh_opd_storage", "Bgh-opd-store",
         "Bgh-opd-payload", 1, 0},
    };
    for (const SettingsRow& r : kRows) {
        db.Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsSettings (DepartmentCode, UserCategory, "
            "HospitalEmail, HospitalCode, HospitalName, AccreditationNumber, CertificateId, "
            "SoapUserId, SoapUserPw, PdfCloudStorageUri, PdfCloudStorageUserId, "
            "PdfCloudStorageUserPw, XmlEncryptDecryptPw, IsDemoMode, IsEncryptXmlPayLoadData, "
            "CloudDescription, ClaimStatusCountStorageUri, LastClaimCountUploadDate) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)",
            {r.department, r.category, r.email, r.code, kSampleHospitalName, r.accreditation,
             r.certificate, r.soapUser, r.soapPassword, QString(kStorageUploadAddress),
             r.storageUser, r.storagePassword, r.payloadPassword, r.demo, r.encrypt,
             QString("SUPPORTING DOCUMENT"), QString(kClaimCountAddress)});
    }

    // Departments of the hospital's users (tbPasswordMaster of the users step). The last user
    // works where no category is set up and gets the default one.
    static const char* const kDepartments[][2] = {
        {kSampleEmployeeCode, "NURSING"},
        {kSampleEmployeeCode, kBillingDepartment},
        {"10022", kOutPatientDepartment},
        {"10035", kBillingDepartment},
        {"10041", "PHARMACY"},
        {"10057", kOutPatientDepartment},
    };
    for (const auto& d : kDepartments)
        db.Execute("INSERT INTO PASSWORD.tbPasswordMain (EmployeeID, DepartmentID) VALUES (?, ?)",
                   {QString(d[0]), QString(d[1])});

    // The features this hospital has switched on: a row each.
    static const char* const kOn[] = {
        eclaims::OnlineCheckSwitch,
        eclaims::ServiceErrorDialogSwitch,
        eclaims::ClaimStatusSyncSwitch,
        eclaims::DashboardSwitch,
        eclaims::PatientRegistrationSwitch,
        eclaims::StandAloneSwitch,
        eclaims::FormsMenuSwitch,
        eclaims::SearchCriteriaSwitch,
        eclaims::SearchHospitalSwitch,
        eclaims::SearchCaseRatesSwitch,
        eclaims::UnpaidClaimsSwitch,
        eclaims::Cf4Switch,
        eclaims::DocumentDumpSwitch,
        eclaims::RequiredDocumentsCheckSwitch,
        eclaims::SubmitVerificationSwitch,
        eclaims::SubmissionCountersSwitch,
        eclaims::ClaimsInquiryPrintSwitch,
        eclaims::SaveClaimStatusSwitch,
        // The hospital's records keep a name suffix inside the names (after the patient's last
        // name, after the member's first name), so that a patient without an eligibility row
        // yet has it split off on both sides.
        eclaims::NameSuffixDefaultSwitch,
    };
    for (const char* id : kOn)
        db.Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsProgramSettings (Id, Description) VALUES (?, ?)",
            {QString(id), QString("1")});

    // The rights, and what each user holds.
    static const char* const kRights[][2] = {
        {eclaims::EligibilityCheckRight, "Check Member Eligibility"},
        {eclaims::DocumentUploadRight, "Upload Supporting Documents"},
        {eclaims::ClaimSubmissionRight, "Electronic Claims Submission"},
        {eclaims::ClaimsInquiryRight, "Claims Inquiry"},
        {eclaims::VoucherDetailsRight, "Voucher Details"},
        {eclaims::FinalEligibilityCallRight, "Final Eligibility Call"},
        {eclaims::XmlPreviewRight, "Preview XML"},
        {eclaims::PatientEditRight, "Edit Patient Information"},
    };
    for (const auto& r : kRights)
        db.Execute("INSERT INTO MEDICARE.tbMedEClaimsAccess (Code, Description) VALUES (?, ?)",
                   {QString(r[0]), QString(r[1])});
    struct Grant {
        const char* user;
        const char* code;
        int status;
    };
    static const Grant kGrants[] = {
        {kSampleEmployeeCode, "1", 1},
        {kSampleEmployeeCode, "2", 1},
        {kSampleEmployeeCode, "3", 1},
        {kSampleEmployeeCode, "4", 1},
        {kSampleEmployeeCode, "5", 1},
        {kSampleEmployeeCode, "6", 0},
        {kSampleEmployeeCode, "7", 1},
        {kSampleEmployeeCode, "8", 1},
        {"10022", "1", 1},
        {"10022", "2", 1},
        {"10035", "3", 1},
        {"10035", "4", 1},
    };
    for (const Grant& g : kGrants)
        db.Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsUserAccess (UserId, Code, Status) VALUES (?, ?, ?)",
            {QString(g.user), QString(g.code), g.status});

    // Known servers: two cloud storages (their full upload addresses) and the web service.
    static const char* const kServers[][3] = {
        {"CLOUD STORAGE 1", kStorageUploadAddress, "STORAGE"},
        {"CLOUD STORAGE 2", "http://127.0.0.1:8091/storage/upload", "STORAGE"},
        {"WEB SERVICE", kWebServiceAddress, "SERVICE"},
    };
    for (const auto& s : kServers)
        db.Execute(
            "INSERT INTO MEDICARE.tbMedEclaimsServerList (ServerName, ServerUrl, ServerType) "
            "VALUES (?, ?, ?)",
            {QString(s[0]), QString(s[1]), QString(s[2])});

    // CF4 clinical records are required for admissions from this date on.
    db.Execute("INSERT INTO STATION.tbNurseSetup (Field, value) VALUES (?, ?)",
               {QString("CF4RequireStart"), QString("7/1/2021")});
}

}  // namespace host::sample
