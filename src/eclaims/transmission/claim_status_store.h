#pragma once
// One answered claim's status as the hospital keeps it: the status row of its series
// (overwritten by the newest answer) and, by status, the details that only grow: the process
// trail of a claim in process, the first deficiency of a returned claim with its requirements,
// the denial reasons, the payee lines of a payment. The claims inquiry and the claim-status
// synchronising program store their answers through it.

#include <QString>

#include "eclaims/records/ws_records.h"

namespace eclaims {

// Stores the claim under the answer's as-of date and time, its status row and details in one
// write transaction: a crash leaves the answer whole or untouched. Each write reports its own
// failure (the database layer's message), the next one still runs and what succeeded is kept.
void StoreClaimStatus(const ClaimInfo& claim, const QString& asOf, const QString& asOfTime);

}  // namespace eclaims
