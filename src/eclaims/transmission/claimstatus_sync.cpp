/*
 * Starts the separate synchronising program, or hands the start to an installed hook. The period
 * start only formats its dates and goes through StartClaimStatusSync, which resolves the path and
 * turns a failed start into an exception. The hook is shared by the whole process, so it stays in
 * force until it is set again.
 */
#include "eclaims/transmission/claimstatus_sync.h"

#include <QFileInfo>

#include "eclaims/common/host_objects.h"
#include "platform/os/os.h"

namespace eclaims {

namespace {

// Built on first use and empty until set; the setter assigns through the returned reference.
ClaimStatusSyncStarter& starterHook() {
    static ClaimStatusSyncStarter hook;
    return hook;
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
        started =
            info.isFile() && info.isExecutable() &&
            platform::os::startDetachedWithInput(program, arguments, folder, password.toUtf8());
    }
    // One message covers a missing file, a file that is not executable, a failed start and a hook
    // that returned false.
    if (!started) throw AutomationError(QString("File not found: \"%1\"").arg(program));
}

void StartPeriodClaimStatusSync(const QString& hospitalCode, const QString& employeeCode,
                                const QDate& startDate, const QDate& endDate,
                                const QString& payloadPassword) {
    StartClaimStatusSync({hospitalCode, employeeCode, startDate.toString("MM/dd/yyyy"),
                          endDate.toString("MM/dd/yyyy")},
                         payloadPassword);
}

void setClaimStatusSyncStarter(ClaimStatusSyncStarter starter) {
    starterHook() = std::move(starter);
}

}  // namespace eclaims
