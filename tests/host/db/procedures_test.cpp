#include <gtest/gtest.h>

#include "host/db/hospital.h"
#include "host/db/procedures.h"
#include "platform/db/db.h"
#include "support/support.h"

using platform::db::Connection;
using platform::db::DbError;

namespace {

class StoredProcedures : public ::testing::Test {
  protected:
    void SetUp() override {
        host::freshHospitalCopy(dir.path());
        db = Connection::open(dir.path());
        host::registerProcedures(*db);
        auto rs = db->OpenClient(
            "SELECT IDNum, MemberNumber FROM MEDICARE.tbMedRelationship WHERE Relationship = ''");
        ASSERT_FALSE(rs.eof());
        idNum = rs.text("IDNum");
        memberNumber = rs.text("MemberNumber");
    }
    // The admission's relationship rows as "member|relationship".
    QStringList relationships() {
        QStringList out;
        auto rs = db->OpenClient(
            "SELECT MemberNumber, Relationship FROM MEDICARE.tbMedRelationship WHERE IDNum = ?",
            {idNum});
        for (; !rs.eof(); rs.moveNext())
            out << rs.text("MemberNumber") + "|" + rs.text("Relationship");
        return out;
    }
    testsupport::TempDir dir;
    std::shared_ptr<Connection> db;
    QString idNum, memberNumber;
};

}  // namespace

TEST_F(StoredProcedures, SaveMemberRelationshipTakesItsParametersInOrder) {
    db->CallProcedure("Medic_SaveMemberRelationship", {idNum, "190012345678", "S"});
    EXPECT_EQ(relationships(), QStringList{"190012345678|S"});
    // Saved again, the admission still has one member.
    db->CallProcedure("Medic_SaveMemberRelationship", {idNum, memberNumber, ""});
    EXPECT_EQ(relationships(), QStringList{memberNumber + "|"});
}

TEST_F(StoredProcedures, SaveMemberRelationshipThatFailsKeepsTheStoredRow) {
    const QStringList before = relationships();
    ASSERT_EQ(before.size(), 1);
    EXPECT_THROW(db->CallProcedure("Medic_SaveMemberRelationship", {idNum, "190012345678"}),
                 DbError);
    db->InjectFailure("INSERT INTO MEDICARE.tbMedRelationship");
    EXPECT_THROW(db->CallProcedure("Medic_SaveMemberRelationship", {idNum, "190012345678", "S"}),
                 DbError);
    db->InjectFailure({});
    EXPECT_EQ(relationships(), before);
}
