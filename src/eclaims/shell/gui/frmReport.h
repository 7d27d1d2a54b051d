#pragma once
// "Report Generation": the unpaid claims of a date range, printed by the host's report engine.

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <memory>

#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmReport;
}

namespace eclaims {

class frmReport : public ModalWindow, public SharedWindow<frmReport> {
    Q_OBJECT
  public:
    // The one report key the window knows, and its host report file.
    static constexpr const char* kUnpaidClaims = "UNPAID_CLAIMS";
    static constexpr const char* kUnpaidClaimsReportFile = "Unpaid_Claims.rpt";

    explicit frmReport(QWidget* parent = nullptr);
    ~frmReport() override;

    // Set before the window is shown.
    void setReportType(const QString& reportType) { ReportType_ = reportType; }
    QString ReportType() const { return ReportType_; }

    // Both dates on today.
    void Form_Load() override;
    // Prints the report of ReportType; a key the window does not know does nothing. A failure
    // of the host's report reaches the caller.
    void cmdGenerate_Click();

    QLabel* lblStartDate = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QLabel* lblEndDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    QPushButton* cmdGenerate = nullptr;

  private:
    std::unique_ptr<Ui::frmReport> ui;
    QString ReportType_;
};

// Shows the report window for a report key (frmReport::kUnpaidClaims) modally and releases it
// after it has closed.
void OpenReportWindow(const QString& reportType);

}  // namespace eclaims
