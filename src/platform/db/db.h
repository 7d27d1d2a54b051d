#pragma once
// The hospital database connection: a stand-in for the hospital's server, one SQLite file per
// hospital database in a data folder, each attached under its own name so that statements
// name their tables as DATABASE.table.
//
// Values always travel as bound parameters ('?' placeholders, in order). QDate and QDateTime
// values are stored as text "yyyy-MM-dd HH:mm:ss". Every failure throws DbError carrying the
// server's message.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform::db {

class DbError : public std::runtime_error {
  public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

using Params = QVariantList;

class Connection;

// Text form in which dates are stored and bound.
inline constexpr const char* kDateTimeStorageFormat = "yyyy-MM-dd HH:mm:ss";

// A value as the database returns it: text comes back as text, numbers as numbers, NULL as a
// null QVariant. Converts a stored date text into a QDateTime (invalid when it is not one).
QDateTime toDateTime(const QVariant& v);
// Turns a bound value into the form that is stored (dates to text, bools to 1/0).
QVariant toStorage(const QVariant& v);

// One row set, read by column name without regard to case.
//
// A client read holds a snapshot of every row, so recordCount() is exact once it is open.
// A server read walks rows one at a time; it offers only the end-of-rows flag (recordCount()
// is -1, as an ADO server-side cursor gives).
class Recordset {
  public:
    Recordset();  // an empty row set; defined where Stream is complete
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    bool isClientSide() const { return !stream_; }
    // Exact for a client read; -1 for a server read.
    int recordCount() const;
    bool eof() const;
    void moveNext();
    void moveFirst();  // client reads only

    int fieldCount() const { return int(columns_.size()); }
    QString fieldName(int i) const { return columns_.at(i); }
    bool hasField(const QString& name) const { return indexOf(name) >= 0; }
    // The current row's value of a column; throws DbError for an unknown column or when
    // there is no current row (as ADO raises "Either BOF or EOF is True").
    QVariant value(const QString& name) const;
    QVariant value(int index) const;
    bool isNull(const QString& name) const { return value(name).isNull(); }

    // Read directly: the value converted unchanged; a NULL fails (DbError), as it cannot be
    // converted to the field's type.
    QString text(const QString& name) const;
    qint64 integer(const QString& name) const;
    double number(const QString& name) const;
    bool boolean(const QString& name) const;
    QDateTime dateTime(const QString& name) const;

    const QStringList& columns() const { return columns_; }

  private:
    friend class Connection;
    struct Stream;
    int indexOf(const QString& name) const;
    QStringList columns_;
    QHash<QString, int> index_;  // lower-cased and as-spelled name -> column
    // A client read's values, row after row in one block (rows_ rows of columns_ each): each
    // cell its kind and its number, or where its text or bytes stand in bytes_ (text as SQLite
    // gives it, UTF-8). A value is made when it is read, so that a read of many rows holds a
    // few bytes a cell rather than a value each.
    struct Cell {
        union {
            qint64 integer;
            double real;
            quint64 offset;
        };
        quint32 size;
        quint8 kind;
    };
    std::vector<Cell> cells_;
    QByteArray bytes_;
    int rows_ = 0;
    int pos_ = 0;
    std::unique_ptr<Stream> stream_;
};

// The one row that an updatable read adds: every column is set by name, then update() stores it.
class NewRow {
  public:
    void set(const QString& column, const QVariant& value);
    void update();  // runs the insert; throws DbError

  private:
    friend class Connection;
    NewRow(Connection& c, QString table) : conn_(&c), table_(std::move(table)) {}
    Connection* conn_;
    QString table_;
    QStringList columns_;
    QVariantList values_;
};

// A host-registered stored procedure: receives the connection and its parameters in order,
// returns the rows it selects (an empty Recordset when it selects none).
using StoredProcedure = std::function<Recordset(Connection&, const Params&)>;

class Connection {
  public:
    // Opens the hospital databases found in dataFolder (every "<NAME>.sqlite" file). The first
    // of `mainDatabase` that exists becomes the main database; the others are attached under
    // their names, and those past SQLite's attach limit are attached when a statement names them
    // (in place of the least recently used idle one; the main database stays attached).
    // Creates the folder and an empty main database when missing.
    static std::shared_ptr<Connection> open(const QString& dataFolder,
                                            const QString& mainDatabase = "MEDICARE");
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString dataFolder() const;
    // How long a statement waits for another workstation's lock before it fails (10 s unless
    // set). A write transaction's start waits twice this long at most.
    void SetBusyTimeout(int ms);

    // Runs one statement with bound values. Returns the number of rows changed.
    int Execute(const QString& sql, const Params& params = {});
    // Runs several statements without values (schema scripts).
    void ExecuteScript(const QString& sqlScript);

    // Client read: every row fetched, exact row count.
    Recordset OpenClient(const QString& sql, const Params& params = {});
    // Server read: rows walked one at a time, only the end-of-rows flag.
    Recordset OpenServer(const QString& sql, const Params& params = {});
    // Updatable read for adding one row to `table` ("DB.table"; checked against the catalogue).
    NewRow AddNew(const QString& table);

    // Stored procedures of the hospital database, called by name with parameters in order.
    void RegisterProcedure(const QString& name, StoredProcedure proc);
    // Convenience: a procedure that is one statement taking the parameters in order.
    void RegisterProcedure(const QString& name, const QString& sql);
    bool HasProcedure(const QString& name) const;
    // Throws DbError "Could not find stored procedure 'X'." when it is not registered.
    Recordset CallProcedure(const QString& name, const Params& params = {});

    // Creates an empty hospital database file and attaches it (host set-up and tests).
    void CreateDatabase(const QString& name);

    // Catalogue: database names, tables of one database, columns of one table. Names compare
    // without regard to case, as the hospital's server does.
    QStringList Databases() const;
    bool HasDatabase(const QString& name) const;
    QStringList Tables(const QString& database);
    bool HasTable(const QString& database, const QString& table);
    QStringList Columns(const QString& database, const QString& table);
    bool HasColumn(const QString& database, const QString& table, const QString& column);

    // A database or table name that arrives as a value: checked against the catalogue and
    // written as a quoted identifier ("name", a double quote doubled). Throws DbError for a
    // name the connection does not know. The canonical (catalogue) spelling is used.
    QString QuoteDatabase(const QString& database) const;
    QString QuoteTable(const QString& database, const QString& table);
    static QString QuoteIdentifier(const QString& name);

    // A write transaction: BEGIN IMMEDIATE, so two connections never both draw the same next
    // number: it always holds the main database's write lock. A start that still finds the
    // lock taken after the busy wait is tried once more; a second failure throws DbError
    // ("database is locked: ..."), with nothing written. A database that its statements
    // name is attached as they name it, even past the attach limit. Nested use becomes a
    // savepoint. Rolled back unless commit() is called.
    class Transaction {
      public:
        explicit Transaction(Connection& c);
        ~Transaction();
        void commit();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

      private:
        Connection& c_;
        int depth_;
        bool done_ = false;
    };

    // SQL pieces that differ between servers.
    static QString NowSql();  // the server's current date and time
    // The condition that a stored date column falls on one calendar day, written as a range
    // of the stored text so that an index on the column serves it; bound with
    // DayRangeParams(day), which gives two NULLs (no row) for an invalid day.
    static QString DayRangeSql(const QString& column);
    static Params DayRangeParams(const QDate& day);
    // The condition that a stored date column may fall on one calendar day: its text is within
    // the day's range in the stored layout (DayRangeSql, bound with the same DayRangeParams),
    // or it is written in another layout ("01/15/2030 02:30 PM"), which only reading the text
    // can tell. A text in the stored layout on another day is never read, readable or not.
    static QString DayCandidatesSql(const QString& column);

    // Fails the next statement whose text contains `fragment` with `message` (tests of
    // half-done saves). Empty fragment clears it.
    void InjectFailure(const QString& fragment, const QString& message = "injected failure");

  private:
    Connection();
    struct Impl;
    std::unique_ptr<Impl> d_;
    friend class NewRow;
    friend class Recordset;
};

// Helpers to bind a stored date: QDate/QDateTime become "yyyy-MM-dd HH:mm:ss".
QString formatStoredDate(const QDateTime& dt);

}  // namespace platform::db
