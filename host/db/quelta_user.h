#pragma once
// The host's logged-in user, who holds the open connection to the hospital's databases. It
// needs no widget, so a program without windows (the core tests) logs in the same user as the
// stand-in host.

#include <QString>
#include <QStringList>
#include <memory>

#include "eclaims/common/host_objects.h"

namespace platform::db {
class Connection;
}

namespace host {

class QueltaClasses;

// The logged-in user with the open connection to the hospital's databases.
class QueltaUser : public eclaims::IQueltaUser {
  public:
    explicit QueltaUser(std::shared_ptr<platform::db::Connection> connection);

    std::shared_ptr<platform::db::Connection> SQLConnection() const override { return conn_; }
    QString EmployeeCode() const override { return employeeCode_; }
    bool checkusersettings() const override { return checkUserSettings_; }
    QString ServerName() const override { return serverName_; }
    QString CompanyName() const override { return companyName_; }
    QString CompanyAddress() const override { return companyAddress_; }
    std::shared_ptr<eclaims::IQueltaClasses> QUELTAClasses() const override { return classes_; }
    // The class library as the host made it.
    QueltaClasses& classLibrary() const;

    void setEmployeeCode(const QString& v) { employeeCode_ = v; }
    void setCheckusersettings(bool v) { checkUserSettings_ = v; }
    void setServerName(const QString& v) { serverName_ = v; }
    void setCompanyName(const QString& v) { companyName_ = v; }
    void setCompanyAddress(const QString& v) { companyAddress_ = v; }

  private:
    std::shared_ptr<platform::db::Connection> conn_;
    QString employeeCode_;
    bool checkUserSettings_ = false;
    QString serverName_;
    QString companyName_;
    QString companyAddress_;
    std::shared_ptr<eclaims::IQueltaClasses> classes_;
};

// The class library's QR writer: the code made with libqrencode, written as a bitmap.
class QrBarcode : public eclaims::IBarcode {
  public:
    void GenerateQR(const QString& path, const QString& text) override;
};

class QueltaClasses : public eclaims::IQueltaClasses {
  public:
    eclaims::IBarcode& objBarcode() override { return barcode_; }
    // UseClasses, InitWithDB and clsCf4 are recorded in order ("UseClasses=True", "InitWithDB",
    // "clsCf4"). The CF4 entry is the host program's window, given by the host; without one,
    // clsCf4 raises the error of an object that is not set.
    void setUseClasses(bool value) override {
        recorded_ << QString("UseClasses=%1").arg(value ? "True" : "False");
        useClasses_ = value;
    }
    bool UseClasses() const { return useClasses_; }
    void InitWithDB() override { recorded_ << "InitWithDB"; }
    std::shared_ptr<eclaims::ICf4Entry> clsCf4() override {
        recorded_ << "clsCf4";
        eclaims::requireHost(cf4_);
        return cf4_;
    }
    const QStringList& recorded() const { return recorded_; }
    void setCf4Entry(std::shared_ptr<eclaims::ICf4Entry> entry) { cf4_ = std::move(entry); }

  private:
    QrBarcode barcode_;
    bool useClasses_ = false;
    QStringList recorded_;
    std::shared_ptr<eclaims::ICf4Entry> cf4_;
};

// The sample hospital's user over the connection: its employee code, company name and address,
// this machine as the server, and the right to change the module's settings.
std::shared_ptr<QueltaUser> sampleUser(std::shared_ptr<platform::db::Connection> connection);

}  // namespace host
