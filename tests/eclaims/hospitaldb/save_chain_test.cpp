#include <gtest/gtest.h>

#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/transmission_fixture.h"

namespace db = eclaims::modLocalDBData;
using testsupport::ClaimsFixture;

namespace {

struct SaveChains : ClaimsFixture {
    void SetUp() override {
        ClaimsFixture::SetUp();
        empty({"MEDICARE.tbMedIndexNumber"});
        conn->Execute("INSERT INTO MEDICARE.tbMedPatient (IdNum) VALUES ('A1')");
    }
    QString admission() {
        return rows(
                   "SELECT TransmittalNum, TransDate FROM MEDICARE.tbMedPatient "
                   "WHERE IdNum = 'A1'")
            .join(";");
    }
};

TEST_F(SaveChains, AReaderThatHitsItsFailureRuleInsideAChainMakesTheChainKeepNothing) {
    // A NULL counter cannot be read: the number it gives is "", and nothing may be stored
    // on the strength of it.
    conn->Execute("INSERT INTO MEDICARE.tbMedIndexNumber (TransNum) VALUES (NULL)");
    {
        db::SaveChain chain;
        const QString number = db::GetTransmittalCounter();
        EXPECT_EQ(number, "");
        EXPECT_TRUE(chain.Failed());
        db::UpdateTransmittalNumber("A1", number, "03/09/2026");
        EXPECT_FALSE(chain.Commit());
    }
    EXPECT_EQ(admission(), "<null>|<null>");
    EXPECT_EQ(scalar("SELECT TransNum FROM MEDICARE.tbMedIndexNumber"), "<null>");
    EXPECT_EQ(failures().size(), 1);

    // A flag that is not a flag fails its reader after the chain has already written: the
    // write is not kept either.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, PatientHasSuffix) VALUES ('A1', "
        "'yes')");
    {
        db::SaveChain chain;
        db::UpdateTransmittalNumber("A1", "260001", "03/09/2026");
        EXPECT_FALSE(db::HasNameSuffix("A1", true));
        EXPECT_FALSE(chain.Commit());
    }
    EXPECT_EQ(admission(), "<null>|<null>");
    EXPECT_EQ(failures().size(), 2);

    // Outside a chain the same failure breaks nothing that comes after it.
    EXPECT_FALSE(db::HasNameSuffix("A1", true));
    {
        db::SaveChain chain;
        db::UpdateTransmittalNumber("A1", "260001", "03/09/2026");
        EXPECT_TRUE(chain.Commit());
    }
    EXPECT_EQ(db::GetTransmittalNumber("A1"), "260001");
    EXPECT_EQ(failures().size(), 3);
}

}  // namespace
