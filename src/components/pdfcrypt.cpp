#include "components/pdfcrypt.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

#include "components/crypto_components.h"
#include "components/xmlcrypt.h"

namespace components::pdfcrypt {

namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cms = std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)>;
using CertStack = std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509)*)>;

// The first queued OpenSSL reason, for the error description.
QString opensslReason() {
    unsigned long e = ERR_peek_last_error();
    QString reason;
    if (e != 0) {
        char buf[256];
        ERR_error_string_n(e, buf, sizeof buf);
        reason = QString::fromLatin1(buf);
    }
    ERR_clear_error();
    return reason;
}

[[noreturn]] void fail(const QString& what, bool withReason = false) {
    QString reason = opensslReason();
    if (withReason && !reason.isEmpty())
        throw AutomationError(what + QLatin1String(" (") + reason + ')');
    throw AutomationError(what);
}

QByteArray readWhole(const QString& path, const QString& role) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read the %1 \"%2\".").arg(role, path));
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        fail(QStringLiteral("Cannot read the %1 \"%2\": %3").arg(role, path, f.errorString()));
    return bytes;
}

Bio memoryBio(const QByteArray& bytes) {
    if (bytes.size() > std::numeric_limits<int>::max())
        fail(QStringLiteral("The file is too large to encrypt (%1 bytes).").arg(bytes.size()));
    return Bio(BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size())), &BIO_free);
}

Cert loadCertificate(const QString& path) {
    const QByteArray bytes = readWhole(path, QStringLiteral("public key file"));
    Bio pem = memoryBio(bytes);
    Cert cert(pem ? PEM_read_bio_X509(pem.get(), nullptr, nullptr, nullptr) : nullptr, &X509_free);
    if (!cert) {
        ERR_clear_error();
        Bio der = memoryBio(bytes);
        cert.reset(der ? d2i_X509_bio(der.get(), nullptr) : nullptr);
    }
    if (!cert)
        fail(QStringLiteral("The public key file \"%1\" does not hold a certificate.").arg(path));
    return cert;
}

// Writes the pieces one after the other to `target`, replacing it; on failure no file is left at
// `target`. A new file beside it is renamed over it once written whole. It is not forced to the
// disk: the copy is made to be uploaded at once and made again for every upload, and the flush cost
// more than the encryption.
void writeAtomically(const QString& target, std::initializer_list<QByteArrayView> pieces) {
    QString why;
    QFile out;
    for (int attempt = 0; attempt < 8 && !out.isOpen(); ++attempt) {
        quint64 tag = 0;
        RAND_bytes(reinterpret_cast<unsigned char*>(&tag), sizeof tag);
        out.setFileName(target + QStringLiteral(".%1.tmp").arg(tag, 16, 16, QLatin1Char('0')));
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) why = out.errorString();
    }
    bool ok = out.isOpen();
    for (QByteArrayView piece : pieces)
        ok = ok && out.write(piece.data(), piece.size()) == piece.size();
    ok = ok && out.flush();
    if (out.isOpen() && !ok) why = out.errorString();
    out.close();
    if (ok && out.error() != QFileDevice::NoError) {
        ok = false;
        why = out.errorString();
    }
    if (ok && std::rename(QFile::encodeName(out.fileName()).constData(),
                          QFile::encodeName(target).constData()) != 0) {
        ok = false;
        why = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!ok) {
        if (!out.fileName().isEmpty()) QFile::remove(out.fileName());
        QFile::remove(target);
        fail(QStringLiteral("Cannot write the encrypted file \"%1\": %2").arg(target, why));
    }
}

// DER length octets of `n`.
void appendDerLength(QByteArray& out, qsizetype n) {
    if (n < 0x80) {
        out += static_cast<char>(n);
        return;
    }
    int bytes = 0;
    for (qsizetype v = n; v; v >>= 8) ++bytes;
    out += static_cast<char>(0x80 | bytes);
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((n >> (8 * i)) & 0xff);
}

qsizetype derLengthSize(qsizetype n) {
    QByteArray b;
    appendDerLength(b, n);
    return b.size();
}

// The DER of an envelope whose content is `length` bytes, up to where those bytes go, made from
// the DER of the same envelope with empty content. The content is the last element of every
// structure around it, so only the lengths on that path change, and the content itself need not
// be copied into the DER. Empty when `empty` is not of that shape.
QByteArray derHeaderFor(const QByteArray& empty, qsizetype length) {
    const auto* d = reinterpret_cast<const unsigned char*>(empty.constData());
    const qsizetype size = empty.size();
    // The header at `at`: its tag, where its content starts and how long it is.
    auto header = [&](qsizetype at, unsigned char& tag, qsizetype& content, qsizetype& len) {
        if (at + 2 > size || (d[at] & 0x1f) == 0x1f) return false;
        tag = d[at];
        qsizetype p = at + 2;
        if (d[at + 1] < 0x80) {
            len = d[at + 1];
        } else {
            const int k = d[at + 1] & 0x7f;
            if (k == 0 || k > 4 || p + k > size) return false;
            len = 0;
            for (int i = 0; i < k; ++i) len = len << 8 | d[p++];
        }
        content = p;
        return content + len <= size;
    };
    struct Level {
        qsizetype start, content;
        unsigned char tag;
    };
    std::vector<Level> path;
    for (qsizetype at = 0;;) {
        unsigned char tag = 0;
        qsizetype content = 0, len = 0;
        if (!header(at, tag, content, len) || content + len != size) return {};
        path.push_back({at, content, tag});
        if (tag == 0x80) {  // the content: [0] IMPLICIT OCTET STRING, empty
            if (len != 0) return {};
            break;
        }
        if (!(tag & 0x20)) return {};
        // Down to its last element, which ends where it ends.
        qsizetype child = content;
        for (;;) {
            unsigned char t = 0;
            qsizetype c = 0, l = 0;
            if (!header(child, t, c, l)) return {};
            if (c + l == size) break;
            child = c + l;
        }
        at = child;
    }
    std::vector<qsizetype> lengths(path.size());
    lengths.back() = length;
    qsizetype below = 1 + derLengthSize(length) + length;
    for (auto i = static_cast<qsizetype>(path.size()) - 2; i >= 0; --i) {
        lengths[i] = (path[i + 1].start - path[i].content) + below;
        below = 1 + derLengthSize(lengths[i]) + lengths[i];
    }
    QByteArray out;
    for (size_t i = 0; i < path.size(); ++i) {
        out += static_cast<char>(path[i].tag);
        appendDerLength(out, lengths[i]);
        if (i + 1 < path.size())
            out.append(empty.constData() + path[i].content, path[i + 1].start - path[i].content);
    }
    return out;
}

QByteArray derOf(CMS_ContentInfo* cms) {
    const int length = i2d_CMS_ContentInfo(cms, nullptr);
    if (length <= 0) return {};
    QByteArray der(length, Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(der.data());
    return i2d_CMS_ContentInfo(cms, &p) == length ? der : QByteArray();
}

// Encrypts `content` for the certificate into `target`. CMS makes the content key and the
// recipient's wrapped copy; the content itself is encrypted in one pass with that key straight
// into the envelope's content, not through the BIO chain with its small blocks and growing
// memory buffers, and the DER form is written straight into the output buffer.
void sealForCertificate(const QString& certificatePath, const QString& sourcePath,
                        const QByteArray& content, const QString& target) {
    Cert cert = loadCertificate(certificatePath);
    CertStack recipients(sk_X509_new_null(), [](STACK_OF(X509) * s) { sk_X509_free(s); });
    if (!recipients || !sk_X509_push(recipients.get(), cert.get()))
        fail(QStringLiteral("Out of memory while encrypting \"%1\".").arg(sourcePath));
    if (content.size() > std::numeric_limits<int>::max() - 64)
        fail(QStringLiteral("The file is too large to encrypt (%1 bytes).").arg(content.size()));

    auto cannotEncrypt = [&] {
        fail(QStringLiteral("The file \"%1\" cannot be encrypted for the public key of \"%2\".")
                 .arg(sourcePath, certificatePath),
             true);
    };
    Cms cms(CMS_encrypt(recipients.get(), nullptr, EVP_aes_256_cbc(), CMS_BINARY | CMS_PARTIAL),
            &CMS_ContentInfo_free);
    if (!cms) cannotEncrypt();
    // The chain: a cipher BIO keyed for this envelope (its key already wrapped for the
    // recipient) in front of the memory BIO that becomes the envelope's content.
    std::unique_ptr<BIO, decltype(&BIO_free_all)> chain(CMS_dataInit(cms.get(), nullptr),
                                                        &BIO_free_all);
    EVP_CIPHER_CTX* ctx = nullptr;
    if (!chain || BIO_get_cipher_ctx(chain.get(), &ctx) != 1 || !ctx) cannotEncrypt();

    const int size = static_cast<int>(content.size());
    const int room = size + EVP_CIPHER_CTX_get_block_size(ctx);
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> sealed(
        static_cast<unsigned char*>(OPENSSL_malloc(static_cast<size_t>(room))),
        [](unsigned char* p) { OPENSSL_free(p); });
    int n = 0, last = 0;
    // Nothing goes through the chain: its final step closes an empty content, which the sealed
    // bytes then replace (the envelope's content takes the buffer over).
    ASN1_OCTET_STRING** body = nullptr;
    if (!sealed ||
        EVP_EncryptUpdate(ctx, sealed.get(), &n,
                          reinterpret_cast<const unsigned char*>(content.constData()), size) != 1 ||
        EVP_EncryptFinal_ex(ctx, sealed.get() + n, &last) != 1 ||
        CMS_dataFinal(cms.get(), chain.get()) != 1 || !(body = CMS_get0_content(cms.get())) ||
        !*body)
        cannotEncrypt();
    const auto cannotWrite = [&] {
        fail(QStringLiteral("The encrypted form of \"%1\" cannot be written.").arg(sourcePath),
             true);
    };
    const int sealedSize = n + last;
    const QByteArray head = derHeaderFor(derOf(cms.get()), sealedSize);
    if (!head.isEmpty()) {
        chain.reset();
        cms.reset();
        writeAtomically(target, {head, QByteArrayView(sealed.get(), sealedSize)});
        return;
    }
    // Another shape than expected: the content goes into the envelope, encoded whole.
    ASN1_STRING_set0(*body, sealed.release(), sealedSize);
    const QByteArray der = derOf(cms.get());
    if (der.isEmpty()) cannotWrite();
    chain.reset();
    cms.reset();
    writeAtomically(target, {der});
}

// Runs one encryption into sourcePath + ".enc". Whatever fails, no ".enc" file is left behind.
template <typename Seal>
QString encryptInto(const QString& certificatePath, const QString& sourcePath, Seal seal) {
    const QString target = sourcePath + QLatin1String(".enc");
    try {
        if (certificatePath.isEmpty() || !QFileInfo(certificatePath).isFile()) {
            QFile::remove(target);
            return QString::fromLatin1(kMissingCertificate);
        }
        const QByteArray content = readWhole(sourcePath, QStringLiteral("file to encrypt"));
        sealForCertificate(certificatePath, sourcePath, seal(content), target);
    } catch (...) {
        QFile::remove(target);
        throw;
    }
    return QStringLiteral("The file was encrypted to \"%1\".").arg(target);
}

}  // namespace

QString encryptFile(const QString& certificatePath, const QString& sourcePath) {
    return encryptInto(certificatePath, sourcePath, [](const QByteArray& b) { return b; });
}

QString encryptPayloadFile(const QString& certificatePath, const QString& sourcePath,
                           const QString& payloadPassword) {
    return encryptInto(certificatePath, sourcePath, [&](const QByteArray& b) {
        return xmlcrypt::encrypt(payloadPassword, QString::fromUtf8(b)).toUtf8();
    });
}

QByteArray decryptFile(const QString& certificatePath, const QString& privateKeyPath,
                       const QString& encryptedPath) {
    Cert cert = loadCertificate(certificatePath);
    const QByteArray keyBytes = readWhole(privateKeyPath, QStringLiteral("private key file"));
    Bio keyBio = memoryBio(keyBytes);
    Key key(keyBio ? PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr) : nullptr,
            &EVP_PKEY_free);
    if (!key)
        fail(QStringLiteral("The file \"%1\" does not hold a private key.").arg(privateKeyPath));

    const QByteArray enc = readWhole(encryptedPath, QStringLiteral("encrypted file"));
    Bio in = memoryBio(enc);
    Cms cms(d2i_CMS_bio(in.get(), nullptr), &CMS_ContentInfo_free);
    if (!cms)
        fail(QStringLiteral("The file \"%1\" is not an encrypted document.").arg(encryptedPath));
    Bio out(BIO_new(BIO_s_mem()), &BIO_free);
    if (!out || CMS_decrypt(cms.get(), key.get(), cert.get(), nullptr, out.get(), CMS_BINARY) != 1)
        fail(
            QStringLiteral("The file \"%1\" cannot be decrypted with this key.").arg(encryptedPath),
            true);
    char* data = nullptr;
    long len = BIO_get_mem_data(out.get(), &data);
    return QByteArray(data, static_cast<qsizetype>(len));
}

}  // namespace components::pdfcrypt

namespace components {

QVariant PdfCryptObject::call(const QString& member, const QVariantList& callArgs) {
    const QString id = progId();
    if (member.compare(QLatin1String("Encrypt"), Qt::CaseInsensitive) == 0) {
        args::expectCount(id, member, callArgs, 2);
        return pdfcrypt::encryptFile(args::text(id, member, callArgs, 0),
                                     args::text(id, member, callArgs, 1));
    }
    if (member.compare(QLatin1String("EncryptWADL"), Qt::CaseInsensitive) == 0) {
        args::expectCount(id, member, callArgs, 3);
        return pdfcrypt::encryptPayloadFile(args::text(id, member, callArgs, 0),
                                            args::text(id, member, callArgs, 1),
                                            args::text(id, member, callArgs, 2));
    }
    noSuchMember(member);
}

}  // namespace components
