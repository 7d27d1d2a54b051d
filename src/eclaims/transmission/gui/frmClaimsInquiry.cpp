/*
 * Runs the claims inquiry window: it sets up the search filters, starts an inquiry and leads from
 * a listed claim to its details or to sending its required documents. SetUpWindow reads the
 * program switches, which decide the visible controls, and optFilterType_Click then puts the
 * inputs and the search flags into the state of the chosen option. cmdDisplay_Click clears the old
 * result and calls InquireClaimStatus; afterwards the current row of the list and InquiredClaims
 * together determine the selected claim and the enabled buttons. While the window is set up, it
 * also shares its user filter through a callback that must be withdrawn before the window is gone.
 */
#include "eclaims/transmission/gui/frmClaimsInquiry.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/host_objects.h"
#include "eclaims/documents/documents.h"
#include "eclaims/hospitaldb/claim_sql.h"
#include "eclaims/hospitaldb/claimstatus.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/transmission/gui/frmClaimDetails.h"
#include "eclaims/widgets/hint_filter.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"
#include "ui_frmClaimsInquiry.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

constexpr int kWidthTwips = 15000;
constexpr int kHeightTwips = 8400;

constexpr const char* kClaimFormat =
    "<|<Claim Series Lhio|<Patient Name|<Confinement Period|<Member Number"
    "|<Claim Date Received|<Status|<Date Refiled";
// One width for each caption above, in the same order. The 0 hides Member Number, yet it still
// counts as column 4, so Status is column 6.
const QList<int> kClaimWidths{300, 1500, 2900, 1950, 0, 1750, 2000, 1750};

// The switch counts as on when the setting exists; no value is read here.
bool switchOn(const char* id) {
    return ProgramSettings().IsProgramSettingExists(id);
}

}  // namespace

frmClaimsInquiry::frmClaimsInquiry(QWidget* parent)
    : ModalWindow("frmClaimsInquiry", "Claims Inquiry", kWidthTwips, kHeightTwips, parent),
      ui(std::make_unique<Ui::frmClaimsInquiry>()) {
    ui->setupUi(this);
    resize(Twips(kWidthTwips), Twips(kHeightTwips));
    optFilterType = {ui->optFilterType_0, ui->optFilterType_1, ui->optFilterType_2,
                     ui->optFilterType_3};
    lblClaim = {ui->lblClaim_0, ui->lblClaim_1, ui->lblClaim_2, ui->lblClaim_3, ui->lblClaim_4};
    chkPatientType = {ui->chkPatientType_0, ui->chkPatientType_1};
    lblStatus = {ui->lblStatus_0, ui->lblStatus_1, ui->lblStatus_2,
                 ui->lblStatus_3, ui->lblStatus_4, ui->lblStatus_5};
    lblStatValue = {ui->lblStatValue_0, ui->lblStatValue_1, ui->lblStatValue_2,
                    ui->lblStatValue_3, ui->lblStatValue_4, ui->lblStatValue_5};
    dtpAdmDate = ui->dtpAdmDate;
    dtpDcrDate = ui->dtpDcrDate;
    dtpSubmitDate = ui->dtpSubmitDate;
    txtAdmNo = ui->txtAdmNo;
    txtUserId = ui->txtUserId;
    cmdDisplay = ui->cmdDisplay;
    fraRth = ui->fraRth;
    chkRthFromOtherProvider = ui->chkRthFromOtherProvider;
    grdClaimList = ui->grdClaimList;
    cmdViewClaimDetail = ui->cmdViewClaimDetail;
    cmdSubmitRequired = ui->cmdSubmitRequired;
    chkPFDetailed = ui->chkPFDetailed;
    cmdPrint = ui->cmdPrint;
    cmdClose = ui->cmdClose;
    // The wait frame and its progress bar are built here rather than in the form; the window is
    // the frame's parent and thus deletes both.
    fraWait = new WaitFrame(this, QPoint(4080, 11400));
    progBar = new QProgressBar(fraWait);
    progBar->setObjectName("progBar");
    progBar->setTextVisible(false);
    fraWait->layout()->addWidget(progBar);

    // Both buttons need a selected claim, so they start disabled; FindSelectedClaim enables them.
    cmdViewClaimDetail->setEnabled(false);
    cmdSubmitRequired->setEnabled(false);
    cmdPrint->hide();
    grdClaimList->horizontalHeader()->setMinimumSectionSize(1);

    namespace mcu = modControlUtility;
    for (QDateEdit* d : {dtpAdmDate, dtpDcrDate})
        mcu::FieldBehaviour::install(d,
                                     {.highlight = false, .enterToTab = true, .filterKeys = false});
    // The hint goes on before the key filter, so that the key reaches the box with the hint
    // already gone (filters run last-installed first).
    HintFilter::install(txtAdmNo, kSearchKeyHint);
    HintFilter::install(txtUserId, kUserIdHint);
    for (QLineEdit* box : {txtAdmNo, txtUserId})
        mcu::FieldBehaviour::install(box, {.mode = mcu::kAnyKeys, .toUpper = true});
    // The mouse press is caught in eventFilter, before the check box handles it, so that the
    // opposite box can be cleared first.
    for (QCheckBox* box : chkPatientType) box->installEventFilter(this);

    for (int i = 0; i < 4; ++i)
        connectGuarded(optFilterType[i], &QRadioButton::toggled, this, [this, i] {
            // A change of option toggles two buttons, the one left and the one chosen. The test
            // lets just the chosen one run the handler, so the row of the option left is not
            // applied as well.
            if (optFilterType[i]->isChecked()) optFilterType_Click(i);
        });
    connectGuarded(chkRthFromOtherProvider, this, &frmClaimsInquiry::chkRthFromOtherProvider_Click);
    connectGuarded(cmdDisplay, this, &frmClaimsInquiry::cmdDisplay_Click);
    // The buttons follow the current row, however it was reached.
    connectGuarded(grdClaimList, &FlexGrid::CurrentRowChanged, this,
                   &frmClaimsInquiry::grdClaimList_Click);
    connectGuarded(cmdViewClaimDetail, this, &frmClaimsInquiry::cmdViewClaimDetail_Click);
    connectGuarded(cmdSubmitRequired, this, &frmClaimsInquiry::cmdSubmitRequired_Click);
    connectGuarded(cmdPrint, this, &frmClaimsInquiry::cmdPrint_Click);
    connectGuarded(cmdClose, this, &frmClaimsInquiry::cmdClose_Click);

    InitClaimListGrid();
}

frmClaimsInquiry::~frmClaimsInquiry() {
    // The shared callback holds a pointer to this window. Withdrawing it here covers a window
    // destroyed without passing through Form_Unload.
    ShareReportFilter(false);
}

void frmClaimsInquiry::ShareReportFilter(bool share) {
    if (!share) {
        db::SetClaimsInquiryReportFilter({});
        return;
    }
    // The callback reads the flags and the user box at the time it is called, not when it is
    // shared, so a later change of option or text is seen.
    db::SetClaimsInquiryReportFilter([this] {
        return ClaimsInquiryReportFilter{byUserID, bySubmissionUserID, txtUserId->text()};
    });
    // Unloading the module never leaves the dump operations reading a window that is gone.
    static bool unloadStepAdded = false;
    // The flag keeps repeated openings of the window from adding the step again. The step resets
    // it, so that the next opening after an unload adds a new one.
    if (!unloadStepAdded) {
        unloadStepAdded = true;
        AddUnloadStep([] {
            unloadStepAdded = false;
            db::SetClaimsInquiryReportFilter({});
        });
    }
}

void frmClaimsInquiry::Form_Load() {
    SetUpWindow();
}

// The switches must be read before the option is applied at the end, because optFilterType_Click
// depends on ByDischargeDate and SubmitDateRange.
void frmClaimsInquiry::SetUpWindow() {
    const QDate today = platform::os::today();
    for (QDateEdit* d : {dtpAdmDate, dtpDcrDate, dtpSubmitDate}) d->setDate(today);
    chkPatientType[0]->setVisible(switchOn(InPatientFilterSwitch));
    chkPatientType[1]->setVisible(switchOn(OutPatientFilterSwitch));
    cmdPrint->setVisible(switchOn(ClaimsInquiryPrintSwitch));
    PatientTypeFilter = "ALL";
    BySubmissionDate = false;
    byUserID = false;
    InitClaimListGrid();
    ResetStatusCounters();
    ByDischargeDate = switchOn(DischargeDateFilterSwitch);
    SubmitDateRange = switchOn(SubmitDateRangeSwitch);
    // With the range switch on, the two confinement date boxes take the submission range, so the
    // single submission date has no use and is hidden.
    lblClaim[kSubmitted]->setVisible(!SubmitDateRange);
    dtpSubmitDate->setVisible(!SubmitDateRange);
    // This flag says whether the search by submitting user is offered at all; byUserID says
    // whether that option is the one chosen now.
    bySubmissionUserID = switchOn(SubmissionUserFilterSwitch);
    lblClaim[kUserId]->setVisible(bySubmissionUserID);
    txtUserId->setVisible(bySubmissionUserID);
    optFilterType[kBySubmissionUser]->setVisible(bySubmissionUserID);
    fraRth->setVisible(switchOn(RthFromOtherProviderSwitch));
    chkRthFromOtherProvider->setChecked(false);
    chkPFDetailed->setVisible(switchOn(PfDetailedPrintSwitch));
    chkPFDetailed->setChecked(false);
    // Option 0 is selected as designed; its row of the filter table is applied so that the
    // controls are in the state a click on it gives.
    optFilterType[kByConfinement]->setChecked(true);
    // Called directly because setChecked emits no signal when the option is checked already. If it
    // does emit, the handler runs twice with the same result.
    optFilterType_Click(kByConfinement);
    ShareReportFilter(true);
}

// Drops the listed claims and leaves the title row with one empty row. It does not touch
// InquiredClaims.
void frmClaimsInquiry::InitClaimListGrid() {
    FlexGrid& g = *grdClaimList;
    g.Clear();
    g.setRedraw(true);
    g.setCols(8);
    g.setRows(2);
    g.setFormatString(kClaimFormat);
    const QFontMetrics metrics = g.horizontalHeader()->fontMetrics();
    for (int c = 0; c < kClaimWidths.size(); ++c) {
        g.setColWidth(c, kClaimWidths[c]);
        const int needed = metrics.horizontalAdvance(g.TextMatrix(0, c)) + 12;
        // Widens a column whose caption would be cut off, with 12 pixels to spare; the hidden
        // column is left at 0.
        if (kClaimWidths[c] > 0 && g.columnWidth(c) < needed) g.setColumnWidth(c, needed);
    }
}

void frmClaimsInquiry::ResetStatusCounters() {
    for (QLabel* l : lblStatValue) l->setText("0");
}

void frmClaimsInquiry::optFilterType_Click(int Index) {
    // The designed captions are restored first, since the branches below change them just where
    // they differ. Without this, "Submission From : " would remain after returning to the
    // confinement option.
    optFilterType[kByConfinement]->setText("by Conf. Date");
    lblClaim[kAdmitted]->setText("Date Admitted : ");
    lblClaim[kDischarged]->setText("Date Discharged : ");
    const QDate today = platform::os::today();
    // A disabled box is also emptied.
    auto disableBox = [](QLineEdit* box) {
        box->setEnabled(false);
        box->clear();
    };
    // Switching the range off also sets both dates back to today; switching it on keeps the dates
    // already there.
    auto rangeOn = [&](bool on) {
        for (QDateEdit* d : {dtpAdmDate, dtpDcrDate}) {
            if (!on) d->setDate(today);
            d->setEnabled(on);
        }
    };
    // Unlike rangeOn(true), this starts both dates at today, so that a confinement range does not
    // carry over into a submission search.
    auto submissionRange = [&] {
        for (QDateEdit* d : {dtpAdmDate, dtpDcrDate}) {
            d->setDate(today);
            d->setEnabled(true);
        }
        lblClaim[kAdmitted]->setText("Submission From : ");
        lblClaim[kDischarged]->setText("Submission To : ");
    };
    // Each case sets the enabled state of all inputs, not just of its own, because any other
    // option may have been active before. The focus is set last, when its target is already
    // enabled.
    switch (Index) {
        case kByConfinement:
            rangeOn(true);
            if (ByDischargeDate) {
                optFilterType[kByConfinement]->setText("by Dcr. Date");
                lblClaim[kAdmitted]->setText("Discharged From : ");
                lblClaim[kDischarged]->setText("Discharged To : ");
            }
            disableBox(txtAdmNo);
            dtpSubmitDate->setEnabled(false);
            dtpSubmitDate->setDate(today);
            disableBox(txtUserId);
            BySubmissionDate = false;
            byUserID = false;
            dtpAdmDate->setFocus();
            break;
        case kAdvanced:
            rangeOn(false);
            txtAdmNo->setEnabled(true);
            dtpSubmitDate->setEnabled(false);
            dtpSubmitDate->setDate(today);
            disableBox(txtUserId);
            BySubmissionDate = false;
            byUserID = false;
            txtAdmNo->setFocus();
            break;
        case kBySubmission:
        case kBySubmissionUser: {
            const bool withUser = Index == kBySubmissionUser;
            // With the range switch on, the two date boxes hold the first and last submission day;
            // otherwise they are disabled and the single submission date is used.
            if (SubmitDateRange) {
                submissionRange();
            } else {
                rangeOn(false);
                dtpSubmitDate->setEnabled(true);
            }
            disableBox(txtAdmNo);
            if (withUser) {
                txtUserId->setEnabled(true);
                lblClaim[kUserId]->show();
            } else {
                disableBox(txtUserId);
            }
            // Both submission options search by submission date; byUserID separates the one that
            // also takes a user.
            BySubmissionDate = true;
            byUserID = withUser;
            if (withUser)
                txtUserId->setFocus();
            else if (SubmitDateRange)
                dtpAdmDate->setFocus();
            else
                dtpSubmitDate->setFocus();
            break;
        }
        default:
            break;
    }
}

void frmClaimsInquiry::chkPatientType_MouseDown(int Index) {
    // Clears the opposite box, so a mouse press leaves at most one of the two checked. The pressed
    // box then toggles by itself, so both can end up unchecked, which stands for "ALL".
    chkPatientType[Index == 0 ? 1 : 0]->setChecked(false);
}

bool frmClaimsInquiry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 2; ++i)
            if (watched == chkPatientType[i]) Guarded([&] { chkPatientType_MouseDown(i); });
    }
    // The press is passed on, otherwise the check box would never change its own state.
    return ModalWindow::eventFilter(watched, event);
}

void frmClaimsInquiry::chkRthFromOtherProvider_Click() {
    // Ticking the box selects the option that enables txtAdmNo, where the claim series is typed;
    // clearing it goes back to the confinement dates.
    const int option = chkRthFromOtherProvider->isChecked() ? kAdvanced : kByConfinement;
    // Selecting an option runs its handler, also when it is selected already.
    if (optFilterType[option]->isChecked())
        optFilterType_Click(option);
    else
        optFilterType[option]->setChecked(true);
}

void frmClaimsInquiry::ShowSearchKeyHint() {
    // Relies on the hint filter installed on this box in the constructor.
    HintFilter::of(txtAdmNo)->showHint();
}

void frmClaimsInquiry::ShowUserIdHint() {
    HintFilter::of(txtUserId)->showHint();
}

// Stores a typed claim series under this hospital's newest transmission control number. The result
// tells cmdDisplay_Click whether to go on: false for a key that is not 15 characters long, true
// otherwise, even when no control number was found and nothing was stored.
bool frmClaimsInquiry::RegisterRthClaimSeries() {
    const QString key = txtAdmNo->text();
    if (key.size() < 15) {
        platform::ui::message("The Claim Series Lhio is incomplete, should be 15 digits only",
                              platform::ui::Icon::None, platform::ui::Buttons::OkCancel);
        return false;
    }
    if (key.size() > 15) {
        platform::ui::message("The Claim Series Lhio is too many, should be 15 digits only",
                              platform::ui::Icon::None, platform::ui::Buttons::OkCancel);
        return false;
    }
    const QString code = gServiceCredentials.HospitalCode;
    // Control numbers are matched on a six-character hospital code, so "12345" is looked up as
    // "012345", while a code of six characters is used unchanged.
    const QString prefix = code.size() == 6 ? code : "0" + code;
    // Sorting by day and then by time, both descending, puts the newest transmission first. A
    // missing time counts as an empty text and so comes after the timed ones of the same day. The
    // prefix is bound as a parameter; just the two SQL expressions are inserted into the text.
    auto rs = requireHost(gQueltaUser)
                  .SQLConnection()
                  ->OpenClient(QString("SELECT TransmissionControlNumber FROM "
                                       "MEDICARE.tbMedElectronicClaims WHERE %1 = ? "
                                       "ORDER BY %2 DESC, COALESCE(TransmissionTime, '') DESC "
                                       "LIMIT 1")
                                   .arg(db::ControlNumberPrefixSql("TransmissionControlNumber"),
                                        db::DayOfTextSql("TransmissionDate")),
                               {prefix});
    // No row found and an empty number both end as an empty text, so the one check below covers
    // both.
    const QString control = rs.eof() ? QString() : rs.text("TransmissionControlNumber");
    // A series stored with an empty control number would never pass the hospital's prefix
    // and would stay stored for good: nothing is registered.
    if (control.trimmed().isEmpty()) {
        platform::ui::information(
            "No transmission control number of this hospital was found; the claim series was "
            "not registered.");
        return true;
    }
    db::SaveClaimSeries(key, control);
    return true;
}

void frmClaimsInquiry::cmdDisplay_Click() {
    // Registration comes before anything is cleared, so a key of the wrong length leaves the
    // previous list and counters on screen.
    if (chkRthFromOtherProvider->isChecked() && !RegisterRthClaimSeries()) return;
    cmdSubmitRequired->setEnabled(false);
    InitClaimListGrid();
    ResetStatusCounters();
    // The filter is worked out afresh for every display, so a box unticked since the last one no
    // longer counts. Were both ticked, for instance by keyboard, the later test would win and give
    // "OUT".
    PatientTypeFilter = "ALL";
    if (chkPatientType[0]->isChecked()) PatientTypeFilter = "IN";
    if (chkPatientType[1]->isChecked()) PatientTypeFilter = "OUT";
    InquireClaimStatus();
}

void frmClaimsInquiry::grdClaimList_Click() {
    // Both buttons are switched off first; FindSelectedClaim turns back on what the new row
    // allows.
    cmdSubmitRequired->setEnabled(false);
    cmdViewClaimDetail->setEnabled(false);
    FindSelectedClaim();
}

// Resets SelectedClaim before any early return, so a row without a claim never keeps the previous
// one.
void frmClaimsInquiry::FindSelectedClaim() {
    SelectedClaim = ClaimInfo{};
    if (!InquiredClaimsFilled) return;
    // No current row (nothing listed, the list laid out again): nothing is selected.
    const QString series = grdClaimList->CurrentText(kSeries);
    if (series.isEmpty()) return;
    // Viewing needs just a series in the row, even if the answer has no claim for it; the details
    // then open with empty lists.
    cmdViewClaimDetail->setEnabled(true);
    const QString status = grdClaimList->CurrentText(kStatus);
    // Claims without answer are skipped one by one: a first one without answer hides nothing.
    for (const ClaimInfo& claim : InquiredClaims) {
        // An empty series in the answer marks a claim to skip. The loop does not stop at a match,
        // so with duplicates the last one becomes SelectedClaim.
        if (claim.ClaimSeriesLhio.isEmpty() || claim.ClaimSeriesLhio != series) continue;
        SelectedClaim = claim;
        // Sending documents needs both a matching claim in the answer and "RETURN" in the row's
        // status cell.
        if (status == "RETURN") cmdSubmitRequired->setEnabled(true);
    }
}

void frmClaimsInquiry::cmdViewClaimDetail_Click() {
    const QString series = grdClaimList->CurrentText(kSeries);
    if (series.isEmpty()) {
        platform::ui::information("Please select a claim.");
        return;
    }
    // The whole answer is handed over; the details window picks the claim by its series.
    frmClaimDetails::Open(series, grdClaimList->CurrentText(kPatientName),
                          grdClaimList->CurrentText(kStatus), InquiredClaims);
}

void frmClaimsInquiry::cmdSubmitRequired_Click() {
    const QString series = grdClaimList->CurrentText(kSeries);
    // Only a returned claim has documents to send.
    if (series.isEmpty() || grdClaimList->CurrentText(kStatus) != "RETURN") {
        platform::ui::information("Please select a returned claim.");
        return;
    }
    // The list holds no admission number, so it is looked up from the series; the other values
    // come from the current row.
    RequiredDocumentsWindow.Open({db::GetAdmissionOfClaimSeries(series), series,
                                  grdClaimList->CurrentText(kPatientName),
                                  grdClaimList->CurrentText(kConfinement)});
}

void frmClaimsInquiry::cmdClose_Click() {
    close();
}

void frmClaimsInquiry::Form_Unload() {
    // However the window is left, the user's status-report rows go with it.
    Guarded([] { db::ClearStatusReportDump(); });
    // Withdrawn as soon as the window unloads, so that reports run later no longer read its
    // filter.
    ShareReportFilter(false);
}

void frmClaimsInquiry::ShowWaitFrame() {
    fraWait->showWait();
}

void frmClaimsInquiry::HideWaitFrame() {
    fraWait->hideWait();
}

void frmClaimsInquiry::Open() {
    // Ties the shared instance to this call: once the modal window has closed, the instance is
    // released, and the next opening starts with a new one.
    ReleaseOnExit<frmClaimsInquiry> release;
    instance().ShowModal();
}

}  // namespace eclaims
