// The claim-series step of a batch submission, the way the submission window runs it once the
// upload has its receipt: the claim map asked through the service facade (of a stand-in gateway
// that answers at once), then for every claim the map names its transmitted-claim row, its
// documents marked submitted and its log line, one write transaction per claim, and its
// receipt read back as the window shows it. At 500 and at 5,000 claims, on disk.
//
// Floor: the same rows written by hand with SQLite's own interface over the same database
// file, with the durability the module keeps (once a claim's store returns, the claim survives
// a crash): per claim one transaction of the series check, the insert, the documents' mark and
// the log line, the map matched to the claims through a hash. Both sides are checked to store
// the same rows. The program prints the median ratio step / floor over interleaved pairs
// (target at most 2) at each size, and the step's cost at 5,000 claims over its cost at 500
// (target at most 11).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include <sqlite3.h>

#include "components/gateway.h"
#include "components/progid.h"
#include "eclaims/common/appversion.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/transmission/claim_series.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "host/db/hospital.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/scripted_ui.h"

namespace {

using Clock = std::chrono::steady_clock;

// Ends the whole program with status 1, the same status main returns for a missed target, so a
// broken setup or a failed statement never ends in printed ratios.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_claim_series: %s\n", what.c_str());
    std::exit(1);
}

components::ObjectPtr bag(const QString& progId,
                          std::initializer_list<std::pair<const char*, QVariant>> members) {
    auto b = std::make_shared<components::PropertyBag>(progId);
    for (const auto& [k, v] : members) b->set(QString::fromLatin1(k), v);
    return b;
}

// The gateway's claim map of one ticket, answered from memory.
class StandInGateway : public components::Object {
  public:
    // Builds the whole answer once, so a call costs no more than handing out the stored value.
    // Each claim number is a four-character prefix plus the admission, which HandWritten::store
    // cuts off again, and the series ends in the row index padded to six digits: row 7 gives
    // CLM-B00007 and 310512000007.
    explicit StandInGateway(const QStringList& admissions) {
        QVariantList mappings;
        for (int i = 0; i < admissions.size(); ++i)
            mappings << components::toVariant(bag(
                "Mapping", {{"ClaimNumber", "CLM-" + admissions[i]},
                            {"patientlastname", ""},
                            {"patientfirstname", ""},
                            {"PatientMiddleName", ""},
                            {"patientSuffix", ""},
                            {"AdmissionDate", ""},
                            {"DischargeDate", ""},
                            {"ClaimSeriesLhio", QString("310512%1").arg(i, 6, 10, QChar('0'))}}));
        map_ = components::toVariant(bag("ElectronicConfirmationResponse",
                                         {{"ReceiptTicketNumber", "RT-BENCH"},
                                          {"HospitalCode", "300571"},
                                          {"HospitalTransmittalNo", "BENCH"},
                                          {"TotalClaims", QString::number(admissions.size())},
                                          {"ReceivedDate", "05-12-2031"},
                                          {"Mapping", mappings}}));
    }
    QString progId() const override { return "QueltaElectronicClaims"; }
    // Answers the map question whatever the arguments are, and any other member with an empty
    // value.
    QVariant call(const QString& member, const QVariantList&) override {
        if (member == "GetUploadedClaimsMap") return map_;
        return {};
    }

  private:
    QVariant map_;
};

// The same receipt serves both sizes, so the text stored with each claim has the same length at
// 500 and at 5,000 and does not disturb the growth figure.
eclaims::ElectronicReceipt benchReceipt() {
    eclaims::ElectronicReceipt r;
    r.HospitalTransmittalNo = "BENCH";
    r.TransmissionControlNumber = "300571-310512-00001";
    r.TransmissionDate = "05-12-2031";
    r.TransmissionTime = "10:00:00";
    r.ReceiptTicketNumber = "RT-BENCH";
    r.xml =
        "<eRECEIPT pUserName=\"BGH_WS_USER\" pUserPassword=\"********\" "
        "pHospitalCode=\"300571\" pHospitalTransmittalNo=\"BENCH\" pTotalClaims=\"500\" "
        "pTransmissionControlNumber=\"300571-310512-00001\" pTransmissionDate=\"05-12-2031\" "
        "pTransmissionTime=\"10:00:00\" pReceiptTicketNumber=\"RT-BENCH\"/>";
    return r;
}

// Takes its own copy because it sorts. The list must not be empty, since index 0 would then be
// read past the end. Seven values give index 3 and three give index 1, the true middle; an even
// count would give the upper of the two middle values.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The three lists grow together, one entry per pair, so the same index means the same pair. Times
// are in seconds.
struct Figures {
    std::vector<double> ratios, step, floor;
};
// Keyed by the number of claims. It is global because the benchmark function returns nothing, and
// main reads the figures after the runs; the map's order makes main print the smaller size first.
std::map<int, Figures> gFigures;

// What both sides store for the batch, the time of storing left out: the transmitted-claim
// rows, the documents marked, the log lines.
std::vector<QStringList> storedRows(platform::db::Connection& db) {
    std::vector<QStringList> rows;
    for (const char* sql :
         {"SELECT IdNum, TransmittalNo, TransmissionControlNumber, TransmissionDate, "
          "TransmissionTime, ReceiptTicketNumber, ClaimSeriesLhio, TransmittedBy, Response "
          "FROM MEDICARE.tbMedElectronicClaims WHERE TransmittalNo = 'BENCH' ORDER BY IdNum",
          "SELECT IdNum, DocumentCode, IsRequired, IsSubmitted FROM "
          "MEDICARE.tbMedSupportingDocuments WHERE IdNum GLOB 'B*' ORDER BY IdNum, IsRequired",
          "SELECT UserId, Action, Description, Version FROM MEDICARE.tbMedEClaimsUserLogs "
          "WHERE Description GLOB 'B* : TRANSMISSION' ORDER BY Description"}) {
        platform::db::Recordset rs = db.OpenClient(sql);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList r;
            for (int c = 0; c < rs.fieldCount(); ++c) r << rs.value(c).toString();
            rows.push_back(r);
        }
        // Closes each query's part, so a row missing from one table cannot be made up for by one
        // in the next. With n claims the result holds n transmitted rows, 2n documents, n log
        // lines and 3 of these marks: 2,003 entries at 500.
        rows.push_back({"--"});
    }
    return rows;
}

// The floor's statements, prepared once on a connection of its own to the MEDICARE file.
class HandWritten {
  public:
    // Opens the file directly, so its tables are addressed here without the MEDICARE prefix the
    // module's connection uses. The tables must already exist, because preparing a statement
    // against a missing table fails.
    explicit HandWritten(const QString& file) {
        if (sqlite3_open(file.toUtf8().constData(), &db_) != SQLITE_OK) fail("cannot open");
        // The module's connection has the same file open; on a lock, SQLite retries for up to 10
        // seconds before it reports the database as busy.
        sqlite3_busy_timeout(db_, 10000);
        check_ =
            prepare("SELECT ClaimSeriesLhio FROM tbMedElectronicClaims WHERE IdNum = ? LIMIT 1");
        insert_ = prepare(
            "INSERT INTO tbMedElectronicClaims (IdNum, TransmittalNo, TransmissionControlNumber, "
            "TransmissionDate, TransmissionTime, ReceiptTicketNumber, ClaimSeriesLhio, "
            "TransmittedBy, Response, TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        mark_ = prepare(
            "UPDATE tbMedSupportingDocuments SET IsSubmitted = 1 WHERE IdNum = ? AND IsRequired = "
            "0");
        log_ = prepare(
            "INSERT INTO tbMedEClaimsUserLogs (UserId, Action, Description, TransDate, Version) "
            "VALUES (?, 'SUBMISSION', ?, ?, ?)");
    }
    ~HandWritten() {
        // The statements go before the connection, because sqlite3_close refuses to close while
        // prepared statements remain.
        for (sqlite3_stmt* st : {check_, insert_, mark_, log_}) sqlite3_finalize(st);
        sqlite3_close(db_);
    }
    sqlite3* handle() const { return db_; }

    void store(const eclaims::ElectronicReceipt& r, const eclaims::UploadedClaimsMap& map,
               const QStringList& admissions, const QString& user) {
        // Each admission leads to every row that carries it, so matching a mapping is one lookup
        // instead of a walk over all admissions, and the matching cost grows in line with the
        // claims.
        QHash<QString, QList<int>> rowsOf;
        for (int i = 0; i < admissions.size(); ++i) rowsOf[admissions[i]].append(i);
        const QByteArray version = eclaims::VersionLogText().toUtf8(), who = user.toUtf8(),
                         tn = r.HospitalTransmittalNo.toUtf8(),
                         tcn = r.TransmissionControlNumber.toUtf8(),
                         td = r.TransmissionDate.toUtf8(), tt = r.TransmissionTime.toUtf8(),
                         rt = r.ReceiptTicketNumber.toUtf8(), xml = r.xml.toUtf8();
        for (const eclaims::UploadedClaimMapping& m : map.Mapping) {
            // A number of four characters or fewer has nothing after the prefix. CLM-B00007 passes
            // and leaves B00007 to look up; an admission not in the batch is skipped as well.
            if (m.ClaimNumber.size() < 5) continue;
            const auto rows = rowsOf.constFind(m.ClaimNumber.mid(4));
            if (rows == rowsOf.constEnd()) continue;
            for (int i : *rows) {
                const QByteArray id = admissions[i].toUtf8(), series = m.ClaimSeriesLhio.toUtf8();
                // Taken once per claim, so its transmitted row and its log line carry the same
                // time.
                const QByteArray now = platform::db::formatStoredDate(platform::os::now()).toUtf8();
                // Takes the write lock before the series check, so no other connection can store
                // the claim between the check and the insert. Each claim has its own commit, which
                // is the durability cost the floor has to share with the step.
                exec("BEGIN IMMEDIATE");
                bind(check_, {id});
                const bool stored = sqlite3_step(check_) == SQLITE_ROW;
                // A stepped statement must be reset before it can be bound again for the next
                // claim.
                sqlite3_reset(check_);
                // A claim that already has a row gets nothing new: its documents and log stay as
                // they are and the transaction commits empty. This also covers an admission listed
                // twice, whose second row finds what the first one stored.
                if (!stored) {
                    // The values follow the order of the ten placeholders in the insert.
                    run(insert_, {id, tn, tcn, td, tt, rt, series, who, xml, now});
                    run(mark_, {id});
                    run(log_, {who, id + " : TRANSMISSION", now, version});
                }
                exec("COMMIT");
            }
        }
    }

  private:
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(db_));
        return st;
    }
    // Placeholders count from 1, hence the increment before use. SQLite is told to copy the bytes,
    // since a binding outlasts this call while the arrays passed in may be temporaries, such as
    // the log line's description.
    void bind(sqlite3_stmt* st, std::initializer_list<QByteArray> values) {
        int n = 0;
        for (const QByteArray& v : values)
            sqlite3_bind_text(st, ++n, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }
    // For statements that return no rows: anything but a finished step ends the program. The reset
    // leaves the statement ready for the next claim.
    void run(sqlite3_stmt* st, std::initializer_list<QByteArray> values) {
        bind(st, values);
        if (sqlite3_step(st) != SQLITE_DONE) fail(sqlite3_errmsg(db_));
        sqlite3_reset(st);
    }
    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sqlite3_errmsg(db_));
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt *check_ = nullptr, *insert_ = nullptr, *mark_ = nullptr, *log_ = nullptr;
};

QString pragmaOf(platform::db::Connection& db, const char* pragma) {
    platform::db::Recordset rs = db.OpenClient(QString("PRAGMA MEDICARE.%1").arg(pragma));
    return rs.eof() ? QString() : rs.value(0).toString();
}
QString pragmaOf(sqlite3* h, const char* pragma) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, (QByteArray("PRAGMA ") + pragma).constData(), -1, &st, nullptr);
    QString v;
    if (st && sqlite3_step(st) == SQLITE_ROW)
        v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // Comes after the value has been copied into v, because finalizing frees the column text. A
    // null statement is accepted.
    sqlite3_finalize(st);
    return v;
}

void BM_ClaimSeries(benchmark::State& state) {
    const int claims = int(state.range(0));
    // Declared first so that it is destroyed last: the connections opened below on files in this
    // folder are closed before the folder is removed.
    QTemporaryDir dir;
    platform::os::setComponentFolder(dir.path());
    platform::ui::ScopedScriptedUi ui;
    host::freshHospitalCopy(dir.filePath("db"));
    host::Hospital hospital = host::openHospital(dir.filePath("db"));
    eclaims::gQueltaUser = hospital.user;
    eclaims::modLocalDBData::InstallLookupTables();
    eclaims::ProgramSettings().LoadProgramSettings();
    auto& db = *hospital.connection;

    QStringList admissions;
    {
        // One transaction for all the seed rows keeps the setup from paying a commit per document.
        // It ends before the floor opens its connection to the same file.
        platform::db::Connection::Transaction tx(db);
        for (int i = 0; i < claims; ++i) {
            // Five padded digits keep text order equal to row order, and the leading B is what the
            // cleaning and comparing queries select by: row 42 becomes B00042.
            const QString id = QString("B%1").arg(i, 5, 10, QChar('0'));
            admissions << id;
            for (const char* code : {"CSF", "SOA"})
                db.Execute(
                    "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, "
                    "DocumentUrl, IsRequired) VALUES (?, ?, ?, 0)",
                    {id, QString(code), "http://127.0.0.1/f/" + id});
        }
        tx.commit();
    }
    components::registerGateway();
    // The factory refers to the admissions list rather than copying it, so the list must be
    // complete before the first gateway is made and must outlive the last.
    components::ScopedProgId gateway("QueltaElectronicClaims", [&admissions] {
        return std::make_shared<StandInGateway>(admissions);
    });
    eclaims::gServiceCredentials = {"BGH_WS_USER", "pw", "300571"};
    const eclaims::ElectronicReceipt receipt = benchReceipt();
    HandWritten hand(QDir(dir.filePath("db")).filePath("MEDICARE.sqlite"));
    // Both connections must sync and journal alike; otherwise the ratio would measure a difference
    // in disk durability instead of the work done per claim.
    for (const char* p : {"synchronous", "journal_mode"})
        if (pragmaOf(db, p) != pragmaOf(hand.handle(), p))
            fail(std::string("the floor's ") + p + " differs from the module's");
    // The floor is handed the user's code explicitly. It comes from the same user object the
    // module was given, and the row comparison includes it in both the transmitted rows and the
    // log lines.
    const QString user = hospital.user->EmployeeCode();

    // Every round starts from unsent claims: no transmitted rows, documents not yet marked,
    // no log lines of theirs.
    auto clear = [&] {
        platform::db::Connection::Transaction tx(db);
        db.Execute("DELETE FROM MEDICARE.tbMedElectronicClaims WHERE TransmittalNo = 'BENCH'");
        db.Execute(
            "DELETE FROM MEDICARE.tbMedEClaimsUserLogs WHERE Description GLOB "
            "'B* : TRANSMISSION'");
        db.Execute(
            "UPDATE MEDICARE.tbMedSupportingDocuments SET IsSubmitted = 0 WHERE IdNum GLOB 'B*'");
        tx.commit();
    };
    auto step = [&] {
        const eclaims::UploadedClaimsMap map =
            eclaims::ServiceFacade().GetUploadedClaimsMap(receipt.ReceiptTicketNumber);
        // The callback gets the index of a claim in the admissions list, and its read-back is part
        // of the step's time. DoNotOptimize keeps the compiler from dropping the unused result.
        const int stored =
            eclaims::StoreClaimSeries(receipt, map, admissions, [&](int i, const QString&) {
                // What the window reads back to show the claim's receipt.
                benchmark::DoNotOptimize(
                    eclaims::modLocalDBData::GetStoredClaimResponse(admissions[i], true));
            });
        // Guards against a fast time that comes from claims being skipped.
        if (stored != claims) fail("the step stored " + std::to_string(stored) + " claims");
    };
    // Asks for the map through the same facade call as the step, so that cost lies on both sides
    // and the ratio shows the difference in storing and reading back.
    auto floor = [&] {
        const eclaims::UploadedClaimsMap map =
            eclaims::ServiceFacade().GetUploadedClaimsMap(receipt.ReceiptTicketNumber);
        hand.store(receipt, map, admissions, user);
    };
    // The cleaning happens before the clock starts, so its cost is in neither side's figure. The
    // result is in seconds.
    auto timed = [&](const std::function<void()>& run) {
        clear();
        const auto t0 = Clock::now();
        run();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    timed(step);  // warm both once, and check that both store the same rows
    const std::vector<QStringList> stepRows = storedRows(db);
    // Clears the step's rows first, so what is compared next was written by the floor alone.
    timed(floor);
    // The lower bound keeps two equally empty results from passing as equal: at 500 claims at
    // least 2,000 entries are required.
    if (stepRows.size() < size_t(4 * claims) || storedRows(db) != stepRows)
        fail("the step and the floor store different rows");
    Figures& f = gFigures[claims];
    for (auto _ : state) {
        // The order alternates, so a drift in disk speed or an advantage of running second does
        // not always favour the same side. Seven pairs give four with the step first and three
        // with the floor first.
        const bool stepFirst = f.ratios.size() % 2 == 0;
        const double a = stepFirst ? timed(step) : timed(floor);
        const double b = stepFirst ? timed(floor) : timed(step);
        // Puts the two times back under their sides: a is whichever ran first.
        const double stepSeconds = stepFirst ? a : b, floorSeconds = stepFirst ? b : a;
        f.ratios.push_back(stepSeconds / floorSeconds);
        f.step.push_back(stepSeconds);
        f.floor.push_back(floorSeconds);
        // The library's own report thus shows the step alone; the floor and the cleaning stay out
        // of it.
        state.SetIterationTime(stepSeconds);
    }
    clear();
    // These globals outlive this function, while the hospital, the folder and the admissions
    // behind the gateway do not. Emptying both here keeps the next size from starting with objects
    // of this one.
    eclaims::gQueltaUser.reset();
    eclaims::gServiceFacade.reset();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Removes the library's own options from the arguments before the benchmarks are registered.
    benchmark::Initialize(&argc, argv);
    // Each size's pairs in one run: at 5,000 claims a pair takes tens of seconds on disk.
    for (const auto& [claims, pairs] : {std::pair{500, 7}, std::pair{5000, 3}})
        benchmark::RegisterBenchmark("ClaimSeries", BM_ClaimSeries)
            ->Arg(claims)
            ->Iterations(pairs)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    bool met = true;
    for (const auto& [claims, f] : gFigures) {
        // An entry is created before its first pair is timed, so it can be empty; median and the
        // minimum and maximum below need at least one value.
        if (f.ratios.empty()) return 1;
        const double m = median(f.ratios);
        std::printf(
            "\nclaim-series step of %d claims / the same rows by hand: median %.2f (min %.2f, "
            "max %.2f; target at most 2: %s)\n",
            claims, m, *std::min_element(f.ratios.begin(), f.ratios.end()),
            *std::max_element(f.ratios.begin(), f.ratios.end()), m <= 2.0 ? "met" : "NOT met");
        std::printf("  median step %.0f ms, median floor %.0f ms\n", median(f.step) * 1e3,
                    median(f.floor) * 1e3);
        // One size over the target is enough to fail the run, but the remaining figures are still
        // printed.
        met = met && m <= 2.0;
    }
    // Both sizes must have run, for example when an option selected just one; indexing an absent
    // size would create an empty entry and hand median an empty list.
    if (gFigures.count(500) && gFigures.count(5000)) {
        // Ten times the claims should cost about ten times as much, so 11 leaves a tenth for
        // overhead. Work that grew with the square of the claims would come near 100.
        const double growth = median(gFigures[5000].step) / median(gFigures[500].step);
        std::printf("step at 5000 claims / at 500: %.2f (target at most 11: %s)\n", growth,
                    growth <= 11.0 ? "met" : "NOT met");
        met = met && growth <= 11.0;
    }
    return met ? 0 : 1;
}
