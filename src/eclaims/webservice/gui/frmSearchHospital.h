#pragma once
// "Search Hospital": finds the insurer's accredited hospitals by name and only shows them.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmSearchHospital;
}

namespace eclaims {

class FlexGrid;
class WaitFrame;

class frmSearchHospital : public ModalWindow, public SharedWindow<frmSearchHospital> {
    Q_OBJECT
  public:
    explicit frmSearchHospital(QWidget* parent = nullptr);
    ~frmSearchHospital() override;

    // The window has no load step: its grid is first laid out by the first search.
    void InitHospitalGrid();
    void cmdSearchHospital_Click();
    void cmdExit_Click();

    // Opens the window modally and releases it after it has closed.
    static void Open();

    QGroupBox* fraSearchEntry = nullptr;
    QLabel* lblFacility = nullptr;
    QLineEdit* txtFacility = nullptr;
    QPushButton* cmdSearchHospital = nullptr;
    FlexGrid* grdHospitalList = nullptr;
    QPushButton* cmdExit = nullptr;
    WaitFrame* fraWait = nullptr;

  private:
    std::unique_ptr<Ui::frmSearchHospital> ui;
};

}  // namespace eclaims
