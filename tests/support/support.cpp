#include "support.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

#include "platform/os/os.h"

namespace testsupport {

TempDir::TempDir() {
    dir_.setAutoRemove(true);
}

Sandbox::Sandbox()
    : ui_(std::make_shared<platform::ui::ScriptedService>()),
      modal_(std::make_shared<platform::ui::ScriptedModalRunner>()) {
    namespace os = platform::os;
    QDir(root()).mkpath("component");
    QDir(root()).mkpath("documents");
    QDir(root()).mkpath("temp");
    QDir(root()).mkpath("appdata");
    os::setComponentFolder(componentFolder());
    os::setSpecialFolder(os::SpecialFolder::Documents, tmp_.file("documents"));
    os::setSpecialFolder(os::SpecialFolder::Temporary, tmp_.file("temp"));
    os::setSpecialFolder(os::SpecialFolder::AppData, tmp_.file("appdata"));
    os::setUserSettingsFile(tmp_.file("user-settings.ini"));
    platform::ui::install(ui_);
    platform::ui::installModalRunner(modal_);
}

Sandbox::~Sandbox() {
    namespace os = platform::os;
    os::setComponentFolder({});
    os::setSpecialFolder(os::SpecialFolder::Documents, {});
    os::setSpecialFolder(os::SpecialFolder::Temporary, {});
    os::setSpecialFolder(os::SpecialFolder::AppData, {});
    os::setUserSettingsFile({});
    os::setClock(QDateTime());
    os::setDesktopOpener({});
    os::setProgramStarter({});
    platform::ui::install(nullptr);
    platform::ui::installModalRunner(nullptr);
}

QString Sandbox::componentFolder() const {
    return tmp_.file("component");
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

QString saveScreenshot(QWidget* w, const QString& name) {
    if (!w) return {};
    if (!w->isVisible()) w->show();
    QApplication::processEvents();
    const QString path = buildPath("screenshots/" + name + ".png");
    QDir().mkpath(QFileInfo(path).absolutePath());
    return w->grab().save(path) ? path : QString();
}

QString sourcePath(const QString& relative) {
    return QDir(ECLAIMS_SOURCE_DIR).filePath(relative);
}
QString buildPath(const QString& relative) {
    return QDir(ECLAIMS_BINARY_DIR).filePath(relative);
}

}  // namespace testsupport
