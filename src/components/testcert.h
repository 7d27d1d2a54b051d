#pragma once
// A self-signed certificate and its private key, made on this machine, for the tests and for
// the stand-in insurer: documents encrypted for the certificate can be opened with the key.

#include <QString>

namespace components {

// Writes a new RSA-2048 key (PEM, readable by the owner only) to `keyPath` and a self-signed
// certificate for it (PEM) to `certPath`, creating their folders. Raises std::runtime_error
// when either cannot be made or written.
void makeSelfSignedCertificate(const QString& certPath, const QString& keyPath);

}  // namespace components
