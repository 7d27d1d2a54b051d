/*
 * Shows one claim in text boxes and lists its charges in a grid. The opener hands the claim over
 * before the window loads; loading fills the boxes, lays the grid out and then appends one row per
 * charge. The grid's headings, its widths and the cells of a row are parallel lists matched by
 * position, so a column that moves must move in each of them.
 */
#include "eclaims/transmission/gui/frmVoucherCharges.h"

#include "eclaims/common/modUtils.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/window_common.h"
#include "ui_frmVoucherCharges.h"

namespace eclaims {

namespace {

// A twip is 1/1440 inch, so 12600 by 6900 twips is 8.75 by about 4.8 inches.
constexpr int kWidthTwips = 12600;
constexpr int kHeightTwips = 6900;

const LookupLayout kChargesGrid{
    "<|<Payee Type|<Payee Code|<Payee Name|<RMBD|<DRUGS|<XRAY|<OPRM|<SP Fee|<GP Fee|<SUR Fee"
    "|<ANES Fee|<Gross Amount|<Tax Amount|<Net Amount",
    {300, 1500, 2600, 1900, 1300, 1300, 1300, 1300, 1300, 1300, 1300, 1300, 1300, 1300, 1300}};

// The insurer writes its dates in more than one form; the box shows them one way. A text that
// is no date is shown as it came.
QString slashDate(const QString& text) {
    const QDateTime date = modUtils::ParseDateText(text);
    // Qt reads MM as the month and mm as minutes; 5 March 2024 shows as 03/05/2024.
    return date.isValid() ? date.date().toString("MM/dd/yyyy") : text;
}

}  // namespace

frmVoucherCharges::frmVoucherCharges(QWidget* parent)
    : ModalWindow("frmVoucherCharges", "Charges", kWidthTwips, kHeightTwips, parent),
      ui(std::make_unique<Ui::frmVoucherCharges>()) {
    ui->setupUi(this);
    resize(Twips(kWidthTwips), Twips(kHeightTwips));
    fraClaimInformation = ui->fraClaimInformation;
    lblInfo = {ui->lblInfo_0, ui->lblInfo_1, ui->lblInfo_2, ui->lblInfo_3, ui->lblInfo_4};
    // The place in the array is the InfoBox index, so txtInfo_2 must stay the confinement box.
    txtInfo = {ui->txtInfo_0, ui->txtInfo_1, ui->txtInfo_2, ui->txtInfo_3, ui->txtInfo_4};
    grdCharges = ui->grdCharges;
    PrepareLookupGrid(*grdCharges);
    cmdAction = {ui->cmdAction_0};
    connectGuarded(cmdAction[0], this, &frmVoucherCharges::cmdAction_Click, 0);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header merely
// declares that class.
frmVoucherCharges::~frmVoucherCharges() = default;

void frmVoucherCharges::Form_Load() {
    FillClaimInformation();
}

void frmVoucherCharges::cmdAction_Click(int index) {
    if (index == 0) close();
}

void frmVoucherCharges::FillClaimInformation() {
    const Person& patient = claim_.Patient.Patient;
    const ConfinementDates& stay = claim_.Patient.Confinement;
    txtInfo[kSeries]->setText(claim_.ClaimSeriesLhio);
    txtInfo[kPatient]->setText(modUtils::BuildFullName(patient.FirstName, patient.MiddleName,
                                                       patient.LastName, patient.Suffix));
    txtInfo[kConfinement]->setText(slashDate(stay.AdmissionDate) + " - " +
                                   slashDate(stay.DischargeDate));
    txtInfo[kReceived]->setText(claim_.ClaimDateReceived);
    txtInfo[kRefiled]->setText(claim_.ClaimDateRefile);
    // A text longer than its box then shows from its beginning.
    for (QLineEdit* box : txtInfo) box->setCursorPosition(0);
    InitChargesGrid();
    FillChargesGrid();
}

void frmVoucherCharges::InitChargesGrid() {
    LayOutLookupGrid(*grdCharges, kChargesGrid);
}

void frmVoucherCharges::FillChargesGrid() {
    // The blank first cell fills the narrow column without a heading; a claim without charges adds
    // no row.
    for (const VoucherClaimCharge& c : claim_.Charges)
        grdCharges->appendLookupRow({QString(), c.PayeeType, c.PayeeCode, c.PayeeName, c.RMBD,
                                     c.DRUGS, c.XRAY, c.OPRM, c.SPFee, c.GPFee, c.SURFee, c.ANESFee,
                                     c.GrossAmount, c.TaxAmount, c.NetAmount});
}

}  // namespace eclaims
