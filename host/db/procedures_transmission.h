#pragma once
// The hospital's functions of the transmission and supporting-document areas: whether an
// admission's CF4 clinical-record data and its statement-of-account data were verified
// (procedures_transmission.cpp).

namespace platform::db {
class Connection;
}

namespace host {

void registerTransmissionProcedures(platform::db::Connection& db);

}  // namespace host
