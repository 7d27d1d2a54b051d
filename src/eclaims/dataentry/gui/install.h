#pragma once
// Installs the claim data entry subsystem's windows behind their typed openers (dataentry.h).

namespace eclaims {

void InstallDataEntryWindows();
void UninstallDataEntryWindows();

}  // namespace eclaims
