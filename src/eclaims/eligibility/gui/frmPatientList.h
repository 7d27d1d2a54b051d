#pragma once
// "Patient List": patients of the hospital's master found by the beginning of their last,
// first and middle names, of whom the user picks one for a new admission. It writes nothing.

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <array>
#include <memory>

#include "eclaims/eligibility/eligibility.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmPatientList;
}

namespace eclaims {

class FlexGrid;

class frmPatientList : public ModalWindow, public SharedWindow<frmPatientList> {
    Q_OBJECT
  public:
    enum Action { kSearch = 0, kSelect = 1, kCancel = 2 };

    explicit frmPatientList(QWidget* parent = nullptr);
    ~frmPatientList() override;

    // The picked patient; an empty record when nothing was picked.
    PatientInfo GetSelectedPatient() const { return Selected_; }

    void Form_Load() override;
    void LoadList();
    void SearchPatients();
    void InitPatientGrid();
    void cmdAction_Click(int Index);

    static PatientInfo Open();

    QList<PatientInfo> Found;
    std::array<QLabel*, 3> lblPatInfo{};
    std::array<QLineEdit*, 3> txtPatInfo{};
    FlexGrid* grdPatientList = nullptr;
    std::array<QPushButton*, 3> cmdAction{};

  private:
    std::unique_ptr<Ui::frmPatientList> ui;
    PatientInfo Selected_;
};

}  // namespace eclaims
