#include "platform/db/db.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <atomic>
#include <list>

#include "platform/os/datetime.h"
#include "platform/os/os.h"

namespace platform::db {

namespace {

constexpr const char* kFileSuffix = ".sqlite";

QString errorText(const QSqlError& e) {
    QString t = e.databaseText().trimmed();
    if (t.isEmpty()) t = e.driverText().trimmed();
    if (t.isEmpty()) t = e.text().trimmed();
    return t;
}

// The server's current time comes from the module's clock, so tests that set the clock see
// the same "now" in statements as in code.
void sqlNow(sqlite3_context* ctx, int, sqlite3_value**) {
    QByteArray t = formatStoredDate(platform::os::now()).toUtf8();
    sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

sqlite3* rawHandle(const QSqlDatabase& db) {
    QVariant v = db.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(v.data());
    return nullptr;
}

}  // namespace

// ---- Connection::Impl ---------------------------------------------------------------------

struct Connection::Impl {
    QString folder;
    QString connName;
    QSqlDatabase db;
    // Known databases: lower-cased name -> (canonical name, file path).
    std::map<QString, std::pair<QString, QString>> known;
    std::list<QString> attached;  // lower-cased, most recently used first
    int attachLimit = 10;
    std::map<QString, StoredProcedure> procedures;  // lower-cased name
    QString failFragment, failMessage;
    int txDepth = 0;
    int busyTimeoutMs = 10000;
    QString mainLower;  // never detached
    // Prepared statements by their text, each idle (reset, its rows read) while it is here: a
    // statement in use is taken out, so a read nested inside another prepares its own.
    QHash<QString, sqlite3_stmt*> statements;
    // The known databases each statement text names: the text's names never change, only
    // which of them are attached.
    QHash<QString, QSet<QString>> namedBy;
    static constexpr int kStatementCacheSize = 128;
    // The column names and their index of the rows each statement text gave last, beside the
    // names as SQLite gave them: a statement SQLite prepared again after a change of schema may
    // name other columns, so the set is taken again only while the names are the same.
    struct ColumnSet {
        std::vector<QByteArray> raw;
        QStringList columns;
        QHash<QString, int> index;
    };
    QHash<QString, ColumnSet> columnSets;

    // The recordset's column names and index for the statement's result.
    void nameColumns(const QString& sql, sqlite3_stmt* st, QStringList& columns,
                     QHash<QString, int>& index) {
        const int n = sqlite3_column_count(st);
        auto known = columnSets.constFind(sql);
        if (known != columnSets.constEnd() && int(known->raw.size()) == n) {
            bool same = true;
            for (int i = 0; i < n && same; ++i) {
                const char* name = sqlite3_column_name(st, i);
                same = name && known->raw[size_t(i)] == name;
            }
            if (same) {
                columns = known->columns;
                index = known->index;
                return;
            }
        }
        ColumnSet set;
        for (int i = 0; i < n; ++i) {
            const char* raw = sqlite3_column_name(st, i);
            set.raw.emplace_back(raw);
            // Named as the Qt driver names a column: quotes dropped, the part after the last
            // dot.
            QString name = QString::fromUtf8(raw).remove(u'"');
            name = name.mid(name.lastIndexOf(u'.') + 1);
            set.columns << name;
            if (!set.index.contains(name.toLower())) set.index.insert(name.toLower(), i);
        }
        // Each name also as it is spelled, so that a read by that spelling needs no
        // lower-casing; it maps to the same column as its lower-cased form.
        for (const QString& name : std::as_const(set.columns))
            if (!set.index.contains(name)) set.index.insert(name, set.index.value(name.toLower()));
        columns = set.columns;
        index = set.index;
        if (columnSets.size() >= kStatementCacheSize) columnSets.clear();
        columnSets.insert(sql, std::move(set));
    }

    void scan() {
        QDir dir(folder);
        for (const QFileInfo& fi : dir.entryInfoList({QString("*") + kFileSuffix}, QDir::Files)) {
            const QString name = fi.completeBaseName();
            known[name.toLower()] = {name, fi.absoluteFilePath()};
        }
    }

    void exec(const QString& sql) {
        QSqlQuery q(db);
        if (!q.exec(sql)) throw DbError(errorText(q.lastError()));
    }

    // Takes the write lock. Another workstation may hold it past the busy wait (a long save,
    // or several workstations taking turns); the start is tried once more, with a second
    // wait, before it fails. Nothing has been written yet when it fails.
    void beginImmediate() {
        sqlite3* h = handle();
        if (!h) {
            exec("BEGIN IMMEDIATE");
            return;
        }
        int rc = SQLITE_OK;
        for (int attempt = 0; attempt < 2; ++attempt) {
            rc = sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
        }
        if (rc == SQLITE_OK) return;
        const QString server = QString::fromUtf8(sqlite3_errmsg(h));
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            throw DbError(QString("%1: another workstation held the hospital database for "
                                  "more than %2 seconds. This save was not stored; please "
                                  "try again.")
                              .arg(server)
                              .arg(2 * busyTimeoutMs / 1000.0, 0, 'g', 3));
        throw DbError(server);
    }

    sqlite3* handle() const { return rawHandle(db); }

    bool isAttached(const QString& lower) const {
        return std::find(attached.begin(), attached.end(), lower) != attached.end();
    }

    // A database that no statement or transaction of this connection is using: it can be
    // detached without losing a lock or a row of an open transaction.
    bool idle(const QString& lower) const {
        sqlite3* h = handle();
        if (!h) return false;
        const QByteArray name = known.at(lower).first.toUtf8();
        return sqlite3_txn_state(h, name.constData()) == SQLITE_TXN_NONE;
    }

    bool detach(const QString& lower) {
        QSqlQuery q(db);
        if (!q.exec(QString("DETACH DATABASE %1").arg(QuoteIdentifier(known[lower].first))))
            return false;
        attached.remove(lower);
        return true;
    }

    // Makes room for one more database: detaches the least recently used idle one, never the
    // main database (whose lock serialises every write transaction) nor one in `keep`.
    void makeRoom(const QSet<QString>& keep) {
        std::vector<QString> candidates(attached.rbegin(), attached.rend());
        for (const QString& victim : candidates) {
            if (victim == mainLower || keep.contains(victim) || !idle(victim)) continue;
            if (detach(victim)) return;
        }
        throw DbError(txDepth > 0 ? "Too many databases in use inside one transaction"
                                  : "Too many databases named in one statement");
    }

    // Attaches a known database (first making room when the attach limit is reached) and
    // marks it as the most recently used.
    void attach(const QString& lower, const QSet<QString>& keep = {}) {
        if (isAttached(lower)) {
            attached.remove(lower);
            attached.push_front(lower);
            return;
        }
        auto it = known.find(lower);
        if (it == known.end()) return;
        if (int(attached.size()) >= attachLimit) makeRoom(keep);
        QSqlQuery q(db);
        q.prepare(QString("ATTACH DATABASE ? AS %1").arg(QuoteIdentifier(it->second.first)));
        q.addBindValue(it->second.second);
        if (!q.exec()) throw DbError(errorText(q.lastError()));
        attached.push_front(lower);
    }

    // Before a write transaction begins. BEGIN IMMEDIATE locks every attached database and a
    // locked one cannot be detached until the transaction ends; when the connection knows more
    // databases than fit at once, the idle ones other than the main database are detached
    // first, so that the transaction can attach whatever its statements name.
    void releaseIdleBeforeBegin() {
        if (int(known.size()) <= attachLimit) return;
        std::vector<QString> current(attached.begin(), attached.end());
        for (const QString& n : current)
            if (n != mainLower && idle(n)) detach(n);
    }

    // Attaches every known database the statement names (NAME.table or [NAME].table).
    void ensureAttached(const QString& sql) {
        auto cached = namedBy.constFind(sql);
        if (cached == namedBy.constEnd()) {
            if (namedBy.size() >= kStatementCacheSize) namedBy.clear();
            cached = namedBy.insert(sql, namedIn(sql));
        }
        for (const QString& n : *cached) attach(n, *cached);
    }

    QSet<QString> namedIn(const QString& sql) const {
        static const QRegularExpression re(
            R"re((?:\[([^\]]+)\]|"((?:[^"]|"")+)"|\b([A-Za-z_][A-Za-z0-9_]*))\s*\.\s*[\["A-Za-z_])re");
        QSet<QString> named;
        auto m = re.globalMatch(sql);
        while (m.hasNext()) {
            auto match = m.next();
            QString n = match.captured(1);
            if (n.isEmpty()) n = match.captured(2).replace("\"\"", "\"");
            if (n.isEmpty()) n = match.captured(3);
            n = n.toLower();
            if (known.count(n)) named.insert(n);
        }
        return named;
    }

    void bind(QSqlQuery& q, const Params& params) {
        for (int i = 0; i < params.size(); ++i) q.bindValue(i, toStorage(params[i]));
    }

    void prepare(QSqlQuery& q, const QString& sql, const Params& params) {
        if (!failFragment.isEmpty() && sql.contains(failFragment, Qt::CaseInsensitive))
            throw DbError(failMessage);
        ensureAttached(sql);
        if (!q.prepare(sql)) throw DbError(errorText(q.lastError()));
        bind(q, params);
    }

    // A prepared statement for the text with its values bound: the cached one when it is
    // idle, else a new one. Give it back with release() once its rows are read; on a failure
    // it is finalized (a statement never goes back to the cache half-read).
    sqlite3_stmt* acquire(const QString& sql, const Params& params) {
        if (!failFragment.isEmpty() && sql.contains(failFragment, Qt::CaseInsensitive))
            throw DbError(failMessage);
        ensureAttached(sql);
        sqlite3* h = handle();
        if (!h) throw DbError("The database driver gives no handle");
        sqlite3_stmt* st = statements.take(sql);
        if (!st) {
            const void* tail = nullptr;
            if (sqlite3_prepare16_v2(h, sql.utf16(), int(sql.size() * sizeof(QChar)), &st, &tail) !=
                SQLITE_OK)
                throw DbError(QString::fromUtf8(sqlite3_errmsg(h)));
            if (!st) throw DbError("Unable to execute statement");  // no statement at all
            const QChar* rest = static_cast<const QChar*>(tail);
            const QChar* end = sql.constData() + sql.size();
            if (rest && QStringView(rest, end).trimmed().size() > 0) {
                sqlite3_finalize(st);
                throw DbError("Unable to execute multiple statements at a time");
            }
        }
        if (sqlite3_bind_parameter_count(st) != params.size()) {
            sqlite3_finalize(st);
            throw DbError("Parameter count mismatch");
        }
        for (int i = 0; i < params.size(); ++i) {
            const QVariant v = toStorage(params[i]);
            int rc = SQLITE_OK;
            if (v.isNull()) {
                rc = sqlite3_bind_null(st, i + 1);
            } else {
                switch (v.metaType().id()) {
                    case QMetaType::QByteArray: {
                        const QByteArray b = v.toByteArray();
                        rc = sqlite3_bind_blob(st, i + 1, b.constData(), int(b.size()),
                                               SQLITE_TRANSIENT);
                        break;
                    }
                    case QMetaType::Bool:
                    case QMetaType::Int:
                    case QMetaType::UInt:
                    case QMetaType::Long:
                    case QMetaType::LongLong:
                    case QMetaType::Short:
                    case QMetaType::UShort:
                    case QMetaType::Char:
                    case QMetaType::SChar:
                    case QMetaType::UChar:
                        rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
                        break;
                    case QMetaType::Double:
                    case QMetaType::Float:
                        rc = sqlite3_bind_double(st, i + 1, v.toDouble());
                        break;
                    default: {
                        const QString t = v.toString();
                        rc = sqlite3_bind_text16(st, i + 1, t.utf16(),
                                                 int(t.size() * sizeof(QChar)), SQLITE_TRANSIENT);
                        break;
                    }
                }
            }
            if (rc != SQLITE_OK) {
                const QString m = QString::fromUtf8(sqlite3_errmsg(h));
                sqlite3_finalize(st);
                throw DbError(m);
            }
        }
        return st;
    }

    // Steps the statement; throws (finalizing it) on an error.
    bool step(sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        const QString m = QString::fromUtf8(sqlite3_errmsg(handle()));
        sqlite3_finalize(st);
        throw DbError(m);
    }

    void release(const QString& sql, sqlite3_stmt* st) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (statements.size() >= kStatementCacheSize) clearStatements();
        if (sqlite3_stmt* old = statements.take(sql)) sqlite3_finalize(old);
        statements.insert(sql, st);
    }

    void clearStatements() {
        for (sqlite3_stmt* st : std::as_const(statements)) sqlite3_finalize(st);
        statements.clear();
    }
};

Connection::Connection() : d_(std::make_unique<Impl>()) {}

Connection::~Connection() {
    if (!d_) return;
    const QString name = d_->connName;
    d_->clearStatements();
    d_->db.close();
    d_->db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

std::shared_ptr<Connection> Connection::open(const QString& dataFolder,
                                             const QString& mainDatabase) {
    static std::atomic<int> counter{0};
    std::shared_ptr<Connection> c(new Connection());
    Impl& d = *c->d_;
    d.folder = QDir(dataFolder).absolutePath();
    if (!QDir().mkpath(d.folder)) throw DbError("Cannot create the data folder " + d.folder);
    d.connName = QString("eclaims-db-%1-%2").arg(++counter).arg(QUuid::createUuid().toString());
    d.db = QSqlDatabase::addDatabase("QSQLITE", d.connName);
    // Every hospital database is attached under its name, so the main one is a scratch
    // in-memory database that no statement names.
    d.db.setDatabaseName(":memory:");
    d.db.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(d.busyTimeoutMs));
    if (!d.db.open()) throw DbError(errorText(d.db.lastError()));
    if (sqlite3* h = rawHandle(d.db)) {
        d.attachLimit = sqlite3_limit(h, SQLITE_LIMIT_ATTACHED, -1);
        sqlite3_create_function(h, "eclaims_now", 0, SQLITE_UTF8, nullptr, sqlNow, nullptr,
                                nullptr);
    }
    d.scan();
    if (!mainDatabase.isEmpty() && !d.known.count(mainDatabase.toLower()))
        c->CreateDatabase(mainDatabase);
    if (!mainDatabase.isEmpty()) {
        d.mainLower = mainDatabase.toLower();
        d.attach(d.mainLower);
    }
    return c;
}

void Connection::SetBusyTimeout(int ms) {
    d_->busyTimeoutMs = ms;
    if (sqlite3* h = d_->handle()) sqlite3_busy_timeout(h, ms);
}

QString Connection::dataFolder() const {
    return d_->folder;
}

void Connection::CreateDatabase(const QString& name) {
    static const QRegularExpression valid("^[A-Za-z_][A-Za-z0-9_]*$");
    if (!valid.match(name).hasMatch()) throw DbError("Invalid database name: " + name);
    if (d_->known.count(name.toLower())) return;
    const QString path = QDir(d_->folder).filePath(name + kFileSuffix);
    d_->known[name.toLower()] = {name, path};
    // Attaching a missing file creates it.
    d_->attach(name.toLower());
}

int Connection::Execute(const QString& sql, const Params& params) {
    sqlite3_stmt* st = d_->acquire(sql, params);
    while (d_->step(st)) {
    }
    const int changed = sqlite3_changes(d_->handle());
    d_->release(sql, st);
    return changed;
}

void Connection::ExecuteScript(const QString& sqlScript) {
    d_->ensureAttached(sqlScript);
    sqlite3* h = rawHandle(d_->db);
    if (!h) throw DbError("The database driver gives no handle for scripts");
    char* err = nullptr;
    if (sqlite3_exec(h, sqlScript.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        QString m = err ? QString::fromUtf8(err) : QString("script failed");
        sqlite3_free(err);
        throw DbError(m);
    }
}

namespace {
void setColumns(Recordset& rs, QStringList& cols, QHash<QString, int>& index,
                const QSqlRecord& rec) {
    (void)rs;
    cols.clear();
    index.clear();
    for (int i = 0; i < rec.count(); ++i) {
        cols << rec.fieldName(i);
        if (!index.contains(rec.fieldName(i).toLower()))
            index.insert(rec.fieldName(i).toLower(), i);
    }
    // Each name also as it is spelled, so that a read by that spelling needs no lower-casing;
    // it maps to the same column as its lower-cased form.
    for (const QString& name : std::as_const(cols))
        if (!index.contains(name)) index.insert(name, index.value(name.toLower()));
}
}  // namespace

struct Recordset::Stream {
    QSqlQuery q;
    bool atEnd = true;
    QVariantList row;
    void fetch() {
        atEnd = !q.next();
        row.clear();
        if (atEnd) {
            if (q.lastError().isValid()) throw DbError(errorText(q.lastError()));
            return;
        }
        const int n = q.record().count();
        row.reserve(n);
        for (int i = 0; i < n; ++i) row << q.value(i);
    }
};

Recordset Connection::OpenClient(const QString& sql, const Params& params) {
    sqlite3_stmt* st = d_->acquire(sql, params);
    Recordset rs;
    const int n = sqlite3_column_count(st);
    d_->nameColumns(sql, st, rs.columns_, rs.index_);
    // Values as the Qt driver gives them: whole numbers as qint64, reals as double, text as
    // QString, blobs as QByteArray and NULL as a null QString.
    while (d_->step(st)) {
        for (int i = 0; i < n; ++i) {
            Recordset::Cell cell{};
            cell.kind = quint8(sqlite3_column_type(st, i));
            switch (cell.kind) {
                case SQLITE_INTEGER:
                    cell.integer = qint64(sqlite3_column_int64(st, i));
                    break;
                case SQLITE_FLOAT:
                    cell.real = sqlite3_column_double(st, i);
                    break;
                case SQLITE_NULL:
                    break;
                default: {
                    // Text (asked for first, so that SQLite gives its UTF-8 form) or a blob.
                    const char* b = cell.kind == SQLITE_BLOB
                                        ? static_cast<const char*>(sqlite3_column_blob(st, i))
                                        : reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                    const int size = sqlite3_column_bytes(st, i);
                    cell.offset = quint64(rs.bytes_.size());
                    cell.size = quint32(size);
                    rs.bytes_.append(b, size);
                    break;
                }
            }
            rs.cells_.push_back(cell);
        }
        ++rs.rows_;
    }
    rs.bytes_.squeeze();
    rs.cells_.shrink_to_fit();
    d_->release(sql, st);
    return rs;
}

Recordset Connection::OpenServer(const QString& sql, const Params& params) {
    Recordset rs;
    rs.stream_ = std::make_unique<Recordset::Stream>();
    rs.stream_->q = QSqlQuery(d_->db);
    QSqlQuery& q = rs.stream_->q;
    q.setForwardOnly(true);
    d_->prepare(q, sql, params);
    if (!q.exec()) throw DbError(errorText(q.lastError()));
    setColumns(rs, rs.columns_, rs.index_, q.record());
    rs.stream_->fetch();
    return rs;
}

NewRow Connection::AddNew(const QString& table) {
    const int dot = table.indexOf('.');
    if (dot <= 0) throw DbError("A table is named with its database: " + table);
    QString quoted = QuoteTable(table.left(dot).remove('[').remove(']'),
                                table.mid(dot + 1).remove('[').remove(']'));
    return NewRow(*this, quoted);
}

void NewRow::set(const QString& column, const QVariant& value) {
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) {
            values_[i] = value;
            return;
        }
    }
    columns_ << column;
    values_ << value;
}

void NewRow::update() {
    if (columns_.isEmpty()) throw DbError("No column set for the new row");
    QStringList cols, marks;
    for (const QString& c : columns_) {
        cols << Connection::QuoteIdentifier(c);
        marks << "?";
    }
    conn_->Execute(
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table_, cols.join(", "), marks.join(", ")),
        values_);
}

void Connection::RegisterProcedure(const QString& name, StoredProcedure proc) {
    d_->procedures[name.toLower()] = std::move(proc);
}

void Connection::RegisterProcedure(const QString& name, const QString& sql) {
    RegisterProcedure(name, [sql](Connection& c, const Params& p) { return c.OpenClient(sql, p); });
}

bool Connection::HasProcedure(const QString& name) const {
    return d_->procedures.count(name.toLower()) > 0;
}

Recordset Connection::CallProcedure(const QString& name, const Params& params) {
    if (!d_->failFragment.isEmpty() && name.contains(d_->failFragment, Qt::CaseInsensitive))
        throw DbError(d_->failMessage);
    // "Medicare..Medic_X" and "MEDICARE.dbo.Medic_X" name the same procedure as "Medic_X":
    // the stand-in keeps one catalogue for every database.
    const QString bare = name.mid(name.lastIndexOf('.') + 1);
    auto it = d_->procedures.find(bare.toLower());
    if (it == d_->procedures.end())
        throw DbError(QString("Could not find stored procedure '%1'.").arg(name));
    return it->second(*this, params);
}

QStringList Connection::Databases() const {
    QStringList names;
    for (const auto& [lower, entry] : d_->known) names << entry.first;
    return names;
}

bool Connection::HasDatabase(const QString& name) const {
    return d_->known.count(name.toLower()) > 0;
}

QStringList Connection::Tables(const QString& database) {
    const QString db = QuoteDatabase(database);
    Recordset rs = OpenClient(
        QString("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY name").arg(db));
    QStringList out;
    for (; !rs.eof(); rs.moveNext()) out << rs.value(0).toString();
    return out;
}

bool Connection::HasTable(const QString& database, const QString& table) {
    if (!HasDatabase(database)) return false;
    for (const QString& t : Tables(database))
        if (t.compare(table, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QStringList Connection::Columns(const QString& database, const QString& table) {
    QString canonical;
    for (const QString& t : Tables(database))
        if (t.compare(table, Qt::CaseInsensitive) == 0) canonical = t;
    if (canonical.isEmpty()) throw DbError(QString("Unknown table: %1.%2").arg(database, table));
    Recordset rs = OpenClient(QString("PRAGMA %1.table_info(%2)")
                                  .arg(QuoteDatabase(database), QuoteIdentifier(canonical)));
    QStringList out;
    for (; !rs.eof(); rs.moveNext()) out << rs.value("name").toString();
    return out;
}

bool Connection::HasColumn(const QString& database, const QString& table, const QString& column) {
    if (!HasTable(database, table)) return false;
    for (const QString& c : Columns(database, table))
        if (c.compare(column, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString Connection::QuoteIdentifier(const QString& name) {
    // SQLite's bracket form cannot hold a closing bracket, so the standard double-quoted form
    // is used: any name the catalogue holds can be written, a doubled quote inside.
    QString n = name;
    n.replace("\"", "\"\"");
    return "\"" + n + "\"";
}

QString Connection::QuoteDatabase(const QString& database) const {
    auto it = d_->known.find(database.toLower());
    if (it == d_->known.end()) throw DbError("Unknown database: " + database);
    d_->attach(database.toLower());
    return QuoteIdentifier(it->second.first);
}

QString Connection::QuoteTable(const QString& database, const QString& table) {
    const QString db = QuoteDatabase(database);
    for (const QString& t : Tables(database)) {
        if (t.compare(table, Qt::CaseInsensitive) == 0) return db + "." + QuoteIdentifier(t);
    }
    throw DbError(QString("Unknown table: %1.%2").arg(database, table));
}

QString Connection::NowSql() {
    return "eclaims_now()";
}
QString Connection::DayRangeSql(const QString& column) {
    return QString("(%1 >= ? AND %1 < ?)").arg(column);
}
QString Connection::DayCandidatesSql(const QString& column) {
    return QString("(%1 OR NOT (substr(%2, 5, 1) = '-' AND substr(%2, 8, 1) = '-'))")
        .arg(DayRangeSql(column), column);
}
Params Connection::DayRangeParams(const QDate& day) {
    if (!day.isValid()) return {QVariant(), QVariant()};
    return {day.toString("yyyy-MM-dd"), day.addDays(1).toString("yyyy-MM-dd")};
}

void Connection::InjectFailure(const QString& fragment, const QString& message) {
    d_->failFragment = fragment;
    d_->failMessage = message;
}

// ---- Transaction -------------------------------------------------------------------------

Connection::Transaction::Transaction(Connection& c) : c_(c), depth_(c.d_->txDepth) {
    if (depth_ == 0) {
        c_.d_->releaseIdleBeforeBegin();
        c_.d_->beginImmediate();
    } else {
        c_.d_->exec(QString("SAVEPOINT eclaims_sp%1").arg(depth_));
    }
    ++c_.d_->txDepth;
}

Connection::Transaction::~Transaction() {
    if (done_) return;
    try {
        --c_.d_->txDepth;
        if (depth_ == 0) {
            c_.d_->exec("ROLLBACK");
        } else {
            c_.d_->exec(QString("ROLLBACK TO eclaims_sp%1").arg(depth_));
            c_.d_->exec(QString("RELEASE eclaims_sp%1").arg(depth_));
        }
    } catch (...) {
        // A destructor must not throw; the database rolls back on its own when it cannot.
    }
}

void Connection::Transaction::commit() {
    if (done_) return;
    if (depth_ == 0) {
        c_.d_->exec("COMMIT");
    } else {
        c_.d_->exec(QString("RELEASE eclaims_sp%1").arg(depth_));
    }
    done_ = true;
    --c_.d_->txDepth;
}

// ---- Recordset ----------------------------------------------------------------------------

Recordset::Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

int Recordset::recordCount() const {
    return stream_ ? -1 : rows_;
}

bool Recordset::eof() const {
    return stream_ ? stream_->atEnd : pos_ >= rows_;
}

void Recordset::moveNext() {
    if (stream_) {
        if (!stream_->atEnd) stream_->fetch();
        return;
    }
    if (pos_ < rows_) ++pos_;
}

void Recordset::moveFirst() {
    if (stream_) throw DbError("A forward-only row set cannot move back");
    pos_ = 0;
}

int Recordset::indexOf(const QString& name) const {
    const auto spelled = index_.constFind(name);
    if (spelled != index_.constEnd()) return *spelled;
    return index_.value(name.toLower(), -1);
}

QVariant Recordset::value(int i) const {
    if (eof()) throw DbError("Either BOF or EOF is True, or the current record has been deleted.");
    if (i < 0 || i >= int(columns_.size()))
        throw DbError(
            "Item cannot be found in the collection corresponding to the requested name or "
            "ordinal.");
    if (stream_) return stream_->row.at(i);
    // Values as the Qt driver gives them: whole numbers as qint64, reals as double, text as
    // QString, blobs as QByteArray and NULL as a null QString.
    const Cell& cell = cells_[size_t(pos_) * size_t(columns_.size()) + size_t(i)];
    switch (cell.kind) {
        case SQLITE_INTEGER:
            return QVariant(qint64(cell.integer));
        case SQLITE_FLOAT:
            return QVariant(cell.real);
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB:
            // SQLite gives no bytes at all for an empty blob: a null QByteArray, as before.
            return QVariant(cell.size == 0 ? QByteArray()
                                           : QByteArray(bytes_.constData() + cell.offset,
                                                        qsizetype(cell.size)));
        default:
            return QVariant(
                QString::fromUtf8(bytes_.constData() + cell.offset, qsizetype(cell.size)));
    }
}

QVariant Recordset::value(const QString& name) const {
    const int i = indexOf(name);
    if (i < 0)
        throw DbError(
            "Item cannot be found in the collection corresponding to the requested name or "
            "ordinal: " +
            name);
    return value(i);
}

}  // namespace platform::db
