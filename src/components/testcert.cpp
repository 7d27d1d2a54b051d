/*
 * Makes an RSA key and an X.509 certificate signed with that same key, then writes both as PEM
 * files. Everything is built and encoded in memory first, so a failure in OpenSSL leaves existing
 * files untouched. OpenSSL objects are held by unique_ptr with their own free functions, so the
 * exceptions thrown by fail release them.
 */
#include "components/testcert.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <stdexcept>

namespace components {

namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

[[noreturn]] void fail(const std::string& what) {
    // OpenSSL queues errors per thread; emptying the queue keeps a later, unrelated call from
    // finding this one.
    ERR_clear_error();
    throw std::runtime_error(what);
}

QByteArray bioBytes(BIO* bio) {
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, hence the copy made before the BIO is freed.
    long len = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<qsizetype>(len));
}

void writeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions perms) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);  // a new file, so that the permissions below apply from the start
    QFile f(path);
    // The flush brings a failed buffered write to light here; left to the destructor, it would go
    // unreported.
    if (!f.open(QIODevice::WriteOnly, perms) || f.write(bytes) != bytes.size() || !f.flush())
        fail("cannot write " + path.toStdString() + ": " + f.errorString().toStdString());
}

}  // namespace

void makeSelfSignedCertificate(const QString& certPath, const QString& keyPath) {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048)), &EVP_PKEY_free);
    if (!key) fail("cannot generate an RSA key");

    Cert cert(X509_new(), &X509_free);
    if (!cert) fail("cannot create a certificate");
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1) fail("no random data for the serial number");
    // With the top bit clear the number is below 2^127, so its DER form needs no leading zero byte
    // and fits in 16 bytes.
    serial[0] &= 0x7f;  // a positive serial number
    std::unique_ptr<BIGNUM, decltype(&BN_free)> bn(BN_bin2bn(serial, sizeof serial, nullptr),
                                                   &BN_free);
    // The name belongs to the certificate and must not be freed here. Entries added to it change
    // the subject directly.
    X509_NAME* name = X509_get_subject_name(cert.get());
    const auto* cn = reinterpret_cast<const unsigned char*>("eClaims stand-in insurer");
    const auto* org = reinterpret_cast<const unsigned char*>("eClaims test certificate");
    // The steps run in order and stop at the first failure. The issuer is copied from the subject
    // once both entries are in, and signing comes last because the signature covers all fields set
    // before it. The start lies 3600 seconds back, so a reader whose clock is up to an hour slow
    // still accepts the certificate. X509_sign returns the signature's length, hence the test for
    // more than 0.
    bool ok = bn && X509_set_version(cert.get(), X509_VERSION_3) == 1 &&
              BN_to_ASN1_INTEGER(bn.get(), X509_get_serialNumber(cert.get())) != nullptr &&
              X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(cert.get()), 10L * 365 * 24 * 3600) != nullptr &&
              X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, org, -1, -1, 0) == 1 &&
              X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, cn, -1, -1, 0) == 1 &&
              X509_set_issuer_name(cert.get(), name) == 1 &&
              X509_set_pubkey(cert.get(), key.get()) == 1 &&
              X509_sign(cert.get(), key.get(), EVP_sha256()) > 0;
    if (!ok) fail("cannot build the self-signed certificate");

    Bio keyPem(BIO_new(BIO_s_mem()), &BIO_free);
    Bio certPem(BIO_new(BIO_s_mem()), &BIO_free);
    if (!keyPem || !certPem ||
        PEM_write_bio_PrivateKey(keyPem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) !=
            1 ||
        PEM_write_bio_X509(certPem.get(), cert.get()) != 1)
        fail("cannot encode the key or the certificate");

    // The key is encoded without a pass phrase, so its file is limited to the owner; the
    // certificate is public and may be read by others.
    writeFile(keyPath, bioBytes(keyPem.get()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    writeFile(certPath, bioBytes(certPem.get()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                  QFileDevice::ReadOther);
}

}  // namespace components
