#pragma once
// The hospital's stored procedures, as the stand-in server offers them: each is registered
// with the connection by name and called with its parameters in order.
//
// One function per area registers that area's procedures; registerProcedures (catalog.cpp)
// calls them all. A new area adds its function here and one line to that list.

namespace platform::db {
class Connection;
}

namespace host {

// Registers every stored procedure of the hospital with the connection.
void registerProcedures(platform::db::Connection& db);

// Members and their admissions (procedures_members.cpp).
void registerMemberProcedures(platform::db::Connection& db);

}  // namespace host
