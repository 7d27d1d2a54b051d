#pragma once
// The sample hospital's claim rows: the claims module's row of each covered admission with its
// transmittal and consent, the stored eligibility checks and final calls, the charges,
// diagnoses and doctors of claim form 2, the confinement details, and the patient problems.

#include "host/db/sampledata.h"

namespace host::sample {

void fillClaimRows(Context& ctx, Rng& rng);
void fillEligibilityChecks(Context& ctx, Rng& rng);
void fillClaimForms(Context& ctx, Rng& rng);
void fillConfinement(Context& ctx, Rng& rng);
void fillPatientProblems(Context& ctx, Rng& rng);

}  // namespace host::sample
