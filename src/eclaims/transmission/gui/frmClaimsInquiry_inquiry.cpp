// The status inquiry behind "&Display Claims": the claim series list of the chosen filter,
// the status-report dump rows, the online check, one status call per claim, then one row and
// one count per answered claim, each stored under SaveClaimStatusSwitch.

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/batches.h"
#include "eclaims/hospitaldb/claimstatus.h"
#include "eclaims/transmission/claim_status_store.h"
#include "eclaims/transmission/gui/frmClaimsInquiry.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/webservice/online_check.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

constexpr int kQuestionAbove = 200;

// The width resizeColumnToContents gives the column: the widest of its cells as the delegate
// draws them, and its title. Every cell of the list is a plain one-line text in the grid's
// font, so the delegate is asked only for the texts that come within a few pixels of the
// widest by the font's measure (one row of each), not for every row.
int contentsWidth(const FlexGrid& grid, int col) {
    const QFontMetrics metrics(grid.font());
    QHash<QString, int> rowOfText;
    for (int r = 0; r < grid.rowCount(); ++r)
        if (const QTableWidgetItem* it = grid.item(r, col)) rowOfText.insert(it->text(), r);
    QList<std::pair<int, int>> measured;  // advance and row
    int widest = 0;
    for (auto it = rowOfText.cbegin(); it != rowOfText.cend(); ++it) {
        measured.append({metrics.horizontalAdvance(it.key()), it.value()});
        widest = qMax(widest, measured.last().first);
    }
    int hint = 0;
    for (const auto& [advance, row] : measured)
        if (advance >= widest - 4)
            hint = qMax(hint, grid.sizeHintForIndex(grid.model()->index(row, col)).width());
    if (!measured.isEmpty() && grid.showGrid()) ++hint;
    return qMax(hint, grid.horizontalHeader()->sectionSizeHint(col));
}

}  // namespace

int frmClaimsInquiry::StatusCounter(const QString& status) {
    static const QStringList statuses{"IN PROCESS",  "RETURN",       "DENIED",
                                      "WITH CHEQUE", "WITH VOUCHER", "VOUCHERING"};
    return int(statuses.indexOf(status));
}

void frmClaimsInquiry::CountStatus(const QString& status) {
    const int i = StatusCounter(status);
    if (i < 0) return;
    lblStatValue[i]->setText(QString::number(lblStatValue[i]->text().toInt() + 1));
}

void frmClaimsInquiry::InquireClaimStatus() {
    const clsProgramSettings& settings = ProgramSettings();
    const QString submissionDate =
        SubmitDateRange ? QString()
                        : modUtils::FormatDashDate(dtpSubmitDate->date().toString("MM/dd/yyyy"));
    const QString key = txtAdmNo->text();
    QStringList list;
    if (key.startsWith('@')) {
        list = {QString(key).remove('@'), QString()};
    } else {
        const QString from = dtpAdmDate->date().toString("MM/dd/yyyy");
        const QString to = dtpDcrDate->date().toString("MM/dd/yyyy");
        if (!txtUserId->text().isEmpty())
            list = db::GetClaimSeriesListByUser(from, to, key, BySubmissionDate, submissionDate,
                                                PatientTypeFilter, ByDischargeDate,
                                                txtUserId->text(), byUserID);
        else
            list = db::GetClaimSeriesList(from, to, key, BySubmissionDate, submissionDate,
                                          PatientTypeFilter, ByDischargeDate);
    }
    db::ClearStatusReportDump();
    const int n = list.isEmpty() ? 0 : int(list.size()) - 1;
    if (settings.IsProgramSettingExists(StatusReportDumpSwitch))
        for (int i = 0; i < n; ++i) db::InsertStatusReportClaim(list[i]);

    if (!modUtils::PassesOnlineCheck({[this] { ShowWaitFrame(); }, [this] { HideWaitFrame(); }}))
        return;

    // The claims shown follow the list: an empty list leaves no older claims to print.
    if (n == 0) {
        InquiredClaims.clear();
        return;
    }
    {
        WaitScope wait(*fraWait);
        progBar->setValue(0);
        if (n > kQuestionAbove &&
            !platform::ui::askYesNo("This might take serveral minutes. Would you like to proceed?",
                                    "Claims Inquiry"))
            return;
        progBar->setMaximum(n);
        InquiredClaims = QList<ClaimInfo>(n);
        InquiredClaimsFilled = true;
        for (int i = 0; i < n; ++i) {
            const ClaimStatusResult answer = ServiceFacade().GetClaimStatus(list[i]);
            if (!answer.Claim.isEmpty()) {
                StatusAsOf = answer.AsOf;
                StatusAsOfTime = answer.AsOfTime;
                InquiredClaims[i] = answer.Claim.first();
            }
            progBar->setValue(progBar->value() + 1);
        }
    }

    // Every answered claim gets its row, also when an earlier one got no answer.
    const bool store = settings.IsProgramSettingExists(SaveClaimStatusSwitch);
    if (store)
        db::SaveClaimStatusesTogether([&] { ShowInquiredClaims(true); });
    else
        ShowInquiredClaims(false);
    // A shown column is at least as wide as what it holds, which this platform's font may draw
    // wider than the designed width.
    for (int col = 1; col < grdClaimList->Cols(); ++col) {
        const int designed = grdClaimList->columnWidth(col);
        if (designed == 0) continue;
        grdClaimList->setColumnWidth(col, qMax(designed, contentsWidth(*grdClaimList, col)));
    }
    grdClaimList->setFocus();
}

void frmClaimsInquiry::ShowInquiredClaims(bool store) {
    int r = 1;
    for (const ClaimInfo& c : InquiredClaims) {
        if (c.ClaimSeriesLhio.isEmpty()) continue;
        const Person& p = c.Patient.Patient;
        const QString fullName =
            modUtils::BuildFullName(p.FirstName, p.MiddleName, p.LastName, p.Suffix);
        const QStringList cells{
            c.ClaimSeriesLhio,
            fullName,
            c.Patient.Confinement.AdmissionDate + " - " + c.Patient.Confinement.DischargeDate,
            c.Pin,
            c.ClaimDateReceived,
            c.Status,
            c.ClaimDateRefile};
        for (int col = 0; col < cells.size(); ++col)
            grdClaimList->setTextMatrix(r, col + 1, cells[col]);
        grdClaimList->setRows(grdClaimList->Rows() + 1);
        CountStatus(c.Status);
        ++r;
        if (store) StoreClaimStatus(c, fullName);
    }
}

void frmClaimsInquiry::StoreClaimStatus(const ClaimInfo& c, const QString&) {
    eclaims::StoreClaimStatus(c, StatusAsOf, StatusAsOfTime);
}

}  // namespace eclaims
