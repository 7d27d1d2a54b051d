#pragma once
// "Select Patient's Problem": the patient problems of one admission, of which the user picks
// the one its claims are filed under. It reads and writes no database.

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <array>
#include <memory>

#include "eclaims/eligibility/eligibility.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmProblemSelection;
}

namespace eclaims {

class FlexGrid;

class frmProblemSelection : public ModalWindow, public SharedWindow<frmProblemSelection> {
    Q_OBJECT
  public:
    enum Action { kClose = 0, kSelect = 1 };

    explicit frmProblemSelection(QWidget* parent = nullptr);
    ~frmProblemSelection() override;

    void SetPatientProblems(const QList<PatientProblem>& problems) { Problems = problems; }
    QString PPCode() const { return PPCode_; }
    QString PPDescription() const { return PPDescription_; }

    void Form_Load() override;
    void FillProblemGrid();
    void InitProblemGrid();
    void cmdAction_Click(int Index);

    static ProblemSelectionResult Open(const ProblemSelectionInput& input);

    QList<PatientProblem> Problems;
    std::array<QLabel*, 2> lblInfo{};
    FlexGrid* grdPatientProblems = nullptr;
    std::array<QPushButton*, 2> cmdAction{};

  private:
    std::unique_ptr<Ui::frmProblemSelection> ui;
    QString PPCode_;
    QString PPDescription_;
};

}  // namespace eclaims
