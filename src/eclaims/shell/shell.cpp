/*
 * Defines the settings window's slot, which is filled and emptied by the install functions.
 */
#include "eclaims/shell/shell.h"

namespace eclaims {

WindowSlot<NoWindowData, NoWindowData> SettingsWindow{"frmEClaimSettings"};

}  // namespace eclaims
