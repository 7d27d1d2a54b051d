#pragma once
// The stored procedures that the claim document writer calls (procedures_claimdoc.cpp): the
// main rows of a transmittal or of one admission and the lists of a claim, each also under its
// "_StandAlone" name.

namespace platform::db {
class Connection;
}

namespace host {

void registerClaimDocumentProcedures(platform::db::Connection& db);
// The claim import of a migration file and the list of the claims it took over
// (procedures_migration.cpp).
void registerClaimImportProcedures(platform::db::Connection& db);

}  // namespace host
