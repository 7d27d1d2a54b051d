#pragma once
// Payload encryption of XML documents with a shared password.
//
// The envelope is a small JSON text:
//   {"version":1,"kdf":"PBKDF2-HMAC-SHA256","iterations":N,"cipher":"AES-256-GCM",
//    "docMimeType":"text/xml","salt":"..","iv":"..","tag":"..","ciphertext":".."}
// with the binary fields in Base64. The key is derived from the password and a random salt drawn
// once per process (so each pass phrase is derived once, and remembered by salt when reading);
// every envelope has a fresh nonce. AES-256-GCM authenticates the text and the envelope's header,
// so a wrong password or an altered envelope is detected and never yields garbage; docMimeType
// only names the payload's kind and is not authenticated. Any JSON text
// of that object is read, whatever its field order, spacing or escapes.

#include <QString>

#include "components/progid.h"

namespace components::xmlcrypt {

// Encrypts the XML text with the password. Raises AutomationError when the system's random
// source or the cipher fails.
QString encrypt(const QString& key, const QString& xml);

// Returns the XML text sealed in the envelope. Raises AutomationError with a clear description
// for a wrong password or an altered envelope, and for a text that is not an envelope at all.
QString decrypt(const QString& key, const QString& envelope);

// Key-derivation rounds of new envelopes; an envelope carries its own count, read back within
// [kMinIterations, kMaxIterations].
inline constexpr int kIterations = 100000;
inline constexpr int kMinIterations = 10000;
inline constexpr int kMaxIterations = 10000000;

}  // namespace components::xmlcrypt

namespace components {

// "QueltaXmlCrypt": EncryptXmlPayLoad(key, xml) and DecryptXmlPayLoad(key, envelope).
class XmlCryptObject : public Object {
  public:
    static constexpr const char* kProgId = "QueltaXmlCrypt";
    QString progId() const override { return QString::fromLatin1(kProgId); }
    QVariant call(const QString& member, const QVariantList& args) override;
};

}  // namespace components
