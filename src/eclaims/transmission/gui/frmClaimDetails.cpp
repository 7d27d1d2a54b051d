/*
 * Shows the status details of one claim in a modal window. Open picks the claim by its series,
 * stores the three texts in the shared instance, loads the window, turns the status into a detail
 * kind, passes on the one list that kind needs and has InitClaimDetailsGrid lay it out. For a
 * returned claim, the current row of the upper grid decides which requirements the lower grid
 * lists, linked by a hidden index column. The order matters: loading copies the stored texts into
 * the boxes, and the returned layout reads the series back from its box as the key of the stored
 * reasons.
 */
#include "eclaims/transmission/gui/frmClaimDetails.h"

#include <QHeaderView>

#include "eclaims/documents/documents.h"
#include "eclaims/hospitaldb/claimstatus.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/widgets/window_common.h"
#include "ui_frmClaimDetails.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

// The window opens at kHeightTwips; the returned layout raises the height to kReturnHeightTwips,
// which makes room for the requirements grid.
constexpr int kWidthTwips = 9390;
constexpr int kHeightTwips = 7875;
constexpr int kReturnHeightTwips = 10650;

// The first three are also the status texts compared in DetailKindOf; "PAYMENT" is not a status
// but the common kind of three of them.
constexpr const char* kInProcess = "IN PROCESS";
constexpr const char* kReturn = "RETURN";
constexpr const char* kDenied = "DENIED";
constexpr const char* kPayment = "PAYMENT";

constexpr const char* kRequirementsFormat = "<|<REQUIREMENTS";
const QList<int> kRequirementsWidths{300, 10000};

// Leaves the grid with its title row and one empty row at index 1, the state appendRow expects for
// its first item.
void setupGrid(FlexGrid& grid, int cols, const QString& format, const QList<int>& widths) {
    grid.Clear();
    grid.setRedraw(true);
    grid.setCols(cols);
    grid.setRows(2);
    grid.setFormatString(format);
    // A shown column is at least as wide as its caption, which this platform's font may draw
    // wider than the designed width.
    const QFontMetrics metrics = grid.horizontalHeader()->fontMetrics();
    for (int c = 0; c < widths.size(); ++c) {
        grid.setColWidth(c, widths[c]);
        const int needed = metrics.horizontalAdvance(grid.TextMatrix(0, c)) + 12;
        // A width of 0 hides a column, so it is left out here; widening it to its caption would
        // reveal the Counter column of the returned layout.
        if (widths[c] > 0 && grid.columnWidth(c) < needed) grid.setColumnWidth(c, needed);
    }
}

// Writes one item's cells into the next row and adds the row below it.
void appendRow(FlexGrid& grid, int row, const QStringList& cells) {
    // Column 0 stays blank, so cells[0] lands in column 1. The target row must already exist,
    // which holds because the row for the next item is added afterwards: three items turn the two
    // starting rows into five, the title, the items and an empty last row.
    for (int c = 0; c < cells.size(); ++c) grid.setTextMatrix(row, c + 1, cells[c]);
    grid.setRows(grid.Rows() + 1);
}

// Packs the requirements into the single text stored with a deficiency, in list order: "A" and "B"
// become "A;B".
QString joinedRequirements(const ClaimDeficiency& d) {
    QStringList texts;
    for (const ClaimRequirement& r : d.Requirements) texts << r.Requirement;
    return texts.join(';');
}

}  // namespace

frmClaimDetails::frmClaimDetails(QWidget* parent)
    : ModalWindow("frmClaimDetails", "Claim Details", kWidthTwips, kHeightTwips, parent),
      ui(std::make_unique<Ui::frmClaimDetails>()) {
    ui->setupUi(this);
    resize(Twips(kWidthTwips), Twips(kHeightTwips));
    Label1 = ui->Label1;
    Label2 = {ui->Label2_0, ui->Label2_1, ui->Label2_2};
    txtClaimInfo = {ui->txtClaimInfo_0, ui->txtClaimInfo_1, ui->txtClaimInfo_2, ui->txtClaimInfo_3};
    fraInformation = ui->fraInformation;
    fraDetails = ui->fraDetails;
    fraRequirements = ui->fraRequirements;
    fraButtons = ui->fraButtons;
    grdClaimDetails = ui->grdClaimDetails;
    grdRequirements = ui->grdRequirements;
    cmdViewDoc = ui->cmdViewDoc;
    cmdClose = ui->cmdClose;

    // These parts belong to particular cases: the payment total, the requirements of a returned
    // claim and the documents button. They stay hidden until the layout or Form_Load shows them.
    Label2[2]->hide();
    txtClaimInfo[kOthers]->hide();
    fraRequirements->hide();
    cmdViewDoc->hide();
    grdClaimDetails->horizontalHeader()->setMinimumSectionSize(1);
    grdRequirements->horizontalHeader()->setMinimumSectionSize(1);
    grdClaimDetails->setMinimumHeight(Twips(5145) - 40);

    // A deficiency's requirements follow the current row, however it was reached.
    connectGuarded(grdClaimDetails, &FlexGrid::CurrentRowChanged, this,
                   &frmClaimDetails::grdClaimDetails_Click);
    connectGuarded(cmdViewDoc, this, &frmClaimDetails::cmdViewDoc_Click);
    connectGuarded(cmdClose, this, &frmClaimDetails::cmdClose_Click);
}

frmClaimDetails::~frmClaimDetails() = default;

void frmClaimDetails::Form_Load() {
    if (formLoaded_) return;
    formLoaded_ = true;
    // A claim of another provider, registered for RTH, has no admission here: its documents
    // are only looked at.
    if (db::GetAdmissionOfClaimSeries(ClaimSeriesLhio_).isEmpty()) cmdViewDoc->show();
    txtClaimInfo[kSeries]->setText(ClaimSeriesLhio_);
    txtClaimInfo[kPatient]->setText(PatientName_);
    txtClaimInfo[kStatus]->setText(ClaimStatus_);
}

// The comparison is exact, including case. An empty result makes Open skip the grid layout, so the
// window shows just the three texts.
QString frmClaimDetails::DetailKindOf(const QString& status) {
    if (status == kInProcess || status == kReturn || status == kDenied) return status;
    if (status == "WITH VOUCHER" || status == "WITH CHEQUE" || status == "VOUCHERING")
        return kPayment;
    return QString();
}

// Needs the matching list set and the window loaded beforehand.
void frmClaimDetails::InitClaimDetailsGrid(const QString& kind) {
    FlexGrid& grid = *grdClaimDetails;
    if (kind == kReturn) {
        Label2[2]->hide();
        txtClaimInfo[kOthers]->hide();
        fraRequirements->show();
        resize(width(), Twips(kReturnHeightTwips));
        setupGrid(*grdRequirements, 2, kRequirementsFormat, kRequirementsWidths);
        setupGrid(grid, 3, "<|<Counter<|<DEFICIENCY", {300, 0, 10000});
        // Without deficiencies the method ends before the delete, so reasons stored earlier for
        // this series are kept.
        if (ReturnDetails.isEmpty()) return;
        const QString series = txtClaimInfo[kSeries]->text();
        // The old reasons go first, so that opening the same claim again replaces them instead of
        // adding to them.
        db::DeleteRthReasons(series);
        for (int i = 0; i < ReturnDetails.size(); ++i) {
            const ClaimDeficiency& d = ReturnDetails[i];
            // The zero-based index goes into the zero-width Counter column, where
            // grdClaimDetails_Click reads it: row 1 holds "0" and row 2 holds "1".
            appendRow(grid, i + 1, {QString::number(i), d.Deficiency});
            // A deficiency without requirements is shown but not stored.
            if (!d.Requirements.isEmpty())
                db::SaveRthReason(series, d.Deficiency, joinedRequirements(d));
        }
    } else if (kind == kPayment) {
        Label2[2]->setText("Total Claim Amount Paid : ");
        Label2[2]->show();
        txtClaimInfo[kOthers]->setText(Payment.TotalClaimAmountPaid);
        txtClaimInfo[kOthers]->show();
        setupGrid(grid, 8,
                  "<|<Voucher No|<Voucher Date|<Check No|<Check Date|<Check Amount|<Claim Amount"
                  "|<Claim Payee Name",
                  {300, 1500, 1300, 1500, 1100, 1300, 1300, 2000});
        for (int i = 0; i < Payment.Payee.size(); ++i) {
            const ClaimPaymentPayee& p = Payment.Payee[i];
            // The seven cells must follow the order of the seven captions after the blank first
            // one.
            appendRow(grid, i + 1,
                      {p.voucherNo, p.VoucherDate, p.CheckNo, p.CheckDate, p.CheckAmount,
                       p.ClaimAmount, p.ClaimPayeeName});
        }
    } else if (kind == kInProcess) {
        setupGrid(grid, 3, "<|<Process Date|<Process Stage", {300, 3000, 5000});
        for (int i = 0; i < ProcessTrail.size(); ++i)
            appendRow(grid, i + 1, {ProcessTrail[i].ProcessDate, ProcessTrail[i].ProcessStage});
    } else if (kind == kDenied) {
        setupGrid(grid, 2, "<|<REASON", {300, 8000});
        for (int i = 0; i < DeniedReasons.size(); ++i)
            appendRow(grid, i + 1, {DeniedReasons[i].Reason});
    }
}

void frmClaimDetails::grdClaimDetails_Click() {
    // The lower grid is emptied before the index is checked, so a row without a deficiency leaves
    // no requirements of the previous row behind.
    setupGrid(*grdRequirements, 2, kRequirementsFormat, kRequirementsWidths);
    bool isNumber = false;
    const int index = grdClaimDetails->CurrentText(1).trimmed().toInt(&isNumber);
    // The title row, the trailing empty row and the other layouts hold no deficiency index.
    if (!isNumber || index < 0 || index >= ReturnDetails.size()) return;
    const QList<ClaimRequirement>& requirements = ReturnDetails[index].Requirements;
    for (int j = 0; j < requirements.size(); ++j)
        appendRow(*grdRequirements, j + 1, {requirements[j].Requirement});
}

void frmClaimDetails::cmdViewDoc_Click() {
    SupportingDocumentsInput in;
    // A series without admission has no hospital or admission number to give, so the series itself
    // fills both keys.
    in.HospNum = ClaimSeriesLhio_;
    in.idNum = ClaimSeriesLhio_;
    in.FromOtherProvider = true;
    in.ViewOnly = true;
    SupportingDocumentsWindow.Open(in);
}

void frmClaimDetails::cmdClose_Click() {
    close();
}

void frmClaimDetails::Open(const QString& claimSeries, const QString& patientName,
                           const QString& status, const QList<ClaimInfo>& claims) {
    // The lists shown are those of the claim whose series the window shows, and no other's.
    ClaimInfo claim;
    // An empty series matches nothing and leaves the claim blank. The loop runs to the end, so the
    // last of several claims with the same series is used.
    for (const ClaimInfo& c : claims)
        if (!claimSeries.isEmpty() && c.ClaimSeriesLhio == claimSeries) claim = c;
    // Declared before the instance is used, so the release happens on leaving this function, also
    // when something below throws.
    ReleaseOnExit<frmClaimDetails> release;
    frmClaimDetails& w = instance();
    w.setClaimSeriesLhio(claimSeries);
    w.setPatientName(patientName);
    w.setClaimStatus(status);
    // The window loads before its grid is first laid out.
    w.Load();
    const QString kind = DetailKindOf(status);
    if (kind == kInProcess) w.SetProcessTrail(claim.Trail);
    if (kind == kReturn) w.SetReturnDetails(claim.Deficiencies);
    if (kind == kDenied) w.SetDeniedReasons(claim.DenialReasons);
    if (kind == kPayment) w.SetPayment(claim.Payment);
    if (!kind.isEmpty()) w.InitClaimDetailsGrid(kind);
    w.ShowModal();
}

}  // namespace eclaims
