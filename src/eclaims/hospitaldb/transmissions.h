#pragma once
// What was sent to the insurer (database MEDICARE): the transmittal number and date of each
// admission and the counter new transmittal numbers are drawn from, every upload receipt, one
// row per claim the insurer acknowledged (transmission control number, receipt ticket, claim
// series, receipt XML), the date a claim was refiled, and bare claim-series rows of claims
// returned by another provider.
//
// Values are stored as the caller passes them (no apostrophe replacement), except that the
// web-service password a receipt echoes is stored masked. Every writer joins an open
// SaveChain (save_chain.h). A transmittal number is drawn only through AssignTransmittalNumber,
// which reads the counter, stores the number and moves the counter on in one write
// transaction, so that two workstations never draw the same number.

#include <QString>

#include "eclaims/records/ws_records.h"

namespace eclaims::modLocalDBData {

// Sets the claim's refile date to the server's current date and time.
void MarkClaimRefiled(const QString& IdNum);
// A claim returned by another provider: stores the series with its transmission control
// number, once per series (a series already stored keeps its first number).
void SaveClaimSeries(const QString& ClaimSeriesLhio, const QString& TransmissionControlNumber);
// One receipt row per claim of an upload, with the user and the time it was stored.
void SaveClaimReceipt(const QString& IdNum, const QString& Response);
// The admission's transmittal number and date (a date text; "" stores none).
void UpdateTransmittalNumber(const QString& IdNum, const QString& TransmittalNum,
                             const QString& TransDate);
// The next transmittal number as stored (not trimmed, case kept), to show; "" when the table
// is empty. A number is drawn with AssignTransmittalNumber, never by reading this.
QString GetTransmittalCounter();
// Draws the next transmittal number for an admission that has none: the counter as stored
// becomes the admission's number with the batch date TransDate (as UpdateTransmittalNumber
// stores them), and the counter moves to the number after it (its leading number, 0 when it
// has none, plus one, as plain digits: "0041" is followed by "42", "ABC" by "1"). All three
// steps are one write transaction (joining the caller's chain when one is open). Returns the
// number stored; "" when nothing was stored: the counter could not be read or holds no number,
// or a step failed (its failure shown).
QString AssignTransmittalNumber(const QString& IdNum, const QString& TransDate);
QString GetTransmittalNumber(const QString& IdNum);
// The admission's transmittal date as "MM/dd/yyyy"; "" when it has none.
QString GetTransmittalDate(const QString& IdNum);
QString GetClaimSeriesOfAdmission(const QString& IdNum);
// True when the admission's transmittal number is not blank.
bool HasTransmittalNumber(const QString& IdNum);
// The admission of a claim series; "" when none (or a claim of another provider).
QString GetAdmissionOfClaimSeries(const QString& ClaimSeriesLhio);
// One acknowledged claim, stored by the current user. True when stored.
bool SaveTransmittedClaim(const QString& IdNum, const QString& TransmittalNo,
                          const QString& TransmissionControlNumber, const QString& TransmissionDate,
                          const QString& TransmissionTime, const QString& ReceiptTicketNumber,
                          const QString& ClaimSeriesLhio, const QString& Response);
void UpdateClaimSeries(const QString& IdNum, const QString& ClaimSeriesLhio);
// The admission's newest stored receipt (by the time it was stored; a row without a time
// counts as the oldest), read back into its record: that of the acknowledged claim when
// FromClaims, else of the uploads. An empty record when none is stored.
ElectronicReceipt GetStoredClaimResponse(const QString& IdNum, bool FromClaims);

}  // namespace eclaims::modLocalDBData
