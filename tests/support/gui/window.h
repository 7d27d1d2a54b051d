#pragma once
// Window helpers for the test programs with windows: the scripted modal runner that every
// sandbox installs, acting on a window while its opener has it open, stand-ins for windows
// behind their typed openers, and screenshots of windows rendered offscreen.

#include <QApplication>
#include <QString>
#include <QTest>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <vector>

#include "eclaims/common/window_registry.h"
#include "platform/ui/modal.h"
#include "support/support.h"

namespace testsupport {

// Makes every sandbox made from now on install a fresh scripted modal runner (and remove it
// when it goes). The entry of a program with windows calls it once.
void useScriptedModalRunner();

// Renders a window offscreen into <build>/screenshots/<name>.png and returns the path
// ("" when it could not be written).
QString saveScreenshot(QWidget* w, const QString& name);

// Runs `script` on the window of class W when its opener shows it modally: the window is shown
// (offscreen) first, so that closing it is seen.
template <class W>
void whenOpened(Sandbox& sandbox, const QString& name, std::function<void(W&)> script) {
    sandbox.modal().onRun(name, [script](QWidget* w) {
        w->show();
        script(*static_cast<W*>(w));
    });
}
// The same for a window whose objectName is its class name.
template <class W>
void whenOpened(Sandbox& sandbox, std::function<void(W&)> script) {
    whenOpened<W>(sandbox, QString::fromLatin1(W::staticMetaObject.className()).section("::", -1),
                  std::move(script));
}

// Shows a window offscreen as the active window, so that focus and keys reach it.
inline void showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    (void)QTest::qWaitForWindowExposed(&w);
    QCoreApplication::processEvents();
}

// Stand-ins behind typed openers that record each opening by the window's name.
class WindowStandIns {
  public:
    struct Opening {
        QString name;
        QVariantMap in;
    };
    ~WindowStandIns() {
        for (const auto& undo : uninstall_) undo();
    }
    // Installs a stand-in behind a typed opener that records its opening by the window's name.
    template <class In, class Out>
    void add(eclaims::WindowSlot<In, Out>& slot) {
        add(slot, [](const In&) { return QVariantMap{}; });
    }
    // The same, recording what the opening was given as `describe` tells it.
    template <class In, class Out>
    void add(eclaims::WindowSlot<In, Out>& slot,
             std::function<QVariantMap(const std::type_identity_t<In>&)> describe) {
        uninstall_.push_back([&slot] { slot.Uninstall(); });
        slot.Install([this, name = slot.Name(), describe](const In& in) {
            openings.append({name, describe(in)});
            return Out{};
        });
    }
    // The same, recording what the opener was given as the values `describe` names.
    template <class In, class Out>
    void add(eclaims::WindowSlot<In, Out>& slot, std::function<QVariantMap(const In&)> describe) {
        uninstall_.push_back([&slot] { slot.Uninstall(); });
        slot.Install([this, name = slot.Name(), describe](const In& in) {
            openings.append({name, describe(in)});
            return Out{};
        });
    }
    QStringList opened() const {
        QStringList n;
        for (const Opening& o : openings) n << o.name;
        return n;
    }
    // What the last opening of a window was given (empty when it was not opened).
    QVariantMap inOf(const QString& name) const {
        for (auto it = openings.crbegin(); it != openings.crend(); ++it)
            if (it->name == name) return it->in;
        return {};
    }
    QList<Opening> openings;

  private:
    std::vector<std::function<void()>> uninstall_;
};

}  // namespace testsupport
