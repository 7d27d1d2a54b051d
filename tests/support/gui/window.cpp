/*
 * Connects the sandbox's modal hooks to a scripted runner and saves rendered windows as image
 * files.
 */
#include "support/gui/window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace testsupport {

void useScriptedModalRunner() {
    Sandbox::ModalHooks hooks;
    hooks.install = [] {
        // The installed runner and the returned one are the same object, so whatever is scripted
        // on one acts on the other.
        auto runner = std::make_shared<platform::ui::ScriptedModalRunner>();
        platform::ui::installModalRunner(runner);
        return runner;
    };
    hooks.uninstall = [] { platform::ui::installModalRunner(nullptr); };
    Sandbox::setModalHooks(hooks);
}

QString saveScreenshot(QWidget* w, const QString& name) {
    if (!w) return {};
    if (!w->isVisible()) w->show();
    // Lets pending layout and paint events run before the grab.
    QApplication::processEvents();
    const QString path = buildPath("screenshots/" + name + ".png");
    QDir().mkpath(QFileInfo(path).absolutePath());
    return w->grab().save(path) ? path : QString();
}

}  // namespace testsupport
