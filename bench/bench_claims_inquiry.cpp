// "&Display Claims" of the claims inquiry over 1,000 transmitted claims, as the user runs it:
// the window's list query, the online check, the question asked above 200 claims (answered Yes
// through the scripted ui service), one status call per claim through the real gateway to the
// in-process stand-in insurer, the grid rows and counts, and every answer stored in the
// hospital's status tables (the sample hospital's SaveClaimStatusSwitch is on). Before each run
// the stored statuses are emptied, so that every run stores every row anew.
//
// Floor: a plain keep-alive cpp-httplib client posting the very 1,000 status bodies the module
// sent (captured first) to the same server, reading each reply without parsing it. Before the
// timing the floor's replies are checked to be byte for byte those the module was given. The
// emptying of the stored statuses before each pair is not timed.
//
// The claims are held by the insurer with a fixed clock and do not move on during the run, so
// that every inquiry of a claim has the same answer; they are spread over the six statuses.
// Prints the inquiry's rate and the bare rate; the inquiry's must be at least 80% of the bare
// rate, else the program fails.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/loopback_recorder.h"
#include "bench/paired_runs.h"
#include "components/gateway.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/transmission/gui/frmClaimsInquiry.h"
#include "eclaims/widgets/window_common.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "host/db/hospital.h"
#include "insurer/server.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/scripted_ui.h"

namespace {

using W = eclaims::frmClaimsInquiry;

constexpr int kClaims = 1000;
constexpr int kPairs = 15;
constexpr double kTarget = 0.80;  // the inquiry's rate against the bare rate, at least
const QDate kSent(2026, 5, 20);
const QDateTime kNow(QDate(2026, 6, 1), QTime(9, 30, 0));
// In the order of the window's counters.
const char* const kStatuses[] = {"IN PROCESS",  "RETURN",       "DENIED",
                                 "WITH CHEQUE", "WITH VOUCHER", "VOUCHERING"};
const char* const kStatusTables[] = {
    "MEDICARE.tbMedElectronicClaimStatus", "MEDICARE.tbMedElectronicClaimStatus_Process",
    "MEDICARE.tbMedElectronicClaimStatus_Return", "MEDICARE.tbMedElectronicClaimStatus_Denied",
    "MEDICARE.tbMedElectronicClaimStatus_Payment"};

bool gMissed = false;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_claims_inquiry: %s\n", what.c_str());
    std::exit(2);
}

// The claims the insurer holds, one status after the other, each with the details it stores.
QList<insurer::HeldClaim> heldClaims() {
    QList<insurer::HeldClaim> out;
    for (int i = 0; i < kClaims; ++i) {
        insurer::HeldClaim c;
        c.claimSeriesLhio = kSent.toString("yyMMdd") + QString("%1").arg(i, 6, 10, QChar('0'));
        c.hospitalCode = "300571";
        c.claimNumber = QString("CLM-B%1").arg(i);
        c.pin = "190512345678";
        c.lastName = "DELA CRUZ";
        c.firstName = "JUAN";
        c.middleName = "SANTOS";
        c.admissionDate = kSent.addDays(-6);
        c.dischargeDate = kSent.addDays(-2);
        c.dateReceived = kSent.addDays(1);
        c.status = kStatuses[i % 6];
        c.trail = {{"RECEIVED", kSent.addDays(1)},
                   {"EVALUATION", kSent.addDays(3)},
                   {"MEDICAL REVIEW", kSent.addDays(5)}};
        c.deficiencies = {{"INCOMPLETE SUPPORTING DOCUMENTS", {"STATEMENT OF ACCOUNT", "CSF"}},
                          {"THE PATIENT'S NAME DIFFERS", {}}};
        c.denialReasons = {"NO QUALIFYING CONTRIBUTIONS", "NOT COMPENSABLE"};
        c.amountPaid = QString("%1.00").arg(2500 + 10 * i);
        if (c.status != "VOUCHERING") {
            c.voucherNo = QString("V2605-%1").arg(i);
            c.voucherDate = kSent.addDays(8);
        }
        if (c.status == "WITH CHEQUE") {
            c.checkNo = QString("CHK%1").arg(i, 7, 10, QChar('0'));
            c.checkDate = kSent.addDays(10);
        }
        out << c;
    }
    return out;
}

struct World {
    QTemporaryDir dir;
    platform::ui::ScopedScriptedUi ui;
    host::Hospital hospital;
    QList<insurer::HeldClaim> held = heldClaims();
    std::unique_ptr<insurer::Server> server;
    std::vector<std::string> bodies, replies;  // of the module's status calls

    World() {
        eclaims::modLocalDBData::InstallLookupTables();
        platform::os::setComponentFolder(dir.filePath("component"));
        host::freshHospitalCopy(dir.filePath("hospital"));
        hospital = host::openHospital(dir.filePath("hospital"));
        eclaims::gQueltaUser = hospital.user;
        eclaims::gEClaimsSettings = eclaims::modLocalDBData::LoadEClaimsSettings("HOSPITAL");
        eclaims::gServiceCredentials = eclaims::modLocalDBData::GetServiceCredentials();
        eclaims::gProgramSettings.reset();
        eclaims::ProgramSettings().LoadProgramSettings();
        if (!eclaims::ProgramSettings().IsProgramSettingExists(eclaims::SaveClaimStatusSwitch))
            fail("the sample hospital does not store statuses");
        components::registerGateway();

        // The hospital's transmitted claims are the held ones, all sent on one day.
        platform::db::Connection& db = *hospital.connection;
        db.Execute("DELETE FROM MEDICARE.tbMedElectronicClaims");
        db.Execute("DELETE FROM MEDICARE.tbMedEClaimsStatusReport_Dump");
        clearStatuses();
        {
            platform::db::Connection::Transaction tx(db);
            for (const insurer::HeldClaim& c : held)
                db.Execute(
                    "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio, "
                    "TransmissionControlNumber, TransmissionDate, TransmissionTime, "
                    "TransmittedBy) VALUES (?, ?, ?, ?, '09:00:00', ?)",
                    {c.claimNumber.mid(4), c.claimSeriesLhio,
                     "300571-" + kSent.toString("yyMMdd") + "-" + c.claimSeriesLhio.right(5),
                     kSent.toString("MM-dd-yyyy"), QString(host::kSampleEmployeeCode)});
            tx.commit();
        }

        const insurer::ServiceOptions still{1 << 30, [] { return kNow; }};
        server = std::make_unique<insurer::Server>(dir.filePath("insurer"), still);
        if (server->holdClaims(held) != kClaims) fail("the insurer did not take every claim");
        server->start();

        // The module's bodies, and the replies it was given, from a copy of the insurer. The
        // recorder answers no probe, so the online check is left out of this one run.
        {
            benchsupport::Recorder recorder(dir.filePath("recorder"), still);
            recorder.service.hold(held);
            pointAt(recorder.address());
            db.Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings WHERE Id = ?",
                       {QString(eclaims::OnlineCheckSwitch)});
            reloadSwitches();
            display();
            for (size_t i = 0; i < recorder.bodies.size(); ++i)
                if (recorder.bodies[i].find("GetClaimStatus") != std::string::npos) {
                    bodies.push_back(recorder.bodies[i]);
                    replies.push_back(recorder.replies[i]);
                }
            db.Execute(
                "INSERT INTO MEDICARE.tbMedEClaimsProgramSettings (Id, Description) VALUES (?, "
                "'1')",
                {QString(eclaims::OnlineCheckSwitch)});
            reloadSwitches();
        }
        if (bodies.size() != size_t(kClaims)) fail("the module did not send one body a claim");
        pointAt(server->endpointAddress());
    }
    ~World() {
        W::release();
        server.reset();
        eclaims::gQueltaUser.reset();
        platform::os::setComponentFolder({});
    }

    void pointAt(const QString& address) {
        insurer::writeGatewayConfig(dir.filePath("component"), address);
        eclaims::gGatewayEndpoint = address;
    }
    static void reloadSwitches() {
        eclaims::gProgramSettings.reset();
        eclaims::ProgramSettings().LoadProgramSettings();
    }
    void clearStatuses() {
        for (const char* t : kStatusTables)
            hospital.connection->Execute(QString("DELETE FROM ") + t);
    }
    int stored(const char* table) {
        auto rs = hospital.connection->OpenClient(QString("SELECT COUNT(*) FROM ") + table);
        return rs.value(0).toInt();
    }

    // "&Display Claims" by the day of submission, the question answered Yes; checks what it
    // showed, counted and stored.
    void display() {
        W& w = W::instance();
        if (!w.isLoaded()) w.Load();
        w.optFilterType[W::kBySubmission]->setChecked(true);
        w.dtpSubmitDate->setDate(kSent);
        ui->clear();
        ui->queueAnswer(platform::ui::Answer::Yes);
        w.cmdDisplay_Click();
        if (ui->shown().size() != 1 || !ui->last().text.startsWith("This might take"))
            fail("the inquiry did not ask its one question: " +
                 (ui->anyShown() ? ui->last().text.toStdString() : std::string("none")));
        if (w.grdClaimList->Rows() != kClaims + 2 || w.InquiredClaims.size() != kClaims)
            fail("the inquiry did not show every claim");
        for (int s = 0; s < 6; ++s)
            if (w.lblStatValue[s]->text() != QString::number(kClaims / 6 + (s < kClaims % 6)))
                fail("a status count is off");
        if (stored("MEDICARE.tbMedElectronicClaimStatus") != kClaims) fail("not every status");
    }
};

void BM_DisplayClaims(benchmark::State& state) {
    World world;
    httplib::Client client("127.0.0.1", world.server->port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::vector<std::string> got;
    auto floor = [&] {
        got.clear();
        for (const std::string& body : world.bodies) {
            auto res =
                client.Post(insurer::Server::kEndpointPath, body, "application/xml; charset=utf-8");
            if (!res || res->status != 200) fail("the floor's request failed");
            got.push_back(std::move(res->body));
        }
        return got.size();
    };
    floor();
    if (got != world.replies) fail("the floor's replies differ from the module's");

    // Paired as bench::RunInterleaved pairs them (which side goes first alternates), with the
    // stored statuses emptied before each pair outside the timing.
    using Clock = std::chrono::steady_clock;
    const auto time = [](auto&& f) {
        const auto s = Clock::now();
        benchmark::DoNotOptimize(f());
        return std::chrono::duration<double>(Clock::now() - s).count();
    };
    auto module = [&] {
        world.display();
        return W::instance().InquiredClaims.size();
    };
    std::vector<double> ratios, modules, floors;
    for (auto _ : state) {
        world.clearStatuses();
        double m = 0, f = 0;
        if (ratios.size() % 2 == 0) {
            m = time(module);
            f = time(floor);
        } else {
            f = time(floor);
            m = time(module);
        }
        state.SetIterationTime(m);
        ratios.push_back(m / f);
        modules.push_back(m);
        floors.push_back(f);
    }
    bench::PairedRuns r;
    r.module = bench::Median(modules);
    r.floor = bench::Median(floors);
    r.median = bench::Median(ratios);
    r.low = *std::min_element(ratios.begin(), ratios.end());
    r.high = *std::max_element(ratios.begin(), ratios.end());
    // Times to rates: the inquiry's share of the bare rate is floor time over inquiry time.
    const double share = 1.0 / r.median;
    std::printf(
        "%d claims: inquiry %.0f claims/s, bare posts %.0f claims/s; inquiry / bare rate median "
        "%.3f (%.3f to %.3f over the pairs), target >= %.2f: %s\n",
        kClaims, kClaims / r.module, kClaims / r.floor, share, 1.0 / r.high, 1.0 / r.low, kTarget,
        share >= kTarget ? "met" : "missed");
    state.counters["rate_share"] = share;
    gMissed = share < kTarget;
}
BENCHMARK(BM_DisplayClaims)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gMissed ? 1 : 0;
}
