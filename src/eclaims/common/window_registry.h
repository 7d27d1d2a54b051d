#pragma once
// How one room opens another's window. A built window is reached through a typed opener: a
// WindowSlot in its subsystem's public header, filled by that subsystem's gui/install.cpp, so a
// core caller (the entry class) names the window's input and output records and never a
// widget. Windows whose subsystem is not built yet are opened by name through the registry
// below. Either way, until a window is installed its opener tells the user it is not.
//
// A by-name opener receives the values its window is given before it is shown (by the names
// of the window's properties) and returns the values read back after it has closed.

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
// Shows that message.
void ShowWindowNotInstalled(const QString& name);

// A typed opener: what goes in, what comes back. Until its window is installed, Open shows the
// not-installed message and answers the empty Out.
template <class In, class Out>
class WindowSlot {
  public:
    using Opener = std::function<Out(const In&)>;
    explicit WindowSlot(const char* name) : name_(name) {}
    void Install(Opener opener) { opener_ = std::move(opener); }
    void Uninstall() { opener_ = nullptr; }
    bool IsInstalled() const { return static_cast<bool>(opener_); }
    Out Open(const In& in = {}) const {
        if (!opener_) {
            ShowWindowNotInstalled(name_);
            return Out{};
        }
        return opener_(in);
    }
    QString Name() const { return name_; }

  private:
    QString name_;
    Opener opener_;
};

// For windows that take or give nothing.
struct NoWindowData {};

}  // namespace eclaims
