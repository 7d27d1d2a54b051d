#pragma once
// The stored procedures that the statement of account and the CF5 document read
// (procedures_soa.cpp): MedicRep_ESOAXml and MedicRep_CF5Xml (section, admission number,
// employee code), the rows of one section of the admission.

namespace platform::db {
class Connection;
}

namespace host {

void registerSoaProcedures(platform::db::Connection& db);

}  // namespace host
