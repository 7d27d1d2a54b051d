#pragma once
// The shell's windows as the entry class opens them: typed openers filled by
// shell/gui/install.cpp; until then an opener says the window is not installed.

#include "eclaims/common/window_registry.h"

namespace eclaims {

// "Quelta v-Idodev", the main window, modeless.
extern WindowSlot<NoWindowData, NoWindowData> MainWindow;
// "Electronic Claims Settings", modal.
extern WindowSlot<NoWindowData, NoWindowData> SettingsWindow;

}  // namespace eclaims
