#include "eclaims/shell/gui/frmEClaims.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPalette>
#include <QPointer>
#include <QShowEvent>
#include <QStyle>

#include "eclaims/common/appversion.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/shown_address.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/widgets/hint_filter.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/modal_window.h"
#include "eclaims/widgets/single_window.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/ui/modal.h"
#include "platform/ui/ui.h"
#include "ui_frmEClaims.h"

namespace eclaims {

namespace {

// ---- geometry, in twips ----
constexpr int kButtonWidth = 1815;
constexpr int kButtonHeight = 975;
// The designed layout, with the Data Entry button.
constexpr int kFrameHeight = 7695;
constexpr int kGridHeight = 6225;
// Without the Data Entry button the column closes up and the window is this much shorter.
constexpr int kClosedFrameHeight = 6855;
constexpr int kClosedGridHeight = 5385;

// The tops of the last action button and of Exit below it, designed and closed up; the
// buttons above them follow one another at the column's spacing.
struct ExitTops {
    int vouchers, exit;
};
constexpr ExitTops kDesignedTops{5640, 6960};
constexpr ExitTops kClosedTops{4560, 6100};

const char* const kPatientGridFormat = "<|<Admission#|<Patient Name|<Confinement Period|<HospNum";
const int kPatientGridWidths[] = {300, 1500, 3600, 2300, 0};

QPointer<frmEClaims>& sharedSlot() {
    static QPointer<frmEClaims> w;
    return w;
}

}  // namespace

// ---- the shared instance -------------------------------------------------------------------

frmEClaims& frmEClaims::instance() {
    QPointer<frmEClaims>& w = sharedSlot();
    if (!w) w = new frmEClaims();
    return *w;
}

bool frmEClaims::exists() {
    return !sharedSlot().isNull();
}

void frmEClaims::release() {
    QPointer<frmEClaims>& w = sharedSlot();
    // Later, not at once: the window may be the one whose handler is releasing it.
    if (w && !w->isVisible()) w->deleteLater();
    w.clear();
}

void frmEClaims::Open() {
    // At most one on screen: one already open is brought forward, not made again.
    if (frmEClaims* shown = ShownWindowOf<frmEClaims>()) {
        release();
        BringForward(shown);
        return;
    }
    frmEClaims& w = instance();
    if (!w.isLoaded()) {
        try {
            w.Load();
        } catch (...) {
            release();  // a window whose load failed is never shown; the next opening starts afresh
            throw;
        }
    }
    platform::ui::showModeless(&w);
    w.raise();
    w.activateWindow();
    release();
}

QString frmEClaims::SearchHint(int box) {
    switch (box) {
        case kKeyBox:
            return QStringLiteral("(Id No./Last Name)");
        case kFirstNameBox:
            return QStringLiteral("(First Name)");
        case kMiddleNameBox:
            return QStringLiteral("(Middle Name)");
        default:
            return QString();
    }
}

// ---- construction ---------------------------------------------------------------------------

frmEClaims::frmEClaims(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::frmEClaims>()) {
    ui->setupUi(this);
    // Closing the window unloads it; the shared reference follows (a QPointer).
    setAttribute(Qt::WA_DeleteOnClose);
    mapControls();
    connectHandlers();
    applyLayout(true);
}

frmEClaims::~frmEClaims() = default;

void frmEClaims::mapControls() {
    fraPatientList = ui->fraPatientList;
    lblPatientType = ui->lblPatientType;
    cmbPatientType = ui->cmbPatientType;
    cmdDisplay = ui->cmdDisplay;
    lblAdmitted = ui->lblAdmitted;
    dtpAdmitted = ui->dtpAdmitted;
    lblSearchKey = ui->lblSearchKey;
    txtAdmNumber = ui->txtAdmNumber;
    txtFirstName = ui->txtFirstName;
    txtMiddleName = ui->txtMiddleName;
    chkByAdmNum = ui->chkByAdmNum;
    frmSearchCriteria = ui->frmSearchCriteria;
    optCriteria = {ui->optCriteria_0, ui->optCriteria_1, ui->optCriteria_2};
    optOrderBy = {ui->optOrderBy_0, ui->optOrderBy_1};
    grdPatientList = ui->grdPatientList;
    fraActions = ui->fraActions;
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1, ui->cmdAction_2,
                 ui->cmdAction_3, ui->cmdAction_4, ui->cmdAction_5};
    cmdDataEntry = ui->cmdDataEntry;
    statBar = ui->statBar;

    mnuDashboard = ui->mnuDashboard;
    mnuFile = ui->mnuFile;
    mnuPatientRegistration = ui->mnuPatientRegistration;
    mnuCheckHospital = ui->mnuCheckHospital;
    mnuSearchCaseRates = ui->mnuSearchCaseRates;
    mnuImportClaimsXml = ui->mnuImportClaimsXml;
    mnuCheckEligibility = ui->mnuCheckEligibility;
    mnuDataEntry = ui->mnuDataEntry;
    mnuUploadDocs = ui->mnuUploadDocs;
    mnuClaimSummaryUpload = ui->mnuClaimSummaryUpload;
    mnuEClaimSubmit = ui->mnuEClaimSubmit;
    mnuClaimsInquiry = ui->mnuClaimsInquiry;
    mnuVoucherDetails = ui->mnuVoucherDetails;
    mnuExit = ui->mnuExit;
    mnuSettings = ui->mnuSettings;
    mnuSystemSettings = ui->mnuSystemSettings;
    mnuDocAccreditation = ui->mnuDocAccreditation;
    mnuPecwsStatus = ui->mnuPecwsStatus;
    mnuPingPhicServer = ui->mnuPingPhicServer;
    mnuReports = ui->mnuReports;
    mnuClaimsMonitory = ui->mnuClaimsMonitory;
    mnuUnPaidClaims = ui->mnuUnPaidClaims;
    mnuForms = ui->mnuForms;
    mnuCf1 = ui->mnuCf1;
    mnuCf2 = ui->mnuCf2;
    mnuXml = ui->mnuXml;
    mnuCf4Xml = ui->mnuCf4Xml;
    mnuESOA = ui->mnuESOA;
    // A menu's item in the bar or in its parent menu goes by the menu's name.
    for (QMenu* m : {mnuFile, mnuSettings, mnuReports, mnuForms, mnuXml})
        m->menuAction()->setObjectName(m->objectName());

    // What the fonts decide: each search box is wide enough to show its hint whole, and a
    // caption wider than its button is shown on two lines (a button does not wrap).
    for (int b = kKeyBox; b <= kMiddleNameBox; ++b) {
        QLineEdit* box = searchBox(b);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(SearchHint(b)) + 16);
    }
    for (QPushButton* b : cmdAction) {
        const QString caption = b->text();
        const int room = Twips(kButtonWidth) - 12;
        if (b->fontMetrics().horizontalAdvance(QString(caption).remove('&')) <= room) continue;
        const int blank = caption.lastIndexOf(' ', caption.size() / 2 + 2);
        if (blank > 0) b->setText(caption.left(blank) + '\n' + caption.mid(blank + 1));
    }

    // The current row keeps its highlight while the grid is not focused.
    QPalette p = grdPatientList->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    grdPatientList->setPalette(p);

    // The search criteria rise into the list frame's title band, as designed: the frame's
    // content starts at the criteria's top and the fields keep their own top below the title.
    const QMargins frame = fraPatientList->contentsMargins();
    fraPatientList->setContentsMargins(frame.left(), Twips(90), frame.right(), frame.bottom());
    ui->fields->setContentsMargins(0, fraPatientList->fontMetrics().height() + 4 - Twips(90), 0, 0);

    // The kit's wait frame lies over the whole window, menus and status bar included, so it
    // is the window's own child rather than one of the client area's.
    fraWait = new WaitFrame(this, QPoint(4080, 8280));

    // A status bar's panels cannot be laid out in the form.
    for (int i = 0; i < 3; ++i) {
        statPanel[size_t(i)] = new QLabel(statBar);
        statPanel[size_t(i)]->setObjectName(QString("statPanel_%1").arg(i + 1));
        statPanel[size_t(i)]->setFrameShape(QFrame::StyledPanel);
        statPanel[size_t(i)]->setFrameShadow(QFrame::Sunken);
        statBar->addWidget(statPanel[size_t(i)], i == 1 ? 2 : 1);
    }
}

void frmEClaims::connectHandlers() {
    auto on = [this](QAction* a, void (frmEClaims::*handler)()) {
        connectGuarded(a, this, handler);
    };
    auto onAction = [this](QAction* a, int index) {
        connectGuarded(a, this, &frmEClaims::cmdAction_Click, index);
    };

    for (int i = 0; i < 6; ++i)
        connectGuarded(cmdAction[size_t(i)], this, &frmEClaims::cmdAction_Click, i);
    connectGuarded(cmdDataEntry, this, &frmEClaims::cmdDataEntry_Click);
    connectGuarded(cmdDisplay, this, &frmEClaims::LoadPatientList);
    connectGuarded(chkByAdmNum, this, &frmEClaims::chkByAdmNum_Click);
    // The current row's admission decides the XML submenu, however the row was reached.
    connectGuarded(grdPatientList, &FlexGrid::CurrentRowChanged, this,
                   &frmEClaims::grdPatientList_Click);

    on(mnuDashboard, &frmEClaims::mnuDashboard_Click);
    on(mnuPatientRegistration, &frmEClaims::mnuPatientRegistration_Click);
    on(mnuCheckHospital, &frmEClaims::mnuCheckHospital_Click);
    on(mnuSearchCaseRates, &frmEClaims::mnuSearchCaseRates_Click);
    on(mnuImportClaimsXml, &frmEClaims::mnuImportClaimsXml_Click);
    onAction(mnuCheckEligibility, kEligibility);
    on(mnuDataEntry, &frmEClaims::cmdDataEntry_Click);
    onAction(mnuUploadDocs, kUploadDocuments);
    on(mnuClaimSummaryUpload, &frmEClaims::mnuClaimSummaryUpload_Click);
    onAction(mnuEClaimSubmit, kSubmission);
    onAction(mnuClaimsInquiry, kInquiry);
    onAction(mnuVoucherDetails, kVouchers);
    onAction(mnuExit, kExit);
    on(mnuSystemSettings, &frmEClaims::mnuSystemSettings_Click);
    on(mnuDocAccreditation, &frmEClaims::mnuDocAccreditation_Click);
    on(mnuPecwsStatus, &frmEClaims::mnuPecwsStatus_Click);
    on(mnuPingPhicServer, &frmEClaims::mnuPingPhicServer_Click);
    on(mnuClaimsMonitory, &frmEClaims::mnuClaimsMonitory_Click);
    on(mnuUnPaidClaims, &frmEClaims::mnuUnPaidClaims_Click);
    on(mnuCf1, &frmEClaims::mnuCf1_Click);
    on(mnuCf2, &frmEClaims::mnuCf2_Click);
    on(mnuCf4Xml, &frmEClaims::mnuCf4Xml_Click);
    on(mnuESOA, &frmEClaims::mnuESOA_Click);

    // The search boxes: the window's own filter goes first, so it sees each key after the
    // box's key filter (upper case, Enter moving on) and the focus after the highlight.
    namespace mcu = modControlUtility;
    for (QLineEdit* box : {txtAdmNumber, txtFirstName, txtMiddleName}) {
        box->installEventFilter(this);
        HintFilter::install(box, SearchHint(searchBoxIndex(box)))->setOnFocus([this] {
            ShowSearchHints();
        });
        mcu::FieldBehaviour::install(box, {.mode = mcu::kAnyKeys, .toUpper = true});
    }
    mcu::FieldBehaviour::install(cmbPatientType, {.mode = mcu::kAnyKeys, .toUpper = true});
    mcu::FieldBehaviour::install(dtpAdmitted,
                                 {.highlight = false, .enterToTab = true, .filterKeys = false});
}

void frmEClaims::applyLayout(bool standAlone) {
    // The grid has its designed height and the list frame at least its own; a taller search
    // row (the search criteria shown) makes the frame taller. The grid is at least as wide as
    // its columns.
    int gridWidth = grdPatientList->frameWidth() * 2 +
                    grdPatientList->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    for (int width : kPatientGridWidths) gridWidth += Twips(width);
    grdPatientList->setMinimumWidth(gridWidth);
    grdPatientList->setFixedHeight(Twips(standAlone ? kGridHeight : kClosedGridHeight));
    fraPatientList->setMinimumHeight(Twips(standAlone ? kFrameHeight : kClosedFrameHeight));

    // Exit keeps its designed top below the others, however many of them are shown.
    const ExitTops& tops = standAlone ? kDesignedTops : kClosedTops;
    const int spacing = ui->actionColumn->spacing();
    const int gap = Twips(tops.exit) - Twips(tops.vouchers) - Twips(kButtonHeight) - spacing;
    ui->exitGap->changeSize(0, gap, QSizePolicy::Minimum, QSizePolicy::Fixed);

    // The window is as large as its controls need, and no larger or smaller: every layout
    // counts again what the switches have shown or hidden.
    for (QWidget* w : ui->client->findChildren<QWidget*>()) w->updateGeometry();
    for (QLayout* l : ui->client->findChildren<QLayout*>()) l->invalidate();
    const QSize client = ui->client->layout()->totalSizeHint();
    ui->client->setFixedSize(client);
    setFixedSize(client.width(),
                 menuBar()->sizeHint().height() + client.height() + statBar->sizeHint().height());
}

// ---- load -------------------------------------------------------------------------------------

void frmEClaims::Load() {
    loaded_ = true;
    Form_Load();
}

void frmEClaims::showEvent(QShowEvent* event) {
    if (!loaded_) Guarded([this] { Load(); });
    QMainWindow::showEvent(event);
}

void frmEClaims::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!tokenPending_) return;
    tokenPending_ = false;
    // Queued, so that no message the start of the call may show (a gateway that cannot be
    // made) opens inside a paint.
    QMetaObject::invokeMethod(
        this, [this] { Guarded([this] { RequestToken(); }); }, Qt::QueuedConnection);
}

void frmEClaims::RequestToken() {
    // Asked for in the background, so the window takes input at once even when the insurer is
    // slow or silent. The answer is not used; the facade reports a failure itself, on this
    // window's thread.
    (void)ServiceFacade().GetTokenInBackground(gEClaimsSettings.AccreditationNumber,
                                               gEClaimsSettings.CertificateId, this, nullptr);
}

void frmEClaims::Form_Load() {
    InitForm();
    // The closed-up column without the Data Entry button; the list frame fits the search
    // controls the switches left visible.
    applyLayout(ProgramSettings().IsProgramSettingExists(StandAloneSwitch));
}

void frmEClaims::InitForm() {
    const clsProgramSettings& switches = ProgramSettings();
    auto on = [&switches](const char* id) { return switches.IsProgramSettingExists(id); };

    // 1. What the feature switches show. Hidden sort options still count: without the search
    // criteria the list is sorted by last name, ascending.
    mnuPatientRegistration->setVisible(on(PatientRegistrationSwitch));
    cmdDataEntry->setVisible(on(StandAloneSwitch));
    mnuDataEntry->setVisible(on(StandAloneSwitch));
    mnuForms->menuAction()->setVisible(on(FormsMenuSwitch));
    frmSearchCriteria->setVisible(on(SearchCriteriaSwitch));
    mnuXml->menuAction()->setVisible(false);
    mnuDashboard->setVisible(on(DashboardSwitch));
    mnuClaimSummaryUpload->setVisible(on(ClaimSummaryUploadSwitch));
    mnuImportClaimsXml->setVisible(on(ImportEClaimsXmlSwitch));
    mnuCheckHospital->setVisible(on(SearchHospitalSwitch));
    mnuUnPaidClaims->setVisible(on(UnpaidClaimsSwitch));
    mnuSearchCaseRates->setVisible(on(SearchCaseRatesSwitch));

    // 2 to 4. The grid, the date, the search mode and the patient types.
    InitPatientGrid();
    dtpAdmitted->setDate(platform::os::today());
    AdvancedSearch_ = false;
    cmbPatientType->clear();
    cmbPatientType->addItem("IN-PATIENT");
    cmbPatientType->addItem("OUT-PATIENT");
    cmbPatientType->setCurrentIndex(0);
    for (QLineEdit* box : {txtAdmNumber, txtFirstName, txtMiddleName}) box->setEnabled(false);

    // 5. Rights.
    ApplyUserAccess();

    // 6. A token from the gateway, asked for once the window has painted, in the background: an
    // insurer slow to answer keeps neither the window from showing nor the user from working.
    tokenPending_ = true;

    // 7. The caption tells whether this build is the one the database last saw.
    const QString flag =
        Utilities().Value(VersionUtility) == VersionNumberText() ? "(release)" : "(outdated)";
    setWindowTitle(QString("%1 v.%2.%3.%4 %5")
                       .arg(kDesignedCaption)
                       .arg(kVersionMajor)
                       .arg(kVersionMinor)
                       .arg(kVersionRevision)
                       .arg(flag));

    // 8. The status bar.
    statPanel[0]->setText("ACCOUNT SETTINGS : " + gUserCategory);
    statPanel[1]->setText(AddressWithoutAccount(gGatewayEndpoint));
    statPanel[2]->setText(requireHost(gQueltaUser).ServerName());
}

void frmEClaims::InitPatientGrid() {
    LayOutLookupGrid(
        *grdPatientList,
        {kPatientGridFormat, {std::begin(kPatientGridWidths), std::end(kPatientGridWidths)}});
}

void frmEClaims::ApplyUserAccess() {
    clsUserAccess& rights = UserAccessRights();
    rights.LoadSettings(requireHost(gQueltaUser).EmployeeCode());
    const struct {
        const char* right;
        QAction* item;
        QPushButton* button;
    } gated[] = {
        {EligibilityCheckRight, mnuCheckEligibility, cmdAction[kEligibility]},
        {DocumentUploadRight, mnuUploadDocs, cmdAction[kUploadDocuments]},
        {ClaimSubmissionRight, mnuEClaimSubmit, cmdAction[kSubmission]},
        {ClaimsInquiryRight, mnuClaimsInquiry, cmdAction[kInquiry]},
        {VoucherDetailsRight, mnuVoucherDetails, cmdAction[kVouchers]},
    };
    for (const auto& g : gated) {
        const bool allowed = rights.CanAccess(g.right);
        g.item->setEnabled(allowed);
        g.button->setEnabled(allowed);
    }
}

// ---- wait frame -------------------------------------------------------------------------------

void frmEClaims::ShowWaitFrame() {
    fraWait->showWait();
}

void frmEClaims::HideWaitFrame() {
    fraWait->hideWait();
}

// ---- unload -----------------------------------------------------------------------------------

void frmEClaims::closeEvent(QCloseEvent* event) {
    bool leave = false;
    Guarded([&] { leave = platform::ui::askYesNo("Are you sure you want to exit?"); });
    if (leave) {
        event->accept();
        // Unloaded: the next opening makes a fresh window, even before this one is deleted.
        if (sharedSlot() == this) sharedSlot().clear();
        QMainWindow::closeEvent(event);
    } else {
        event->ignore();
    }
}

}  // namespace eclaims
