// The stand-in procedures of the claim migration over the sample hospital: the export's main
// rows (those of the claim document with the claim's series number), the claim import of a
// migration document and the list of a series.

#include <gtest/gtest.h>

#include "host/db/hospital.h"
#include "host/db/procedures.h"
#include "platform/db/db.h"
#include "support/support.h"

using platform::db::Connection;
using platform::db::Recordset;

namespace {

class MigrationProcedures : public ::testing::Test {
  protected:
    void SetUp() override {
        host::freshHospitalCopy(dir.path());
        db = Connection::open(dir.path());
        host::registerProcedures(*db);
    }
    QString scalar(const QString& sql, const platform::db::Params& p = {}) {
        auto rs = db->OpenClient(sql, p);
        return rs.eof() ? QString() : rs.value(0).toString();
    }
    testsupport::TempDir dir;
    std::shared_ptr<Connection> db;
};

TEST_F(MigrationProcedures, TheExportRowsAreTheClaimDocumentsWithTheNewestSeriesNumber) {
    const QString transmittal = scalar(
        "SELECT TransmittalNum FROM MEDICARE.tbMedPatient WHERE TransmittalNum IS NOT NULL "
        "GROUP BY TransmittalNum HAVING COUNT(*) >= 2 ORDER BY TransmittalNum LIMIT 1");
    ASSERT_FALSE(transmittal.isEmpty());
    Recordset plain = db->CallProcedure("MEDICARE..MedicRep_PatientXML", {transmittal, "0"});
    Recordset migrate =
        db->CallProcedure("MEDICARE..MedicRep_Patient_Migrate_XML", {transmittal, "0"});
    EXPECT_EQ(migrate.columns(), plain.columns() + QStringList{"ClaimSeriesLhio"});
    EXPECT_EQ(migrate.recordCount(), plain.recordCount());

    const QString idNum = plain.text("PxID");
    db->Execute("DELETE FROM MEDICARE.tbMedElectronicClaims WHERE IdNum = ?", {idNum});
    EXPECT_TRUE(db->CallProcedure("MedicRep_Individual_Migrate_XML", {idNum})
                    .value("ClaimSeriesLhio")
                    .isNull());
    db->Execute(
        "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio, TransDate) VALUES "
        "(?, 'OLD', '2026-01-01 10:00:00'), (?, 'NEW', '2026-02-01 10:00:00')",
        {idNum, idNum});
    Recordset one = db->CallProcedure("MedicRep_Individual_Migrate_XML", {idNum});
    ASSERT_EQ(one.recordCount(), 1);
    EXPECT_EQ(one.text("ClaimSeriesLhio"), "NEW");
    EXPECT_EQ(one.text("PxID"), idNum);
}

TEST_F(MigrationProcedures, TheClaimImportKeepsEachClaimOnceAndTheListGivesTheSeries) {
    auto document = [](const QString& lastName) {
        return QString(
                   "<eCLAIMS pUserName=\"U\" pUserPassword=\"pw-never-kept\" pHospitalCode=\"H1\">"
                   "<eTRANSMITTAL pHospitalTransmittalNo=\"H1B9\"><CLAIM pClaimNumber=\"C1\" "
                   "pClaimSeriesLhio=\"S1\"><CF1 pMemberPIN=\"M1\" pMemberLastName=\"%1\" "
                   "pMemberFirstName=\"F\" pPatientPIN=\"P1\" pPatientLastName=\"PL\" "
                   "pPatientFirstName=\"PF\"/><CF2><DIAGNOSIS><DISCHARGE><ICDCODE "
                   "pICDCode=\"J18.9\"/><RVSCODES pRVSCode=\"10060\"/></DISCHARGE></DIAGNOSIS>"
                   "</CF2></CLAIM><CLAIM pClaimNumber=\"C2\" pClaimSeriesLhio=\"S2\"/>"
                   "</eTRANSMITTAL></eCLAIMS>")
            .arg(lastName);
    };
    db->CallProcedure("medicare..importclaimsList", {document("OLD")});
    db->CallProcedure("medicare..importclaimsList", {document("NEW")});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MEDICARE.tbMedImportedClaims"), "2");

    Recordset list = db->CallProcedure("medicare..LoadImportClaimsList", {"S1"});
    EXPECT_EQ(list.columns(),
              (QStringList{"ClaimSeriesLhio #", "ClaimNumber", "HospitalCode", "HospTransmittal #",
                           "Member #", "Member Last Name", "Member First Name", "Patient #",
                           "Patient Last Name", "Patient First Name", "ICD CODE", "RVS CODE"}));
    ASSERT_EQ(list.recordCount(), 1);
    QStringList values;
    for (int i = 0; i < list.fieldCount(); ++i) values << list.value(i).toString();
    EXPECT_EQ(values, (QStringList{"S1", "C1", "H1", "H1B9", "M1", "NEW", "F", "P1", "PL", "PF",
                                   "J18.9", "10060"}));
    EXPECT_EQ(db->CallProcedure("LoadImportClaimsList", {"S3"}).recordCount(), 0);
    // Nothing of the password is kept anywhere in the table.
    Recordset all = db->OpenClient("SELECT * FROM MEDICARE.tbMedImportedClaims");
    for (; !all.eof(); all.moveNext())
        for (int i = 0; i < all.fieldCount(); ++i)
            EXPECT_FALSE(all.value(i).toString().contains("pw-never-kept"));
    EXPECT_THROW(db->CallProcedure("importclaimsList", {"not a document"}), std::exception);
}

}  // namespace
