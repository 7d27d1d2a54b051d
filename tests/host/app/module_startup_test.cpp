#include <gtest/gtest.h>

#include <QRegularExpression>

#include "eclaims/common/globals.h"
#include "eclaims/shell/clsEClaims.h"
#include "eclaims/transmission/claimstatus_sync.h"
#include "host/app/module_startup.h"
#include "host/app/open_hospital.h"
#include "platform/os/os.h"
#include "support/module.h"
#include "support/support.h"

namespace {

struct ModuleStartup : ::testing::Test {
    testsupport::ModuleWorld sandbox;
    testsupport::TempDir data;
    QStringList startedWith;
    void SetUp() override {
        host::freshHospitalCopy(data.path());
        eclaims::setClaimStatusSyncStarter(
            [this](const QString&, const QStringList& args, const QString&) {
                startedWith = args;
                return true;
            });
    }
    void TearDown() override {
        eclaims::setClaimStatusSyncStarter({});
        sandbox.reset();
    }
};

TEST_F(ModuleStartup, ReportsTheSettledStateOfTheSampleHospitalWithoutPasswords) {
    const QStringList installed = host::installComponentFiles(sandbox.componentFolder());
    EXPECT_TRUE(installed.contains(eclaims::kGatewayConfigFile));
    EXPECT_TRUE(host::installComponentFiles(sandbox.componentFolder()).isEmpty());  // once

    host::Hospital hospital = host::openHospital(data.path());
    const QString report = host::startClaimsModule(hospital);
    EXPECT_TRUE(report.contains("User category: HOSPITAL")) << report.toStdString();
    EXPECT_TRUE(report.contains(QString("Gateway endpoint: ") + host::kLoopbackEndpoint));
    EXPECT_TRUE(report.contains("    ClaimStatusSyncSwitch\n"));
    EXPECT_FALSE(report.contains("EsoaSwitch"));
    EXPECT_TRUE(report.contains(QRegularExpression("ClaimSubmissionRight +yes")));
    EXPECT_TRUE(report.contains(QRegularExpression("FinalEligibilityCallRight +no")));
    for (const QString& secret :
         {eclaims::gEClaimsSettings.SoapUserPw, eclaims::gEClaimsSettings.PdfCloudStorageUserPw,
          eclaims::gEClaimsSettings.XmlEncryptDecryptPw}) {
        ASSERT_FALSE(secret.isEmpty());
        EXPECT_FALSE(report.contains(secret));
        EXPECT_FALSE(startedWith.contains(secret));
    }
    EXPECT_EQ(startedWith.size(), 3);
}

TEST_F(ModuleStartup, TheReportedEndpointLeavesOutAnAccountInTheAddress) {
    testsupport::writeFile(
        platform::os::joinPath(sandbox.componentFolder(), eclaims::kGatewayConfigFile),
        "<configuration><client><endpoint address=\"http://ws-user:Gw-s3cret@127.0.0.1:8090/"
        "eclaims\" /></client></configuration>");
    host::installComponentFiles(sandbox.componentFolder());
    host::Hospital hospital = host::openHospital(data.path());
    const QString report = host::startClaimsModule(hospital);
    EXPECT_TRUE(report.contains("Gateway endpoint: http://127.0.0.1:8090/eclaims\n"))
        << report.toStdString();
    EXPECT_FALSE(report.contains("Gw-s3cret"));
    EXPECT_FALSE(report.contains("ws-user"));
}

}  // namespace
