// One 10 MB scanned PDF uploaded as a supporting document through the module's upload pipeline
// (split at the 2 MB limit, each part copied, encrypted for the insurer's certificate, posted
// to the stand-in storage on loopback and recorded in a fresh copy of the sample hospital),
// beside the same steps done by hand: the same parts written with qpdf, each sealed with
// OpenSSL's CMS for the same certificate and posted with cpp-httplib, and the same rows (the
// series number before the post, the log row and the record after it) written with plain SQL. Pairs
// alternate which side goes first; the program prints the median times, the median ratio pipeline /
// floor with the lowest and highest pair, and whether the pipeline stays within 1.5 times its
// floor.

// The httplib library is built with these; its classes have their layout only with them.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
// Use qpdf's std::shared_ptr interfaces only (no PointerHolder).
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/paired_runs.h"
#include "components/components.h"
#include "components/pdfcrypt.h"
#include "components/pdfstorage.h"
#include "components/progid.h"
#include "components/testcert.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/documents/documents.h"
#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/hospitaldb/schema_setup.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "host/db/hospital.h"
#include "insurer/storage.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/scripted_ui.h"

namespace {

constexpr int kPages = 100;
constexpr int kPageBytes = 100'000;  // about 10 MB in all
constexpr int kLimitMb = 2;
constexpr int kPairs = 11;
constexpr double kTarget = 1.5;
const char* const kAccount = "H0001";
const char* const kPassword = "cloud-pw";

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_document_upload: %s\n", what.c_str());
    std::exit(1);
}

// A gateway that answers nothing: the facade creates one, the upload never calls it.
class QuietGateway : public components::Object {
  public:
    QString progId() const override { return QStringLiteral("QueltaElectronicClaims"); }
    QVariant call(const QString&, const QVariantList&) override { return {}; }
};

// A PDF of kPages pages, each with a content stream of kPageBytes incompressible bytes.
void writeScan(const QString& path) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper doc(pdf);
    QRandomGenerator rng(20260105);
    for (int i = 0; i < kPages; ++i) {
        std::string bytes(kPageBytes, '\0');
        rng.fillRange(reinterpret_cast<quint32*>(bytes.data()), kPageBytes / 4);
        QPDFObjectHandle contents = QPDFObjectHandle::newStream(&pdf, bytes);
        QPDFObjectHandle page = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] /Resources << >> >>"));
        page.replaceKey("/Contents", contents);
        doc.addPage(QPDFPageObjectHelper(page), false);
    }
    QPDFWriter w(pdf, QFile::encodeName(path).constData());
    w.write();
}

struct World {
    QTemporaryDir dir;
    host::Hospital hospital;
    std::shared_ptr<platform::ui::ScriptedService> ui =
        std::make_shared<platform::ui::ScriptedService>();
    std::unique_ptr<components::ScopedProgId> gateway;
    httplib::Server server;
    std::unique_ptr<insurer::StorageService> storage;
    std::thread serving;
    int port = 0;
    QString idNum, scan, certificate, key, handFolder;

    World() {
        const QString data = QDir(dir.path()).filePath("data");
        QDir(dir.path()).mkpath("component");
        QDir(dir.path()).mkpath("scans");
        QDir(dir.path()).mkpath("hand");
        handFolder = QDir(dir.path()).filePath("hand");
        platform::os::setComponentFolder(QDir(dir.path()).filePath("component"));
        platform::ui::install(ui);
        host::freshHospitalCopy(data);
        hospital = host::openHospital(data);
        eclaims::gQueltaUser = hospital.user;
        eclaims::modLocalDBData::InstallLookupTables();
        eclaims::modLocalDBNewFields::CreateUtilityTable();
        eclaims::Utilities().LoadUtilities();
        // No switch: the copies are not stored in the patient files, which the floor does not do.
        hospital.connection->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings");
        eclaims::ProgramSettings().LoadProgramSettings();
        components::registerStandardComponents();
        gateway = std::make_unique<components::ScopedProgId>(
            "QueltaElectronicClaims", [] { return std::make_shared<QuietGateway>(); });

        storage = std::make_unique<insurer::StorageService>(
            QDir(dir.path()).filePath("store"), std::map<QString, QString>{{kAccount, kPassword}});
        storage->mount(server);
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) fail("cannot listen on loopback");
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();

        eclaims::gEClaimsSettings.AccreditationNumber = "H92006571";
        eclaims::gEClaimsSettings.HospitalCode = kAccount;
        eclaims::gEClaimsSettings.PdfCloudStorageUri = address();
        eclaims::gEClaimsSettings.PdfCloudStorageUserId = kAccount;
        eclaims::gEClaimsSettings.PdfCloudStorageUserPw = kPassword;
        eclaims::gPatientFilesDb = "Patient_Files";
        eclaims::gPatientDocsTable = "tbPatientEClaimsDocs";

        certificate = platform::os::joinPath(platform::os::componentFolder(),
                                             "pnpki_philhealth_eclaims_auth_cert.pem");
        key = QDir(dir.path()).filePath("insurer.key");
        components::makeSelfSignedCertificate(certificate, key);

        platform::db::Recordset rs = hospital.connection->OpenClient(
            "SELECT IdNum FROM PATIENT_DATA.tbpatient WHERE AdmDate IS NOT NULL ORDER BY IdNum "
            "LIMIT 1");
        if (rs.eof()) fail("the sample has no admission");
        idNum = rs.value(0).toString();
        scan = QDir(dir.path()).filePath("scans/scan.pdf");
        writeScan(scan);
    }
    ~World() {
        server.stop();
        if (serving.joinable()) serving.join();
        eclaims::gQueltaUser.reset();
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1/storage/upload").arg(port);
    }
};

// ---- the pipeline ----------------------------------------------------------------------------

int throughPipeline(World& w) {
    int stored = 0;
    eclaims::UploadCallbacks display;
    display.stored = [&stored] { ++stored; };
    eclaims::UploadTarget target{w.idNum, QString(), QString(), false, false, false};
    // A matched folder's file is split without a question.
    if (!eclaims::SupportingDocumentUpload(eclaims::UploadRoad::MatchedFolder, target, display)
             .Run({{w.scan, "LAB", QString()}}) ||
        w.ui->anyShown())
        fail("the pipeline failed: " +
             (w.ui->anyShown() ? w.ui->last().text.toStdString() : std::string("stopped")));
    return stored;
}

// ---- the floor: qpdf, OpenSSL and cpp-httplib by hand -----------------------------------------

std::shared_ptr<Buffer> writePages(std::vector<QPDFPageObjectHelper>& pages, size_t first,
                                   size_t count) {
    QPDF out;
    out.setSuppressWarnings(true);
    out.emptyPDF();
    QPDFPageDocumentHelper helper(out);
    for (size_t i = first; i < first + count; ++i) helper.addPage(pages[i], false);
    QPDFWriter writer(out);
    writer.setOutputMemory();
    writer.write();
    return writer.getBufferSharedPointer();
}

// The longest run of pages from `first` whose PDF fits: a guess from the average page size,
// then one page more or less until it is the longest that fits.
std::vector<std::shared_ptr<Buffer>> splitByHand(const QString& path, qint64 limit) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(QFile::encodeName(path).constData());
    QPDFPageDocumentHelper doc(pdf);
    doc.pushInheritedAttributesToPage();
    std::vector<QPDFPageObjectHelper> pages = doc.getAllPages();
    const double perPage = double(QFileInfo(path).size()) / double(pages.size());
    std::vector<std::shared_ptr<Buffer>> parts;
    for (size_t first = 0; first < pages.size();) {
        const size_t left = pages.size() - first;
        size_t n = std::clamp<size_t>(size_t(double(limit) / perPage), 1, left);
        auto part = writePages(pages, first, n);
        if (qint64(part->getSize()) <= limit) {
            while (n < left) {
                auto more = writePages(pages, first, n + 1);
                if (qint64(more->getSize()) > limit) break;
                part = more;
                ++n;
            }
        } else {
            while (n > 1 && qint64(part->getSize()) > limit) part = writePages(pages, first, --n);
        }
        parts.push_back(part);
        first += n;
    }
    return parts;
}

std::string seal(X509* cert, const Buffer& part) {
    std::unique_ptr<BIO, decltype(&BIO_free)> in(
        BIO_new_mem_buf(part.getBuffer(), int(part.getSize())), &BIO_free);
    std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509)*)> to(
        sk_X509_new_null(), [](STACK_OF(X509) * s) { sk_X509_free(s); });
    sk_X509_push(to.get(), cert);
    std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)> cms(
        CMS_encrypt(to.get(), in.get(), EVP_aes_256_cbc(), CMS_BINARY), &CMS_ContentInfo_free);
    if (!cms) fail("CMS_encrypt failed");
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
    i2d_CMS_bio(out.get(), cms.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(out.get(), &bytes);
    return std::string(bytes, size_t(size));
}

struct HandResult {
    int stored = 0;
    std::vector<size_t> partSizes;
};

// The rows the same upload leaves, written by hand under an admission number of the floor's
// own: the series row before the upload (its number names the copy), then the log row and the
// record together.
const char* const kHandAdmission = "HAND-1";

int drawSeries(platform::db::Connection& db) {
    platform::db::Connection::Transaction tx(db);
    platform::db::Recordset rs = db.OpenClient(
        "SELECT COALESCE(MAX(CAST(SeriesNo AS INTEGER)), 0) + 1 FROM "
        "Medicare.tbMedSupportingDocumentSeries WHERE IdNum = ?",
        {QString(kHandAdmission)});
    const int number = rs.value(0).toInt();
    const QDateTime now = QDateTime::currentDateTime();
    db.Execute(
        "INSERT INTO Medicare.tbMedSupportingDocumentSeries (IdNum, Trans_Year, Trans_Month, "
        "SeriesNo, DocumentType, TransDate) VALUES (?, ?, ?, ?, 'LAB', ?)",
        {QString(kHandAdmission), now.date().year(), now.date().month(), number, now});
    tx.commit();
    return number;
}

void recordUpload(platform::db::Connection& db, int series, const std::string& url) {
    const QString raw = QString("H92006571;%1;20260105;LAB;%2").arg(kHandAdmission).arg(series);
    const QDateTime now = QDateTime::currentDateTime();
    platform::db::Connection::Transaction tx(db);
    db.Execute(
        "INSERT INTO MEDICARE.tbMedEClaimsUserLogs (UserId, Action, Description, TransDate, "
        "Version) VALUES ('EMP', 'UPLOAD-SUPPORTING-DOCUMENT', ?, ?, 'v.1.0.0')",
        {"patIdNum: " + QString(kHandAdmission) + " DocumentCode LAB RawFileName " + raw + " ",
         now});
    db.Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
        "UploadedBy, UploadedDate, IsRequired, EncryptedData, RawFileName, FileType, "
        "DatabaseName, TableName) VALUES (?, 'LAB', ?, 'EMP', ?, 0, '', ?, 'PDF', "
        "'Patient_Files', 'tbPatientEClaimsDocs')",
        {QString(kHandAdmission), QString::fromStdString(url), now, raw});
    tx.commit();
}

HandResult byHand(World& w) {
    HandResult r;
    const auto parts = splitByHand(w.scan, qint64(kLimitMb) * 1000 * 1000);
    FILE* f = std::fopen(QFile::encodeName(w.certificate).constData(), "rb");
    if (!f) fail("no certificate");
    std::unique_ptr<X509, decltype(&X509_free)> cert(PEM_read_X509(f, nullptr, nullptr, nullptr),
                                                     &X509_free);
    std::fclose(f);
    httplib::Client client("127.0.0.1", w.port);
    client.set_keep_alive(false);
    namespace field = components::pdfstorage::field;
    int n = 0;
    for (const auto& part : parts) {
        r.partSizes.push_back(part->getSize());
        const int series = drawSeries(*w.hospital.connection);
        const std::string sealed = seal(cert.get(), *part);
        httplib::MultipartFormDataItems items = {
            {field::kUserId, kAccount, "", ""},
            {field::kPassword, kPassword, "", ""},
            {field::kDocumentName, "LAB", "", ""},
            {field::kHospitalCode, kAccount, "", ""},
            {field::kAdmissionNumber, w.idNum.toStdString(), "", ""},
            {field::kFileType, "PDF", "", ""},
            {field::kFile, sealed, "part" + std::to_string(++n) + ".PDF.enc",
             "application/octet-stream"},
        };
        auto res = client.Post(insurer::StorageService::kUploadPath, items);
        if (!res || res->status != 200 || res->body.rfind("http", 0) != 0)
            fail("the hand-made upload was refused");
        recordUpload(*w.hospital.connection, series, res->body);
        ++r.stored;
    }
    return r;
}

// ---- same result --------------------------------------------------------------------------

// The pipeline's last run stored the parts the hand-made split makes: as many, the same sizes,
// and what it uploaded opens with the insurer's key to the Dump copy of the part.
void checkSameResult(World& w, int stored, const HandResult& hand) {
    if (stored != hand.stored || stored < 3)
        fail("the pipeline stored " + std::to_string(stored) + " parts, the floor " +
             std::to_string(hand.stored));
    platform::db::Recordset rs = w.hospital.connection->OpenClient(
        "SELECT RawFileName FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ? ORDER BY "
        "rowid DESC LIMIT ?",
        {w.idNum, stored});
    std::vector<QString> names;
    for (; !rs.eof(); rs.moveNext()) names.insert(names.begin(), rs.value(0).toString());
    for (size_t i = 0; i < names.size(); ++i) {
        const QString copy =
            QDir(eclaims::modLocalDBData::DumpFolder()).filePath(names[i] + ".PDF");
        const QByteArray plain =
            components::pdfcrypt::decryptFile(w.certificate, w.key, copy + ".enc");
        if (plain != [&] {
                QFile f(copy);
                f.open(QIODevice::ReadOnly);
                return f.readAll();
            }())
            fail("an uploaded part is not its sealed Dump copy");
        if (size_t(plain.size()) != hand.partSizes[i])
            fail("part " + std::to_string(i + 1) + " differs in size from the hand-made one");
    }
}

bench::PairedRuns gResult;

void DocumentUpload(benchmark::State& state) {
    World w;
    int stored = throughPipeline(w);  // warm both sides once
    HandResult hand = byHand(w);
    checkSameResult(w, stored, hand);
    gResult = bench::RunInterleaved(
        state, [&] { return stored = throughPipeline(w); },
        [&] { return (hand = byHand(w)).stored; });
    checkSameResult(w, stored, hand);
}

BENCHMARK(DocumentUpload)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf(
        "\nA %d MB PDF of %d pages, split at %d MB, sealed and stored:\n  pipeline %.1f ms, floor "
        "%.1f ms; pipeline / floor: median %.2f (min %.2f, max %.2f)\n  target: at most %.1f "
        "times the floor: %s\n",
        kPages * kPageBytes / 1000000, kPages, kLimitMb, gResult.module * 1e3, gResult.floor * 1e3,
        gResult.median, gResult.low, gResult.high, kTarget,
        gResult.median <= kTarget ? "met" : "NOT met");
    benchmark::Shutdown();
    return 0;
}
