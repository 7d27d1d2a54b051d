#pragma once
// Installs the eligibility subsystem's windows behind their typed openers (eligibility.h) and
// under the names the main window still opens them by.

namespace eclaims {

void InstallEligibilityWindows();
void UninstallEligibilityWindows();

}  // namespace eclaims
