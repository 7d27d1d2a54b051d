#pragma once
// The sample hospital's world: a fresh copy of the sample hospital in a folder of the test's
// own, opened as the host opens it (its stored procedures registered), with the sample's user
// logged in. It needs no widget; a program with windows can take the host's own objects over
// the hospital instead (support/gui/host_hospital.h).

#include <QString>
#include <memory>

#include "eclaims/common/host_objects.h"

namespace platform::db {
class Connection;
}

namespace testsupport {

// The logged-in user the host hands to the module, over the hospital's connection.
class SampleUser : public eclaims::IQueltaUser {
  public:
    explicit SampleUser(std::shared_ptr<platform::db::Connection> connection);

    std::shared_ptr<platform::db::Connection> SQLConnection() const override { return conn_; }
    QString EmployeeCode() const override { return employeeCode_; }
    bool checkusersettings() const override { return checkUserSettings_; }
    QString ServerName() const override { return serverName_; }
    QString CompanyName() const override { return companyName_; }
    QString CompanyAddress() const override { return companyAddress_; }

    void setEmployeeCode(const QString& v) { employeeCode_ = v; }
    void setCheckusersettings(bool v) { checkUserSettings_ = v; }
    void setCompanyName(const QString& v) { companyName_ = v; }
    void setCompanyAddress(const QString& v) { companyAddress_ = v; }

  private:
    std::shared_ptr<platform::db::Connection> conn_;
    QString employeeCode_;
    bool checkUserSettings_ = true;
    QString serverName_;
    QString companyName_;
    QString companyAddress_;
};

struct SampleHospital {
    std::shared_ptr<platform::db::Connection> connection;
    std::shared_ptr<SampleUser> user;

    // Copies the pristine sample hospital into `folder` and opens it. Throws
    // host::HospitalError when the copy cannot be made.
    static SampleHospital open(const QString& folder);
};

}  // namespace testsupport
