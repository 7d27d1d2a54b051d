// One eligibility check the way the module makes it: the gateway's request over loopback to the
// in-process stand-in insurer, its reply parsed into the answer object, and the answer
// translated into the eligibility record.
//
// Floor: a plain keep-alive HTTP client with TCP_NODELAY posting the very body the gateway sent
// (captured first) and keeping the reply bytes, checked before timing to be those the gateway was
// given but for the tracking and reference numbers, which the service counts up with every check.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/loopback_recorder.h"
#include "components/gateway.h"
#include "components/progid.h"
#include "eclaims/webservice/ws_translate.h"
#include "insurer/server.h"
#include "platform/os/os.h"
#include "platform/ui/scripted_ui.h"

namespace {

// The gateway takes these arguments by position, so their order matters. The captured check and
// the timed ones pass the same list, which lets one captured body stand for them all.
const QVariantList kRequest = {"BGH_WS_USER", "Bgh-ws-2026",
                               "300571",      "190512345678",
                               "DELA CRUZ",   "JUAN",
                               "SANTOS",      "JR.",
                               "03-15-1980",  "123 RIZAL ST",
                               "4027",        "M",
                               "03-10-2025",  "03-12-2025",
                               "DELA CRUZ",   "JUAN",
                               "SANTOS",      "JR.",
                               "03-15-1980",  "M",
                               "S",           "200000000011",
                               "MABUHAY",     "",
                               "0",           "0",
                               "1",           "N"};

// Both servers run on this fixed clock, so a date or time in a reply cannot make the captured
// reply and the floor's differ.
const QDateTime kNow(QDate(2025, 3, 20), QTime(10, 30, 0));
constexpr int kChecksPerRun = 200;
constexpr int kPairs = 9;

// Because this never returns, code after a failed check may rely on what was checked, as post does
// when it reads res->body.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench_eligibility_roundtrip: %s\n", what);
    std::abort();
}

// A reply with its counted numbers blanked.
std::string uncounted(const std::string& reply) {
    // The lookahead leaves the closing quote or bracket in place: "00000012" in quotes becomes
    // "#". Of a longer run only the last eight digits go, so "2025000000012" becomes "20250#" and
    // its leading part is still compared.
    static const QRegularExpression counted(QStringLiteral("\\d{8}(?=[\"<])"));
    return QString::fromStdString(reply).replace(counted, QStringLiteral("#")).toStdString();
}

void BM_EligibilityRoundTrip(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // Declared before the servers that work in it, so it is destroyed after them.
    QTemporaryDir dir;
    platform::os::setComponentFolder(dir.path());
    platform::ui::ScopedScriptedUi ui;
    insurer::Server server(dir.filePath("insurer"),
                           insurer::ServiceOptions{1, [] { return kNow; }});
    server.start();
    components::registerGateway();

    std::string body, reply;
    {
        // The recorder has a folder of its own, apart from the timed server's. This block ends its
        // life, and that of the gateway object which used it, before the timing.
        benchsupport::Recorder recorder(dir.filePath("recorder"), {1, [] { return kNow; }});
        insurer::writeGatewayConfig(dir.path(), recorder.address());
        const components::ObjectPtr gateway = components::createObject("QueltaElectronicClaims");
        const eclaims::EligibilityResult r = eclaims::modObjectToUdt::TranslateEligibilityResponse(
            components::toObject(gateway->call("IsClaimEligible", kRequest)));
        ui->clear();
        // Exactly one request is required, since the floor answers each check with a single post.
        if (recorder.bodies.size() != 1 || !r.isOk.size()) fail("the check did not go through");
        body = recorder.bodies.front();
        reply = recorder.replies.front();
    }
    // The address is changed before the new gateway object is made, so the timed checks go to the
    // plain server and bear no recording cost.
    insurer::writeGatewayConfig(dir.path(), server.endpointAddress());
    const components::ObjectPtr gateway = components::createObject("QueltaElectronicClaims");

    httplib::Client client("127.0.0.1", server.port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    auto post = [&] {
        auto res =
            client.Post(insurer::Server::kEndpointPath, body, "application/xml; charset=utf-8");
        if (!res || res->status != 200) fail("the floor's request failed");
        return res->body;
    };
    // This untimed post also opens the connection that the timed posts then reuse.
    if (uncounted(post()) != uncounted(reply)) fail("the floor's reply differs from the gateway's");

    std::vector<double> ratios;
    double moduleUs = 0;
    for (auto _ : state) {
        std::vector<double> module;
        for (int pair = 0; pair < kPairs; ++pair) {
            const auto t0 = Clock::now();
            for (int i = 0; i < kChecksPerRun; ++i) {
                const eclaims::EligibilityResult r =
                    eclaims::modObjectToUdt::TranslateEligibilityResponse(
                        components::toObject(gateway->call("IsClaimEligible", kRequest)));
                benchmark::DoNotOptimize(r.isOk);
                // Clearing is part of the module's measured time; without it the boxes of all 200
                // checks would pile up.
                ui->clear();  // the information box of each translation
            }
            const auto t1 = Clock::now();
            for (int i = 0; i < kChecksPerRun; ++i) benchmark::DoNotOptimize(post());
            const auto t2 = Clock::now();
            const double m = std::chrono::duration<double, std::micro>(t1 - t0).count();
            const double f = std::chrono::duration<double, std::micro>(t2 - t1).count();
            // Both sides made 200 checks, so the totals divide directly: 60000 us against 40000 us
            // gives 1.5, and the module's share is 60000 / 200 = 300 us a check.
            ratios.push_back(m / f);
            module.push_back(m / kChecksPerRun);
        }
        std::sort(module.begin(), module.end());
        // With nine pairs this is index 4, the true middle value.
        moduleUs = module[module.size() / 2];
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf(
        "eligibility check: module/floor time median %.3f (min %.3f, max %.3f) over %zu "
        "pairs; module %.0f us a check\n",
        ratios[ratios.size() / 2], ratios.front(), ratios.back(), ratios.size(), moduleUs);
    state.counters["module_us"] = moduleUs;
    server.stop();
    platform::os::setComponentFolder({});
}
// One iteration already holds nine pairs of 200 checks a side, so the library's own time covers
// module and floor together; the printed ratio and module_us are the figures to read.
BENCHMARK(BM_EligibilityRoundTrip)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
