/*
 * Collects a date range and hands it to the host's report engine along with the company's details.
 * OpenReportWindow sets the report type on the shared window before showing it modally, and the
 * button's handler checks that type before it prints.
 */
#include "eclaims/shell/gui/frmReport.h"

#include "eclaims/common/globals.h"
#include "platform/os/os.h"
#include "ui_frmReport.h"

namespace eclaims {

namespace {

constexpr const char* kDateFormat = "MM/dd/yyyy";

}  // namespace

frmReport::frmReport(QWidget* parent)
    : ModalWindow("frmReport", "Report Generation", 5400, 2700, parent),
      ui(std::make_unique<Ui::frmReport>()) {
    ui->setupUi(this);
    lblStartDate = ui->lblStartDate;
    dtpStartDate = ui->dtpStartDate;
    lblEndDate = ui->lblEndDate;
    dtpEndDate = ui->dtpEndDate;
    cmdGenerate = ui->cmdGenerate;

    connectGuarded(cmdGenerate, this, &frmReport::cmdGenerate_Click);
}

frmReport::~frmReport() = default;

void frmReport::Form_Load() {
    dtpStartDate->setDate(platform::os::today());
    dtpEndDate->setDate(platform::os::today());
}

void frmReport::cmdGenerate_Click() {
    // The comparison is case-sensitive, so the key must match exactly.
    if (ReportType_ != QLatin1String(kUnpaidClaims)) return;
    const IQueltaUser& user = requireHost(gQueltaUser);
    // The list is positional: two empty entries, the title, the company's name and address, then
    // the start and end dates. A date such as 5 March 2024 is passed as "03/05/2024".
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
    // Declared before the window is used, so the release also happens when ShowModal throws.
    ReleaseOnExit<frmReport> release;
    frmReport& w = frmReport::instance();
    w.setReportType(reportType);
    w.ShowModal();
}

}  // namespace eclaims
