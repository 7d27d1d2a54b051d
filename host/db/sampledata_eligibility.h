#pragma once
// The sample hospital's tables behind the eligibility window's look-ups: the host's ZIP codes
// and the hemodialysis unit's register.

#include "host/db/sampledata.h"

namespace host::sample {

// One ZIP-code row for each place the sample's addresses use.
void fillPlaces(Context& ctx, Rng& rng);
// The out-patient visits of the patients who come in a series of visits (the dialysis
// patients), each registered with a number of its own.
void fillHemodialysisRegister(Context& ctx, Rng& rng);

}  // namespace host::sample
