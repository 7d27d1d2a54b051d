#include "eclaims/webservice/gui/person_number_window.h"

#include <QPointer>
#include <QSignalBlocker>

#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"
#include "ui_person_number_window.h"

namespace eclaims {

namespace {

using Use = PersonNumberWindow::Use;

// One row of the frame, top to bottom (also the tab order): the box it shows and its label.
struct Row {
    int box;
    const char* label;
};

// What tells the two uses apart.
struct UseText {
    const char* window;
    const char* caption;
    const char* frame;
    const char* frameTitle;
    const char* boxes;  // the control array's name
    QList<Row> rows;
    const char* picker;
    const char* pickerLabel;
    const char* get;
    const char* getCaption;
    QList<int> required;     // tested in this order
    QList<int> numberBoxes;  // their key filter takes numbers only
    bool onlineCheck;
    const char* emptyAnswer;
};

const UseText& textOf(Use use) {
    static const UseText member{
        "frmPinVerificationUtility",
        "PIN Verification Utility",
        "fraMemberInfo",
        "MEMBER INFORMATION",
        "txtMemInfo",
        {{PersonNumberWindow::kMemberLastName, "* Last Name :"},
         {PersonNumberWindow::kMemberFirstName, "* First Name :"},
         {PersonNumberWindow::kMemberMiddleName, "Middle Name :"},
         {PersonNumberWindow::kMemberSuffix, "Suffix :"}},
        "dtpMemBirthDate",
        "* Date of Birth:",
        "cmdGetMemberPin",
        "&Get Member PIN",
        {PersonNumberWindow::kMemberLastName, PersonNumberWindow::kMemberFirstName},
        {},
        true,
        ""};
    static const UseText doctor{
        "frmDocAccredicationNumberUtility",
        "Doctor Accreditation Number Utility",
        "fraDoctorInfo",
        "DOCTOR INFORMATION",
        "txtDocInfo",
        {{PersonNumberWindow::kDoctorTin, "* TIN :"},
         {PersonNumberWindow::kDoctorLastName, "* Last Name :"},
         {PersonNumberWindow::kDoctorFirstName, "* First Name :"},
         {PersonNumberWindow::kDoctorMiddleName, "* Middle Name :"},
         {PersonNumberWindow::kDoctorSuffix, "Suffix :"}},
        "dtpDocBirthDate",
        "* Date of Birth :",
        "cmdGetDoctorrPan",
        "&Get Doctor PAN",
        {PersonNumberWindow::kDoctorTin, PersonNumberWindow::kDoctorLastName,
         PersonNumberWindow::kDoctorFirstName, PersonNumberWindow::kDoctorMiddleName},
        {PersonNumberWindow::kDoctorTin},
        false,
        "NO RECORD FOUND."};
    return use == Use::MemberPin ? member : doctor;
}

QPointer<PersonNumberWindow>& sharedSlot(Use use) {
    static QPointer<PersonNumberWindow> member, doctor;
    return use == Use::MemberPin ? member : doctor;
}

}  // namespace

PersonNumberWindow::PersonNumberWindow(Use use, QWidget* parent)
    : ModalWindow(textOf(use).window, textOf(use).caption, 6000, 4800, parent),
      ui(std::make_unique<Ui::PersonNumberWindow>()),
      use_(use) {
    namespace mcu = modControlUtility;
    ui->setupUi(this);
    const UseText& t = textOf(use);
    setObjectName(t.window);
    setWindowTitle(t.caption);
    fraInfo = ui->fraInfo;
    fraInfo->setObjectName(t.frame);
    fraInfo->setTitle(t.frameTitle);
    const QList<QLabel*> labels = {ui->lblInfo_0, ui->lblInfo_1, ui->lblInfo_2, ui->lblInfo_3,
                                   ui->lblInfo_4};
    const QList<QLineEdit*> rowBoxes = {ui->txtInfo_0, ui->txtInfo_1, ui->txtInfo_2, ui->txtInfo_3,
                                        ui->txtInfo_4};
    txtInfo = QList<QLineEdit*>(t.rows.size(), nullptr);
    for (int r = 0; r < int(rowBoxes.size()); ++r) {
        if (r >= int(t.rows.size())) {
            // A use with fewer boxes leaves the last rows out.
            labels[r]->hide();
            rowBoxes[r]->hide();
            continue;
        }
        labels[r]->setText(t.rows[r].label);
        rowBoxes[r]->setObjectName(QString("%1_%2").arg(t.boxes).arg(t.rows[r].box));
        txtInfo[t.rows[r].box] = rowBoxes[r];
    }
    dtpBirthDate = ui->dtpBirthDate;
    dtpBirthDate->setObjectName(t.picker);
    ui->lblInfo_5->setText(t.pickerLabel);
    cmdGet = ui->cmdGet;
    cmdGet->setObjectName(t.get);
    cmdGet->setText(t.getCaption);
    cmdCancel = ui->cmdCancel;
    lblRequired = ui->lblRequired;

    for (int i = 0; i < int(txtInfo.size()); ++i) {
        const bool numbers = t.numberBoxes.contains(i);
        mcu::FieldBehaviour::install(
            txtInfo[i], {.mode = numbers ? mcu::kNumberKeys : mcu::kAnyKeys, .toUpper = true});
    }
    // The picker: Enter moves on; its text is neither filtered nor highlighted.
    mcu::FieldBehaviour::install(dtpBirthDate,
                                 {.highlight = false, .enterToTab = true, .filterKeys = false});
    fraWait = new WaitFrame(this);

    // The record follows every edit of the boxes and the picker.
    for (int i = 0; i < int(txtInfo.size()); ++i)
        connect(txtInfo[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { *fields()[i] = text; });
    connect(dtpBirthDate, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { birthDate() = d.toString(kDateForm); });
    connectGuarded(cmdGet, this, &PersonNumberWindow::cmdGet_Click);
    connectGuarded(cmdCancel, this, &PersonNumberWindow::cmdCancel_Click);
}

PersonNumberWindow::~PersonNumberWindow() = default;

QList<QString*> PersonNumberWindow::fields() {
    if (use_ == Use::MemberPin) {
        Person& p = member_.Member;
        return {&p.FirstName, &p.MiddleName, &p.LastName, &p.Suffix};
    }
    Person& p = doctor_.Doctor;
    return {&doctor_.TaxNumber, &p.LastName, &p.FirstName, &p.MiddleName, &p.Suffix};
}

QString& PersonNumberWindow::birthDate() {
    return use_ == Use::MemberPin ? member_.Member.BirthDate : doctor_.Doctor.BirthDate;
}

void PersonNumberWindow::Form_Load() {
    // The texts as handed in: filling one box must not change what the next one gets.
    QStringList given;
    for (QString* f : fields()) given << *f;
    const QString born = birthDate();
    for (int i = 0; i < int(txtInfo.size()); ++i) txtInfo[i]->setText(given[i]);
    {
        // Each opening starts from the picker's first date, so that a window kept between
        // openings never shows the previous person's birth date; the record is not touched.
        const QSignalBlocker quiet(dtpBirthDate);
        dtpBirthDate->setDate(firstBirthDate());
    }
    // A text that is no date leaves the picker at its first date and the record's birth date
    // as it was given.
    const QDateTime date = modUtils::ParseDateText(born);
    if (!date.isValid()) return;
    dtpBirthDate->setDate(date.date());
    // The record holds the date as the picker shows it, also when the picker already showed it.
    birthDate() = dtpBirthDate->date().toString(kDateForm);
}

bool PersonNumberWindow::ValidateInfo() {
    for (int box : textOf(use_).required) {
        if (txtInfo[box]->text().isEmpty()) {
            txtInfo[box]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void PersonNumberWindow::cmdGet_Click() {
    const UseText& t = textOf(use_);
    if (!ValidateInfo()) return;
    // Only the member's use checks the service first; the doctor's call is made even when the
    // service is offline, and only the facade's own report tells.
    if (t.onlineCheck && !PassesOnlineCheck(*fraWait)) return;
    QString answer;
    {
        WaitScope wait(*fraWait);
        answer = use_ == Use::MemberPin ? ServiceFacade().GetMemberPIN(member_)
                                        : ServiceFacade().GetDoctorPAN(doctor_);
        answer.remove(QLatin1Char('-'));
    }
    if (IsNumericAnswer(answer)) {
        (use_ == Use::MemberPin ? member_.MemberNumber : doctor_.PhilHealthNum) = answer;
        accept();
        return;
    }
    platform::ui::information(answer.isEmpty() ? QString(t.emptyAnswer) : answer);
}

void PersonNumberWindow::cmdCancel_Click() {
    // The doctor's Cancel empties what the window shows and the number (not the doctor id);
    // the member's changes nothing in the record.
    if (use_ == Use::DoctorPan) {
        for (QString* f : fields()) *f = QString("");
        birthDate() = QString("");
        doctor_.PhilHealthNum = QString("");
    }
    reject();
}

PersonNumberWindow& PersonNumberWindow::instance(Use use) {
    QPointer<PersonNumberWindow>& w = sharedSlot(use);
    if (!w) w = new PersonNumberWindow(use);
    return *w;
}

bool PersonNumberWindow::exists(Use use) {
    return !sharedSlot(use).isNull();
}

void PersonNumberWindow::release(Use use) {
    QPointer<PersonNumberWindow>& w = sharedSlot(use);
    delete w.data();
    w.clear();
}

MemberInfo PersonNumberWindow::OpenMemberPin(const MemberInfo& member) {
    struct Release {
        ~Release() { release(Use::MemberPin); }
    } releaseOnExit;
    PersonNumberWindow& w = instance(Use::MemberPin);
    w.SetMemberInfo(member);
    w.ShowModal();
    return w.GetMemberInfo();
}

DoctorInfo PersonNumberWindow::OpenDoctorPan(const DoctorInfo& doctor, bool keepInstance) {
    struct Release {
        bool on;
        ~Release() {
            if (on) release(Use::DoctorPan);
        }
    } releaseOnExit{!keepInstance};
    // A window kept between openings lives until the module is unloaded.
    if (keepInstance && !exists(Use::DoctorPan)) AddUnloadStep([] { release(Use::DoctorPan); });
    PersonNumberWindow& w = instance(Use::DoctorPan);
    w.SetDoctorInfo(doctor);
    w.ShowModal();
    return w.GetDoctorInfo();
}

}  // namespace eclaims
