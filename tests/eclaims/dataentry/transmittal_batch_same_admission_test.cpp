// Two workstations saving the same admission at once: whichever saves first draws the
// admission's number, the other finds it and keeps it, so the counter moves on once and no
// drawn number is lost.

#include <gtest/gtest.h>

#include <barrier>

#include "eclaims/dataentry/transmittal_batch.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/transmission_fixture.h"
#include "eclaims/workstations_fixture.h"

namespace {

namespace db = eclaims::modLocalDBData;
namespace de = eclaims::dataentry;

struct SameAdmissionOnWorkstations : testsupport::ClaimsFixture {};

TEST_F(SameAdmissionOnWorkstations, TwoSavesAtOnceDrawOneNumber) {
    conn->Execute("DELETE FROM MEDICARE.tbMedIndexNumber");
    conn->Execute("INSERT INTO MEDICARE.tbMedIndexNumber (TransNum) VALUES ('700')");
    conn->Execute("INSERT INTO MEDICARE.tbMedPatient (IdNum) VALUES ('SAME-1')");
    eclaims::gQueltaUser = std::make_shared<testsupport::WorkstationsUser>(conn);
    constexpr int kRounds = 150;
    std::barrier together(2);
    QStringList stored[2];
    testsupport::onWorkstations(data.path(), 2, [&](int w) {
        for (int i = 0; i < kRounds; ++i) {
            // Between rounds the admission leaves its batch again (workstation 0 clears it
            // while workstation 1 waits).
            together.arrive_and_wait();
            if (w == 0) db::UpdateTransmittalNumber("SAME-1", QString(), QString());
            together.arrive_and_wait();
            // Each workstation opened the window while the admission was in no batch, so
            // both show the counter they read then.
            stored[w] << de::SaveTransmittalBatch("SAME-1", "SHOWN", QDate(2026, 3, 14));
        }
    });
    // One number drawn per round: the counter moved on kRounds times, never twice in a round.
    EXPECT_EQ(db::GetTransmittalCounter(), QString::number(700 + kRounds));
    int agreeing = 0;
    for (int i = 0; i < kRounds; ++i) {
        // The later save found the number and stored the batch shown, or drew it itself.
        const QString a = stored[0].value(i), b = stored[1].value(i);
        if (a == b || a == "SHOWN" || b == "SHOWN") ++agreeing;
    }
    EXPECT_EQ(agreeing, kRounds);
    EXPECT_FALSE(ui().anyShown());
}

}  // namespace
