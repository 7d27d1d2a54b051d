// A client read of 10,000 rows of 30 columns through the connection, beside a bare SQLite
// read of the same rows. Prints the time per row of each and their ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "platform/db/db.h"

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 30;

struct World {
    QTemporaryDir dir;
    std::shared_ptr<platform::db::Connection> conn;
    QString select;
    World() {
        conn = platform::db::Connection::open(dir.path());
        QStringList cols, marks;
        for (int c = 0; c < kColumns; ++c) {
            cols << QString("C%1 TEXT COLLATE NOCASE").arg(c);
            marks << "?";
        }
        conn->ExecuteScript(QString("CREATE TABLE MEDICARE.tbWide (%1);").arg(cols.join(", ")));
        platform::db::Connection::Transaction tx(*conn);
        for (int r = 0; r < kRows; ++r) {
            QVariantList v;
            for (int c = 0; c < kColumns; ++c) v << QString("row %1 column %2").arg(r).arg(c);
            conn->Execute(QString("INSERT INTO MEDICARE.tbWide VALUES (%1)").arg(marks.join(",")),
                          v);
        }
        tx.commit();
        select = "SELECT * FROM MEDICARE.tbWide";
    }
    QString file() const { return QDir(dir.path()).filePath("MEDICARE.sqlite"); }
};

World& world() {
    static World w;
    return w;
}

void ClientReadThroughConnection(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        auto rs = w.conn->OpenClient(w.select);
        qint64 chars = 0;
        for (; !rs.eof(); rs.moveNext())
            for (int c = 0; c < kColumns; ++c) chars += rs.value(c).toString().size();
        benchmark::DoNotOptimize(chars);
    }
    state.counters["time_per_row"] =
        benchmark::Counter(double(state.iterations()) * kRows,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BareSqliteRead(benchmark::State& state) {
    World& w = world();
    sqlite3* db = nullptr;
    sqlite3_open_v2(w.file().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM tbWide", -1, &st, nullptr);
        qint64 chars = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < kColumns; ++c)
                chars +=
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                      sqlite3_column_bytes(st, c))
                        .size();
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(chars);
    }
    sqlite3_close(db);
    state.counters["time_per_row"] =
        benchmark::Counter(double(state.iterations()) * kRows,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(ClientReadThroughConnection)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSqliteRead)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
