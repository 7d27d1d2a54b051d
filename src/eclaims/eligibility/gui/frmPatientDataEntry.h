#pragma once
// "Patient Information Entry (NEW)": registers a new in-patient or out-patient admission of a
// new patient or of one picked from the patient list, and gives back the admission's number.
// The window keeps its patient record in step with its boxes; Save hands it to the database.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <array>
#include <memory>

#include "eclaims/eligibility/eligibility.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmPatientDataEntry;
}

namespace eclaims {

class WaitFrame;

class frmPatientDataEntry : public ModalWindow, public SharedWindow<frmPatientDataEntry> {
    Q_OBJECT
  public:
    enum Action { kSave = 0, kCancel = 1 };

    explicit frmPatientDataEntry(QWidget* parent = nullptr);
    ~frmPatientDataEntry() override;

    // The admission created by the last successful save; "" otherwise.
    QString idNum() const { return idNum_; }

    void Form_Load() override;
    void InitializeFields();
    bool RequiredFieldsFilled();
    // Every value fits the insurer's documents and the birth date is not ahead; else says which
    // box does not and gives it the focus.
    bool ValuesFit();
    void ShowWaitFrame();
    void HideWaitFrame();

    void cmdAction_Click(int Index);
    void cmdFindPatient_Click();
    void cmdZipCode_Click();
    void optPatientType_Click(int Index);

    static PatientRegistrationResult Open();

    // The patient being entered.
    PatientInfo Patient;

    std::array<QRadioButton*, 2> optPatientType{};
    std::array<QLineEdit*, 10> txtPatInfo{};
    QPushButton* cmdFindPatient = nullptr;
    QPushButton* cmdZipCode = nullptr;
    QComboBox* cmbPatGender = nullptr;
    QDateEdit* dtpPatBirthDate = nullptr;
    QDateEdit* dtpAdmitted = nullptr;
    QTimeEdit* dpAdmTime = nullptr;
    QDateEdit* dtpDischarge = nullptr;
    QTimeEdit* dpDcrTime = nullptr;
    std::array<QPushButton*, 2> cmdAction{};
    WaitFrame* fraWait = nullptr;

  private:
    void installFieldBehaviour();
    void connectHandlers();
    void txtPatInfo_Change(int Index);
    void setAdmission();
    void setDischarge();
    void moveFocusOn();

    std::unique_ptr<Ui::frmPatientDataEntry> ui;
    QString idNum_;
};

}  // namespace eclaims
