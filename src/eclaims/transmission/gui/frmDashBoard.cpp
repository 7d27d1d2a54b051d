/*
 * Keeps the chosen period, date basis, patient type and procedure filters as members, and turns
 * them into count labels, shares, a bar chart and a printed report. The option handlers just store
 * a choice; the figures change when LoadClaimCounts next queries the database with the stored
 * values. DrawClaimChart takes its bars from the text of the count labels, so it has to run after
 * LoadClaimCounts. A column index from 0 to 5 means the same status in the counts, the labels, the
 * chart and the report. The window is reached through a shared reference that Open gives up once
 * the window is on screen.
 */
#include "eclaims/transmission/gui/frmDashBoard.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QShowEvent>
#include <QValueAxis>
#include <algorithm>

#include "eclaims/common/globals.h"
#include "eclaims/common/host_objects.h"
#include "eclaims/records/settings.h"
#include "eclaims/transmission/dashboard_figures.h"
#include "eclaims/widgets/modal_window.h"
#include "eclaims/widgets/single_window.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/ui/modal.h"
#include "platform/ui/ui.h"
#include "ui_frmDashBoard.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

constexpr int kWidthTwips = 11550;
constexpr int kHeightTwips = 9945;
// Where the wait frame goes back to: below the visible area.
const QPoint kWaitParkTwips(4080, 10440);

// A QPointer turns null by itself when the window is deleted, so a closed dashboard leaves no
// dangling reference here and instance() makes a new one.
QPointer<frmDashBoard>& sharedSlot() {
    static QPointer<frmDashBoard> w;
    return w;
}

// This list fixes which status belongs to which column, so its order has to match the header
// labels. The column is not checked and must be 0 to 5. The result refers into c and is valid no
// longer than c is.
const QString& countField(const ClaimStatusCounts& c, int column) {
    const QString* fields[] = {&c.InProcess,  &c.Return,      &c.Denied,
                               &c.Vouchering, &c.WithVoucher, &c.WithCheque};
    return *fields[column];
}

// The label's palette is copied, changed in one role and set again, which leaves its other colours
// as they were.
void setTextColour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

}  // namespace

// ---- the shared instance -------------------------------------------------------------------

frmDashBoard& frmDashBoard::instance() {
    QPointer<frmDashBoard>& w = sharedSlot();
    if (!w) w = new frmDashBoard();
    return *w;
}

bool frmDashBoard::exists() {
    return !sharedSlot().isNull();
}

// A visible window is merely let go and later deletes itself on closing; a hidden one would have
// no owner left, so it is deleted here. The slot is cleared in both cases, and the next instance()
// call makes a new window.
void frmDashBoard::release() {
    QPointer<frmDashBoard>& w = sharedSlot();
    // Later, not at once: the window may be the one whose handler is releasing it.
    if (w && !w->isVisible()) w->deleteLater();
    w.clear();
}

void frmDashBoard::Open() {
    // At most one on screen: one already open is brought forward, not made again.
    if (frmDashBoard* shown = ShownWindowOf<frmDashBoard>()) {
        // The slot may still hold a hidden instance made by a call of instance(); it is dropped
        // before the window on screen comes forward.
        release();
        BringForward(shown);
        return;
    }
    frmDashBoard& w = instance();
    if (!w.isLoaded()) {
        // Loading comes before showing, so showEvent finds the window loaded and does not load it
        // again. If loading fails, the window is still hidden, release() therefore deletes it, and
        // the exception goes on to the caller.
        try {
            w.Load();
        } catch (...) {
            release();
            throw;
        }
    }
    platform::ui::showModeless(&w);
    w.raise();
    w.activateWindow();
    // The window is visible by now, so this gives up the reference without deleting it. A later
    // Open finds the window through ShownWindowOf, not through the slot.
    release();
}

// ---- construction ---------------------------------------------------------------------------

frmDashBoard::frmDashBoard(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmDashBoard>()) {
    ui->setupUi(this);
    // Without this flag a dashboard given a parent would be drawn inside that parent instead of as
    // a window of its own.
    setWindowFlag(Qt::Window);
    // Closing the window unloads it; the shared reference follows (a QPointer).
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips(kWidthTwips), Twips(kHeightTwips));
    // The order matters: setupUi creates the controls, mapControls stores their pointers, and
    // connectHandlers dereferences those pointers.
    mapControls();
    connectHandlers();
}

frmDashBoard::~frmDashBoard() = default;

void frmDashBoard::mapControls() {
    lblClientName = ui->lblClientName;
    lblPatInfo = {ui->lblPatInfo_0};
    lblDisplayedBy = ui->lblDisplayedBy;
    optDisplayBy = {ui->optDisplayBy_0, ui->optDisplayBy_1, ui->optDisplayBy_2, ui->optDisplayBy_3};
    lblDisplayDate = ui->lblDisplayDate;
    dtpDate = ui->dtpDate;
    optSortBy = {ui->optSortBy_0, ui->optSortBy_1};
    optPatientType = {ui->optPatientType_0, ui->optPatientType_1, ui->optPatientType_2};
    chkProcedure = {ui->chkProcedure_0, ui->chkProcedure_1};
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1, ui->cmdAction_2};
    // The first three entries stay null, so code that walks this array has to test each pointer.
    lblClaim = {nullptr, nullptr, nullptr, ui->lblClaim_3};
    lblTotalClaim = ui->lblTotalClaim;
    lblInOut = {ui->lblInOut_0, ui->lblInOut_1, ui->lblInOut_2, ui->lblInOut_3, ui->lblInOut_4,
                ui->lblInOut_5, ui->lblInOut_6, ui->lblInOut_7, ui->lblInOut_8};
    lblSync = ui->lblSync;
    lblClaimHeader = {ui->lblClaimHeader_0, ui->lblClaimHeader_1, ui->lblClaimHeader_2,
                      ui->lblClaimHeader_3, ui->lblClaimHeader_4, ui->lblClaimHeader_5};
    lblClaimStatus = {ui->lblClaimStatus_0, ui->lblClaimStatus_1, ui->lblClaimStatus_2,
                      ui->lblClaimStatus_3, ui->lblClaimStatus_4, ui->lblClaimStatus_5};
    lblClaimStatusPercentage = {ui->lblClaimStatusPercentage_0, ui->lblClaimStatusPercentage_1,
                                ui->lblClaimStatusPercentage_2, ui->lblClaimStatusPercentage_3,
                                ui->lblClaimStatusPercentage_4, ui->lblClaimStatusPercentage_5};
    dashBoardChart = ui->dashBoardChart;
    dtpAdmDate = ui->dtpAdmDate;
    dtpDcrDate = ui->dtpDcrDate;
    fraWait = new WaitFrame(this, kWaitParkTwips);
    OnLoadTimer = new QTimer(this);
    OnLoadTimer->setObjectName("OnLoadTimer");
    OnLoadTimer->setInterval(100);
    // The timer fires once per start, 100 ms after it; it is not started here.
    OnLoadTimer->setSingleShot(true);
    dashBoardChart->setRenderHint(QPainter::Antialiasing);
    dashBoardChart->setChart(new QChart());
}

// A radio button emits toggled when it is cleared as well as when it is set. Going from day to
// month sends two signals, and the isChecked test lets just the month's through, so a handler runs
// once per choice.
void frmDashBoard::connectHandlers() {
    for (int i = 0; i < int(optDisplayBy.size()); ++i)
        connectGuarded(optDisplayBy[i], &QRadioButton::toggled, this, [this, i] {
            if (optDisplayBy[i]->isChecked()) optDisplayBy_Click(i);
        });
    for (int i = 0; i < int(optSortBy.size()); ++i)
        connectGuarded(optSortBy[i], &QRadioButton::toggled, this, [this, i] {
            if (optSortBy[i]->isChecked()) optSortBy_Click(i);
        });
    for (int i = 0; i < int(optPatientType.size()); ++i)
        connectGuarded(optPatientType[i], &QRadioButton::toggled, this, [this, i] {
            if (optPatientType[i]->isChecked()) optPatientType_Click(i);
        });
    for (int i = 0; i < int(chkProcedure.size()); ++i)
        connectGuarded(chkProcedure[i], &QCheckBox::toggled, this,
                       &frmDashBoard::chkProcedure_Click, i);
    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[i], this, &frmDashBoard::cmdAction_Click, i);
    // A QLabel has no clicked signal, so eventFilter watches the headers for the mouse. Mouse
    // tracking makes move events arrive with no button held, which the change of cursor relies on.
    for (QLabel* header : lblClaimHeader) {
        header->setMouseTracking(true);
        header->installEventFilter(this);
    }
    connectGuarded(OnLoadTimer, &QTimer::timeout, this, &frmDashBoard::OnLoadTimer_Timer);
}

void frmDashBoard::Load() {
    // Set before Form_Load runs, so that a show event during the loading does not start a second
    // one.
    loaded_ = true;
    Form_Load();
}

void frmDashBoard::showEvent(QShowEvent* event) {
    // Covers a window shown by some way other than Open: it is loaded before the base class
    // handles its first show event.
    if (!loaded_) Guarded([this] { Load(); });
    QWidget::showEvent(event);
}

bool frmDashBoard::eventFilter(QObject* watched, QEvent* event) {
    // The position of the watched label in the array is its column. A left release on a header is
    // consumed after its click handler; moves and other events go on to the base class.
    const auto found = std::find(lblClaimHeader.begin(), lblClaimHeader.end(), watched);
    if (found != lblClaimHeader.end()) {
        const int i = int(found - lblClaimHeader.begin());
        if (event->type() == QEvent::MouseMove) {
            lblClaimHeader_MouseMove(i);
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Guarded([this, i] { lblClaimHeader_Click(i); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- figures --------------------------------------------------------------------------------

QDate frmDashBoard::DisplayDate() const {
    return dtpDate->date();
}

void frmDashBoard::ShowWaitFrame() {
    fraWait->showWait();
}

void frmDashBoard::HideWaitFrame() {
    fraWait->hideWait();
}

void frmDashBoard::LoadClaimCounts() {
    try {
        // The counts by status and the two totals below are of the same rows: read once.
        const db::SharedClaimStatusRead shared;
        lblSync->setText(db::GetLastStatusUpdate());
        const QString day = DisplayDate().toString("MM/dd/yyyy");
        // The false asks for the counts by status, one field per column. The split further down
        // passes true instead and then reads its single total from InProcess.
        StatusCounts =
            db::GetClaimStatusCounts(Period, PatientType, day, ProcedureFilters, false, DateBasis);
        // A failed count query gave texts that are no numbers: the filling stops here.
        const std::array<qint64, kDashboardColumns> counts = DashboardCounts(StatusCounts);
        qint64 total = 0;
        for (int i = 0; i < kDashboardColumns; ++i) {
            lblClaimStatus[i]->setText(DashboardCountText(countField(StatusCounts, i)));
            total += counts[i];
        }
        lblTotalClaim->setText(total == 0 ? QStringLiteral("0") : DashboardCountText(total));
        // Leaving here avoids shares of a zero total and the two split queries. In lblInOut,
        // entries 2 and 3 are the in-patient and out-patient counts, and 4 and 5 are their shares.
        if (total == 0) {
            for (QLabel* l : lblClaimStatusPercentage) l->setText("0%");
            lblInOut[2]->setText("0");
            lblInOut[3]->setText("0");
            lblInOut[4]->setText("0%");
            lblInOut[5]->setText("0%");
            return;
        }
        colourShares(counts);
        for (int i = 0; i < kDashboardColumns; ++i)
            lblClaimStatusPercentage[i]->setText(DashboardShareText(counts[i], total));

        // The split: its counts from the totals query, its shares of the six columns' total.
        const struct {
            QString type;
            QLabel* count;
            QLabel* share;
        } split[] = {{"I", lblInOut[2], lblInOut[4]}, {"O", lblInOut[3], lblInOut[5]}};
        // A group that the patient type leaves out keeps "0" without a query. With type "I" the
        // in-patients are queried and the out-patients show 0 and 0%; with an empty type both are
        // queried.
        for (const auto& s : split) {
            QString count = "0";
            if (PatientType == s.type || PatientType.isEmpty())
                count =
                    db::GetClaimStatusCounts(Period, s.type, day, ProcedureFilters, true, DateBasis)
                        .InProcess;
            s.count->setText(DashboardCountText(count));
            // The share starts at 0% and is replaced when the count is not the text "0". A count
            // of 50 in a total of 200 is passed on as 50 of 200.
            s.share->setText("0%");
            if (count != "0")
                s.share->setText(DashboardShareText(DashboardCountValue(count), total));
        }
    } catch (const std::exception& e) {
        // The message puts the wait frame away first.
        platform::ui::critical(QString::fromUtf8(e.what()));
    }
}

void frmDashBoard::colourShares(const std::array<qint64, 6>& counts) {
    // The colour is read from the application at each filling, so a changed palette is followed.
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    for (int i = 0; i < kDashboardColumns; ++i) {
        switch (DashboardShareColour(i, counts)) {
            case ShareColour::Red:
                setTextColour(lblClaimStatusPercentage[i], QColor(255, 0, 0));
                break;
            case ShareColour::Green:
                setTextColour(lblClaimStatusPercentage[i], QColor(0, 128, 0));
                break;
            // This case has to set the colour too, because the label may still be red or green
            // from an earlier filling.
            case ShareColour::ButtonText:
                setTextColour(lblClaimStatusPercentage[i], buttonText);
                break;
        }
    }
}

// Builds a new chart from the six count labels, so the bars agree with the numbers on screen. Each
// status is a bar set of its own holding one value, which gives it its own colour and its own
// legend entry, such as the header followed by " (12)".
void frmDashBoard::DrawClaimChart() {
    auto* series = new QBarSeries();
    qint64 highest = 0;
    for (int i = 0; i < kDashboardColumns; ++i) {
        const QString text = lblClaimStatus[i]->text();
        auto* set = new QBarSet(DashboardHeader(i) + " (" + text + ")");
        qint64 value = 0;
        try {
            value = DashboardCountValue(text);
        } catch (const std::exception&) {
            value = 0;  // a label that never held a count draws no bar
        }
        *set << double(value);
        highest = std::max(highest, value);
        series->append(set);
    }
    auto* chart = new QChart();
    chart->addSeries(series);
    auto* groups = new QBarCategoryAxis();
    // Each set has one value, so a single category is enough; its blank name leaves the bars to be
    // told apart by the legend.
    groups->append(QStringLiteral(" "));
    chart->addAxis(groups, Qt::AlignBottom);
    // Qt Charts attaches an axis to a series after both have been added to the same chart, so
    // addSeries and addAxis come first. The same holds for the value axis below.
    series->attachAxis(groups);
    auto* values = new QValueAxis();
    values->setTitleText("Total Claims");
    values->setLabelFormat("%d");
    // Ticks at whole counts only: nice numbers of a small range fall between them, and "%d" then
    // writes 0.2, 0.4, ... as 0.
    const DashboardAxisScale scale = DashboardAxis(highest);
    values->setRange(0, double(scale.top));
    // With dynamic ticks the marks start at the anchor and repeat at the interval: a step of 2
    // marks 0, 2, 4 and so on up to the top of the range.
    values->setTickType(QValueAxis::TicksDynamic);
    values->setTickAnchor(0);
    values->setTickInterval(double(scale.step));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignRight);
    // setChart gives the view ownership of the new chart and leaves the old one to the caller. The
    // old chart is deleted after the exchange, when the view no longer shows it.
    QChart* old = dashBoardChart->chart();
    dashBoardChart->setChart(chart);
    delete old;
}

void frmDashBoard::SetDisplayedBy() {
    lblDisplayedBy->setText(DashboardPeriodLine(Period, DisplayDate()));
}

// ---- options --------------------------------------------------------------------------------

void frmDashBoard::optDisplayBy_Click(int Index) {
    // Any choice first puts the date back to today and enables the field, so a date picked under
    // another period is lost. An index outside the four leaves Period as it was.
    dtpDate->setEnabled(true);
    dtpDate->setDisplayFormat("MM/dd/yyyy");
    dtpDate->setDate(platform::os::today());
    switch (Index) {
        case kDay:
            Period = "D";
            break;
        case kMonth:
            Period = "M";
            // Just the display changes: the field still holds a full date, day included, and
            // DisplayDate() returns all of it.
            dtpDate->setDisplayFormat("MM/yyyy");
            break;
        case kYear:
            Period = "Y";
            dtpDate->setDisplayFormat("yyyy");
            break;
        case kAll:
            // An empty period stands for all dates. The disabled field still holds today's date,
            // which is passed on to the counts and the report with the empty period.
            Period.clear();
            dtpDate->setEnabled(false);
            break;
        default:
            break;
    }
}

void frmDashBoard::optSortBy_Click(int Index) {
    if (Index == kTransmissionDate) {
        DateBasis = "TRD";
        lblDisplayDate->setText("Transmission Date :");
    } else if (Index == kDischargeDate) {
        DateBasis = "DCR";
        lblDisplayDate->setText("Discharge Date :");
    }
}

void frmDashBoard::optPatientType_Click(int Index) {
    // The third option stores an empty type, which LoadClaimCounts takes as both groups. An index
    // outside 0 to 2 changes nothing.
    static const char* const types[] = {"I", "O", ""};
    if (Index >= 0 && Index < 3) PatientType = types[Index];
}

// The list is filled up with "0" to two entries before the write, so the index is valid even if
// the list was emptied: ticking the second box then gives "0", "1".
void frmDashBoard::chkProcedure_Click(int Index) {
    while (ProcedureFilters.size() < 2) ProcedureFilters << "0";
    ProcedureFilters[Index] = chkProcedure[Index]->isChecked() ? "1" : "0";
}

void frmDashBoard::lblClaimHeader_MouseMove(int Index) {
    lblClaimHeader[Index]->setCursor(Qt::PointingHandCursor);
}

// The report input is taken from the members at the moment of the click, not from the last
// filling. An option changed since then already applies to the report while the labels still show
// the earlier counts.
void frmDashBoard::lblClaimHeader_Click(int Index) {
    DashboardReportInput in;
    in.column = Index;
    in.hospitalName = gEClaimsSettings.HospitalName;
    in.hospitalCode = gEClaimsSettings.HospitalCode;
    in.period = Period;
    in.patientType = PatientType;
    in.day = DisplayDate();
    in.procedureFilters = ProcedureFilters;
    in.dateBasis = DateBasis;
    DashboardReport report = DashboardStatusReport(in);
    requireHost(gQueltaClass).OpenMainReport(report.file, report.arguments);
}

}  // namespace eclaims
