#pragma once
// The look-up window that asks the insurer for a person's number from the person's names and
// birth date, in its two uses: "PIN Verification Utility" (frmPinVerificationUtility) asks for
// a member's PIN, "Doctor Accreditation Number Utility" (frmDocAccredicationNumberUtility) for
// a doctor's accreditation number. One form and one behaviour: a frame of name boxes and a
// birth-date picker that follow the window's record, a Get button, a Cancel button and the wait
// frame. A numeric answer is stored without dashes and closes the window; anything else is
// shown and the window stays open. Each use names the window and its controls, orders and
// labels the boxes, says which boxes are required and which take numbers only, whether the
// service is checked first, what an empty answer shows and what Cancel empties.

#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <memory>

#include "eclaims/records/person_records.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class PersonNumberWindow;
}

namespace eclaims {

class WaitFrame;

class PersonNumberWindow : public ModalWindow {
    Q_OBJECT
  public:
    enum class Use { MemberPin, DoctorPan };
    // Indices of the boxes in the member's use (txtMemInfo) and in the doctor's (txtDocInfo).
    enum MemberBox {
        kMemberFirstName = 0,
        kMemberMiddleName = 1,
        kMemberLastName = 2,
        kMemberSuffix = 3
    };
    enum DoctorBox {
        kDoctorTin = 0,
        kDoctorLastName = 1,
        kDoctorFirstName = 2,
        kDoctorMiddleName = 3,
        kDoctorSuffix = 4
    };
    // The birth date as the picker hands it to the record.
    static constexpr const char* kDateForm = "MM/dd/yyyy";
    // What the picker shows until it is given a birth date it can take.
    static QDate firstBirthDate() { return QDate(1970, 1, 1); }

    explicit PersonNumberWindow(Use use, QWidget* parent = nullptr);
    ~PersonNumberWindow() override;
    Use use() const { return use_; }

    // Before the window is shown: the person whose number is asked for. After it has closed:
    // the person as last edited, with the number when one was found; after the doctor's
    // Cancel only the doctor id is left. Only the fields the boxes and the picker show and the
    // number are touched; every other field travels through.
    void SetMemberInfo(const MemberInfo& member) { member_ = member; }
    MemberInfo GetMemberInfo() const { return member_; }
    void SetDoctorInfo(const DoctorInfo& doctor) { doctor_ = doctor; }
    DoctorInfo GetDoctorInfo() const { return doctor_; }

    // Puts the record's fields into the boxes and the birth date into the picker.
    void Form_Load() override;
    // The first exactly empty required box, in the use's order, gets the focus; false then.
    bool ValidateInfo();
    // Get (cmdGetMemberPin, cmdGetDoctorrPan): the required boxes, the online check of the
    // member's use, the question to the insurer under the wait frame and its answer.
    void cmdGet_Click();
    void cmdCancel_Click();

    // The shared instance of each use, created on first use.
    static PersonNumberWindow& instance(Use use);
    static bool exists(Use use);
    static void release(Use use);

    // Opens the member's use modally over the member and answers the member it leaves; the
    // window is released after it has closed.
    static MemberInfo OpenMemberPin(const MemberInfo& member);
    // Opens the doctor's use over the doctor and answers the doctor it leaves. The window is
    // released after it has closed unless keepInstance is set; then the next opening reuses it.
    static DoctorInfo OpenDoctorPan(const DoctorInfo& doctor, bool keepInstance = false);

    QGroupBox* fraInfo = nullptr;
    QList<QLineEdit*> txtInfo;  // by the use's box index
    QDateEdit* dtpBirthDate = nullptr;
    QPushButton* cmdGet = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblRequired = nullptr;
    WaitFrame* fraWait = nullptr;

  private:
    // The record's field behind each box, and its birth date.
    QList<QString*> fields();
    QString& birthDate();

    std::unique_ptr<Ui::PersonNumberWindow> ui;
    const Use use_;
    MemberInfo member_;
    DoctorInfo doctor_;
};

}  // namespace eclaims
