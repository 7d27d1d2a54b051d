#pragma once
// Password boxes of the module's windows: every character typed shows as "*", whatever the
// style would draw (Fusion and most desktop styles use a dot). Every window makes its password
// boxes through here, so that they all look the same.

class QLineEdit;

namespace eclaims {

// Masks the box: password echo, each character drawn as "*". The text itself is untouched.
void MakePasswordBox(QLineEdit* box);

}  // namespace eclaims
