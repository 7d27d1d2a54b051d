// The dashboard's "&Refresh Data" over 100,000 and over 1,000,000 transmitted claims of the
// hospital with stored statuses, as it runs at its load values (this month, every patient type,
// no case type): the newest status time, the counts by status, the in-patient and out-patient
// totals, the labels and the chart. Floor: the same figures by hand with bare SQLite in one pass,
// one grouped statement giving the counts by status and both totals with the date condition in
// the statement, and the newest status time. Before timing, the floor's figures are checked to
// be the dashboard's. The two run in interleaved pairs (which goes first alternates); the
// program prints the median ratio of each size against 1.5, and fails when one is over it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/paired_runs.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/transmission/gui/frmDashBoard.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "host/db/hospital.h"
#include "platform/os/os.h"
#include "platform/ui/scripted_ui.h"
#include "platform/ui/ui.h"

namespace {

constexpr double kLimit = 1.5;
const QDate kToday(2031, 5, 20);
const char* const kStatuses[] = {"IN PROCESS",
                                 "RETURN",
                                 "DENIED",
                                 "VOUCHERING",
                                 "WITH VOUCHER",
                                 "WITH CHEQUE",
                                 "CLAIM SERIES NOT FOUND",
                                 "ON HOLD"};

QString gFolder;
QString gPrefix;
struct Result {
    int claims;
    bench::PairedRuns runs;
};
std::vector<Result> gResults;
platform::ui::ScriptedService* gUi = nullptr;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_dashboard_refresh: %s\n", what.c_str());
    std::exit(1);
}

QString medicareFile() {
    return QDir(gFolder).filePath("MEDICARE.sqlite");
}

// The hospital's claims replaced by `claims` of the bench's own, spread over the sample year and
// the one after, a status each (written with bare SQLite: setting up is not what is measured).
void fillClaims(int claims) {
    sqlite3* db = nullptr;
    if (sqlite3_open(medicareFile().toUtf8().constData(), &db) != SQLITE_OK) fail("cannot open");
    sqlite3_exec(db,
                 "BEGIN; DELETE FROM tbMedElectronicClaims; DELETE FROM "
                 "tbMedElectronicClaimStatus;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* claim = nullptr;
    sqlite3_stmt* status = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbMedElectronicClaims (IdNum, ClaimSeriesLhio, "
                       "TransmissionControlNumber, TransmissionDate) VALUES (?, ?, ?, ?)",
                       -1, &claim, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbMedElectronicClaimStatus (ClaimSeriesLhio, Status, AsOf, "
                       "AsOfTime, UserId) VALUES (?, ?, ?, ?, '10021')",
                       -1, &status, nullptr);
    const std::string prefix = gPrefix.toStdString();
    for (int i = 0; i < claims; ++i) {
        const QDate sent = QDate(2030, 6, 1).addDays(i % 400);
        const std::string values[] = {
            i % 10 < 7 ? std::to_string(700000 + i) : "OPD" + std::to_string(i),
            "B" + std::to_string(100000000 + i),
            prefix.substr(0, 4) + "-" + prefix.substr(4) + "-" +
                sent.toString("yyMMdd").toStdString() + "-" + std::to_string(i),
            sent.toString("MM-dd-yyyy").toStdString()};
        for (int c = 0; c < 4; ++c)
            sqlite3_bind_text(claim, c + 1, values[c].c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(claim) != SQLITE_DONE) fail(sqlite3_errmsg(db));
        sqlite3_reset(claim);
        const std::string asOf = sent.addDays(3).toString("MM-dd-yyyy").toStdString();
        // A status run stores the insurer's one as-of time with every claim it asked for.
        const std::string time =
            QTime(8 + (i % 400) % 9, (i % 400) % 60, 0).toString().toStdString();
        sqlite3_bind_text(status, 1, values[1].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(status, 2, kStatuses[(i * 7 + i / 13) % 8], -1, SQLITE_STATIC);
        sqlite3_bind_text(status, 3, asOf.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(status, 4, time.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(status) != SQLITE_DONE) fail(sqlite3_errmsg(db));
        sqlite3_reset(status);
    }
    sqlite3_finalize(claim);
    sqlite3_finalize(status);
    sqlite3_exec(db, "COMMIT; ANALYZE;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// What the dashboard shows: six counts, the two totals and the newest status time.
struct Figures {
    QStringList counts;
    QString inPatients, outPatients, lastUpdate;
    bool operator==(const Figures&) const = default;
};

Figures bareFigures() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(medicareFile().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const std::string prefix = gPrefix.toStdString();
    const std::string month = kToday.toString("MM").toStdString();
    const std::string year = kToday.toString("yyyy").toStdString();
    const char* const from =
        "FROM tbMedElectronicClaims A JOIN tbMedElectronicClaimStatus B "
        "ON B.ClaimSeriesLhio = A.ClaimSeriesLhio "
        "WHERE substr(replace(A.TransmissionControlNumber, '-', ''), 1, 6) = ?1 "
        "AND B.Status <> 'CLAIM SERIES NOT FOUND' "
        "AND substr(A.TransmissionDate, 1, 2) = ?2 AND substr(A.TransmissionDate, 7, 4) = ?3";
    auto prepare = [&](const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            fail(sqlite3_errmsg(db));
        sqlite3_bind_text(st, 1, prefix.c_str(), -1, SQLITE_STATIC);
        if (sqlite3_bind_parameter_count(st) >= 3) {
            sqlite3_bind_text(st, 2, month.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 3, year.c_str(), -1, SQLITE_STATIC);
        }
        return st;
    };
    Figures f;
    f.counts = QStringList(6, "0");
    // One pass: the counts by status and the in-patient and out-patient totals together.
    sqlite3_stmt* st = prepare(std::string("SELECT B.Status, COUNT(*), "
                                           "SUM(A.IdNum NOT GLOB '*[^0-9]*' AND A.IdNum <> ''), "
                                           "SUM(A.IdNum GLOB '*[^0-9]*' OR A.IdNum = '') ") +
                               from + " GROUP BY 1");
    qint64 in = 0, out = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString s =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        for (int i = 0; i < 6; ++i)
            if (s == kStatuses[i]) f.counts[i] = QString::number(sqlite3_column_int64(st, 1));
        in += sqlite3_column_int64(st, 2);
        out += sqlite3_column_int64(st, 3);
    }
    sqlite3_finalize(st);
    f.inPatients = QString::number(in);
    f.outPatients = QString::number(out);
    sqlite3_prepare_v2(db,
                       "SELECT MAX(substr(AsOf, 7, 4) || substr(AsOf, 1, 2) || substr(AsOf, 4, 2) "
                       "|| ' ' || AsOfTime) FROM tbMedElectronicClaimStatus",
                       -1, &st, nullptr);
    sqlite3_step(st);
    const QString newest =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    f.lastUpdate =
        QDateTime::fromString(newest, "yyyyMMdd HH:mm:ss").toString("MM/dd/yyyy HH:mm:ss");
    return f;
}

Figures refresh(eclaims::frmDashBoard& w) {
    w.cmdAction_Click(eclaims::frmDashBoard::kRefresh);
    Figures f;
    for (const QLabel* l : w.lblClaimStatus) f.counts << QString(l->text()).remove(',');
    f.inPatients = QString(w.lblInOut[2]->text()).remove(',');
    f.outPatients = QString(w.lblInOut[3]->text()).remove(',');
    f.lastUpdate = w.lblSync->text();
    return f;
}

void BM_DashboardRefresh(benchmark::State& state) {
    const int claims = int(state.range(0));
    std::fprintf(stderr, "filling %d claims...\n", claims);
    fillClaims(claims);
    eclaims::frmDashBoard& w = eclaims::frmDashBoard::instance();
    w.Load();
    w.OnLoadTimer->stop();
    const Figures shown = refresh(w);
    const Figures bare = bareFigures();
    if (!(shown == bare))
        fail("the dashboard shows " + shown.counts.join(" ").toStdString() + " / " +
             shown.inPatients.toStdString() + " " + shown.outPatients.toStdString() + " " +
             shown.lastUpdate.toStdString() + ", the floor " + bare.counts.join(" ").toStdString() +
             " / " + bare.inPatients.toStdString() + " " + bare.outPatients.toStdString() + " " +
             bare.lastUpdate.toStdString());
    if (gUi->anyShown()) fail("a message was shown: " + gUi->last().text.toStdString());
    gResults.push_back({claims, bench::RunInterleaved(
                                    state, [&] { return refresh(w).counts.size(); },
                                    [] { return bareFigures().counts.size(); })});
    eclaims::frmDashBoard::release();
}
BENCHMARK(BM_DashboardRefresh)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DashboardRefresh)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::ScopedScriptedUi ui;
    gUi = &*ui;
    QTemporaryDir dir;
    gFolder = dir.path();
    host::freshHospitalCopy(gFolder);
    host::Hospital hospital = host::openHospital(gFolder);
    eclaims::gQueltaUser = hospital.user;
    eclaims::gEClaimsSettings = eclaims::modLocalDBData::LoadEClaimsSettings("HOSPITAL");
    const QString code = eclaims::gEClaimsSettings.HospitalCode;
    gPrefix = code.size() == 5 ? "0" + code : code;
    if (gPrefix.size() != 6) fail("the sample hospital's code is not six long");
    platform::os::setClock(QDateTime(kToday, QTime(9, 0)));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bool met = true;
    for (const Result& r : gResults) {
        std::printf("\nDashboard refresh over %d claims (figures checked equal to the floor's):\n",
                    r.claims);
        bench::PrintPairs(r.runs, kLimit);
        met = met && r.runs.median <= kLimit;
    }
    eclaims::gQueltaUser.reset();
    return met ? 0 : 1;
}
