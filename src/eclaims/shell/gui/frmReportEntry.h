#pragma once
// "Monthly Report": the processed, pending or returned claims of one transmittal month,
// printed by the host's report engine.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>

#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmReportEntry;
}

namespace eclaims {

class frmReportEntry : public ModalWindow, public SharedWindow<frmReportEntry> {
    Q_OBJECT
  public:
    enum Action { kView = 0, kCancel = 1 };
    // The host's report file of every report type of this window.
    static constexpr const char* kReportFile = "PROCESSED.rpt";
    // The member type passed when "ALL" is ticked.
    static constexpr const char* kAllMemberTypes = "X";

    explicit frmReportEntry(QWidget* parent = nullptr);
    ~frmReportEntry() override;

    void Form_Load() override { InitForm(); }
    // The month picker on today, the report types, the host's member types.
    void InitForm();
    void chkAll_Click();
    void cmdAction_Click(int Index);
    // Hands the chosen month, member type and report type to the host's report; a failure of
    // the report is shown and the window stays open.
    void ShowReport();

    QLabel* lblReportType = nullptr;
    QComboBox* cmbReportType = nullptr;  // each item's report-type number in Qt::UserRole
    QLabel* lblMemberType = nullptr;
    QComboBox* cmbMemberType = nullptr;
    QCheckBox* chkAll = nullptr;
    QLabel* lblReportDate = nullptr;
    QDateEdit* dtpReportDate = nullptr;
    std::array<QPushButton*, 2> cmdAction{};

  private:
    std::unique_ptr<Ui::frmReportEntry> ui;
};

// Shows the monthly report window modally and releases it after it has closed.
void OpenMonthlyReportWindow();

}  // namespace eclaims
