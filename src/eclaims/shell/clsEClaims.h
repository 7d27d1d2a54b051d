#pragma once
// The entry class through which the host reaches the claims module. The host assigns its
// objects to the properties, calls Initialize once, then one of the Open... members.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

#include "eclaims/common/host_objects.h"

namespace eclaims {

// The gateway's configuration file in the component's folder; the module reads only the
// address attribute of its first endpoint element.
inline constexpr const char* kGatewayConfigFile = "Quelta.Tavisk.Gateway.dll.config";

// The number of texts of a case-rate choice: code, description, item code, item description,
// HCI fee, professional fee, case rate, effective date, effective end date.
inline constexpr int kCaseRateResultTexts = 9;

// The category of a user whose department has no settings row and whom the host gave none.
inline constexpr const char* kDefaultUserCategory = "HOSPITAL";

class clsEClaims {
  public:
    // Hands the hospital database's readers to the shared floor, so the switches, rights and
    // utility values can load (also when the host creates those classes itself).
    clsEClaims();

    // ---- properties, in interface order ----
    std::shared_ptr<IQueltaUser> MyQueltaUser() const { return queltaUser_; }
    void setMyQueltaUser(std::shared_ptr<IQueltaUser> v) { queltaUser_ = std::move(v); }
    std::shared_ptr<IMedicareType> MyMedicareType() const { return medicareType_; }
    void setMyMedicareType(std::shared_ptr<IMedicareType> v) { medicareType_ = std::move(v); }
    std::shared_ptr<IZipCode> MyZipCode() const { return zipCode_; }
    void setMyZipCode(std::shared_ptr<IZipCode> v) { zipCode_ = std::move(v); }
    std::shared_ptr<IMemberList> MyMemberList() const { return memberList_; }
    void setMyMemberList(std::shared_ptr<IMemberList> v) { memberList_ = std::move(v); }
    std::shared_ptr<IMedicare> MyMedicare() const { return medicare_; }
    void setMyMedicare(std::shared_ptr<IMedicare> v) { medicare_ = std::move(v); }
    std::shared_ptr<IListZipCode> MyListZipCode() const { return listZipCode_; }
    void setMyListZipCode(std::shared_ptr<IListZipCode> v) { listZipCode_ = std::move(v); }
    std::shared_ptr<IQueltaClass> MyQueltaClass() const { return queltaClass_; }
    void setMyQueltaClass(std::shared_ptr<IQueltaClass> v) { queltaClass_ = std::move(v); }
    std::shared_ptr<IEmployerList> MyEmployerList() const { return employerList_; }
    void setMyEmployerList(std::shared_ptr<IEmployerList> v) { employerList_ = std::move(v); }
    std::shared_ptr<IHostObject> MyIcd10() const { return icd10_; }
    void setMyIcd10(std::shared_ptr<IHostObject> v) { icd10_ = std::move(v); }
    std::shared_ptr<IHostObject> MyDoctorList() const { return doctorList_; }
    void setMyDoctorList(std::shared_ptr<IHostObject> v) { doctorList_ = std::move(v); }
    std::shared_ptr<IHostObject> MyDoctor() const { return doctor_; }
    void setMyDoctor(std::shared_ptr<IHostObject> v) { doctor_ = std::move(v); }
    bool MyLinkedMode() const { return linkedMode_; }
    void setMyLinkedMode(bool v) { linkedMode_ = v; }
    // An optional preset; Initialize writes back the category it settles on.
    QString MyUserCategory() const { return userCategory_; }
    void setMyUserCategory(const QString& v) { userCategory_ = v; }

    // Builds the shared state. Catches nothing: the first failing step ends it with its error
    // and leaves the later globals as they were.
    bool Initialize();

    // ---- window openers and doctor look-ups, after Initialize ----
    // Every window is opened through its room's typed opener and, once it has closed (modal) or
    // been shown (modeless), its shared instance is released. These members catch nothing but
    // where stated: a failure reaches the host as the error of the call.

    // The main window, modeless; under DashboardSwitch the dashboard first when the per-user
    // view is "DASHBOARD". From the switch on, a failing step is skipped.
    void OpeneClaims();
    // The settings window, modal, when the host user may change settings; else nothing.
    void OpenEClaimSettings();
    void OpenVoucherDetails();
    // The case-rate search, modal; the chosen line (kCaseRateResultTexts texts, all empty when
    // nothing was selected).
    QStringList OpenCaseRateSearch(qint16 SearchType = 0, const QString& KeyWords = QString());
    void OpenSupportingDocuments(const QString& admissionNumber);
    // Patient registration, modal.
    void AddPatient();
    // The eligibility window for the admission; with none given, the patient registration
    // first, and the eligibility window only for the admission registered there.
    void OpenEligibilityCheck(const QString& admissionNumber = QString());
    // "XML for Claims" for a member type and a transmittal date. A member type that does not
    // read as a 16-bit number raises AutomationError ("Type mismatch", "Overflow") before the
    // window opens.
    void OpeneClaimsXMLGenerator(const QString& MedicareType, const QString& transDate);
    void OpenElectronicClaimSubmission();
    void OpenClaimStatus();
    // The insurer's answer on a doctor of the build file for a confinement: IsAccredited,
    // AccreditationStart, AccreditationEnd. A failed call answers "NO" with empty dates.
    QStringList IsDoctorAccredited(const QString& DoctorId, const QString& pAdmissionDate,
                                   const QString& pDischargeDate);
    // The accreditation number the user fetches from the insurer in the accreditation-number
    // window for the doctor given; "" when none was fetched. The window's shared instance is
    // kept for the next call.
    QString GetDoctorPAN(const QString& pTin = QString(), const QString& pLastName = QString(),
                         const QString& pFirstName = QString(),
                         const QString& pMiddleName = QString(), const QString& pSuffix = QString(),
                         const QString& pBirthDate = QStringLiteral("01/01/1970"));

  private:
    void RunClaimStatusSync();
    void UpdateDatabaseSchema();

    std::shared_ptr<IQueltaUser> queltaUser_;
    std::shared_ptr<IMedicareType> medicareType_;
    std::shared_ptr<IZipCode> zipCode_;
    std::shared_ptr<IMemberList> memberList_;
    std::shared_ptr<IMedicare> medicare_;
    std::shared_ptr<IListZipCode> listZipCode_;
    std::shared_ptr<IQueltaClass> queltaClass_;
    std::shared_ptr<IEmployerList> employerList_;
    std::shared_ptr<IHostObject> icd10_;
    std::shared_ptr<IHostObject> doctorList_;
    std::shared_ptr<IHostObject> doctor_;
    bool linkedMode_ = false;
    QString userCategory_;
};

// The endpoint address of the gateway's configuration file at `path`. Throws AutomationError
// naming the file when it cannot be read, has no endpoint element or the element has no
// address attribute.
QString ReadGatewayEndpoint(const QString& path);

// A text read as a 16-bit whole number the way the host's automation converts it: blanks around
// it allowed, a fraction rounded to the nearest whole number (a half to the even one). Raises
// AutomationError "Type mismatch" for a text that is not a number and "Overflow" outside
// -32768 to 32767.
qint16 ToInteger16(const QString& text);

}  // namespace eclaims
