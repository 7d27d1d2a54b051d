// The data entry's save of new admissions on two workstations at once: each save runs its
// database steps and the batch rule in one chain, and no two admissions take one number.

#include <gtest/gtest.h>

#include <barrier>

#include "eclaims/dataentry/diagnosis_lines.h"
#include "eclaims/dataentry/transmittal_batch.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/transmission_fixture.h"
#include "eclaims/workstations_fixture.h"

namespace {

namespace db = eclaims::modLocalDBData;
namespace de = eclaims::dataentry;

struct DataEntryBatchOnWorkstations : testsupport::ClaimsFixture {};

TEST_F(DataEntryBatchOnWorkstations, TwoSavesOfNewAdmissionsAtOnceNeverTakeOneNumber) {
    conn->Execute("DELETE FROM MEDICARE.tbMedIndexNumber");
    conn->Execute("INSERT INTO MEDICARE.tbMedIndexNumber (TransNum) VALUES ('500')");
    constexpr int kSaves = 20;
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < kSaves; ++i)
            conn->Execute("INSERT INTO MEDICARE.tbMedPatient (IdNum) VALUES (?)",
                          {QString("W%1-%2").arg(w).arg(i)});
    eclaims::gQueltaUser = std::make_shared<testsupport::WorkstationsUser>(conn);
    std::barrier together(2);
    QStringList stored[2];
    bool kept[2] = {true, true};
    testsupport::onWorkstations(data.path(), 2, [&](int w) {
        for (int i = 0; i < kSaves; ++i) {
            const QString idNum = QString("W%1-%2").arg(w).arg(i);
            together.arrive_and_wait();
            // The window's save: its other steps first, the batch rule last, one chain; both
            // workstations showed the same counter when they opened.
            db::SaveChain chain;
            eclaims::Diagnosis d;
            d.DiagId = 1;
            d.DiagnosisText = "PNEUMONIA";
            d.IcdCode = "J18.9";
            de::ReplaceDiagnoses(idNum, {d});
            stored[w] << de::SaveTransmittalBatch(idNum, "500", QDate(2026, 3, 14));
            kept[w] = chain.Commit() && kept[w];
        }
    });
    EXPECT_TRUE(kept[0] && kept[1]);
    QStringList all = stored[0] + stored[1];
    all.removeDuplicates();
    EXPECT_EQ(all.size(), 2 * kSaves);
    EXPECT_FALSE(all.contains(""));
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT TransmittalNum) FROM MEDICARE.tbMedPatient "
                     "WHERE IdNum LIKE 'W%'"),
              QString::number(2 * kSaves));
    EXPECT_EQ(db::GetTransmittalCounter(), QString::number(500 + 2 * kSaves));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MEDICARE.tbMedDiagnosis WHERE IdNum LIKE 'W%'"),
              QString::number(2 * kSaves));
    EXPECT_FALSE(ui().anyShown());
}

}  // namespace
