#pragma once
// The outside components the module creates by ProgID.

namespace components {

// Registers the web-service gateway with its answer classes, the PDF encryptor, the cloud
// storage client and the XML payload encryptor under their ProgIDs.
void registerStandardComponents();

}  // namespace components
