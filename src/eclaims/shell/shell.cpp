#include "eclaims/shell/shell.h"

namespace eclaims {

WindowSlot<NoWindowData, NoWindowData> MainWindow{"frmEClaims"};
WindowSlot<NoWindowData, NoWindowData> SettingsWindow{"frmEClaimSettings"};

}  // namespace eclaims
