#pragma once
// Encryption of documents for the insurer's public certificate.
//
// The encrypted copy is a DER-encoded CMS EnvelopedData (AES-256-CBC content key, wrapped for
// the certificate's public key), written beside the source with ".enc" appended to its name.
// The copy is written whole or not at all: a failed encryption leaves no ".enc" file behind, not
// even one of an earlier run, so that nothing stale can be uploaded in its place.

#include <QByteArray>
#include <QString>

#include "components/progid.h"

namespace components::pdfcrypt {

// The status text when the certificate file does not exist.
inline constexpr const char* kMissingCertificate = "Cannot find the indicated public key file!";

// Encrypts the file at `sourcePath` for the certificate (PEM or DER) into sourcePath + ".enc".
// Returns the status text: kMissingCertificate when the certificate file is missing, otherwise a
// text naming the encrypted copy. Raises AutomationError for an unreadable source, a file that is
// not a certificate, or a failure while encrypting or writing.
QString encryptFile(const QString& certificatePath, const QString& sourcePath);

// Seals an XML file twice: first as a payload envelope with the payload password (as the XML
// payload encryptor does), then that envelope for the certificate, into sourcePath + ".enc".
// Status and errors as encryptFile.
QString encryptPayloadFile(const QString& certificatePath, const QString& sourcePath,
                           const QString& payloadPassword);

// Opens an encrypted copy with the certificate's private key (PEM) and returns the original
// bytes. Raises AutomationError when the file is not an envelope for that key.
QByteArray decryptFile(const QString& certificatePath, const QString& privateKeyPath,
                       const QString& encryptedPath);

}  // namespace components::pdfcrypt

namespace components {

// "QueltaeClaimsPDF": Encrypt(certificate, source) and EncryptWADL(certificate, source,
// payload password).
class PdfCryptObject : public Object {
  public:
    static constexpr const char* kProgId = "QueltaeClaimsPDF";
    QString progId() const override { return QString::fromLatin1(kProgId); }
    QVariant call(const QString& member, const QVariantList& args) override;
};

}  // namespace components
