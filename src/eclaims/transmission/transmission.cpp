/*
 * Defines the window slots shared by the program and two rules on plain text: how a receipt is
 * laid out and how a claim number is matched with an admission. Neither rule touches a slot or a
 * window.
 */
#include "eclaims/transmission/transmission.h"

namespace eclaims {

WindowSlot<NoWindowData, NoWindowData> ClaimSubmissionWindow{"frmElectronicClaimSubmission"};
WindowSlot<QString, bool> SubmissionVerificationPrompt{"frmVerificationPrompt"};
WindowSlot<NoWindowData, NoWindowData> ClaimsInquiryWindow{"frmClaimsInquiry"};
WindowSlot<NoWindowData, NoWindowData> DashboardWindow{"frmDashBoard"};
WindowSlot<NoWindowData, NoWindowData> VoucherDetailsWindow{"frmVoucherDetails"};

QString ReceiptText(const ElectronicReceipt& receipt, const QString& claimSeries) {
    if (receipt.ReceiptTicketNumber.isEmpty()) return QString("");
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    text += "HOSPITAL CODE : " + receipt.Credentials.HospitalCode + crlf;
    text += crlf;
    text += "TRANSMISSION CONTROL NUMBER : " + receipt.TransmissionControlNumber + crlf;
    text += "TRANSMISSION DATE : " + receipt.TransmissionDate + crlf;
    text += "TRANSMISSION TIME : " + receipt.TransmissionTime + crlf;
    text += crlf;
    text += "RECEIPT TICKET NUMBER : " + receipt.ReceiptTicketNumber + crlf;
    text += "CLAIM SERIES LHIO : " + claimSeries + crlf;
    // The heading depends on the list having entries, not on their codes: remarks that all lack a
    // code still give the empty line and REMARKS.
    if (!receipt.Remarks.isEmpty()) {
        text += crlf;
        text += "REMARKS" + crlf;
        for (const ReceiptRemark& remark : receipt.Remarks) {
            if (remark.ErrCode.isEmpty()) continue;
            // The label is upper-cased with the value, so code e01 gives ERRCODE : E01.
            text += ("ErrCode : " + remark.ErrCode).toUpper() + crlf;
            text += ("ErrDescription : " + remark.ErrDescription).toUpper() + crlf;
        }
    }
    return text;
}

bool ClaimNumberNames(const QString& claimNumber, const QString& admissionNumber) {
    // Without this test a four-character number would leave an empty rest, which equals an empty
    // admission number.
    if (claimNumber.size() < 5) return false;
    // ABCD2024001 names admission 2024001; the comparison is case-sensitive.
    return claimNumber.mid(4) == admissionNumber;
}

}  // namespace eclaims
