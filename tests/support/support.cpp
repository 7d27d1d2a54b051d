/*
 * Gives a test its own surroundings by pointing process-wide settings at a temporary folder. The
 * destructor hands over empty values, not the earlier ones, so sandboxes must not overlap: the end
 * of one clears the settings of the other.
 */
#include "support.h"

#include <QFile>
#include <QFileInfo>

#include "platform/os/os.h"

namespace testsupport {

namespace {
// Built on first use, so hooks can be set even from another file's static initialiser.
Sandbox::ModalHooks& modalHooks() {
    static Sandbox::ModalHooks hooks;
    return hooks;
}
}  // namespace

// Reaches the sandboxes made later; one already alive keeps its runner, but its destructor calls
// the `uninstall` set by then.
void Sandbox::setModalHooks(ModalHooks hooks) {
    modalHooks() = hooks;
}

TempDir::TempDir() {
    dir_.setAutoRemove(true);
}

// The modal hook runs among the member initialisers, before any folder is redirected. Without a
// hook `modal_` stays null, and modal() must not be called.
Sandbox::Sandbox()
    : ui_(std::make_shared<platform::ui::ScriptedService>()),
      modal_(modalHooks().install ? modalHooks().install() : nullptr) {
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
    // Tests never start the desktop's programs (a PDF viewer for every printed report); one that
    // looks at what is opened, or at a desktop without a viewer, installs its own opener.
    os::setDesktopOpener([](const QString&) { return true; });
    platform::ui::install(ui_);
}

Sandbox::~Sandbox() {
    namespace os = platform::os;
    os::setComponentFolder({});
    os::setSpecialFolder(os::SpecialFolder::Documents, {});
    os::setSpecialFolder(os::SpecialFolder::Temporary, {});
    os::setSpecialFolder(os::SpecialFolder::AppData, {});
    os::setUserSettingsFile({});
    // The constructor leaves the clock and the program starter alone; both are reset here in case
    // the test set them.
    os::setClock(QDateTime());
    os::setDesktopOpener({});
    os::setProgramStarter({});
    platform::ui::install(nullptr);
    // The runner itself is still held here: `modal_` is released only after this body ends.
    if (modal_ && modalHooks().uninstall) modalHooks().uninstall();
}

QString Sandbox::componentFolder() const {
    return tmp_.file("component");
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened and an empty one look the same to the caller.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // QFile creates the file but not its parent folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

QString sourcePath(const QString& relative) {
    return QDir(ECLAIMS_SOURCE_DIR).filePath(relative);
}
QString buildPath(const QString& relative) {
    return QDir(ECLAIMS_BINARY_DIR).filePath(relative);
}

}  // namespace testsupport
