#pragma once
// The insurer's upload receipt echoes the web-service password it was sent. The module keeps
// and shows such answers only with that password masked.

#include <QString>

#include "eclaims/records/ws_records.h"

namespace eclaims {

// What a masked password reads as (its length is not kept either).
inline constexpr const char* kMaskedPassword = "********";

// The answer XML with the value of every attribute whose name ends in "Password" (any case:
// "pUserPassword", "UserPassword") and the text of every element so named replaced by the mask (an
// empty one stays empty). Everything else is left exactly as it was, so readers of the stored text
// still find every other value. A text that is not XML is masked the same way, as far as it goes.
QString MaskEchoedPasswords(const QString& answerXml);

// The receipt with its echoed password masked, in the record and in its XML.
void MaskEchoedPassword(ElectronicReceipt& receipt);

}  // namespace eclaims
