#pragma once
// The entry class through which the host reaches the claims module. The host assigns its
// objects to the properties, calls Initialize once, then one of the Open... members.

#include <QString>
#include <memory>

#include "eclaims/shell/host_objects.h"

namespace eclaims {

// The gateway's configuration file in the component's folder; the module reads only the
// address attribute of its first endpoint element.
inline constexpr const char* kGatewayConfigFile = "Quelta.Tavisk.Gateway.dll.config";

// The category of a user whose department has no settings row and whom the host gave none.
inline constexpr const char* kDefaultUserCategory = "HOSPITAL";

class clsEClaims {
  public:
    // ---- properties, in interface order ----
    std::shared_ptr<IQueltaUser> MyQueltaUser() const { return queltaUser_; }
    void setMyQueltaUser(std::shared_ptr<IQueltaUser> v) { queltaUser_ = std::move(v); }
    std::shared_ptr<IMedicareType> MyMedicareType() const { return medicareType_; }
    void setMyMedicareType(std::shared_ptr<IMedicareType> v) { medicareType_ = std::move(v); }
    std::shared_ptr<IHostObject> MyZipCode() const { return zipCode_; }
    void setMyZipCode(std::shared_ptr<IHostObject> v) { zipCode_ = std::move(v); }
    std::shared_ptr<IHostObject> MyMemberList() const { return memberList_; }
    void setMyMemberList(std::shared_ptr<IHostObject> v) { memberList_ = std::move(v); }
    std::shared_ptr<IHostObject> MyMedicare() const { return medicare_; }
    void setMyMedicare(std::shared_ptr<IHostObject> v) { medicare_ = std::move(v); }
    std::shared_ptr<IHostObject> MyListZipCode() const { return listZipCode_; }
    void setMyListZipCode(std::shared_ptr<IHostObject> v) { listZipCode_ = std::move(v); }
    std::shared_ptr<IQueltaClass> MyQueltaClass() const { return queltaClass_; }
    void setMyQueltaClass(std::shared_ptr<IQueltaClass> v) { queltaClass_ = std::move(v); }
    std::shared_ptr<IHostObject> MyEmployerList() const { return employerList_; }
    void setMyEmployerList(std::shared_ptr<IHostObject> v) { employerList_ = std::move(v); }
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

  private:
    void RunClaimStatusSync();
    void UpdateDatabaseSchema();

    std::shared_ptr<IQueltaUser> queltaUser_;
    std::shared_ptr<IMedicareType> medicareType_;
    std::shared_ptr<IHostObject> zipCode_;
    std::shared_ptr<IHostObject> memberList_;
    std::shared_ptr<IHostObject> medicare_;
    std::shared_ptr<IHostObject> listZipCode_;
    std::shared_ptr<IQueltaClass> queltaClass_;
    std::shared_ptr<IHostObject> employerList_;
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

}  // namespace eclaims
