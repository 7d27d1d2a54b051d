// The migration file of one claim whose admission holds 20 MB of stored files, exported
// through the module's document builder into a fresh copy of the sample hospital, beside what
// the same result costs done bare: the Base64 text of the same bytes and its encryption with
// the same pass phrase. Pairs run the export and the floor back to back, alternating which
// goes first; the program prints the median times, the median ratio export/floor with the
// lowest and highest pair, and whether the export stays within 1.5 times its floor.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "components/crypto_components.h"
#include "components/xmlcrypt.h"
#include "eclaims/claimdoc/clsXMLBuilder.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/hospitaldb/schema_setup.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "host/db/hospital.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/scripted_ui.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFiles = 4;
constexpr qsizetype kFileBytes = 5 * 1024 * 1024;  // 20 MB in all
// An odd number of pairs gives the median one true middle: v[15 / 2] is v[7], the eighth of
// fifteen sorted values.
constexpr int kPairs = 15;
constexpr double kTarget = 1.5;
const char* const kPassPhrase = "bench pass phrase";

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_migration_export: %s\n", what.c_str());
    std::exit(1);
}

// Members are destroyed in reverse order, so the hospital goes before the folder that holds its
// files. Keep dir declared first.
struct World {
    QTemporaryDir dir;
    host::Hospital hospital;
    std::shared_ptr<platform::ui::ScriptedService> ui =
        std::make_shared<platform::ui::ScriptedService>();
    QString idNum;
    std::vector<QByteArray> files;

    World() {
        const QString data = QDir(dir.path()).filePath("data");
        QDir(dir.path()).mkpath("component");
        QDir(dir.path()).mkpath("documents");
        platform::os::setComponentFolder(QDir(dir.path()).filePath("component"));
        platform::os::setSpecialFolder(platform::os::SpecialFolder::Documents,
                                       QDir(dir.path()).filePath("documents"));
        // The scripted service is installed before any module call, so a message shown at any
        // point from here on is recorded in ui, where throughModule looks for it.
        platform::ui::install(ui);
        host::freshHospitalCopy(data);
        hospital = host::openHospital(data);
        eclaims::gQueltaUser = hospital.user;
        eclaims::modLocalDBData::InstallLookupTables();
        eclaims::modLocalDBNewFields::CreateUtilityTable();
        eclaims::Utilities().LoadUtilities();
        eclaims::ProgramSettings().LoadProgramSettings();
        eclaims::gServiceCredentials = {"BENCH_USER", "bench secret", "300571"};
        eclaims::gEClaimsSettings.XmlEncryptDecryptPw = kPassPhrase;
        components::registerCryptoComponents();

        platform::db::Connection& db = *hospital.connection;
        // ORDER BY with LIMIT 1 picks the same claim on every run: the lowest IdNum that has a row
        // in both tables.
        platform::db::Recordset rs = db.OpenClient(
            "SELECT p.IdNum, p.HospNum FROM MEDICARE.tbMedPatient p JOIN MEDICARE.tbMedActual a "
            "ON a.IdNum = p.IdNum ORDER BY p.IdNum LIMIT 1");
        if (rs.eof()) fail("the sample has no claim");
        idNum = rs.value(0).toString();
        const QString hospNum = rs.value(1).toString();
        // The claim's stored files and their supporting-document rows are cleared first, so that
        // the rows inserted below are the only ones it has and both sides work on the same bytes.
        db.Execute("DELETE FROM Patient_Files.tbPatientEClaimsDocs WHERE IDNum = ?", {idNum});
        db.Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ?", {idNum});
        db.Execute(
            "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
            "IsRequired, DatabaseName, TableName) VALUES (?, 'CSF', 'u', 0, 'PATIENT_FILES', "
            "'tbPatientEClaimsDocs')",
            {idNum});
        // A fixed seed makes the stored bytes the same in every run of the program.
        QRandomGenerator rng(20250203);
        for (int i = 0; i < kFiles; ++i) {
            QByteArray bytes(kFileBytes, Qt::Uninitialized);
            // fillRange counts 32-bit words, not bytes: 5,242,880 / 4 = 1,310,720. The buffer
            // starts uninitialized, so kFileBytes has to stay a multiple of 4 or its last bytes
            // would be left unset.
            rng.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            db.Execute(
                "INSERT INTO Patient_Files.tbPatientEClaimsDocs (HospNum, IDNum, DocType, "
                "LabExam, FileName, FileType, FileData) VALUES (?, ?, 'PHIC Docs', '', ?, "
                "'.PDF', ?)",
                {hospNum, idNum, QString("%1;%2;20250203;DOC%3;1.PDF").arg(hospNum, idNum).arg(i),
                 bytes});
            // Kept for the floor, which encodes these bytes from memory while the export works
            // from the database.
            files.push_back(bytes);
        }
    }
    // The global user is dropped in the destructor's body, which runs before the hospital member
    // it was taken from is destroyed.
    ~World() { eclaims::gQueltaUser.reset(); }
};

// The export; the file it wrote is removed afterwards so that every run writes the same name.
double throughModule(World& w, QString& text) {
    // The builder's construction is timed along with the export, while the check and the file's
    // removal come after the clock has been read.
    const auto start = Clock::now();
    eclaims::clsXMLBuilder builder;
    builder.setIsXmlForPreview(true);
    text = builder.GenerateExportXmlByClaim(w.idNum);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // A message shown through the scripted service counts as failure even when text came back.
    if (text.isEmpty() || w.ui->anyShown())
        fail("the export failed: " +
             (w.ui->anyShown() ? w.ui->last().text.toStdString() : std::string("no text")));
    QFile::remove(builder.filePath());
    return seconds;
}

// The floor: the same bytes as Base64 text, that text sealed with the same pass phrase.
double floor(World& w, qsizetype& bytes) {
    const auto start = Clock::now();
    QString all;
    // Each file is encoded on its own, as 5,242,880 bytes into 6,990,508 characters with one
    // padding sign, so the four make 27,962,032 characters before encryption.
    for (const QByteArray& f : w.files) all += QString::fromLatin1(f.toBase64());
    const QString envelope = components::xmlcrypt::encrypt(kPassPhrase, all);
    bytes = envelope.size();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Filled at the end of MigrationExport and read by main once the benchmarks have run. Times are in
// seconds; envelope is the length of the floor's text, not of the export's.
struct Result {
    double module = 0, floor = 0, median = 0, low = 0, high = 0;
    qsizetype envelope = 0;
} gResult;

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void MigrationExport(benchmark::State& state) {
    World w;
    std::vector<double> modules, floors, ratios;
    QString text;
    qsizetype bytes = 0;
    throughModule(w, text);  // warm: the key is derived once per process
    floor(w, bytes);
    for (auto _ : state) {
        // The number of finished pairs decides the order: pairs 0, 2, ... 14 start with the
        // export, the other seven with the floor.
        const bool moduleFirst = modules.size() % 2 == 0;
        double m = 0, f = 0;
        if (moduleFirst) {
            m = throughModule(w, text);
            f = floor(w, bytes);
        } else {
            f = floor(w, bytes);
            m = throughModule(w, text);
        }
        modules.push_back(m);
        floors.push_back(f);
        // The ratio is taken within the pair, whose two runs met much the same load. The median of
        // these ratios is what gets judged, and it need not equal the ratio of the two median
        // times.
        ratios.push_back(m / f);
        // Only the export's time is given to the library; the floor run in the same iteration
        // would otherwise be counted in.
        state.SetIterationTime(m);
    }
    gResult.module = median(modules);
    gResult.floor = median(floors);
    gResult.median = median(ratios);
    gResult.low = *std::min_element(ratios.begin(), ratios.end());
    gResult.high = *std::max_element(ratios.begin(), ratios.end());
    gResult.envelope = bytes;
    state.counters["ratio"] = gResult.median;
}

// The fixed iteration count makes one iteration one pair and stops the library from choosing its
// own number. UseManualTime is what makes it take the time set in the loop.
BENCHMARK(MigrationExport)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Seconds are turned into milliseconds for printing. The target is judged on the median alone,
    // with exactly 1.5 still met, and is only reported: the exit code is 0 either way.
    std::printf(
        "\nMigration file of one claim with %d stored files of %lld bytes (envelope about %lld "
        "characters):\n  export %.1f ms, floor %.1f ms; export / floor: median %.2f (min %.2f, "
        "max %.2f)\n  target: at most %.1f times the floor: %s\n",
        kFiles, static_cast<long long>(kFileBytes), static_cast<long long>(gResult.envelope),
        gResult.module * 1e3, gResult.floor * 1e3, gResult.median, gResult.low, gResult.high,
        kTarget, gResult.median <= kTarget ? "met" : "NOT met");
    benchmark::Shutdown();
    return 0;
}
