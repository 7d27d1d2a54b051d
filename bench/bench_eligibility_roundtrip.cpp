// One eligibility check the way the module makes it: the gateway's request over loopback to the
// in-process stand-in insurer, its reply parsed into the answer object, and the answer
// translated into the eligibility record.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "components/gateway.h"
#include "components/progid.h"
#include "eclaims/webservice/ws_translate.h"
#include "insurer/server.h"
#include "platform/os/os.h"
#include "platform/ui/scripted_ui.h"

namespace {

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

void BM_EligibilityRoundTrip(benchmark::State& state) {
    QTemporaryDir dir;
    platform::os::setComponentFolder(dir.path());
    platform::ui::ScopedScriptedUi ui;
    insurer::Server server(dir.filePath("insurer"));
    server.start();
    insurer::writeGatewayConfig(dir.path(), server.endpointAddress());
    components::registerGateway();
    const components::ObjectPtr gateway = components::createObject("QueltaElectronicClaims");

    for (auto _ : state) {
        const eclaims::EligibilityResult r = eclaims::modObjectToUdt::TranslateEligibilityResponse(
            components::toObject(gateway->call("IsClaimEligible", kRequest)));
        benchmark::DoNotOptimize(r.isOk);
        ui->clear();  // the information box of each translation
    }
    server.stop();
    platform::os::setComponentFolder({});
}
BENCHMARK(BM_EligibilityRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
