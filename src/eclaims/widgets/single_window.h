#pragma once
// The windows the module shows once at most (the main window, the dashboard): their openers
// look for a window of the class already on screen and bring it forward instead of making
// another, so no caller can leave two of them open.

#include <QApplication>
#include <QWidget>

namespace eclaims {

// The visible top-level window of class W, or nullptr when none is open.
template <class W>
W* ShownWindowOf() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<W*>(w); shown && shown->isVisible()) return shown;
    return nullptr;
}

// Brings an open window to the front: restored when minimised, raised and made active.
void BringForward(QWidget* w);

}  // namespace eclaims
