/*
 * Shows the problems handed in by the caller and gives back the code and description of the chosen
 * one. Open fills the shared window first and shows it afterwards, because loading builds the grid
 * from Problems. The answer is read from the grid's cells, not from the list, so the column
 * constants tie it to the layout. An empty code means that nothing was chosen.
 */
#include "eclaims/eligibility/gui/frmProblemSelection.h"

#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/window_common.h"
#include "ui_frmProblemSelection.h"

namespace eclaims {

namespace {

// The admission number rides along in a hidden column.
const LookupLayout kProblemGrid{"<|<IdNum|<Code|<Description|<Problem Period",
                                {300, 0, 700, 2000, 3800}};
// Hidden columns count too: 0 is the leading column and 1 the zero-width IdNum, so the code is 2
// and the description 3.
constexpr int kCodeColumn = 2;
constexpr int kDescriptionColumn = 3;

}  // namespace

frmProblemSelection::frmProblemSelection(QWidget* parent)
    : ModalWindow("frmProblemSelection", "Select Patient's Problem", 7800, 5400, parent),
      ui(std::make_unique<Ui::frmProblemSelection>()) {
    ui->setupUi(this);
    lblInfo = {ui->lblInfo_0, ui->lblInfo_1};
    grdPatientProblems = ui->grdPatientProblems;
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1};
    PrepareLookupGrid(*grdPatientProblems);
    // Button 0 closes and button 1 selects, as in Action; the position in the array is what the
    // handler receives.
    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[size_t(i)], this, &frmProblemSelection::cmdAction_Click, i);
}

frmProblemSelection::~frmProblemSelection() = default;

void frmProblemSelection::Form_Load() {
    FillProblemGrid();
}

void frmProblemSelection::InitProblemGrid() {
    LayOutLookupGrid(*grdPatientProblems, kProblemGrid);
}

void frmProblemSelection::FillProblemGrid() {
    InitProblemGrid();
    grdPatientProblems->setRedraw(false);
    for (const PatientProblem& p : Problems) grdPatientProblems->appendLookupRow(ProblemRow(p));
    grdPatientProblems->setRedraw(true);
    grdPatientProblems->setRow(1);
}

void frmProblemSelection::cmdAction_Click(int Index) {
    if (Index == kSelect) {
        const int row = grdPatientProblems->Row();
        // Row 0 holds the captions. Unlike the patient list, selecting without a row still closes
        // the window, with both texts empty.
        PPCode_ = row >= 1 ? grdPatientProblems->TextMatrix(row, kCodeColumn) : QString();
        PPDescription_ =
            row >= 1 ? grdPatientProblems->TextMatrix(row, kDescriptionColumn) : QString();
    } else {
        PPCode_.clear();
        PPDescription_.clear();
    }
    close();
}

ProblemSelectionResult frmProblemSelection::Open(const ProblemSelectionInput& input) {
    // Outlives the reference below, so both texts are copied into the result before the release.
    ReleaseOnExit<frmProblemSelection> release;
    frmProblemSelection& w = instance();
    w.SetPatientProblems(input.Problems);
    w.lblInfo[0]->setText(input.PatientName);
    w.lblInfo[1]->setText(input.ConfinementPeriod);
    w.ShowModal();
    return {w.PPCode(), w.PPDescription()};
}

}  // namespace eclaims
