#pragma once
// "Voucher Details": looks one payment voucher of the insurer up by its number and shows the
// claims it pays (tab "CLAIMS") and its totals per payee (tab "SUMMARY"); the charges of one
// claim open in the charges window. Nothing is stored: the answer lives in the window until it
// closes.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <memory>

#include "eclaims/records/ws_records.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmVoucherDetails;
}

namespace eclaims {

class FlexGrid;
class WaitFrame;

class frmVoucherDetails : public ModalWindow {
    Q_OBJECT
  public:
    // Indices of cmdAction.
    enum Action { kViewCharges = 0, kClose = 1, kSearch = 2 };
    // Indices of txtSummaryInfo.
    enum SummaryBox { kTotalAmount = 0, kNumberOfClaims = 1 };
    // Tabs of voucherDetailTab.
    enum Tab { kClaimsTab = 0, kSummaryTab = 1 };

    explicit frmVoucherDetails(QWidget* parent = nullptr);
    ~frmVoucherDetails() override;

    // Both grids laid out, "&View Charges" off.
    void Form_Load() override;
    // "&View Charges", "&Close", "&Search".
    void cmdAction_Click(int index);
    // "&View Charges" on, and the claim taken, only for a row that shows a claim.
    void grdClaimList_Click();

    // Opens a new window modally and releases it after it has closed.
    static void Open();

    QGroupBox* fraSearch = nullptr;
    QGroupBox* fraVoucherDetails = nullptr;
    std::array<QLabel*, 6> Label1{};
    QLineEdit* txtSearchKey = nullptr;
    QLineEdit* txtVoucherNumber = nullptr;
    QLineEdit* txtVoucherDate = nullptr;
    QTabWidget* voucherDetailTab = nullptr;
    FlexGrid* grdClaimList = nullptr;
    std::array<QLineEdit*, 2> txtSummaryInfo{};
    FlexGrid* grdSummary = nullptr;
    std::array<QPushButton*, 3> cmdAction{};
    WaitFrame* fraWait = nullptr;

  private:
    void Search();
    void ViewCharges();
    void InitClaimListGrid();
    void InitSummaryGrid();
    void FillClaimList();
    void FillPayeeSummary();
    void FindSelectedClaim();
    void ShowWaitFrame();
    void HideWaitFrame();

    std::unique_ptr<Ui::frmVoucherDetails> ui;
    VoucherDetails voucher_;  // the last answer
    ClaimInfo selectedClaim_;
};

}  // namespace eclaims
