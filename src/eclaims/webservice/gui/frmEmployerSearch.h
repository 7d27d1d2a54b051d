#pragma once
// "Search Employer": finds employers by employer number (PEN) or by name and hands the chosen
// employer back to its opener.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>

#include "eclaims/records/person_records.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmEmployerSearch;
}

namespace eclaims {

class FlexGrid;
class WaitFrame;

class frmEmployerSearch : public ModalWindow, public SharedWindow<frmEmployerSearch> {
    Q_OBJECT
  public:
    // The shortest employer name searched for without a PEN.
    static constexpr int kMinimumNameLength = 10;

    explicit frmEmployerSearch(QWidget* parent = nullptr);
    ~frmEmployerSearch() override;

    // Before the window is shown: the employer searched for.
    void SetEmployerInfo(const EmployerInfo& employer) { employer_ = employer; }
    // After it has closed: the chosen employer, the one last typed (close box), or an empty one
    // (Cancel).
    EmployerInfo GetEmployerInfo() const { return employer_; }

    // Puts the employer's PEN and name into the boxes and lays out the grid. No search runs.
    void Form_Load() override;
    void InitEmployerGrid();
    void cmdSearchEmployer_Click();
    void cmdSelect_Click();
    void cmdExit_Click();

    // Opens the window modally over the employer and answers the employer it leaves; the window
    // is released after it has closed.
    static EmployerInfo Open(const EmployerInfo& employer);

    QGroupBox* fraSearchEntry = nullptr;
    std::array<QLabel*, 2> lblEmployerInfo{};
    std::array<QLineEdit*, 2> txtEmployerInfo{};  // 0 PEN, 1 name
    QPushButton* cmdSearchEmployer = nullptr;
    QLabel* lblRequired = nullptr;
    FlexGrid* grdEmployerList = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdExit = nullptr;
    WaitFrame* fraWait = nullptr;

  private:
    std::unique_ptr<Ui::frmEmployerSearch> ui;
    EmployerInfo employer_;
};

}  // namespace eclaims
