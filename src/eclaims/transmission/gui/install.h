#pragma once
// Installs the claim transmission subsystem's windows behind their typed openers
// (transmission.h).

namespace eclaims {

void InstallTransmissionWindows();
void UninstallTransmissionWindows();

}  // namespace eclaims
