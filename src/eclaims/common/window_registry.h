#pragma once
// How one room opens another's window: through a typed opener, a WindowSlot in the opened
// room's public header (or, for the main window that the dashboard hands back to, in this
// floor's main_window.h), filled by that room's gui/install.cpp. The caller names the window's
// input and output records and never a widget, so core callers (the entry class) open windows
// too. Until a window is installed its opener tells the user it is not.

#include <QString>
#include <functional>

namespace eclaims {

// The message an opener whose window is not installed shows.
QString WindowNotInstalledMessage(const QString& name);
// Shows that message (an information box).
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
    // The window's class name, as the not-installed message names it.
    QString Name() const { return name_; }

  private:
    QString name_;
    Opener opener_;
};

// For windows that take or give nothing.
struct NoWindowData {};

}  // namespace eclaims
