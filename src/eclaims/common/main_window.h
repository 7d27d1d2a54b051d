#pragma once
// The module's main window as the rooms below the shell open it: the dashboard's
// "&E-Claims Services" hands back to it, and the entry class shows it. The shell fills it
// (shell/gui/install.cpp); until then it says the window is not installed.

#include "eclaims/common/window_registry.h"

namespace eclaims {

// "Quelta v-Idodev", the main window, modeless. A main window already open is brought forward,
// not made again.
extern WindowSlot<NoWindowData, NoWindowData> MainWindow;

}  // namespace eclaims
