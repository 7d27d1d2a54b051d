#pragma once
// The claim-series step of a submission: once the insurer has mapped the claims of an upload,
// each claim the map names gets its transmitted-claim row with the series the insurer assigned,
// its ordinary supporting documents marked submitted and a "TRANSMISSION" line in the user log,
// then its dumped copies removed (under DocumentDumpSwitch). A claim's rows are one write
// transaction, committed when the claim is done: a crash leaves each claim whole or untouched,
// and two workstations storing the same map never store one claim twice.

#include <QString>
#include <QStringList>
#include <functional>

#include "eclaims/records/ws_records.h"

namespace eclaims {

// For each mapping in map order and each admission in list order whose number the mapping's
// claim number names (ClaimNumberNames): a claim that already has a series is skipped, a claim
// whose row the database refuses (the refusal shown by the database layer) is skipped;
// otherwise its row is stored from the receipt and the mapping, its documents are marked and
// its log line is written, all in one write transaction; `stored` is then told (index into
// admissions, series) so that the caller can show it, and its dumped copies are removed.
// A failing mark or log line is shown and the rows before it are still kept. A claim that has
// this mapping's series but no log line (left half stored by an interrupted run) gets its mark
// and its log line now, without `stored`. Returns the number of claims stored. A map without
// mappings, or whose first claim number is empty (not mapped yet), stores nothing. A claim
// whose transaction cannot begin or commit (shown) is not stored, and the step goes on with
// the next claim.
int StoreClaimSeries(const ElectronicReceipt& receipt, const UploadedClaimsMap& map,
                     const QStringList& admissions,
                     const std::function<void(int index, const QString& series)>& stored = {});

}  // namespace eclaims
