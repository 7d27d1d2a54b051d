/*
 * Restores a minimised window before raising it; null is ignored.
 */
#include "eclaims/widgets/single_window.h"

namespace eclaims {

void BringForward(QWidget* w) {
    if (!w) return;
    if (w->isMinimized()) w->showNormal();
    w->raise();
    w->activateWindow();
}

}  // namespace eclaims
