// The main window's admission search (by last name, by admission day, by admission number)
// over hospitals of 10,000, 100,000 and 1,000,000 in-patient admissions, each beside the query
// a person would write by hand for the same rows: a bare SQLite statement that lets the
// indexes drive it, prepared once, its rows read into the same texts the search gives. Each
// floor is checked to return the same rows as the search before anything is timed.
//
// All hospitals are made first and kept. Each round runs, for every size, a batch of the search
// and a batch of the floor back to back (alternating which goes first, and which size goes
// first), so that sizes are compared under the same load as search and floor are. The program
// prints, per case and size, the median ratio search/floor with the lowest and highest pair,
// and per case the search's time at the largest size against its time at the smallest in the
// same round (median, lowest, highest), and the same for the floor.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/patients.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "host/db/hospital.h"
#include "platform/db/db.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kSizes[] = {10000, 100000, 1000000};
constexpr int kPairs = 41;
constexpr double kBatchSeconds = 0.004;  // each side of a pair runs about this long

const char* const kSurnames[] = {"DELA CRUZ", "SANTOS",  "REYES",    "GARCIA", "MENDOZA",
                                 "TORRES",    "DE LEON", "BAUTISTA", "O`NEIL", "DELA PENA",
                                 "RAMOS",     "AQUINO",  "NAVARRO",  "LIM",    "TAN"};
const char* const kFirstNames[] = {"JOSE", "MARIA", "JUAN", "ANA", "MARK", "JOY", "RAMON"};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_search_admissions: %s\n", what.c_str());
    std::exit(1);
}

// One row of a search as the window receives it.
struct Row {
    QString hospNum, idNum, lastName, firstName, middleName, admitted, discharged;
    bool operator==(const Row&) const = default;
};

std::vector<Row> rowsOf(const QList<eclaims::PatientInfo>& found) {
    std::vector<Row> out;
    for (const eclaims::PatientInfo& p : found)
        out.push_back({p.HospNum, p.IdNum, p.Patient.LastName, p.Patient.FirstName,
                       p.Patient.MiddleName, p.Confinement.AdmissionDate,
                       p.Confinement.DischargeDate});
    return out;
}

// A hospital with `admissions` in-patient admissions of a quarter as many patients, one
// admission every half hour from 2020. Rows are written with bare SQLite (setting up is not
// what is measured), then the hospital is opened as the module opens it.
struct World {
    QTemporaryDir dir;
    host::Hospital hospital;
    QString day;     // a busy admission day, "MM/dd/yyyy" as the window gives it
    QString number;  // an admission number in the middle of the table

    explicit World(int admissions) {
        host::freshHospitalCopy(dir.path());
        sqlite3* db = nullptr;
        if (sqlite3_open(file().toUtf8().constData(), &db) != SQLITE_OK) fail("cannot open");
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        const int patients = admissions / 4;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO tbmaster (HospNum, LastName, FirstName, MiddleName, "
                           "BirthDate, Sex) VALUES (?, ?, ?, ?, ?, ?)",
                           -1, &st, nullptr);
        for (int p = 0; p < patients; ++p) {
            const std::string values[] = {
                std::to_string(5000000 + p),
                std::string(kSurnames[p % 15]) + " ",
                kFirstNames[p % 7],
                kSurnames[(p / 7) % 15],
                QDate(1950 + p % 60, 1 + p % 12, 1 + p % 28).toString("yyyy-MM-dd").toStdString() +
                    " 00:00:00",
                p % 2 ? "M" : "F"};
            for (int i = 0; i < 6; ++i)
                sqlite3_bind_text(st, i + 1, values[i].c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) != SQLITE_DONE) fail(sqlite3_errmsg(db));
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(
            db, "INSERT INTO tbpatient (HospNum, IdNum, AdmDate, DcrDate) VALUES (?, ?, ?, ?)", -1,
            &st, nullptr);
        const QDateTime first(QDate(2020, 1, 1), QTime(8, 0));
        for (int a = 0; a < admissions; ++a) {
            const QDateTime admitted = first.addSecs(qint64(a) * 1800);
            const std::string values[] = {
                std::to_string(5000000 + int((qint64(a) * 7919) % patients)),
                std::to_string(10000000 + a),
                platform::db::formatStoredDate(admitted).toStdString(),
                platform::db::formatStoredDate(admitted.addDays(3)).toStdString()};
            for (int i = 0; i < 4; ++i)
                sqlite3_bind_text(st, i + 1, values[i].c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) != SQLITE_DONE) fail(sqlite3_errmsg(db));
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT; ANALYZE;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        hospital = host::openHospital(dir.path());
        day = first.addSecs(qint64(admissions / 2) * 1800).toString("MM/dd/yyyy");
        number = QString::number(10000000 + admissions / 2);
    }
    QString file() const { return QDir(dir.path()).filePath("PATIENT_DATA.sqlite"); }
};

// The hand-written read: one statement prepared once on its own read-only connection, rows
// turned into the texts the window shows (names trimmed and upper-cased, the stored date
// "yyyy-MM-dd HH:mm:ss" rearranged into "MM/dd/yyyy HH:mm:ss", the time left off at midnight).
class Floor {
  public:
    Floor(const QString& file, const char* sql) {
        sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        if (sqlite3_prepare_v2(db_, sql, -1, &st_, nullptr) != SQLITE_OK)
            fail(std::string("floor does not prepare: ") + sqlite3_errmsg(db_));
    }
    ~Floor() {
        sqlite3_finalize(st_);
        sqlite3_close(db_);
    }
    std::vector<Row> run(const std::vector<std::string>& params) {
        sqlite3_reset(st_);
        for (size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(st_, int(i) + 1, params[i].data(), int(params[i].size()),
                              SQLITE_STATIC);
        std::vector<Row> out;
        out.reserve(100);
        while (sqlite3_step(st_) == SQLITE_ROW)
            out.push_back({text(0), text(1), text(2), text(3), text(4), date(5), date(6)});
        return out;
    }

  private:
    QString text(int c) const {
        const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(st_, c));
        return QString::fromUtf8(s, sqlite3_column_bytes(st_, c)).trimmed().toUpper();
    }
    QString date(int c) const {
        const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(st_, c));
        if (!s || sqlite3_column_bytes(st_, c) != 19) fail("floor reads a date it cannot show");
        char t[20] = {s[5], s[6], '/', s[8], s[9], '/', s[0], s[1], s[2], s[3]};
        if (std::string_view(s + 11, 8) == "00:00:00") return QString::fromLatin1(t, 10);
        t[10] = ' ';
        std::copy(s + 11, s + 19, t + 11);
        return QString::fromLatin1(t, 19);
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
};

constexpr const char* kColumns =
    "SELECT a.HospNum, a.IdNum, m.LastName, m.FirstName, m.MiddleName, a.AdmDate, a.DcrDate ";

struct Case {
    const char* name;
    std::string floorSql;
    // The search, and the floor's parameters, for one world.
    std::function<QList<eclaims::PatientInfo>(const World&)> search;
    std::function<std::vector<std::string>(const World&)> floorParams;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"ByName",
         std::string(kColumns) + "FROM tbmaster m JOIN tbpatient a ON a.HospNum = m.HospNum "
                                 "WHERE m.LastName LIKE ? ORDER BY m.LastName LIMIT 100",
         [](const World&) {
             return eclaims::modLocalDBData::SearchAdmissions(true, 0, "", "DELA", 0, 0, "", "");
         },
         [](const World&) { return std::vector<std::string>{"DELA%"}; }},
        {"ByDay",
         std::string(kColumns) +
             "FROM tbpatient a LEFT JOIN tbmaster m ON m.HospNum = a.HospNum "
             "WHERE a.AdmDate >= ? AND a.AdmDate < ? ORDER BY a.AdmDate LIMIT 100",
         [](const World& w) {
             return eclaims::modLocalDBData::SearchAdmissions(false, 0, w.day, "", 2, 0, "", "");
         },
         [](const World& w) {
             const QDate d = QDate::fromString(w.day, "MM/dd/yyyy");
             return std::vector<std::string>{d.toString("yyyy-MM-dd").toStdString(),
                                             d.addDays(1).toString("yyyy-MM-dd").toStdString()};
         }},
        {"ByNumber",
         std::string(kColumns) + "FROM tbpatient a LEFT JOIN tbmaster m ON m.HospNum = a.HospNum "
                                 "WHERE a.IdNum = ? LIMIT 100",
         [](const World& w) {
             return eclaims::modLocalDBData::SearchAdmissions(true, 0, "", w.number, 3, 0, "", "");
         },
         [](const World& w) { return std::vector<std::string>{w.number.toStdString()}; }},
    };
    return all;
}

// Every world, made once, all kept: the sizes are timed side by side.
std::map<int, std::unique_ptr<World>> worlds;

World& worldOf(int size) {
    std::unique_ptr<World>& w = worlds[size];
    if (!w) {
        std::fprintf(stderr, "making a hospital of %d admissions...\n", size);
        w = std::make_unique<World>(size);
    }
    return *w;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Spread {
    double median = 0, low = 0, high = 0;
    explicit Spread(const std::vector<double>& v)
        : median(::median(v)),
          low(*std::min_element(v.begin(), v.end())),
          high(*std::max_element(v.begin(), v.end())) {}
};

// One search and its floor over one world.
struct Side {
    World* world;
    std::unique_ptr<Floor> floor;
    std::vector<std::string> params;
    int batch = 1;
    int rows = 0;
    std::vector<double> searchTimes, floorTimes, ratios;
};

// Each round times every size once, search and floor back to back (alternating which goes
// first, and which size goes first), so that the sizes are compared under the same load.
void RunCase(benchmark::State& state, const Case& c) {
    std::vector<Side> sides;
    for (int size : kSizes) {
        Side s;
        s.world = &worldOf(size);
        s.floor = std::make_unique<Floor>(s.world->file(), c.floorSql.c_str());
        s.params = c.floorParams(*s.world);
        eclaims::gQueltaUser = s.world->hospital.user;
        const std::vector<Row> expected = rowsOf(c.search(*s.world));
        if (expected.empty()) fail(std::string(c.name) + ": the search finds nothing");
        if (s.floor->run(s.params) != expected)
            fail(std::string(c.name) + ": the floor does not return the search's rows");
        s.rows = int(expected.size());
        // Batch length from one timed floor call, so that both sides run long enough to time.
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(s.floor->run(s.params));
        const double once = std::chrono::duration<double>(Clock::now() - t0).count();
        s.batch = std::max(1, int(kBatchSeconds / std::max(once, 1e-7)));
        sides.push_back(std::move(s));
    }
    const auto timeSearch = [&](Side& s) {
        eclaims::gQueltaUser = s.world->hospital.user;
        const auto t = Clock::now();
        for (int i = 0; i < s.batch; ++i) benchmark::DoNotOptimize(c.search(*s.world));
        return std::chrono::duration<double>(Clock::now() - t).count() / s.batch;
    };
    const auto timeFloor = [&](Side& s) {
        const auto t = Clock::now();
        for (int i = 0; i < s.batch; ++i) benchmark::DoNotOptimize(s.floor->run(s.params));
        return std::chrono::duration<double>(Clock::now() - t).count() / s.batch;
    };
    std::vector<double> scaling, floorScaling;
    int round = 0;
    for (auto _ : state) {
        double total = 0;
        for (size_t k = 0; k < sides.size(); ++k) {
            Side& s = sides[(k + round) % sides.size()];
            double search = 0, bare = 0;
            if (round % 2 == 0) {
                search = timeSearch(s);
                bare = timeFloor(s);
            } else {
                bare = timeFloor(s);
                search = timeSearch(s);
            }
            s.searchTimes.push_back(search);
            s.floorTimes.push_back(bare);
            s.ratios.push_back(search / bare);
            total += search;
        }
        scaling.push_back(sides.back().searchTimes.back() / sides.front().searchTimes.back());
        floorScaling.push_back(sides.back().floorTimes.back() / sides.front().floorTimes.back());
        state.SetIterationTime(total);
        ++round;
    }
    for (const Side& s : sides) {
        const Spread r(s.ratios);
        std::printf("%-10s %10d %6d %12.1f %12.1f %12.2f %8.2f %8.2f\n", c.name,
                    kSizes[&s - &sides[0]], s.rows, median(s.searchTimes) * 1e6,
                    median(s.floorTimes) * 1e6, r.median, r.low, r.high);
    }
    const Spread sc(scaling), fs(floorScaling);
    std::printf(
        "%s: search at %d / at %d, same round: median %.2f (min %.2f, max %.2f); floor %.2f "
        "(min %.2f, max %.2f)\n\n",
        c.name, kSizes[std::size(kSizes) - 1], kSizes[0], sc.median, sc.low, sc.high, fs.median,
        fs.low, fs.high);
    state.counters["scaling"] = sc.median;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int size : kSizes) worldOf(size);
    std::printf("%-10s %10s %6s %12s %12s %12s %8s %8s\n", "search", "admissions", "rows",
                "search (us)", "floor (us)", "ratio (med)", "min", "max");
    for (const Case& c : cases())
        benchmark::RegisterBenchmark((std::string("SearchAdmissions") + c.name).c_str(),
                                     [&c](benchmark::State& s) { RunCase(s, c); })
            ->Iterations(kPairs)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    eclaims::gQueltaUser.reset();
    worlds.clear();
    return 0;
}
