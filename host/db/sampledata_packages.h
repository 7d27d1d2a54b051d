#pragma once
// The sample hospital's benefit packages and the package of each charges row.

#include "host/db/sampledata.h"

namespace host::sample {

// A few packages, one of case type "0"; most charges rows name a package, a few of them the
// one of case type "0", and a few none.
void fillPackages(Context& ctx, Rng& rng);

}  // namespace host::sample
