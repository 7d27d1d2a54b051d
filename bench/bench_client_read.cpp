// A client read of 10,000 rows of 30 text columns through the connection, beside the read a
// person would write by hand for the same result: one bare SQLite statement, prepared once,
// every row kept in memory as its texts (a client read holds a snapshot of every row). The
// floor is checked to hold the same texts as the connection's read before anything is timed.
//
// Every pair reads once through the connection and once by hand, alternating which goes
// first; the program prints the median ratio connection/floor with the lowest and highest
// pair.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/db/db.h"

namespace {

using Clock = std::chrono::steady_clock;
using Rows = std::vector<std::vector<QString>>;

constexpr int kRows = 10000;
constexpr int kColumns = 30;
constexpr int kPairs = 21;

struct World {
    QTemporaryDir dir;
    std::shared_ptr<platform::db::Connection> conn;
    QString select = "SELECT * FROM MEDICARE.tbWide";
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
    }
    QString file() const { return QDir(dir.path()).filePath("MEDICARE.sqlite"); }
};

// The connection's read, its values taken as text.
Rows throughConnection(World& w) {
    auto rs = w.conn->OpenClient(w.select);
    Rows out;
    out.reserve(kRows);
    for (; !rs.eof(); rs.moveNext()) {
        std::vector<QString> row;
        row.reserve(kColumns);
        for (int c = 0; c < kColumns; ++c) row.push_back(rs.value(c).toString());
        out.push_back(std::move(row));
    }
    return out;
}

class Floor {
  public:
    explicit Floor(const QString& file) {
        sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        if (sqlite3_prepare_v2(db_, "SELECT * FROM tbWide", -1, &st_, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "bench_client_read: the floor does not prepare\n");
            std::exit(1);
        }
    }
    ~Floor() {
        sqlite3_finalize(st_);
        sqlite3_close(db_);
    }
    Rows read() {
        sqlite3_reset(st_);
        Rows out;
        out.reserve(kRows);
        while (sqlite3_step(st_) == SQLITE_ROW) {
            std::vector<QString> row;
            row.reserve(kColumns);
            for (int c = 0; c < kColumns; ++c)
                row.push_back(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, c)),
                                      sqlite3_column_bytes(st_, c)));
            out.push_back(std::move(row));
        }
        return out;
    }

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
};

double gMedian = 0, gLow = 0, gHigh = 0;

void ClientRead(benchmark::State& state) {
    World w;
    Floor floor(w.file());
    if (throughConnection(w) != floor.read()) {
        std::fprintf(stderr, "bench_client_read: the floor does not read the same rows\n");
        std::exit(1);
    }
    const auto time = [](auto&& read) {
        const auto s = Clock::now();
        benchmark::DoNotOptimize(read());
        return std::chrono::duration<double>(Clock::now() - s).count();
    };
    std::vector<double> ratios;
    for (auto _ : state) {
        double module = 0, bare = 0;
        if (ratios.size() % 2 == 0) {
            module = time([&] { return throughConnection(w); });
            bare = time([&] { return floor.read(); });
        } else {
            bare = time([&] { return floor.read(); });
            module = time([&] { return throughConnection(w); });
        }
        state.SetIterationTime(module);
        ratios.push_back(module / bare);
    }
    std::sort(ratios.begin(), ratios.end());
    gMedian = ratios[ratios.size() / 2];
    gLow = ratios.front();
    gHigh = ratios.back();
    state.counters["ratio"] = gMedian;
    state.counters["time_per_row"] =
        benchmark::Counter(double(state.iterations()) * kRows,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(ClientRead)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("ClientRead connection / floor: median %.2f (min %.2f, max %.2f)\n", gMedian, gLow,
                gHigh);
    benchmark::Shutdown();
    return 0;
}
