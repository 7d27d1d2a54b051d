#include "eclaims/common/main_window.h"

namespace eclaims {

WindowSlot<NoWindowData, NoWindowData> MainWindow{"frmEClaims"};

}  // namespace eclaims
