#include "eclaims/shell/claimstatus_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>

#include "eclaims/shell/host_objects.h"
#include "platform/os/os.h"

namespace eclaims {

namespace {

ClaimStatusSyncStarter& starterHook() {
    static ClaimStatusSyncStarter hook;
    return hook;
}

// A pipe holds far more than this without a reader, so writing never blocks.
constexpr qsizetype kMaxInputBytes = 4096;

// Starts the program detached, its standard input the read end of a pipe that already holds
// the password line; the write end is closed, so the program reads the line and then EOF.
bool startWithInput(const QString& program, const QStringList& arguments, const QString& password,
                    const QString& folder) {
    const QByteArray line = password.toUtf8() + '\n';
    if (line.size() > kMaxInputBytes) return false;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t n =
            ::write(fds[1], line.constData() + written, size_t(line.size() - written));
        if (n <= 0) break;
        written += n;
    }
    ::close(fds[1]);
    if (written != line.size()) {
        ::close(fds[0]);
        return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QString("/proc/self/fd/%1").arg(fds[0]));
    const bool started = process.startDetached();
    ::close(fds[0]);
    return started;
}

}  // namespace

QString ClaimStatusSyncProgramPath() {
    return platform::os::joinPath(platform::os::componentFolder(), kClaimStatusSyncProgram);
}

void StartClaimStatusSync(const QStringList& arguments, const QString& password) {
    const QString program = ClaimStatusSyncProgramPath();
    const QString folder = platform::os::componentFolder();
    bool started = false;
    if (const ClaimStatusSyncStarter& hook = starterHook()) {
        started = hook(program, arguments, password);
    } else {
        const QFileInfo info(program);
        started = info.isFile() && info.isExecutable() &&
                  startWithInput(program, arguments, password, folder);
    }
    if (!started) throw AutomationError(QString("File not found: \"%1\"").arg(program));
}

void setClaimStatusSyncStarter(ClaimStatusSyncStarter starter) {
    starterHook() = std::move(starter);
}

}  // namespace eclaims
