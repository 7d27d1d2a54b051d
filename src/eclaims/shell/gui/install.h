#pragma once
// Installs the module's windows: each subsystem's gui/install.cpp behind its typed openers. A
// program with windows calls InstallModuleWindows once, before its first Open... call.

namespace eclaims {

// The shell's own windows (shell.h).
void InstallShellWindows();
// Every subsystem's windows, the shell's included, and the claim document builder.
void InstallModuleWindows();
// Takes every window and the builder out again (a program that installed them for a while,
// such as a test).
void UninstallModuleWindows();

}  // namespace eclaims
