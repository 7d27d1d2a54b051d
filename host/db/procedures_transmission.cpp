#include "host/db/procedures_transmission.h"

#include "host/db/procedure_values.h"
#include "platform/db/db.h"

namespace host {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

namespace {

// The hospital's verification of an admission's data for one document (DocumentType "CF4"
// or "SOA"): 1 when verified, 0 when refused or never checked, NULL while a check is pending.
// A scalar function of the server; the stand-in offers it as one row with the column Value.
Recordset verification(Connection& db, const Params& p, const char* function,
                       const char* documentType) {
    proc::expectParams(function, p, 1);
    return db.OpenClient(
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM MEDICARE.tbMedEClaimsDataVerification "
        "                         WHERE IdNum = ? AND DocumentType = ?) "
        "THEN (SELECT IsVerified FROM MEDICARE.tbMedEClaimsDataVerification "
        "      WHERE IdNum = ? AND DocumentType = ?) "
        "ELSE 0 END AS Value",
        {proc::text(p, 0), QString(documentType), proc::text(p, 0), QString(documentType)});
}

}  // namespace

void registerTransmissionProcedures(Connection& db) {
    db.RegisterProcedure("fn_isCF4Verified", [](Connection& c, const Params& p) {
        return verification(c, p, "fn_isCF4Verified", "CF4");
    });
    db.RegisterProcedure("fn_isEsoaVerified", [](Connection& c, const Params& p) {
        return verification(c, p, "fn_isEsoaVerified", "SOA");
    });
}

}  // namespace host
