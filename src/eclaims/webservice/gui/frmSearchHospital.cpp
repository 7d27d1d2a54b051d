/*
 * Shows the hospitals that match a typed name, for viewing only. A search checks the name, asks
 * the web service and turns each hospital of the answer into a grid row. No row can be chosen, so
 * Open() returns nothing and the window keeps no record.
 */
#include "eclaims/webservice/gui/frmSearchHospital.h"

#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"
#include "ui_frmSearchHospital.h"

namespace eclaims {

namespace {

// The search builds its four cells in this order, starting with the row number in column 0.
const LookupLayout kHospitalGrid{"<|<Accreditation #|<PMCC|<Name of Hospital",
                                 {300, 1500, 1000, 6000}};

}  // namespace

frmSearchHospital::frmSearchHospital(QWidget* parent)
    : ModalWindow("frmSearchHospital", "Search Hospital", 9900, 7200, parent),
      ui(std::make_unique<Ui::frmSearchHospital>()) {
    ui->setupUi(this);
    fraSearchEntry = ui->fraSearchEntry;
    lblFacility = ui->lblFacility;
    txtFacility = ui->txtFacility;
    cmdSearchHospital = ui->cmdSearchHospital;
    grdHospitalList = ui->grdHospitalList;
    PrepareLookupGrid(*grdHospitalList);
    cmdExit = ui->cmdExit;
    fraWait = new WaitFrame(this);

    modControlUtility::FieldBehaviour::install(
        txtFacility, {.mode = modControlUtility::kAnyKeys, .toUpper = true});

    connectGuarded(cmdSearchHospital, this, &frmSearchHospital::cmdSearchHospital_Click);
    connectGuarded(cmdExit, this, &frmSearchHospital::cmdExit_Click);
}

frmSearchHospital::~frmSearchHospital() = default;

void frmSearchHospital::InitHospitalGrid() {
    LayOutLookupGrid(*grdHospitalList, kHospitalGrid);
}

void frmSearchHospital::cmdSearchHospital_Click() {
    const QString name = txtFacility->text();
    // Trimming serves only this test: a name of spaces is refused, while any other name is sent as
    // it stands in the box.
    if (name.trimmed().isEmpty()) {
        platform::ui::information("Please enter Name of Hospital.");
        return;
    }
    // The name is captured by reference, so the search has to run before this method returns; it
    // could not be put off until later without a copy.
    SearchIntoGrid(*grdHospitalList, kHospitalGrid, *fraWait, [&name] {
        const HospitalSearchResult answer = ServiceFacade().SearchHospital(name);
        QList<QStringList> rows;
        // Rows are numbered from the count so far, so the third hospital gets 2 + 1 = 3.
        for (const HospitalInfo& h : answer.Hospital)
            rows << QStringList{QString::number(rows.size() + 1), h.AccreCode, h.PMCCNo,
                                h.HospitalName};
        return rows;
    });
}

void frmSearchHospital::cmdExit_Click() {
    close();
}

void frmSearchHospital::Open() {
    // Declared before the window is created, so the shared instance is also released when showing
    // it throws.
    ReleaseOnExit<frmSearchHospital> release;
    instance().ShowModal();
}

}  // namespace eclaims
