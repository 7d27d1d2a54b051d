/*
 * Gives each test a private database folder, one open connection to it and a fake user over that
 * connection. SetUp settles the configuration first and installs the user in the module's global
 * last; the test body then adds the rows it needs and runs the module's code. The insert helpers
 * and the reader share the one connection, so a row put in is seen at once by a later read. The
 * message service comes from the sandbox, which TearDown resets.
 */
#pragma once
// A module test over a fresh copy of the sample hospital, with the host user installed as the
// module's gQueltaUser. Unless a test asks for the sample configuration, the module's
// configuration tables (settings rows, switches, rights, servers, user log, departments,
// nursing set-up) start empty, and the helpers below put rows in.

#include <QDateTime>

#include "eclaims/module_fixture.h"
#include "host/db/hospital.h"
#include "platform/db/db.h"
#include "support/module.h"
#include "support/support.h"

namespace testsupport {

// The copy has to be in the folder before the connection opens it. MEDICARE is the database opened
// by name; the helpers reach the others by prefix, as in PASSWORD.tbPasswordMain.
inline std::shared_ptr<platform::db::Connection> openHospitalCopy(const QString& folder) {
    host::freshHospitalCopy(folder);
    return platform::db::Connection::open(folder, "MEDICARE");
}

struct StartupFixture : ::testing::Test {
    ModuleWorld sandbox;
    // Members are initialised in the order written and each uses the one before: the folder, then
    // the connection, then the user. Moving one up would hand its initialiser an object not yet
    // built.
    TempDir data;
    std::shared_ptr<platform::db::Connection> conn = openHospitalCopy(data.path());
    std::shared_ptr<FakeUser> user = std::make_shared<FakeUser>(conn);

    // Tests over the sample hospital's own configuration set this before SetUp.
    bool keepSampleConfiguration = false;

    // Runs before the test body, so setting keepSampleConfiguration there is too late: a derived
    // fixture sets it in its constructor, or in its own SetUp before calling this one.
    void SetUp() override {
        if (!keepSampleConfiguration) {
            for (const char* table :
                 {"MEDICARE.tbMedEClaimsSettings", "MEDICARE.tbMedEClaimsProgramSettings",
                  "MEDICARE.tbMedEClaimsAccess", "MEDICARE.tbMedEClaimsUserAccess",
                  "MEDICARE.tbMedEclaimsServerList", "MEDICARE.tbMedEClaimsUserLogs",
                  "PASSWORD.tbPasswordMain", "STATION.tbNurseSetup"})
                conn->Execute(QString("DELETE FROM %1").arg(table));
        }
        eclaims::gQueltaUser = user;
    }
    void TearDown() override { sandbox.reset(); }
    platform::ui::ScriptedService& ui() { return sandbox.ui(); }

    // The two modes are variants, so a test can also store NULL or a value that is not a number.
    struct SettingsRow {
        QString department{}, category{}, hospitalCode = "H0001";
        QVariant demo = 0, encrypt = 0;
        QString hospitalName = "Sample Hospital";
        QVariant lastUpload{};  // NULL unless given
    };
    // Seven values are bound by position and must follow the column order; the rest are fixed. The
    // e-mail and SOAP user carry outer spaces and the SOAP password an inner one, so tests can see
    // how the reading code treats them.
    void addSettings(const SettingsRow& r) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsSettings (DepartmentCode, UserCategory, "
            "HospitalEmail, HospitalCode, HospitalName, AccreditationNumber, CertificateId, "
            "SoapUserId, SoapUserPw, PdfCloudStorageUri, PdfCloudStorageUserId, "
            "PdfCloudStorageUserPw, XmlEncryptDecryptPw, IsDemoMode, IsEncryptXmlPayLoadData, "
            "CloudDescription, ClaimStatusCountStorageUri, LastClaimCountUploadDate) "
            "VALUES (?, ?, ' claims@hospital.example ', ?, ?, 'ACC-1', 'CERT-1', ' soapUser ', "
            "'Soap Pw', 'http://storage.example', 'storeUser', 'store pw', 'xml pw', ?, ?, "
            "'Cloud', 'http://counts.example/up', ?)",
            {r.department, r.category, r.hospitalCode, r.hospitalName, r.demo, r.encrypt,
             r.lastUpload});
    }
    void addDepartment(const QString& employee, const QString& department) {
        conn->Execute(
            "INSERT INTO PASSWORD.tbPasswordMain (EmployeeID, DepartmentID) VALUES (?, ?)",
            {employee, department});
    }
    // Passing an empty QVariant stores a NULL description, which differs from leaving the switch's
    // row out.
    void addSwitch(const QString& id, const QVariant& description = "1") {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsProgramSettings (Id, Description) VALUES (?, ?)",
            {id, description});
    }
    void addRight(const QString& code, const QString& description) {
        conn->Execute("INSERT INTO MEDICARE.tbMedEClaimsAccess (Code, Description) VALUES (?, ?)",
                      {code, description});
    }
    void grant(const QString& user, const QString& code, int status) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsUserAccess (UserId, Code, Status) VALUES (?, ?, ?)",
            {user, code, status});
    }
    QString scalar(const QString& sql, const platform::db::Params& p = {}) {
        auto rs = conn->OpenClient(sql, p);
        return rs.eof() ? QString("<none>") : rs.value(0).toString();
    }
};

}  // namespace testsupport
