#pragma once
// Finding another program's top-level window by its title and asking it to close, as a module
// that runs inside its host does when the user leaves the host from the module. Lives in the
// gui library.

#include <QString>

class QWidget;

namespace platform::ui {

// The first top-level window whose title is exactly `title`; nullptr when there is none.
QWidget* findTopLevelWindow(const QString& title);

// Posts a close request to the top-level window titled `title`: the window closes once the
// event loop runs again, as if its close box had been pressed (it may still refuse). False when
// no such window exists.
bool closeTopLevelWindow(const QString& title);

}  // namespace platform::ui
