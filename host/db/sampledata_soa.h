#pragma once
// The sample hospital's statement-of-account and CF5 data: for two discharged in-patients the
// fee summary of every charge category, the fund sources, three professionals, the insurer's
// amounts and balances and a few hundred itemized items (categories and units in mixed case);
// one of them also has two DRG claims with secondary diagnoses and procedures.

#include "host/db/sampledata.h"

namespace host::sample {

void fillSoaRecords(Context& ctx, Rng& rng);

}  // namespace host::sample
