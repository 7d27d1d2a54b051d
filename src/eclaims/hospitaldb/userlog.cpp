#include "eclaims/hospitaldb/userlog.h"

#include "eclaims/common/appversion.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "platform/os/os.h"

namespace eclaims::modLocalDBData {

void SaveUserLog(const QString& Action, const QString& Description) {
    GuardedWrite([&] {
        const QString userId = CurrentEmployeeCode();
        const QDateTime when = platform::os::now();
        Db().Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsUserLogs "
            "(UserId, Action, Description, TransDate, Version) VALUES (?, ?, ?, ?, ?)",
            {userId, Action, Description, when, VersionLogText()});
    });
}

void InsertUserLog(const QString& Action, const QString& Description) {
    SaveUserLog(Action, Description);
}

}  // namespace eclaims::modLocalDBData
