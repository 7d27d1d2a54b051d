#pragma once
// The host's start of the claims module: the files it puts into the component's folder on
// first start, and the module's Initialize over the open hospital with a report of what it
// settled.

#include <QString>

namespace eclaims {
class clsEClaims;
}

namespace host {

struct Hospital;

// Copies into the component folder, when missing there, the claim-status synchronising
// program and the gateway's configuration file found beside the host program. With no
// configuration file anywhere, writes one whose endpoint is the loopback address of the
// stand-in insurer. Returns the names of the files put in.
QStringList installComponentFiles(const QString& componentFolder);

// Hands the hospital's objects to the module, runs Initialize and reports the settled user
// category, the gateway endpoint, the switches that are on and the user's rights. Never shows
// a password. Errors of Initialize pass to the caller.
QString startClaimsModule(const Hospital& hospital);
// The same on the host's own module object, which it keeps to open the module's windows.
QString startClaimsModule(const Hospital& hospital, eclaims::clsEClaims& module);

// The endpoint written when no gateway configuration file is at hand.
inline constexpr const char* kLoopbackEndpoint = "http://127.0.0.1:8090/eclaims";

}  // namespace host
