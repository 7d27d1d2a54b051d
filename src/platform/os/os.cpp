#include "platform/os/os.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <map>
#include <memory>

namespace platform::os {

namespace {

struct State {
    QMutex mutex;
    QString componentFolder;
    std::map<SpecialFolder, QString> special;
    QString settingsFile;
    QDateTime fixedClock;
    std::function<bool(const QString&)> opener;
    std::function<bool(const QString&, const QStringList&, const QString&)> starter;
};

State& state() {
    static State s;
    return s;
}

QString ensure(const QString& folder) {
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

std::unique_ptr<QSettings> openSettings() {
    State& s = state();
    if (!s.settingsFile.isEmpty())
        return std::make_unique<QSettings>(s.settingsFile, QSettings::IniFormat);
    return std::make_unique<QSettings>("QUELTA", "ECLAIMS");
}

}  // namespace

QString componentFolder() {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    if (!s.componentFolder.isEmpty()) return s.componentFolder;
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setComponentFolder(const QString& folder) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.componentFolder = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString specialFolder(SpecialFolder which) {
    State& s = state();
    QString folder;
    {
        QMutexLocker lock(&s.mutex);
        auto it = s.special.find(which);
        if (it != s.special.end()) folder = it->second;
    }
    if (folder.isEmpty()) {
        switch (which) {
            case SpecialFolder::Documents:
                folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
                break;
            case SpecialFolder::Temporary:
                folder = QDir::tempPath();
                break;
            case SpecialFolder::AppData:
                folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
                break;
        }
    }
    return ensure(folder);
}

void setSpecialFolder(SpecialFolder which, const QString& folder) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    if (folder.isEmpty())
        s.special.erase(which);
    else
        s.special[which] = QDir(folder).absolutePath();
}

QString joinPath(const QString& a, const QString& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return QDir::cleanPath(a + QDir::separator() + b);
}

QString joinPath(std::initializer_list<QString> parts) {
    QString out;
    for (const QString& p : parts) out = joinPath(out, p);
    return out;
}

QString safeFileName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        const bool bad = c.unicode() < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' ||
                         c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
        out += bad ? QChar('_') : c;
    }
    while (out.contains("..")) out.replace("..", "_");
    out = out.trimmed();
    if (out.isEmpty() || out == ".") out = "_";
    return out;
}

QVariant userSetting(const QString& section, const QString& key, const QVariant& fallback) {
    auto s = openSettings();
    return s->value(section + "/" + key, fallback);
}

void setUserSetting(const QString& section, const QString& key, const QVariant& value) {
    auto s = openSettings();
    s->setValue(section + "/" + key, value);
    s->sync();
}

void setUserSettingsFile(const QString& iniFile) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.settingsFile = iniFile;
}

QDateTime now() {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    if (s.fixedClock.isValid()) return s.fixedClock;
    return QDateTime::currentDateTime();
}

QDate today() {
    return now().date();
}

void setClock(const QDateTime& fixed) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.fixedClock = fixed;
}

bool startDetached(const QString& program, const QStringList& args, const QString& workingFolder) {
    std::function<bool(const QString&, const QStringList&, const QString&)> starter;
    {
        State& s = state();
        QMutexLocker lock(&s.mutex);
        starter = s.starter;
    }
    if (starter) return starter(program, args, workingFolder);
    return QProcess::startDetached(program, args, workingFolder);
}

RunResult run(const QString& program, const QStringList& args, int timeoutMs) {
    RunResult r;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(timeoutMs)) return r;
    r.started = true;
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) {
        p.kill();
        p.waitForFinished(1000);
    }
    r.output = p.readAll();
    r.exitCode = r.finished ? p.exitCode() : -1;
    return r;
}

bool openWithDesktop(const QString& pathOrUrl) {
    std::function<bool(const QString&)> opener;
    {
        State& s = state();
        QMutexLocker lock(&s.mutex);
        opener = s.opener;
    }
    if (opener) return opener(pathOrUrl);
    return QProcess::startDetached("xdg-open", {pathOrUrl});
}

void setDesktopOpener(std::function<bool(const QString&)> opener) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.opener = std::move(opener);
}

void setProgramStarter(
    std::function<bool(const QString&, const QStringList&, const QString&)> starter) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.starter = std::move(starter);
}

}  // namespace platform::os
