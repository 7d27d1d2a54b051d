#pragma once
// The shell's windows as the entry class opens them: typed openers filled by
// shell/gui/install.cpp; until then an opener says the window is not installed.

#include "eclaims/common/main_window.h"
#include "eclaims/common/window_registry.h"

namespace eclaims {

// "Electronic Claims Settings", modal.
extern WindowSlot<NoWindowData, NoWindowData> SettingsWindow;

}  // namespace eclaims
