#pragma once
// The sample hospital's transmittals that are ready but not sent yet: small batches of two
// member types on the sample's last days, for the claim submission window.

#include "host/db/sampledata.h"

namespace host::sample {

void fillUnsentBatches(Context& ctx, Rng& rng);

}  // namespace host::sample
