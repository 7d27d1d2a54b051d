#include "eclaims/claimdoc/gui/frmXML.h"

#include <QHeaderView>
#include <QScopeGuard>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <optional>

#include "eclaims/common/globals.h"
#include "eclaims/common/host_objects.h"
#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"
#include "ui_frmXML.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

// The designed client area; menu mode uncovers the selection row by moving the lists and the
// buttons down by its height.
constexpr int kWidthTwips = 7080;
constexpr int kHeightTwips = 5910;
constexpr int kSelectionRowTwips = 1080;

// An empty date stands for 1 January 1900: no batch goes out that day.
constexpr const char* kNoDate = "01/01/1900";

// A grid's captions and the widths of its columns but the last, which takes the rest of the
// grid's width (its designed width, give or take what this platform's frames and scroll bars
// take), so that no scroll bar is needed across.
struct GridLayout {
    QString format;
    QList<int> widthsTwips;
    int columns() const { return int(format.count('|')) + 1; }
};
const GridLayout kBatchGrid{"<|<Transmittal #", {100}};  // the first column always empty
const GridLayout kPatientGrid{"<Admission #|<Patient", {1000}};

// The rows as the grid shows them: a NULL value as the empty text.
QString cellText(const platform::db::Recordset& rs, const QString& column) {
    const QVariant v = rs.value(column);
    return v.isNull() ? QString("") : v.toString();
}

// The distinct transmittal numbers, each behind an empty column, of the claims of the member
// type sent on the day that have a transmittal number and whose package's case type is not
// "0" (a claim without charges or without a package brings none). The statement gives the
// day's rows (and those stored in another layout); each is then read, so that a stored date
// that is no date fails the list that would hold it rather than dropping out unseen. Letter
// case aside, as the column compares, a number is listed once.
QList<QStringList> readBatches(const QString& transDate, qint16 medicType) {
    using platform::db::Connection;
    const QDate day = db::ParameterDay(transDate.isEmpty() ? QString(kNoDate) : transDate);
    platform::db::Params params{QString::number(int(medicType) + 1)};
    params << Connection::DayRangeParams(day);
    platform::db::Recordset rs = db::Db().OpenClient(
        "SELECT '' AS Blank, p.TransmittalNum AS TransmittalNum, p.TransDate AS TransDate "
        "FROM MEDICARE.tbMedPatient p "
        "INNER JOIN MEDICARE.tbMedActual a ON a.IdNum = p.IdNum "
        "INNER JOIN MEDICARE.tbMedPackage k ON k.packageID = a.PackageId "
        "WHERE p.MemberType = ? AND COALESCE(p.TransmittalNum, '') <> '' "
        "AND k.CaseType <> '0' AND " +
            Connection::DayCandidatesSql("p.TransDate"),
        params);
    QSet<QString> seen;
    QList<QStringList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        const QDateTime sent = db::ReadStoredDate(rs, "TransDate");
        if (!sent.isValid() || sent.date() != day) continue;
        const QString number = cellText(rs, "TransmittalNum");
        if (seen.contains(number.toUpper())) continue;
        seen.insert(number.toUpper());
        rows << QStringList{cellText(rs, "Blank"), number};
    }
    return rows;
}

// The claims of one transmittal number: the admission number and the patient's name as the
// database makes it ("LAST, FIRST M"); a name part the row lacks (NULL) is left out, not the
// whole name.
QList<QStringList> readClaims(const QString& transmittal) {
    platform::db::Recordset rs = db::Db().OpenClient(
        "SELECT p.IdNum AS IdNum, "
        "COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || "
        "COALESCE(substr(m.MiddleName, 1, 1), '') AS Patient "
        "FROM MEDICARE.tbMedPatient p "
        "INNER JOIN PATIENT_DATA.tbmaster m ON m.HospNum = p.HospNum "
        "WHERE p.TransmittalNum = ?",
        {transmittal});
    QList<QStringList> rows;
    for (; !rs.eof(); rs.moveNext())
        rows << QStringList{cellText(rs, "IdNum"), cellText(rs, "Patient")};
    return rows;
}

// A column is at least as wide as its caption, so that none is cut off.
void fitCaptions(FlexGrid& grid) {
    const QHeaderView* header = grid.horizontalHeader();
    const int margin = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    for (int c = 0; c < grid.Cols(); ++c) {
        const QString caption = grid.TextMatrix(0, c);
        if (caption.isEmpty()) continue;
        const int needed = header->fontMetrics().horizontalAdvance(caption) + margin;
        if (grid.columnWidth(c) < needed) grid.setColumnWidth(c, needed);
    }
}

// Shows the rows in the grid; without any, the grid keeps its header without captions and
// one empty row. With chooseFirst the first row is then chosen (none in an empty list), which
// runs the grid's row handler once; otherwise no row is current and nothing is announced (the
// claim list waits for a click, and the claim chosen before stays chosen).
void bindRows(FlexGrid& grid, const GridLayout& layout, const QList<QStringList>& rows,
              bool chooseFirst) {
    std::optional<QSignalBlocker> quiet(grid);  // the rows are announced once, below
    grid.setRedraw(false);
    if (rows.isEmpty()) {
        grid.Clear();
        grid.setRows(2);
        // A column without a caption of its own would show its number.
        for (int c = 0; c < grid.Cols(); ++c) grid.setTextMatrix(0, c, QString(""));
    } else {
        grid.setRows(int(rows.size()) + 1);
        grid.setFormatString(layout.format);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) grid.setTextMatrix(r + 1, c, rows[r][c]);
    }
    for (int c = 0; c < layout.widthsTwips.size(); ++c) grid.setColWidth(c, layout.widthsTwips[c]);
    grid.setColumnWidth(layout.columns() - 1, 1);  // stretched to the grid's width
    fitCaptions(grid);
    grid.setRedraw(true);
    if (!chooseFirst) {
        grid.clearCurrentRow();
        return;
    }
    quiet.reset();
    grid.chooseRow(1);
}

// A grid of the window before its first list: two columns, the header without captions and
// one empty row.
void prepareGrid(FlexGrid& grid, const GridLayout& layout) {
    PrepareLookupGrid(grid);
    // The batch grid's first column is narrower than a header section would otherwise be.
    grid.horizontalHeader()->setMinimumSectionSize(1);
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setCols(layout.columns());
    bindRows(grid, layout, {}, false);
}

}  // namespace

frmXML::frmXML(QWidget* parent)
    : ModalWindow("frmXML", "XML for Claims", kWidthTwips, kHeightTwips, parent),
      ui(std::make_unique<Ui::frmXML>()) {
    ui->setupUi(this);
    resize(Twips(kWidthTwips), Twips(kHeightTwips));
    fraSelection = ui->fraSelection;
    lblClaim = {ui->lblClaim_0, ui->lblClaim_1};
    dtpTransmittalDate = ui->dtpTransmittalDate;
    cmbMemberType = ui->cmbMemberType;
    cmdDisplay = ui->cmdDisplay;
    fraBatch = ui->fraBatch;
    grdBatch = ui->grdBatch;
    fraClaims = ui->fraClaims;
    grdPatient = ui->grdPatient;
    fraButtons = ui->fraButtons;
    cmdPerClaim = ui->cmdPerClaim;
    cmdGenerateXML = ui->cmdGenerateXML;
    cmdClose = ui->cmdClose;
    fraWait = new WaitFrame(this);

    // Host mode until the opener says otherwise: the lists cover the selection row.
    fraSelection->hide();
    prepareGrid(*grdBatch, kBatchGrid);
    prepareGrid(*grdPatient, kPatientGrid);

    connectGuarded(cmdDisplay, this, &frmXML::cmdDisplay_Click);
    // Each list's handler follows its current row, however the row was reached.
    connectGuarded(grdBatch, &FlexGrid::CurrentRowChanged, this, &frmXML::grdBatch_Click);
    connectGuarded(grdPatient, &FlexGrid::CurrentRowChanged, this, &frmXML::grdPatient_Click);
    connectGuarded(cmdGenerateXML, this, &frmXML::cmdGenerateXML_Click);
    connectGuarded(cmdPerClaim, this, &frmXML::cmdPerClaim_Click);
    connectGuarded(cmdClose, this, &frmXML::cmdClose_Click);
}

frmXML::~frmXML() = default;

void frmXML::Form_Load() {
    LoadMemberTypes();
    RefreshLists();
    if (LinkedMode_) {
        fraSelection->show();
        resize(width(), Twips(kHeightTwips + kSelectionRowTwips));
        cmbMemberType->setCurrentIndex(cmbMemberType->count() > 0 ? 0 : -1);
        dtpTransmittalDate->setDate(platform::os::today());
    }
}

void frmXML::LoadMemberTypes() {
    if (cmbMemberType->count() == 0) {
        const auto all = requireHost(gMedicareType).AllTypes();
        const int count = all ? all->count() : 0;
        for (int i = 1; i <= count; ++i) cmbMemberType->addItem(all->item(i)->TypeName());
    }
    if (cmbMemberType->count() > 0) cmbMemberType->setCurrentIndex(0);
}

void frmXML::RefreshLists() {
    // The batch list's first row is chosen, which lists its claims.
    LoadBatchList();
}

void frmXML::LoadBatchList() {
    const QList<QStringList> rows =
        db::Guarded<QList<QStringList>>([&] { return readBatches(transDate_, MedicType_); });
    bindRows(*grdBatch, kBatchGrid, rows, true);
}

void frmXML::LoadClaimList() {
    const QList<QStringList> rows =
        db::Guarded<QList<QStringList>>([&] { return readClaims(selectedTransmittal_); });
    bindRows(*grdPatient, kPatientGrid, rows, false);
}

void frmXML::ShowWait(bool show, bool buttonsEnabled) {
    if (show)
        fraWait->showWait();
    else
        fraWait->hideWait();
    cmdGenerateXML->setEnabled(buttonsEnabled);
    cmdClose->setEnabled(buttonsEnabled);
}

void frmXML::cmdDisplay_Click() {
    MedicType_ = qint16(cmbMemberType->currentIndex());
    transDate_ = dtpTransmittalDate->date().toString("MM/dd/yyyy");
    RefreshLists();
}

void frmXML::grdBatch_Click() {
    selectedTransmittal_ = grdBatch->CurrentText(1);
    LoadClaimList();
}

void frmXML::grdPatient_Click() {
    selectedAdmission_ = grdPatient->CurrentText(0);
}

void frmXML::cmdGenerateXML_Click() {
    ShowWait(true, false);
    // However the generation ends (a builder that cannot be made raises), the buttons return.
    const auto done = qScopeGuard([this] { ShowWait(false, true); });
    if (selectedTransmittal_.isEmpty()) return;
    const auto builder = NewClaimDocumentBuilder();
    builder->setIsXmlForPreview(true);
    // The batch list chose the batches by the member-type code; the writer gets the same code.
    builder->GenerateEClaimsXmlByTransmittal(selectedTransmittal_, qint16(MedicType_ + 1));
}

void frmXML::cmdPerClaim_Click() {
    if (selectedAdmission_.isEmpty()) {
        platform::ui::information("Please select patient!");
        return;
    }
    ShowWait(true, false);
    const auto done = qScopeGuard([this] { ShowWait(false, true); });
    const auto builder = NewClaimDocumentBuilder();
    builder->setIsXmlForPreview(true);
    builder->GenerateEClaimsXmlByClaim(selectedAdmission_);
}

void frmXML::cmdClose_Click() {
    reject();
}

void frmXML::Open(const XmlGeneratorInput& input) {
    ReleaseOnExit<frmXML> release;
    frmXML& w = instance();
    w.setMedicType(input.MedicType);
    w.setTransDate(input.transDate);
    w.setLinkedMode(input.LinkedMode);
    w.ShowModal();
}

}  // namespace eclaims
