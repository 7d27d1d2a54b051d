#pragma once
// Window helpers for the test programs with windows: the scripted modal runner that every
// sandbox installs, and screenshots of windows rendered offscreen.

#include <QString>

#include "platform/ui/modal.h"
#include "support/support.h"

class QWidget;

namespace testsupport {

// Makes every sandbox made from now on install a fresh scripted modal runner (and remove it
// when it goes). The entry of a program with windows calls it once.
void useScriptedModalRunner();

// Renders a window offscreen into <build>/screenshots/<name>.png and returns the path
// ("" when it could not be written).
QString saveScreenshot(QWidget* w, const QString& name);

}  // namespace testsupport
