/*
 * Settings are kept one row per user category: a row is loaded into a record, and an edited record
 * is written back to the row of its own category. The credentials and the claim count check do not
 * load a row themselves; they rely on the global settings record, so it must be filled before they
 * are called. Apart from the loading of a row, the yes-or-no look-ups and the save run under the
 * failure rule and give False when they fail.
 */
#include "eclaims/hospitaldb/settings.h"

#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "platform/os/os.h"

namespace eclaims::modLocalDBData {

// Not wrapped in Guarded, unlike the save: a database error passes on to the caller. A category
// without a row gives a default record, so an empty UserCategory in the result tells that nothing
// was found.
EClaimsSettings LoadEClaimsSettings(const QString& UserCategory) {
    Recordset rs = Db().OpenClient(
        "SELECT HospitalEmail, HospitalCode, SoapUserId, SoapUserPw, PdfCloudStorageUri, "
        "PdfCloudStorageUserId, PdfCloudStorageUserPw, XmlEncryptDecryptPw, UserCategory, "
        "AccreditationNumber, CertificateId, COALESCE(IsDemoMode, 0) AS IsDemoMode, "
        "COALESCE(IsEncryptXmlPayLoadData, 0) AS IsEncryptXmlPayLoadData, HospitalName, "
        "CloudDescription, ClaimStatusCountStorageUri "
        "FROM MEDICARE.tbMedEClaimsSettings WHERE UserCategory = ?",
        {UserCategory});
    EClaimsSettings s;
    if (rs.recordCount() <= 0) return s;
    s.HospitalEmail = ReadTextKeepCase(rs, "HospitalEmail");
    s.HospitalCode = ReadTextKeepCase(rs, "HospitalCode");
    s.SoapUserId = ReadTextKeepCase(rs, "SoapUserId");
    s.SoapUserPw = ReadTextKeepCase(rs, "SoapUserPw");
    s.PdfCloudStorageUri = ReadTextKeepCase(rs, "PdfCloudStorageUri");
    s.PdfCloudStorageUserId = ReadTextKeepCase(rs, "PdfCloudStorageUserId");
    s.PdfCloudStorageUserPw = ReadTextKeepCase(rs, "PdfCloudStorageUserPw");
    s.XmlEncryptDecryptPw = ReadTextKeepCase(rs, "XmlEncryptDecryptPw");
    s.UserCategory = ReadTextKeepCase(rs, "UserCategory");
    s.AccreditationNumber = ReadTextKeepCase(rs, "AccreditationNumber");
    s.CertificateId = ReadTextKeepCase(rs, "CertificateId");
    s.IsDemoMode = rs.boolean("IsDemoMode");
    s.IsEncryptXmlPayLoadData = rs.boolean("IsEncryptXmlPayLoadData");
    s.HospitalName = ReadText(rs, "HospitalName");
    s.CloudDescription = ReadTextKeepCase(rs, "CloudDescription");
    s.ClaimStatusCountStorageUri = ReadTextKeepCase(rs, "ClaimStatusCountStorageUri");
    return s;
}

bool SaveEClaimsSettings(const EClaimsSettings& Settings) {
    return Guarded<bool>([&] {
        // The record's category is both the new value and the search key, so this cannot move a
        // row to another category. CertificateId, IsDemoMode, CloudDescription and
        // ClaimStatusCountStorageUri are loaded but not written here; changes to them in the
        // record stay in memory.
        const int changed = Db().Execute(
            "UPDATE MEDICARE.tbMedEClaimsSettings SET HospitalEmail = ?, HospitalName = ?, "
            "AccreditationNumber = ?, HospitalCode = ?, SoapUserId = ?, SoapUserPw = ?, "
            "PdfCloudStorageUri = ?, PdfCloudStorageUserId = ?, PdfCloudStorageUserPw = ?, "
            "UserCategory = ?, XmlEncryptDecryptPw = ?, IsEncryptXmlPayLoadData = ? "
            "WHERE UserCategory = ?",
            {Settings.HospitalEmail, Settings.HospitalName, Settings.AccreditationNumber,
             Settings.HospitalCode, Settings.SoapUserId, Settings.SoapUserPw,
             Settings.PdfCloudStorageUri, Settings.PdfCloudStorageUserId,
             Settings.PdfCloudStorageUserPw, Settings.UserCategory, Settings.XmlEncryptDecryptPw,
             Settings.IsEncryptXmlPayLoadData ? 1 : 0, Settings.UserCategory});
        // No row is inserted for an unknown category: the update then touches nothing and the
        // result is False without a message.
        return changed > 0;
    });
}

ServiceCredentials GetServiceCredentials() {
    // Filled by position, so the order must match the fields of ServiceCredentials; swapping two
    // of these texts would still compile.
    return {gEClaimsSettings.SoapUserId, gEClaimsSettings.SoapUserPw,
            gEClaimsSettings.HospitalCode};
}

QList<SettingsCategory> GetSettingsCategories() {
    // The query sets no order, so callers cannot count on the sequence of the categories.
    return LoadList<SettingsCategory>(
        "SELECT DepartmentCode, UserCategory FROM MEDICARE.tbMedEClaimsSettings", {},
        [](const Recordset& rs) {
            return SettingsCategory{rs.text("DepartmentCode"), rs.text("UserCategory")};
        });
}

bool IsEmployeeInDepartment(const QString& EmployeeID, const QString& DepartmentID) {
    return Guarded<bool>([&] {
        Recordset rs = Db().OpenClient(
            "SELECT DepartmentID AS Value FROM PASSWORD.tbPasswordMain "
            "WHERE EmployeeID = ? AND DepartmentID = ?",
            {EmployeeID, DepartmentID});
        return rs.recordCount() > 0;
    });
}

bool IsClaimCountUploadedToday() {
    return Guarded<bool>([&] {
        // The day is read as every stored date is, so that a day written in another layout
        // counts too; a text that is no date fails the read and is reported.
        Recordset rs = Db().OpenServer(
            "SELECT LastClaimCountUploadDate FROM MEDICARE.tbMedEClaimsSettings "
            "WHERE HospitalCode = ?",
            {gEClaimsSettings.HospitalCode});
        // Taken once, so that every row is compared with the same day even when the loop runs over
        // midnight.
        const QDate today = platform::os::today();
        // Several rows may carry the same hospital code, and one with today's day is enough. The
        // time is dropped: an upload stored as 08:15 today still matches at 17:00. Rows after the
        // match are not read, so an unreadable date is reported only when it comes before one.
        for (; !rs.eof(); rs.moveNext())
            if (ReadStoredDate(rs, "LastClaimCountUploadDate").date() == today) return true;
        return false;
    });
}

}  // namespace eclaims::modLocalDBData
