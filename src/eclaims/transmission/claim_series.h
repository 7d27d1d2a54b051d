#pragma once
// The claim-series step of a submission: once the insurer has mapped the claims of an upload,
// each claim the map names gets its transmitted-claim row with the series the insurer assigned,
// its ordinary supporting documents marked submitted, its dumped copies removed (under
// DocumentDumpSwitch) and a "TRANSMISSION" line in the user log. Each row is written by its own
// statement the moment its values are known; nothing is rolled back.

#include <QString>
#include <QStringList>
#include <functional>

#include "eclaims/records/ws_records.h"

namespace eclaims {

// For each mapping in map order and each admission in list order whose number the mapping's
// claim number names (ClaimNumberNames): a claim that already has a series is skipped, a claim
// whose row the database refuses (the refusal shown by the database layer) is skipped;
// otherwise its row is stored from the receipt and the mapping, its documents are marked,
// `stored` is told (index into admissions, series) so that the caller can show it, then its
// dumped copies are removed and the log line written. Returns the number of claims stored.
// A map without mappings, or whose first claim number is empty (not mapped yet), stores
// nothing. Failures of single statements are reported by the database layer and the step
// goes on with the next claim.
int StoreClaimSeries(const ElectronicReceipt& receipt, const UploadedClaimsMap& map,
                     const QStringList& admissions,
                     const std::function<void(int index, const QString& series)>& stored = {});

}  // namespace eclaims
