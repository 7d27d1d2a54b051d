#pragma once
// A module test's world: the module's world (folders, scripted ui, the module unloaded before and
// after) and a host user over a fresh connection, installed as the module's gQueltaUser.

#include <gtest/gtest.h>

#include "eclaims/common/globals.h"
#include "platform/db/db.h"
#include "support/module.h"
#include "support/support.h"

namespace testsupport {

class FakeUser : public eclaims::IQueltaUser {
  public:
    explicit FakeUser(std::shared_ptr<platform::db::Connection> c) : conn(std::move(c)) {}
    std::shared_ptr<platform::db::Connection> SQLConnection() const override { return conn; }
    QString EmployeeCode() const override { return employeeCode; }
    bool checkusersettings() const override { return canSettings; }
    QString ServerName() const override { return "LOCALHOST"; }
    QString CompanyName() const override { return "SAMPLE HOSPITAL"; }
    QString CompanyAddress() const override { return "SAMPLE CITY"; }

    std::shared_ptr<platform::db::Connection> conn;
    QString employeeCode = "EMP001";
    bool canSettings = true;
};

struct ModuleFixture : ::testing::Test {
    ModuleWorld sandbox;
    TempDir data;
    std::shared_ptr<platform::db::Connection> conn = platform::db::Connection::open(data.path());
    std::shared_ptr<FakeUser> user = std::make_shared<FakeUser>(conn);
    void SetUp() override { eclaims::gQueltaUser = user; }
    void TearDown() override { sandbox.reset(); }
    platform::ui::ScriptedService& ui() { return sandbox.ui(); }
};

}  // namespace testsupport
