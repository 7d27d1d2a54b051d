/*
 * Runs the eligibility window from opening to closing: it binds the designed controls, loads one
 * admission's patient, member, relation and employer into them, and reacts to the user's edits.
 * Open hands over the admission number and the patient problem before showing the window modally;
 * Form_Load then reads the program settings, sets defaults through InitWindow and overwrites them
 * through LoadAdmissionData. The controls hold the working data, and Boxes copies them into a
 * plain structure from which the request is built and the input is checked. IsLoading, the two
 * middle-name flags and EmployerRequired are shared between loading and the handlers, so the order
 * of the loading steps decides what the handlers do to freshly loaded text.
 */
#include "eclaims/eligibility/gui/frmEligibilityCheck.h"

#include <QKeyEvent>
#include <QTimer>
#include <utility>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/eligibility/hemo_checks.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/datetime.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"
#include "ui_frmEligibilityCheck.h"

namespace eclaims {

namespace db = modLocalDBData;
namespace mcu = modControlUtility;

namespace {

// Shown in both birth date controls until a record supplies a date, and put back in the member's
// when the patient turns out not to be the member.
const QDate kDefaultBirthDate(1970, 1, 1);

QDate dateOf(const QString& text) {
    return platform::os::parseDateTime(text).date();
}

}  // namespace

// Only binds and wires the controls; the records are read later, in Form_Load. The pointer arrays
// must be filled before the two calls at the end, which go through their elements.
frmEligibilityCheck::frmEligibilityCheck(QWidget* parent)
    : ModalWindow("frmEligibilityCheck", "Check Member Eligibility", kWidthTwips, kHeightTwips,
                  parent),
      ui(std::make_unique<Ui::frmEligibilityCheck>()) {
    ui->setupUi(this);
    resize(Twips(kWidthTwips), Twips(kHeightTwips));
    lblRequired = ui->lblRequired;
    fraMember = ui->fraMember;
    fraPatient = ui->fraPatient;
    fraEmployer = ui->fraEmployer;
    fraCall = ui->fraCall;
    fraResponse = ui->fraResponse;
    lblMemInfo = {ui->lblMemInfo_0, ui->lblMemInfo_1, ui->lblMemInfo_2, ui->lblMemInfo_3,
                  ui->lblMemInfo_4, ui->lblMemInfo_5, ui->lblMemInfo_6, ui->lblMemInfo_7,
                  ui->lblMemInfo_8, ui->lblMemInfo_9, ui->lblMemInfo_10};
    // Indexes used throughout: 0 PIN, 1 first name, 2 middle name, 3 last name, 4 suffix, 5 house
    // and street, 6 barangay, 7 ZIP code. Boxes 8 and 9 depend on the ZIP code and are emptied
    // with it.
    txtMemInfo = {ui->txtMemInfo_0, ui->txtMemInfo_1, ui->txtMemInfo_2, ui->txtMemInfo_3,
                  ui->txtMemInfo_4, ui->txtMemInfo_5, ui->txtMemInfo_6, ui->txtMemInfo_7,
                  ui->txtMemInfo_8, ui->txtMemInfo_9};
    lblPatInfo = {ui->lblPatInfo_0, ui->lblPatInfo_1, ui->lblPatInfo_2, ui->lblPatInfo_3,
                  ui->lblPatInfo_4, ui->lblPatInfo_5, ui->lblPatInfo_6, ui->lblPatInfo_7,
                  ui->lblPatInfo_8, ui->lblPatInfo_9, ui->lblPatInfo_10};
    // The order differs from the member's boxes: 0 first name, 1 middle name, 2 last name, 3
    // suffix, and the PIN comes last, at 4.
    txtPatInfo = {ui->txtPatInfo_0, ui->txtPatInfo_1, ui->txtPatInfo_2, ui->txtPatInfo_3,
                  ui->txtPatInfo_4};
    lblEmployerInfo = {ui->lblEmployerInfo_0, ui->lblEmployerInfo_1, ui->lblEmployerInfo_2};
    // 0 is the PEN, 1 the name, 2 the address.
    txtEmployerInfo = {ui->txtEmployerInfo_0, ui->txtEmployerInfo_1, ui->txtEmployerInfo_2};
    // 0 belongs to the patient and 1 to the member, which is also the Index that
    // chkMiddleNameTag_Click receives.
    chkMiddleNameTag = {ui->chkMiddleNameTag_0, ui->chkMiddleNameTag_1};
    optCall = {ui->optCall_0, ui->optCall_1};
    // 0 is Yes and 1 is No.
    OptIsHemo = {ui->OptIsHemo_0, ui->OptIsHemo_1};
    cmdMemPIN = ui->cmdMemPIN;
    lblForgotPin = ui->lblForgotPin;
    cmdZipCode = ui->cmdZipCode;
    cmbMemGender = ui->cmbMemGender;
    cmbMemberType = ui->cmbMemberType;
    dtpMemBirthDate = ui->dtpMemBirthDate;
    cmbPatGender = ui->cmbPatGender;
    cmbPatientIs = ui->cmbPatientIs;
    dtpPatBirthDate = ui->dtpPatBirthDate;
    dtpAdmitted = ui->dtpAdmitted;
    dtpDischarge = ui->dtpDischarge;
    dpAdmTime = ui->dpAdmTime;
    dpDcrTime = ui->dpDcrTime;
    PicHemo = ui->PicHemo;
    cmdUpdatePatientInfo = ui->cmdUpdatePatientInfo;
    cmdEmployerSearch = ui->cmdEmployerSearch;
    lblSearchEmployer = ui->lblSearchEmployer;
    cmdCheck = ui->cmdCheck;
    imgQR = ui->imgQR;
    txtServiceReponse = ui->txtServiceReponse;
    cmdPrintPbef = ui->cmdPrintPbef;
    cmdSaveEligibility = ui->cmdSaveEligibility;
    cmdExit = ui->cmdExit;
    lblWarningMessage = ui->lblWarningMessage;
    txtIDkey = ui->txtIDkey;
    txtQRCode = ui->txtQRCode;
    txtTable = ui->txtTable;
    txtReport = ui->txtReport;
    fraWait = new WaitFrame(this, QPoint(4080, 10000));

    // The bottom message line is out of view until a patient problem brings it in.
    lblWarningMessage->hide();
    installFieldBehaviour();
    // Connected last, so the values the design puts into the controls during setupUi do not run
    // the handlers.
    connectHandlers();
}

// findChildren searches the whole tree by default, so the controls nested inside the group boxes
// are silenced as well as the direct children.
frmEligibilityCheck::~frmEligibilityCheck() {
    // The dialog's own destructor hides it, which moves the focus: an editable combo box then
    // reports a change, and its handler must not run on a window whose parts are already gone.
    for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

void frmEligibilityCheck::installFieldBehaviour() {
    const auto box = [](QWidget* w, const char* mode) {
        mcu::FieldBehaviour::install(w, {.mode = mode, .toUpper = true});
    };
    // Number keys for the patient's PIN at index 4, any keys for the name parts.
    for (int i = 0; i < int(txtPatInfo.size()); ++i)
        box(txtPatInfo[size_t(i)], i == 4 ? mcu::kNumberKeys : mcu::kAnyKeys);
    // The member's PIN is at index 0, unlike the patient's. The ZIP code box stays with any keys.
    for (int i = 0; i < int(txtMemInfo.size()); ++i)
        box(txtMemInfo[size_t(i)], i == 0 ? mcu::kNumberKeys : mcu::kAnyKeys);
    for (int i = 0; i < int(txtEmployerInfo.size()); ++i)
        box(txtEmployerInfo[size_t(i)], i == 0 ? mcu::kNumberKeys : mcu::kAnyKeys);
    for (QComboBox* c : {cmbMemberType, cmbPatientIs, cmbMemGender, cmbPatGender})
        box(c, mcu::kAnyKeys);
    // Date controls need neither upper case nor a key filter; they share only the Enter that acts
    // as Tab. The casts give the list one element type, since the loop works on plain widgets.
    for (QWidget* d :
         {static_cast<QWidget*>(dtpMemBirthDate), static_cast<QWidget*>(dtpPatBirthDate),
          static_cast<QWidget*>(dtpAdmitted), static_cast<QWidget*>(dtpDischarge)})
        mcu::FieldBehaviour::install(
            d, {.highlight = false, .enterToTab = true, .filterKeys = false, .toUpper = false});

    // The window's own key handling runs before the shared behaviour (filters run newest
    // first): the PIN, ZIP and PEN boxes' Enter, and the key release in any member box.
    for (QLineEdit* t : txtMemInfo) t->installEventFilter(this);
    txtEmployerInfo[0]->installEventFilter(this);
    // A QLabel has no clicked signal, so the two labels that act as links are watched for a mouse
    // release in eventFilter.
    lblForgotPin->installEventFilter(this);
    lblSearchEmployer->installEventFilter(this);
}

void frmEligibilityCheck::connectHandlers() {
    // currentIndexChanged also fires when code moves the position, so loading a member's type sets
    // the employer part without a separate call. It stays silent when the position is set to its
    // present value.
    connectGuarded(cmbMemberType, &QComboBox::currentIndexChanged, this,
                   &frmEligibilityCheck::cmbMemberType_Click);
    // A new position, set by the user or by code, runs the handler; the user's choice of the
    // item already shown runs it too. Qt reports a choice right after the change it made, in the
    // same event, so a choice that follows a change already handled is not run twice.
    connectGuarded(cmbPatientIs, &QComboBox::currentIndexChanged, this, [this] {
        // Example: with MEMBER shown the user picks SPOUSE. The change sets the flag and runs the
        // handler, and the activated signal that follows finds the flag and does nothing. Picking
        // SPOUSE again brings activated alone, with the flag down, so the handler runs.
        patientIsChangeHandled_ = true;
        // A change made by code has no activated signal after it to take the flag down. The zero
        // timer does so once control is back in the event loop; otherwise the user's next
        // re-selection would be swallowed.
        QTimer::singleShot(0, this, [this] { patientIsChangeHandled_ = false; });
        cmbPatientIs_Click();
    });
    connectGuarded(cmbPatientIs, &QComboBox::activated, this, [this] {
        if (!std::exchange(patientIsChangeHandled_, false)) cmbPatientIs_Click();
    });
    for (int i = 0; i < 2; ++i) {
        // toggled also fires for setChecked, so ticks set by ApplyMiddleNameFlags reach the
        // handler too; IsLoading keeps them from clearing text during loading.
        connectGuarded(chkMiddleNameTag[size_t(i)], &QCheckBox::toggled, this,
                       &frmEligibilityCheck::chkMiddleNameTag_Click, i);
        // An option runs its handler when it becomes the chosen one.
        connect(optCall[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // Choosing one option of a pair also toggles the other one off; without this test that
            // second signal would run the handler with the wrong index.
            if (on) Guarded([&] { optCall_Click(i); });
        });
        connect(OptIsHemo[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Guarded([&] { OptIsHemo_Click(i); });
        });
    }
    connectGuarded(cmdZipCode, this, &frmEligibilityCheck::cmdZipCode_Click);
    connectGuarded(cmdMemPIN, this, &frmEligibilityCheck::cmdMemPIN_Click);
    connectGuarded(cmdEmployerSearch, this, &frmEligibilityCheck::cmdEmployerSearch_Click);
    connectGuarded(cmdExit, this, &frmEligibilityCheck::cmdExit_Click);
    connectGuarded(cmdCheck, this, &frmEligibilityCheck::cmdCheck_Click);
    connectGuarded(cmdSaveEligibility, this, &frmEligibilityCheck::cmdSaveEligibility_Click);
    connectGuarded(cmdUpdatePatientInfo, this, &frmEligibilityCheck::cmdUpdatePatientInfo_Click);
    connectGuarded(cmdPrintPbef, this, &frmEligibilityCheck::cmdPrintPbef_Click);
}

// Returning true stops the event here; false passes it to the filters installed earlier and then
// to the control. Mouse and key releases are acted on but still passed along, while an Enter press
// is stopped in the PIN, ZIP and PEN boxes.
bool frmEligibilityCheck::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblForgotPin) Guarded([this] { lblForgotPin_Click(); });
        if (watched == lblSearchEmployer) Guarded([this] { lblSearchEmployer_Click(); });
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        // With the ZIP code box empty, a key release in any member box empties boxes 8 and 9, so
        // their text does not outlive the ZIP code it belongs to. Waiting for the release means
        // the key has already changed the text.
        for (QLineEdit* t : txtMemInfo)
            if (watched == t && txtMemInfo[7]->text().isEmpty()) {
                txtMemInfo[8]->clear();
                txtMemInfo[9]->clear();
            }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const int key = mcu::KeyAsciiOf(*static_cast<QKeyEvent*>(event));
    // 13 is the carriage return code, that is, Enter. Other keys go on to the shared behaviour.
    if (key != 13) return false;
    // A look-up run by Enter is followed by the Enter's own move to the next control, made
    // here: the Enter goes no further, so that it cannot press a button the look-up gave the
    // focus to.
    bool consumed = false;
    bool moveOn = false;
    Guarded([&] {
        if (watched == txtMemInfo[0]) {
            consumed = true;
            // With a PIN already typed no look-up is run and the focus goes straight to the last
            // name, box 3. Only an empty PIN box starts the member look-up.
            if (!txtMemInfo[0]->text().isEmpty()) {
                txtMemInfo[3]->setFocus();
                return;
            }
            // Set before the look-up, so that the move to the next control does not depend on the
            // look-up running to its end.
            moveOn = true;
            cmdMemPIN_Click();
        } else if (watched == txtMemInfo[7]) {
            // Unlike the PIN and PEN boxes, the ZIP code box runs its look-up whether it is filled
            // or empty.
            consumed = moveOn = true;
            cmdZipCode_Click();
        } else if (watched == txtEmployerInfo[0]) {
            consumed = true;
            // Same rule as for the PIN: a filled PEN moves to the employer's name, an empty one
            // starts the search.
            if (!EmployerText(0).isEmpty()) {
                txtEmployerInfo[1]->setFocus();
                return;
            }
            moveOn = true;
            cmdEmployerSearch_Click();
        }
    });
    // The returns above leave only the lambda. On those paths moveOn is still false, so a focus
    // set explicitly is not moved a second time.
    if (moveOn) moveFocusOn();
    return consumed;
}

// The three employer controls are stored as plain widgets because the address is a multi-line box.
// The cast at the end relies on the others being line edits, so another kind of control in the
// array needs its own branch here and in setEmployerText.
QString frmEligibilityCheck::EmployerText(int Index) const {
    QWidget* w = txtEmployerInfo[size_t(Index)];
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    return static_cast<QLineEdit*>(w)->text();
}

void frmEligibilityCheck::setEmployerText(int Index, const QString& text) {
    QWidget* w = txtEmployerInfo[size_t(Index)];
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else
        static_cast<QLineEdit*>(w)->setText(text);
}

// ---- loading ------------------------------------------------------------------------------

void frmEligibilityCheck::Form_Load() {
    // While this is true, ticking a middle-name box clears nothing and the patient's middle-name
    // box keeps its enabled state.
    IsLoading = true;
    // Read before InitWindow, because SetPatientEditable uses it to decide whether the admission
    // dates and times follow the edit mode.
    PatientRegistrationOn = ProgramSettings().IsProgramSettingExists(PatientRegistrationSwitch);
    SuffixDefault = ProgramSettings().IsProgramSettingExists(NameSuffixDefaultSwitch);
    // An existing eligibility record decides the suffix flags for the patient and the member
    // separately; without one both take the program's default. They are settled before
    // LoadAdmissionData reads the names.
    if (db::HasEligibilityRecord(IdNumber)) {
        gPatientHasSuffix = db::HasNameSuffix(IdNumber, true);
        gMemberHasSuffix = db::HasNameSuffix(IdNumber, false);
    } else {
        gPatientHasSuffix = SuffixDefault;
        gMemberHasSuffix = SuffixDefault;
    }
    // The order matters: the lists must be filled before a loaded value can be chosen in them, and
    // the default dates set here would overwrite loaded ones if this ran second.
    InitWindow();
    LoadAdmissionData();

    // The rights hold in every mode; the host's linked mode included.
    optCall[1]->setEnabled(UserAccessRights().CanAccess(FinalEligibilityCallRight));
    cmdUpdatePatientInfo->setVisible(UserAccessRights().CanAccess(PatientEditRight));
    // Comes after the rights above so that it overrides them: with no admission the Final option,
    // the patient edit and Save are off whatever the user may do.
    if (IdNumber.isEmpty() &&
        ProgramSettings().IsProgramSettingExists(EligibilityWithoutAdmissionSwitch)) {
        optCall[1]->setEnabled(false);
        cmdUpdatePatientInfo->setVisible(false);
        cmdSaveEligibility->setEnabled(false);
    }
    // Needs the flags read by LoadAdmissionData and must run while IsLoading is still true.
    // Afterwards, a tick set here would run chkMiddleNameTag_Click and clear the middle name box.
    ApplyMiddleNameFlags();
    dpAdmTime->setVisible(PatientRegistrationOn);
    dpDcrTime->setVisible(PatientRegistrationOn);
    IsLoading = false;
}

void frmEligibilityCheck::InitWindow() {
    IsSaved = true;
    FillLists();
    if (IdNumber.isEmpty()) {
        cmdSaveEligibility->setEnabled(false);
    } else {
        SetPatientEditable(false);
        // Disabled here explicitly, since SetPatientEditable touches the two dates only when
        // patient registration is on.
        dtpAdmitted->setEnabled(false);
        dtpDischarge->setEnabled(false);
    }
    cmdPrintPbef->setEnabled(false);

    // The stored final flag gives the request's call type; the options are left to the
    // stored answer.
    const QString finalFlag =
        db::IsFinalEligibility(IdNumber, db::GetMemberNumberOfAdmission(IdNumber));
    // Called directly, so the call type is recorded without moving the option buttons. "1" gives
    // call type "1"; an empty or non-numeric flag converts to 0 and gives "0".
    optCall_Click(finalFlag.trimmed().toInt());

    const QDate today = platform::os::today();
    dtpPatBirthDate->setDate(today);
    // Today remains for a check without an admission; with one, LoadAdmissionData replaces both
    // dates.
    dtpAdmitted->setDate(today);
    dtpDischarge->setDate(today);
    dtpPatBirthDate->setDate(kDefaultBirthDate);
    dtpMemBirthDate->setDate(kDefaultBirthDate);

    presetHemodialysis();

    // The window grows from 9300 to 9780 twips, 480 twips or a third of an inch, to make room for
    // the line the constructor hid.
    if (!PPCode_.isEmpty()) {
        resize(width(), Twips(kProblemHeightTwips));
        lblWarningMessage->setText("Patient's Problem : [" + PPCode_ + "] " + PPDescription_);
        lblWarningMessage->show();
    }
}

void frmEligibilityCheck::presetHemodialysis() {
    // A hospital without the hemodialysis unit's database still opens the window: the failure
    // is shown and the option stays at No.
    QString stored;
    // This starting value is what makes a failed query end at No: stored is still empty then, and
    // registered has not been replaced.
    QString registered = "NO";
    try {
        stored = checkHemoMemberEligibility(IdNumber);
        if (stored.isEmpty()) registered = GetisHemoClaim(IdNumber);
    } catch (const std::exception& e) {
        ReportWindowError(e);
    }
    // The stored flag takes precedence, and the register counts only when nothing is stored. A
    // stored "N" gives No without the register being asked; an empty flag with "YES" from the
    // register gives Yes.
    const bool yes = stored.isEmpty() ? registered == "YES" : stored == "Y";
    OptIsHemo[yes ? 0 : 1]->setChecked(true);
}

void frmEligibilityCheck::FillLists() {
    for (QComboBox* c : {cmbPatientIs, cmbPatGender, cmbMemGender}) c->clear();
    // Adding items to an empty combo box selects the first one, so cmbPatientIs_Click already runs
    // here with MEMBER, before LoadAdmissionData has filled the patient's boxes.
    cmbPatientIs->addItems({"MEMBER", "SPOUSE", "CHILD", "PARENT"});
    cmbPatGender->addItems({"MALE", "FEMALE"});
    cmbMemGender->addItems({"MALE", "FEMALE"});
    for (QComboBox* c : {cmbPatientIs, cmbPatGender, cmbMemGender}) c->setCurrentIndex(0);
    // The three fixed lists are cleared and refilled on each call, while the member types are
    // taken from the host only while the list is empty, so a second call does not duplicate them.
    if (cmbMemberType->count() == 0) {
        const auto all = requireHost(gMedicareType).AllTypes();
        const int count = all ? all->count() : 0;
        // The host's collection counts from 1 and the combo box from 0. The rest of the window
        // relies on this shift: type code 3 sits at position 2, and position + 1 gives the code
        // back.
        for (int i = 1; i <= count; ++i) cmbMemberType->addItem(all->item(i)->TypeName());
    }
    // Position 0 runs the member-type handler, also when it was already chosen.
    if (cmbMemberType->currentIndex() == 0)
        cmbMemberType_Click();
    else
        cmbMemberType->setCurrentIndex(0);
}

void frmEligibilityCheck::LoadAdmissionData() {
    // Without an admission the defaults from InitWindow stand.
    if (IdNumber.isEmpty()) return;
    // 1-3. The patient, with the patient's suffix rule.
    gSuffixForPatient = true;
    Patient = db::GetForm1PatientInfo(IdNumber);
    const Person& p = Patient.Patient;
    txtPatInfo[0]->setText(p.FirstName);
    txtPatInfo[1]->setText(p.MiddleName);
    txtPatInfo[2]->setText(p.LastName);
    txtPatInfo[3]->setText(p.Suffix);
    txtPatInfo[4]->setText(p.Pin);
    cmbPatGender->setCurrentText(modUtils::SexCodeToName(p.Sex));
    dtpPatBirthDate->setDate(dateOf(p.BirthDate));
    // One stored date and time fills two controls; the time part is shown only under patient
    // registration.
    const QDateTime admitted = platform::os::parseDateTime(Patient.Confinement.AdmissionDate);
    const QDateTime discharged = platform::os::parseDateTime(Patient.Confinement.DischargeDate);
    dtpAdmitted->setDate(admitted.date());
    dtpDischarge->setDate(discharged.date());
    if (PatientRegistrationOn) {
        dpAdmTime->setTime(admitted.time());
        dpDcrTime->setTime(discharged.time());
    }
    // Read while the patient's suffix rule is still in force; the next line switches to the
    // member's.
    PatientMiddleNameNA = db::IsMiddleNameNA(IdNumber, true) ? 1 : 0;
    gSuffixForPatient = false;

    // 4. The member, with the member's suffix rule.
    const QString memberNumber = db::GetMemberNumberOfAdmission(IdNumber);
    MemberInfo member;
    if (!memberNumber.isEmpty()) member = db::GetMemberInfo(memberNumber);
    // An empty member number means no member was found: the member's boxes stay as they are, and
    // the employer below comes out empty.
    if (!member.MemberNumber.isEmpty()) {
        txtMemInfo[0]->setText(QString(member.MemberNumber).remove('-'));
        // Stored codes start at 1, so "3" selects position 2. A blank code converts to 0 and gives
        // -1, which leaves no type selected.
        cmbMemberType->setCurrentIndex(member.MemberType.trimmed().toInt() - 1);
        const Person& m = member.Member;
        txtMemInfo[1]->setText(m.FirstName);
        txtMemInfo[2]->setText(m.MiddleName);
        txtMemInfo[3]->setText(m.LastName);
        txtMemInfo[4]->setText(m.Suffix);
        cmbMemGender->setCurrentText(modUtils::SexCodeToName(m.Sex));
        dtpMemBirthDate->setDate(dateOf(m.BirthDate));
        txtMemInfo[5]->setText(m.Address.HouseStreet);
        txtMemInfo[6]->setText(m.Address.Barangay);
        txtMemInfo[7]->setText(m.Address.ZipCode);
        if (!m.Address.ZipCode.isEmpty()) cmdZipCode_Click();
        MemberMiddleNameNA = db::IsMiddleNameNA(IdNumber, false) ? 1 : 0;
    }

    // 5. The patient's relation to the member: the text only, no handler. No stored relation
    // means the patient is the member.
    const QString relation = db::GetRelationship(IdNumber, memberNumber);
    cmbPatientIs->setCurrentText(
        modUtils::PatientIsCodeToName(relation.isEmpty() ? "M" : relation));

    // 6. The member's employer.
    const EmployerInfo employer =
        member.Employer.PEN.isEmpty() ? EmployerInfo{} : db::GetEmployer(member.Employer.PEN);
    // Filled after the member type has been set, because cmbMemberType_Click empties these boxes
    // for a type that needs no employer.
    setEmployerText(0, employer.PEN);
    setEmployerText(1, employer.Name);
    setEmployerText(2, employer.Address);

    // 7. The request as loaded.
    BuildRequest();

    // 8-10. The stored answer, shown as after a call, and the texts of its QR code.
    Result = db::GetStoredEligibilityResponse(IdNumber, memberNumber, PPCode_);
    ShowResult();
    // Both texts must be in place before the QR step: HasQrRow looks the row up by txtIDkey, and
    // GenerateQrImage draws the text in txtQRCode.
    txtIDkey->setText(IdNumber);
    txtQRCode->setText(Result.ReferenceNo);
    // 10. The picture made anew from the text when the admission has a QR row.
    if (HasQrRow()) GenerateQrImage();
}

void frmEligibilityCheck::SetPatientEditable(bool enable) {
    chkMiddleNameTag[0]->setEnabled(enable);
    for (QLineEdit* t : txtPatInfo) t->setEnabled(enable);
    // Placed after the loop that enables the boxes, as a disabled control cannot take the focus.
    if (enable) txtPatInfo[4]->setFocus();
    cmbPatGender->setEnabled(enable);
    dtpPatBirthDate->setEnabled(enable);
    PicHemo->setEnabled(enable);
    if (PatientRegistrationOn)
        for (QWidget* w : {static_cast<QWidget*>(dtpAdmitted), static_cast<QWidget*>(dtpDischarge),
                           static_cast<QWidget*>(dpAdmTime), static_cast<QWidget*>(dpDcrTime)})
            w->setEnabled(enable);
    // The same button starts the edit and saves it; this flag and the caption change together to
    // show which of the two comes next.
    IsEditingPatient = enable;
    cmdUpdatePatientInfo->setText(enable ? "S&ave edited Patient Information"
                                         : "&Edit Patient Information");
}

void frmEligibilityCheck::ApplyMiddleNameFlags() {
    chkMiddleNameTag[0]->setChecked(PatientMiddleNameNA == 1);
    chkMiddleNameTag[1]->setChecked(MemberMiddleNameNA == 1);
    // Runs last so that the recorded flags, not the tick handlers just triggered, decide whether
    // the middle-name boxes are enabled.
    ApplyMiddleNameLocks();
}

void frmEligibilityCheck::ApplyMiddleNameLocks() {
    // At load the patient's box keeps what SetPatientEditable gave it.
    if (!IsLoading) txtPatInfo[1]->setEnabled(PatientMiddleNameNA == 0);
    txtMemInfo[2]->setEnabled(MemberMiddleNameNA == 0);
}

void frmEligibilityCheck::ShowWaitFrame() {
    fraWait->showWait();
}

void frmEligibilityCheck::HideWaitFrame() {
    fraWait->hideWait();
}

// ---- handlers -----------------------------------------------------------------------------

void frmEligibilityCheck::cmbMemberType_Click() {
    const int type = cmbMemberType->currentIndex() + 1;
    // Only member types 1 and 2, positions 0 and 1, need an employer. ValidateInput passes this
    // flag on to the checks.
    EmployerRequired = type == 1 || type == 2;
    for (QLabel* l : lblEmployerInfo) {
        // Any mark is taken off before one is added, so repeated runs do not pile marks up: "*
        // PEN" becomes "PEN" and then "* PEN" again.
        const QString bare = l->text().remove("* ");
        l->setText(EmployerRequired ? "* " + bare : bare);
    }
    // Emptied so that an employer entered under another type does not reach the request through
    // Boxes.
    if (!EmployerRequired)
        for (int i = 0; i < 3; ++i) setEmployerText(i, QString());
    fraEmployer->setEnabled(EmployerRequired);
}

void frmEligibilityCheck::cmbPatientIs_Click() {
    // The member's PIN guards the whole member part: once it holds text, changing the relation
    // neither copies the patient over it nor clears it.
    if (!txtMemInfo[0]->text().isEmpty()) return;
    if (cmbPatientIs->currentText() == "MEMBER") {
        // The two sets of boxes are ordered differently: the patient's PIN goes from 4 to 0, and
        // the name parts 0 to 3 each move up by one.
        txtMemInfo[0]->setText(txtPatInfo[4]->text());
        txtMemInfo[1]->setText(txtPatInfo[0]->text());
        txtMemInfo[2]->setText(txtPatInfo[1]->text());
        txtMemInfo[3]->setText(txtPatInfo[2]->text());
        txtMemInfo[4]->setText(txtPatInfo[3]->text());
        cmbMemGender->setCurrentText(cmbPatGender->currentText());
        dtpMemBirthDate->setDate(dtpPatBirthDate->date());
        // The patient part has no address boxes, so the address comes from the loaded record and
        // is empty when no admission was loaded.
        const Address& a = Patient.Patient.Address;
        txtMemInfo[5]->setText(a.HouseStreet);
        txtMemInfo[6]->setText(a.Barangay);
        txtMemInfo[7]->setText(a.ZipCode);
        if (!a.ZipCode.isEmpty()) cmdZipCode_Click();
    } else {
        // Starts at 1 because the test at the top has already established that box 0 is empty.
        for (int i = 1; i <= 9; ++i) txtMemInfo[size_t(i)]->clear();
        cmbMemGender->setCurrentIndex(0);
        dtpMemBirthDate->setDate(kDefaultBirthDate);
    }
}

void frmEligibilityCheck::chkMiddleNameTag_Click(int Index) {
    if (IsLoading) return;
    QLineEdit* box = Index == 0 ? txtPatInfo[1] : txtMemInfo[2];
    // A reference, so that the assignment at the end updates the window's own flag.
    int& recorded = Index == 0 ? PatientMiddleNameNA : MemberMiddleNameNA;
    box->clear();
    // recorded still holds the state before the click, so the order of these lines matters.
    // Ticking: recorded is 0, the box is locked, then recorded becomes 1. Unticking: recorded is
    // 1, the box is opened, then recorded becomes 0.
    box->setEnabled(recorded == 1);
    recorded = chkMiddleNameTag[size_t(Index)]->isChecked() ? 1 : 0;
}

void frmEligibilityCheck::optCall_Click(int Index) {
    Request.CallType = Index != 0 ? QString("1") : QString("0");
}

void frmEligibilityCheck::OptIsHemo_Click(int) {
    // The request takes the option when it is built.
}

void frmEligibilityCheck::cmdExit_Click() {
    close();
}

bool frmEligibilityCheck::Form_QueryUnload() {
    // With no admission under this setting Save is disabled, so the question about saving is left
    // out as well.
    const bool withoutAdmission = IdNumber.isEmpty() && ProgramSettings().IsProgramSettingExists(
                                                            EligibilityWithoutAdmissionSwitch);
    if (!withoutAdmission && !IsSaved &&
        platform::ui::message("You have unsaved changes.\r\nDo you want to save the changes?",
                              platform::ui::Icon::Information, platform::ui::Buttons::YesNo,
                              "UNSAVED CHANGES") == platform::ui::Answer::Yes)
        // The window closes whatever the save did.
        Guarded([this] { cmdSaveEligibility_Click(); });
    return true;
}

// ---- the request --------------------------------------------------------------------------

EligibilityBoxes frmEligibilityCheck::Boxes() const {
    // A snapshot of plain values, which lets the request builder and the checks work without
    // touching the controls. Later edits do not show in it, so each use takes a new one.
    EligibilityBoxes b;
    for (size_t i = 0; i < txtMemInfo.size(); ++i) b.txtMemInfo[i] = txtMemInfo[i]->text();
    for (size_t i = 0; i < txtPatInfo.size(); ++i) b.txtPatInfo[i] = txtPatInfo[i]->text();
    for (int i = 0; i < 3; ++i) b.txtEmployerInfo[size_t(i)] = EmployerText(i);
    // Read as text because setCurrentText on an editable combo box changes the text without moving
    // the position. The member type also passes its position, from which its code follows.
    b.cmbMemGender = cmbMemGender->currentText();
    b.cmbPatGender = cmbPatGender->currentText();
    b.cmbPatientIs = cmbPatientIs->currentText();
    b.cmbMemberType = cmbMemberType->currentText();
    b.memberTypePosition = cmbMemberType->currentIndex();
    b.dtpMemBirthDate = dtpMemBirthDate->date();
    b.dtpPatBirthDate = dtpPatBirthDate->date();
    b.dtpAdmitted = dtpAdmitted->date();
    b.dtpDischarge = dtpDischarge->date();
    b.chkMiddleNameTag = {chkMiddleNameTag[0]->isChecked(), chkMiddleNameTag[1]->isChecked()};
    b.hemodialysisYes = OptIsHemo[0]->isChecked();
    return b;
}

void frmEligibilityCheck::BuildRequest() {
    // The qualification is needed: inside the class the unqualified name finds this method, not
    // the free function.
    eclaims::BuildRequest(Boxes(), Request);
}

bool frmEligibilityCheck::ValidateInput() {
    const InputCheck check = eclaims::ValidateInput(Boxes(), EmployerRequired);
    if (check.ok) return true;
    // A failed check may carry a message, a control to go to, or both. The control is given by its
    // object name, so renaming one in the design stops the focus from reaching it.
    if (!check.message.isEmpty()) platform::ui::information(check.message);
    if (!check.focus.isEmpty())
        if (auto* w = findChild<QWidget*>(check.focus)) w->setFocus();
    return false;
}

void frmEligibilityCheck::Open(const EligibilityCheckInput& input) {
    // Declared first, so its destructor runs on every way out of the function, an exception
    // included.
    ReleaseOnExit<frmEligibilityCheck> release;
    frmEligibilityCheck& w = instance();
    // The window is shared, so all three inputs are set on each opening, and before ShowModal,
    // because loading reads them.
    w.setPPCode(input.PPCode);
    w.setPPDescription(input.PPDescription);
    w.IdNumber = input.IdNumber;
    w.ShowModal();
}

}  // namespace eclaims
