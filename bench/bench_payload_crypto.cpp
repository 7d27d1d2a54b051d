// The payload envelope and the certificate encryptor, each beside the bare pipeline a person
// would write by hand for the same bytes, timed in interleaved pairs (module, floor, module ...).
//
// Payload envelope, floor: UTF-8 of the text, AES-256-GCM through OpenSSL's EVP interface under a
// key derived beforehand, Base64 with OpenSSL's encoder, back into text (and the reverse to
// decrypt). The module's first envelope pays the key derivation; the pairs run after it.
// Certificate encryption, floor: read the file, one AES-256-CBC pass with EVP, write the result.
// Every floor is checked first: its output opens again to the input, as the module's does.
//
// For each case the program prints the median ratio floor time / module time (the module's
// share of the floor's speed, 1.0 = as fast) and the lowest and highest ratio of the pairs.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "components/pdfcrypt.h"
#include "components/testcert.h"
#include "components/xmlcrypt.h"

namespace {

const QString kPassword = QStringLiteral("payload-password");

[[noreturn]] void abortBench(const char* what) {
    std::fprintf(stderr, "bench_payload_crypto: %s\n", what);
    std::abort();
}

// An XML document of about `bytes` bytes, made of claim lines.
QString sampleXml(qsizetype bytes) {
    QString xml = QStringLiteral("<eCLAIMS pUserName=\"H0001\" pHospitalCode=\"H0001\">");
    for (int n = 0; xml.size() < bytes; ++n)
        xml += QStringLiteral(
                   "<CLAIM pClaimNumber=\"%1\" pPatientName=\"DELA CRUZ, JUAN \u00d1\" "
                   "pAdmissionDate=\"03/02/2024\" pAmount=\"%2.00\"/>")
                   .arg(n, 8, 10, QLatin1Char('0'))
                   .arg(1000 + n % 9000);
    xml += QStringLiteral("</eCLAIMS>");
    return xml;
}

using Clock = std::chrono::steady_clock;

template <typename F>
double seconds(F&& f) {
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Runs `pairs` interleaved timings (the module first in every other pair) and reports floor/module
// ratios (median, min, max).
template <typename Module, typename Floor>
void timePairs(benchmark::State& state, int pairs, Module module, Floor floor) {
    std::vector<double> ratios, moduleTimes, floorTimes;
    for (auto _ : state) {
        for (int i = 0; i < pairs; ++i) {
            // Which side goes first alternates, so that neither always meets a warm cache.
            double m = 0, f = 0;
            if (i % 2 == 0) {
                m = seconds(module);
                f = seconds(floor);
            } else {
                f = seconds(floor);
                m = seconds(module);
            }
            moduleTimes.push_back(m);
            floorTimes.push_back(f);
            ratios.push_back(f / m);
        }
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["ratio_median"] = median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["module_us"] = median(moduleTimes) * 1e6;
    state.counters["floor_us"] = median(floorTimes) * 1e6;
}

int pairsFor(qsizetype bytes) {
    return bytes <= 4096 ? 2000 : bytes <= (2 << 20) ? 60 : 12;
}

// The bare pipeline's sealed form: nonce, tag and the Base64 text of the ciphertext.
struct BareSealed {
    unsigned char iv[12];
    unsigned char tag[16];
    QString base64;
};

struct BareKey {
    unsigned char key[32];
    BareKey() {
        if (RAND_bytes(key, sizeof key) != 1) abortBench("no random data");
    }
};

BareSealed bareEncrypt(const BareKey& k, const QString& xml) {
    BareSealed s;
    if (RAND_bytes(s.iv, sizeof s.iv) != 1) abortBench("no random data");
    QByteArray plain = xml.toUtf8();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    auto* p = reinterpret_cast<unsigned char*>(plain.data());
    if (EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, k.key, s.iv) != 1 ||
        EVP_EncryptUpdate(ctx, p, &n, p, static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx, nullptr, &n) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, s.tag) != 1)
        abortBench("bare AES-256-GCM failed");
    EVP_CIPHER_CTX_free(ctx);
    QByteArray b64((plain.size() + 2) / 3 * 4 + 1, Qt::Uninitialized);
    const int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()), p,
                                    static_cast<int>(plain.size()));
    s.base64 = QString::fromLatin1(b64.constData(), len);
    return s;
}

QString bareDecrypt(const BareKey& k, BareSealed& s) {
    const QByteArray b64 = s.base64.toLatin1();
    QByteArray bytes(b64.size() / 4 * 3, Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(bytes.data());
    int len = EVP_DecodeBlock(p, reinterpret_cast<const unsigned char*>(b64.constData()),
                              static_cast<int>(b64.size()));
    if (len < 0) abortBench("bare Base64 decoding failed");
    // The decoder counts the padding's zero bytes.
    if (b64.endsWith("=="))
        len -= 2;
    else if (b64.endsWith('='))
        len -= 1;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    if (EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, k.key, s.iv) != 1 ||
        EVP_DecryptUpdate(ctx, p, &n, p, len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, s.tag) != 1 ||
        EVP_DecryptFinal_ex(ctx, nullptr, &n) != 1)
        abortBench("bare AES-256-GCM decryption failed");
    EVP_CIPHER_CTX_free(ctx);
    return QString::fromUtf8(bytes.constData(), len);
}

void BM_PayloadEncrypt(benchmark::State& state) {
    const QString xml = sampleXml(state.range(0));
    const BareKey key;
    // The first envelope derives the key; the pairs measure the ones after it.
    if (components::xmlcrypt::decrypt(kPassword, components::xmlcrypt::encrypt(kPassword, xml)) !=
        xml)
        abortBench("the module's envelope does not open to its text");
    BareSealed check = bareEncrypt(key, xml);
    if (bareDecrypt(key, check) != xml) abortBench("the bare pipeline does not round-trip");
    timePairs(
        state, pairsFor(state.range(0)),
        [&] { benchmark::DoNotOptimize(components::xmlcrypt::encrypt(kPassword, xml)); },
        [&] { benchmark::DoNotOptimize(bareEncrypt(key, xml)); });
}

void BM_PayloadDecrypt(benchmark::State& state) {
    const QString xml = sampleXml(state.range(0));
    const BareKey key;
    const QString envelope = components::xmlcrypt::encrypt(kPassword, xml);
    BareSealed sealed = bareEncrypt(key, xml);
    if (components::xmlcrypt::decrypt(kPassword, envelope) != xml)
        abortBench("the module's envelope does not open to its text");
    if (bareDecrypt(key, sealed) != xml) abortBench("the bare pipeline does not round-trip");
    timePairs(
        state, pairsFor(state.range(0)),
        [&] { benchmark::DoNotOptimize(components::xmlcrypt::decrypt(kPassword, envelope)); },
        [&] { benchmark::DoNotOptimize(bareDecrypt(key, sealed)); });
}

// A 1 KB envelope after the first: its time alone (target: 50 microseconds).
void BM_PayloadEnvelope1KB(benchmark::State& state) {
    const QString xml = sampleXml(1000);
    benchmark::DoNotOptimize(components::xmlcrypt::encrypt(kPassword, xml));
    for (auto _ : state) benchmark::DoNotOptimize(components::xmlcrypt::encrypt(kPassword, xml));
}

struct PdfWorld {
    QTemporaryDir dir;
    QString cert, key;
    PdfWorld() {
        cert = dir.filePath(QStringLiteral("cert.pem"));
        key = dir.filePath(QStringLiteral("cert.key"));
        components::makeSelfSignedCertificate(cert, key);
    }
    QString file(const QString& name) const { return dir.filePath(name); }
};

PdfWorld& pdfWorld() {
    static PdfWorld w;
    return w;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) abortBench("cannot read a file");
    return f.readAll();
}

// The bare pass: read the file, AES-256-CBC it, write the result beside it.
void bareCbcFile(const unsigned char* key, const unsigned char* iv, const QString& source,
                 const QString& target) {
    const QByteArray in = readFile(source);
    QByteArray out(in.size() + 16, Qt::Uninitialized);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, m = 0;
    if (EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv) != 1 ||
        EVP_EncryptUpdate(ctx, o, &n, reinterpret_cast<const unsigned char*>(in.constData()),
                          static_cast<int>(in.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx, o + n, &m) != 1)
        abortBench("bare AES-256-CBC failed");
    EVP_CIPHER_CTX_free(ctx);
    QFile f(target);
    if (!f.open(QIODevice::WriteOnly) || f.write(out.constData(), n + m) != n + m)
        abortBench("cannot write the bare pass's file");
}

QByteArray bareCbcOpen(const unsigned char* key, const unsigned char* iv, const QString& path) {
    const QByteArray in = readFile(path);
    QByteArray out(in.size(), Qt::Uninitialized);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, m = 0;
    if (EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv) != 1 ||
        EVP_DecryptUpdate(ctx, o, &n, reinterpret_cast<const unsigned char*>(in.constData()),
                          static_cast<int>(in.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx, o + n, &m) != 1)
        abortBench("bare AES-256-CBC decryption failed");
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n + m);
    return out;
}

void BM_PdfEncrypt(benchmark::State& state) {
    PdfWorld& w = pdfWorld();
    const QString source = w.file(QStringLiteral("doc-%1.pdf").arg(state.range(0)));
    QByteArray bytes(state.range(0), Qt::Uninitialized);
    RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    {
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            abortBench("cannot write the source file");
    }
    unsigned char key[32], iv[16];
    RAND_bytes(key, sizeof key);
    RAND_bytes(iv, sizeof iv);
    const QString bare = source + QStringLiteral(".bare");
    components::pdfcrypt::encryptFile(w.cert, source);
    bareCbcFile(key, iv, source, bare);
    if (components::pdfcrypt::decryptFile(w.cert, w.key, source + QStringLiteral(".enc")) != bytes)
        abortBench("the module's encrypted copy does not open to the source");
    if (bareCbcOpen(key, iv, bare) != bytes) abortBench("the bare pass does not open again");
    timePairs(
        state, pairsFor(state.range(0)),
        [&] { benchmark::DoNotOptimize(components::pdfcrypt::encryptFile(w.cert, source)); },
        [&] { bareCbcFile(key, iv, source, bare); });
}

}  // namespace

BENCHMARK(BM_PayloadEncrypt)
    ->Arg(1000)
    ->Arg(1000 * 1000)
    ->Arg(20 * 1000 * 1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PayloadDecrypt)
    ->Arg(1000)
    ->Arg(1000 * 1000)
    ->Arg(20 * 1000 * 1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PayloadEnvelope1KB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PdfEncrypt)
    ->Arg(1000 * 1000)
    ->Arg(20 * 1000 * 1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext("ratio", "floor time / module time per pair (1.0 = as fast)");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
