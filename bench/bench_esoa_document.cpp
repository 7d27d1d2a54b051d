// The statement of account of an admission with 5,000 itemized items, added to a fresh copy of
// the sample hospital, built in preview mode by the statement's generator (which saves the file
// and has it checked against our DTD), beside what a person would write by hand for the same
// result: the same thirteen section statements run on a bare SQLite connection, every row read
// as texts, the same tree built with libxml2 directly, saved without a declaration, then read
// back and checked against the same DTD.
//
// The floor is checked to write the bytes of the module's file before anything is timed. Pairs
// run the module and the floor back to back, alternating which goes first; the program prints
// the median times, the median ratio module/floor with the lowest and highest pair, and whether
// the document stays within three times its floor.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlsave.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "components/gateway.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/hospitaldb/schema_setup.h"
#include "eclaims/soadoc/soadoc.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "host/db/hospital.h"
#include "paired_runs.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/scripted_ui.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kItems = 5000;
constexpr int kPairs = 15;
constexpr double kTarget = 3.0;
// Used both to insert the items and to bind the floor's queries, so the two sides read the same
// admission.
const char* const kAdmission = "880002";

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_esoa_document: %s\n", what.c_str());
    std::exit(1);
}

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        fail(sql + ": " + (error ? error : "?"));
}

// The compiler may record a relative source path. It is then resolved from the folder above the
// program's: for a program in build/bench, "../bench/x.cpp" is looked up from build. This needs
// the QCoreApplication that main creates first.
QString dtdSource() {
    QFileInfo source(QStringLiteral(__FILE__));
    if (source.isRelative())
        source = QFileInfo(QDir(QCoreApplication::applicationDirPath() + "/..")
                               .filePath(QStringLiteral(__FILE__)));
    return source.dir().filePath("../resources/dtd/ESOAXmlDtd_v23.dtd");
}

// The hospital is declared after the folders, so it is destroyed before they are removed.
struct World {
    QTemporaryDir dir;
    QTemporaryDir documents;
    QTemporaryDir component;
    host::Hospital hospital;
    QString data() const { return QDir(dir.path()).filePath("data"); }

    World() {
        host::freshHospitalCopy(data());
        platform::os::setSpecialFolder(platform::os::SpecialFolder::Documents, documents.path());
        platform::os::setComponentFolder(component.path());
        // The floor later loads its DTD from this same component folder, so both sides check
        // against one file.
        if (!QFile::copy(dtdSource(), QDir(component.path()).filePath(eclaims::kEsoaDtdFile)))
            fail("cannot install the DTD from " + dtdSource().toStdString());
        hospital = host::openHospital(data());
        eclaims::gQueltaUser = hospital.user;
        eclaims::modLocalDBData::InstallLookupTables();
        eclaims::modLocalDBNewFields::CreateUtilityTable();
        eclaims::Utilities().LoadUtilities();
        eclaims::ProgramSettings().LoadProgramSettings();
        components::registerGateway();
        eclaims::gEClaimsSettings.AccreditationNumber = "H12345678";
        eclaims::gEClaimsSettings.CertificateId = "CERT-0123456789-ABCDEFGH";
        // The floor writes plain XML and has no encryption step, so the module must not have one
        // either.
        eclaims::gEClaimsSettings.IsEncryptXmlPayLoadData = false;

        platform::db::Connection& db = *hospital.connection;
        // One transaction spares a commit for each of the 5,000 rows. It must be committed before
        // the floor reads, because the floor has its own connection and would not see pending
        // rows.
        platform::db::Connection::Transaction tx(db);
        // The mixed letter case makes both sides normalize what they read, and "ambulance" matches
        // no named category, so it exercises the fallback to Others.
        const char* const categories[] = {"RoomAndBoard", "drugsandmedicine", "MEDICALSUPPLIES",
                                          "LaboratoryAndDiagnostic", "ambulance"};
        const char* const units[] = {"per day", "TABLET", "ml bottle", "Per Test", "trip"};
        for (int i = 0; i < kItems; ++i) {
            const QString n = QString::number(i);
            db.Execute(
                "INSERT INTO MEDICARE.tbMedEsoaItem (IdNum, LineNo, transDate, ESOA_ITEM_CODE, "
                "ESOA_CATEGORY, ESOA_DESCRIPTION, UnitOfMeasure, Charges, Quantity, TotalAmount) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, '12.50', ?, ?)",
                {QString(kAdmission), i + 1, QString("2026-12-%1 08:30:00").arg(10 + i % 5),
                 "ITEM" + n, QString(categories[i % 5]), "billed item " + n, QString(units[i % 5]),
                 QString::number(1 + i % 9), QString::number(12.5 * (1 + i % 9), 'f', 2)});
        }
        tx.commit();
    }
};

// Gives fail the text of the latest message box as a reason. The cast yields null when the current
// service is not the scripted one, and the answer is then "nothing".
std::string lastShown() {
    auto* ui = dynamic_cast<platform::ui::ScriptedService*>(&platform::ui::service());
    return ui && ui->anyShown() ? ui->last().text.toStdString() : std::string("nothing");
}

// Returns the bytes of the saved file rather than the returned text, because the file is what the
// floor has to match. A new generator is made on each call, so no run starts from the state of an
// earlier one.
QByteArray throughModule() {
    eclaims::ESOAXML generator;
    generator.setIdNum(kAdmission);
    generator.setDocumentType("ESA");
    generator.setCustomFilename("AUTO");
    const QString text = eclaims::BuildESOAXml(generator, true);
    QFile f(generator.filePath());
    if (text.isEmpty() || !generator.isESOASuccess() || !f.open(QIODevice::ReadOnly))
        fail("the document was not made: " + lastShown());
    return f.readAll();
}

using Rows = std::vector<std::vector<QString>>;

// The order here is the order of itemIndex_: run takes entry 0 as the date and entry 7 as the
// total. Reordering this list means changing those subscripts too.
const char* const kItemColumns[] = {"transDate",        "ESOA_ITEM_CODE", "ESOA_CATEGORY",
                                    "ESOA_DESCRIPTION", "UnitOfMeasure",  "Charges",
                                    "Quantity",         "TotalAmount"};

// Keeps one connection for all runs, so opening and attaching the databases stay outside the
// timing. Preparing the statements, parsing the DTD and building the tree are repeated in every
// run.
class Floor {
  public:
    Floor(const QString& dataFolder, QString path) : path_(std::move(path)) {
        if (sqlite3_open(":memory:", &db_) != SQLITE_OK) fail("cannot open");
        // Each file is attached under its base name, so MEDICARE.sqlite answers to the schema name
        // MEDICARE used in the queries.
        for (const QFileInfo& f : QDir(dataFolder).entryInfoList({"*.sqlite"}, QDir::Files))
            exec(db_, QString("ATTACH DATABASE '%1' AS \"%2\"")
                          .arg(f.absoluteFilePath(), f.completeBaseName())
                          .toStdString());
        dtdPath_ = QDir(platform::os::componentFolder())
                       .absoluteFilePath(eclaims::kEsoaDtdFile)
                       .toUtf8()
                       .toStdString();
    }
    ~Floor() { sqlite3_close(db_); }

    QByteArray run() {
        const char* const fees =
            "SELECT ActualCharges, SeniorCitizenDiscount, PWDDiscount, PCSO, DSWD, DOHMAP, HMO "
            "FROM MEDICARE.tbMedEsoaSummaryOfFee WHERE IdNum = ? AND Category = '%1' ORDER BY "
            "LineNo";
        // The floor writes the fee sections as empty elements only. A row found here would call
        // for values it does not produce, so it stops instead of building a different document.
        for (const char* c : {"ROOMANDBOARD", "DRUGSANDMEDICINE", "LABORATORYANDDIAGNOSTIC",
                              "OPERATINGROOMFEES", "MEDICALSUPPLIES", "OTHERS"})
            if (!read(QString(fees).arg(c)).empty()) fail("unexpected fee rows");
        // The rows of this and the next four reads are dropped; they are made because the floor
        // must bear the cost of the same statements. Should such rows ever add to the document,
        // the byte comparison before the timing would fail.
        read("SELECT * FROM MEDICARE.tbMedEsoaFundSource WHERE IdNum = ? ORDER BY LineNo");
        for (const char* k : {"HCIPHILHEALTH", "HCIBALANCE"})
            read(QString("SELECT amount FROM MEDICARE.tbMedEsoaAmount WHERE IdNum = ? AND Kind = "
                         "'%1' ORDER BY LineNo")
                     .arg(k));
        read("SELECT * FROM MEDICARE.tbMedEsoaProfessional WHERE IdNum = ? ORDER BY LineNo");
        for (const char* k : {"PFPHILHEALTH", "PFBALANCE"})
            read(QString("SELECT amount FROM MEDICARE.tbMedEsoaAmount WHERE IdNum = ? AND Kind = "
                         "'%1' ORDER BY LineNo")
                     .arg(k));
        const Rows items =
            read("SELECT * FROM MEDICARE.tbMedEsoaItem WHERE IdNum = ? ORDER BY LineNo", true);

        xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
        // The document owns the root and every node added below it, so the single xmlFreeDoc
        // releases the whole tree.
        xmlNodePtr root = xmlNewDocNode(doc, nullptr, BAD_CAST "eSOA", nullptr);
        xmlDocSetRootElement(doc, root);
        // Attributes are saved in the order they are added, so the order of the prop calls here
        // and below is part of the byte-for-byte match.
        prop(root, "pHciPan", eclaims::gEClaimsSettings.AccreditationNumber);
        prop(root, "pHciTransmittalId", eclaims::gEClaimsSettings.CertificateId);
        xmlNodePtr summary = xmlNewChild(root, nullptr, BAD_CAST "SummaryOfFees", nullptr);
        for (const char* c : {"RoomAndBoard", "DrugsAndMedicine", "LaboratoryAndDiagnostic",
                              "OperatingRoomFees", "MedicalSupplies", "Others"})
            xmlNewChild(summary, nullptr, BAD_CAST c, nullptr);
        xmlNewChild(root, nullptr, BAD_CAST "ProfessionalFees", nullptr);
        xmlNodePtr list = xmlNewChild(root, nullptr, BAD_CAST "ItemizedBillingItems", nullptr);
        for (const auto& r : items) {
            xmlNodePtr row = xmlNewChild(list, nullptr, BAD_CAST "ItemizedBillingItem", nullptr);
            // "2026-12-13 08:30:00" becomes "12-13-2026": month from position 5, day from position
            // 8, year from the first four characters, the time dropped.
            const QString date = text(r[size_t(itemIndex_[0])]);
            prop(row, "pServiceDate", date.mid(5, 2) + "-" + date.mid(8, 2) + "-" + date.left(4));
            prop(row, "pItemCode", text(r[size_t(itemIndex_[1])]));
            const QString category = text(r[size_t(itemIndex_[2])]);
            // Others is the default and so is missing from the list below. "drugsandmedicine"
            // arrives upper-cased, equals DRUGSANDMEDICINE and is written as DrugsAndMedicine;
            // "AMBULANCE" equals none and stays Others.
            QString mapped = "Others";
            for (const char* c : {"RoomAndBoard", "DrugsAndMedicine", "LaboratoryAndDiagnostic",
                                  "OperatingRoomFees", "MedicalSupplies"})
                if (category == QString(c).toUpper()) mapped = c;
            prop(row, "pCategory", mapped);
            prop(row, "pItemName", text(r[size_t(itemIndex_[3])]));
            QString unit = text(r[size_t(itemIndex_[4])]).toLower();
            // Raises the first letter and each letter after a space in the lower-cased text, so
            // "ml bottle" becomes "Ml Bottle".
            for (qsizetype i = 0; i < unit.size(); ++i)
                if (i == 0 || unit[i - 1] == ' ') unit[i] = unit[i].toUpper();
            prop(row, "pUnitOfMeasurement", unit);
            prop(row, "pUnitPrice", text(r[size_t(itemIndex_[5])]));
            prop(row, "pQuantity", text(r[size_t(itemIndex_[6])]));
            prop(row, "pTotalAmount", text(r[size_t(itemIndex_[7])]));
        }

        xmlBufferPtr buf = xmlBufferCreate();
        xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_DECL);
        xmlSaveDoc(save, doc);
        // Closing flushes the saver's pending output into the buffer, so it must come before the
        // content is read. The bytes are then copied into out before the buffer is freed.
        xmlSaveClose(save);
        QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
        xmlBufferFree(buf);
        xmlFreeDoc(doc);
        FILE* f = std::fopen(path_.toLocal8Bit().constData(), "wb");
        if (!f || std::fwrite(out.constData(), 1, size_t(out.size()), f) != size_t(out.size()))
            fail("the floor cannot write its file");
        // The file must be closed before it is parsed below, or its last bytes could still sit in
        // the stream's buffer.
        std::fclose(f);

        // Validation works on the file as read back, not on the tree in memory, so the floor pays
        // for the parse as well.
        xmlDocPtr saved = xmlReadFile(path_.toLocal8Bit().constData(), nullptr, XML_PARSE_NONET);
        xmlDtdPtr dtd = xmlParseDTD(nullptr, BAD_CAST dtdPath_.c_str());
        xmlValidCtxtPtr v = xmlNewValidCtxt();
        // A null document, DTD or context counts as not valid. The three free calls accept null,
        // so everything is released before the result is judged.
        const int valid = saved && dtd && v ? xmlValidateDtd(v, saved, dtd) : 0;
        xmlFreeValidCtxt(v);
        xmlFreeDtd(dtd);
        xmlFreeDoc(saved);
        if (!valid) fail("the floor's document is not valid");
        return out;
    }

  private:
    static QString text(const QString& v) { return v.trimmed().toUpper(); }
    // xmlNewProp copies the value, so the temporary UTF-8 bytes need only last for the call.
    static void prop(xmlNodePtr n, const char* name, const QString& value) {
        xmlNewProp(n, BAD_CAST name, BAD_CAST value.toUtf8().constData());
    }
    // Runs one statement for the admission and returns every column of each row as text, in the
    // statement's column order. A NULL column gives a null string, which counts as empty.
    Rows read(const QString& sql, bool items = false) {
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, utf8.constData(), -1, &st, nullptr) != SQLITE_OK)
            fail(sqlite3_errmsg(db_));
        // SQLITE_STATIC makes SQLite keep the pointer without copying, which suits kAdmission
        // because it points to a string literal.
        sqlite3_bind_text(st, 1, kAdmission, -1, SQLITE_STATIC);
        const int n = sqlite3_column_count(st);
        // Positions are looked up by name, ignoring case, so SELECT * may list its columns in any
        // order. This happens on the first item read only; later runs reuse the positions and rely
        // on an unchanged table.
        if (items && itemIndex_.empty()) {
            for (const char* column : kItemColumns)
                for (int c = 0; c < n; ++c)
                    if (QString(sqlite3_column_name(st, c)).compare(column, Qt::CaseInsensitive) ==
                        0)
                        itemIndex_.push_back(c);
            if (itemIndex_.size() != std::size(kItemColumns)) fail("an item column lacks");
        }
        Rows out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<QString> row;
            row.reserve(size_t(n));
            for (int c = 0; c < n; ++c)
                row.push_back(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                      sqlite3_column_bytes(st, c)));
            out.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        return out;
    }

    sqlite3* db_ = nullptr;
    QString path_;
    std::string dtdPath_;
    std::vector<int> itemIndex_;
};

// Carries the measurements out of the benchmark function, so that main can print them after the
// library's own report.
struct Result {
    bench::PairedRuns runs;
    qsizetype bytes = 0;
} gResult;

void EsoaDocument(benchmark::State& state) {
    // Installed before the World is made, so the anyShown test after the first generation also
    // catches a message shown during set-up.
    platform::ui::ScopedScriptedUi ui;
    std::fprintf(stderr, "making a hospital with an admission of %d billed items...\n", kItems);
    World w;
    // Held still so that nothing taken from the clock can differ between one run and the next.
    platform::os::setClock(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));

    const QByteArray expected = throughModule();
    if (ui->anyShown()) fail("the generation said: " + ui->last().text.toStdString());
    // Made only now, when the World has committed its items. The floor writes under its own name
    // beside the module's documents.
    Floor floor(w.data(), QDir(w.documents.path()).filePath("floor.xml"));
    // Besides proving the two equal, this untimed run resolves the item columns, so the timed runs
    // do not include that lookup.
    if (floor.run() != expected) fail("the floor's file is not the module's");

    const bench::PairedRuns runs = bench::RunInterleaved(
        state, [&] { return throughModule(); }, [&] { return floor.run(); });
    gResult.runs = runs;
    gResult.bytes = expected.size();
    // The clock, the facade and the user are global and would outlive the World, so they are reset
    // while it still exists.
    platform::os::setClock(QDateTime());
    eclaims::gServiceFacade.reset();
    eclaims::gQueltaUser.reset();
}

// A fixed count keeps the library from choosing its own number of runs; being odd, 15 leaves a
// single middle value.
BENCHMARK(EsoaDocument)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Written out instead of using BENCHMARK_MAIN because the application object must exist before the
// World looks for the DTD, and the summary must follow the benchmark run.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nStatement of account of %d itemized items (%lld bytes):\n", kItems,
                static_cast<long long>(gResult.bytes));
    bench::PrintPairs(gResult.runs, kTarget);
    benchmark::Shutdown();
    return 0;
}
