// The main window's admission search over a hospital of 100,000 in-patient admissions, beside
// a bare SQLite query returning the same rows. Two searches: by last name (sorted by last
// name) and by admission day (sorted by admission date). Prints the time of each and the ratio
// of the module's search to the bare query.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/patients.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "platform/db/db.h"

namespace {

constexpr int kAdmissions = 100000;
constexpr int kPatients = 25000;
const char* const kSurnames[] = {"DELA CRUZ", "SANTOS",  "REYES",    "GARCIA", "MENDOZA",
                                 "TORRES",    "DE LEON", "BAUTISTA", "O`NEIL", "DELA PENA",
                                 "RAMOS",     "AQUINO",  "NAVARRO",  "LIM",    "TAN"};
const char* const kFirstNames[] = {"JOSE", "MARIA", "JUAN", "ANA", "MARK", "JOY", "RAMON"};

struct World {
    QTemporaryDir dir;
    host::Hospital hospital;
    QString day;  // a busy admission day, "MM/dd/yyyy"
    World() {
        host::freshHospitalCopy(dir.path());
        hospital = host::openHospital(dir.path());
        eclaims::gQueltaUser = hospital.user;
        platform::db::Connection& db = *hospital.connection;
        platform::db::Connection::Transaction tx(db);
        for (int p = 0; p < kPatients; ++p)
            db.Execute(
                "INSERT INTO PATIENT_DATA.tbmaster (HospNum, LastName, FirstName, "
                "MiddleName, BirthDate, Sex) VALUES (?, ?, ?, ?, ?, ?)",
                {QString::number(500000 + p), QString(kSurnames[p % std::size(kSurnames)]) + " ",
                 kFirstNames[p % std::size(kFirstNames)], kSurnames[(p / 7) % 15],
                 QDateTime(QDate(1950 + p % 60, 1 + p % 12, 1 + p % 28), QTime(0, 0)),
                 p % 2 ? "M" : "F"});
        const QDateTime first(QDate(2020, 1, 1), QTime(8, 0));
        for (int a = 0; a < kAdmissions; ++a) {
            const QDateTime admitted = first.addSecs(qint64(a) * 1800);  // one every half hour
            db.Execute(
                "INSERT INTO PATIENT_DATA.tbpatient (HospNum, IdNum, AdmDate, DcrDate) "
                "VALUES (?, ?, ?, ?)",
                {QString::number(500000 + (a * 7919) % kPatients), QString::number(1000000 + a),
                 admitted, admitted.addDays(3)});
        }
        tx.commit();
        day = first.addDays(700).toString("MM/dd/yyyy");
    }
};

World& world() {
    static World w;
    return w;
}

// The same statement the search runs, on a bare SQLite connection to the patient database.
struct Bare {
    sqlite3* db = nullptr;
    Bare() {
        const QString file = QDir(world().dir.path()).filePath("PATIENT_DATA.sqlite");
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Bare() { sqlite3_close(db); }
    int run(const char* sql, const QStringList& params) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        std::vector<QByteArray> keep;
        for (int i = 0; i < params.size(); ++i) {
            keep.push_back(params[i].toUtf8());
            sqlite3_bind_text(st, i + 1, keep.back().constData(), int(keep.back().size()),
                              SQLITE_STATIC);
        }
        int rows = 0;
        qint64 chars = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < 7; ++c)
                chars +=
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                      sqlite3_column_bytes(st, c))
                        .trimmed()
                        .toUpper()
                        .size();
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(chars);
        return rows;
    }
};

constexpr const char* kBareColumns =
    "SELECT a.HospNum, a.IdNum, m.LastName, m.FirstName, m.MiddleName, a.AdmDate, a.DcrDate "
    "FROM tbpatient a LEFT JOIN tbmaster m ON m.HospNum = a.HospNum ";

void SearchAdmissionsByName(benchmark::State& state) {
    world();
    int rows = 0;
    for (auto _ : state)
        rows = int(
            eclaims::modLocalDBData::SearchAdmissions(true, 0, "", "DELA", 0, 0, "", "").size());
    state.counters["rows"] = rows;
}

void BareQueryByName(benchmark::State& state) {
    world();
    Bare bare;
    const std::string sql = std::string(kBareColumns) +
                            "WHERE m.LastName LIKE ? AND m.FirstName LIKE ? AND m.MiddleName "
                            "LIKE ? ORDER BY m.LastName LIMIT 100";
    int rows = 0;
    for (auto _ : state) rows = bare.run(sql.c_str(), {"DELA%", "%%", "%"});
    state.counters["rows"] = rows;
}

void SearchAdmissionsByDay(benchmark::State& state) {
    const QString day = world().day;
    int rows = 0;
    for (auto _ : state)
        rows =
            int(eclaims::modLocalDBData::SearchAdmissions(false, 0, day, "", 2, 0, "", "").size());
    state.counters["rows"] = rows;
}

void BareQueryByDay(benchmark::State& state) {
    const QString day = QDate::fromString(world().day, "MM/dd/yyyy").toString("yyyy-MM-dd");
    Bare bare;
    const std::string sql =
        std::string(kBareColumns) + "WHERE date(a.AdmDate) = date(?) ORDER BY a.AdmDate LIMIT 100";
    int rows = 0;
    for (auto _ : state) rows = bare.run(sql.c_str(), {day + " 00:00:00"});
    state.counters["rows"] = rows;
}

BENCHMARK(SearchAdmissionsByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BareQueryByName)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchAdmissionsByDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BareQueryByDay)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [search, bare] : {std::pair{"SearchAdmissionsByName", "BareQueryByName"},
                                       std::pair{"SearchAdmissionsByDay", "BareQueryByDay"}}) {
        if (!reporter.seconds.count(search) || !reporter.seconds.count(bare)) continue;
        std::printf("%s / %s = %.2f\n", search, bare,
                    reporter.seconds[search] / reporter.seconds[bare]);
    }
    benchmark::Shutdown();
    eclaims::gQueltaUser.reset();
    return 0;
}
