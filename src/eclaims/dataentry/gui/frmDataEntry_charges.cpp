// Charges, co-pay and benefit consumption of the claim data entry, with the case rates and the
// purchases made outside: one charges row of the admission.

#include <QRegularExpression>

#include "eclaims/dataentry/charges.h"
#include "eclaims/dataentry/doctor_fees.h"
#include "eclaims/dataentry/gui/frmDataEntry.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/widgets/CellEditSheet.h"
#include "eclaims/widgets/modControlUtility.h"
#include "platform/ui/ui.h"
#include "ui_frmDataEntry.h"

namespace eclaims {

using namespace dataentry;

namespace {

// Captions stand in column order, and the first is empty because column 0 holds the row labels.
// CheckAmounts quotes the captions of the amount columns when it refuses a cell, so rewording one
// here also rewords that message.
const char* const kCoPayHeaders =
    "|<Total Actual Charges |<Amount after Application of Discount (i.e., personal discout, "
    "Senior Citize/PWD) |>PhilHealth Benefit |>Amount After PhilHealth Deduction |>Member |>HMO "
    "|>Others";
// One width per column in the same order as the captions. A column added to kPayColumns without a
// width here would get 0.
constexpr int kCoPayWidths[kPayColumns] = {2000, 1500, 2500, 1500, 3000, 800, 800, 800};

}  // namespace

// Both toggled and textChanged also fire when code changes a control, so LoadActualCharges runs
// these same handlers while it fills the window. The order of its steps depends on that.
void frmDataEntry::connectCharges() {
    using modControlUtility::FieldBehaviour;
    connectGuarded(chkPhilHealthIsEnough, &QCheckBox::toggled, this,
                   &frmDataEntry::chkPhilHealthIsEnough_Click);
    connect(gePHICCoPay, &CellEditSheet::KeyPressed, this,
            [this](int& key) { Guarded([&] { gePHICCoPay_KeyPressed(key); }); });
    connectGuarded(gePHICCoPay, &CellEditSheet::CellClicked, this,
                   &frmDataEntry::gePHICCoPay_CellClicked);
    // The total box, index 2, is connected too, so writing the total runs the handler once more.
    // That second run sets the same text, for which QLineEdit emits no textChanged, and the chain
    // ends there.
    for (int i = 0; i < int(txtConsumptionBenefits.size()); ++i) {
        connectGuarded(txtConsumptionBenefits[size_t(i)], &QLineEdit::textChanged, this,
                       &frmDataEntry::txtConsumptionBenefits_Change, i);
        FieldBehaviour::install(txtConsumptionBenefits[size_t(i)],
                                {.mode = modControlUtility::kNumberKeys});
    }
    for (QLineEdit* box : txtPurchases) FieldBehaviour::install(box);
    // Disabled boxes keep their text: the clerk cannot type a case rate, yet LoadActualCharges can
    // show it and SaveCharges reads it back.
    for (QLineEdit* box : txtPHICBenefits) box->setEnabled(false);
}

// Empties the grid before building it, so each call drops the amounts and marks entered.
// chkPhilHealthIsEnough_Click uses this to start the grid afresh.
void frmDataEntry::InitGridCoPay() {
    CellEditSheet& g = *gePHICCoPay;
    g.Clear();
    g.setGridStyle(3);
    g.setGridMode(0);
    g.setColumnCount(kPayColumns);
    g.setRowCount(kCoPayRows);
    g.setFixedRowCount(1);
    g.setFixedColumnCount(1);
    g.setHeaderLayout(kCoPayHeaders);
    for (int c = 0; c < kPayColumns; ++c) g.setColumnWidth(c, kCoPayWidths[c]);
    g.setCellText(kHciRow, kPayLabel, "Total Health Care Institution Fees");
    g.setCellText(kPfRow, kPayLabel, "Total Professional Fees");
    g.setRowHeight(0, 800);
    g.setRowHeight(kHciRow, 500);
    g.setRowHeight(kPfRow, 500);
    for (int c = 1; c < kPayColumns; ++c) g.setColumnStyle(c, 4);
    // The payer columns are locked because they hold marks, not typed text;
    // gePHICCoPay_CellClicked sets and removes the X through setCellText.
    for (int c : {kPayMember, kPayHmo, kPayOthers}) g.SetColumnLocked(c, true);
}

// Switches between two ways of entering the charges. Ticked, the two consumption boxes open and
// the grid is emptied and closed to input; unticked, the boxes are cleared and closed and an empty
// grid opens.
void frmDataEntry::chkPhilHealthIsEnough_Click() {
    const bool enough = chkPhilHealthIsEnough->isChecked();
    for (int i = 0; i < 2; ++i) {
        txtConsumptionBenefits[size_t(i)]->setEnabled(enough);
        if (!enough) txtConsumptionBenefits[size_t(i)]->clear();
    }
    // The grand total follows even when the boxes were empty already.
    if (!enough) txtConsumptionBenefits_Change(0);
    // The rebuild happens in both directions, so anything that fills the grid must set the check
    // box first.
    InitGridCoPay();
    gePHICCoPay->setAllowInput(!enough);
}

// The index is ignored because the total is always worked out from both boxes: 1000 in the first
// and 250.50 in the second make 1250.50.
void frmDataEntry::txtConsumptionBenefits_Change(int) {
    txtConsumptionBenefits[2]->setText(
        modLocalDBData::NumberText(FeeAmount(txtConsumptionBenefits[0]->text()) +
                                   FeeAmount(txtConsumptionBenefits[1]->text())));
}

// Works out what is left after the benefit when Enter (13) is pressed in the benefit column: 10000
// after discount less a benefit of 6500 leaves 3500. Other keys and columns leave the figure as it
// was, so changing the discounted amount needs another Enter in the benefit cell.
void frmDataEntry::gePHICCoPay_KeyPressed(int& KeyAscii) {
    if (KeyAscii != 13) return;
    CellEditSheet& g = *gePHICCoPay;
    if (g.CurrentColumn() != kPayBenefit) return;
    const int r = g.CurrentRow();
    g.setCellText(r, kPayLeft,
                  FormatFee(FeeAmount(g.CellText(r, kPayAfterDiscount)) -
                            FeeAmount(g.CellText(r, kPayBenefit))));
}

void frmDataEntry::gePHICCoPay_CellClicked() {
    CellEditSheet& g = *gePHICCoPay;
    const int c = g.CurrentColumn();
    // The range test relies on the payer columns being adjacent, with Member first and Others
    // last. Each mark is switched by itself, so one row can show several payers.
    if (c < kPayMember || c > kPayOthers) return;
    const int r = g.CurrentRow();
    g.setCellText(r, c, g.CellText(r, c) == "X" ? QString() : QString("X"));
}

// The row read is kept in charges_ even when none exists, because SaveCharges builds on it.
// Without a stored row the controls stay as they are.
void frmDataEntry::LoadActualCharges() {
    charges_ = modLocalDBData::GetActualCharges(idNum_);
    if (!charges_.RowExists) return;
    const ActualCharges& c = charges_;
    if (!BenefitIsEnough(c)) {
        // The check box goes before the cells, since its handler empties the grid. When it is
        // already clear no signal comes and the grid is not rebuilt, so InitGridCoPay must have
        // run earlier.
        chkPhilHealthIsEnough->setChecked(false);
        const auto fill = [&](int row, const QStringList& cells) {
            for (int i = 0; i < int(cells.size()); ++i)
                gePHICCoPay->setCellText(row, kPayActual + i, cells[i]);
        };
        fill(kHciRow, CoPayCells(c.ActualRoomBoard, c.HciDiscount, c.MedRoomBoard, c.PaidBy));
        fill(kPfRow, CoPayCells(c.ActualPfFee, c.PfDiscount, c.BenefitPfFee, c.DocPaidBy));
    } else {
        // Ticking first enables the boxes and empties the grid. The two texts set next bring the
        // total up to date through textChanged, so it is not written here.
        chkPhilHealthIsEnough->setChecked(true);
        txtConsumptionBenefits[0]->setText(modLocalDBData::NumberText(c.ActualRoomBoard));
        txtConsumptionBenefits[1]->setText(modLocalDBData::NumberText(c.ActualPfFee));
    }
    txtPHICBenefits[0]->setText(c.FirstIcdRvs);
    txtPHICBenefits[1]->setText(c.SecondIcdRvs);
    txtPurchases[0]->setText(modLocalDBData::NumberText(c.DrugsOutside));
    txtPurchases[1]->setText(modLocalDBData::NumberText(c.LabOutside));
}

void frmDataEntry::SaveCharges() {
    const CellEditSheet& g = *gePHICCoPay;
    // Takes the whole row, label included, so that a cell's place in the list equals its column
    // constant.
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < kPayColumns; ++c) cells << g.CellText(r, c);
        return cells;
    };
    // Gathers the boxes and the grid whichever way of entry is active; the enough flag goes along
    // to tell ChargesToSave which one applies.
    ChargesEntry e;
    e.enough = chkPhilHealthIsEnough->isChecked();
    e.consumption = {txtConsumptionBenefits[0]->text(), txtConsumptionBenefits[1]->text()};
    e.hci = row(kHciRow);
    e.pf = row(kPfRow);
    e.purchases = {txtPurchases[0]->text(), txtPurchases[1]->text()};
    e.caseRates = {txtPHICBenefits[0]->text(), txtPHICBenefits[1]->text()};
    // The row kept so far goes in as the base and the result replaces it, so a second save starts
    // from the values of the first.
    charges_ = ChargesToSave(charges_, e);
    modLocalDBData::SaveActualCharges(HospNum_, idNum_, charges_);
}

bool frmDataEntry::CheckAmounts() {
    // Each amount the save reads, with the caption the clerk sees beside it.
    QList<std::pair<QString, QString>> amounts;
    const auto caption = [](const QString& text) {
        // Trimming comes first so that a colon followed by spaces still counts as the last
        // character: "Total: " becomes "Total".
        return text.trimmed().remove(QRegularExpression(":$"));
    };
    const QLabel* consumption[] = {ui->lblConsumptionBenefits_0, ui->lblConsumptionBenefits_1,
                                   ui->lblConsumptionBenefits_2};
    for (size_t i = 0; i < txtConsumptionBenefits.size(); ++i)
        amounts << std::pair{txtConsumptionBenefits[i]->text(), caption(consumption[i]->text())};
    const QLabel* purchases[] = {ui->lblPurchases_0, ui->lblPurchases_1};
    for (size_t i = 0; i < txtPurchases.size(); ++i)
        amounts << std::pair{txtPurchases[i]->text(), caption(purchases[i]->text())};
    const CellEditSheet& pay = *gePHICCoPay;
    // Only the columns from the actual charges to the amount left are checked; the payer marks to
    // their right are not amounts.
    for (int r : {kHciRow, kPfRow})
        for (int c = kPayActual; c <= kPayLeft; ++c)
            amounts << std::pair{pay.CellText(r, c), caption(pay.CellText(r, kPayLabel)) + ", " +
                                                         caption(pay.CellText(0, c))};
    const CellEditSheet& fees = *geDoctors;
    for (int r = 1; r < fees.RowCount(); ++r) {
        // A row without a doctor code is passed over, whatever its amount cells hold.
        if (fees.CellText(r, kDocCode).isEmpty()) continue;
        // Row 0 is the header, so the number given for an unlabelled row counts from 1: the third
        // doctor is "Doctor row 3".
        const QString row = fees.CellText(r, kDocLabel).isEmpty()
                                ? QString("Doctor row %1").arg(r)
                                : caption(fees.CellText(r, kDocLabel));
        for (int c = kDocActual; c <= kDocPatient; ++c)
            amounts << std::pair{fees.CellText(r, c), row + ", " + caption(fees.CellText(0, c))};
    }
    // The first bad amount ends the check, so the clerk gets one message at a time, in the order
    // collected: consumption, purchases, co-pay, doctors.
    for (const auto& [text, where] : amounts) {
        if (IsAmountText(text)) continue;
        platform::ui::exclamation(
            QString("\"%1\" in %2 is not an amount: type digits and at most one decimal point. "
                    "Nothing was saved.")
                .arg(text, where));
        return false;
    }
    return true;
}

}  // namespace eclaims
