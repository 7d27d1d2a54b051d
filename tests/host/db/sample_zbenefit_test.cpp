// The sample hospital's benefit sections: a few sent claims are Z-benefit claims with their
// package code, every other claim an all-case-rate claim, with and without supporting
// documents.

#include <gtest/gtest.h>

#include "host/db/hospital.h"
#include "host/db/procedures.h"
#include "platform/db/db.h"
#include "support/support.h"

using platform::db::Connection;

namespace {

TEST(SampleZBenefitClaims, AFewSentClaimsCarryTheirPackageAndTheOthersAreAllCaseRate) {
    testsupport::TempDir dir;
    host::freshHospitalCopy(dir.path());
    std::shared_ptr<Connection> db = Connection::open(dir.path());
    host::registerProcedures(*db);

    auto rs = db->OpenClient(
        "SELECT p.IdNum AS IdNum, p.TransmittalNum AS TransmittalNum, "
        "COALESCE(c.ZBPCode, '') AS Code, (SELECT COUNT(*) FROM "
        "MEDICARE.tbMedSupportingDocuments s WHERE s.IdNum = p.IdNum AND s.IsRequired = 0) AS Docs "
        "FROM MEDICARE.tbMedPatient p JOIN MEDICARE.tbMedConfinementInfo c ON c.IdNum = p.IdNum "
        "ORDER BY p.IdNum");
    int zBenefit = 0, withDocuments = 0, withoutDocuments = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const QString idNum = rs.text("IdNum");
        auto row = db->CallProcedure("MEDICARE..MedicRep_IndividualXML", {idNum});
        ASSERT_FALSE(row.eof()) << idNum.toStdString();
        const QString code = rs.text("Code");
        EXPECT_EQ(row.text("ZBenefitCode"), code);
        if (!code.isEmpty()) {
            ++zBenefit;
            EXPECT_TRUE(code.startsWith('Z')) << code.toStdString();
            EXPECT_FALSE(rs.isNull("TransmittalNum")) << idNum.toStdString();
            EXPECT_EQ(row.text("PhilhealthClaimType"), "Z-BENEFIT");
        } else {
            EXPECT_EQ(row.text("PhilhealthClaimType"), "ALL-CASE-RATE");
            ++(rs.integer("Docs") > 0 ? withDocuments : withoutDocuments);
        }
    }
    EXPECT_GE(zBenefit, 2);
    EXPECT_LE(zBenefit, 5);
    EXPECT_GT(withDocuments, 0);
    EXPECT_GT(withoutDocuments, 0);
}

}  // namespace
