#pragma once
// The sample hospital's maternity records: for every admission whose confinement row holds a
// last menstrual period (the deliveries), the clinical summary, examination, prenatal care,
// delivery and postpartum care, and its prenatal visits.

#include "host/db/sampledata.h"

namespace host::sample {

void fillMaternityRecords(Context& ctx, Rng& rng);

}  // namespace host::sample
