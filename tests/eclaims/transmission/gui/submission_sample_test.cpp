// The sample hospital's unsent batches as the claim submission window lists them.

#include "eclaims/transmission/gui/submission_fixture.h"

namespace {

using W = eclaims::frmElectronicClaimSubmission;

// Finds the unsent batches by SQL, then brings the submission window to each one and checks the
// flags of its claims. Member type, transmittal number and date travel from query to window as one
// text joined by "|". The window is one shared instance, so it is released after each batch, and
// again in TearDown before the base fixture goes, in case an ASSERT left the loop early.
struct SampleBatches : testsupport::HospitalFixtureOver<testsupport::HostHospital> {
    void TearDown() override {
        W::release();
        HospitalFixtureOver::TearDown();
    }
};

TEST_F(SampleBatches, TheLastDaysHoldUnsentBatchesOfTwoMemberTypes) {
    eclaims::gMedicareType = hospital.memberTypes;
    const QStringList batches = rows(
        "SELECT DISTINCT p.MemberType || '|' || p.TransmittalNum || '|' || substr(p.TransDate, 1, "
        "10) FROM MEDICARE.tbMedPatient p WHERE p.TransmittalNum IS NOT NULL AND NOT EXISTS "
        "(SELECT 1 FROM MEDICARE.tbMedeClaimsReceipt r WHERE r.IdNum = p.IdNum) ORDER BY 1");
    ASSERT_EQ(batches.size(), 2) << batches.join(", ").toStdString();
    EXPECT_NE(batches[0].section('|', 0, 0), batches[1].section('|', 0, 0));
    for (const QString& b : batches) {
        SCOPED_TRACE(b.toStdString());
        W& w = W::instance();
        w.Load();
        // Member types count from 1 and the list from 0: type 2 is index 1.
        w.cmbMemberType->setCurrentIndex(b.section('|', 0, 0).toInt() - 1);
        w.dtpTransmittalDate->setDate(QDate::fromString(b.section('|', 2, 2), "yyyy-MM-dd"));
        w.cmdDisplay_Click();
        const int row =
            testsupport::SubmissionFixture::rowOf(*w.grdBatchList, 1, b.section('|', 1, 1));
        ASSERT_GT(row, 0);
        w.grdBatchList->setRow(row);
        w.grdBatchList_Click();
        QStringList flags;
        // Leaves out the title row and the last row. A text ending in "/" has no claim series yet.
        for (int r = 1; r <= w.grdClaimList->Rows() - 2; ++r)
            flags << w.grdClaimList->TextMatrix(r, W::kWithDocuments) + "/" +
                         w.grdClaimList->TextMatrix(r, W::kFinalCall) + "/" +
                         w.grdClaimList->TextMatrix(r, W::kClaimSeries);
        EXPECT_EQ(flags.count("YES/YES/"), 2) << flags.join(" ").toStdString();
        EXPECT_EQ(flags.count("NO/YES/"), 1);
        EXPECT_EQ(flags.count("YES/NO/"), 1);
        W::release();
    }
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

}  // namespace
