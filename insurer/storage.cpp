/*
 * Stores uploaded documents as files named by random ids and serves them back over HTTP, with the
 * folder itself as the only record of what is held. An upload passes from the multipart reader
 * through the size limits and the account check to a file on disk, and the answer is an address
 * ending in the new id. Downloads and the check of an address both turn the id back into a path
 * through storedFilePath, which refuses text of any other form. The mutex guards the accounts and
 * the upload limit, which may change while requests are being served; the folder is set once and
 * read without it.
 */
#include "insurer/storage.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <string>

#include "components/pdfstorage.h"

namespace insurer {

namespace code = components::pdfstorage;
namespace field = components::pdfstorage::field;

namespace {

// Sixteen bytes make an id of 32 hexadecimal digits. isId derives its length from this, so a
// change makes documents already stored under the old length unreachable.
constexpr int kIdBytes = 16;
// The text fields are short; anything longer is not the storage client talking.
constexpr size_t kMaxFieldBytes = 4096;
// Room for the text fields and the multipart boundaries around the file.
constexpr qint64 kEnvelopeAllowance = 64 * 1024;

void answer(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text, "text/plain; charset=utf-8");
}

// Empty when the random generator fails; the upload then ends with 500 and no file is written.
QString newId() {
    unsigned char bytes[kIdBytes];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex());
}

// Lower case only, as toHex writes it. An id of this form holds no slash or dot, so a path built
// from it cannot leave the folder.
bool isId(const QString& id) {
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{%1}$").arg(kIdBytes * 2));
    return re.match(id).hasMatch();
}

}  // namespace

StorageService::StorageService(QString folder, std::map<QString, QString> accounts)
    : folder_(std::move(folder)), accounts_(std::move(accounts)) {}

void StorageService::setAccounts(std::map<QString, QString> accounts) {
    std::lock_guard<std::mutex> lock(mutex_);
    accounts_ = std::move(accounts);
}

// An upload under way keeps the limit it copied at its start; the new one applies to later
// uploads.
void StorageService::setMaxUploadBytes(qint64 bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    maxUploadBytes_ = bytes;
}

bool StorageService::accountMatches(const QString& userId, const QString& password) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = accounts_.find(userId);
    if (it == accounts_.end()) return false;
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both sides. Its running time does not depend on where the passwords differ.
    const QByteArray expected = it->second.toUtf8();
    const QByteArray given = password.toUtf8();
    return expected.size() == given.size() && CRYPTO_memcmp(expected.constData(), given.constData(),
                                                            static_cast<size_t>(given.size())) == 0;
}

QString StorageService::storedFilePath(const QString& id) const {
    if (!isId(id)) return {};
    return QDir(folder_).filePath(id);
}

bool StorageService::gaveOut(const QString& address) const {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") ||
        url.host() != QLatin1String("127.0.0.1") || url.hasQuery() || url.hasFragment())
        return false;
    // For "/storage/files/" followed by an id, the 15 characters of the prefix are cut off and the
    // rest must pass as an id.
    const QString path = url.path();
    if (!path.startsWith(QLatin1String(kFilesPath))) return false;
    const QString file = storedFilePath(path.mid(int(qstrlen(kFilesPath))));
    return !file.isEmpty() && QFileInfo(file).isFile();
}

void StorageService::mount(httplib::Server& server) {
    server.Post(kUploadPath, [this](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& reader) {
        // Copied so that the lock is not held while a slow body arrives, and so that one limit
        // holds for the whole upload. accountMatches takes the same mutex later, so it must be
        // free by then.
        qint64 maxBytes;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            maxBytes = maxUploadBytes_;
        }
        // An answer given before the whole body was read ends the connection.
        auto refuse = [&res](int status, const char* resultCode) {
            res.set_header("Connection", "close");
            answer(res, status, resultCode);
        };
        if (!req.is_multipart_form_data()) return refuse(400, code::kInvalidDocument);
        if (req.has_header("Content-Length")) {
            const std::string declared = req.get_header_value("Content-Length");
            bool ok = false;
            const qint64 length = QString::fromStdString(declared).toLongLong(&ok);
            // With the default limit, 20,000,000 + 65,536 = 20,065,536 bytes may be declared. A
            // larger or unreadable length is refused before any of the body is read.
            if (!ok || length > maxBytes + kEnvelopeAllowance)
                return refuse(413, code::kCannotUploadDocument);
        }

        std::map<std::string, std::string> fields;
        std::string current;
        std::string content;
        bool hasFile = false;
        bool tooLarge = false;
        bool badField = false;
        // A body sent in chunks declares no length: the whole of it is counted as it arrives,
        // so that many small fields cannot add up to more than one large upload.
        qint64 received = 0;
        const bool complete = reader(
            [&](const httplib::MultipartFormData& part) {
                // The data callback is not told which part its bytes belong to, so the name is
                // remembered here.
                current = part.name;
                if (current == field::kFile) hasFile = true;
                return true;
            },
            [&](const char* data, size_t length) {
                received += static_cast<qint64>(length);
                if (received > maxBytes + kEnvelopeAllowance) {
                    tooLarge = true;
                    return false;
                }
                if (current == field::kFile) {
                    if (static_cast<qint64>(content.size() + length) > maxBytes) {
                        tooLarge = true;
                        return false;
                    }
                    content.append(data, length);
                    return true;
                }
                // A value may come in several pieces, so each is appended and the limit applies to
                // their sum.
                std::string& value = fields[current];
                if (value.size() + length > kMaxFieldBytes) {
                    badField = true;
                    return false;
                }
                value.append(data, length);
                return true;
            });
        // Stopping the reader also leaves `complete` false, so the size is tested first to answer
        // 413 rather than 400.
        if (tooLarge) return refuse(413, code::kCannotUploadDocument);
        if (!complete || badField) return refuse(400, code::kInvalidDocument);

        // The credentials are fields of the body, so they can be checked only once it is read.
        // From here on the connection may stay open.
        if (!accountMatches(QString::fromStdString(fields[field::kUserId]),
                            QString::fromStdString(fields[field::kPassword])))
            return answer(res, 401, code::kAccessDenied);
        if (!hasFile || content.empty()) return answer(res, 400, code::kInvalidDocument);

        const QString id = newId();
        if (id.isEmpty() || !QDir().mkpath(folder_))
            return answer(res, 500, code::kUploadDirectoryCannotBeCreated);
        // QSaveFile writes to a temporary file and renames it on commit, so a download never meets
        // a half-written document and a failed write leaves nothing under the id.
        QSaveFile out(storedFilePath(id));
        const auto size = static_cast<qint64>(content.size());
        if (!out.open(QIODevice::WriteOnly) || out.write(content.data(), size) != size ||
            !out.commit())
            return answer(res, 500, code::kCannotUploadDocument);

        // The port is the one this request came in on, so the address suits whichever port the
        // server was started on.
        const std::string address =
            "http://127.0.0.1:" + std::to_string(req.local_port) + kFilesPath + id.toStdString();
        answer(res, 200, address);
    });

    // The pattern takes hexadecimal text of any length; storedFilePath gives an empty path for a
    // wrong length, which ends as 404 like an id with no file.
    server.Get(std::string(kFilesPath) + "([0-9a-f]+)", [this](const httplib::Request& req,
                                                               httplib::Response& res) {
        const QString path = storedFilePath(QString::fromStdString(req.matches[1]));
        QFile f(path);
        if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
            res.status = 404;
            return;
        }
        const QByteArray bytes = f.readAll();
        res.set_content(std::string(bytes.constData(), static_cast<size_t>(bytes.size())),
                        "application/octet-stream");
    });
}

}  // namespace insurer
