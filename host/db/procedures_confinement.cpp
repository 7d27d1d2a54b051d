/*
 * Keeps one row of confinement details per admission and turns its procedure ticks and date lists
 * into a list of sessions. A single ordered column list drives both the reader and the saver: the
 * saver maps each position in it to a parameter and builds its UPDATE and INSERT from it. The
 * session procedure reads the same table but names its own columns, so a renamed flag or date
 * column has to be changed in both places.
 */
#include <QStringList>

#include "host/db/procedure_values.h"
#include "host/db/procedures_records.h"
#include "platform/db/db.h"

namespace host {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

namespace {

// The columns of tbMedConfinementInfo after IdNum, in the order of the saver's parameters 2
// to 52 and then 55 and 56 (parameters 53 and 54 are kept by no column).
const QStringList& confinementColumns() {
    // Positions in this list carry meaning: parameterOf and isFlag work on the index, so adding,
    // removing or moving a name shifts the columns after it to other parameters. There are 53
    // entries, with indexes 0 to 52.
    static const QStringList kColumns = {"isPatientReferred",
                                         "NameOfReferralHCI",
                                         "ReferralAddress",
                                         "ReferralReason",
                                         "patientDisposition",
                                         "accomodationType",
                                         "IsHemoProcedure",
                                         "IsPDProcedure",
                                         "IsRLINACProcedure",
                                         "IsRCOBALTProcedure",
                                         "IsBTProcedure",
                                         "IsBrachyProcedure",
                                         "IsChemoProcedure",
                                         "IsSDProcedure",
                                         "HemoProcedureDates",
                                         "PDProcedureDates",
                                         "RLINACProcedureDates",
                                         "RCOBALTProcedureDates",
                                         "BTProcedureDates",
                                         "BrachyProcedureDates",
                                         "ChemoProcedureDates",
                                         "SDProcedureDates",
                                         "ZBPCode",
                                         "ABPackageDayZero",
                                         "ABPackageDayThree",
                                         "ABPackageDaySeven",
                                         "ABPackageRIG",
                                         "ABPackageOthers",
                                         "MCPPackageFirst",
                                         "MCPPackageSecond",
                                         "MCPPackageThird",
                                         "MCPPackageFourth",
                                         "ENewbornCareIDON",
                                         "ENewbornCareEStSC",
                                         "ENewbornCareTCC",
                                         "ENewbornCareEP",
                                         "ENewbornCareWotN",
                                         "ENewbornCareVkA",
                                         "ENewbornCareBCGV",
                                         "ENewbornCareNsoMBfEBFI",
                                         "ENewbornCareHepaB",
                                         "tbDotsPackge",
                                         "NewbornCarePackge",
                                         "LaboratoryNumber",
                                         "LMPPackage",
                                         "CataractPreAuth",
                                         "LeftEyeIOLStickerNumber",
                                         "LeftEyeIOLExpiryDate",
                                         "RightEyeIOLStickerNumber",
                                         "RightEyeIOLExpiryDate",
                                         "NCPFilterCardNo",
                                         "pReferredIHCPAccreCode",
                                         "NTPCardNo"};
    return kColumns;
}

// Parameter index (0-based) of each column above.
int parameterOf(int column) {
    // Index 0 is the admission number, so column 0 takes index 1 and column 50 takes 51. From
    // there the two unstored indexes 52 and 53 are stepped over: column 51 takes 54 and column 52
    // takes 55, the last of the 56.
    return column < 51 ? column + 1 : column + 3;
}

// The eight procedure ticks, IsHemoProcedure (6) to IsSDProcedure (13), are saved as Booleans. The
// other columns are saved as text, isPatientReferred at index 0 included.
bool isFlag(int column) {
    return column >= 6 && column <= 13;
}

// Medic_GetConfinementInfo (IdNum): the admission's confinement details as stored.
Recordset getConfinementInfo(Connection& db, const Params& p) {
    proc::expectParams("Medic_GetConfinementInfo", p, 1);
    return db.OpenClient(QString("SELECT %1 FROM MEDICARE.tbMedConfinementInfo WHERE IdNum = ?")
                             .arg(confinementColumns().join(", ")),
                         {proc::text(p, 0)});
}

// Medic_SaveConfinementInfo (56 parameters): the admission's row, updated or created.
Recordset saveConfinementInfo(Connection& db, const Params& p) {
    proc::expectParams("Medic_SaveConfinementInfo", p, 56);
    const QStringList& columns = confinementColumns();
    // Filled in column order, so the same values fit the SET list of the update and the column
    // list of the insert.
    Params values;
    for (int c = 0; c < columns.size(); ++c)
        values << (isFlag(c) ? QVariant(proc::bit(p, parameterOf(c)))
                             : QVariant(proc::text(p, parameterOf(c))));
    proc::bit(p, 53);  // the spare flag must still be a Boolean
    const QString idNum = proc::text(p, 0);

    // The parameters have all been read by now, so a value that throws while being read ends the
    // call before a statement has run. The update and the insert that may follow it form one
    // transaction.
    Connection::Transaction tx(db);
    QStringList sets;
    for (const QString& c : columns) sets << c + " = ?";
    // The WHERE mark comes after the 53 SET marks, so the admission number goes last here; the
    // insert below needs it first.
    Params updateValues = values;
    updateValues << idNum;
    const int changed = db.Execute(
        QString("UPDATE MEDICARE.tbMedConfinementInfo SET %1 WHERE IdNum = ?").arg(sets.join(", ")),
        updateValues);
    // No row matched, so the admission has no details yet and gets its row now.
    if (changed == 0) {
        QStringList marks;
        // The <= gives one mark more than there are columns, 54 in all; the extra one is for
        // IdNum.
        for (int i = 0; i <= columns.size(); ++i) marks << "?";
        Params insertValues;
        insertValues << idNum << values;
        db.Execute(QString("INSERT INTO MEDICARE.tbMedConfinementInfo (IdNum, %1) VALUES (%2)")
                       .arg(columns.join(", "), marks.join(", ")),
                   insertValues);
    }
    tx.commit();
    return {};
}

// Medic_SpecialConsiderations (IdNum): one row per session of each special-consideration
// procedure that is ticked, in the order of the procedures and of the dates in each list.
// A session entry that is not a date comes back as its text.
Recordset specialConsiderations(Connection& db, const Params& p) {
    proc::expectParams("Medic_SpecialConsiderations", p, 1);
    static const struct {
        const char* name;
        const char* flag;
        const char* dates;
    } kProcedures[] = {
        {"HEMODIALYSIS", "IsHemoProcedure", "HemoProcedureDates"},
        {"PERITONEAL", "IsPDProcedure", "PDProcedureDates"},
        {"LINAC", "IsRLINACProcedure", "RLINACProcedureDates"},
        {"COBALT", "IsRCOBALTProcedure", "RCOBALTProcedureDates"},
        {"TRANSFUSION", "IsBTProcedure", "BTProcedureDates"},
        {"BRACHYTHERAPHY", "IsBrachyProcedure", "BrachyProcedureDates"},
        {"CHEMOTHERAPY", "IsChemoProcedure", "ChemoProcedureDates"},
        {"DEBRIDEMENT", "IsSDProcedure", "SDProcedureDates"},
    };
    // Only the flags and date lists are read: the row has some two hundred columns.
    static const QString kSql = [] {
        // Built once, on the first call. kProcedures is static, so the lambda can use it without a
        // capture; its eight entries give sixteen columns.
        QStringList columns;
        for (const auto& pr : kProcedures) columns << pr.flag << pr.dates;
        return QString("SELECT %1 FROM MEDICARE.tbMedConfinementInfo WHERE IdNum = ?")
            .arg(columns.join(", "));
    }();
    Recordset row = db.OpenClient(kSql, {proc::text(p, 0)});
    Params values;
    QStringList rows;
    // An admission without stored details leaves rows empty and ends in the empty result below.
    if (!row.eof()) {
        for (const auto& pr : kProcedures) {
            const QVariant flag = row.value(pr.flag);
            // The tick decides: with a NULL or 0 flag the date list is passed over, even if it
            // still holds dates.
            if (flag.isNull() || flag.toInt() == 0) continue;
            for (const QString& entry : row.value(pr.dates).toString().split(';')) {
                const QString day = entry.trimmed();
                // Blank pieces from doubled or trailing semicolons are no sessions: 'a; ;b;'
                // splits into four pieces and yields two rows. A ticked procedure with an empty
                // list therefore yields none.
                if (day.isEmpty()) continue;
                const QDateTime dt = proc::parseDate(day);
                // Each session adds two values here and one '(?, ?)' to rows. The two lists must
                // grow together: three sessions bind six values.
                values << QString(pr.name)
                       << (dt.isValid() ? QVariant(platform::db::formatStoredDate(dt))
                                        : QVariant(day));
                rows << "(?, ?)";
            }
        }
    }
    // A VALUES list cannot be empty, so without sessions the same two column names come from a
    // query whose WHERE 0 lets no row through.
    if (rows.isEmpty())
        return db.OpenClient("SELECT NULL AS \"PROCEDURE\", NULL AS Session WHERE 0");
    // column1 and column2 are the names the database gives the columns of a VALUES list. There is
    // no ORDER BY, so the order is the one in which the loop appended the rows.
    return db.OpenClient(
        QString("SELECT column1 AS \"PROCEDURE\", column2 AS Session FROM (VALUES %1)")
            .arg(rows.join(", ")),
        values);
}

}  // namespace

// The names given here are the ones callers use; the handlers repeat them in their parameter
// checks, so a rename has to be made in both.
void registerConfinementProcedures(Connection& db) {
    db.RegisterProcedure("Medic_GetConfinementInfo", getConfinementInfo);
    db.RegisterProcedure("Medic_SaveConfinementInfo", saveConfinementInfo);
    db.RegisterProcedure("Medic_SpecialConsiderations", specialConsiderations);
}

}  // namespace host
