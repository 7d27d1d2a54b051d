// The PDF encryptor: the encrypted copy opens with the certificate's private key to the very
// bytes of the source; a missing or unusable certificate and an unreadable source are reported.

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "components/crypto_components.h"
#include "components/pdfcrypt.h"
#include "components/progid.h"
#include "components/testcert.h"
#include "components/xmlcrypt.h"
#include "pdf_fixtures.h"

namespace {

using components::AutomationError;
namespace pdfcrypt = components::pdfcrypt;

// A file that cannot be opened gives empty bytes, just like an empty file. Where that could hide a
// failure, a test checks for emptiness first.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    // The fatal assertion below leaves this helper but not the calling test, which goes on after
    // the recorded failure.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The same certificate in DER form.
QByteArray derOf(const QString& pemPath) {
    const QByteArray pem = readAll(pemPath);
    // The memory BIO reads straight from pem without copying it, so pem has to live at least as
    // long as the BIO.
    std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(pem.constData(), pem.size()),
                                                 &BIO_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(
        PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr), &X509_free);
    // A null pointer makes i2d_X509 allocate the buffer itself. The bytes are copied into the
    // result before OPENSSL_free releases it.
    unsigned char* der = nullptr;
    int len = i2d_X509(cert.get(), &der);
    QByteArray out(reinterpret_cast<const char*>(der), len);
    OPENSSL_free(der);
    return out;
}

// The two key pairs are made once and shared by the suite, while dir_ is new for each test. Tests
// may therefore leave files in dir_ but must not change those in keys_.
class PdfEncryption : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Has to be set before the certificates are made, since cert() and key() build their paths
        // from it.
        keys_ = new QTemporaryDir;
        components::makeSelfSignedCertificate(cert(), key());
        components::makeSelfSignedCertificate(keys_->filePath("other.pem"),
                                              keys_->filePath("other.key"));
    }
    static void TearDownTestSuite() {
        delete keys_;
        keys_ = nullptr;
    }
    static QString cert() { return keys_->filePath("cert.pem"); }
    static QString key() { return keys_->filePath("cert.key"); }
    static QString otherCert() { return keys_->filePath("other.pem"); }
    static QString otherKey() { return keys_->filePath("other.key"); }

    QString file(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    static QTemporaryDir* keys_;
};
QTemporaryDir* PdfEncryption::keys_ = nullptr;

// Encrypts one PDF with the certificate in PEM and then in DER form. The second pass writes over
// the first copy, and both must open with the same key pair.
TEST_F(PdfEncryption, EncryptedCopyDecryptsToTheSourceBytes) {
    const QString pdf = file("A;12345;20240302;SOA;3.PDF");
    pdffixtures::writePdf(pdf, {20000, 15000, 30000});
    const QString derCert = file("cert.der");
    writeAll(derCert, derOf(cert()));

    for (const QString& certificate : {cert(), derCert}) {
        const QString status = pdfcrypt::encryptFile(certificate, pdf);
        EXPECT_NE(status.compare(pdfcrypt::kMissingCertificate, Qt::CaseInsensitive), 0);
        const QByteArray enc = readAll(pdf + ".enc");
        ASSERT_FALSE(enc.isEmpty());
        // Looks for the first 4,096 bytes of the source inside the copy, which would betray
        // content that was stored unencrypted.
        EXPECT_FALSE(enc.contains(readAll(pdf).left(4096)));
        EXPECT_EQ(pdfcrypt::decryptFile(cert(), key(), pdf + ".enc"), readAll(pdf));
    }
}

TEST_F(PdfEncryption, CopyIsACmsEnvelopeOnlyTheCertificatesKeyOpens) {
    const QString src = file("scan.pdf");
    // The literal is split after \x02 because a hex escape takes in every hex digit that follows,
    // and the b of "binary" is one.
    static const char bytes[] =
        "%PDF-1.4\n\0\x01\x02"
        "binary\r\n";
    // sizeof - 1 drops the closing NUL but keeps the one inside. Measuring as a C string would
    // stop after nine bytes.
    writeAll(src, QByteArray(bytes, sizeof bytes - 1));
    pdfcrypt::encryptFile(cert(), src);

    const QByteArray enc = readAll(src + ".enc");
    std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(enc.constData(), enc.size()),
                                                 &BIO_free);
    std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)> cms(
        d2i_CMS_bio(in.get(), nullptr), &CMS_ContentInfo_free);
    ASSERT_TRUE(cms);
    EXPECT_EQ(OBJ_obj2nid(CMS_get0_type(cms.get())), NID_pkcs7_enveloped);

    EXPECT_EQ(pdfcrypt::decryptFile(cert(), key(), src + ".enc"), readAll(src));
    // The second pair is just as valid but was not the recipient, so failure here comes from the
    // wrong key and not from a bad file.
    EXPECT_THROW(pdfcrypt::decryptFile(otherCert(), otherKey(), src + ".enc"), AutomationError);
}

TEST_F(PdfEncryption, CopyIsExactDerForEveryLengthOfContent) {
    // Sizes around the bounds where DER lengths take one, two, three and four octets more.
    const qsizetype sizes[] = {0, 1, 95, 96, 111, 112, 200, 239, 240, 65000, 65519, 65520, 70000};
    const QString src = file("doc.pdf");
    for (qsizetype n : sizes) {
        QByteArray bytes(n, Qt::Uninitialized);
        // The pattern depends on the position and on the size, so misplaced bytes or a copy left
        // from the previous size do not compare equal.
        for (qsizetype i = 0; i < n; ++i) bytes[i] = static_cast<char>(i * 7 + n);
        writeAll(src, bytes);
        pdfcrypt::encryptFile(cert(), src);
        const QByteArray enc = readAll(src + ".enc");
        // A separate cursor, because d2i_CMS_ContentInfo moves it past what it has read. If it
        // ends exactly at the end of the copy, no stray bytes follow the structure.
        const auto* p = reinterpret_cast<const unsigned char*>(enc.constData());
        std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)> cms(
            d2i_CMS_ContentInfo(nullptr, &p, enc.size()), &CMS_ContentInfo_free);
        ASSERT_TRUE(cms) << n;
        EXPECT_EQ(p, reinterpret_cast<const unsigned char*>(enc.constData()) + enc.size()) << n;
        unsigned char* der = nullptr;
        // DER allows one encoding for a given value. Encoding the parsed structure again must give
        // the same bytes, which a looser BER form would not.
        const int len = i2d_CMS_ContentInfo(cms.get(), &der);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(der), len), enc) << n;
        OPENSSL_free(der);
        EXPECT_EQ(pdfcrypt::decryptFile(cert(), key(), src + ".enc"), bytes) << n;
    }
}

// A missing certificate is reported by the returned text, not by an exception. The stale copy must
// go all the same, or it could be mistaken for the result of this run.
TEST_F(PdfEncryption, MissingCertificateAnswersTheStatusTextAndLeavesNoCopy) {
    const QString src = file("doc.pdf");
    writeAll(src, "%PDF-1.4 data");
    writeAll(src + ".enc", "left over from an earlier run");

    EXPECT_EQ(pdfcrypt::encryptFile(file("no-such-cert.pem"), src),
              QStringLiteral("Cannot find the indicated public key file!"));
    EXPECT_FALSE(QFileInfo::exists(src + ".enc"));
    // An empty path is treated like a path to a file that does not exist.
    EXPECT_EQ(pdfcrypt::encryptFile(QString(), src),
              QStringLiteral("Cannot find the indicated public key file!"));
}

TEST_F(PdfEncryption, UnusableCertificateOrSourceRaisesAClearErrorAndLeavesNoCopy) {
    const QString src = file("doc.pdf");
    writeAll(src, "%PDF-1.4 data");
    // This lies in the test's own dir_, so the shared certificate of the same file name in keys_
    // is untouched.
    const QString notACert = file("cert.pem");
    writeAll(notACert, "-----BEGIN CERTIFICATE-----\nnonsense\n-----END CERTIFICATE-----\n");

    struct Case {
        QString certificate, source, expected;
    } cases[] = {
        {notACert, src, "does not hold a certificate"},
        {cert(), file("missing.pdf"), "Cannot read the file to encrypt"},
        {cert(), dir_.path(), "Cannot read the file to encrypt"},
    };
    for (const Case& c : cases) {
        // A stale copy is placed before each attempt, so its absence afterwards shows that it was
        // removed and not just that none was written. For the row whose source is a folder, the
        // copy lies beside that folder.
        writeAll(c.source + ".enc", "stale");
        try {
            pdfcrypt::encryptFile(c.certificate, c.source);
            ADD_FAILURE() << "no error for " << c.expected.toStdString();
        } catch (const AutomationError& e) {
            EXPECT_TRUE(e.description().contains(c.expected)) << e.description().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(c.source + ".enc")) << c.expected.toStdString();
    }
}

TEST_F(PdfEncryption, CopyThatCannotBeWrittenRaisesAnErrorAndLeavesNoPartFile) {
    const QString src = file("doc.pdf");
    writeAll(src, "%PDF-1.4 data");
    pdfcrypt::encryptFile(cert(), src);
    // The exact listing would reveal a temporary file left next to the copy.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"doc.pdf", "doc.pdf.enc"}));

    // The place of the copy is taken by a folder.
    const QString blocked = file("blocked.pdf");
    writeAll(blocked, "%PDF-1.4 data");
    ASSERT_TRUE(QDir().mkdir(blocked + ".enc"));
    try {
        pdfcrypt::encryptFile(cert(), blocked);
        ADD_FAILURE() << "no error for an unwritable copy";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(e.description().contains("Cannot write the encrypted file"))
            << e.description().toStdString();
    }
    // The folder blocked.pdf.enc is missing from this list because QDir::Files leaves folders out.
    // A partly written file would appear as a fourth name.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
              QStringList({"blocked.pdf", "doc.pdf", "doc.pdf.enc"}));
}

TEST_F(PdfEncryption, PayloadFileIsSealedWithThePasswordInsideTheCertificateEnvelope) {
    const QString xml = file("claim.xml");
    const QString text = QStringLiteral("<eCLAIMS pHospitalCode=\"H1\">\u00d1</eCLAIMS>");
    writeAll(xml, text.toUtf8());

    components::registerCryptoComponents();
    components::ObjectPtr o = components::createObject(QStringLiteral("QueltaeClaimsPDF"));
    o->call(QStringLiteral("EncryptWADL"), {cert(), xml, QStringLiteral("payload-pw")});

    // The layers come off from the outside in: the private key opens the envelope, and what it
    // holds is text that the password then decrypts.
    const QByteArray envelope = pdfcrypt::decryptFile(cert(), key(), xml + ".enc");
    EXPECT_EQ(
        components::xmlcrypt::decrypt(QStringLiteral("payload-pw"), QString::fromUtf8(envelope)),
        text);
}

TEST_F(PdfEncryption, ComponentEncryptsThroughItsMemberAndChecksArguments) {
    components::registerCryptoComponents();
    components::ObjectPtr o = components::createObject(QStringLiteral("QueltaeClaimsPDF"));
    const QString src = file("doc.pdf");
    pdffixtures::writePdf(src, {1000, 1000});

    // The member is called in lower case here and capitalised below, so the name has to be matched
    // without regard to case.
    o->call(QStringLiteral("encrypt"), {cert(), src});
    EXPECT_EQ(pdfcrypt::decryptFile(cert(), key(), src + ".enc"), readAll(src));
    // The status text of the encryptor comes back as the result of the call, so a script has to
    // compare it rather than wait for an error.
    EXPECT_EQ(o->call(QStringLiteral("Encrypt"), {file("nothing.pem"), src}).toString(),
              QStringLiteral("Cannot find the indicated public key file!"));
    EXPECT_THROW(o->call(QStringLiteral("Encrypt"), {cert()}), AutomationError);
    // The class offers no Decrypt member, so the call fails even with two arguments, the number
    // Encrypt accepts.
    EXPECT_THROW(o->call(QStringLiteral("Decrypt"), {cert(), src}), AutomationError);
}

}  // namespace
