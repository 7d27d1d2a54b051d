#pragma once
// "Charges": one claim of a voucher answer with what the voucher pays for it, one line per
// payee. The voucher details window hands it the claim and shows it modally; it only shows
// what it was given, calls no service and stores nothing.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>

#include "eclaims/records/ws_records.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmVoucherCharges;
}

namespace eclaims {

class FlexGrid;

class frmVoucherCharges : public ModalWindow {
    Q_OBJECT
  public:
    // Indices of txtInfo and lblInfo.
    enum InfoBox { kSeries = 0, kPatient = 1, kConfinement = 2, kReceived = 3, kRefiled = 4 };

    explicit frmVoucherCharges(QWidget* parent = nullptr);
    ~frmVoucherCharges() override;

    // Keeps a copy of the claim; shown when the window loads.
    void SetVoucherClaim(const ClaimInfo& claim) { claim_ = claim; }

    // Fills the window from the kept claim.
    void Form_Load() override;
    void cmdAction_Click(int index);

    QGroupBox* fraClaimInformation = nullptr;
    std::array<QLabel*, 5> lblInfo{};
    std::array<QLineEdit*, 5> txtInfo{};
    FlexGrid* grdCharges = nullptr;
    std::array<QPushButton*, 1> cmdAction{};

  private:
    void FillClaimInformation();
    void InitChargesGrid();
    void FillChargesGrid();

    std::unique_ptr<Ui::frmVoucherCharges> ui;
    ClaimInfo claim_;
};

}  // namespace eclaims
