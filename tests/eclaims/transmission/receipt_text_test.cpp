// The receipt as the submission window shows it, and the match of the insurer's claim numbers
// with admissions.

#include <gtest/gtest.h>

#include "eclaims/transmission/transmission.h"

namespace {

// Checks the text made from an insurer's receipt and the rule that ties a claim number to an
// admission. This helper fixes the header values and varies only the remarks, so kHead can open
// each expected text.
eclaims::ElectronicReceipt receipt(QList<eclaims::ReceiptRemark> remarks) {
    eclaims::ElectronicReceipt r;
    r.Credentials.HospitalCode = "300571";
    r.TransmissionControlNumber = "TCN-9";
    r.TransmissionDate = "03-12-2031";
    r.TransmissionTime = "09:30:00AM";
    r.ReceiptTicketNumber = "RT-1";
    r.Remarks = remarks;
    return r;
}

// The series comes from the second argument of ReceiptText, not from the receipt.
const QString kHead =
    "HOSPITAL CODE : 300571\r\n\r\nTRANSMISSION CONTROL NUMBER : TCN-9\r\n"
    "TRANSMISSION DATE : 03-12-2031\r\nTRANSMISSION TIME : 09:30:00AM\r\n\r\n"
    "RECEIPT TICKET NUMBER : RT-1\r\nCLAIM SERIES LHIO : S-1\r\n";

TEST(ReceiptText, LinesEndInCrLfAndRemarksAreUpperCasedWithoutEmptyCodes) {
    EXPECT_EQ(eclaims::ReceiptText(receipt({}), "S-1"), kHead);
    // The remark without a code is dropped, but the heading stays even when no remark is left.
    EXPECT_EQ(eclaims::ReceiptText(receipt({{"clm-002", "sent again"}, {"", "no code"}}), "S-1"),
              kHead + "\r\nREMARKS\r\nERRCODE : CLM-002\r\nERRDESCRIPTION : SENT AGAIN\r\n");
    EXPECT_EQ(eclaims::ReceiptText(receipt({{"", "no code"}}), "S-1"), kHead + "\r\nREMARKS\r\n");
    // Without a ticket number the whole text is empty, remarks or not.
    auto none = receipt({{"X", "Y"}});
    none.ReceiptTicketNumber.clear();
    EXPECT_EQ(eclaims::ReceiptText(none, "S-1"), "");
}

// Four characters are skipped and the rest must match exactly: "001C1" leaves "1". An empty
// admission never matches.
TEST(ReceiptText, AClaimNumberNamesTheAdmissionFromItsFifthCharacter) {
    EXPECT_TRUE(eclaims::ClaimNumberNames("0001C1", "C1"));
    EXPECT_FALSE(eclaims::ClaimNumberNames("0001c1", "C1"));
    EXPECT_FALSE(eclaims::ClaimNumberNames("001C1", "C1"));
    EXPECT_FALSE(eclaims::ClaimNumberNames("0001", ""));
    EXPECT_FALSE(eclaims::ClaimNumberNames("C1", "C1"));
}

}  // namespace
