/*
 * Checks the sample hospital that the host creates, copies and opens, reading the SQLite databases
 * back with plain SQL. The fixture tests each work on a fresh copy and look at what it holds: its
 * databases, unique keys, case-blind text, row counts, agreement between tables and the stored
 * form of names. The creation tests call the host functions on temporary folders of their own,
 * change or remove something between the calls, and open a new connection to see what is left. The
 * last tests cover opening a folder and the start-up report. Query results go through two small
 * helpers that read the first column of the first row.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "host/app/open_hospital.h"
#include "platform/db/db.h"
#include "support/support.h"

using platform::db::Connection;
using platform::db::DbError;
using platform::db::Params;

namespace {

// Reads the first row without testing for one, so it is meant for queries that return a row in any
// case, as SELECT COUNT(*) does even over an empty table.
qint64 count(Connection& db, const QString& sql, const Params& p = {}) {
    platform::db::Recordset rs = db.OpenClient(sql, p);
    return rs.value(0).toLongLong();
}

// Every row of every table, in insertion order, as text.
QStringList dumpHospital(const QString& folder) {
    // The connection belongs to this call alone, so the dump shows what another connection finds
    // in the folder, not the state of a caller's connection.
    auto db = Connection::open(folder);
    QStringList out;
    for (const QString& name : host::hospitalDatabases()) {
        for (const QString& table : db->Tables(name)) {
            // SQL promises no row order without ORDER BY. Two dumps can be compared line by line
            // only because the rows come in rowid order.
            auto rs = db->OpenClient(
                QString("SELECT * FROM %1 ORDER BY rowid").arg(db->QuoteTable(name, table)));
            for (; !rs.eof(); rs.moveNext()) {
                QStringList row;
                // A NULL is written as <NULL>, because toString() would turn it into the same
                // empty text as an empty string and the dump would hide the difference.
                for (int i = 0; i < rs.fieldCount(); ++i)
                    row << (rs.value(i).isNull() ? "<NULL>" : rs.value(i).toString());
                // The database and table lead each line, so equal rows of two tables stay
                // distinct: a row of two columns, the second NULL, in tbMedType reads
                // "MEDICARE.tbMedType: 1|<NULL>".
                out << name + "." + table + ": " + row.join("|");
            }
        }
    }
    return out;
}

// No row, a NULL and an empty string all give an empty result. Callers that need a row must check
// for that themselves.
QString firstValue(Connection& db, const QString& sql, const Params& p = {}) {
    auto rs = db.OpenClient(sql, p);
    return rs.eof() ? QString() : rs.value(0).toString();
}

// GoogleTest builds a new fixture object for each test, so each one gets its own folder and copy,
// and rows it inserts or updates don't reach the next test.
class SampleHospital : public ::testing::Test {
  protected:
    void SetUp() override {
        host::freshHospitalCopy(dir.path());
        db = Connection::open(dir.path());
    }
    // Members are destroyed in reverse order: the connection declared after the folder is released
    // before the folder object goes. Keep this order.
    testsupport::TempDir dir;
    std::shared_ptr<Connection> db;
};

}  // namespace

TEST_F(SampleHospital, HasEveryDatabase) {
    QSet<QString> names;
    // The set compares exactly, while SQLite ignores case in schema names, so the names are
    // brought to upper case first. Only presence is checked; a further database would not fail the
    // test.
    for (const QString& n : db->Databases()) names.insert(n.toUpper());
    for (const char* n : {"MEDICARE", "PATIENT_DATA", "PATIENT_FILES", "PATIENT_FILES_2026",
                          "BUILD_FILE", "STATION", "PASSWORD", "HEMODIALYSIS"})
        EXPECT_TRUE(names.contains(n)) << n;
}

// For each table, takes a key value that is already stored and tries to insert that row a second
// time. The refusal must come as a DbError.
TEST_F(SampleHospital, KeysHaveUniqueIndexesThatRefuseDuplicates) {
    struct Key {
        const char* database;
        const char* table;
        const char* column;
    };
    // The column must hold the table's unique key, since it both finds the row to copy and names
    // what should refuse the copy. A new table needs at least one row with a non-empty key here.
    const Key keys[] = {
        {"PATIENT_DATA", "tbmaster", "HospNum"},
        {"PATIENT_DATA", "tbpatient", "IdNum"},
        {"PATIENT_DATA", "tbOutPatient", "IdNum"},
        {"PATIENT_DATA", "tbPatient2", "IdNum"},
        {"PATIENT_DATA", "tbpatientInformant", "IdNum"},
        {"PATIENT_DATA", "tbpatientGuarantor", "IdNum"},
        {"PATIENT_DATA", "tbpatientHistory", "IdNum"},
        {"MEDICARE", "tbMedType", "Code"},
        {"MEDICARE", "tbMedEmployer", "EmployerNum"},
        {"MEDICARE", "tbMedMember", "MemberNumber"},
        {"BUILD_FILE", "tbCoDoctor", "DoctorID"},
        {"PASSWORD", "tbPasswordMaster", "EmployeeID"},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(std::string(k.database) + "." + k.table);
        // An assertion that ends the test, as the queries below can't run without the table. The
        // trace above tells which entry of the list was at work.
        ASSERT_TRUE(db->HasTable(k.database, k.table));
        const QString table = db->QuoteTable(k.database, k.table);
        const QString existing = firstValue(*db, QString("SELECT %1 FROM %2").arg(k.column, table));
        // Without a stored key the INSERT ... SELECT below would match no row, insert nothing and
        // throw nothing, and the failure would wrongly point at the index.
        ASSERT_FALSE(existing.isEmpty());
        // An exact copy of a stored row can only be refused by its key.
        EXPECT_THROW(
            db->Execute(
                QString("INSERT INTO %1 SELECT * FROM %1 WHERE %2 = ?").arg(table, k.column),
                {existing}),
            DbError);
    }
    // The admission dates and names that searches run on are indexed too.
    const qint64 indexes = count(*db,
                                 "SELECT COUNT(*) FROM PATIENT_DATA.sqlite_master "
                                 "WHERE type = 'index' AND name LIKE 'ix_%'");
    // In LIKE the underscore stands for any one character, so the pattern takes names that start
    // with ix and have at least one more character. The indexes SQLite makes by itself start with
    // sqlite_autoindex_ and are not counted.
    EXPECT_GE(indexes, 5);
}

// SQLite's = on text respects case unless the column or the comparison has another collation. The
// queries name none, so a match between the lower-case parameter and the upper-case stored text
// has to come from the columns' own definition.
TEST_F(SampleHospital, TextComparesWithoutRegardToCase) {
    EXPECT_GT(
        count(*db, "SELECT COUNT(*) FROM PATIENT_DATA.tbmaster WHERE FirstName = ?", {"jose"}), 0);
    EXPECT_GT(count(*db, "SELECT COUNT(*) FROM MEDICARE.tbMedType WHERE Description = ?",
                    {"senior citizen"}),
              0);
}

// The limits are ranges, not exact counts, so the sample may change within them. In-patients and
// out-patients have separate minimums but share one maximum: together at least 200 + 80 = 280 and
// at most 1000.
TEST_F(SampleHospital, HoldsAFewHundredAdmissionsOfItsPatients) {
    const qint64 inPatients = count(*db, "SELECT COUNT(*) FROM PATIENT_DATA.tbpatient");
    const qint64 outPatients = count(*db, "SELECT COUNT(*) FROM PATIENT_DATA.tbOutPatient");
    EXPECT_GE(inPatients, 200);
    EXPECT_GE(outPatients, 80);
    EXPECT_LE(inPatients + outPatients, 1000);
    EXPECT_GE(count(*db, "SELECT COUNT(*) FROM PATIENT_DATA.tbmaster"), 200);
    EXPECT_GE(count(*db, "SELECT COUNT(*) FROM MEDICARE.tbMedMember"), 100);
    EXPECT_GE(count(*db, "SELECT COUNT(*) FROM MEDICARE.tbMedEmployer"), 20);
    // Only doctors with Status 'A' count towards the 30; others may be in the table besides.
    EXPECT_GE(count(*db, "SELECT COUNT(*) FROM BUILD_FILE.tbCoDoctor WHERE Status = 'A'"), 30);
    EXPECT_GE(count(*db, "SELECT COUNT(*) FROM MEDICARE.tbMedType"), 5);
    // Dependants are covered through a member: spouses, children and parents.
    for (const char* rel : {"", "S", "C", "P"})
        EXPECT_GT(count(*db,
                        "SELECT COUNT(*) FROM MEDICARE.tbMedRelationship "
                        "WHERE Relationship = ?",
                        {QString(rel)}),
                  0)
            << rel;
    // Some patients are still admitted; some admissions have no PhilHealth member.
    EXPECT_GT(count(*db, "SELECT COUNT(*) FROM PATIENT_DATA.tbpatient WHERE DcrDate IS NULL"), 0);
    // Counts in-patients whose number has no row in tbMedRelationship. Out-patients are not looked
    // at here.
    EXPECT_GT(count(*db,
                    "SELECT COUNT(*) FROM PATIENT_DATA.tbpatient a WHERE NOT EXISTS "
                    "(SELECT 1 FROM MEDICARE.tbMedRelationship r WHERE r.IDNum = a.IdNum)"),
              0);
}

// The rules are checked with SQL over several attached databases at once, which works because one
// connection holds them all.
TEST_F(SampleHospital, RowsAgreeWithEachOther) {
    // Each query counts rows that break a rule; every count must be 0.
    struct Rule {
        // Printed when the count is not 0, so it should describe the offending row, not the rule
        // that holds.
        const char* rule;
        const char* sql;
    };
    // A comparison with NULL is not true in SQL, so a patient still admitted, with no DcrDate, is
    // not counted as discharged too early. Dates compare correctly as text because they run from
    // year to second in fixed width. GLOB '*[^0-9]*' finds a character that is not a digit: for
    // out-patients 123B passes, as 123 is left once the last character is cut, while 12A3B matches
    // '[0-9]*B' but is counted for its A.
    const Rule rules[] = {
        {"admission without its patient",
         "SELECT COUNT(*) FROM (SELECT HospNum FROM PATIENT_DATA.tbpatient UNION ALL "
         "SELECT HospNum FROM PATIENT_DATA.tbOutPatient) a WHERE NOT EXISTS "
         "(SELECT 1 FROM PATIENT_DATA.tbmaster m WHERE m.HospNum = a.HospNum)"},
        {"admission without its companion rows",
         "SELECT COUNT(*) FROM (SELECT IdNum FROM PATIENT_DATA.tbpatient UNION ALL "
         "SELECT IdNum FROM PATIENT_DATA.tbOutPatient) a WHERE "
         "NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient2 c WHERE c.IdNum = a.IdNum) OR "
         "NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbpatientInformant c WHERE c.IdNum = a.IdNum) "
         "OR NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbpatientGuarantor c WHERE c.IdNum = "
         "a.IdNum)"},
        {"in-patient without history",
         "SELECT COUNT(*) FROM PATIENT_DATA.tbpatient a WHERE NOT EXISTS "
         "(SELECT 1 FROM PATIENT_DATA.tbpatientHistory h WHERE h.IdNum = a.IdNum)"},
        {"history of an out-patient",
         "SELECT COUNT(*) FROM PATIENT_DATA.tbpatientHistory h JOIN PATIENT_DATA.tbOutPatient o "
         "ON o.IdNum = h.IdNum"},
        {"in-patient number that is not digits",
         "SELECT COUNT(*) FROM PATIENT_DATA.tbpatient WHERE IdNum GLOB '*[^0-9]*'"},
        {"out-patient number not digits and B",
         "SELECT COUNT(*) FROM PATIENT_DATA.tbOutPatient WHERE IdNum NOT GLOB '[0-9]*B' OR "
         "substr(IdNum, 1, length(IdNum) - 1) GLOB '*[^0-9]*'"},
        {"hospital number that is not digits",
         "SELECT COUNT(*) FROM PATIENT_DATA.tbmaster WHERE HospNum GLOB '*[^0-9]*'"},
        {"admission date outside the year or not in the stored form",
         "SELECT COUNT(*) FROM (SELECT AdmDate FROM PATIENT_DATA.tbpatient UNION ALL "
         "SELECT AdmDate FROM PATIENT_DATA.tbOutPatient) WHERE AdmDate NOT GLOB "
         "'2026-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'"},
        {"discharge before admission",
         "SELECT COUNT(*) FROM (SELECT AdmDate, DcrDate FROM PATIENT_DATA.tbpatient UNION ALL "
         "SELECT AdmDate, DcrDate FROM PATIENT_DATA.tbOutPatient) WHERE DcrDate < AdmDate"},
        {"relationship of an unknown admission",
         "SELECT COUNT(*) FROM MEDICARE.tbMedRelationship r WHERE NOT EXISTS "
         "(SELECT 1 FROM PATIENT_DATA.tbpatient a WHERE a.IdNum = r.IDNum) AND NOT EXISTS "
         "(SELECT 1 FROM PATIENT_DATA.tbOutPatient o WHERE o.IdNum = r.IDNum)"},
        {"relationship of an unknown member",
         "SELECT COUNT(*) FROM MEDICARE.tbMedRelationship r WHERE NOT EXISTS "
         "(SELECT 1 FROM MEDICARE.tbMedMember m WHERE m.MemberNumber = r.MemberNumber)"},
        {"member of an unknown type",
         "SELECT COUNT(*) FROM MEDICARE.tbMedMember m WHERE NOT EXISTS "
         "(SELECT 1 FROM MEDICARE.tbMedType t WHERE t.Code = m.MemberType)"},
        {"member of an unknown employer",
         "SELECT COUNT(*) FROM MEDICARE.tbMedMember m WHERE m.EmployerNum IS NOT NULL AND "
         "NOT EXISTS (SELECT 1 FROM MEDICARE.tbMedEmployer e WHERE e.EmployerNum = "
         "m.EmployerNum)"},
        {"employed member without employer",
         "SELECT COUNT(*) FROM MEDICARE.tbMedMember WHERE MemberType IN ('1', '2') AND "
         "EmployerNum IS NULL"},
        {"member number that is not twelve digits",
         "SELECT COUNT(*) FROM MEDICARE.tbMedMember WHERE length(MemberNumber) <> 12 OR "
         "MemberNumber GLOB '*[^0-9]*'"},
    };
    // EXPECT lets the loop go on after a broken rule, so one run reports all of them.
    for (const Rule& r : rules) EXPECT_EQ(count(*db, r.sql), 0) << r.rule;
}

TEST_F(SampleHospital, StoresNamesInTheHospitalsStoredForm) {
    // The patient master: apostrophes as grave accents, the suffix after the last name and one
    // blank; the member table: the suffix after the first name.
    EXPECT_GT(count(*db,
                    "SELECT COUNT(*) FROM PATIENT_DATA.tbmaster WHERE LastName = ? AND "
                    "FirstName = ?",
                    {"O`NEIL JR.", "JOSE"}),
              0);
    EXPECT_GT(count(*db,
                    "SELECT COUNT(*) FROM MEDICARE.tbMedMember WHERE LastName = ? AND "
                    "FirstName = ?",
                    {"O`NEIL", "JOSE JR."}),
              0);
    // Each last name must end in a blank or in a blank and one of four suffixes. "CRUZ " and
    // "O`NEIL JR." pass; "CRUZ" without the blank would be counted.
    EXPECT_EQ(count(*db,
                    "SELECT COUNT(*) FROM PATIENT_DATA.tbmaster WHERE LastName NOT LIKE "
                    "'% ' AND LastName NOT LIKE '% JR.' AND LastName NOT LIKE '% SR.' AND "
                    "LastName NOT LIKE '% II' AND LastName NOT LIKE '% III'"),
              0);
    // Makes sure that some employer name holds a grave accent, so the search for apostrophes below
    // is not run over names that never had one.
    EXPECT_GT(count(*db, "SELECT COUNT(*) FROM MEDICARE.tbMedEmployer WHERE Name LIKE '%`%'"), 0);
    struct Column {
        const char* table;
        const char* column;
    };
    // Inside an SQL string two single quotes stand for one, so the pattern looks for a plain
    // apostrophe anywhere in the column. The table names already carry their database.
    for (const Column& c :
         {Column{"PATIENT_DATA.tbmaster", "LastName"}, Column{"PATIENT_DATA.tbmaster", "FirstName"},
          Column{"MEDICARE.tbMedMember", "LastName"}, Column{"MEDICARE.tbMedMember", "HouseStreet"},
          Column{"MEDICARE.tbMedEmployer", "Name"}})
        EXPECT_EQ(
            count(*db,
                  QString("SELECT COUNT(*) FROM %1 WHERE %2 LIKE '%''%'").arg(c.table, c.column)),
            0)
            << c.table << "." << c.column;
}

// Builds two hospitals independently and compares their rows, not the bytes of their files.
// Anything random or taken from the clock in the stored data would make them differ.
TEST(SampleHospitalCreation, IsTheSameEveryTime) {
    testsupport::TempDir a, b;
    host::createSampleHospital(a.file("data"));
    host::createSampleHospital(b.file("data"));
    const QStringList first = dumpHospital(a.file("data"));
    // Two empty dumps would be equal as well; the minimum makes the comparison below mean
    // something.
    EXPECT_GT(first.size(), 1000);
    EXPECT_EQ(first, dumpHospital(b.file("data")));
}

// The changed description is the mark: if the second call built the hospital anew or wrote its
// rows again, the mark would be gone.
TEST(SampleHospitalCreation, LeavesAnExistingHospitalAlone) {
    testsupport::TempDir dir;
    const QString data = dir.file("data");
    host::createSampleHospital(data);
    {
        auto db = Connection::open(data);
        db->Execute("UPDATE MEDICARE.tbMedType SET Description = ? WHERE Code = ?",
                    {"CHANGED", "1"});
    }
    host::createSampleHospital(data);
    // A new connection, opened after the second call, reads what is now in the folder.
    auto db = Connection::open(data);
    EXPECT_EQ(firstValue(*db, "SELECT Description FROM MEDICARE.tbMedType WHERE Code = '1'"),
              "CHANGED");
}

// One database file is removed from a complete hospital. Creation must then refuse, neither
// filling the gap nor replacing the databases that remain.
TEST(SampleHospitalCreation, RefusesAFolderWithPartOfAHospital) {
    testsupport::TempDir dir;
    const QString data = dir.file("data");
    host::createSampleHospital(data);
    {
        auto db = Connection::open(data);
        db->Execute("UPDATE MEDICARE.tbMedType SET Description = ? WHERE Code = ?", {"KEPT", "1"});
    }
    // If the file could not be removed, the folder would still hold a whole hospital and the
    // checks below would test the wrong case.
    ASSERT_TRUE(QFile::remove(QDir(data).filePath("PATIENT_DATA.sqlite")));
    EXPECT_FALSE(host::hospitalExists(data));
    EXPECT_THROW(host::createSampleHospital(data), host::HospitalError);
    // Looked at before a connection is opened on the folder, so the answer depends on the refused
    // creation alone.
    EXPECT_FALSE(QFile::exists(QDir(data).filePath("PATIENT_DATA.sqlite")));
    auto db = Connection::open(data);
    EXPECT_EQ(firstValue(*db, "SELECT Description FROM MEDICARE.tbMedType WHERE Code = '1'"),
              "KEPT");
    // Names that start with a dot are hidden on Unix and are listed only with QDir::Hidden;
    // without it the list would be empty whatever was left behind.
    EXPECT_TRUE(
        QDir(data).entryList({".sample-hospital*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST(SampleHospitalCreation, FreshCopyIsIndependentOfThePristineOne) {
    testsupport::TempDir a, b;
    host::freshHospitalCopy(a.path());
    // Reads the description, then changes it in the first copy and returns the old value. The
    // lambda also ends the connection's life before that folder is copied over again below.
    const QString original = [&] {
        auto db = Connection::open(a.path());
        const QString v =
            firstValue(*db, "SELECT Description FROM MEDICARE.tbMedType WHERE Code = '1'");
        db->Execute("UPDATE MEDICARE.tbMedType SET Description = ? WHERE Code = ?",
                    {"CHANGED", "1"});
        return v;
    }();
    host::freshHospitalCopy(b.path());
    auto db = Connection::open(b.path());
    // The second copy is taken after the change, so a change that had reached the shared source
    // would show here as CHANGED.
    EXPECT_EQ(firstValue(*db, "SELECT Description FROM MEDICARE.tbMedType WHERE Code = '1'"),
              original);
    // A fresh copy over a used folder starts it afresh.
    host::freshHospitalCopy(a.path());
    auto again = Connection::open(a.path());
    EXPECT_EQ(firstValue(*again, "SELECT Description FROM MEDICARE.tbMedType WHERE Code = '1'"),
              original);
}

// Opening is not creating: a folder without a hospital gives an error, and no file may appear in
// it.
TEST(OpenHospital, NeedsAHospitalAndCreatesNothing) {
    testsupport::TempDir dir;
    EXPECT_THROW(host::openHospital(dir.path()), host::HospitalError);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(OpenHospital, StartUpReportCountsWhatTheHospitalHolds) {
    testsupport::TempDir dir;
    host::freshHospitalCopy(dir.path());
    host::Hospital h = host::openHospital(dir.path());
    const QString report = host::describeHospital(h);
    // A reference into the hospital object, so the expected numbers come from the same connection
    // as the report.
    Connection& db = *h.connection;
    const qint64 admissions = count(db, "SELECT COUNT(*) FROM PATIENT_DATA.tbpatient") +
                              count(db, "SELECT COUNT(*) FROM PATIENT_DATA.tbOutPatient");
    // The line end after the number keeps a shorter number from matching the start of a longer
    // one: 20 would otherwise be found in 200. The blank after the admissions count does the same.
    EXPECT_TRUE(report.contains(
        QString("Patients: %1\n").arg(count(db, "SELECT COUNT(*) FROM PATIENT_DATA.tbmaster"))));
    EXPECT_TRUE(report.contains(QString("Admissions: %1 ").arg(admissions)));
    EXPECT_TRUE(report.contains(
        QString("Members: %1\n").arg(count(db, "SELECT COUNT(*) FROM MEDICARE.tbMedMember"))));
    // The name may be followed by any number of blanks, but 8 must come straight after them, so 18
    // tables would not match.
    EXPECT_TRUE(report.contains(QRegularExpression("PATIENT_DATA +8 tables")));
    EXPECT_TRUE(report.contains("SENIOR CITIZEN"));
    EXPECT_TRUE(report.contains(dir.path()));
}
