/*
 * Answers for folders, settings, the clock and the desktop come from overrides kept in one
 * process-wide State, with Qt as the fallback where none is set. Setters only store, and readers
 * look the override up at call time, so a change holds from the next call on. Callbacks are copied
 * out under the mutex and called after it is released. run and startDetachedWithInput consult no
 * override and start real processes. The file name functions use no state: safeFileName replaces
 * characters, fitFileName limits the length and capUtf8 makes the cut.
 */
#include "platform/os/os.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <map>
#include <memory>

namespace platform::os {

namespace {

// The overrides. An empty string, a missing map entry, an invalid date or an empty function each
// mean "not set", so no separate flags are needed.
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
    // Built on first use, so a call made while other static objects are still being constructed
    // finds it ready.
    static State s;
    return s;
}

QString ensure(const QString& folder) {
    // mkpath succeeds on a folder that already exists, so this can run on each call. The path is
    // returned whether or not the folder could be made.
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

// A new QSettings for each call, so a changed settings file takes effect at the next read or
// write.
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
    // applicationDirPath needs the application object; before that exists the working folder
    // stands in.
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setComponentFolder(const QString& folder) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    // Made absolute now, so a later change of the working folder does not move it.
    s.componentFolder = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString specialFolder(SpecialFolder which) {
    State& s = state();
    QString folder;
    {
        // The lock covers only the lookup; the disk work in ensure runs without it.
        QMutexLocker lock(&s.mutex);
        auto it = s.special.find(which);
        if (it != s.special.end()) folder = it->second;
    }
    if (folder.isEmpty()) {
        // There is no default branch: an enumerator added without a case leaves the folder empty,
        // and ensure then creates nothing.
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
    // cleanPath also resolves ".." and doubled separators: "/a/b" with "../c" gives "/a/c", and
    // "/a" with "/b" gives "/a/b", so an absolute second piece does not replace the first. When
    // one piece is empty the other comes back uncleaned.
    return QDir::cleanPath(a + QDir::separator() + b);
}

QString joinPath(std::initializer_list<QString> parts) {
    QString out;
    for (const QString& p : parts) out = joinPath(out, p);
    return out;
}

QString safeFileName(const QString& name, int maxBytes) {
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        const bool bad = c.unicode() < 0x20 || c.unicode() == 0x7f || c == '/' || c == '\\' ||
                         c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
                         c == '|';
        out += bad ? QChar('_') : c;
    }
    while (out.contains("..")) out.replace("..", "_");
    // Trimming comes before fitting, so that a point behind leading blanks is seen as a leading
    // point: " .x" becomes ".x" and then "_x". Tabs and line breaks are already '_' by now and are
    // not trimmed.
    return fitFileName(out.trimmed(), maxBytes);
}

QString capUtf8(const QString& text, int maxBytes) {
    if (text.toUtf8().size() <= maxBytes) return text;
    // Adds up whole graphemes until the next one would pass the limit. "a" followed by "e" with a
    // combining accent is 1 + 3 bytes; with maxBytes 3 the second grapheme brings the sum to 4, so
    // only "a" is kept. A first grapheme that is too long gives an empty text.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0, bytes = 0;
    // toNextBoundary returns -1 after the last boundary, which ends the loop.
    for (qsizetype from = 0, to = graphemes.toNextBoundary(); to > 0;
         from = to, to = graphemes.toNextBoundary()) {
        bytes += QStringView(text).sliced(from, to - from).toUtf8().size();
        if (bytes > maxBytes) break;
        fits = to;
    }
    return text.left(fits);
}

QString fitFileName(const QString& name, int maxBytes) {
    // Longer extensions are no extension a program would open the file by.
    constexpr int kExtensionBytes = 16;
    QString out = name;
    if (out.startsWith('.')) out[0] = '_';
    if (out.toUtf8().size() > maxBytes) {
        const qsizetype dot = out.lastIndexOf('.');
        const QString extension = dot > 0 ? out.mid(dot) : QString();
        const int extensionBytes = int(extension.toUtf8().size());
        // The extension counts with its point, and must leave at least one byte for the name. With
        // maxBytes 10, "longreport.pdf" keeps ".pdf" (4 bytes) and 6 bytes of the name:
        // "longre.pdf". Otherwise the whole name is cut as plain text and the extension may go.
        if (!extension.isEmpty() && extensionBytes <= kExtensionBytes && extensionBytes < maxBytes)
            out = capUtf8(out.left(dot), maxBytes - extensionBytes) + extension;
        else
            out = capUtf8(out, maxBytes);
    }
    // The cut can leave nothing when the first character alone is over the limit.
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
    // Writes the value out at once instead of leaving it to a later moment chosen by QSettings.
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
    // Goes through now(), so a fixed clock sets the date as well.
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
        // Copied so that the call below runs unlocked: QMutex is not recursive, and a starter that
        // called back into a locking function here would otherwise deadlock.
        starter = s.starter;
    }
    if (starter) return starter(program, args, workingFolder);
    return QProcess::startDetached(program, args, workingFolder);
}

bool startDetachedWithInput(const QString& program, const QStringList& args,
                            const QString& workingFolder, const QByteArray& input) {
    int fds[2];
    // Close-on-exec keeps both ends from leaking into the started program. A write end left open
    // there would keep it from ever seeing the end of its input.
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    // The whole input goes into the pipe before the start, so nothing waits on the program; a
    // write end that would block means the input is too large for the pipe.
    bool written = ::fcntl(fds[1], F_SETFL, O_NONBLOCK) == 0;
    // write may take only part of the input, so the loop goes on from `done`; an interrupted call
    // is repeated. A full pipe gives -1 and ends the loop with `written` false, and the program is
    // then not started. Empty input skips the loop, and the program reads end of file at once.
    for (qsizetype done = 0; written && done < input.size();) {
        const ssize_t n = ::write(fds[1], input.constData() + done, size_t(input.size() - done));
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += n;
    }
    bool started = false;
    if (written) {
        QProcess process;
        process.setProgram(program);
        process.setArguments(args);
        process.setWorkingDirectory(workingFolder);
        // The read end is opened again as the program's standard input; the write end stays
        // open until the start is done, so that opening never waits for a writer.
        process.setStandardInputFile(QStringLiteral("/proc/self/fd/%1").arg(fds[0]));
        started = process.startDetached();
    }
    ::close(fds[0]);
    ::close(fds[1]);
    return started;
}

RunResult run(const QString& program, const QStringList& args, int timeoutMs) {
    RunResult r;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // The time-out applies to the start and to the run separately, and a kill adds up to one
    // second: with 3000 the call can take about 7 seconds.
    if (!p.waitForStarted(timeoutMs)) return r;
    r.started = true;
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) {
        p.kill();
        p.waitForFinished(1000);
    }
    // Read after a kill too, so what the program wrote before the time-out is kept.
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
    const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
    if (xdgOpen.isEmpty()) return false;
    // xdg-open starts whether or not the desktop has a program for a file's type, and then
    // fails where nobody sees it; so the desktop is asked first.
    const QFileInfo file(pathOrUrl);
    // An address is no existing file, so it skips this check and goes straight to xdg-open.
    if (file.isFile()) {
        const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
        if (!xdgMime.isEmpty()) {
            const QString type = QMimeDatabase().mimeTypeForFile(file).name();
            const RunResult r = run(xdgMime, {"query", "default", type}, 3000);
            // Only a completed query with an empty answer refuses the file. A query that timed out
            // or did not start proves nothing, so the opening is still tried.
            if (r.finished && r.output.trimmed().isEmpty()) return false;
        }
    }
    // True means that xdg-open started, not that the file was shown. This launch does not pass
    // through the program starter.
    return QProcess::startDetached(xdgOpen, {pathOrUrl});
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
