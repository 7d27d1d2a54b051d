/*
 * Decides which batch and claim are current and, from that, which buttons may be used. Display
 * loads the batches and chooses the first; the batch list's row handler then loads its claims, and
 * the claim list's row handler loads the stored receipt. Button states follow from the mode, the
 * preview right, the cells of the claim rows and CurrentReceipt_, so the receipt must be loaded
 * before the buttons are judged. Both lists keep one blank row at the end, and every loop over
 * claims relies on it.
 */
#include "eclaims/transmission/gui/frmElectronicClaimSubmission.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/host_objects.h"
#include "eclaims/hospitaldb/batches.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "ui_frmElectronicClaimSubmission.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

// A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel and the window is 1000 by 534 pixels.
constexpr int kWidthTwips = 15000;
constexpr int kHeightTwips = 8010;

// Bars separate the columns; the captions land in row 0, where setupGrid reads them back to
// measure them.
constexpr const char* kBatchFormat = "<|<Transmittal #";
// Width 0 keeps the running number in column 0 out of sight.
const QList<int> kBatchWidths{0, 1700};
constexpr const char* kClaimFormat =
    "<|<Admission #|<Patient Name|<Confinement Period|<Member Number|<Member Name"
    "|<w/Documents?|<w/FinalCall?|<Claim Series Lhio";
// One width per caption, in the order of ClaimColumn; a new column needs an entry in the format,
// here, in the enum and in the cells of LoadClaimList.
const QList<int> kClaimWidths{300, 1100, 2300, 1900, 1500, 2300, 1300, 1300, 2600};

// Holds the mark as a number beside the icon, since an icon cannot be read back as a mark.
constexpr int kMarkRole = Qt::UserRole + 1;

// The two marks, drawn here: an amber ring for a pending claim, a green disc with a white tick
// for a processed one.
QPixmap markPicture(int mark) {
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (mark == frmElectronicClaimSubmission::kProcessed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x9D, 0x3A));
        p.drawEllipse(1, 1, 12, 12);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(4, 7, 6, 10);
        p.drawLine(6, 10, 10, 4);
    } else {
        p.setPen(QPen(QColor(0xE0, 0x8A, 0x00), 2));
        p.setBrush(QColor(0xFF, 0xE0, 0x90));
        // The pen is 2 wide and centred on the outline, so the ring measures 10 + 2 = 12 across,
        // the same as the disc.
        p.drawEllipse(2, 2, 10, 10);
    }
    return pm;
}

// Leaves a list with its heading and one blank row. The loaders fill the blank row and append
// another, so three entries take Rows from 2 to 5 and the filled rows are 1 to Rows - 2.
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
        // The needed width is in pixels, hence Qt's own columnWidth and setColumnWidth here. A
        // designed width of 0 is skipped, or the caption margin alone would bring a hidden column
        // into view.
        if (widths[c] > 0 && grid.columnWidth(c) < needed) grid.setColumnWidth(c, needed);
    }
}

}  // namespace

frmElectronicClaimSubmission::frmElectronicClaimSubmission(QWidget* parent)
    : ModalWindow("frmElectronicClaimSubmission", "Electronic Claim Submission", kWidthTwips,
                  kHeightTwips, parent),
      ui(std::make_unique<Ui::frmElectronicClaimSubmission>()) {
    ui->setupUi(this);
    resize(Twips(kWidthTwips), Twips(kHeightTwips));
    // The order must match ClaimLabel, which indexes this array.
    lblClaim = {ui->lblClaim_0, ui->lblClaim_1, ui->lblClaim_2, ui->lblClaim_3,
                ui->lblClaim_4, ui->lblClaim_5, ui->lblClaim_6};
    imgLegend = {ui->imgLegend_0, ui->imgLegend_1};
    // Button 1 is batch mode: IsBatchMode reads it, and the index passed to optSubmitType_Click is
    // the position here.
    optSubmitType = {ui->optSubmitType_0, ui->optSubmitType_1};
    cmbMemberType = ui->cmbMemberType;
    dtpTransmittalDate = ui->dtpTransmittalDate;
    cmdDisplay = ui->cmdDisplay;
    grdBatchList = ui->grdBatchList;
    grdClaimList = ui->grdClaimList;
    cmdGenerate = ui->cmdGenerate;
    cmdSubmit = ui->cmdSubmit;
    cmdClaimMapping = ui->cmdClaimMapping;
    cmdMigrate = ui->cmdMigrate;
    cmdImport = ui->cmdImport;
    cmdExit = ui->cmdExit;
    txtReceipt = ui->txtReceipt;
    fraWait = new WaitFrame(this);

    // The index is itself the Mark value, so the legend shows the same pictures setMark puts into
    // the rows.
    for (int i = 0; i < 2; ++i) imgLegend[i]->setPixmap(markPicture(i));
    cmdGenerate->setEnabled(false);
    cmdSubmit->setEnabled(false);
    cmdClaimMapping->setEnabled(false);
    // Qt does not let a section shrink below the header's minimum size; 1 lets the designed widths
    // hold, such as the mark column's 300 twips, 20 pixels at 96 dpi.
    grdBatchList->horizontalHeader()->setMinimumSectionSize(1);
    grdClaimList->horizontalHeader()->setMinimumSectionSize(1);
    grdClaimList->setIconSize(QSize(14, 14));

    namespace mcu = modControlUtility;
    mcu::FieldBehaviour::install(cmbMemberType, {.mode = mcu::kAnyKeys, .toUpper = true});
    mcu::FieldBehaviour::install(dtpTransmittalDate,
                                 {.highlight = false, .enterToTab = true, .filterKeys = false});

    connectGuarded(cmdDisplay, this, &frmElectronicClaimSubmission::cmdDisplay_Click);
    // Each list's handler follows its current row, however the row was reached.
    connectGuarded(grdBatchList, &FlexGrid::CurrentRowChanged, this,
                   &frmElectronicClaimSubmission::grdBatchList_Click);
    connectGuarded(grdClaimList, &FlexGrid::CurrentRowChanged, this,
                   &frmElectronicClaimSubmission::ClaimRowSelected);
    for (int i = 0; i < 2; ++i)
        connectGuarded(optSubmitType[i], this, &frmElectronicClaimSubmission::optSubmitType_Click,
                       i);
    connectGuarded(cmdGenerate, this, &frmElectronicClaimSubmission::cmdGenerate_Click);
    connectGuarded(cmdSubmit, this, &frmElectronicClaimSubmission::cmdSubmit_Click);
    connectGuarded(cmdClaimMapping, this, &frmElectronicClaimSubmission::cmdClaimMapping_Click);
    connectGuarded(cmdMigrate, this, &frmElectronicClaimSubmission::cmdMigrate_Click);
    connectGuarded(cmdImport, this, &frmElectronicClaimSubmission::cmdImport_Click);
    connectGuarded(cmdExit, this, &frmElectronicClaimSubmission::cmdExit_Click);

    SetupBatchGrid();
    SetupClaimGrid();
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
frmElectronicClaimSubmission::~frmElectronicClaimSubmission() = default;

void frmElectronicClaimSubmission::Form_Load() {
    InitializeForm();
}

// Can be run again: the date returns to today and the lists are emptied, but a filled member type
// list keeps its entries and choice.
void frmElectronicClaimSubmission::InitializeForm() {
    dtpTransmittalDate->setDate(platform::os::today());
    if (cmbMemberType->count() == 0) {
        const auto all = requireHost(gMedicareType).AllTypes();
        const int count = all ? all->count() : 0;
        // The order of the entries matters: MemberTypeCode sends the position from 1 to the
        // database, so the third entry is code 3. An empty list gives index -1 and thus code 0.
        for (int i = 1; i <= count; ++i) cmbMemberType->addItem(all->item(i)->TypeName());
        if (count > 0) cmbMemberType->setCurrentIndex(0);
    }
    // The switch only hides the count labels; their texts are still kept up to date.
    const bool counters = ProgramSettings().IsProgramSettingExists(SubmissionCountersSwitch);
    for (int i : {kProcessedCount, kPendingCount, kClaimCount}) lblClaim[i]->setVisible(counters);
    SetupBatchGrid();
    SetupClaimGrid();
}

void frmElectronicClaimSubmission::SetupBatchGrid() {
    setupGrid(*grdBatchList, 2, kBatchFormat, kBatchWidths);
}

void frmElectronicClaimSubmission::SetupClaimGrid() {
    setupGrid(*grdClaimList, 9, kClaimFormat, kClaimWidths);
}

void frmElectronicClaimSubmission::cmdDisplay_Click() {
    LoadTransmittalBatches();
    setReceiptText(QString());
    // These resets must follow the load: choosing the first batch there runs grdBatchList_Click,
    // which may have enabled Preview or Submit.
    cmdGenerate->setEnabled(false);
    cmdSubmit->setEnabled(false);
    cmdClaimMapping->setEnabled(false);
}

void frmElectronicClaimSubmission::LoadTransmittalBatches() {
    const QStringList batches = db::GetTransmittalBatches(
        QString::number(MemberTypeCode()), dtpTransmittalDate->date().toString("MM/dd/yyyy"));
    // A failed read gives no list at all: both lists are left empty, as for a day without
    // batches.
    SetupBatchGrid();
    // The claims shown belong to the former batch, so they go even when the new day has none.
    SetupClaimGrid();
    // A first entry that is empty means no batches, so no row is filled or chosen.
    if (batches.isEmpty() || batches[0].isEmpty()) return;
    for (int k = 1; k <= batches.size(); ++k) {
        grdBatchList->setTextMatrix(k, 0, QString::number(k));
        grdBatchList->setTextMatrix(k, 1, batches[k - 1]);
        grdBatchList->setRows(grdBatchList->Rows() + 1);
    }
    grdBatchList->setFocus();
    // Makes the first batch current, and its row handler loads the claims.
    grdBatchList->chooseRow(1);
}

void frmElectronicClaimSubmission::grdBatchList_Click() {
    // Reset first, because LoadClaimList returns early on a failed read or a batch without claims
    // and would leave the last batch's counts.
    for (int i : {kProcessedCount, kPendingCount, kClaimCount}) lblClaim[i]->setText("0");
    // Preview asks for the preview right in either mode.
    const bool mayPreview = UserAccessRights().CanAccess(XmlPreviewRight);
    // Set before LoadClaimList, which turns Preview off when the read fails; set afterwards, it
    // would undo that. In single mode Preview waits for a claim to be chosen.
    cmdGenerate->setEnabled(IsBatchMode() && mayPreview);
    cmdSubmit->setEnabled(false);
    cmdSubmit->setToolTip(QString());
    LoadClaimList();
    setReceiptText(QString());
    // The blank last row can become current too; it names no batch, so there is nothing to
    // preview.
    if (grdBatchList->CurrentText(1).isEmpty()) {
        cmdGenerate->setEnabled(false);
    } else if (IsBatchMode()) {
        // An empty claim list is never ready to go.
        const bool anyClaim = !grdClaimList->TextMatrix(1, kAdmission).isEmpty();
        if (anyClaim && AreAllClaimsReady()) cmdSubmit->setEnabled(true);
        if (anyClaim) cmdSubmit->setToolTip(BatchSubmitBlockers());
    }
}

void frmElectronicClaimSubmission::LoadClaimList() {
    const QList<BatchPatient> claims =
        db::GetBatchPatients(grdBatchList->CurrentText(1), QString::number(MemberTypeCode()),
                             dtpTransmittalDate->date().toString("MM/dd/yyyy"));
    // A failed read (no list) leaves the list empty and nothing to act on.
    SetupClaimGrid();
    if (claims.isEmpty()) {
        cmdGenerate->setEnabled(false);
        cmdSubmit->setEnabled(false);
        cmdClaimMapping->setEnabled(false);
        return;
    }
    // A first record without an admission number stands for a batch without claims; the count
    // stays 0.
    if (claims[0].AdmissionNum.isEmpty()) return;
    lblClaim[kClaimCount]->setText(QString::number(claims.size()));
    for (int k = 0; k < claims.size(); ++k) {
        const BatchPatient& c = claims[k];
        // The cells follow ClaimColumn from kAdmission on; cell 0 goes to column 1 because column
        // 0 holds the mark.
        const QStringList cells{c.AdmissionNum, c.PatientName,    c.ConfinementPeriod,
                                c.MemberNumber, c.MemberName,     c.WithDocuments,
                                c.IsFinal,      c.ClaimSeriesLhio};
        for (int col = 0; col < cells.size(); ++col)
            grdClaimList->setTextMatrix(k + 1, col + 1, cells[col]);
        grdClaimList->setRows(grdClaimList->Rows() + 1);
    }
    UpdateClaimCounters();
}

// Recounts from the series column: five claims of which three have a series show 3 processed and 2
// pending. Submission and mapping call it after writing a series, which turns that row's ring into
// a disc.
void frmElectronicClaimSubmission::UpdateClaimCounters() {
    lblClaim[kProcessedCount]->setText("0");
    lblClaim[kPendingCount]->setText("0");
    int processed = 0;
    int pending = 0;
    // The marks are set without moving the current row: a list just loaded has no claim
    // chosen, so that the buttons and the highlight agree.
    for (int k = 1; k <= grdClaimList->Rows() - 2; ++k) {
        if (!grdClaimList->TextMatrix(k, kClaimSeries).trimmed().isEmpty()) {
            lblClaim[kProcessedCount]->setText(QString::number(++processed));
            setMark(k, kProcessed);
        } else {
            lblClaim[kPendingCount]->setText(QString::number(++pending));
            setMark(k, kPending);
        }
    }
}

void frmElectronicClaimSubmission::setMark(int row, Mark mark) {
    // Qt's item rows leave out the heading, so list row 1 is item row 0. Writing an empty text
    // creates the cell that is to carry the icon.
    if (!grdClaimList->item(row - 1, kMark)) grdClaimList->setTextMatrix(row, kMark, QString(""));
    QTableWidgetItem* cell = grdClaimList->item(row - 1, kMark);
    if (!cell) return;
    cell->setIcon(QIcon(markPicture(mark)));
    cell->setData(kMarkRole, int(mark));
}

int frmElectronicClaimSubmission::MarkOf(int row) const {
    const QTableWidgetItem* cell = grdClaimList->item(row - 1, kMark);
    // A row that never got a mark, such as the blank last one, answers -1.
    if (!cell || !cell->data(kMarkRole).isValid()) return -1;
    return cell->data(kMarkRole).toInt();
}

void frmElectronicClaimSubmission::ClaimRowSelected() {
    const QString idNum = grdClaimList->CurrentText(kAdmission);
    const QString documents = grdClaimList->CurrentText(kWithDocuments);
    const QString finalCall = grdClaimList->CurrentText(kFinalCall);
    const QString series = grdClaimList->CurrentText(kClaimSeries);
    // Comes before the button rules because it fills CurrentReceipt_, whose ticket number they
    // test. A claim with a series has its receipt looked up with FromClaims set.
    ShowReceipt(idNum, !series.isEmpty());
    // In batch mode the buttons belong to the batch, so choosing a claim only shows its receipt.
    if (IsBatchMode()) return;
    if (idNum.isEmpty()) {
        cmdGenerate->setEnabled(false);
        cmdSubmit->setEnabled(false);
        cmdClaimMapping->setEnabled(false);
        return;
    }
    cmdGenerate->setEnabled(UserAccessRights().CanAccess(XmlPreviewRight));
    if (finalCall == "NO" || documents == "NO") {
        cmdSubmit->setEnabled(false);
    } else if (!series.isEmpty()) {
        // A series means the claim has been sent and mapped, so neither action is left.
        cmdSubmit->setEnabled(false);
        cmdClaimMapping->setEnabled(false);
    } else if (!CurrentReceipt_.ReceiptTicketNumber.isEmpty()) {
        // A ticket without a series means uploaded but not yet mapped: sending again is barred,
        // and the mapping button can ask for the series with that ticket.
        cmdSubmit->setEnabled(false);
        cmdClaimMapping->setEnabled(true);
    } else {
        cmdSubmit->setEnabled(true);
    }
}

// With no claims the loop finds nothing and the answer is true, so the caller checks for a first
// claim itself.
bool frmElectronicClaimSubmission::AreAllClaimsReady() const {
    for (int k = 1; k <= grdClaimList->Rows() - 2; ++k) {
        if (grdClaimList->TextMatrix(k, kWithDocuments) != "YES") return false;
        if (grdClaimList->TextMatrix(k, kFinalCall) != "YES") return false;
        if (!grdClaimList->TextMatrix(k, kClaimSeries).isEmpty()) return false;
    }
    return true;
}

// Repeats the three tests of AreAllClaimsReady; change both together, or the tooltip and the
// button will disagree. A claim lacking both flags reads "<admission>: no supporting documents, no
// final eligibility call".
QString frmElectronicClaimSubmission::BatchSubmitBlockers() const {
    QStringList lines;
    for (int k = 1; k <= grdClaimList->Rows() - 2; ++k) {
        QStringList why;
        if (grdClaimList->TextMatrix(k, kWithDocuments) != "YES") why << "no supporting documents";
        if (grdClaimList->TextMatrix(k, kFinalCall) != "YES") why << "no final eligibility call";
        const QString series = grdClaimList->TextMatrix(k, kClaimSeries);
        if (!series.isEmpty()) why << "already sent (claim series " + series + ")";
        if (!why.isEmpty())
            lines << grdClaimList->TextMatrix(k, kAdmission) + ": " + why.join(", ");
    }
    if (lines.isEmpty()) return QString();
    return "The batch cannot be submitted until every claim has its documents and a final "
           "eligibility call, and none has been sent:\n" +
           lines.join("\n");
}

bool frmElectronicClaimSubmission::IsBatchMode() const {
    return optSubmitType[1]->isChecked();
}

void frmElectronicClaimSubmission::optSubmitType_Click(int Index) {
    // Only the change to batch mode acts here: it goes back to the first batch, whichever was
    // current, so that the row handler judges the buttons for the whole batch.
    if (Index != 1) return;
    grdBatchList->setFocus();
    grdBatchList->chooseRow(1);
}

// Handed with HideWaitFrame to the online check as a pair of callbacks; the longer runs use
// WaitScope on the same frame.
void frmElectronicClaimSubmission::ShowWaitFrame() {
    fraWait->showWait();
}

void frmElectronicClaimSubmission::HideWaitFrame() {
    fraWait->hideWait();
}

void frmElectronicClaimSubmission::setReceiptText(const QString& text) {
    // The text is kept apart because the box gets plain line feeds, while ReceiptText must return
    // the CR LF endings. The replacement works on a copy, as QString::replace changes its object.
    receiptText_ = text;
    txtReceipt->setPlainText(QString(text).replace("\r\n", "\n"));
}

void frmElectronicClaimSubmission::cmdExit_Click() {
    reject();
}

void frmElectronicClaimSubmission::Open() {
    // Declared before the window is shown, so its destructor runs after ShowModal returns, or when
    // an exception leaves it.
    ReleaseOnExit<frmElectronicClaimSubmission> release;
    frmElectronicClaimSubmission::instance().ShowModal();
}

}  // namespace eclaims
