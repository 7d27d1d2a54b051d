#pragma once
// Shared test helpers.

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "platform/ui/modal.h"
#include "platform/ui/scripted_ui.h"

class QWidget;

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
// temporary folder, installs the scripted ui service and modal runner, and restores all of it
// (and the real clock) at the end of the scope.
class Sandbox {
  public:
    Sandbox();
    ~Sandbox();
    QString root() const { return tmp_.path(); }
    QString componentFolder() const;
    platform::ui::ScriptedService& ui() { return *ui_; }
    platform::ui::ScriptedModalRunner& modal() { return *modal_; }

  private:
    TempDir tmp_;
    std::shared_ptr<platform::ui::ScriptedService> ui_;
    std::shared_ptr<platform::ui::ScriptedModalRunner> modal_;
};

// Reads a whole file (empty when missing).
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// Renders a window offscreen into <build>/screenshots/<name>.png and returns the path
// ("" when it could not be written).
QString saveScreenshot(QWidget* w, const QString& name);

// Source folder of the project and the build folder (for screenshots).
QString sourcePath(const QString& relative);
QString buildPath(const QString& relative);

}  // namespace testsupport

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
