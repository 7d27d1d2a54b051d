/*
 * Exercises the database connection on real SQLite files in a temporary folder: reads, writes,
 * stored dates, the catalogue, stored procedures, transactions and injected failures. The tests
 * start from one connection and one table in MEDICARE. Some open further connections on the same
 * folder, either to see what really reached the disk or to compete for the write lock. The module
 * clock and Qt's list of named connections outlive a test, so the tests that change them put them
 * back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <thread>

#include "platform/db/db.h"
#include "platform/os/os.h"
#include "support/support.h"

using platform::db::Connection;
using platform::db::DbError;

namespace {

// GoogleTest builds a new fixture for each test, so no rows carry over from one to the next.
struct DbFixture : ::testing::Test {
    // Must stay before conn, which is opened on its path and is destroyed first, before the folder
    // goes.
    testsupport::TempDir tmp;
    std::shared_ptr<Connection> conn = Connection::open(tmp.path());
    // SQLite numbers Id upwards when an insert leaves it out, so ORDER BY Id in the tests means
    // the order of insertion.
    void SetUp() override {
        conn->ExecuteScript(
            "CREATE TABLE MEDICARE.tbPeople (Id INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE,"
            " Note TEXT COLLATE NOCASE, Born TEXT);");
    }
};

TEST_F(DbFixture, ClientReadHasExactCountAndReadsFieldsByAnyCase) {
    // An empty QVariant is bound as NULL; the second row gets an empty text instead. The checks
    // below keep the two apart.
    conn->Execute("INSERT INTO MEDICARE.tbPeople (Name, Note) VALUES (?, ?)", {"ANA", QVariant()});
    conn->Execute("INSERT INTO MEDICARE.tbPeople (Name, Note) VALUES (?, ?)", {"BEN", ""});
    auto rs = conn->OpenClient("SELECT Name, Note FROM MEDICARE.tbPeople ORDER BY Id");
    // The result already stands on its first row, so values are read before any moveNext().
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value("name").toString(), "ANA");
    EXPECT_EQ(rs.value("NAME").toString(), "ANA");
    EXPECT_TRUE(rs.isNull("Note")) << "NULL must stay NULL";
    EXPECT_THROW(rs.text("Note"), DbError) << "a NULL read directly fails";
    rs.moveNext();
    EXPECT_FALSE(rs.isNull("note")) << "an empty text is not NULL";
    EXPECT_EQ(rs.text("Note"), "");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Past the last row there is nothing to read, and asking for a value is an error rather than
    // an empty result.
    EXPECT_THROW(rs.value("Name"), DbError);
    EXPECT_THROW(
        [&] {
            // Back on a valid row first, so that the error comes from the unknown column and not
            // from the end of the rows.
            rs.moveFirst();
            rs.value("NoSuchColumn");
        }(),
        DbError);
}

TEST_F(DbFixture, ServerReadOffersOnlyTheEndOfRowsFlag) {
    auto empty = conn->OpenServer("SELECT Name FROM MEDICARE.tbPeople");
    EXPECT_TRUE(empty.eof());
    // The count is -1 even when there are no rows, so code with this kind of read has to test
    // eof() and cannot compare the count with 0.
    EXPECT_EQ(empty.recordCount(), -1);
    conn->Execute("INSERT INTO MEDICARE.tbPeople (Name, Note) VALUES (?, ?)", {"ANA", QVariant()});
    auto rs = conn->OpenServer("SELECT Name, Note FROM MEDICARE.tbPeople");
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.recordCount(), -1);
    EXPECT_TRUE(rs.isNull("NOTE"));
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
}

TEST_F(DbFixture, UpdatableReadAddsOneRowWithColumnsSetByName) {
    // The table is found although its name is written in another case. The values set below are
    // gathered on the row object and written by update().
    auto row = conn->AddNew("medicare.TBPEOPLE");
    row.set("Name", "FILE ROW");
    row.set("Note", QVariant());
    row.set("name", "FILE ROW 2");  // the same column again replaces its value
    row.update();
    auto rs = conn->OpenClient("SELECT Name, Note FROM MEDICARE.tbPeople");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("Name"), "FILE ROW 2");
    EXPECT_TRUE(rs.isNull("Note"));
    // A missing table is reported as soon as the row is asked for, before any column is set.
    EXPECT_THROW(conn->AddNew("MEDICARE.tbMissing"), DbError);
}

TEST_F(DbFixture, ValuesNeverAlterTheStatement) {
    // Quotes, brackets and whole statements as values. Bound to the placeholder they are plain
    // data; pasted into the text, some of them would end the literal and run as SQL.
    const QStringList values = {"O'NEIL", "[x]]", "'); DROP TABLE MEDICARE.tbPeople; --", "a\"b`c",
                                "Robert'); DELETE FROM MEDICARE.tbPeople WHERE ('1'='1"};
    for (const QString& v : values)
        conn->Execute("INSERT INTO MEDICARE.tbPeople (Name) VALUES (?)", {v});
    auto rs = conn->OpenClient("SELECT Name FROM MEDICARE.tbPeople ORDER BY Id");
    ASSERT_EQ(rs.recordCount(), values.size());
    for (const QString& v : values) {
        EXPECT_EQ(rs.text("Name"), v);
        rs.moveNext();
    }
    // The text with DROP TABLE also works as a search value and finds exactly its own row.
    auto found = conn->OpenClient("SELECT Id FROM MEDICARE.tbPeople WHERE Name = ?", {values[2]});
    EXPECT_EQ(found.recordCount(), 1);
}

TEST_F(DbFixture, TextComparesWithoutRegardToCase) {
    // The match comes from COLLATE NOCASE on the column, which in SQLite folds the letters A to Z
    // only.
    conn->Execute("INSERT INTO MEDICARE.tbPeople (Name) VALUES (?)", {"Dela Cruz"});
    EXPECT_EQ(conn->OpenClient("SELECT Id FROM MEDICARE.tbPeople WHERE Name = ?", {"DELA CRUZ"})
                  .recordCount(),
              1);
    // Database and table names too, in statements as in the catalogue.
    EXPECT_EQ(conn->OpenClient("SELECT Id FROM Medicare.TBPEOPLE").recordCount(), 1);
}

TEST_F(DbFixture, DatesAreStoredAsText) {
    // A date with a time is stored as "yyyy-MM-dd HH:mm:ss"; a date alone gets midnight as its
    // time. In this form the order of the texts is the order of the dates.
    const QDateTime born(QDate(2026, 3, 9), QTime(14, 5, 7));
    conn->Execute("INSERT INTO MEDICARE.tbPeople (Name, Born) VALUES (?, ?)", {"A", born});
    conn->Execute("INSERT INTO MEDICARE.tbPeople (Name, Born) VALUES (?, ?)",
                  {"B", QDate(2026, 3, 10)});
    auto rs = conn->OpenClient("SELECT Born FROM MEDICARE.tbPeople ORDER BY Id");
    EXPECT_EQ(rs.value("Born").toString(), "2026-03-09 14:05:07");
    EXPECT_EQ(rs.dateTime("Born"), born);
    rs.moveNext();
    EXPECT_EQ(rs.value("Born").toString(), "2026-03-10 00:00:00");
}

TEST_F(DbFixture, ADayRangeHoldsTheWholeDayAndNothingOfTheNext) {
    // Each row's name is its own date text, so the names that come back show which rows matched.
    for (const char* born : {"2026-03-08 23:59:59", "2026-03-09 00:00:00", "2026-03-09",
                             "2026-03-09 23:59:59", "2026-03-10 00:00:00"})
        conn->Execute("INSERT INTO MEDICARE.tbPeople (Name, Born) VALUES (?, ?)", {born, born});
    const QString sql = "SELECT Name FROM MEDICARE.tbPeople WHERE " +
                        Connection::DayRangeSql("Born") + " ORDER BY Born";
    QStringList names;
    for (auto rs = conn->OpenClient(sql, Connection::DayRangeParams(QDate(2026, 3, 9))); !rs.eof();
         rs.moveNext())
        names << rs.text("Name");
    // Dates compare as text, and the shorter "2026-03-09" sorts before "2026-03-09 00:00:00". The
    // range has to start low enough to take in the bare date and stop before midnight of the 10th.
    EXPECT_EQ(names, QStringList({"2026-03-09", "2026-03-09 00:00:00", "2026-03-09 23:59:59"}));
    // An invalid date matches no row, rather than all of them or an error.
    EXPECT_EQ(conn->OpenClient(sql, Connection::DayRangeParams(QDate())).recordCount(), 0);
}

TEST_F(DbFixture, ARepeatedStatementTakesEachCallsValuesOnly) {
    // The same text is run again and again, with other calls in between, so a value left from an
    // earlier run would show up in a later row.
    const QString insert = "INSERT INTO MEDICARE.tbPeople (Id, Name, Note) VALUES (?, ?, ?)";
    EXPECT_EQ(conn->Execute(insert, {1, "ANA", "first"}), 1);
    EXPECT_EQ(conn->Execute(insert, {2, "BEN", QVariant()}), 1);
    // A failed run (a duplicate key, then too few values) leaves the statement usable and
    // keeps no value of an earlier call.
    EXPECT_THROW(conn->Execute(insert, {1, "DUP", "x"}), DbError);
    // Two values for three placeholders. The third must not be filled with "x" or "first" from a
    // call before it.
    try {
        conn->Execute(insert, {3, "CAT"});
        FAIL() << "too few values must fail";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), "Parameter count mismatch");
    }
    // Id is the primary key, so this insert also proves that the short call stored no row with Id
    // 3.
    EXPECT_EQ(conn->Execute(insert, {3, "CAT", "third"}), 1);
    const QString select = "SELECT Name, Note FROM MEDICARE.tbPeople WHERE Id >= ? ORDER BY Id";
    EXPECT_EQ(conn->OpenClient(select, {1}).recordCount(), 3);
    auto rs = conn->OpenClient(select, {2});
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text("Name"), "BEN");
    EXPECT_TRUE(rs.isNull("Note"));
    // A NULL still carries the type of its column, here text, although the value itself is
    // missing.
    EXPECT_EQ(rs.value("Note").metaType().id(), QMetaType::QString) << "NULL as the driver gives";
    rs.moveNext();
    EXPECT_EQ(rs.text("Name"), "CAT");
    // A computed column has no declared type, so the type comes from the value: 1.5 arrives as a
    // double.
    EXPECT_EQ(conn->OpenClient("SELECT COUNT(*) AS n, 1.5 AS r FROM MEDICARE.tbPeople")
                  .value("r")
                  .metaType()
                  .id(),
              QMetaType::Double);
    // One call takes one statement; a second one after the semicolon is refused.
    EXPECT_THROW(conn->OpenClient("SELECT 1; SELECT 2"), DbError);
}

TEST_F(DbFixture, ServerTimeFollowsTheModuleClock) {
    platform::os::setClock(QDateTime(QDate(2026, 12, 27), QTime(8, 30, 0)));
    auto rs = conn->OpenClient(QString("SELECT %1 AS Value").arg(Connection::NowSql()));
    // The clock is set for more than this connection, so it is reset before the check and a
    // failure cannot leave the fixed time to later tests.
    platform::os::setClock(QDateTime());
    EXPECT_EQ(rs.value("Value").toString(), "2026-12-27 08:30:00");
}

TEST_F(DbFixture, RejectedStatementThrowsTheServerMessage) {
    try {
        conn->OpenClient("SELECT Nope FROM MEDICARE.tbPeople");
        FAIL() << "expected an error";
    } catch (const DbError& e) {
        // The database's own message comes through, so the caller sees which column was rejected.
        EXPECT_TRUE(e.message().contains("Nope")) << e.message().toStdString();
    }
    EXPECT_THROW(conn->Execute("INSERT INTO MEDICARE.tbMissing VALUES (1)"), DbError);
}

TEST_F(DbFixture, IdentifiersFromValuesAreCheckedThenQuoted) {
    // Inside double quotes a bracket needs no change, while a double quote is doubled: say "hi"
    // becomes "say ""hi""".
    EXPECT_EQ(Connection::QuoteIdentifier("we]ird"), "\"we]ird\"");
    EXPECT_EQ(Connection::QuoteIdentifier("say \"hi\""), "\"say \"\"hi\"\"\"");
    conn->ExecuteScript("CREATE TABLE MEDICARE.\"odd]name\" (Id INTEGER);");
    // The answer uses the spelling from the catalogue, not the caller's: ODD]NAME comes back as
    // odd]name.
    EXPECT_EQ(conn->QuoteTable("medicare", "ODD]NAME"), "\"MEDICARE\".\"odd]name\"");
    conn->Execute(
        QString("INSERT INTO %1 (Id) VALUES (?)").arg(conn->QuoteTable("MEDICARE", "odd]name")),
        {5});
    EXPECT_EQ(
        conn->OpenClient(QString("SELECT Id FROM %1").arg(conn->QuoteTable("MEDICARE", "odd]name")))
            .recordCount(),
        1);
    // A name must match an existing database or table before it is quoted, so a name with SQL
    // attached is refused just like the merely unknown NoSuchDb below.
    EXPECT_THROW(conn->QuoteDatabase("MEDICARE]; DROP TABLE x; --"), DbError);
    EXPECT_THROW(conn->QuoteTable("MEDICARE", "tbPeople]; DROP TABLE tbPeople; --"), DbError);
    EXPECT_THROW(conn->QuoteDatabase("NoSuchDb"), DbError);
}

TEST_F(DbFixture, CatalogueListsDatabasesTablesAndColumns) {
    conn->CreateDatabase("PATIENT_DATA");
    EXPECT_TRUE(conn->HasDatabase("patient_data"));
    EXPECT_TRUE(conn->Databases().contains("MEDICARE"));
    EXPECT_TRUE(conn->HasTable("MEDICARE", "TBPEOPLE"));
    // The new database has no tables; tbPeople in MEDICARE must not be taken for one of its own.
    EXPECT_FALSE(conn->HasTable("PATIENT_DATA", "tbPeople"));
    // Columns come in the order of the CREATE TABLE and in its spelling.
    EXPECT_EQ(conn->Columns("MEDICARE", "tbPeople"), QStringList({"Id", "Name", "Note", "Born"}));
    EXPECT_TRUE(conn->HasColumn("MEDICARE", "tbPeople", "NOTE"));
    EXPECT_FALSE(conn->HasColumn("MEDICARE", "tbPeople", "Missing"));
}

TEST_F(DbFixture, DatabasesPastTheAttachLimitAreAttachedWhenNamed) {
    // More databases than SQLite attaches at once.
    for (int year = 2010; year <= 2026; ++year) {
        const QString db = QString("Patient_Files_%1").arg(year);
        conn->CreateDatabase(db);
        conn->ExecuteScript(QString("CREATE TABLE %1.tbFiles (Year INTEGER);").arg(db));
        conn->Execute(QString("INSERT INTO %1.tbFiles VALUES (?)").arg(db), {year});
    }
    // Reopen: only what statements name gets attached.
    auto again = Connection::open(tmp.path());
    for (int year = 2010; year <= 2026; ++year) {
        auto rs = again->OpenClient(QString("SELECT Year FROM Patient_Files_%1.tbFiles").arg(year));
        ASSERT_EQ(rs.recordCount(), 1) << year;
        EXPECT_EQ(rs.integer("Year"), year);
    }
    // MEDICARE can still be read after seventeen others have been named on the same connection.
    EXPECT_EQ(again->OpenClient("SELECT COUNT(*) AS n FROM MEDICARE.tbPeople").integer("n"), 0);
}

TEST_F(DbFixture, AWriteTransactionOverTwelveDatabasesLocksMedicareAndAttachesWhatItNames) {
    // Eleven more databases than MEDICARE, each used once, so that the ones used first are
    // the least recently used when the attach limit is reached.
    QStringList others;
    for (int i = 1; i <= 11; ++i) {
        const QString db = QString("Hospital_%1").arg(i);
        conn->CreateDatabase(db);
        conn->ExecuteScript(QString("CREATE TABLE %1.tbRows (Note TEXT);").arg(db));
        others << db;
    }
    auto c = Connection::open(tmp.path());
    // MEDICARE is used first and the other eleven after it, so it is the one unused for longest
    // when the transaction starts. The transaction has to lock it all the same.
    c->OpenClient("SELECT COUNT(*) FROM MEDICARE.tbPeople");
    for (const QString& db : others)
        c->OpenClient(QString("SELECT COUNT(*) FROM %1.tbRows").arg(db));

    // Another workstation, which gives up at once when MEDICARE is locked.
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-workstation");
    other.setDatabaseName(QDir(tmp.path()).filePath("MEDICARE.sqlite"));
    other.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    ASSERT_TRUE(other.open());
    {
        // Lives in this inner block so that it is gone before the connection is closed and removed
        // below.
        QSqlQuery probe(other);
        {
            Connection::Transaction tx(*c);
            // No other workstation can begin a write on MEDICARE while the transaction is open.
            EXPECT_FALSE(probe.exec("BEGIN IMMEDIATE"));
            c->Execute("INSERT INTO MEDICARE.tbPeople (Name) VALUES ('kept')");
            // Hospital_1, Hospital_6 and Hospital_11: databases used early, midway and last before
            // the transaction, so some were probably not attached when it began. Their rows are
            // committed together with the one in MEDICARE.
            for (const QString& db : {others.first(), others.at(5), others.last()})
                c->Execute(QString("INSERT INTO %1.tbRows (Note) VALUES ('kept')").arg(db));
            tx.commit();
        }
        {
            // There is no commit() in this block, so leaving it must undo the rows in both
            // MEDICARE and Hospital_2.
            Connection::Transaction tx(*c);
            c->Execute("INSERT INTO MEDICARE.tbPeople (Name) VALUES ('lost')");
            c->Execute(QString("INSERT INTO %1.tbRows (Note) VALUES ('lost')").arg(others.at(1)));
        }  // rolled back in every database
        // Succeeds now that both transactions have ended, which shows the lock was released. The
        // ROLLBACK gives it up again before the new connection reads.
        EXPECT_TRUE(probe.exec("BEGIN IMMEDIATE"));
        probe.exec("ROLLBACK");
    }
    other.close();
    // Qt wants no handle on a connection left when it is removed by name, so this one is emptied
    // first.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("other-workstation");

    // A new connection shares nothing with c and sees what was really stored.
    auto fresh = Connection::open(tmp.path());
    EXPECT_EQ(fresh->OpenClient("SELECT Name FROM MEDICARE.tbPeople").text("Name"), "kept");
    EXPECT_EQ(fresh->OpenClient("SELECT COUNT(*) AS n FROM MEDICARE.tbPeople").integer("n"), 1);
    for (int i = 0; i < others.size(); ++i) {
        // The same three positions as in the committed transaction: 0, 5 and the last, 10.
        const bool written = i == 0 || i == 5 || i == others.size() - 1;
        auto rs = fresh->OpenClient(
            QString("SELECT COUNT(*) AS n, MAX(Note) AS Note FROM %1.tbRows").arg(others[i]));
        EXPECT_EQ(rs.integer("n"), written ? 1 : 0) << qPrintable(others[i]);
        // Without rows MAX(Note) is NULL, and text() throws on a NULL, so the note is read only
        // where a row is expected.
        if (written) {
            EXPECT_EQ(rs.text("Note"), "kept") << qPrintable(others[i]);
        }
    }
}

TEST_F(DbFixture, StoredProceduresReceiveParametersInOrder) {
    conn->RegisterProcedure("Medic_Echo", "SELECT ? AS First, ? AS Second, ? AS Third");
    // The name is matched without regard to case, and the values fill the placeholders from left
    // to right. The call below shows that the prefix "Medicare.." is accepted too.
    auto rs = conn->CallProcedure("medic_echo", {"a", 2, QVariant()});
    EXPECT_EQ(rs.value("First").toString(), "a");
    EXPECT_EQ(rs.value("Second").toInt(), 2);
    EXPECT_TRUE(rs.isNull("Third"));
    EXPECT_EQ(conn->CallProcedure("Medicare..Medic_Echo", {1, 2, 3}).value("Third").toInt(), 3);
    try {
        conn->CallProcedure("Medic_Missing", {});
        FAIL();
    } catch (const DbError& e) {
        // The message repeats the name as the caller wrote it.
        EXPECT_EQ(e.message(), "Could not find stored procedure 'Medic_Missing'.");
    }
}

TEST_F(DbFixture, TransactionRollsBackUnlessCommitted) {
    {
        Connection::Transaction tx(*conn);
        conn->Execute("INSERT INTO MEDICARE.tbPeople (Name) VALUES ('lost')");
        {
            // A transaction inside another can be undone by itself: the count of 1 below is the
            // outer row, still there on this connection.
            Connection::Transaction inner(*conn);
            conn->Execute("INSERT INTO MEDICARE.tbPeople (Name) VALUES ('inner')");
        }  // inner rolled back only
        EXPECT_EQ(conn->OpenClient("SELECT Id FROM MEDICARE.tbPeople").recordCount(), 1);
    }
    // The outer block ended without commit(), so its own row is gone as well.
    EXPECT_EQ(conn->OpenClient("SELECT Id FROM MEDICARE.tbPeople").recordCount(), 0);
    {
        Connection::Transaction tx(*conn);
        conn->Execute("INSERT INTO MEDICARE.tbPeople (Name) VALUES ('kept')");
        tx.commit();
    }
    EXPECT_EQ(conn->OpenClient("SELECT Id FROM MEDICARE.tbPeople").recordCount(), 1);
}

TEST_F(DbFixture, AStatementRunAgainInATransactionTakesEachRunsValues) {
    // One text serves for runs inside a transaction, after a failure, in a rolled-back transaction
    // and outside any. Each run must store its own values, and BEN's NULL must not become "one"
    // from the run before.
    const QString insert = "INSERT INTO MEDICARE.tbPeople (Name, Note) VALUES (?, ?)";
    {
        Connection::Transaction tx(*conn);
        EXPECT_EQ(conn->Execute(insert, {"ANA", "one"}), 1);
        EXPECT_EQ(conn->Execute(insert, {"BEN", QVariant()}), 1);
        // A failure injected on the way still stops the statement already run once.
        conn->InjectFailure("tbPeople", "disk full");
        EXPECT_THROW(conn->Execute(insert, {"CY", "three"}), DbError);
        // An empty name lifts the failure. The transaction is still usable after the error: DAN is
        // stored and committed with the first two.
        conn->InjectFailure({});
        EXPECT_EQ(conn->Execute(insert, {"DAN", "four"}), 1);
        tx.commit();
    }
    {
        Connection::Transaction tx(*conn);
        conn->Execute(insert, {"LOST", "rolled back"});
    }
    conn->Execute(insert, {"EVE", "outside"});
    auto rs = conn->OpenClient("SELECT Name, Note FROM MEDICARE.tbPeople ORDER BY Id");
    QStringList rows;
    for (; !rs.eof(); rs.moveNext())
        rows << rs.value("Name").toString() + "/" +
                    (rs.isNull("Note") ? QString("NULL") : rs.value("Note").toString());
    // CY failed and LOST was rolled back, so neither appears. The extra parentheses keep the macro
    // from splitting the list at its commas.
    EXPECT_EQ(rows, (QStringList{"ANA/one", "BEN/NULL", "DAN/four", "EVE/outside"}));
}

TEST_F(DbFixture, TwoConnectionsDrawingTheNextNumberNeverCollide) {
    // UNIQUE turns a number drawn twice into an error instead of a silent duplicate.
    conn->ExecuteScript("CREATE TABLE MEDICARE.tbNumbers (N INTEGER UNIQUE);");
    auto draw = [&](int count) {
        // Opened inside the thread, because a Qt database connection may be used only by the
        // thread that created it.
        auto c = Connection::open(tmp.path());
        for (int i = 0; i < count; ++i) {
            // Begun before the highest number is read and kept until the new one is stored.
            // Otherwise both threads could read 7 and both try to insert 8.
            Connection::Transaction tx(*c);
            auto rs =
                c->OpenClient("SELECT COALESCE(MAX(N), 0) + 1 AS Value FROM MEDICARE.tbNumbers");
            c->Execute("INSERT INTO MEDICARE.tbNumbers (N) VALUES (?)", {rs.integer("Value")});
            tx.commit();
        }
    };
    std::thread a(draw, 40), b(draw, 40);
    a.join();
    b.join();
    auto rs = conn->OpenClient("SELECT COUNT(*) AS n, MAX(N) AS m FROM MEDICARE.tbNumbers");
    EXPECT_EQ(rs.integer("n"), 80);
    // 80 rows with 80 as the highest number mean that the two threads together drew 1 to 80
    // without a gap.
    EXPECT_EQ(rs.integer("m"), 80);
}

TEST_F(DbFixture, InjectedFailureStopsTheNamedStatement) {
    // The failure is tied to the table's name, given without its database, and stays set until it
    // is cleared with an empty name.
    conn->InjectFailure("tbPeople", "disk full");
    EXPECT_THROW(conn->Execute("INSERT INTO MEDICARE.tbPeople (Name) VALUES ('x')"), DbError);
    conn->InjectFailure({});
    EXPECT_NO_THROW(conn->Execute("INSERT INTO MEDICARE.tbPeople (Name) VALUES ('x')"));
}

}  // namespace
