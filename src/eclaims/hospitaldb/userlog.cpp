/*
 * Adds rows to the user-action log and answers questions about them from the same table. Values
 * travel as a list beside the SQL text and are matched to its question marks by position, so both
 * must change together. The insert runs inside GuardedWrite and the two queries inside Guarded.
 */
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

bool HasUserLog(const QString& Action, const QString& Description) {
    return Guarded<bool>([&] {
        // One matching row settles the answer, hence LIMIT 1; a result with no row is already at
        // eof.
        return !Db().OpenServer(
                        "SELECT 1 FROM MEDICARE.tbMedEClaimsUserLogs "
                        "WHERE Action = ? AND Description = ? LIMIT 1",
                        {Action, Description})
                    .eof();
    });
}

QSet<QString> GetUserLogDescriptions(const QString& Action) {
    return Guarded<QSet<QString>>([&] {
        // Looking up a text in this set heeds case, unlike the comparison HasUserLog makes.
        QSet<QString> out;
        for (auto rs = Db().OpenServer(
                 "SELECT DISTINCT Description FROM MEDICARE.tbMedEClaimsUserLogs WHERE Action = ?",
                 {Action});
             !rs.eof(); rs.moveNext())
            out.insert(ReadTextKeepCase(rs, "Description"));
        return out;
    });
}

}  // namespace eclaims::modLocalDBData
