#include "eclaims/shell/gui/frmEClaims.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <functional>

#include "eclaims/hospitaldb/confinement.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/common/appversion.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/widgets/hint_filter.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/widgets/modal_window.h"
#include "eclaims/common/shown_address.h"
#include "eclaims/widgets/window_common.h"
#include "eclaims/common/window_registry.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/os/os.h"
#include "platform/ui/modal.h"
#include "platform/ui/top_level_window.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace {

constexpr int kEnter = 13;
constexpr const char* kDateForm = "MM/dd/yyyy";

// ---- geometry, in twips ----
constexpr int kMargin = 60;
constexpr int kButtonFrameWidth = 2055;
constexpr int kButtonLeft = 120;
constexpr int kButtonWidth = 1815;
constexpr int kButtonHeight = 975;
constexpr int kExitHeight = 615;
constexpr int kGridTop = 1380;
// The designed layout, with the Data Entry button.
constexpr int kFrameHeight = 7695;
constexpr int kGridHeight = 6225;
// Without the Data Entry button the column closes up and the window is this much shorter.
constexpr int kClosedFrameHeight = 6855;
constexpr int kClosedGridHeight = 5385;

// Button tops by cmdAction index (and the Data Entry button's), designed and closed up.
struct ButtonTops {
    int eligibility, dataEntry, upload, submission, inquiry, vouchers, exit;
};
constexpr ButtonTops kDesignedTops{240, 1320, 2400, 3480, 4560, 5640, 6960};
constexpr ButtonTops kClosedTops{240, -1, 1320, 2400, 3480, 4560, 6100};

const char* const kPatientGridFormat = "<|<Admission#|<Patient Name|<Confinement Period|<HospNum";
const int kPatientGridWidths[] = {300, 1500, 3600, 2300, 0};

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// "mm/dd/yyyy" of a stored date text; "" for an empty text or one that is not a date.
QString shortDate(const QString& stored) {
    const QDateTime d = modUtils::ParseDateText(stored);
    return d.isValid() ? d.toString(kDateForm) : QString();
}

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

frmEClaims::frmEClaims(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmEClaims");
    setWindowTitle(kDesignedCaption);
    // Closing the window unloads it; the shared reference follows (a QPointer).
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    buildMenus();
    connectHandlers();
    applyLayout(true);
}

frmEClaims::~frmEClaims() = default;

void frmEClaims::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    fraPatientList = new QGroupBox("PATIENT LIST", client);
    fraPatientList->setObjectName("fraPatientList");

    // The search controls take the room their texts need; the grid below them has the
    // designed height.
    searchArea_ = new QWidget(fraPatientList);
    searchArea_->setObjectName("searchArea");
    auto* fields = new QGridLayout(searchArea_);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setVerticalSpacing(3);

    lblPatientType = new QLabel("Patient Type :", fraPatientList);
    lblPatientType->setObjectName("lblPatientType");
    cmbPatientType = new QComboBox(fraPatientList);
    cmbPatientType->setObjectName("cmbPatientType");
    cmbPatientType->setMinimumWidth(Twips(2100));
    lblPatientType->setBuddy(cmbPatientType);
    cmdDisplay = ModalWindow::Button("&Display", "cmdDisplay", fraPatientList);
    cmdDisplay->setMinimumWidth(Twips(1200));
    auto* typeRow = new QHBoxLayout();
    typeRow->setContentsMargins(0, 0, 0, 0);
    typeRow->addWidget(cmbPatientType);
    typeRow->addWidget(cmdDisplay);
    typeRow->addSpacing(Twips(240));
    fields->addWidget(lblPatientType, 0, 0);
    fields->addLayout(typeRow, 0, 1);

    lblAdmitted = new QLabel("Admission Date :", fraPatientList);
    lblAdmitted->setObjectName("lblAdmitted");
    dtpAdmitted = new QDateEdit(fraPatientList);
    dtpAdmitted->setObjectName("dtpAdmitted");
    dtpAdmitted->setDisplayFormat(kDateForm);
    dtpAdmitted->setCalendarPopup(true);
    lblAdmitted->setBuddy(dtpAdmitted);
    typeRow->addWidget(lblAdmitted);
    typeRow->addWidget(dtpAdmitted);
    typeRow->addStretch(1);

    lblSearchKey = new QLabel("Search Key :", fraPatientList);
    lblSearchKey->setObjectName("lblSearchKey");
    txtAdmNumber = new QLineEdit(fraPatientList);
    txtAdmNumber->setObjectName("txtAdmNumber");
    lblSearchKey->setBuddy(txtAdmNumber);
    txtFirstName = new QLineEdit(fraPatientList);
    txtFirstName->setObjectName("txtFirstName");
    txtMiddleName = new QLineEdit(fraPatientList);
    txtMiddleName->setObjectName("txtMiddleName");
    chkByAdmNum = new QCheckBox("Advanced Search", fraPatientList);
    chkByAdmNum->setObjectName("chkByAdmNum");
    // Each box is wide enough to show its hint whole.
    for (int b = kKeyBox; b <= kMiddleNameBox; ++b) {
        QLineEdit* box = searchBox(b);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(SearchHint(b)) + 16);
    }
    auto* boxes = new QHBoxLayout();
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->addWidget(txtAdmNumber);
    boxes->addWidget(txtFirstName);
    boxes->addWidget(txtMiddleName);
    boxes->addWidget(chkByAdmNum);
    fields->addWidget(lblSearchKey, 1, 0);
    fields->addLayout(boxes, 1, 1);

    frmSearchCriteria = new QGroupBox("Search Criteria", fraPatientList);
    frmSearchCriteria->setObjectName("frmSearchCriteria");
    auto* criteriaLayout = new QHBoxLayout(frmSearchCriteria);
    criteriaLayout->setContentsMargins(6, 2, 6, 2);
    const char* criteria[3] = {"Order by Last name", "Order by First name",
                               "Order by Admission date"};
    // The column and the direction are two groups of options.
    auto* criteriaGroup = new QWidget(frmSearchCriteria);
    auto* criteriaColumn = new QVBoxLayout(criteriaGroup);
    criteriaColumn->setContentsMargins(0, 0, 0, 0);
    criteriaColumn->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        optCriteria[size_t(i)] = new QRadioButton(criteria[i], criteriaGroup);
        optCriteria[size_t(i)]->setObjectName(QString("optCriteria_%1").arg(i));
        criteriaColumn->addWidget(optCriteria[size_t(i)]);
    }
    auto* orderGroup = new QWidget(frmSearchCriteria);
    auto* orderColumn = new QVBoxLayout(orderGroup);
    orderColumn->setContentsMargins(0, 0, 0, 0);
    orderColumn->setSpacing(0);
    const char* order[2] = {"ASC", "DESC"};
    for (int i = 0; i < 2; ++i) {
        optOrderBy[size_t(i)] = new QRadioButton(order[i], orderGroup);
        optOrderBy[size_t(i)]->setObjectName(QString("optOrderBy_%1").arg(i));
        orderColumn->addWidget(optOrderBy[size_t(i)]);
    }
    orderColumn->addStretch(1);
    criteriaLayout->addWidget(criteriaGroup);
    criteriaLayout->addWidget(orderGroup, 0, Qt::AlignTop);
    optCriteria[0]->setChecked(true);
    optOrderBy[0]->setChecked(true);

    grdPatientList = new FlexGrid(fraPatientList);
    grdPatientList->setObjectName("grdPatientList");
    QPalette p = grdPatientList->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    grdPatientList->setPalette(p);
    grdPatientList->setWordWrap(false);

    fraActions = new QGroupBox(client);
    fraActions->setObjectName("fraActions");
    const char* captions[6] = {"Member &Eligibility",
                               "&Upload Documents",
                               "Electronic Claim &Submission",
                               "Claims &Inquiry",
                               "E&xit",
                               "Check &Voucher Details"};
    for (int i = 0; i < 6; ++i) {
        cmdAction[size_t(i)] =
            ModalWindow::Button(captions[i], QString("cmdAction_%1").arg(i), fraActions);
    }
    cmdDataEntry = ModalWindow::Button("Data Entry", "cmdDataEntry", fraActions);
    // A caption wider than its button is shown on two lines (a button does not wrap).
    for (QPushButton* b : cmdAction) {
        const QString caption = b->text();
        const int room = Twips(kButtonWidth) - 12;
        if (b->fontMetrics().horizontalAdvance(QString(caption).remove('&')) <= room) continue;
        const int blank = caption.lastIndexOf(' ', caption.size() / 2 + 2);
        if (blank > 0) b->setText(caption.left(blank) + '\n' + caption.mid(blank + 1));
    }

    fraWait = new WaitFrame(this, QPoint(4080, 8280));

    statBar = new QStatusBar(this);
    statBar->setObjectName("statBar");
    statBar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        statPanel[size_t(i)] = new QLabel(statBar);
        statPanel[size_t(i)]->setObjectName(QString("statPanel_%1").arg(i + 1));
        statPanel[size_t(i)]->setFrameShape(QFrame::StyledPanel);
        statPanel[size_t(i)]->setFrameShadow(QFrame::Sunken);
        statBar->addWidget(statPanel[size_t(i)], i == 1 ? 2 : 1);
    }
    setStatusBar(statBar);

    // Tab order as the controls stand.
    setTabOrder(cmbPatientType, cmdDisplay);
    setTabOrder(cmdDisplay, dtpAdmitted);
    setTabOrder(dtpAdmitted, txtAdmNumber);
    setTabOrder(txtAdmNumber, txtFirstName);
    setTabOrder(txtFirstName, txtMiddleName);
    setTabOrder(txtMiddleName, chkByAdmNum);
    setTabOrder(chkByAdmNum, optCriteria[0]);
    setTabOrder(optCriteria[0], optOrderBy[0]);
    setTabOrder(optOrderBy[0], grdPatientList);
    setTabOrder(grdPatientList, cmdAction[kEligibility]);
    setTabOrder(cmdAction[kEligibility], cmdDataEntry);
    setTabOrder(cmdDataEntry, cmdAction[kUploadDocuments]);
    setTabOrder(cmdAction[kUploadDocuments], cmdAction[kSubmission]);
    setTabOrder(cmdAction[kSubmission], cmdAction[kInquiry]);
    setTabOrder(cmdAction[kInquiry], cmdAction[kVouchers]);
    setTabOrder(cmdAction[kVouchers], cmdAction[kExit]);
}

void frmEClaims::buildMenus() {
    QMenuBar* bar = menuBar();
    auto item = [](QMenu* menu, const char* caption, const char* name) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    auto submenu = [](QWidget* parent, const char* caption, const char* name) {
        auto* m = new QMenu(QString::fromLatin1(caption), parent);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };

    // A top-level menu without items: choosing it acts at once.
    mnuDashboard = bar->addAction("Dashboard");
    mnuDashboard->setObjectName("mnuDashboard");

    mnuFile = submenu(this, "Services", "mnuFile");
    bar->addMenu(mnuFile);
    mnuPatientRegistration = item(mnuFile, "Patient Registration", "mnuPatientRegistration");
    mnuCheckHospital = item(mnuFile, "Search Hospital Accreditation", "mnuCheckHospital");
    mnuSearchCaseRates = item(mnuFile, "Search Case Rates", "mnuSearchCaseRates");
    mnuImportClaimsXml = item(mnuFile, "Import vIdodev XML", "mnuImportClaimsXml");
    mnuCheckEligibility = item(mnuFile, "Check Member Eligibility", "mnuCheckEligibility");
    mnuDataEntry = item(mnuFile, "Data Entry", "mnuDataEntry");
    mnuUploadDocs = item(mnuFile, "Upload Supporting Documents", "mnuUploadDocs");
    mnuClaimSummaryUpload = item(mnuFile, "Upload Claim Summary Form", "mnuClaimSummaryUpload");
    mnuEClaimSubmit = item(mnuFile, "Electronic Claims Submission", "mnuEClaimSubmit");
    mnuClaimsInquiry = item(mnuFile, "Claims Inquiry", "mnuClaimsInquiry");
    mnuVoucherDetails = item(mnuFile, "Voucher Details", "mnuVoucherDetails");
    mnuFile->addSeparator();
    mnuExit = item(mnuFile, "Exit", "mnuExit");

    mnuSettings = submenu(this, "Settings", "mnuSettings");
    bar->addMenu(mnuSettings);
    mnuSystemSettings = item(mnuSettings, "System Settings", "mnuSystemSettings");
    mnuDocAccreditation = item(mnuSettings, "Doctor Accreditation", "mnuDocAccreditation");
    mnuPecwsStatus = item(mnuSettings, "PECWS Status", "mnuPecwsStatus");
    mnuPingPhicServer = item(mnuSettings, "PING PHIC Server", "mnuPingPhicServer");

    mnuReports = submenu(this, "Reports", "mnuReports");
    bar->addMenu(mnuReports);
    mnuClaimsMonitory = item(mnuReports, "Claims Monitoring", "mnuClaimsMonitory");
    mnuUnPaidClaims = item(mnuReports, "Unpaid Claims", "mnuUnPaidClaims");
    mnuForms = submenu(mnuReports, "Forms", "mnuForms");
    mnuReports->addMenu(mnuForms);
    mnuCf1 = item(mnuForms, "CF1", "mnuCf1");
    mnuCf2 = item(mnuForms, "CF2", "mnuCf2");
    mnuXml = submenu(mnuReports, "XML", "mnuXml");
    mnuReports->addMenu(mnuXml);
    mnuCf4Xml = item(mnuXml, "Claim Form 4", "mnuCf4Xml");
    mnuESOA = item(mnuXml, "ESOA", "mnuESOA");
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
    connectGuarded(grdPatientList, &QTableWidget::cellClicked, this,
                   &frmEClaims::grdPatientList_Click);
    connectGuarded(grdPatientList, &FlexGrid::RowColChange, this,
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
    const ButtonTops& tops = standAlone ? kDesignedTops : kClosedTops;

    // The search controls at the top of the list frame, the criteria at its right, the grid
    // below with its designed height; the frame is as wide as the wider of the two.
    const int inner = Twips(120);
    const QSize fields = searchArea_->sizeHint();
    const int fieldsTop = fraPatientList->fontMetrics().height() + 4;
    searchArea_->setGeometry(inner, fieldsTop, fields.width(), fields.height());
    int searchRight = inner + fields.width();
    int searchBottom = fieldsTop + fields.height();
    if (!frmSearchCriteria->isHidden()) {
        const QSize criteria = frmSearchCriteria->sizeHint();
        frmSearchCriteria->setGeometry(searchRight + inner, Twips(90), criteria.width(),
                                       criteria.height());
        searchRight = frmSearchCriteria->geometry().right() + 1;
        searchBottom = qMax(searchBottom, frmSearchCriteria->geometry().bottom() + 1);
    }
    const int gridTop = qMax(Twips(kGridTop), searchBottom + 4);
    const int gridHeight = Twips(standAlone ? kGridHeight : kClosedGridHeight);
    int gridWidth = grdPatientList->frameWidth() * 2 +
                    grdPatientList->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    for (int width : kPatientGridWidths) gridWidth += Twips(width);
    gridWidth = qMax(gridWidth, searchRight - inner);
    const int listWidth = inner + gridWidth + inner;
    const int frameHeight =
        qMax(Twips(standAlone ? kFrameHeight : kClosedFrameHeight), gridTop + gridHeight + 6);

    const int margin = Twips(kMargin);
    fraPatientList->setGeometry(margin, margin, listWidth, frameHeight);
    grdPatientList->setGeometry(inner, gridTop, gridWidth, gridHeight);
    const int buttonsLeft = margin + listWidth + margin;
    fraActions->setGeometry(buttonsLeft, margin, Twips(kButtonFrameWidth), frameHeight);

    auto place = [](QPushButton* b, int top, int height) {
        b->setGeometry(twipsRect(kButtonLeft, top, kButtonWidth, height));
    };
    place(cmdAction[kEligibility], tops.eligibility, kButtonHeight);
    if (tops.dataEntry >= 0) place(cmdDataEntry, tops.dataEntry, kButtonHeight);
    place(cmdAction[kUploadDocuments], tops.upload, kButtonHeight);
    place(cmdAction[kSubmission], tops.submission, kButtonHeight);
    place(cmdAction[kInquiry], tops.inquiry, kButtonHeight);
    place(cmdAction[kVouchers], tops.vouchers, kButtonHeight);
    place(cmdAction[kExit], tops.exit, kExitHeight);

    const int clientWidth = buttonsLeft + Twips(kButtonFrameWidth) + margin;
    const int clientHeight = margin + frameHeight + margin;
    centralWidget()->setFixedSize(clientWidth, clientHeight);
    setFixedSize(clientWidth,
                 menuBar()->sizeHint().height() + clientHeight + statBar->sizeHint().height());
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

    // 6. A token from the gateway; the facade reports a failure itself.
    (void)ServiceFacade().GetToken(gEClaimsSettings.AccreditationNumber,
                                   gEClaimsSettings.CertificateId);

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

// ---- the patient list -----------------------------------------------------------------------

QLineEdit* frmEClaims::searchBox(int box) const {
    switch (box) {
        case kKeyBox:
            return txtAdmNumber;
        case kFirstNameBox:
            return txtFirstName;
        case kMiddleNameBox:
            return txtMiddleName;
        default:
            return nullptr;
    }
}

int frmEClaims::searchBoxIndex(QObject* watched) const {
    for (int b = kKeyBox; b <= kMiddleNameBox; ++b)
        if (watched == searchBox(b)) return b;
    return -1;
}

bool frmEClaims::showsHint(int box) const {
    const HintFilter* hint = HintFilter::of(searchBox(box));
    return hint && hint->showsHint();
}

void frmEClaims::chkByAdmNum_Click() {
    const bool ticked = chkByAdmNum->isChecked();
    for (QLineEdit* box : {txtAdmNumber, txtFirstName, txtMiddleName}) box->setEnabled(ticked);
    dtpAdmitted->setEnabled(!ticked);
    AdvancedSearch_ = ticked;
    if (ticked) {
        txtAdmNumber->setFocus();
    } else {
        for (QLineEdit* box : {txtAdmNumber, txtFirstName, txtMiddleName}) box->clear();
    }
    dtpAdmitted->setDate(platform::os::today());
}

void frmEClaims::LoadPatientList() {
    const qint32 descending = optOrderBy[0]->isChecked() ? 0 : 1;
    qint32 sortBy = 0;
    for (int i = 0; i < 3; ++i)
        if (optCriteria[size_t(i)]->isChecked()) sortBy = i;

    auto given = [this](int box) {
        const QString text = searchBox(box)->text();
        return text == SearchHint(box) ? QString() : text;
    };
    if (AdvancedSearch_) {
        bool any = false;
        for (int b = kKeyBox; b <= kMiddleNameBox; ++b)
            if (!given(b).isEmpty()) any = true;
        if (!any) return;
    }
    const QString key = given(kKeyBox);
    const QString first = given(kFirstNameBox);
    const QString middle = given(kMiddleNameBox);

    {
        WaitScope wait(*fraWait);
        InitPatientGrid();

        const QList<PatientInfo> found = modLocalDBData::SearchAdmissions(
            AdvancedSearch_, qint16(cmbPatientType->currentIndex()),
            dtpAdmitted->date().toString(kDateForm), key, sortBy, descending, first, middle);

        int row = 1;
        for (const PatientInfo& p : found) {
            // A cell that cannot be written stays empty; the fill goes on.
            auto cell = [&](int column, const std::function<QString()>& text) {
                try {
                    grdPatientList->setTextMatrix(row, column, text());
                } catch (...) {
                }
            };
            QString last = p.Patient.LastName;
            QString firstName = p.Patient.FirstName;
            QString suffix = modUtils::SplitNameSuffix(last, true);
            if (suffix.isEmpty()) suffix = modUtils::SplitNameSuffix(firstName, true);
            cell(kAdmission, [&] { return p.IdNum; });
            cell(kPatientName, [&] {
                return modUtils::BuildFullName(firstName, p.Patient.MiddleName, last, suffix);
            });
            cell(kConfinement, [&] {
                return shortDate(p.Confinement.AdmissionDate) + " - " +
                       shortDate(p.Confinement.DischargeDate);
            });
            cell(kHospNum, [&] { return p.HospNum; });
            grdPatientList->setRows(grdPatientList->Rows() + 1);
            ++row;
        }
    }
    // A column too narrow for what it lists is widened to show it whole.
    for (int c = kAdmission; c <= kConfinement; ++c) {
        int needed = 0;
        for (int r = 1; r < grdPatientList->Rows(); ++r)
            needed = qMax(needed, grdPatientList->fontMetrics().horizontalAdvance(
                                      grdPatientList->TextMatrix(r, c)));
        needed += 12;
        if (grdPatientList->columnWidth(c) < needed) grdPatientList->setColumnWidth(c, needed);
    }
    // The current row now holds another admission (or none): the XML submenu follows it.
    grdPatientList_Click();
}

void frmEClaims::ShowSearchHints() {
    for (int b = kKeyBox; b <= kMiddleNameBox; ++b) HintFilter::of(searchBox(b))->showHint();
}

void frmEClaims::searchBox_KeyPress(int, int& KeyAscii) {
    if (KeyAscii == kEnter) LoadPatientList();
}

bool frmEClaims::eventFilter(QObject* watched, QEvent* event) {
    const int box = searchBoxIndex(watched);
    if (box < 0) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (key->text().size() != 1 && !enter) break;
            int code = enter ? kEnter : key->text().at(0).unicode();
            Guarded([&] { searchBox_KeyPress(box, code); });
            break;
        }
        default:
            break;
    }
    return false;
}

// ---- actions ----------------------------------------------------------------------------------

QString frmEClaims::currentCell(int column) const {
    const int row = grdPatientList->Row();
    return row >= 1 ? grdPatientList->TextMatrix(row, column) : QString();
}

void frmEClaims::cmdAction_Click(int Index) {
    // 1. The patient problem the eligibility check or the documents are for.
    QString ppCode;
    QString ppDescription;
    if (ProgramSettings().IsProgramSettingExists(PatientProblemSwitch) &&
        (Index == kEligibility || Index == kUploadDocuments)) {
        const QList<PatientProblem> problems =
            modLocalDBData::GetPatientProblems(currentCell(kAdmission));
        if (!problems.isEmpty()) {
            QVariantList list;
            for (const PatientProblem& p : problems)
                list << QVariantMap{{"IdNum", p.IdNum},
                                    {"PPCode", p.PPCode},
                                    {"ProblemDescription", p.ProblemDescription},
                                    {"StartDate", p.StartDate},
                                    {"EndDate", p.EndDate}};
            const QVariantMap chosen =
                OpenWindow("frmProblemSelection", {{"SetPatientProblems", list},
                                                   {"lblInfo_0", currentCell(kPatientName)},
                                                   {"lblInfo_1", currentCell(kConfinement)}});
            ppCode = chosen.value("PPCode").toString();
            ppDescription = chosen.value("PPDescription").toString();
        }
    }

    // 2. The hospital number of the row.
    const QString hospNum = currentCell(kHospNum);

    // 3. Exit: unloading asks first; on Yes the host's window is asked to close as well.
    if (Index == kExit) {
        if (!close()) return;
        if (!platform::ui::closeTopLevelWindow(kHostWindowTitle))
            platform::ui::message("Error finding target window handle");
        return;
    }

    // 4. The two actions on one admission.
    if (Index == kEligibility || Index == kUploadDocuments) {
        const QString idNum = currentCell(kAdmission);
        const bool withoutAdmission =
            Index == kEligibility &&
            ProgramSettings().IsProgramSettingExists(EligibilityWithoutAdmissionSwitch);
        if (idNum.isEmpty() && !withoutAdmission) {
            platform::ui::information("Please select patient!");
            return;
        }
        if (Index == kEligibility) {
            OpenWindow("frmEligibilityCheck",
                       {{"PPCode", ppCode}, {"PPDescription", ppDescription}, {"IdNumber", idNum}});
        } else {
            OpenWindow("frmSupportingDocuments", {{"PPCode", ppCode},
                                                  {"PPDescription", ppDescription},
                                                  {"HospNum", hospNum},
                                                  {"idNum", idNum}});
        }
        return;
    }

    // 5. The windows that work on no particular admission.
    switch (Index) {
        case kSubmission:
            OpenWindow("frmElectronicClaimSubmission");
            break;
        case kInquiry:
            OpenWindow("frmClaimsInquiry");
            break;
        case kVouchers:
            OpenWindow("frmVoucherDetails");
            break;
        default:
            break;
    }
}

void frmEClaims::cmdDataEntry_Click() {
    const QString idNum = currentCell(kAdmission);
    if (idNum.isEmpty()) {
        platform::ui::information("Please select patient!");
        return;
    }
    if (!modLocalDBData::HasEligibilityRecord(idNum)) {
        platform::ui::information("No Member Eligibility Data Found!");
        return;
    }
    const QString hospNum = currentCell(kHospNum);
    if (ProgramSettings().IsProgramSettingExists(Cf4Switch)) {
        OpenWindow(
            "frmCfEntrySelection",
            {{"HospNum", hospNum}, {"idNum", idNum}, {"PatientName", currentCell(kPatientName)}});
    } else {
        OpenWindow("frmDataEntry", {{"HospNum", hospNum}, {"idNum", idNum}});
    }
}

void frmEClaims::grdPatientList_Click() {
    mnuXml->menuAction()->setVisible(false);
    mnuESOA->setVisible(false);
    const QString idNum = currentCell(kAdmission);
    if (idNum.isEmpty()) return;
    const bool cf4 = ProgramSettings().IsProgramSettingExists(Cf4Switch);
    const bool esoa = ProgramSettings().IsProgramSettingExists(EsoaSwitch);
    if (!cf4 && !esoa) return;
    // A start date that was never set lets every admission whose date is known through.
    const QDateTime admitted = modLocalDBData::GetAdmissionDate(idNum);
    auto laterThan = [&admitted](const QDate& from) {
        if (!admitted.isValid()) return false;
        return !from.isValid() || admitted > QDateTime(from, QTime(0, 0));
    };
    if (cf4) mnuXml->menuAction()->setVisible(laterThan(gCf4RequiredFrom));
    if (esoa) mnuESOA->setVisible(laterThan(gEsoaRequiredFrom));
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
