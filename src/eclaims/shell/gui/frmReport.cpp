#include "eclaims/shell/gui/frmReport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "eclaims/common/globals.h"
#include "platform/os/os.h"

namespace eclaims {

namespace {

constexpr const char* kDateFormat = "MM/dd/yyyy";

QDateEdit* datePicker(const char* name, QWidget* parent) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(kDateFormat);
    d->setCalendarPopup(true);
    return d;
}

}  // namespace

frmReport::frmReport(QWidget* parent)
    : ModalWindow("frmReport", "Report Generation", 5400, 2700, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);

    lblStartDate = new QLabel("Start Date :", this);
    lblStartDate->setObjectName("lblStartDate");
    dtpStartDate = datePicker("dtpStartDate", this);
    lblStartDate->setBuddy(dtpStartDate);
    lblEndDate = new QLabel("End Date :", this);
    lblEndDate->setObjectName("lblEndDate");
    dtpEndDate = datePicker("dtpEndDate", this);
    lblEndDate->setBuddy(dtpEndDate);
    grid->addWidget(lblStartDate, 0, 0);
    grid->addWidget(dtpStartDate, 0, 1);
    grid->addWidget(lblEndDate, 1, 0);
    grid->addWidget(dtpEndDate, 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addStretch();

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdGenerate = Button("&Generate", "cmdGenerate", this);
    buttons->addWidget(cmdGenerate);
    layout->addLayout(buttons);

    connectGuarded(cmdGenerate, this, &frmReport::cmdGenerate_Click);
}

void frmReport::Form_Load() {
    dtpStartDate->setDate(platform::os::today());
    dtpEndDate->setDate(platform::os::today());
}

void frmReport::cmdGenerate_Click() {
    if (ReportType_ != QLatin1String(kUnpaidClaims)) return;
    const IQueltaUser& user = requireHost(gQueltaUser);
    QStringList arguments{QString(),
                          QString(),
                          QStringLiteral("Unpaid Claims"),
                          user.CompanyName(),
                          user.CompanyAddress(),
                          dtpStartDate->date().toString(kDateFormat),
                          dtpEndDate->date().toString(kDateFormat)};
    requireHost(gQueltaClass)
        .OpenMainReport(QString::fromLatin1(kUnpaidClaimsReportFile), arguments);
}

void OpenReportWindow(const QString& reportType) {
    ReleaseOnExit<frmReport> release;
    frmReport& w = frmReport::instance();
    w.setReportType(reportType);
    w.ShowModal();
}

}  // namespace eclaims
