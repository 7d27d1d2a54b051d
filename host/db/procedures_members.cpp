#include "host/db/procedures.h"
#include "platform/db/db.h"

namespace host {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

namespace {

// Medic_SaveMemberRelationship (IdNum, MemberNumber, Relationship): the member of an
// admission and the patient's relation to that member, one row per admission.
Recordset saveMemberRelationship(Connection& db, const Params& p) {
    if (p.size() != 3)
        throw platform::db::DbError(
            QString("Procedure Medic_SaveMemberRelationship expects 3 parameters, got %1.")
                .arg(p.size()));
    Connection::Transaction tx(db);
    db.Execute("DELETE FROM MEDICARE.tbMedRelationship WHERE IDNum = ?", {p[0]});
    db.Execute(
        "INSERT INTO MEDICARE.tbMedRelationship (IDNum, MemberNumber, Relationship) "
        "VALUES (?, ?, ?)",
        {p[0], p[1], p[2]});
    tx.commit();
    return {};
}

}  // namespace

void registerMemberProcedures(Connection& db) {
    db.RegisterProcedure("Medic_SaveMemberRelationship", saveMemberRelationship);
}

}  // namespace host
