/*
 * Looks a voucher up by the typed number and shows the answer in two grids and a few text boxes. A
 * search first empties the window, then passes the online check, asks the service facade and fills
 * the grids from the kept answer. Moving through the claim list copies the matching claim out of
 * that answer, and the charges window gets this copy. The claim series in the current row links
 * the grid to the answer, so the grid and the answer have to stay in step.
 */
#include "eclaims/transmission/gui/frmVoucherDetails.h"

#include "eclaims/common/modUtils.h"
#include "eclaims/transmission/gui/frmVoucherCharges.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/webservice/online_check.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"
#include "ui_frmVoucherDetails.h"

namespace eclaims {

namespace {

constexpr int kWidthTwips = 12900;
constexpr int kHeightTwips = 8700;
// Where the wait frame waits, below the window's visible area.
const QPoint kWaitParkTwips(4080, 9000);

// Eight headings and eight widths; FillClaimList appends eight cells in the same order.
const LookupLayout kClaimListGrid{
    "<|<Claim Series Lhio|<Patient Name|<Confinement Period|<Member Number|<Claim Date Received"
    "|<Claim Date Refile|<Is Adjustment",
    {300, 1500, 2600, 1900, 1400, 1800, 2000, 2000}};

// Seventeen columns, matched by position with the cells FillPayeeSummary appends.
const LookupLayout kSummaryGrid{
    "<|<Check No|<Check Date|<Payee Type|<Payee Code|<Payee Name|<RMBD|<DRUGS|<XRAY|<OPRM"
    "|<SP Fee|<GP Fee|<SUR Fee|<ANES Fee|<Gross Amount|<Tax Amount|<Net Amount",
    {300, 1500, 1300, 1200, 1400, 2500, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1300, 1200,
     1300}};

// Must follow the place of Claim Series Lhio in kClaimListGrid: the text of this column is the key
// that leads from a row back to its claim.
constexpr int kSeriesColumn = 1;

}  // namespace

frmVoucherDetails::frmVoucherDetails(QWidget* parent)
    : ModalWindow("frmVoucherDetails", "Voucher Details", kWidthTwips, kHeightTwips, parent),
      ui(std::make_unique<Ui::frmVoucherDetails>()) {
    ui->setupUi(this);
    resize(Twips(kWidthTwips), Twips(kHeightTwips));
    fraSearch = ui->fraSearch;
    fraVoucherDetails = ui->fraVoucherDetails;
    Label1 = {ui->Label1_0, ui->Label1_1, ui->Label1_2, ui->Label1_3, ui->Label1_4, ui->Label1_5};
    txtSearchKey = ui->txtSearchKey;
    txtVoucherNumber = ui->txtVoucherNumber;
    txtVoucherDate = ui->txtVoucherDate;
    voucherDetailTab = ui->voucherDetailTab;
    grdClaimList = ui->grdClaimList;
    txtSummaryInfo = {ui->txtSummaryInfo_0, ui->txtSummaryInfo_1};
    grdSummary = ui->grdSummary;
    // The order is that of the Action enum, because the loop below passes the array position to
    // cmdAction_Click as the button's index.
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1, ui->cmdAction_2};
    fraWait = new WaitFrame(this, kWaitParkTwips);
    PrepareLookupGrid(*grdClaimList);
    PrepareLookupGrid(*grdSummary);

    // Letters are typed in upper case; Enter moves on to "&Search".
    modControlUtility::FieldBehaviour::install(
        txtSearchKey, {.mode = modControlUtility::kAnyKeys, .toUpper = true});

    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[i], this, &frmVoucherDetails::cmdAction_Click, i);
    // "&View Charges" follows the current row, however it was reached.
    connectGuarded(grdClaimList, &FlexGrid::CurrentRowChanged, this,
                   &frmVoucherDetails::grdClaimList_Click);
}

frmVoucherDetails::~frmVoucherDetails() = default;

void frmVoucherDetails::Form_Load() {
    InitClaimListGrid();
    InitSummaryGrid();
    cmdAction[kViewCharges]->setEnabled(false);
}

void frmVoucherDetails::cmdAction_Click(int index) {
    switch (index) {
        case kViewCharges:
            ViewCharges();
            break;
        case kClose:
            close();
            break;
        case kSearch:
            Search();
            break;
        default:
            break;
    }
}

// Runs in two stages: the results of the previous search go first, whatever happens next, and the
// window is filled again only after the facade has answered with a voucher number. The early
// returns therefore leave no old voucher beside a new search key.
void frmVoucherDetails::Search() {
    InitClaimListGrid();
    InitSummaryGrid();
    for (QLineEdit* box : {txtVoucherNumber, txtVoucherDate, txtSummaryInfo[kTotalAmount],
                           txtSummaryInfo[kNumberOfClaims]})
        box->clear();
    cmdAction[kViewCharges]->setEnabled(false);
    // Forgets the claim of the previous voucher, so ViewCharges cannot match it against a row.
    selectedClaim_ = ClaimInfo{};

    if (txtSearchKey->text().isEmpty()) {
        txtSearchKey->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The two callbacks let the check show and hide this window's wait frame. When it does not
    // pass, the facade is not called and the typed number stays in its box.
    if (!modUtils::PassesOnlineCheck({[this] { ShowWaitFrame(); }, [this] { HideWaitFrame(); }}))
        return;

    // Lives until the function returns, so it spans the service call, the early return below and
    // the filling of both grids.
    WaitScope wait(*fraWait);
    voucher_ = ServiceFacade().GetVoucherDetails(txtSearchKey->text());
    // A voucher the insurer does not know, or a failed call (reported by the facade), leaves
    // the window empty.
    if (voucher_.voucherNo.isEmpty()) return;
    // Reached only with a voucher in hand; after a failed search the number stays in the box and
    // can be corrected.
    txtSearchKey->clear();
    txtVoucherNumber->setText(voucher_.voucherNo);
    txtVoucherDate->setText(voucher_.VoucherDate);
    txtSummaryInfo[kTotalAmount]->setText(voucher_.Summary.TotalAmount);
    txtSummaryInfo[kNumberOfClaims]->setText(voucher_.Summary.NumberOfClaims);
    // voucher_ is already set here, so a change of the current row raised while the list fills is
    // looked up in the new answer.
    FillClaimList();
    FillPayeeSummary();
}

void frmVoucherDetails::grdClaimList_Click() {
    cmdAction[kViewCharges]->setEnabled(false);
    // Reset before the row is examined: a row without a series, or one that matches no claim, must
    // not leave the former row's claim selected.
    selectedClaim_ = ClaimInfo{};
    if (grdClaimList->CurrentText(kSeriesColumn).isEmpty()) return;
    cmdAction[kViewCharges]->setEnabled(true);
    FindSelectedClaim();
}

// The test for an empty series is needed beside the comparison: with no claim selected and no
// current row both texts are empty and would count as equal.
void frmVoucherDetails::ViewCharges() {
    // The charges are those of the claim shown as current, and of no other.
    if (grdClaimList->CurrentText(kSeriesColumn).isEmpty() ||
        selectedClaim_.ClaimSeriesLhio != grdClaimList->CurrentText(kSeriesColumn)) {
        platform::ui::information("Please select a claim.");
        return;
    }
    // The claim is handed over before ShowModal because the window fills itself from its copy when
    // it loads. The pointer releases the window on return, ahead of its parent.
    auto charges = std::make_unique<frmVoucherCharges>(this);
    charges->SetVoucherClaim(selectedClaim_);
    charges->ShowModal();
}

void frmVoucherDetails::InitClaimListGrid() {
    LayOutLookupGrid(*grdClaimList, kClaimListGrid);
}

void frmVoucherDetails::InitSummaryGrid() {
    LayOutLookupGrid(*grdSummary, kSummaryGrid);
}

void frmVoucherDetails::FillClaimList() {
    for (const ClaimInfo& c : voucher_.Claim) {
        const Person& p = c.Patient.Patient;
        grdClaimList->appendLookupRow(
            {QString(), c.ClaimSeriesLhio,
             modUtils::BuildFullName(p.FirstName, p.MiddleName, p.LastName, p.Suffix),
             c.Patient.Confinement.AdmissionDate + " - " + c.Patient.Confinement.DischargeDate,
             c.Pin, c.ClaimDateReceived, c.ClaimDateRefile, c.IsAdjustment});
    }
}

void frmVoucherDetails::FillPayeeSummary() {
    for (const VoucherPayeeSummary& p : voucher_.Summary.Payee)
        grdSummary->appendLookupRow({QString(), p.CheckNo, p.CheckDate, p.PayeeType, p.PayeeCode,
                                     p.PayeeName, p.RMBD, p.DRUGS, p.XRAY, p.OPRM, p.SPFee, p.GPFee,
                                     p.SURFee, p.ANESFee, p.GrossAmount, p.TaxAmount, p.NetAmount});
}

// Copies the first claim whose series equals that of the current row. Without a match
// selectedClaim_ stays as the caller reset it, and ViewCharges then asks for a claim.
void frmVoucherDetails::FindSelectedClaim() {
    const QString series = grdClaimList->CurrentText(kSeriesColumn);
    for (const ClaimInfo& c : voucher_.Claim) {
        if (c.ClaimSeriesLhio == series) {
            selectedClaim_ = c;
            return;
        }
    }
}

void frmVoucherDetails::ShowWaitFrame() {
    fraWait->showWait();
}

void frmVoucherDetails::HideWaitFrame() {
    fraWait->hideWait();
}

void frmVoucherDetails::Open() {
    frmVoucherDetails w;
    w.ShowModal();
}

}  // namespace eclaims
