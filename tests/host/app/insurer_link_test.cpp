/*
 * Points a fresh hospital copy and the gateway configuration at an insurer's base address, then
 * reads the tables and the file back to see the paths built on it. Hospital and component folder
 * are set up anew for each test.
 */
#include <gtest/gtest.h>

#include "eclaims/shell/clsEClaims.h"
#include "host/app/insurer_link.h"
#include "host/app/module_startup.h"
#include "host/app/open_hospital.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "support/support.h"

namespace {

struct InsurerLink : ::testing::Test {
    testsupport::Sandbox sandbox;
    testsupport::TempDir data;
    host::Hospital hospital;
    void SetUp() override {
        host::freshHospitalCopy(data.path());
        hospital = host::openHospital(data.path());
    }
    // Returns the first column of each row as text; a NULL becomes an empty string.
    QStringList column(const QString& sql) {
        QStringList out;
        for (auto rs = hospital.connection->OpenClient(sql); !rs.eof(); rs.moveNext())
            out << rs.value(0).toString();
        return out;
    }
    QString endpoint() {
        return eclaims::ReadGatewayEndpoint(
            platform::os::joinPath(sandbox.componentFolder(), eclaims::kGatewayConfigFile));
    }
};

TEST_F(InsurerLink, PointsTheSettingsServersAndGatewayAtTheRunningInsurerAgainAndAgain) {
    host::installComponentFiles(sandbox.componentFolder());
    // The second round starts from the addresses the first one wrote, so replacing must not depend
    // on the original values.
    for (const char* base : {"http://127.0.0.1:41234", "http://127.0.0.1:41999"}) {
        host::pointAtInsurer(*hospital.connection, sandbox.componentFolder(), base);
        // With DISTINCT, a single result means that no settings row kept another address.
        EXPECT_EQ(column("SELECT DISTINCT PdfCloudStorageUri FROM MEDICARE.tbMedEClaimsSettings"),
                  (QStringList{QString(base) + "/storage/upload"}));
        EXPECT_EQ(
            column("SELECT DISTINCT ClaimStatusCountStorageUri FROM MEDICARE.tbMedEClaimsSettings"),
            (QStringList{QString(base) + "/claim-counts"}));
        // The second server in name order keeps its own address on port 8091; just the other two
        // are moved.
        EXPECT_EQ(
            column("SELECT ServerUrl FROM MEDICARE.tbMedEclaimsServerList ORDER BY ServerName"),
            (QStringList{QString(base) + "/storage/upload", "http://127.0.0.1:8091/storage/upload",
                         QString(base) + "/claims-service"}));
        EXPECT_EQ(endpoint(), QString(base) + "/claims-service");
    }
}

TEST_F(InsurerLink, WritesAMissingGatewayConfigurationAndRefusesANonAddress) {
    // No component files were installed here, so the configuration file has to be created. The
    // closing slash of the base must not be doubled in the endpoint.
    host::pointAtInsurer(*hospital.connection, sandbox.componentFolder(), "http://127.0.0.1:5000/");
    EXPECT_EQ(endpoint(), "http://127.0.0.1:5000/claims-service");
    EXPECT_THROW(host::pointAtInsurer(*hospital.connection, sandbox.componentFolder(), "nowhere"),
                 host::HospitalError);
}

}  // namespace
