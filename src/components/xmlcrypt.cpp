#include "components/xmlcrypt.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <memory>
#include <nlohmann/json.hpp>

#include "components/crypto_components.h"

namespace components::xmlcrypt {

namespace {

constexpr int kVersion = 1;
constexpr int kSaltBytes = 16;
constexpr int kIvBytes = 12;
constexpr int kTagBytes = 16;
constexpr int kKeyBytes = 32;
constexpr const char* kKdf = "PBKDF2-HMAC-SHA256";
constexpr const char* kCipher = "AES-256-GCM";
// EVP updates take an int length; large payloads go through in pieces.
constexpr qsizetype kChunk = 1 << 24;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

[[noreturn]] void fail(const QString& what) {
    ERR_clear_error();
    throw AutomationError(what);
}

// The header fields are bound to the ciphertext as associated data, so that an envelope whose
// declared parameters were changed fails authentication like one whose data was changed.
QByteArray associatedData(int iterations) {
    return QStringLiteral("v%1;%2;%3;%4")
        .arg(kVersion)
        .arg(kKdf)
        .arg(iterations)
        .arg(kCipher)
        .toLatin1();
}

QByteArray deriveKey(const QString& password, const QByteArray& salt, int iterations) {
    QByteArray pw = password.toUtf8();
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    int ok = PKCS5_PBKDF2_HMAC(pw.constData(), static_cast<int>(pw.size()),
                               reinterpret_cast<const unsigned char*>(salt.constData()),
                               static_cast<int>(salt.size()), iterations, EVP_sha256(), kKeyBytes,
                               reinterpret_cast<unsigned char*>(key.data()));
    OPENSSL_cleanse(pw.data(), static_cast<size_t>(pw.size()));
    if (ok != 1) fail(QStringLiteral("Payload encryption failed: the key could not be derived."));
    return key;
}

QByteArray randomBytes(int n) {
    QByteArray b(n, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(b.data()), n) != 1)
        fail(QStringLiteral("Payload encryption failed: no random data available."));
    return b;
}

// Runs the cipher over `in` into `out` (same length: GCM is a stream mode).
bool update(EVP_CIPHER_CTX* ctx, const QByteArray& in, QByteArray& out) {
    out.resize(in.size());
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(in.constData());
    qsizetype done = 0;
    while (done < in.size()) {
        int piece = static_cast<int>(std::min(kChunk, in.size() - done));
        int written = 0;
        if (EVP_CipherUpdate(ctx, dst + done, &written, src + done, piece) != 1 || written != piece)
            return false;
        done += piece;
    }
    return true;
}

QByteArray fromBase64Field(const nlohmann::json& doc, const char* name) {
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_string())
        fail(QStringLiteral("The payload envelope is malformed: field \"%1\" is missing.")
                 .arg(QLatin1String(name)));
    const std::string& s = it->get_ref<const std::string&>();
    auto decoded = QByteArray::fromBase64Encoding(
        QByteArray::fromRawData(s.data(), static_cast<qsizetype>(s.size())),
        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        fail(QStringLiteral("The payload envelope is malformed: field \"%1\" is not Base64.")
                 .arg(QLatin1String(name)));
    return *decoded;
}

}  // namespace

QString encrypt(const QString& key, const QString& xml) {
    const QByteArray salt = randomBytes(kSaltBytes);
    const QByteArray iv = randomBytes(kIvBytes);
    QByteArray aesKey = deriveKey(key, salt, kIterations);
    const QByteArray plain = xml.toUtf8();
    const QByteArray aad = associatedData(kIterations);

    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray cipherText;
    QByteArray tag(kTagBytes, Qt::Uninitialized);
    int n = 0;
    bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvBytes, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr,
                           reinterpret_cast<const unsigned char*>(aesKey.constData()),
                           reinterpret_cast<const unsigned char*>(iv.constData())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &n,
                          reinterpret_cast<const unsigned char*>(aad.constData()),
                          static_cast<int>(aad.size())) == 1 &&
        update(ctx.get(), plain, cipherText) && EVP_EncryptFinal_ex(ctx.get(), nullptr, &n) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1;
    OPENSSL_cleanse(aesKey.data(), static_cast<size_t>(aesKey.size()));
    if (!ok) fail(QStringLiteral("Payload encryption failed in the cipher."));

    nlohmann::json doc = {
        {"version", kVersion},
        {"kdf", kKdf},
        {"iterations", kIterations},
        {"cipher", kCipher},
        {"salt", salt.toBase64().toStdString()},
        {"iv", iv.toBase64().toStdString()},
        {"tag", tag.toBase64().toStdString()},
        {"ciphertext", cipherText.toBase64().toStdString()},
    };
    const std::string text = doc.dump();
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString decrypt(const QString& key, const QString& envelope) {
    const QByteArray raw = envelope.trimmed().toUtf8();
    nlohmann::json doc = nlohmann::json::parse(raw.constData(), raw.constData() + raw.size(),
                                               nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object())
        fail(QStringLiteral("The payload envelope is malformed: it is not an envelope text."));

    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer())
        fail(QStringLiteral("The payload envelope is malformed: field \"version\" is missing."));
    if (version->get<long long>() != kVersion)
        fail(QStringLiteral("The payload envelope has version %1, which is not supported.")
                 .arg(version->get<long long>()));
    auto kdf = doc.find("kdf");
    auto cipher = doc.find("cipher");
    if (kdf == doc.end() || *kdf != kKdf || cipher == doc.end() || *cipher != kCipher)
        fail(
            QStringLiteral("The payload envelope is malformed: unsupported key derivation or "
                           "cipher."));
    auto iterations = doc.find("iterations");
    if (iterations == doc.end() || !iterations->is_number_integer() ||
        iterations->get<long long>() < kMinIterations ||
        iterations->get<long long>() > kMaxIterations)
        fail(
            QStringLiteral("The payload envelope is malformed: field \"iterations\" is missing "
                           "or out of range."));
    const int rounds = static_cast<int>(iterations->get<long long>());

    const QByteArray salt = fromBase64Field(doc, "salt");
    const QByteArray iv = fromBase64Field(doc, "iv");
    const QByteArray tag = fromBase64Field(doc, "tag");
    const QByteArray cipherText = fromBase64Field(doc, "ciphertext");
    if (salt.size() != kSaltBytes || iv.size() != kIvBytes || tag.size() != kTagBytes)
        fail(
            QStringLiteral("The payload envelope is malformed: salt, iv or tag has the wrong "
                           "length."));

    QByteArray aesKey = deriveKey(key, salt, rounds);
    const QByteArray aad = associatedData(rounds);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray plain;
    int n = 0;
    QByteArray tagCopy = tag;  // the ctrl call takes a non-const pointer
    bool ready =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvBytes, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr,
                           reinterpret_cast<const unsigned char*>(aesKey.constData()),
                           reinterpret_cast<const unsigned char*>(iv.constData())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &n,
                          reinterpret_cast<const unsigned char*>(aad.constData()),
                          static_cast<int>(aad.size())) == 1 &&
        update(ctx.get(), cipherText, plain) &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tagCopy.data()) == 1;
    OPENSSL_cleanse(aesKey.data(), static_cast<size_t>(aesKey.size()));
    if (!ready) fail(QStringLiteral("Payload decryption failed in the cipher."));
    if (EVP_DecryptFinal_ex(ctx.get(), nullptr, &n) != 1) {
        // Nothing of the unauthenticated text leaves this function.
        OPENSSL_cleanse(plain.data(), static_cast<size_t>(plain.size()));
        fail(
            QStringLiteral("The payload cannot be decrypted: the key is wrong or the envelope "
                           "was altered (authentication failed)."));
    }
    return QString::fromUtf8(plain);
}

}  // namespace components::xmlcrypt

namespace components {

QVariant XmlCryptObject::call(const QString& member, const QVariantList& callArgs) {
    const QString id = progId();
    if (member.compare(QLatin1String("EncryptXmlPayLoad"), Qt::CaseInsensitive) == 0) {
        args::expectCount(id, member, callArgs, 2);
        return xmlcrypt::encrypt(args::text(id, member, callArgs, 0),
                                 args::text(id, member, callArgs, 1));
    }
    if (member.compare(QLatin1String("DecryptXmlPayLoad"), Qt::CaseInsensitive) == 0) {
        args::expectCount(id, member, callArgs, 2);
        return xmlcrypt::decrypt(args::text(id, member, callArgs, 0),
                                 args::text(id, member, callArgs, 1));
    }
    noSuchMember(member);
}

}  // namespace components
