#pragma once
// Addresses the module shows (the status bar, start-up reports) without the account an address
// may carry in its user part: "http://user:pass@host/path" is shown as "http://host/path".

#include <QString>

namespace eclaims {

// `address` with its user part ("user:pass@" before the host) removed; everything else is kept
// as written. An address without a user part comes back unchanged.
QString AddressWithoutAccount(const QString& address);

}  // namespace eclaims
