/*
 * Registers a new patient admission from a modal window and hands the new admission's number back
 * to the caller. The window's Patient record is the shared state: change handlers copy the boxes
 * and pickers into it as they change, whether the user types or code fills them from a patient
 * search. Saving checks the boxes first, then passes the record to CreatePatientAdmission, and the
 * window closes only when that succeeds. InitializeFields has to run before the user edits, since
 * it gives the record the starting values that no change signal may bring.
 */
#include "eclaims/eligibility/gui/frmPatientDataEntry.h"

#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/eligibility/patient_registration.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/datetime.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"
#include "ui_frmPatientDataEntry.h"

namespace eclaims {

namespace mcu = modControlUtility;

namespace {

const QDate kDefaultBirthDate(1970, 1, 1);
const char* const kDateFormat = "MM/dd/yyyy";

// The time is on the 24-hour clock: 5 March 2024 at 2:07:09 pm gives "03/05/2024 14:07:09".
QString dateTimeText(const QDate& day, const QTime& time) {
    return day.toString(kDateFormat) + " " + time.toString("HH:mm:ss");
}

// The trimmed text must parse as a number in full. An empty text fails, which is what sends
// cmdZipCode_Click to the list.
bool isNumeric(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

// setupUi creates the widgets, and the member arrays then point to them in index order. Both must
// be done before installFieldBehaviour and connectHandlers, which walk those arrays. The positions
// in txtPatInfo are the Index values used throughout the class.
frmPatientDataEntry::frmPatientDataEntry(QWidget* parent)
    : ModalWindow("frmPatientDataEntry", "Patient Information Entry (NEW)", 8400, 8100, parent),
      ui(std::make_unique<Ui::frmPatientDataEntry>()) {
    ui->setupUi(this);
    optPatientType = {ui->optPatientType_0, ui->optPatientType_1};
    txtPatInfo = {ui->txtPatInfo_0, ui->txtPatInfo_1, ui->txtPatInfo_2, ui->txtPatInfo_3,
                  ui->txtPatInfo_4, ui->txtPatInfo_5, ui->txtPatInfo_6, ui->txtPatInfo_7,
                  ui->txtPatInfo_8, ui->txtPatInfo_9};
    cmdFindPatient = ui->cmdFindPatient;
    cmdZipCode = ui->cmdZipCode;
    cmbPatGender = ui->cmbPatGender;
    dtpPatBirthDate = ui->dtpPatBirthDate;
    dtpAdmitted = ui->dtpAdmitted;
    dpAdmTime = ui->dpAdmTime;
    dtpDischarge = ui->dtpDischarge;
    dpDcrTime = ui->dpDcrTime;
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1};
    fraWait = new WaitFrame(this, QPoint(4080, 8280));
    installFieldBehaviour();
    connectHandlers();
}

// Defined here, where ui_frmPatientDataEntry.h makes the Ui type complete, because std::unique_ptr
// needs the full type to delete it.
frmPatientDataEntry::~frmPatientDataEntry() = default;

void frmPatientDataEntry::installFieldBehaviour() {
    // Box 9, the PIN, takes number keys only; the other text boxes take any key.
    for (int i = 0; i < int(txtPatInfo.size()); ++i)
        mcu::FieldBehaviour::install(
            txtPatInfo[size_t(i)],
            {.mode = i == 9 ? mcu::kNumberKeys : mcu::kAnyKeys, .toUpper = true});
    mcu::FieldBehaviour::install(cmbPatGender, {.mode = mcu::kAnyKeys, .toUpper = true});
    for (QWidget* d : {static_cast<QWidget*>(dtpPatBirthDate), static_cast<QWidget*>(dtpAdmitted),
                       static_cast<QWidget*>(dtpDischarge)})
        mcu::FieldBehaviour::install(
            d, {.highlight = false, .enterToTab = true, .filterKeys = false, .toUpper = false});
}

void frmPatientDataEntry::connectHandlers() {
    // textChanged also fires on setText, so boxes filled by cmdFindPatient_Click or
    // cmdZipCode_Click reach Patient without further code.
    for (int i = 0; i < int(txtPatInfo.size()); ++i)
        connectGuarded(txtPatInfo[size_t(i)], &QLineEdit::textChanged, this,
                       &frmPatientDataEntry::txtPatInfo_Change, i);
    // toggled fires for the button going off as well as for the one going on; only the latter sets
    // the patient type.
    for (int i = 0; i < 2; ++i)
        connect(optPatientType[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Guarded([&] { optPatientType_Click(i); });
        });
    connectGuarded(dtpPatBirthDate, &QDateEdit::dateChanged, this, [this] {
        Patient.Patient.BirthDate = dtpPatBirthDate->date().toString(kDateFormat);
    });
    connectGuarded(dtpAdmitted, &QDateEdit::dateChanged, this, &frmPatientDataEntry::setAdmission);
    connectGuarded(dpAdmTime, &QTimeEdit::timeChanged, this, &frmPatientDataEntry::setAdmission);
    connectGuarded(dtpDischarge, &QDateEdit::dateChanged, this, &frmPatientDataEntry::setDischarge);
    connectGuarded(dpDcrTime, &QTimeEdit::timeChanged, this, &frmPatientDataEntry::setDischarge);
    connectGuarded(cmdFindPatient, this, &frmPatientDataEntry::cmdFindPatient_Click);
    connectGuarded(cmdZipCode, this, &frmPatientDataEntry::cmdZipCode_Click);
    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[size_t(i)], this, &frmPatientDataEntry::cmdAction_Click, i);
}

void frmPatientDataEntry::Form_Load() {
    InitializeFields();
}

// The clock is read once, so the pickers and both stored dates start from the same moment.
void frmPatientDataEntry::InitializeFields() {
    const QDateTime opened = platform::os::now();
    dtpPatBirthDate->setDate(kDefaultBirthDate);
    // The time pickers show the time the record holds, so that what is stored is what is seen.
    for (QDateEdit* d : {dtpAdmitted, dtpDischarge}) d->setDate(opened.date());
    for (QTimeEdit* t : {dpAdmTime, dpDcrTime}) t->setTime(opened.time());
    cmbPatGender->clear();
    cmbPatGender->addItems({"MALE", "FEMALE"});
    cmbPatGender->setCurrentIndex(0);
    optPatientType[0]->setChecked(true);
    // Called directly because setChecked emits toggled only when the state changes; a button
    // already checked would leave PatientType unset.
    optPatientType_Click(0);
    // Written directly for the same reason: a picker that already holds the date emits no
    // dateChanged. These lines also replace any half-set pair of date and time stored while the
    // pickers were being filled one after the other.
    Patient.Patient.BirthDate = dtpPatBirthDate->date().toString(kDateFormat);
    Patient.Confinement.AdmissionDate = dateTimeText(opened.date(), opened.time());
    Patient.Confinement.DischargeDate = dateTimeText(opened.date(), opened.time());
    Patient.Patient.Sex = modUtils::SexNameToCode(cmbPatGender->currentText());
}

void frmPatientDataEntry::txtPatInfo_Change(int Index) {
    const QString text = txtPatInfo[size_t(Index)]->text();
    Person& p = Patient.Patient;
    switch (Index) {
        case 0:
            p.LastName = text;
            break;
        case 1:
            p.FirstName = text;
            break;
        case 2:
            p.MiddleName = text;
            break;
        case 3:
            p.Suffix = text;
            break;
        case 4:
            p.Address.HouseStreet = text;
            break;
        case 5:
            p.Address.Barangay = text;
            break;
        case 6:
            p.Address.ZipCode = text;
            break;
        case 9:
            p.Pin = text;
            break;
        default:
            break;  // town and province are only shown
    }
}

void frmPatientDataEntry::optPatientType_Click(int Index) {
    Patient.PatientType = QString::number(Index);
}

// Connected to both the day and the time picker; a change in either rewrites the whole text from
// the two.
void frmPatientDataEntry::setAdmission() {
    Patient.Confinement.AdmissionDate = dateTimeText(dtpAdmitted->date(), dpAdmTime->time());
}

void frmPatientDataEntry::setDischarge() {
    Patient.Confinement.DischargeDate = dateTimeText(dtpDischarge->date(), dpDcrTime->time());
}

// Last name, first name, barangay and ZIP code must be filled. The first empty one gets the focus,
// which is the only sign to the user.
bool frmPatientDataEntry::RequiredFieldsFilled() {
    for (int i : {0, 1, 5, 6}) {
        if (txtPatInfo[size_t(i)]->text().isEmpty()) {
            txtPatInfo[size_t(i)]->setFocus();
            return false;
        }
    }
    return true;
}

// The check works on a copy of the boxes and names the widget to go to by its object name. If no
// child has that name, only the message is shown.
bool frmPatientDataEntry::ValuesFit() {
    RegistrationBoxes boxes;
    for (size_t i = 0; i < txtPatInfo.size(); ++i) boxes.txtPatInfo[i] = txtPatInfo[i]->text();
    boxes.dtpPatBirthDate = dtpPatBirthDate->date();
    const InputCheck check = CheckPatientRegistration(boxes, platform::os::today());
    if (check.ok) return true;
    platform::ui::information(check.message);
    if (auto* box = findChild<QWidget*>(check.focus)) box->setFocus();
    return false;
}

void frmPatientDataEntry::ShowWaitFrame() {
    fraWait->showWait();
}

void frmPatientDataEntry::HideWaitFrame() {
    fraWait->hideWait();
}

// idNum_ carries the outcome to Open: Cancel empties it, and a save sets it only after the
// admission has been created.
void frmPatientDataEntry::cmdAction_Click(int Index) {
    if (Index == kCancel) {
        idNum_.clear();
        close();
        return;
    }
    // The gender box has no change handler, so its code is read here, just before the save.
    Patient.Patient.Sex = modUtils::SexNameToCode(cmbPatGender->currentText());
    if (!RequiredFieldsFilled()) return;
    if (!ValuesFit()) return;
    QString created;
    bool saved = false;
    {
        // The inner block ends the wait before the window closes or goes back to the user.
        WaitScope wait(*fraWait);
        saved = modLocalDBData::CreatePatientAdmission(Patient, created);
    }
    // A failed save has shown its "WARNING"; the window stays open with what was entered.
    if (!saved) return;
    idNum_ = created;
    close();
}

void frmPatientDataEntry::cmdFindPatient_Click() {
    const PatientInfo picked = PatientSearchWindow.Open();
    if (picked.HospNum.isEmpty()) return;
    // The hospital number has no box here, so it is put into Patient directly; the texts below get
    // there through their change handlers.
    Patient.HospNum = picked.HospNum;
    const Person& p = picked.Patient;
    txtPatInfo[0]->setText(p.LastName);
    txtPatInfo[1]->setText(p.FirstName);
    txtPatInfo[2]->setText(p.MiddleName);
    txtPatInfo[3]->setText(p.Suffix);
    // findText gives -1 for a name not in the list, which leaves the gender box with no selection.
    cmbPatGender->setCurrentIndex(cmbPatGender->findText(modUtils::SexCodeToName(p.Sex)));
    const QDateTime birth = platform::os::parseDateTime(p.BirthDate);
    // A birth date that cannot be parsed leaves the picker's date as it was.
    if (birth.isValid()) dtpPatBirthDate->setDate(birth.date());
    txtPatInfo[4]->setText(p.Address.HouseStreet);
    txtPatInfo[5]->setText(p.Address.Barangay);
    txtPatInfo[6]->setText(p.Address.ZipCode);
    // The search result's town and province are not copied; the ZIP look-up fills them, and opens
    // the list if the host does not know the code.
    if (!txtPatInfo[6]->text().isEmpty()) cmdZipCode_Click();
}

// Tab is sent only while this window is active, so that the keystroke does not land in another
// one.
void frmPatientDataEntry::moveFocusOn() {
    if (!isActiveWindow()) return;
    bool wait = true;
    mcu::SendKeys("{TAB}", wait);
}

void frmPatientDataEntry::cmdZipCode_Click() {
    // A code the host does not know is dropped and the list shown, until the user picks a
    // known one or cancels.
    for (;;) {
        QString zip = txtPatInfo[6]->text();
        if (!isNumeric(zip)) zip = requireHost(gListZipCode).ShowList();
        if (zip.isEmpty()) return;
        txtPatInfo[6]->setText(zip);
        IZipCode& zipCodes = requireHost(gZipCode);
        if (zipCodes.Search(zip)) {
            txtPatInfo[7]->setText(zipCodes.Town());
            txtPatInfo[8]->setText(zipCodes.Province());
            moveFocusOn();
            return;
        }
        // Emptying the ZIP box is what opens the list on the next round; a numeric code left there
        // would be searched again without end. With an unknown "9999", the boxes are cleared, the
        // list opens, and cancelling it then leaves all three empty.
        for (int i : {6, 7, 8}) txtPatInfo[size_t(i)]->clear();
    }
}

// The result is built from w before the release guard, a local, is destroyed, so the number is
// read while the window still exists. After Cancel the number is empty.
PatientRegistrationResult frmPatientDataEntry::Open() {
    ReleaseOnExit<frmPatientDataEntry> release;
    frmPatientDataEntry& w = instance();
    w.ShowModal();
    return {w.idNum()};
}

}  // namespace eclaims
