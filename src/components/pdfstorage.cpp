#include "components/pdfstorage.h"

// Use qpdf's std::shared_ptr interfaces only (no PointerHolder).
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif

#include <httplib.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "components/crypto_components.h"
#include "platform/os/os.h"

namespace components::pdfstorage {

// ---- upload ---------------------------------------------------------------------------------

namespace {

bool isResultCode(const QString& s) {
    static const QRegularExpression code(QStringLiteral("^G01_1_4_[0-9]{5}$"));
    return code.match(s).hasMatch();
}

std::string utf8(const QString& s) {
    return s.toStdString();
}

}  // namespace

QString upload(const UploadRequest& request, const Timeouts& timeouts) {
    const QUrl url(request.address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return QString::fromLatin1(kUploadDirectoryInvalid);

    QFile file(request.filePath);
    if (!QFileInfo(request.filePath).isFile() || !file.open(QIODevice::ReadOnly))
        return QString::fromLatin1(kInvalidDocument);
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) return QString::fromLatin1(kInvalidDocument);
    file.close();

    QString host = url.host(QUrl::FullyEncoded);
    if (host.contains(':')) host = '[' + host + ']';
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    const std::string origin =
        utf8(scheme + QLatin1String("://") + host + ':' + QString::number(url.port(defaultPort)));
    std::string path = utf8(url.path(QUrl::FullyEncoded));
    if (path.empty()) path = "/";
    if (url.hasQuery()) path += "?" + utf8(url.query(QUrl::FullyEncoded));

    httplib::Client client(origin);
    client.set_connection_timeout(timeouts.connectSeconds, 0);
    client.set_read_timeout(timeouts.readSeconds, 0);
    client.set_write_timeout(timeouts.writeSeconds, 0);
    client.set_keep_alive(false);

    const std::string fileName = utf8(QFileInfo(request.filePath).fileName());
    httplib::MultipartFormDataItems items = {
        {field::kUserId, utf8(request.userId), "", ""},
        {field::kPassword, utf8(request.password), "", ""},
        {field::kDocumentName, utf8(request.documentName), "", ""},
        {field::kHospitalCode, utf8(request.hospitalCode), "", ""},
        {field::kAdmissionNumber, utf8(request.admissionNumber), "", ""},
        {field::kFileType, utf8(request.fileType), "", ""},
        {field::kFile, std::string(content.constData(), static_cast<size_t>(content.size())),
         fileName, "application/octet-stream"},
    };
    content.clear();

    httplib::Result res = client.Post(path, items);
    if (!res) return QString::fromLatin1(kCannotUploadDocument);

    const QString answer =
        QString::fromUtf8(res->body.data(), static_cast<qsizetype>(res->body.size())).trimmed();
    if (res->status == 200 && answer.startsWith(QLatin1String("http"))) return answer;
    if (isResultCode(answer)) return answer;
    if (res->status == 401 || res->status == 403) return QString::fromLatin1(kAccessDenied);
    return QString::fromLatin1(kCannotUploadDocument);
}

// ---- split --------------------------------------------------------------------------------

namespace {

constexpr qint64 kBytesPerMb = 1000 * 1000;
// What a part adds to the base name: "_part<n>of<N>." with the extension (at most ten
// characters), and the temporary suffix ".XXXXXX.tmp" while it is written.
constexpr int kPartNameBytes = 5 + 5 + 2 + 5 + 1 + 10 + 11;

[[noreturn]] void fail(const QString& what) {
    throw AutomationError(what);
}

// The source's name without extension, made safe to be part of a file name in the output
// folder: no separators, no "..", no characters that file systems refuse, no ";", which
// separates the parts in the storage component's answer, and short enough in bytes for every
// part's name.
QString safeBaseName(const QString& sourcePath) {
    QString base = QFileInfo(sourcePath).completeBaseName();
    base.replace(';', '_');
    if (base.trimmed().isEmpty() || base == QLatin1String(".")) return QStringLiteral("document");
    return platform::os::safeFileName(base, platform::os::kMaxFileNameBytes - kPartNameBytes);
}

QString safeSuffix(const QString& sourcePath) {
    QString suffix = QFileInfo(sourcePath).suffix();
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
    return plain.match(suffix).hasMatch() ? suffix : QStringLiteral("pdf");
}

// The PDF holding pages [first, first + count) of the source, written to memory.
std::shared_ptr<Buffer> writePart(std::vector<QPDFPageObjectHelper>& pages, size_t first,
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

struct Part {
    std::shared_ptr<Buffer> bytes;
    size_t pages = 0;
};

// The longest run of pages from `first` whose PDF fits the limit. The search starts at `guess`
// pages (the size of the part before, or what the average page gives) and gallops away from it
// until it has a count that fits and one that does not, then halves the gap: a guess that is
// right costs two writes.
Part largestFittingPart(std::vector<QPDFPageObjectHelper>& pages, size_t first, qint64 limit,
                        size_t guess, const QString& sourcePath) {
    const size_t left = pages.size() - first;
    auto fits = [&](size_t count, Part& part) {
        auto bytes = writePart(pages, first, count);
        if (static_cast<qint64>(bytes->getSize()) > limit) return false;
        part = {bytes, count};
        return true;
    };
    auto tooLarge = [&] {
        fail(QStringLiteral("Page %1 of \"%2\" alone is larger than the limit of %3 MB; the file "
                            "cannot be split into parts under the limit.")
                 .arg(first + 1)
                 .arg(sourcePath)
                 .arg(limit / kBytesPerMb));
    };
    Part best;
    size_t tooMany = 0;  // smallest count known not to fit; 0 while none is known
    const size_t start = std::clamp<size_t>(guess, 1, left);
    if (fits(start, best)) {
        for (size_t step = 1; best.pages < left && tooMany == 0; step *= 2) {
            const size_t next = std::min(left, best.pages + step);
            Part candidate;
            if (fits(next, candidate))
                best = candidate;
            else
                tooMany = next;
        }
    } else {
        tooMany = start;
        for (size_t step = 1; best.pages == 0;) {
            const size_t next = tooMany > step ? tooMany - step : 1;
            Part candidate;
            if (fits(next, candidate)) {
                best = candidate;
            } else {
                if (next == 1) tooLarge();
                tooMany = next;
                step *= 2;
            }
        }
    }
    while (tooMany != 0 && tooMany - best.pages > 1) {
        const size_t mid = best.pages + (tooMany - best.pages) / 2;
        Part candidate;
        if (fits(mid, candidate))
            best = candidate;
        else
            tooMany = mid;
    }
    return best;
}

// Opens the PDF at path into pdf, qpdf's warnings kept out of the output; qpdf's exceptions
// reach the caller.
void openPdf(QPDF& pdf, const QString& path) {
    pdf.setSuppressWarnings(true);
    const QByteArray fileName = QFile::encodeName(path);
    pdf.processFile(fileName.constData());
}

}  // namespace

QStringList splitPdf(const QString& sourcePath, const QString& outputFolder, int limitMb) {
    if (limitMb < 1)
        fail(QStringLiteral("The size limit must be at least 1 MB (%1 given).").arg(limitMb));
    const QFileInfo source(sourcePath);
    if (!source.isFile()) fail(QStringLiteral("Cannot find the PDF file \"%1\".").arg(sourcePath));
    if (!QFileInfo(outputFolder).isDir())
        fail(QStringLiteral("The output folder \"%1\" does not exist.").arg(outputFolder));
    const qint64 limit = static_cast<qint64>(limitMb) * kBytesPerMb;
    if (source.size() <= limit) return {sourcePath};

    std::vector<Part> parts;
    try {
        QPDF pdf;
        openPdf(pdf, sourcePath);
        QPDFPageDocumentHelper doc(pdf);
        doc.pushInheritedAttributesToPage();
        std::vector<QPDFPageObjectHelper> pages = doc.getAllPages();
        if (pages.empty())
            fail(QStringLiteral("The PDF file \"%1\" has no pages.").arg(sourcePath));
        // The first guess from the average page, each next one from the part before.
        size_t guess = std::max<qint64>(
            1, static_cast<qint64>(double(limit) / (double(source.size()) / double(pages.size()))));
        for (size_t first = 0; first < pages.size(); first += parts.back().pages) {
            parts.push_back(largestFittingPart(pages, first, limit, guess, sourcePath));
            guess = parts.back().pages;
        }
    } catch (const AutomationError&) {
        throw;
    } catch (const std::exception& e) {
        fail(
            QStringLiteral("Cannot split \"%1\": %2").arg(sourcePath, QString::fromUtf8(e.what())));
    }

    const QDir folder(outputFolder);
    const QString base = safeBaseName(sourcePath);
    const QString suffix = safeSuffix(sourcePath);
    const int total = static_cast<int>(parts.size());
    QStringList written;
    for (int n = 0; n < total; ++n) {
        const QString path = folder.filePath(
            QStringLiteral("%1_part%2of%3.%4").arg(base).arg(n + 1).arg(total).arg(suffix));
        const Buffer& b = *parts[static_cast<size_t>(n)].bytes;
        // Written beside the part's name and renamed over it once whole. Not forced to the
        // disk: the parts are made to be uploaded at once and made again for every split.
        QTemporaryFile out(path + QStringLiteral(".XXXXXX.tmp"));
        const auto size = static_cast<qint64>(b.getSize());
        bool ok = out.open() &&
                  out.write(reinterpret_cast<const char*>(b.getBuffer()), size) == size &&
                  out.flush();
        QString why = out.errorString();
        if (ok) {
            const QByteArray from = QFile::encodeName(out.fileName());
            out.close();
            ok = std::rename(from.constData(), QFile::encodeName(path).constData()) == 0;
            if (ok)
                out.setAutoRemove(false);
            else
                why = QString::fromLocal8Bit(std::strerror(errno));
        }
        if (!ok) {
            for (const QString& p : written) QFile::remove(p);
            fail(QStringLiteral("Cannot write the part \"%1\": %2").arg(path, why));
        }
        written << path;
    }
    return written;
}

QString pdfProblem(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile()) return QStringLiteral("It cannot be found.");
    if (!file.isReadable()) return QStringLiteral("It cannot be read.");
    if (file.size() == 0) return QStringLiteral("It is empty.");
    try {
        QPDF pdf;
        openPdf(pdf, path);
        // An encrypted PDF opens without its password when only its rights are protected, but
        // the insurer cannot read what it was not given the key to.
        if (pdf.isEncrypted()) return QStringLiteral("It is encrypted.");
        if (QPDFPageDocumentHelper(pdf).getAllPages().empty())
            return QStringLiteral("It has no pages.");
    } catch (const std::exception& e) {
        return QStringLiteral("It cannot be opened as a PDF (%1).")
            .arg(QString::fromUtf8(e.what()));
    }
    return QString();
}

}  // namespace components::pdfstorage

namespace components {

QVariant PdfStorageObject::call(const QString& member, const QVariantList& callArgs) {
    const QString id = progId();
    if (member.compare(QLatin1String("UploadEncryptedFile"), Qt::CaseInsensitive) == 0) {
        args::expectCount(id, member, callArgs, 8);
        pdfstorage::UploadRequest r;
        QString* fields[] = {&r.address,      &r.userId,       &r.password,        &r.filePath,
                             &r.documentName, &r.hospitalCode, &r.admissionNumber, &r.fileType};
        for (int i = 0; i < 8; ++i) *fields[i] = args::text(id, member, callArgs, i);
        return pdfstorage::upload(r);
    }
    if (member.compare(QLatin1String("SplitPdf"), Qt::CaseInsensitive) == 0) {
        args::expectCount(id, member, callArgs, 3);
        const QStringList parts = pdfstorage::splitPdf(args::text(id, member, callArgs, 0),
                                                       args::text(id, member, callArgs, 1),
                                                       args::integer(id, member, callArgs, 2));
        // The caller splits the answer at ";" and drops the last piece, so each path ends in one.
        QString answer;
        for (const QString& p : parts) answer += p + ';';
        return answer;
    }
    noSuchMember(member);
}

}  // namespace components
