#pragma once
// Payload encryption of XML documents with a shared password.
//
// The envelope is a small JSON text:
//   {"v":1,"kdf":"PBKDF2-HMAC-SHA256","iter":N,"salt":"..","iv":"..","tag":"..","data":".."}
// with the binary fields in Base64. The key is derived from the password and a fresh random salt
// for every envelope; AES-256-GCM authenticates the whole text, so a wrong password or an altered
// envelope is detected and never yields garbage.

#include <QString>

namespace components::xmlcrypt {

// Encrypts the XML text with the password. Raises AutomationError when the system's random
// source or the cipher fails.
QString encrypt(const QString& key, const QString& xml);

// Returns the XML text sealed in the envelope. Raises AutomationError with a clear description
// for a wrong password or an altered envelope ("...authentication failed...") and for a text that
// is not an envelope at all.
QString decrypt(const QString& key, const QString& envelope);

}  // namespace components::xmlcrypt
