#pragma once
// Shared test helpers that need no widget: temporary folders, files, the sandbox with the
// scripted ui. The window helpers are in support/gui/.

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "platform/ui/scripted_ui.h"

namespace platform::ui {
class ScriptedModalRunner;
}

namespace testsupport {

// A temporary folder removed at the end of the test.
class TempDir {
  public:
    TempDir();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

  private:
    QTemporaryDir dir_;
};

// Points the component folder, the special folders and the user settings store at a fresh
// temporary folder, installs the scripted ui service and, in a program with windows, the
// scripted modal runner, and restores all of it (and the real clock) at the end of the scope.
class Sandbox {
  public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    QString root() const { return tmp_.path(); }
    QString componentFolder() const;
    platform::ui::ScriptedService& ui() { return *ui_; }
    // The scripted modal runner; only a program with windows has one (support/gui/window.h).
    platform::ui::ScriptedModalRunner& modal() { return *modal_; }

    // How a program with windows installs the scripted modal runner in every sandbox: `install`
    // runs when a sandbox is made and returns the runner, `uninstall` when it goes.
    struct ModalHooks {
        std::shared_ptr<platform::ui::ScriptedModalRunner> (*install)() = nullptr;
        void (*uninstall)() = nullptr;
    };
    static void setModalHooks(ModalHooks hooks);

  private:
    TempDir tmp_;
    std::shared_ptr<platform::ui::ScriptedService> ui_;
    std::shared_ptr<platform::ui::ScriptedModalRunner> modal_;
};

// Reads a whole file (empty when missing).
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// Source folder of the project and the build folder (for screenshots).
QString sourcePath(const QString& relative);
QString buildPath(const QString& relative);

}  // namespace testsupport

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
