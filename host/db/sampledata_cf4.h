#pragma once
// The sample hospital's CF4 clinical-record data: for a few discharged in-patients a header
// row, their enlistment, the doctors' actions during the stay and the medicines given; one
// admission has a header and nothing else.

#include "host/db/sampledata.h"

namespace host::sample {

void fillCf4Records(Context& ctx, Rng& rng);

}  // namespace host::sample
