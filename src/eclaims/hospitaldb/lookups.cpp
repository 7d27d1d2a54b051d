/*
 * Reads the small set-up tables of the hospital database and turns their rows into records or
 * single texts. The list readers pass a query and a row-to-record function to LoadList; two
 * single-value readers run under Guarded with "" as the failure value, and the CF4 date has its
 * own catch. SaveUserAccess is the one writer, and GetUserAccessList reads back what it stores.
 * GetPatientDocsTable looks in the database that gPatientFilesDb names at that moment, so the
 * global has to be set before the call.
 */
#include "eclaims/hospitaldb/lookups.h"

#include "eclaims/common/globals.h"
#include "eclaims/common/lookup_tables.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/save_chain.h"

namespace eclaims::modLocalDBData {

using platform::db::Connection;

void InstallLookupTables() {
    // The functions themselves are handed over, not their results, so no query runs here.
    SetLookupTables({GetProgramSettings, GetUtilities, GetUserAccessList});
}

QList<UtilityEntry> GetUtilities() {
    return LoadList<UtilityEntry>(
        "SELECT UtilityType, UtilityValue FROM MEDICARE.tbMedEclaimsUtility", {},
        [](const Recordset& rs) {
            return UtilityEntry{rs.text("UtilityType"), rs.text("UtilityValue")};
        });
}

QList<ProgramSettingEntry> GetProgramSettings() {
    return LoadList<ProgramSettingEntry>(
        "SELECT Id, Description FROM MEDICARE.tbMedEClaimsProgramSettings", {},
        [](const Recordset& rs) {
            return ProgramSettingEntry{rs.text("Id"), rs.text("Description")};
        });
}

QList<UserAccess> GetUserAccessList(const QString& UserId) {
    // The user is matched in the ON clause, not in a WHERE: a right without a row for this user
    // stays in the list with Status NULL, which COALESCE turns into 0. In a WHERE, the same test
    // would drop those rights.
    return LoadList<UserAccess>(
        "SELECT a.Code AS AccessId, a.Description AS Description, "
        "COALESCE(u.Status, 0) AS CanAccess "
        "FROM MEDICARE.tbMedEClaimsAccess a LEFT JOIN MEDICARE.tbMedEClaimsUserAccess u "
        "ON a.Code = u.Code AND u.UserId = ?",
        {UserId}, [](const Recordset& rs) {
            return UserAccess{rs.text("AccessId"), rs.text("Description"), rs.boolean("CanAccess")};
        });
}

void SaveUserAccess(const QString& UserId, const QString& Code, bool Status) {
    // The look for the user's row and the insert run in one write transaction: another
    // workstation granting the same right in between would otherwise store it twice.
    WriteAll([&] {
        Recordset rs = Db().OpenClient(
            "SELECT UserId FROM MEDICARE.tbMedEClaimsUserAccess WHERE UserId = ? AND Code = ? "
            "LIMIT 1",
            {UserId, Code});
        if (rs.recordCount() == 0) {
            // A refused right is stored too, as a row with Status 0; GetUserAccessList reads it
            // the same as no row.
            Db().Execute(
                "INSERT INTO MEDICARE.tbMedEClaimsUserAccess (UserId, Code, Status) "
                "VALUES (?, ?, ?)",
                {UserId, Code, Status ? 1 : 0});
        } else {
            Db().Execute(
                "UPDATE MEDICARE.tbMedEClaimsUserAccess SET Status = ? "
                "WHERE UserId = ? AND Code = ?",
                {Status ? 1 : 0, UserId, Code});
        }
    });
}

QString GetEmployeeName(const QString& EmployeeID) {
    return Guarded<QString>(
        [&]() -> QString {
            // The separators are fixed, so a missing part leaves its blank behind: LAST and FIRST
            // without a middle name give "LAST, FIRST " with a space at the end.
            Recordset rs = Db().OpenClient(
                // A part the row lacks (NULL) is left out, not the whole name.
                "SELECT COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || "
                "COALESCE(MiddleName, '') AS FullName "
                "FROM PASSWORD.tbPasswordMaster WHERE EmployeeID = ? LIMIT 1",
                {EmployeeID});
            if (rs.recordCount() == 0) return QString("");
            return rs.text("FullName");
        },
        QString(""));
}

QList<ServerEntry> GetStorageServers() {
    return LoadList<ServerEntry>(
        "SELECT ServerName, ServerUrl, ServerType FROM MEDICARE.tbMedEclaimsServerList "
        "WHERE ServerType = ?",
        {QString("STORAGE")}, [](const Recordset& rs) {
            return ServerEntry{rs.text("ServerName"), rs.text("ServerUrl"), rs.text("ServerType")};
        });
}

QString GetPatientFilesDatabase() {
    return Guarded<QString>(
        [&]() -> QString {
            Connection& db = Db();
            // The year comes from the server's clock, so workstations with different dates settle
            // on the same database. In 2024 the name looked for is "Patient_Files_2024".
            Recordset now = db.OpenClient(QString("SELECT %1 AS Value").arg(Connection::NowSql()));
            const QDateTime serverNow = platform::db::toDateTime(now.value("Value"));
            // An invalid date has year 0 in Qt; without this test the search would be for
            // "Patient_Files_0" and end quietly in the general database. The throw gives ""
            // instead, which a caller can tell from a real name.
            if (!serverNow.isValid()) throw platform::db::DbError("The server gave no date");
            const QString wanted = QString("Patient_Files_%1").arg(serverNow.date().year());
            // The catalogue compares names as the server does, without regard to case.
            for (const QString& name : db.Databases())
                if (name.compare(wanted, Qt::CaseInsensitive) == 0)
                    return modUtils::NullToString(name, true);
            // This name is returned without a look whether the server has it.
            return QString("Patient_Files");
        },
        QString(""));
}

QString GetPatientDocsTable() {
    return Guarded<QString>(
        [&]() -> QString {
            Connection& db = Db();
            // The database name is settled at start-up; it must be one the server knows.
            db.QuoteDatabase(gPatientFilesDb);
            for (const QString& table : db.Tables(gPatientFilesDb))
                if (table.compare("tbPatientEClaimsDocs", Qt::CaseInsensitive) == 0)
                    return modUtils::NullToString(table, false);
            // Reached when the loop finds no match; the presence of this table is not checked.
            return QString("tbPatientDocs");
        },
        QString(""));
}

QString GetCf4RequireStart() {
    try {
        Recordset rs = Db().OpenClient("SELECT value FROM Station.tbNurseSetup WHERE Field = ?",
                                       {QString("CF4RequireStart")});
        // A missing row takes the default text through the same parse as a stored one.
        const QString stored = rs.eof() ? QString(kDefaultCf4RequireStart) : rs.text("value");
        const QDateTime when = modUtils::ParseDateText(stored);
        if (!when.isValid()) return kDefaultCf4RequireStart;
        // The date is written anew, so a stored time of day is dropped and day and month have two
        // digits: 1 March 2019 gives "03/01/2019".
        return when.date().toString("MM/dd/yyyy");
    } catch (...) {
        // The nursing set-up is optional: anything unreadable means the default date.
        return kDefaultCf4RequireStart;
    }
}

}  // namespace eclaims::modLocalDBData
