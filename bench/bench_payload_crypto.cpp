// Throughput of the XML payload encryptor for 1 MB and 10 MB documents, beside the machine's
// raw AES-256-GCM speed as `openssl speed` measures it. Each envelope pays one key derivation
// (BM_PayloadKeyDerivation alone), which dominates small payloads.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "components/xmlcrypt.h"

namespace {

// An XML document of about `bytes` bytes, made of claim lines.
QString sampleXml(qsizetype bytes) {
    QString xml = QStringLiteral("<eCLAIMS pUserName=\"H0001\" pHospitalCode=\"H0001\">");
    for (int n = 0; xml.size() < bytes; ++n)
        xml += QStringLiteral(
                   "<CLAIM pClaimNumber=\"%1\" pPatientName=\"DELA CRUZ, JUAN\" "
                   "pAdmissionDate=\"03/02/2024\" pAmount=\"%2.00\"/>")
                   .arg(n, 8, 10, QLatin1Char('0'))
                   .arg(1000 + n % 9000);
    xml += QStringLiteral("</eCLAIMS>");
    return xml;
}

const QString kPassword = QStringLiteral("payload-password");

void BM_EncryptXmlPayload(benchmark::State& state) {
    const QString xml = sampleXml(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(components::xmlcrypt::encrypt(kPassword, xml));
    state.SetBytesProcessed(state.iterations() * xml.toUtf8().size());
}
BENCHMARK(BM_EncryptXmlPayload)
    ->Arg(1000 * 1000)
    ->Arg(10 * 1000 * 1000)
    ->Unit(benchmark::kMillisecond);

void BM_DecryptXmlPayload(benchmark::State& state) {
    const QString xml = sampleXml(state.range(0));
    const QString envelope = components::xmlcrypt::encrypt(kPassword, xml);
    for (auto _ : state)
        benchmark::DoNotOptimize(components::xmlcrypt::decrypt(kPassword, envelope));
    state.SetBytesProcessed(state.iterations() * xml.toUtf8().size());
}
BENCHMARK(BM_DecryptXmlPayload)
    ->Arg(1000 * 1000)
    ->Arg(10 * 1000 * 1000)
    ->Unit(benchmark::kMillisecond);

void BM_PayloadKeyDerivation(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(components::xmlcrypt::encrypt(kPassword, {}));
}
BENCHMARK(BM_PayloadKeyDerivation)->Unit(benchmark::kMillisecond);

// The AES-256-GCM figure of `openssl speed` for its largest block size, in MB/s; its last line
// reads "AES-256-GCM  <n>k ... <n>k" in thousands of bytes per second.
QString opensslAesFigure() {
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("speed"), QStringLiteral("-evp"), QStringLiteral("aes-256-gcm"),
             QStringLiteral("-seconds"), QStringLiteral("1")});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("not available (openssl speed did not run)");
    const QStringList lines =
        QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    if (lines.isEmpty()) return QStringLiteral("not available (no output)");
    const QStringList fields = lines.last().simplified().split(' ');
    QString last = fields.last();
    if (!last.endsWith('k')) return QStringLiteral("not available (\"%1\")").arg(lines.last());
    last.chop(1);
    bool ok = false;
    const double kBytesPerSecond = last.toDouble(&ok);
    if (!ok) return QStringLiteral("not available (\"%1\")").arg(lines.last());
    return QStringLiteral("%1 MB/s").arg(kBytesPerSecond / 1000.0, 0, 'f', 1);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext("openssl speed -evp aes-256-gcm, 16384-byte blocks",
                                opensslAesFigure().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
