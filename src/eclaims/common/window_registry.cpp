#include "eclaims/common/window_registry.h"

#include <map>

#include "platform/ui/ui.h"

namespace eclaims {

namespace {
std::map<QString, WindowOpener>& registry() {
    static std::map<QString, WindowOpener> r;
    return r;
}
}  // namespace

void RegisterWindow(const QString& name, WindowOpener opener) {
    registry()[name] = std::move(opener);
}

void UnregisterWindow(const QString& name) {
    registry().erase(name);
}

bool IsWindowRegistered(const QString& name) {
    return registry().count(name) > 0;
}

QString WindowNotInstalledMessage(const QString& name) {
    return QString("The window \"%1\" is not installed.").arg(name);
}

void ShowWindowNotInstalled(const QString& name) {
    platform::ui::information(WindowNotInstalledMessage(name));
}

QVariantMap OpenWindow(const QString& name, const QVariantMap& in) {
    auto it = registry().find(name);
    if (it == registry().end() || !it->second) {
        ShowWindowNotInstalled(name);
        return {};
    }
    return it->second(in);
}

}  // namespace eclaims
