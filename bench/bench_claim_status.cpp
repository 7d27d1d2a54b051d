// Status inquiry of a batch of claims the way the module makes it: the service facade's
// GetClaimStatus through the gateway, over loopback, to the in-process stand-in insurer with its
// state kept on disk after every inquiry, the reply parsed into the answer object and translated
// into the status record.
//
// Floor: a plain keep-alive HTTP client with TCP_NODELAY posting the very bodies the module sent
// (captured first) to the same server, and keeping the reply bytes. Before timing, the floor's
// replies are checked to be byte for byte those the module was given.
//
// The claims are uploaded and paid once per size; the clock is fixed and a claim does not move on
// during the run, so that every inquiry of a claim has the same answer.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "bench/loopback_recorder.h"
#include "components/gateway.h"
#include "components/gateway_protocol.h"
#include "components/progid.h"
#include "eclaims/common/globals.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "insurer/claims_service.h"
#include "insurer/sampledata.h"
#include "insurer/server.h"
#include "platform/os/os.h"
#include "platform/ui/scripted_ui.h"
#include "platform/xml/xml.h"

namespace {

using Clock = std::chrono::steady_clock;
const QDateTime kNow(QDate(2025, 3, 20), QTime(10, 30, 0));
const char* const kUser = "BGH_WS_USER";
const char* const kPassword = "Bgh-ws-2026";
const char* const kHospital = "300571";

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_claim_status: %s\n", what.c_str());
    std::abort();
}

QByteArray handle(insurer::ClaimsService& s, const char* op, const QString& name,
                  const QString& value) {
    components::gateway::Request r;
    r.operation = QString::fromLatin1(op);
    r.hasCredentials = true;
    r.userName = kUser;
    r.password = kPassword;
    r.hospitalCode = kHospital;
    r.args.push_back({name, value});
    const insurer::ClaimsService::HttpAnswer a = s.handle(components::gateway::writeRequest(r));
    if (a.status != 200)
        fail("the stand-in refused " + std::string(op) + ": " + a.body.toStdString());
    return a.body;
}

QString claimDocument(int count) {
    platform::xml::Document doc;
    auto root = doc.createRoot("eCLAIMS");
    root.setAttribute("pUserName", kUser);
    root.setAttribute("pHospitalCode", kHospital);
    auto tr = root.appendChild("eTRANSMITTAL");
    tr.setAttribute("pHospitalTransmittalNo", "3005710042");
    tr.setAttribute("pTotalClaims", QString::number(count));
    for (int i = 0; i < count; ++i) {
        auto e = tr.appendChild("CLAIM");
        e.setAttribute("pClaimNumber", QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')));
        auto cf1 = e.appendChild("CF1");
        cf1.setAttribute("pMemberPIN", "190512345678");
        cf1.setAttribute("pPatientLastName", "DELA CRUZ");
        cf1.setAttribute("pPatientFirstName", "JUAN");
        cf1.setAttribute("pPatientSuffix", "");
        cf1.setAttribute("pPatientMiddleName", "SANTOS");
        auto cf2 = e.appendChild("CF2");
        cf2.setAttribute("pAdmissionDate", "03-01-2025");
        cf2.setAttribute("pDischargeDate", "03-04-2025");
        auto pro = cf2.appendChild("PROFESSIONALS");
        pro.setAttribute("pDoctorAccreCode", "1234-5678901-2");
        pro.setAttribute("pDoctorLastName", "SANTOS");
        pro.setAttribute("pDoctorFirstName", "RICARDO");
        auto rate = e.appendChild("ALLCASERATE").appendChild("CASERATE");
        rate.setAttribute("pCaseRateCode", "CR0001");
        rate.setAttribute("pCaseRateAmount", "15600");
        auto d = e.appendChild("DOCUMENTS").appendChild("DOCUMENT");
        d.setAttribute("pDocumentType", "CSF");
        d.setAttribute("pDocumentURL", "http://127.0.0.1/storage/files/abc");
    }
    return doc.toString();
}

// `count` claims uploaded and taken to their cheque, kept in `folder`; their series numbers.
QStringList paidClaims(const QString& folder, int count) {
    insurer::ClaimsService s(insurer::SampleData::builtIn(), folder,
                             insurer::ServiceOptions{1, [] { return kNow; }});
    const QByteArray receipt = handle(s, "EClaimsUpload", "Document", claimDocument(count));
    const QString ticket = platform::xml::Document::parse(receipt)
                               .selectSingle("//*[@ReceiptTicketNumber]")
                               .attribute("ReceiptTicketNumber");
    QStringList series;
    const auto map = platform::xml::Document::parse(
        handle(s, "GetUploadedClaimsMap", "ReceiptTicketNumber", ticket));
    for (const auto& m : map.select("//Mapping")) series << m.attribute("ClaimSeriesLhio");
    if (series.size() != count) fail("the upload did not register every claim");
    for (const QString& c : series)
        for (int i = 0; i < 5; ++i) handle(s, "GetClaimStatus", "ClaimSeriesLhio", c);
    return series;
}

struct Pair {
    double module = 0, floor = 0;  // inquiries a second
};

void report(const char* name, std::vector<Pair> pairs) {
    std::vector<double> ratios;
    for (const Pair& p : pairs) ratios.push_back(p.module / p.floor);
    std::sort(ratios.begin(), ratios.end());
    std::vector<double> module, floor;
    for (const Pair& p : pairs) {
        module.push_back(p.module);
        floor.push_back(p.floor);
    }
    std::sort(module.begin(), module.end());
    std::sort(floor.begin(), floor.end());
    std::printf(
        "%s: module/floor rate median %.3f (min %.3f, max %.3f) over %zu pairs; module %.0f/s, "
        "floor %.0f/s\n",
        name, ratios[ratios.size() / 2], ratios.front(), ratios.back(), ratios.size(),
        module[module.size() / 2], floor[floor.size() / 2]);
}

void BM_ClaimStatus(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int repetitions = count <= 1000 ? 15 : 5;
    QTemporaryDir dir;
    platform::os::setComponentFolder(dir.path());
    platform::ui::ScopedScriptedUi ui;
    components::registerGateway();
    const QStringList series = paidClaims(dir.filePath("insurer"), count);
    eclaims::gServiceCredentials = {kUser, kPassword, kHospital};
    insurer::Server server(dir.filePath("insurer"),
                           insurer::ServiceOptions{1 << 30, [] { return kNow; }});
    server.start();
    // The recorder answers from a copy of the same state, compacted when the server loaded it.
    const QString copy = dir.filePath("recorder");
    QDir().mkpath(copy);
    QFile::copy(dir.filePath("insurer/claims-state.json"), copy + "/claims-state.json");

    // The module's bodies, and the answers it turned into records.
    std::vector<std::string> bodies, replies;
    std::vector<eclaims::ClaimStatusResult> expected;
    {
        benchsupport::Recorder recorder(copy, {1 << 30, [] { return kNow; }});
        insurer::writeGatewayConfig(dir.path(), recorder.address());
        eclaims::clsServiceFacade facade;
        for (const QString& s : series) expected.push_back(facade.GetClaimStatus(s));
        bodies = recorder.bodies;
        replies = recorder.replies;
    }
    if (bodies.size() != static_cast<size_t>(count))
        fail("the module did not send one body a claim");
    for (const auto& r : expected)
        if (r.Claim.size() != 1 || r.Claim[0].Status != "WITH CHEQUE")
            fail("an inquiry gave no paid claim: " + replies.front());
    insurer::writeGatewayConfig(dir.path(), server.endpointAddress());

    httplib::Client client("127.0.0.1", server.port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    auto floorRun = [&](std::vector<std::string>* out) {
        for (const std::string& body : bodies) {
            auto res =
                client.Post(insurer::Server::kEndpointPath, body, "application/xml; charset=utf-8");
            if (!res || res->status != 200) fail("the floor's request failed");
            if (out) out->push_back(res->body);
            benchmark::DoNotOptimize(res->body.data());
        }
    };
    {
        std::vector<std::string> got;
        floorRun(&got);
        if (got != replies) fail("the floor's replies differ from the module's");
    }

    eclaims::clsServiceFacade facade;
    auto moduleRun = [&] {
        for (int i = 0; i < count; ++i) {
            const eclaims::ClaimStatusResult r = facade.GetClaimStatus(series[i]);
            if (r.Claim.size() != 1) fail("a module inquiry failed");
            benchmark::DoNotOptimize(r.AsOf.size());
        }
    };
    // Same answers from the server being timed.
    for (int i = 0; i < std::min(count, 50); ++i)
        if (!(facade.GetClaimStatus(series[i]) == expected[i])) fail("the module's answer changed");

    std::vector<Pair> pairs;
    for (auto _ : state) {
        for (int rep = 0; rep < repetitions; ++rep) {
            // Which side goes first alternates from pair to pair.
            const auto timed = [](auto&& run) {
                const auto t0 = Clock::now();
                run();
                return std::chrono::duration<double>(Clock::now() - t0).count();
            };
            double moduleSeconds = 0, floorSeconds = 0;
            if (pairs.size() % 2 == 0) {
                moduleSeconds = timed(moduleRun);
                floorSeconds = timed([&] { floorRun(nullptr); });
            } else {
                floorSeconds = timed([&] { floorRun(nullptr); });
                moduleSeconds = timed(moduleRun);
            }
            Pair p;
            p.module = count / moduleSeconds;
            p.floor = count / floorSeconds;
            pairs.push_back(p);
        }
    }
    std::vector<double> rates;
    for (const Pair& p : pairs) rates.push_back(p.module);
    std::sort(rates.begin(), rates.end());
    state.counters["module_per_s"] = rates[rates.size() / 2];
    report(count == 1000 ? "1,000 claims" : "10,000 claims", pairs);
    // The module's median rate at each size, to set the larger batch against the smaller.
    static double smallestRate = 0;
    if (smallestRate == 0)
        smallestRate = rates[rates.size() / 2];
    else
        std::printf("module rate at %d claims / at the first size: %.3f\n", count,
                    rates[rates.size() / 2] / smallestRate);
    server.stop();
    platform::os::setComponentFolder({});
}
BENCHMARK(BM_ClaimStatus)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
