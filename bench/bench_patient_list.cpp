// Opening the registration window's patient list over a master of 30,000 patients with a birth
// date: the search and the grid filled (offscreen), beside a bare SQLite read of the same rows
// into texts. Each side runs in turns; the program prints the median times and their ratio,
// which must stay at or under 3 (the grid fill included), and fails when it does not.
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "eclaims/common/globals.h"
#include "eclaims/eligibility/gui/frmPatientList.h"
#include "eclaims/widgets/window_common.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "host/db/hospital.h"

namespace {

using Clock = std::chrono::steady_clock;

// The total after growing, not the number added; growMaster counts what the sample already has.
constexpr int kPatients = 30000;
constexpr int kRounds = 9;
constexpr double kLimit = 3.0;

// growMaster indexes these tables with % 15 and % 7, so a change in their lengths has to be made
// there too.
const char* const kSurnames[] = {"DELA CRUZ", "SANTOS",  "REYES",    "GARCIA", "MENDOZA",
                                 "TORRES",    "DE LEON", "BAUTISTA", "O`NEIL", "DELA PENA",
                                 "RAMOS",     "AQUINO",  "NAVARRO",  "LIM",    "TAN"};
const char* const kFirstNames[] = {"JOSE", "MARIA", "JUAN", "ANA", "MARK", "JOY", "RAMON"};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_patient_list: %s\n", what.c_str());
    std::exit(1);
}

QString dataFile(const QString& dir) {
    return QDir(dir).filePath("PATIENT_DATA.sqlite");
}

// The sample hospital with the master grown to kPatients patients with a birth date (written
// with bare SQLite: setting up is not what is measured).
void growMaster(const QString& dir) {
    sqlite3* db = nullptr;
    if (sqlite3_open(dataFile(dir).toUtf8().constData(), &db) != SQLITE_OK) fail("cannot open");
    // One transaction around all the inserts spares a commit, with its write to disk, for every
    // row.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    // Counts with the same BirthDate filter as bareRead, so the filtered total comes to kPatients.
    // With 40 such patients present, the loop below adds 29,960.
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM tbmaster WHERE BirthDate IS NOT NULL", -1, &st,
                       nullptr);
    sqlite3_step(st);
    const int present = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbmaster (HospNum, LastName, FirstName, MiddleName, "
                       "BirthDate, Sex, HouseStreet, Barangay, ZipCode) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    for (int p = 0; p < kPatients - present; ++p) {
        // Everything follows from p, so each run makes the same patients. For p = 100: number
        // 5000100, "RAMOS ", JUAN, middle name TAN, born 1990-05-17, F, "100 RIZAL ST.". Days stop
        // at 28, which keeps the date valid in every month.
        const std::string values[] = {
            std::to_string(5000000 + p),
            std::string(kSurnames[p % 15]) + " ",
            kFirstNames[p % 7],
            kSurnames[(p / 7) % 15],
            QDate(1950 + p % 60, 1 + p % 12, 1 + p % 28).toString("yyyy-MM-dd").toStdString() +
                " 00:00:00",
            p % 2 ? "M" : "F",
            std::to_string(p % 300) + " RIZAL ST.",
            "POBLACION",
            "4027"};
        // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy each text, needed because
        // the bindings outlast values, which is gone at the end of the pass.
        for (int i = 0; i < 9; ++i)
            sqlite3_bind_text(st, i + 1, values[i].c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) fail(sqlite3_errmsg(db));
        // A stepped statement has to be reset before new values can be bound to it.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    // ANALYZE runs after the commit and stores statistics in the file, where connections opened
    // later can use them for planning.
    sqlite3_exec(db, "COMMIT; ANALYZE;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The same rows read by hand into the texts the list keeps, on a read-only connection.
std::vector<QStringList> bareRead(const QString& file) {
    // Opening, preparing and closing happen on every call, so they are part of the bare side's
    // time.
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, "
                       "HouseStreet, Barangay, ZipCode FROM tbmaster WHERE BirthDate IS NOT NULL",
                       -1, &st, nullptr);
    std::vector<QStringList> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList r;
        // A NULL column gives a null pointer and length 0, which becomes a null QString rather
        // than an error.
        for (int c = 0; c < 9; ++c)
            r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                   sqlite3_column_bytes(st, c));
        rows.push_back(std::move(r));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

double seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The order matters: the copy must exist before it is grown, and growMaster closes its own
    // connection before the hospital is opened.
    host::freshHospitalCopy(dir.path());
    growMaster(dir.path());
    host::Hospital hospital = host::openHospital(dir.path());
    eclaims::gQueltaUser = hospital.user;

    // Both sides give the same patients in the same order, before anything is timed.
    {
        eclaims::frmPatientList& w = eclaims::frmPatientList::instance();
        w.Load();
        const std::vector<QStringList> rows = bareRead(dataFile(dir.path()));
        // Equal lengths are settled first, so the loop below can index both sides by the same r.
        if (w.grdPatientList->lookupRowCount() != int(rows.size()))
            fail("the list and the read differ in length");
        // Grid rows are read from 1 and the bare rows from 0, so grid row 1 is held against
        // rows[0]. Only the hospital number is compared.
        for (int r = 0; r < int(rows.size()); ++r)
            if (w.grdPatientList->TextMatrix(r + 1, 1) != rows[size_t(r)][0])
                fail("row " + std::to_string(r + 1) + " differs");
        eclaims::frmPatientList::release();
    }

    std::vector<double> list, bare;
    int listed = 0, read = 0;
    for (int round = 0; round < kRounds; ++round) {
        // The clock is read before release(), so closing the window is not timed.
        const auto openList = [&] {
            const auto t = Clock::now();
            eclaims::frmPatientList& w = eclaims::frmPatientList::instance();
            w.Load();
            listed = w.grdPatientList->lookupRowCount();
            list.push_back(seconds(t));
            eclaims::frmPatientList::release();
        };
        const auto readBare = [&] {
            const auto t = Clock::now();
            // The rows are a temporary freed at the end of this statement, so freeing them falls
            // inside the bare time.
            read = int(bareRead(dataFile(dir.path())).size());
            bare.push_back(seconds(t));
        };
        // Even rounds open the list first and odd ones read first, five against four, so neither
        // side always runs second.
        if (round % 2) {
            readBare();
            openList();
        } else {
            openList();
            readBare();
        }
    }
    // Checks the counts of the last round, and with them that growMaster reached the intended
    // total.
    if (listed != kPatients || read != kPatients)
        fail("the list shows " + std::to_string(listed) + " rows, the read " +
             std::to_string(read));
    // This is the ratio of the two medians, not a median of per-round ratios: 60 ms against 25 ms
    // would give 2.40 and pass.
    const double ratio = median(list) / median(bare);
    std::printf("patients %d  list opened %.1f ms  bare read %.1f ms  ratio %.2f (limit %.1f)\n",
                kPatients, median(list) * 1e3, median(bare) * 1e3, ratio, kLimit);
    // The global user is let go while hospital is still alive; hospital itself is destroyed when
    // main returns.
    eclaims::gQueltaUser.reset();
    return ratio <= kLimit ? 0 : 1;
}
