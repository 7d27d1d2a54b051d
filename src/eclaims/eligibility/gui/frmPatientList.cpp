/*
 * Runs a modal search over the patient master and hands the picked patient back to the caller by
 * value. The grid shows only a few columns, so each search keeps its full records in Found, and a
 * selection goes from the grid's hospital number back to the record there. Both must therefore
 * come from the same search. Closing without a selection leaves the result an empty record.
 */
#include "eclaims/eligibility/gui/frmPatientList.h"

#include "eclaims/hospitaldb/patients.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "ui_frmPatientList.h"

namespace eclaims {

namespace {

// Captions, widths and the cells that PatientListRow gives must stay in the same order, since they
// are matched by position.
const LookupLayout kPatientGrid{"<|<Hosp #|<Patient Name|<Date of Birth|<Sex",
                                {300, 1100, 4000, 1900, 1500}};
// Counted from 0: the narrow leading column is 0, so the hospital number is 1.
constexpr int kHospNumColumn = 1;

}  // namespace

frmPatientList::frmPatientList(QWidget* parent)
    : ModalWindow("frmPatientList", "Patient List", 10500, 7200, parent),
      ui(std::make_unique<Ui::frmPatientList>()) {
    ui->setupUi(this);
    lblPatInfo = {ui->lblPatInfo_0, ui->lblPatInfo_1, ui->lblPatInfo_2};
    txtPatInfo = {ui->txtPatInfo_0, ui->txtPatInfo_1, ui->txtPatInfo_2};
    grdPatientList = ui->grdPatientList;
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1, ui->cmdAction_2};
    PrepareLookupGrid(*grdPatientList);
    for (QLineEdit* t : txtPatInfo)
        modControlUtility::FieldBehaviour::install(
            t, {.mode = modControlUtility::kAnyKeys, .toUpper = true});
    // The loop index becomes the handler's Index, so the button order must follow Action: 0
    // searches, 1 selects, 2 cancels.
    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[size_t(i)], this, &frmPatientList::cmdAction_Click, i);
}

frmPatientList::~frmPatientList() = default;

void frmPatientList::Form_Load() {
    LoadList();
}

void frmPatientList::LoadList() {
    SearchPatients();
}

void frmPatientList::InitPatientGrid() {
    LayOutLookupGrid(*grdPatientList, kPatientGrid);
}

// Reads the three name boxes as they stand, so the first load and the Search button share one
// path. Found is replaced as a whole together with the rows.
void frmPatientList::SearchPatients() {
    InitPatientGrid();
    // A failed read has shown its message and gives no patients.
    Found = modLocalDBData::SearchPatientMaster(txtPatInfo[0]->text(), txtPatInfo[1]->text(),
                                                txtPatInfo[2]->text());
    QList<QStringList> rows;
    rows.reserve(Found.size());
    for (int i = 0; i < Found.size(); ++i) rows << PatientListRow(Found[i], i);
    grdPatientList->setRedraw(false);
    grdPatientList->appendLookupRows(rows);
    grdPatientList->setRedraw(true);
    grdPatientList->setRow(1);
}

void frmPatientList::cmdAction_Click(int Index) {
    if (Index == kSearch) {
        SearchPatients();
        return;
    }
    if (Index == kSelect) {
        const int row = grdPatientList->Row();
        const QString hospNum =
            row >= 1 ? grdPatientList->TextMatrix(row, kHospNumColumn) : QString();
        // Without a usable row the window stays open and the user can search or pick again.
        if (hospNum.isEmpty()) return;
        Selected_ = PickPatient(Found, hospNum);
    }
    close();
}

PatientInfo frmPatientList::Open() {
    // Declared before the window is used, so its destructor runs last, after the return value has
    // been taken from the window.
    ReleaseOnExit<frmPatientList> release;
    frmPatientList& w = instance();
    w.ShowModal();
    return w.GetSelectedPatient();
}

}  // namespace eclaims
