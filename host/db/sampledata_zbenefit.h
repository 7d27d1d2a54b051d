#pragma once
// The sample hospital's Z-benefit claims: a few sent claims of patients treated under a
// Z-benefit package carry its code on their confinement row; every other claim is an
// all-case-rate claim.

#include "host/db/sampledata.h"

namespace host::sample {

void fillZBenefitClaims(Context& ctx, Rng& rng);

}  // namespace host::sample
