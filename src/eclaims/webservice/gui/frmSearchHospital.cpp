#include "eclaims/webservice/gui/frmSearchHospital.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace {

const LookupLayout kHospitalGrid{"<|<Accreditation #|<PMCC|<Name of Hospital",
                                 {300, 1500, 1000, 6000}};

}  // namespace

frmSearchHospital::frmSearchHospital(QWidget* parent)
    : ModalWindow("frmSearchHospital", "Search Hospital", 9900, 7200, parent) {
    auto* layout = new QVBoxLayout(this);

    fraSearchEntry = new QGroupBox("SEARCH INFORMATION ENTRY", this);
    fraSearchEntry->setObjectName("fraSearchEntry");
    auto* entry = new QHBoxLayout(fraSearchEntry);
    lblFacility = new QLabel("Name of Hospital : ", fraSearchEntry);
    lblFacility->setObjectName("lblFacility");
    txtFacility = new QLineEdit(fraSearchEntry);
    txtFacility->setObjectName("txtFacility");
    lblFacility->setBuddy(txtFacility);
    cmdSearchHospital = Button("&Search", "cmdSearchHospital", fraSearchEntry);
    entry->addWidget(lblFacility);
    entry->addWidget(txtFacility, 1);
    entry->addWidget(cmdSearchHospital);
    layout->addWidget(fraSearchEntry);

    grdHospitalList = new FlexGrid(this);
    grdHospitalList->setObjectName("grdHospitalList");
    PrepareLookupGrid(*grdHospitalList);
    layout->addWidget(grdHospitalList, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdExit = Button("&Close", "cmdExit", this);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    fraWait = new WaitFrame(this);

    setTabOrder(txtFacility, cmdSearchHospital);
    setTabOrder(cmdSearchHospital, grdHospitalList);
    setTabOrder(grdHospitalList, cmdExit);

    modControlUtility::FieldBehaviour::install(
        txtFacility, {.mode = modControlUtility::kAnyKeys, .toUpper = true});

    connectGuarded(cmdSearchHospital, this, &frmSearchHospital::cmdSearchHospital_Click);
    connectGuarded(cmdExit, this, &frmSearchHospital::cmdExit_Click);
}

void frmSearchHospital::InitHospitalGrid() {
    LayOutLookupGrid(*grdHospitalList, kHospitalGrid);
}

void frmSearchHospital::cmdSearchHospital_Click() {
    const QString name = txtFacility->text();
    if (name.trimmed().isEmpty()) {
        platform::ui::information("Please enter Name of Hospital.");
        return;
    }
    SearchIntoGrid(*grdHospitalList, kHospitalGrid, *fraWait, [&name] {
        const HospitalSearchResult answer = ServiceFacade().SearchHospital(name);
        QList<QStringList> rows;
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
    ReleaseOnExit<frmSearchHospital> release;
    instance().ShowModal();
}

}  // namespace eclaims
