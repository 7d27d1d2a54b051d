#pragma once
// "Doctor Accreditation Number Utility": asks the insurer for a doctor's accreditation number
// (PAN) from the doctor's TIN, names and birth date and hands the doctor back with the number.

#include <array>
#include <memory>

#include "eclaims/records/person_records.h"
#include "eclaims/webservice/gui/person_number_window.h"

namespace Ui {
class frmDocAccredicationNumberUtility;
}

namespace eclaims {

class frmDocAccredicationNumberUtility : public PersonNumberWindow,
                                         public SharedWindow<frmDocAccredicationNumberUtility> {
    Q_OBJECT
  public:
    // Indices of txtDocInfo.
    enum Box { kTin = 0, kLastName = 1, kFirstName = 2, kMiddleName = 3, kSuffix = 4 };

    explicit frmDocAccredicationNumberUtility(QWidget* parent = nullptr);
    ~frmDocAccredicationNumberUtility() override;

    // Before the window is shown: the doctor whose number is asked for.
    void SetDoctorInfo(const DoctorInfo& doctor) { doctor_ = doctor; }
    // After it has closed: the doctor as last edited, with the number when one was found; after
    // Cancel only the doctor id is left.
    DoctorInfo GetDoctorInfo() const { return doctor_; }

    // Puts the doctor's TIN and names into the boxes and the birth date into the picker.
    void Form_Load() override;
    // The TIN, last, first and middle names are required, in that order; the suffix is not.
    bool ValidateDoctorInfo();
    void cmdGetDoctorrPan_Click();
    void cmdCancel_Click();

    // Opens the window modally over the doctor and answers the doctor it leaves. The shared
    // instance is released after it has closed unless keepInstance is set, in which case the
    // next opening reuses it.
    static DoctorInfo Open(const DoctorInfo& doctor, bool keepInstance = false);

    QGroupBox* fraDoctorInfo = nullptr;
    std::array<QLineEdit*, 5> txtDocInfo{};
    QDateEdit* dtpDocBirthDate = nullptr;
    QPushButton* cmdGetDoctorrPan = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblRequired = nullptr;
    WaitFrame* fraWait = nullptr;

  protected:
    void boxChanged(int box, const QString& text) override;
    void birthDateChanged(const QString& text) override;

  private:
    std::unique_ptr<Ui::frmDocAccredicationNumberUtility> ui;
    DoctorInfo doctor_;
};

}  // namespace eclaims
