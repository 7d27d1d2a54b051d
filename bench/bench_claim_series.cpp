// The claim-series step of a 500-claim batch submission, the way the submission window runs it
// once the upload has its receipt: the claim map asked through the service facade (of a
// stand-in gateway that answers at once), then for every claim the map names its
// transmitted-claim row, its documents marked submitted, its receipt read back as the window
// shows it, and its log line.
//
// Floor: the 500 bare inserts of the transmitted-claim rows (modLocalDBData::
// SaveTransmittedClaim) that the step cannot do without. The program prints the median ratio
// step/floor over the pairs; it must stay at or below 2.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "components/gateway.h"
#include "components/progid.h"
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
constexpr int kClaims = 500;
constexpr int kPairs = 7;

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
    QVariant call(const QString& member, const QVariantList&) override {
        if (member == "GetUploadedClaimsMap") return map_;
        return {};
    }

  private:
    QVariant map_;
};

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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::vector<double> gRatios, gStep, gFloor;

// The transmitted-claim rows of the batch as stored (the time of storing left out), to check
// that the step and the floor write the same rows.
std::vector<QStringList> storedRows(platform::db::Connection& db) {
    platform::db::Recordset rs = db.OpenClient(
        "SELECT IdNum, TransmittalNo, TransmissionControlNumber, TransmissionDate, "
        "TransmissionTime, ReceiptTicketNumber, ClaimSeriesLhio, TransmittedBy, Response "
        "FROM MEDICARE.tbMedElectronicClaims WHERE TransmittalNo = 'BENCH' ORDER BY IdNum");
    std::vector<QStringList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList r;
        for (int c = 0; c < rs.fieldCount(); ++c) r << rs.value(c).toString();
        rows.push_back(r);
    }
    return rows;
}

void BM_ClaimSeries(benchmark::State& state) {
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
    for (int i = 0; i < kClaims; ++i) {
        const QString id = QString("B%1").arg(i, 5, 10, QChar('0'));
        admissions << id;
        db.Execute(
            "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
            "IsRequired) VALUES (?, 'CSF', ?, 0)",
            {id, "http://127.0.0.1/f/" + id});
    }
    components::registerGateway();
    components::ScopedProgId gateway("QueltaElectronicClaims", [&admissions] {
        return std::make_shared<StandInGateway>(admissions);
    });
    eclaims::gServiceCredentials = {"BGH_WS_USER", "pw", "300571"};
    const eclaims::ElectronicReceipt receipt = benchReceipt();
    // Every round starts from unsent claims: no transmitted rows, documents not yet marked.
    auto clear = [&] {
        db.Execute("DELETE FROM MEDICARE.tbMedElectronicClaims WHERE TransmittalNo = 'BENCH'");
        db.Execute(
            "UPDATE MEDICARE.tbMedSupportingDocuments SET IsSubmitted = 0 WHERE IdNum GLOB "
            "'B[0-9][0-9][0-9][0-9][0-9]'");
    };
    auto step = [&] {
        const eclaims::UploadedClaimsMap map =
            eclaims::ServiceFacade().GetUploadedClaimsMap(receipt.ReceiptTicketNumber);
        const int stored =
            eclaims::StoreClaimSeries(receipt, map, admissions, [&](int i, const QString&) {
                // What the window reads back to show the claim's receipt.
                benchmark::DoNotOptimize(
                    eclaims::modLocalDBData::GetStoredClaimResponse(admissions[i], true));
            });
        if (stored != kClaims) fail("the step stored " + std::to_string(stored) + " claims");
    };
    auto floor = [&] {
        for (int i = 0; i < kClaims; ++i)
            if (!eclaims::modLocalDBData::SaveTransmittedClaim(
                    admissions[i], receipt.HospitalTransmittalNo, receipt.TransmissionControlNumber,
                    receipt.TransmissionDate, receipt.TransmissionTime, receipt.ReceiptTicketNumber,
                    QString("310512%1").arg(i, 6, 10, QChar('0')), receipt.xml))
                fail("a bare insert failed");
    };
    auto timed = [&](const std::function<void()>& run) {
        clear();
        const auto t0 = Clock::now();
        run();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    timed(step);  // warm both once, and check that both store the same rows
    const std::vector<QStringList> stepRows = storedRows(db);
    timed(floor);
    if (stepRows.size() != size_t(kClaims) || storedRows(db) != stepRows)
        fail("the step and the floor store different rows");
    for (auto _ : state) {
        const bool stepFirst = gRatios.size() % 2 == 0;
        const double a = stepFirst ? timed(step) : timed(floor);
        const double b = stepFirst ? timed(floor) : timed(step);
        const double stepSeconds = stepFirst ? a : b, floorSeconds = stepFirst ? b : a;
        gRatios.push_back(stepSeconds / floorSeconds);
        gStep.push_back(stepSeconds);
        gFloor.push_back(floorSeconds);
        state.SetIterationTime(stepSeconds);
    }
    clear();
    eclaims::gQueltaUser.reset();
    eclaims::gServiceFacade.reset();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("ClaimSeries/500", BM_ClaimSeries)
        ->Iterations(kPairs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    if (gRatios.empty()) return 1;
    const double m = median(gRatios);
    std::printf(
        "\nclaim-series step of %d claims / %d bare inserts: median %.2f (min %.2f, max %.2f)\n",
        kClaims, kClaims, m, *std::min_element(gRatios.begin(), gRatios.end()),
        *std::max_element(gRatios.begin(), gRatios.end()));
    std::printf("median step %.0f ms, median floor %.0f ms\n", median(gStep) * 1e3,
                median(gFloor) * 1e3);
    if (m > 2.0) {
        std::printf("the ratio is above 2\n");
        return 1;
    }
    return 0;
}
