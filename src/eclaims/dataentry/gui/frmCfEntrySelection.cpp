/*
 * Offers two buttons for one admission and opens the entry window that belongs to the one pressed.
 * Open creates the chooser, hands it the ids and the patient's name, and shows it; cmdAction_Click
 * then runs one of the two openers and closes the chooser afterwards. The claim-form path goes to
 * frmDataEntry, the CF4 path through objects obtained from the host.
 */
#include "eclaims/dataentry/gui/frmCfEntrySelection.h"

#include "eclaims/common/globals.h"
#include "eclaims/dataentry/gui/frmDataEntry.h"
#include "platform/ui/modal.h"
#include "ui_frmCfEntrySelection.h"

namespace eclaims {

namespace {
// The station the CF4 entries are made from.
const char* const kCf4Station = "vIdodev";
}  // namespace

frmCfEntrySelection::frmCfEntrySelection(QWidget* parent)
    : ModalWindow("frmCfEntrySelection", "Data Entry Selection", 4800, 2250, parent),
      ui(std::make_unique<Ui::frmCfEntrySelection>()) {
    ui->setupUi(this);
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1};
    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[size_t(i)], this, &frmCfEntrySelection::cmdAction_Click, i);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
frmCfEntrySelection::~frmCfEntrySelection() = default;

void frmCfEntrySelection::cmdAction_Click(int Index) {
    switch (Index) {
        case kClaimForm2:
            OpenClaimFormEntry();
            break;
        case kClaimForm4:
            OpenCf4Entry();
            break;
        default:
            // An unknown index leaves the chooser open.
            return;
    }
    // Reached only when the opener returns normally; an exception passing out of it leaves the
    // chooser open for another try.
    close();
}

void frmCfEntrySelection::OpenClaimFormEntry() {
    frmDataEntry::Open(HospNum_, idNum_);
}

QString frmCfEntrySelection::Cf4Title(const QString& PatientName, const QString& idNum) {
    return QString("PhilHealth CF4 Entries ") + " - " + PatientName + " ( " + idNum + " )";
}

void frmCfEntrySelection::OpenCf4Entry() {
    const std::shared_ptr<IQueltaClasses> classes = requireHost(gQueltaUser).QUELTAClasses();
    requireHost(classes).setUseClasses(true);
    classes->InitWithDB();
    const std::shared_ptr<ICf4Entry> cf4 = classes->clsCf4();
    ICf4Entry& entry = requireHost(cf4);
    // The CF4 entries belong to the admission; the hospital number is not the host's to have.
    entry.setIdNum(idNum_);
    entry.setStationID(kCf4Station);
    entry.setTitle(Cf4Title(PatientName_, idNum_));
    entry.setNonmodal(true);
    // The station, title and mode are set before this call, which shows the window.
    entry.ShowEntry();
}

frmCfEntrySelection* frmCfEntrySelection::Open(const QString& HospNum, const QString& idNum,
                                               const QString& PatientName) {
    // Created without a parent, so WA_DeleteOnClose is what frees it. The returned pointer must
    // not be used after the window has closed.
    auto* w = new frmCfEntrySelection();
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setHospNum(HospNum);
    w->setIdNum(idNum);
    w->setPatientName(PatientName);
    platform::ui::showModeless(w);
    return w;
}

}  // namespace eclaims
