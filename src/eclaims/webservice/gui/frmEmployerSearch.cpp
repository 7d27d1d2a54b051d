#include "eclaims/webservice/gui/frmEmployerSearch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace {

const LookupLayout kEmployerGrid{"<|<PEN|<Employer Name|<Address", {300, 1500, 3000, 4000}};

}  // namespace

frmEmployerSearch::frmEmployerSearch(QWidget* parent)
    : ModalWindow("frmEmployerSearch", "Search Employer", 9900, 7500, parent) {
    auto* layout = new QVBoxLayout(this);

    fraSearchEntry = new QGroupBox("SEARCH INFORMATION ENTRY", this);
    fraSearchEntry->setObjectName("fraSearchEntry");
    auto* entry = new QGridLayout(fraSearchEntry);
    const char* labels[2] = {"PhilHealth Employer Number : ", "PhilHealth Employer Name : "};
    for (int i = 0; i < 2; ++i) {
        lblEmployerInfo[i] = new QLabel(labels[i], fraSearchEntry);
        lblEmployerInfo[i]->setObjectName(QString("lblEmployerInfo_%1").arg(i));
        txtEmployerInfo[i] = new QLineEdit(fraSearchEntry);
        txtEmployerInfo[i]->setObjectName(QString("txtEmployerInfo_%1").arg(i));
        lblEmployerInfo[i]->setBuddy(txtEmployerInfo[i]);
        entry->addWidget(lblEmployerInfo[i], i, 0);
        entry->addWidget(txtEmployerInfo[i], i, 1);
    }
    txtEmployerInfo[0]->setMaximumWidth(Twips(2700));
    cmdSearchEmployer = Button("&Search", "cmdSearchEmployer", fraSearchEntry);
    entry->addWidget(cmdSearchEmployer, 1, 2);
    lblRequired = new QLabel("Fields with (*) are required.", fraSearchEntry);
    lblRequired->setObjectName("lblRequired");
    entry->addWidget(lblRequired, 2, 0, 1, 3);
    entry->setColumnStretch(1, 1);
    layout->addWidget(fraSearchEntry);

    grdEmployerList = new FlexGrid(this);
    grdEmployerList->setObjectName("grdEmployerList");
    PrepareLookupGrid(*grdEmployerList);
    layout->addWidget(grdEmployerList, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdSelect = Button("S&elect", "cmdSelect", this);
    cmdExit = Button("&Cancel", "cmdExit", this);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    fraWait = new WaitFrame(this);

    setTabOrder(txtEmployerInfo[0], txtEmployerInfo[1]);
    setTabOrder(txtEmployerInfo[1], cmdSearchEmployer);
    setTabOrder(cmdSearchEmployer, grdEmployerList);
    setTabOrder(grdEmployerList, cmdSelect);
    setTabOrder(cmdSelect, cmdExit);

    namespace mcu = modControlUtility;
    mcu::FieldBehaviour::install(txtEmployerInfo[0], {.mode = mcu::kNumberKeys, .toUpper = true});
    mcu::FieldBehaviour::install(txtEmployerInfo[1], {.mode = mcu::kAnyKeys, .toUpper = true});

    // The boxes are the record's PEN and name as the user types them.
    connect(txtEmployerInfo[0], &QLineEdit::textChanged, this,
            [this](const QString& t) { employer_.PEN = t; });
    connect(txtEmployerInfo[1], &QLineEdit::textChanged, this,
            [this](const QString& t) { employer_.Name = t; });

    connectGuarded(cmdSearchEmployer, this, &frmEmployerSearch::cmdSearchEmployer_Click);
    connectGuarded(cmdSelect, this, &frmEmployerSearch::cmdSelect_Click);
    connectGuarded(cmdExit, this, &frmEmployerSearch::cmdExit_Click);
}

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
    if (txtEmployerInfo[0]->text().trimmed().isEmpty() &&
        txtEmployerInfo[1]->text().size() < kMinimumNameLength) {
        platform::ui::information("At least 10 characters is required for Employer Name!");
        return;
    }
    SearchIntoGrid(*grdEmployerList, kEmployerGrid, *fraWait, [this] {
        const EmployerSearchResult answer = ServiceFacade().SearchEmployer(employer_);
        QList<QStringList> rows;
        for (const EmployerInfo& e : answer.Employer)
            rows << QStringList{QString::number(rows.size() + 1), e.PEN, e.Name, e.Address};
        return rows;
    });
}

void frmEmployerSearch::cmdSelect_Click() {
    const int row = grdEmployerList->Row();
    if (row < 1 || grdEmployerList->TextMatrix(row, 1).isEmpty()) return;
    employer_.PEN = grdEmployerList->TextMatrix(row, 1);
    employer_.Name = grdEmployerList->TextMatrix(row, 2);
    employer_.Address = grdEmployerList->TextMatrix(row, 3);
    accept();
}

void frmEmployerSearch::cmdExit_Click() {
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
    return w.GetEmployerInfo();
}

}  // namespace eclaims
