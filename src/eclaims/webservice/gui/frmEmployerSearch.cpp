/*
 * Finds employers through the web service and returns one to the opener. The employer_ record
 * serves as both the search criteria and the result: typing changes its PEN and name, a search
 * sends it, and Select overwrites it from the grid row. Open() fills it before the window is shown
 * and reads it after closing.
 */
#include "eclaims/webservice/gui/frmEmployerSearch.h"

#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"
#include "ui_frmEmployerSearch.h"

namespace eclaims {

namespace {

// Column 0 holds the row number. cmdSelect_Click() reads the PEN, name and address from columns 1,
// 2 and 3, so this order and the search rows must agree.
const LookupLayout kEmployerGrid{"<|<PEN|<Employer Name|<Address", {300, 1500, 3000, 4000}};

}  // namespace

frmEmployerSearch::frmEmployerSearch(QWidget* parent)
    : ModalWindow("frmEmployerSearch", "Search Employer", 9900, 7500, parent),
      ui(std::make_unique<Ui::frmEmployerSearch>()) {
    ui->setupUi(this);
    fraSearchEntry = ui->fraSearchEntry;
    lblEmployerInfo = {ui->lblEmployerInfo_0, ui->lblEmployerInfo_1};
    txtEmployerInfo = {ui->txtEmployerInfo_0, ui->txtEmployerInfo_1};
    cmdSearchEmployer = ui->cmdSearchEmployer;
    lblRequired = ui->lblRequired;
    grdEmployerList = ui->grdEmployerList;
    PrepareLookupGrid(*grdEmployerList);
    cmdSelect = ui->cmdSelect;
    cmdExit = ui->cmdExit;
    fraWait = new WaitFrame(this);

    namespace mcu = modControlUtility;
    mcu::FieldBehaviour::install(txtEmployerInfo[0], {.mode = mcu::kNumberKeys, .toUpper = true});
    mcu::FieldBehaviour::install(txtEmployerInfo[1], {.mode = mcu::kAnyKeys, .toUpper = true});

    // The boxes are the record's PEN and name as the user types them.
    connect(txtEmployerInfo[0], &QLineEdit::textChanged, this,
            [this](const QString& t) { employer_.PEN = t; });
    // The address has no box, so typing leaves the opener's address in the record until a row is
    // selected or Cancel empties it.
    connect(txtEmployerInfo[1], &QLineEdit::textChanged, this,
            [this](const QString& t) { employer_.Name = t; });

    connectGuarded(cmdSearchEmployer, this, &frmEmployerSearch::cmdSearchEmployer_Click);
    connectGuarded(cmdSelect, this, &frmEmployerSearch::cmdSelect_Click);
    connectGuarded(cmdExit, this, &frmEmployerSearch::cmdExit_Click);
}

frmEmployerSearch::~frmEmployerSearch() = default;

void frmEmployerSearch::Form_Load() {
    // Both are read before either box is set: setting the PEN box writes the record's PEN.
    const EmployerInfo given = employer_;
    txtEmployerInfo[0]->setText(given.PEN);
    txtEmployerInfo[1]->setText(given.Name);
    InitEmployerGrid();
}

void frmEmployerSearch::InitEmployerGrid() {
    LayOutLookupGrid(*grdEmployerList, kEmployerGrid);
}

void frmEmployerSearch::cmdSearchEmployer_Click() {
    // A PEN that is not blank is enough by itself; otherwise the name needs ten characters, spaces
    // counted. Without a PEN, "RICE MILL" (9) is refused and "RICE MILLS" (10) is searched for.
    if (txtEmployerInfo[0]->text().trimmed().isEmpty() &&
        txtEmployerInfo[1]->text().size() < kMinimumNameLength) {
        platform::ui::information("At least 10 characters is required for Employer Name!");
        return;
    }
    SearchIntoGrid(*grdEmployerList, kEmployerGrid, *fraWait, [this] {
        const EmployerSearchResult answer = ServiceFacade().SearchEmployer(employer_);
        QList<QStringList> rows;
        // The number is taken before the row is appended, so the first row gets 0 + 1 = 1.
        for (const EmployerInfo& e : answer.Employer)
            rows << QStringList{QString::number(rows.size() + 1), e.PEN, e.Name, e.Address};
        return rows;
    });
}

void frmEmployerSearch::cmdSelect_Click() {
    const int row = grdEmployerList->Row();
    // With no data row current, or a row without a PEN, the window stays open and the record is
    // unchanged.
    if (row < 1 || grdEmployerList->TextMatrix(row, 1).isEmpty()) return;
    // The answer lives only inside the search, so the chosen employer is read back from the grid's
    // cells.
    employer_.PEN = grdEmployerList->TextMatrix(row, 1);
    employer_.Name = grdEmployerList->TextMatrix(row, 2);
    employer_.Address = grdEmployerList->TextMatrix(row, 3);
    accept();
}

void frmEmployerSearch::cmdExit_Click() {
    // Cancel does not restore what the opener passed in: PEN, name and address come back empty.
    employer_.PEN = QString("");
    employer_.Name = QString("");
    employer_.Address = QString("");
    reject();
}

EmployerInfo frmEmployerSearch::Open(const EmployerInfo& employer) {
    ReleaseOnExit<frmEmployerSearch> release;
    frmEmployerSearch& w = instance();
    w.SetEmployerInfo(employer);
    w.ShowModal();
    // The record is copied out before release ends the window's life.
    return w.GetEmployerInfo();
}

}  // namespace eclaims
