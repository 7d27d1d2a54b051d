#pragma once
// Installs the claim document subsystem's windows behind their typed openers
// (claimdoc_windows.h).

namespace eclaims {

void InstallClaimDocumentWindows();
void UninstallClaimDocumentWindows();

}  // namespace eclaims
