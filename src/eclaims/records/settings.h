#pragma once
// The settings row of a user category (hospital identity, web-service and cloud-storage
// credentials, payload encryption) and the department-to-category rows.
//
// The passwords keep the stored form that the hospital's other workstations read; they are
// never written to a message, a log or the terminal.

#include <QString>

namespace eclaims {

struct EClaimsSettings {
    QString HospitalEmail;
    QString HospitalCode;
    QString SoapUserId;
    QString SoapUserPw;
    QString PdfCloudStorageUri;
    QString PdfCloudStorageUserId;
    QString PdfCloudStorageUserPw;
    QString XmlEncryptDecryptPw;
    QString UserCategory;
    QString AccreditationNumber;
    QString CertificateId;
    bool IsDemoMode = false;
    bool IsEncryptXmlPayLoadData = false;
    QString HospitalName;  // upper case
    QString CloudDescription;
    QString ClaimStatusCountStorageUri;
    bool operator==(const EClaimsSettings&) const = default;
};

struct SettingsCategory {
    QString DepartmentCode;
    QString UserCategory;
    bool operator==(const SettingsCategory&) const = default;
};

}  // namespace eclaims
