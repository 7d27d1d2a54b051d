#pragma once
// Windows opened by name. The entry class and the main window open the windows of the claim
// subsystems through this registry, so that a window is reached once its subsystem registers
// it; until then its opener tells the user the window is not installed.
//
// An opener receives the values its window is given before it is shown (by the names of the
// window's properties) and returns the values read back after it has closed.

#include <QString>
#include <QVariantMap>
#include <functional>

namespace eclaims {

using WindowOpener = std::function<QVariantMap(const QVariantMap& in)>;

void RegisterWindow(const QString& name, WindowOpener opener);
void UnregisterWindow(const QString& name);
bool IsWindowRegistered(const QString& name);

// Opens the named window. A window nobody registered shows the information message
// "The window "<name>" is not installed." and gives an empty result.
QVariantMap OpenWindow(const QString& name, const QVariantMap& in = {});

// The message shown for a window that is not installed.
QString WindowNotInstalledMessage(const QString& name);

}  // namespace eclaims
