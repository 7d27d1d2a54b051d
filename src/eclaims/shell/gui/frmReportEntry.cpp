/*
 * Lets the user choose a month, a report type and a member type, and opens the host's report with
 * them. InitForm fills the controls from today's date, a program setting and the host's list of
 * member types. The View button leads to ShowReport, which turns the controls back into text and
 * passes them by position.
 */
#include "eclaims/shell/gui/frmReportEntry.h"

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"
#include "ui_frmReportEntry.h"

namespace eclaims {

frmReportEntry::frmReportEntry(QWidget* parent)
    : ModalWindow("frmReportEntry", "Monthly Report", 6000, 3300, parent),
      ui(std::make_unique<Ui::frmReportEntry>()) {
    ui->setupUi(this);
    lblReportType = ui->lblReportType;
    cmbReportType = ui->cmbReportType;
    lblMemberType = ui->lblMemberType;
    cmbMemberType = ui->cmbMemberType;
    chkAll = ui->chkAll;
    lblReportDate = ui->lblReportDate;
    dtpReportDate = ui->dtpReportDate;
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1};

    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[i], this, &frmReportEntry::cmdAction_Click, i);
    connectGuarded(chkAll, this, &frmReportEntry::chkAll_Click);
}

frmReportEntry::~frmReportEntry() = default;

void frmReportEntry::InitForm() {
    dtpReportDate->setDate(platform::os::today());

    cmbReportType->clear();
    cmbReportType->addItem("PROCESSED CLAIMS", QStringLiteral("1"));
    cmbReportType->addItem("PENDING CLAIMS", QStringLiteral("2"));
    // The third type is offered only when this check succeeds. ShowReport sends the number stored
    // with the item, not its position in the list.
    if (ProgramSettings().IsProgramSettingExists(ReturnedToHospitalReportSwitch))
        cmbReportType->addItem("RETURNED TO HOSPITAL", QStringLiteral("3"));
    cmbReportType->setCurrentIndex(0);

    // Filled only while empty, so another InitForm keeps the member types and the selection, while
    // the report types are rebuilt on each call. The host's collection counts from 1, so its item
    // 1 lands at index 0 here.
    if (cmbMemberType->count() == 0) {
        const auto types = requireHost(gMedicareType).AllTypes();
        const int n = requireHost(types).count();
        for (int i = 1; i <= n; ++i) cmbMemberType->addItem(requireHost(types->item(i)).TypeName());
        cmbMemberType->setCurrentIndex(0);
    }
}

void frmReportEntry::chkAll_Click() {
    cmbMemberType->setEnabled(!chkAll->isChecked());
    // Ticking and unticking both go back to the first member type; an empty list takes -1, Qt's
    // index for no selection.
    cmbMemberType->setCurrentIndex(cmbMemberType->count() > 0 ? 0 : -1);
}

void frmReportEntry::cmdAction_Click(int Index) {
    if (Index == kView)
        ShowReport();
    else if (Index == kCancel)
        close();
}

void frmReportEntry::ShowReport() {
    // Adding 1 undoes the shift made in InitForm: the third entry has index 2 and is sent as "3".
    const QString memberType = chkAll->isChecked()
                                   ? QString::fromLatin1(kAllMemberTypes)
                                   : QString::number(cmbMemberType->currentIndex() + 1);
    const QString reportType = cmbReportType->currentData().toString();
    // The day is dropped: 15 March 2024 gives "2024-03".
    const QString month = dtpReportDate->date().toString("yyyy-MM");
    try {
        IQueltaClass& report = requireHost(gQueltaClass);
        report.setQueltaUser(gQueltaUser);
        report.setUseDefaultDatabase(false);
        // The report gets these by position, so the two empty entries must stay in front of the
        // company name.
        QStringList arguments{QString(),  QString(), requireHost(gQueltaUser).CompanyName(),
                              memberType, month,     reportType};
        report.OpenMainReport(QString::fromLatin1(kReportFile), arguments);
    } catch (const std::exception& e) {
        ReportWindowError(e);
    } catch (...) {
        ReportWindowError();
    }
}

void OpenMonthlyReportWindow() {
    ReleaseOnExit<frmReportEntry> release;
    frmReportEntry::instance().ShowModal();
}

}  // namespace eclaims
