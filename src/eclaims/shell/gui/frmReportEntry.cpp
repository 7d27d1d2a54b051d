#include "eclaims/shell/gui/frmReportEntry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

frmReportEntry::frmReportEntry(QWidget* parent)
    : ModalWindow("frmReportEntry", "Monthly Report", 6000, 3300, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);

    lblReportType = new QLabel("Report Type :", this);
    lblReportType->setObjectName("lblReportType");
    cmbReportType = new QComboBox(this);
    cmbReportType->setObjectName("cmbReportType");
    lblReportType->setBuddy(cmbReportType);
    grid->addWidget(lblReportType, 0, 0);
    grid->addWidget(cmbReportType, 0, 1, 1, 2);

    lblMemberType = new QLabel("Membership Type :", this);
    lblMemberType->setObjectName("lblMemberType");
    cmbMemberType = new QComboBox(this);
    cmbMemberType->setObjectName("cmbMemberType");
    lblMemberType->setBuddy(cmbMemberType);
    chkAll = new QCheckBox("ALL", this);
    chkAll->setObjectName("chkAll");
    grid->addWidget(lblMemberType, 1, 0);
    grid->addWidget(cmbMemberType, 1, 1);
    grid->addWidget(chkAll, 1, 2);

    lblReportDate = new QLabel("Transmittal Date(by Month) :", this);
    lblReportDate->setObjectName("lblReportDate");
    dtpReportDate = new QDateEdit(this);
    dtpReportDate->setObjectName("dtpReportDate");
    dtpReportDate->setDisplayFormat("yyyy-MM");
    dtpReportDate->setCalendarPopup(true);
    lblReportDate->setBuddy(dtpReportDate);
    grid->addWidget(lblReportDate, 2, 0);
    grid->addWidget(dtpReportDate, 2, 1);
    grid->setColumnStretch(1, 1);
    layout->addStretch();

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdAction[kView] = Button("&View", "cmdAction_0", this);
    cmdAction[kCancel] = Button("&Cancel", "cmdAction_1", this);
    buttons->addWidget(cmdAction[kView]);
    buttons->addWidget(cmdAction[kCancel]);
    layout->addLayout(buttons);

    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[i], this, &frmReportEntry::cmdAction_Click, i);
    connectGuarded(chkAll, this, &frmReportEntry::chkAll_Click);
}

void frmReportEntry::InitForm() {
    dtpReportDate->setDate(platform::os::today());

    cmbReportType->clear();
    cmbReportType->addItem("PROCESSED CLAIMS", QStringLiteral("1"));
    cmbReportType->addItem("PENDING CLAIMS", QStringLiteral("2"));
    if (ProgramSettings().IsProgramSettingExists(ReturnedToHospitalReportSwitch))
        cmbReportType->addItem("RETURNED TO HOSPITAL", QStringLiteral("3"));
    cmbReportType->setCurrentIndex(0);

    if (cmbMemberType->count() == 0) {
        const auto types = requireHost(gMedicareType).AllTypes();
        const int n = requireHost(types).count();
        for (int i = 1; i <= n; ++i) cmbMemberType->addItem(requireHost(types->item(i)).TypeName());
        cmbMemberType->setCurrentIndex(0);
    }
}

void frmReportEntry::chkAll_Click() {
    cmbMemberType->setEnabled(!chkAll->isChecked());
    cmbMemberType->setCurrentIndex(cmbMemberType->count() > 0 ? 0 : -1);
}

void frmReportEntry::cmdAction_Click(int Index) {
    if (Index == kView)
        ShowReport();
    else if (Index == kCancel)
        close();
}

void frmReportEntry::ShowReport() {
    const QString memberType = chkAll->isChecked()
                                   ? QString::fromLatin1(kAllMemberTypes)
                                   : QString::number(cmbMemberType->currentIndex() + 1);
    const QString reportType = cmbReportType->currentData().toString();
    const QString month = dtpReportDate->date().toString("yyyy-MM");
    try {
        IQueltaClass& report = requireHost(gQueltaClass);
        report.setQueltaUser(gQueltaUser);
        report.setUseDefaultDatabase(false);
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
