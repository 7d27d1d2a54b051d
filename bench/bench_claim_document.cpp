// The preview claim document of a 500-claim and of a 5,000-claim transmittal, added to a fresh
// copy of the sample
// hospital (each claim a copy of a sample claim with diagnoses, doctors, special-consideration
// sessions and supporting documents), generated through the module's document builder, beside
// what a person would write by hand for the same result:
//
//   - the rows: every statement that the generation runs (the stand-in procedures' statements
//     and the module's own look-ups), recorded once from the module's connection, each text
//     prepared once on a bare SQLite connection and run again with the same values, every row
//     read into texts (each distinct statement and values only once);
//   - the tree: the same elements and attributes, in the same order and with the same values,
//     built with libxml2 directly and saved as the preview file (and its text).
//
// The floor is checked before anything is timed: its re-bound statements read the same rows
// as the recorded statements with their values inlined, and its file and text are the bytes of
// the module's. Pairs run the module and the floor back to back, alternating which goes first;
// the program prints, for each size, the median times, the median ratio module/floor with the
// lowest and highest pair, and whether the document stays within 1.5 times its floor; then
// whether the module's cost grows linearly (5,000 claims within 11 times 500) and the peak
// memory of the first 5,000-claim generation (the growth of the resident set from its start,
// free memory handed back first) against 8 times the document's size.
#include <benchmark/benchmark.h>
#include <libxml/tree.h>
#include <sqlite3.h>

#include <malloc.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "eclaims/claimdoc/claimdoc.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/hospitaldb/schema_setup.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "host/db/hospital.h"
#include "paired_runs.h"
#include "platform/os/os.h"
#include "platform/ui/scripted_ui.h"
#include "platform/xml/xml.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTarget = 1.5;
constexpr double kLinear = 11.0;  // 10 times the claims within 11 times the time
constexpr double kMemory = 8.0;   // peak memory within 8 times the document's size
const char* const kTransmittal = "269500";

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_claim_document: %s\n", what.c_str());
    std::exit(1);
}

// ---- the statements of the module's connection ---------------------------------------------

// A value of a statement, as SQLite's expanded text writes it.
struct Value {
    enum Kind { Null, Integer, Real, Text } kind = Null;
    std::string text;
    std::string placeholder;  // as the statement writes it: "?", "?2", ":0" ...
    bool operator==(const Value&) const = default;
    bool operator<(const Value& o) const { return kind != o.kind ? kind < o.kind : text < o.text; }
};

struct Statement {
    std::string sql;       // as prepared, with its placeholders
    std::string expanded;  // with its values written in
};

bool gRecording = false;
std::vector<Statement> gTrace;

int traceStatement(unsigned type, void*, void* p, void*) {
    if (type != SQLITE_TRACE_STMT || !gRecording) return 0;
    auto* st = static_cast<sqlite3_stmt*>(p);
    const char* sql = sqlite3_sql(st);
    if (!sql || !sqlite3_stmt_readonly(st)) return 0;
    std::string s(sql);
    const size_t start = s.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return 0;
    const std::string head = QString::fromStdString(s.substr(start, 6)).toUpper().toStdString();
    if (head != "SELECT" && head.substr(0, 4) != "WITH") return 0;
    char* expanded = sqlite3_expanded_sql(st);
    if (!expanded) fail("a statement cannot be expanded");
    gTrace.push_back({s, expanded});
    sqlite3_free(expanded);
    return 0;
}

// Every connection opened from here on reports the statements it runs while recording (and
// does nothing more otherwise).
int traceEveryConnection(sqlite3* db, const char**, const struct sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traceStatement, nullptr);
    return SQLITE_OK;
}

// The values of an expanded statement, read beside the statement it was expanded from: each
// placeholder outside a quoted name or text became one literal (a placeholder used twice is
// written twice).
std::vector<Value> valuesOf(const Statement& s) {
    std::vector<Value> out;
    const std::string& a = s.sql;
    const std::string& b = s.expanded;
    size_t i = 0, j = 0;
    char quote = 0;
    while (i < a.size()) {
        const char c = a[i];
        if (quote) {
            if (c == quote) quote = 0;
            if (j >= b.size() || b[j] != c) fail("expanded text differs: " + a);
            ++i, ++j;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            if (j >= b.size() || b[j] != c) fail("expanded text differs: " + a);
            ++i, ++j;
            continue;
        }
        const bool named = (c == ':' || c == '@' || c == '$') && i + 1 < a.size() &&
                           (std::isalnum(static_cast<unsigned char>(a[i + 1])) || a[i + 1] == '_');
        if (c != '?' && !named) {
            if (j >= b.size() || b[j] != c) fail("expanded text differs: " + a);
            ++i, ++j;
            continue;
        }
        // The placeholder: "?", "?NNN" or a name.
        const size_t from = i++;
        while (i < a.size() && (std::isalnum(static_cast<unsigned char>(a[i])) || a[i] == '_')) ++i;
        Value v;
        v.placeholder = a.substr(from, i - from);
        if (b.compare(j, 4, "NULL") == 0) {
            j += 4;
        } else if (b[j] == '\'') {
            v.kind = Value::Text;
            for (++j; j < b.size(); ++j) {
                if (b[j] == '\'') {
                    if (j + 1 < b.size() && b[j + 1] == '\'') {
                        v.text += '\'';
                        ++j;
                        continue;
                    }
                    ++j;
                    break;
                }
                v.text += b[j];
            }
        } else {
            const size_t end = std::min(b.find_first_not_of("+-0123456789.eE", j), b.size());
            v.text = b.substr(j, end - j);
            v.kind =
                v.text.find_first_of(".eE") == std::string::npos ? Value::Integer : Value::Real;
            j = end;
        }
        out.push_back(v);
    }
    if (j != b.size()) fail("expanded text is longer: " + a);
    return out;
}

// ---- the hospital with its 500-claim transmittal ------------------------------------------

// The tables that hold a claim's rows for the document, by database.
const std::vector<std::pair<const char*, const char*>> kClaimTables = {
    {"MEDICARE", "tbMedPatient"},
    {"MEDICARE", "tbMedRelationship"},
    {"MEDICARE", "tbMedActual"},
    {"MEDICARE", "tbMedDiagnosis"},
    {"MEDICARE", "tbMedDoctors"},
    {"MEDICARE", "tbMedConfinementInfo"},
    {"MEDICARE", "tbMedMemberEligibility"},
    {"MEDICARE", "tbMedSupportingDocuments"},
    {"MEDICARE", "tbMedMaternityRecord"},
    {"MEDICARE", "tbMedPrenatalVisits"},
    {"PATIENT_DATA", "tbpatient"},
    {"PATIENT_DATA", "tbOutPatient"},
};

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        fail(sql + ": " + (error ? error : "?"));
}

sqlite3* openAll(const QString& folder) {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) fail("cannot open");
    for (const QFileInfo& f : QDir(folder).entryInfoList({"*.sqlite"}, QDir::Files))
        exec(db, QString("ATTACH DATABASE '%1' AS \"%2\"")
                     .arg(f.absoluteFilePath(), f.completeBaseName())
                     .toStdString());
    return db;
}

std::vector<std::string> columnsOf(sqlite3* db, const char* database, const char* table) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db, (std::string("PRAGMA \"") + database + "\".table_info(" + table + ")").c_str(), -1, &st,
        nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    return out;
}

struct World {
    QTemporaryDir dir;
    QTemporaryDir documents;
    host::Hospital hospital;
    QString data() const { return QDir(dir.path()).filePath("data"); }

    const int claims;
    explicit World(int n) : claims(n) {
        host::freshHospitalCopy(data());
        sqlite3* db = openAll(data());
        // The sample's claims that have it all; the transmittal copies them in turn.
        std::vector<std::string> templates;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            db,
            "SELECT c.IdNum FROM MEDICARE.tbMedConfinementInfo c "
            "JOIN MEDICARE.tbMedActual a ON a.IdNum = c.IdNum "
            "WHERE (c.IsHemoProcedure = 1 OR c.IsChemoProcedure = 1 OR c.IsBTProcedure = 1) "
            "AND EXISTS (SELECT 1 FROM MEDICARE.tbMedDiagnosis d WHERE d.IdNum = c.IdNum) "
            "AND EXISTS (SELECT 1 FROM MEDICARE.tbMedDoctors d WHERE d.IdNum = c.IdNum) "
            "AND EXISTS (SELECT 1 FROM MEDICARE.tbMedSupportingDocuments s "
            "WHERE s.IdNum = c.IdNum AND s.IsRequired = 0) ORDER BY c.IdNum LIMIT 12",
            -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            templates.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        if (templates.size() < 4) fail("the sample has too few complete claims to copy");

        exec(db, "BEGIN");
        for (const auto& [database, table] : kClaimTables) {
            const std::vector<std::string> cols = columnsOf(db, database, table);
            std::string names, values;
            for (const std::string& c : cols) {
                names += (names.empty() ? "" : ", ") + ("\"" + c + "\"");
                const bool key =
                    QString::fromStdString(c).compare("IdNum", Qt::CaseInsensitive) == 0;
                values +=
                    (values.empty() ? "" : ", ") + (key ? std::string("?1") : "\"" + c + "\"");
            }
            const std::string sql = std::string("INSERT INTO ") + database + "." + table + " (" +
                                    names + ") SELECT " + values + " FROM " + database + "." +
                                    table + " WHERE IdNum = ?2";
            sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
            if (!st) fail(sql + ": " + sqlite3_errmsg(db));
            for (int i = 0; i < claims; ++i) {
                const std::string& from = templates[size_t(i) % templates.size()];
                const std::string to = idNumOf(i, from);
                sqlite3_bind_text(st, 1, to.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 2, from.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) != SQLITE_DONE) fail(sqlite3_errmsg(db));
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
        }
        sqlite3_prepare_v2(db,
                           "UPDATE MEDICARE.tbMedPatient SET TransmittalNum = ? WHERE IdNum = ?",
                           -1, &st, nullptr);
        for (int i = 0; i < claims; ++i) {
            const std::string to = idNumOf(i, templates[size_t(i) % templates.size()]);
            sqlite3_bind_text(st, 1, kTransmittal, -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, to.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) != SQLITE_DONE) fail(sqlite3_errmsg(db));
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        exec(db, "COMMIT");
        sqlite3_close(db);

        platform::os::setSpecialFolder(platform::os::SpecialFolder::Documents, documents.path());
        hospital = host::openHospital(data());
        eclaims::gQueltaUser = hospital.user;
        eclaims::modLocalDBData::InstallLookupTables();
        eclaims::modLocalDBNewFields::CreateUtilityTable();
        eclaims::Utilities().LoadUtilities();
        eclaims::ProgramSettings().LoadProgramSettings();
        eclaims::gServiceCredentials = {"BENCH_USER", "bench secret", "300571"};
        eclaims::gEClaimsSettings.HospitalEmail = "claims@hospital.test";
        eclaims::InstallClaimDocumentBuilder();
    }
    // A copy keeps the template's out-patient letter.
    static std::string idNumOf(int i, const std::string& from) {
        std::string to = std::to_string(700000 + i);
        if (!from.empty() && !std::isdigit(static_cast<unsigned char>(from.back())))
            to += from.back();
        return to;
    }
};

// What the module said last, through the scripted message service the benchmark installs.
std::string lastShown() {
    auto* ui = dynamic_cast<platform::ui::ScriptedService*>(&platform::ui::service());
    return ui && ui->anyShown() ? ui->last().text.toStdString() : std::string("nothing");
}

// ---- the module --------------------------------------------------------------------------

struct Output {
    QString text;
    QByteArray file;
};

// The generation as a window runs it: the text returned and the file written. The file is read
// back only for the check, as the floor's timing holds no read of its file either.
Output throughModule(bool readFile) {
    auto builder = eclaims::NewClaimDocumentBuilder();
    builder->setIsXmlForPreview(true);
    Output out;
    out.text = builder->GenerateEClaimsXmlByTransmittal(kTransmittal, 0);
    if (out.text.isEmpty()) fail("the preview was not made: " + lastShown());
    if (!readFile) return out;
    QFile f(builder->filePath());
    if (!f.open(QIODevice::ReadOnly)) fail("the preview file was not written: " + lastShown());
    out.file = f.readAll();
    return out;
}

// ---- peak memory -------------------------------------------------------------------------

// A line "Name:  N kB" of this process's status, in bytes.
long long statusBytes(const char* name) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string want = std::string(name) + ":";
    while (std::getline(in, line))
        if (line.compare(0, want.size(), want) == 0)
            return std::atoll(line.c_str() + want.size()) * 1024;
    return -1;
}

// The growth of the resident set while f runs: free memory is handed back first, the peak is
// reset, and the peak after f is taken less the resident set before it. -1 when the system
// keeps no peak that can be reset.
template <class F>
long long peakGrowth(F&& f) {
    malloc_trim(0);
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
    }
    const long long before = statusBytes("VmRSS");
    f();
    const long long peak = statusBytes("VmHWM");
    return before < 0 || peak < 0 ? -1 : peak - before;
}

// ---- the floor ---------------------------------------------------------------------------

// One element of the tree to build: its name and attributes, then its children; `close` ends
// the element opened last.
struct Step {
    bool close = false;
    QString name;
    std::vector<std::pair<QString, QString>> attributes;
};

void planOf(const platform::xml::Element& e, std::vector<Step>& plan) {
    Step s;
    s.name = e.name();
    for (const QString& a : e.attributeNames()) s.attributes.emplace_back(a, e.attribute(a));
    plan.push_back(std::move(s));
    for (const platform::xml::Element& child : e.children()) planOf(child, plan);
    plan.push_back(Step{true, {}, {}});
}

using Rows = std::vector<std::vector<QString>>;

class Floor {
  public:
    Floor(const QString& data, const std::vector<Statement>& trace, const QString& path,
          const Output& module)
        : path_(path) {
        db_ = openAll(data);
        sqlite3_trace_v2(db_, 0, nullptr, nullptr);
        std::set<std::pair<std::string, std::vector<Value>>> seen;
        for (const Statement& s : trace) {
            std::vector<Value> values = valuesOf(s);
            if (!seen.insert({s.sql, values}).second) continue;
            auto it = prepared_.find(s.sql);
            if (it == prepared_.end()) {
                sqlite3_stmt* st = nullptr;
                if (sqlite3_prepare_v2(db_, s.sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
                    fail(std::string("the floor does not prepare: ") + sqlite3_errmsg(db_));
                it = prepared_.emplace(s.sql, st).first;
            }
            calls_.push_back({it->second, std::move(values)});
            // The values bound again read what the statement read with them written in.
            sqlite3_stmt* literal = nullptr;
            sqlite3_prepare_v2(db_, s.expanded.c_str(), -1, &literal, nullptr);
            if (!literal) fail("the expanded statement does not prepare");
            if (readAll(literal) != run(calls_.back()))
                fail("the floor's statement does not read the rows the module's read: " + s.sql);
            sqlite3_finalize(literal);
        }
        const platform::xml::Document doc = platform::xml::Document::parse(module.text);
        planOf(doc.root(), plan_);
    }
    ~Floor() {
        for (auto& [sql, st] : prepared_) sqlite3_finalize(st);
        sqlite3_close(db_);
    }
    size_t statements() const { return calls_.size(); }

    Output run() {
        std::vector<Rows> rows;
        rows.reserve(calls_.size());
        for (const Call& c : calls_) rows.push_back(run(c));
        benchmark::DoNotOptimize(rows);

        xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
        std::vector<xmlNodePtr> open;
        for (const Step& s : plan_) {
            if (s.close) {
                open.pop_back();
                continue;
            }
            const QByteArray name = s.name.toUtf8();
            xmlNodePtr node = xmlNewDocNode(doc, nullptr, BAD_CAST name.constData(), nullptr);
            if (open.empty())
                xmlDocSetRootElement(doc, node);
            else
                xmlAddChild(open.back(), node);
            for (const auto& [a, v] : s.attributes) {
                const QByteArray an = a.toUtf8(), av = v.toUtf8();
                xmlNewProp(node, BAD_CAST an.constData(), BAD_CAST av.constData());
            }
            open.push_back(node);
        }
        xmlChar* mem = nullptr;
        int size = 0;
        xmlDocDumpFormatMemoryEnc(doc, &mem, &size, "UTF-8", 0);
        Output out;
        out.file = QByteArray(reinterpret_cast<const char*>(mem), size);
        xmlFree(mem);
        xmlFreeDoc(doc);
        FILE* f = std::fopen(path_.toLocal8Bit().constData(), "wb");
        if (!f || std::fwrite(out.file.constData(), 1, size_t(size), f) != size_t(size))
            fail("the floor cannot write its file");
        std::fclose(f);
        // The text is the file without its declaration line.
        const qsizetype body = out.file.indexOf('\n') + 1;
        out.text = QString::fromUtf8(out.file.constData() + body, out.file.size() - body);
        return out;
    }

  private:
    struct Call {
        sqlite3_stmt* st;
        std::vector<Value> values;
    };
    static Rows readAll(sqlite3_stmt* st) {
        Rows out;
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<QString> row;
            row.reserve(size_t(n));
            for (int c = 0; c < n; ++c)
                row.push_back(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                      sqlite3_column_bytes(st, c)));
            out.push_back(std::move(row));
        }
        sqlite3_reset(st);
        return out;
    }
    static Rows run(const Call& c) {
        sqlite3_reset(c.st);
        int last = 0;  // a bare "?" takes the next number after the highest so far
        for (const Value& v : c.values) {
            int k = 0;
            if (v.placeholder == "?")
                k = last + 1;
            else if (v.placeholder[0] == '?')
                k = std::stoi(v.placeholder.substr(1));
            else
                k = sqlite3_bind_parameter_index(c.st, v.placeholder.c_str());
            if (k <= 0) fail("a placeholder the statement does not have: " + v.placeholder);
            last = std::max(last, k);
            switch (v.kind) {
                case Value::Null:
                    sqlite3_bind_null(c.st, k);
                    break;
                case Value::Integer:
                    sqlite3_bind_int64(c.st, k, std::stoll(v.text));
                    break;
                case Value::Real:
                    sqlite3_bind_double(c.st, k, std::stod(v.text));
                    break;
                case Value::Text:
                    sqlite3_bind_text(c.st, k, v.text.data(), int(v.text.size()), SQLITE_STATIC);
                    break;
            }
        }
        return readAll(c.st);
    }

    sqlite3* db_ = nullptr;
    QString path_;
    std::map<std::string, sqlite3_stmt*> prepared_;
    std::vector<Call> calls_;
    std::vector<Step> plan_;
};

struct Result {
    int claims = 0;
    bench::PairedRuns runs;
    size_t run = 0, statements = 0;
    qsizetype bytes = 0;
    long long peak = -1;       // bytes, the first generation's
    long long floorPeak = -1;  // bytes, the floor's first run (its tree is the same tree)
};
std::vector<Result> gResults;

void ClaimDocument(benchmark::State& state) {
    platform::ui::ScopedScriptedUi ui;
    Result result;
    result.claims = int(state.range(0));
    std::fprintf(stderr, "making a hospital with a transmittal of %d claims...\n", result.claims);
    World w(result.claims);
    const int kClaims = result.claims;

    // The first generation, measured for its memory before anything else is held.
    result.peak = peakGrowth([] { benchmark::DoNotOptimize(throughModule(false)); });
    gTrace.clear();
    gRecording = true;
    const Output expected = throughModule(true);
    gRecording = false;
    result.run = gTrace.size();
    if (ui->anyShown()) fail("the generation said: " + ui->last().text.toStdString());
    if (expected.text.isEmpty()) fail("the generation gave no document");
    const platform::xml::Document doc = platform::xml::Document::parse(expected.text);
    if (doc.select("/eCLAIMS/eTRANSMITTAL/CLAIM").size() != size_t(kClaims))
        fail("the document does not hold every claim");

    Floor floor(w.data(), gTrace, QDir(w.documents.path()).filePath("floor.xml"), expected);
    Output bare;
    result.floorPeak = peakGrowth([&] { bare = floor.run(); });
    if (bare.file != expected.file) fail("the floor's file is not the module's");
    if (bare.text != expected.text) fail("the floor's text is not the module's");

    result.runs = bench::RunInterleaved(
        state, [&] { return throughModule(false); }, [&] { return floor.run(); });
    result.statements = floor.statements();
    result.bytes = expected.file.size();
    gResults.push_back(result);
    eclaims::gQueltaUser.reset();
}

BENCHMARK(ClaimDocument)->Arg(500)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ClaimDocument)->Arg(5000)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceEveryConnection));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const Result* small = nullptr;
    const Result* large = nullptr;
    for (const Result& r : gResults) {
        std::printf(
            "\nPreview document of %d claims (%lld bytes; %zu statements run, %zu distinct):\n",
            r.claims, static_cast<long long>(r.bytes), r.run, r.statements);
        bench::PrintPairs(r.runs, kTarget);
        if (r.claims == 500) small = &r;
        if (r.claims == 5000) large = &r;
    }
    if (small && large) {
        const double growth = large->runs.module / small->runs.module;
        std::printf("\nModule 5,000 / 500 claims: %.2f; target: at most %.0f: %s\n", growth,
                    kLinear, growth <= kLinear ? "met" : "NOT met");
        const double mb = 1024.0 * 1024.0;
        if (large->peak < 0) {
            std::printf("Peak memory: this system keeps no resettable peak\n");
        } else {
            const double times = double(large->peak) / double(large->bytes);
            std::printf(
                "Peak memory of the 5,000-claim generation: %.1f MB for a %.1f MB document "
                "(%.1f times); target: under %.0f times: %s\n",
                double(large->peak) / mb, double(large->bytes) / mb, times, kMemory,
                times < kMemory ? "met" : "NOT met");
            std::printf("  the floor's first run: %.1f MB (%.1f times)\n",
                        double(large->floorPeak) / mb,
                        double(large->floorPeak) / double(large->bytes));
        }
    }
    benchmark::Shutdown();
    return 0;
}
