#pragma once
// Charges, co-pay and benefit consumption of the claim data entry: either the benefit covers the
// institution's charges and the professional fees (two totals), or a co-pay grid gives per row
// the actual charges, the amount after discount, the benefit, the amount left and who pays it.

#include <QString>
#include <QStringList>
#include <array>

#include "eclaims/hospitaldb/claimforms.h"

namespace eclaims::dataentry {

enum CoPayColumn {
    kPayLabel = 0,
    kPayActual = 1,
    kPayAfterDiscount = 2,
    kPayBenefit = 3,
    kPayLeft = 4,
    kPayMember = 5,
    kPayHmo = 6,
    kPayOthers = 7,
    kPayColumns = 8,
};
inline constexpr int kCoPayRows = 3;  // the header row included
inline constexpr int kHciRow = 1;
inline constexpr int kPfRow = 2;

// The paid-by code that says nobody pays a co-pay.
inline constexpr const char* kNobodyPays = "ABC";

// The payer marks of a paid-by code: Member ("M" first), HMO ("H" second), Others ("O" third).
std::array<bool, 3> PayersOf(const QString& paidBy);
// The paid-by code of three payer marks.
QString PaidByOf(const std::array<bool, 3>& marks);

// Whether a stored row says the benefit is enough: nobody pays a co-pay on either row, and no
// discount or benefit is stored (a co-pay grid saved with no payer marked has both codes "ABC"
// too, but keeps its discounts and benefits).
bool BenefitIsEnough(const ActualCharges& c);

// The co-pay cells of one row of a stored record (columns 1 to 7).
QStringList CoPayCells(double actual, double discount, double benefit, const QString& paidBy);

// Whether an amount box or cell holds an amount the save can store whole: empty, or digits with
// at most one decimal point and perhaps a leading minus (an amount left can be below zero;
// blanks ignored). Letters, a thousands separator or a second point
// would be cut to the number before them.
bool IsAmountText(const QString& text);

// What the save stores, into the record kept from loading. `hci` and `pf` are the grid's rows 1
// and 2 (every column); `consumption` the two totals.
struct ChargesEntry {
    bool enough = false;
    std::array<QString, 2> consumption;
    QStringList hci, pf;
    std::array<QString, 2> purchases;
    std::array<QString, 2> caseRates;
};
ActualCharges ChargesToSave(ActualCharges kept, const ChargesEntry& entry);

}  // namespace eclaims::dataentry
