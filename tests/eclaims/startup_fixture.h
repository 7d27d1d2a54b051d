#pragma once
// A module test over the module's configuration tables: the settings rows, switches, rights,
// servers, user log, departments and nursing set-up, created by the hospital's own schema
// script for them, with helpers to put rows in.

#include <QDateTime>

#include "module_fixture.h"
#include "platform/db/db.h"
#include "support/support.h"

namespace testsupport {

struct StartupFixture : ModuleFixture {
    void SetUp() override {
        ModuleFixture::SetUp();
        for (const char* name : {"PASSWORD", "STATION", "PATIENT_DATA"}) conn->CreateDatabase(name);
        conn->ExecuteScript(
            "CREATE TABLE PASSWORD.tbPasswordMaster (EmployeeID TEXT COLLATE NOCASE NOT NULL, "
            "LastName TEXT COLLATE NOCASE, FirstName TEXT COLLATE NOCASE, "
            "MiddleName TEXT COLLATE NOCASE);");
        conn->ExecuteScript(
            QString::fromUtf8(readFile(sourcePath("host/schema/090_claims_settings.sql"))));
    }

    struct SettingsRow {
        QString department{}, category{}, hospitalCode = "H0001";
        QVariant demo = 0, encrypt = 0;
        QString hospitalName = "Sample Hospital";
        QVariant lastUpload{};  // NULL unless given
    };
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
