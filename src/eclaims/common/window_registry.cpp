#include "eclaims/common/window_registry.h"

#include "platform/ui/ui.h"

namespace eclaims {

QString WindowNotInstalledMessage(const QString& name) {
    return QString("The window \"%1\" is not installed.").arg(name);
}

void ShowWindowNotInstalled(const QString& name) {
    platform::ui::information(WindowNotInstalledMessage(name));
}

}  // namespace eclaims
