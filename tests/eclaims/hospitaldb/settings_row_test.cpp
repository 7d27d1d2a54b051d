/*
 * Puts settings rows into the fixture's database, runs the load, save and query functions of the
 * settings module on them, and compares the returned records, the table and the messages recorded
 * by ui(). GetServiceCredentials and IsClaimCountUploadedToday take no arguments and work from the
 * global gEClaimsSettings, so a test fills that global before it calls them. Loading passes its
 * errors on to the caller, while a failed save or category list becomes a message with a false or
 * empty result.
 */
#include <gtest/gtest.h>

#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/startup_fixture.h"
#include "platform/os/os.h"

using namespace eclaims;
namespace db = eclaims::modLocalDBData;
using testsupport::StartupFixture;

namespace {

using SettingsRowTest = StartupFixture;

TEST_F(SettingsRowTest, LoadsTheFirstRowOfTheCategoryTrimmedWithTheHospitalNameInUpperCase) {
    // Both rows have the category OPD and differ in hospital code, so H0002 in the result shows
    // that the first row was taken. Expected values that are not given here, such as the e-mail
    // and the passwords, come from the fixture.
    addSettings({.department = "D1",
                 .category = "OPD",
                 .hospitalCode = "H0002",
                 .demo = 1,
                 .encrypt = 5,
                 .hospitalName = " Sample hospital "});
    addSettings({.department = "D2", .category = "OPD", .hospitalCode = "H0003"});

    const EClaimsSettings s = db::LoadEClaimsSettings("opd");  // the server ignores case
    EXPECT_EQ(s.HospitalCode, "H0002");
    EXPECT_EQ(s.HospitalEmail, "claims@hospital.example");
    // User id and passwords keep their case; only the hospital name and the category are expected
    // in capitals.
    EXPECT_EQ(s.SoapUserId, "soapUser");
    EXPECT_EQ(s.SoapUserPw, "Soap Pw");
    EXPECT_EQ(s.PdfCloudStorageUserPw, "store pw");
    EXPECT_EQ(s.XmlEncryptDecryptPw, "xml pw");
    EXPECT_EQ(s.UserCategory, "OPD");
    EXPECT_EQ(s.AccreditationNumber, "ACC-1");
    EXPECT_EQ(s.CertificateId, "CERT-1");
    EXPECT_EQ(s.HospitalName, "SAMPLE HOSPITAL");
    EXPECT_EQ(s.CloudDescription, "Cloud");
    EXPECT_EQ(s.ClaimStatusCountStorageUri, "http://counts.example/up");
    EXPECT_TRUE(s.IsDemoMode);
    // The flag was stored as 5, so the load must not compare it with 1.
    EXPECT_TRUE(s.IsEncryptXmlPayLoadData);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(SettingsRowTest, NullFlagsLoadFalseAndAMissingCategoryLoadsAnEmptyRecord) {
    // An empty QVariant is stored as NULL, which has to read as false instead of failing the load.
    addSettings({.department = "D1", .category = "ER", .demo = QVariant(), .encrypt = QVariant()});
    const EClaimsSettings er = db::LoadEClaimsSettings("ER");
    EXPECT_FALSE(er.IsDemoMode);
    EXPECT_FALSE(er.IsEncryptXmlPayLoadData);

    EXPECT_EQ(db::LoadEClaimsSettings("NOSUCH"), EClaimsSettings{});
    // Loading a missing category replaces the whole global, so the credentials become three empty
    // strings.
    gEClaimsSettings = db::LoadEClaimsSettings("NOSUCH");
    EXPECT_EQ(db::GetServiceCredentials(), (ServiceCredentials{"", "", ""}));
}

TEST_F(SettingsRowTest, LoadLetsItsErrorsPassWithoutAMessage) {
    // Without the table the query itself fails. That must reach the caller as an exception, unlike
    // a missing category, which gives an empty record.
    conn->ExecuteScript("DROP TABLE MEDICARE.tbMedEClaimsSettings;");
    EXPECT_THROW(db::LoadEClaimsSettings("HOSPITAL"), std::exception);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(SettingsRowTest, CredentialsFollowTheLoadedSettings) {
    addSettings({.department = "D1", .category = "HOSPITAL", .hospitalCode = "H0009"});
    gEClaimsSettings = db::LoadEClaimsSettings("HOSPITAL");
    EXPECT_EQ(db::GetServiceCredentials(), (ServiceCredentials{"soapUser", "Soap Pw", "H0009"}));
}

TEST_F(SettingsRowTest, SaveWritesTheEditableColumnsAndLeavesTheOthers) {
    addSettings({.department = "D1", .category = "HOSPITAL", .demo = 1});
    EClaimsSettings s = db::LoadEClaimsSettings("HOSPITAL");
    s.HospitalEmail = "new@hospital.example";
    s.HospitalName = "New Name";
    // The apostrophe would end a quoted SQL literal early, so it comes back only if the value is
    // kept apart from the statement.
    s.SoapUserPw = "O'Brien pw";
    s.IsEncryptXmlPayLoadData = true;
    s.IsDemoMode = false;         // never written
    s.CertificateId = "CHANGED";  // never written
    EXPECT_TRUE(db::SaveEClaimsSettings(s));

    // The name comes back as NEW NAME because the load raises its case, so this check does not
    // tell in which case it was stored.
    const EClaimsSettings back = db::LoadEClaimsSettings("HOSPITAL");
    EXPECT_EQ(back.HospitalEmail, "new@hospital.example");
    EXPECT_EQ(back.HospitalName, "NEW NAME");
    EXPECT_EQ(back.SoapUserPw, "O'Brien pw");
    EXPECT_TRUE(back.IsEncryptXmlPayLoadData);
    EXPECT_TRUE(back.IsDemoMode);
    EXPECT_EQ(back.CertificateId, "CERT-1");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(SettingsRowTest, SaveOfACategoryWithoutARowOrAFailedSaveIsNotReportedAsSaved) {
    addSettings({.department = "D1", .category = "HOSPITAL"});
    EClaimsSettings s = db::LoadEClaimsSettings("HOSPITAL");
    // The save finds its row by UserCategory. NOSUCH matches none, so the result is false without
    // a message, and the count of 1 below shows that no row was added instead.
    s.UserCategory = "NOSUCH";
    EXPECT_FALSE(db::SaveEClaimsSettings(s));
    EXPECT_FALSE(ui().anyShown());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MEDICARE.tbMedEClaimsSettings"), "1");

    s.UserCategory = "HOSPITAL";
    s.SoapUserPw = "secret-that-must-not-show";
    // The message must be the server's text and nothing more, which keeps the password in the
    // record off the screen.
    conn->InjectFailure("UPDATE MEDICARE.tbMedEClaimsSettings", "disk I/O error");
    EXPECT_FALSE(db::SaveEClaimsSettings(s));
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_EQ(ui().last().text, "disk I/O error");
}

TEST_F(SettingsRowTest, CategoriesComeInServerOrderAndANullFailsTheWholeList) {
    addSettings({.department = "D1", .category = "HOSPITAL"});
    addSettings({.department = "D2", .category = "OPD"});
    EXPECT_EQ(db::GetSettingsCategories(),
              (QList<SettingsCategory>{{"D1", "HOSPITAL"}, {"D2", "OPD"}}));

    // This row has no category. Reading it fails, and the two good rows before it are given up as
    // well.
    conn->Execute("INSERT INTO MEDICARE.tbMedEClaimsSettings (DepartmentCode) VALUES ('D3')");
    EXPECT_TRUE(db::GetSettingsCategories().isEmpty());
    EXPECT_EQ(ui().shown().size(), 1);
}

TEST_F(SettingsRowTest, EmployeeIsInADepartmentOnlyByAnExactPair) {
    addDepartment("EMP001", "D1");
    EXPECT_TRUE(db::IsEmployeeInDepartment("EMP001", "D1"));
    EXPECT_FALSE(db::IsEmployeeInDepartment("EMP001", "D2"));
    EXPECT_FALSE(db::IsEmployeeInDepartment("EMP002", "D1"));
    // The quotes are compared as part of the code, so this names an employee who has no row.
    EXPECT_FALSE(db::IsEmployeeInDepartment("EMP001' OR '1'='1", "D1"));
}

TEST_F(SettingsRowTest, ClaimCountUploadCountsOnlyTheServersCurrentDay) {
    // Fixes the current day for the cases below: midnight and 23:59:59 of 15 March count, one
    // second before that midnight does not.
    platform::os::setClock(QDateTime(QDate(2025, 3, 15), QTime(9, 30)));
    const struct {
        QVariant stored;
        bool expected;
    } cases[] = {
        {"2025-03-15 00:00:00", true},
        {"2025-03-15 23:59:59", true},
        {"2025-03-14 23:59:59", false},
        // Written in another layout, the day still counts.
        {"3/15/2025 2:05:00 PM", true},
        {"03/15/2025", true},
        {"2025-03-15T08:00:00.000", true},
        {"March 14, 2025", false},
        {QVariant(), false},
        {"", false},
    };
    for (const auto& c : cases) {
        // A row left from the case before would also belong to H0001 and could answer in place of
        // the new one.
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsSettings");
        addSettings({.department = "D1",
                     .category = "OTHER",
                     .hospitalCode = "H0001",
                     .lastUpload = c.stored});
        gEClaimsSettings.HospitalCode = "H0001";
        EXPECT_EQ(db::IsClaimCountUploadedToday(), c.expected) << c.stored.toString().toStdString();
        // The same row must not answer for another hospital; the code in the global decides.
        gEClaimsSettings.HospitalCode = "H0002";
        EXPECT_FALSE(db::IsClaimCountUploadedToday());
    }
    EXPECT_FALSE(ui().anyShown());

    // A text that is no date is reported, never taken for another day.
    conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsSettings");
    addSettings({.department = "D1",
                 .category = "OTHER",
                 .hospitalCode = "H0001",
                 .lastUpload = "NOT A DATE"});
    gEClaimsSettings.HospitalCode = "H0001";
    EXPECT_FALSE(db::IsClaimCountUploadedToday());
    // A NULL or empty time gave false silently, but an unreadable one gives false with a message.
    EXPECT_TRUE(ui().anyShown());
}

}  // namespace
