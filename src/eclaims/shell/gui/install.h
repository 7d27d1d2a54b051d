#pragma once
// The windows of the module's own library that the entry class opens by name: the main window,
// the settings window, the case-rate search and the doctor accreditation-number window. The
// entry class lives in the core library and reaches them through the window registry; a
// program with windows installs them once, before its first Open... call.

namespace eclaims {

// Registers "frmEClaims" (modeless), "frmEClaimSettings", "frmCaseRateSearch" (in: SearchType,
// KeyWords; out: result) and "frmDocAccredicationNumberUtility" (in: TaxNumber, LastName,
// FirstName, MiddleName, Suffix, BirthDate; out: PhilHealthNum).
void InstallShellWindows();

}  // namespace eclaims
