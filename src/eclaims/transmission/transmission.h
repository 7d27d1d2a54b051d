#pragma once
// The claim transmission subsystem's public face: the claim submission window as the entry
// class and the main window open it, what that window asks of the shell (the hospital-identity
// prompt, which lives above this room), and the rules of the submission that need no window:
// the receipt text and the match of an insurer's claim number with an admission.

#include <QString>

#include "eclaims/common/window_registry.h"
#include "eclaims/records/ws_records.h"

namespace eclaims {

// "Electronic Claim Submission", modal; released after it has closed.
extern WindowSlot<NoWindowData, NoWindowData> ClaimSubmissionWindow;

// The hospital-identity prompt shown before a submission, given the admission or transmittal
// number being sent; answers True when the user verified. Installed by the shell; until then
// it says it is not installed and answers False, so nothing is sent.
extern WindowSlot<QString, bool> SubmissionVerificationPrompt;

// "Claims Inquiry", modal, through its one shared instance; released after it has closed.
extern WindowSlot<NoWindowData, NoWindowData> ClaimsInquiryWindow;

// "Dashboard", modeless; its reference is released once it is shown. A dashboard already open
// is brought forward, not made again.
extern WindowSlot<NoWindowData, NoWindowData> DashboardWindow;

// "Voucher Details", modal; released after it has closed.
extern WindowSlot<NoWindowData, NoWindowData> VoucherDetailsWindow;

// The receipt as the submission window shows it, every line ended by CR LF: the hospital code,
// the transmission control number, date and time, the receipt ticket and the claim series
// shown in the claim list (claimSeries), then, when the receipt has remarks, an empty line,
// "REMARKS" and two upper-cased lines per remark with a code. A receipt without a ticket gives
// the empty text.
QString ReceiptText(const ElectronicReceipt& receipt, const QString& claimSeries);

// True when the insurer's claim number names the admission: from its fifth character on it
// equals the admission number exactly (the first four are the hospital's prefix). A number of
// four characters or fewer names no admission.
bool ClaimNumberNames(const QString& claimNumber, const QString& admissionNumber);

}  // namespace eclaims
