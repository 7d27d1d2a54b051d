#include "eclaims/hospitaldb/schema_setup.h"

#include <QRegularExpression>

#include "eclaims/common/appversion.h"
#include "eclaims/hospitaldb/modLocalDBData.h"

namespace eclaims::modLocalDBNewFields {

using platform::db::Connection;
using platform::db::DbError;
using platform::db::Recordset;

void ExecuteSql(const std::function<void(Connection&)>& batch) {
    modLocalDBData::GuardedWrite([&] {
        Connection& db = modLocalDBData::Db();
        // A batch runs as one unit: its test and its change see the same database.
        Connection::Transaction tx(db);
        batch(db);
        tx.commit();
    });
}

void ExecuteSql(const QString& Sql, const platform::db::Params& params) {
    ExecuteSql([&](Connection& db) { db.Execute(Sql, params); });
}

namespace {

// The recorded version as the server converts it to a whole number; a value that is not one
// fails the batch with the server's conversion message.
qint64 recordedVersion(const QString& stored) {
    static const QRegularExpression whole(R"(^\s*[+-]?\d+\s*$)");
    if (!whole.match(stored).hasMatch())
        throw DbError(QString("Conversion failed when converting the varchar value '%1' to "
                              "data type int.")
                          .arg(stored));
    bool ok = false;
    const qint64 n = stored.trimmed().toLongLong(&ok);
    if (!ok) throw DbError(QString("The value '%1' is out of range for an integer.").arg(stored));
    return n;
}

}  // namespace

void CreateUtilityTable() {
    // The table, when the catalogue does not have it.
    ExecuteSql([](Connection& db) {
        if (db.HasTable("MEDICARE", "tbMedEclaimsUtility")) return;
        db.Execute(
            "CREATE TABLE MEDICARE.tbMedEclaimsUtility ("
            "Id INTEGER PRIMARY KEY AUTOINCREMENT, "
            "UtilityType VARCHAR(25) COLLATE NOCASE, "
            "UtilityValue VARCHAR(50) COLLATE NOCASE)");
    });

    // Each seed row, only when no row of its type exists.
    for (const UtilitySeed& seed : kUtilitySeeds) {
        ExecuteSql(
            "INSERT INTO MEDICARE.tbMedEclaimsUtility (UtilityType, UtilityValue) "
            "SELECT ?, ? WHERE NOT EXISTS "
            "(SELECT 1 FROM MEDICARE.tbMedEclaimsUtility WHERE UtilityType = ?)",
            {QString(seed.type), QString(seed.value), QString(seed.type)});
    }

    // Raise the recorded version to the running one; a higher value, recorded by a newer
    // version on another workstation, is never lowered.
    ExecuteSql([](Connection& db) {
        const qint64 running = VersionNumberText().toLongLong();
        Recordset rs = db.OpenClient(
            "SELECT UtilityValue FROM MEDICARE.tbMedEclaimsUtility WHERE UtilityType = ?",
            {QString("VERSION")});
        bool below = false;
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant v = rs.value("UtilityValue");
            if (v.isNull()) continue;  // NULL compares as unknown: the row is not raised
            if (recordedVersion(v.toString()) < running) below = true;
        }
        if (!below) return;
        // Every VERSION row below the running version is raised; the rows were all checked
        // above, so the conversion in the condition cannot fail here.
        db.Execute(
            "UPDATE MEDICARE.tbMedEclaimsUtility SET UtilityValue = ? "
            "WHERE UtilityType = ? AND UtilityValue IS NOT NULL "
            "AND CAST(TRIM(UtilityValue) AS INTEGER) < ?",
            {VersionNumberText(), QString("VERSION"), running});
    });
}

void AddSupportingDocumentsTableName() {
    // The file-table column, when the catalogue does not have it.
    ExecuteSql([](Connection& db) {
        if (db.HasColumn("MEDICARE", "tbMedSupportingDocuments", "TableName")) return;
        db.Execute(
            "ALTER TABLE MEDICARE.tbMedSupportingDocuments "
            "ADD COLUMN TableName VARCHAR(25) COLLATE NOCASE");
    });
}

void AddReceiptTransDate() {
    // The time a receipt was stored, by which the newest is found; rows stored before the
    // column existed have none and count as the oldest.
    for (const char* table : {"tbMedeClaimsReceipt", "tbMedElectronicClaims"}) {
        ExecuteSql([&](Connection& db) {
            if (db.HasColumn("MEDICARE", table, "TransDate")) return;
            db.Execute(QString("ALTER TABLE MEDICARE.%1 ADD COLUMN TransDate DATETIME").arg(table));
        });
    }
}

}  // namespace eclaims::modLocalDBNewFields
