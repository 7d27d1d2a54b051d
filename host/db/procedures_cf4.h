#pragma once
// The stored procedure that the CF4 clinical record reads (procedures_cf4.cpp):
// MedicRep_Cf4Xml (section, admission number), the rows of one section of the admission.

namespace platform::db {
class Connection;
}

namespace host {

void registerCf4Procedures(platform::db::Connection& db);

}  // namespace host
