#pragma once
// "PIN Verification Utility": asks the insurer for a member's PIN from the member's names and
// birth date and hands the member back with the PIN filled in.

#include <array>
#include <memory>

#include "eclaims/records/person_records.h"
#include "eclaims/webservice/gui/person_number_window.h"

namespace Ui {
class frmPinVerificationUtility;
}

namespace eclaims {

class frmPinVerificationUtility : public PersonNumberWindow,
                                  public SharedWindow<frmPinVerificationUtility> {
    Q_OBJECT
  public:
    // Indices of txtMemInfo.
    enum Box { kFirstName = 0, kMiddleName = 1, kLastName = 2, kSuffix = 3 };

    explicit frmPinVerificationUtility(QWidget* parent = nullptr);
    ~frmPinVerificationUtility() override;

    // Before the window is shown: the member whose PIN is asked for.
    void SetMemberInfo(const MemberInfo& member) { member_ = member; }
    // After it has closed: the member as last edited, with the PIN when one was found.
    MemberInfo GetMemberInfo() const { return member_; }

    // Puts the member's names into the boxes and the birth date into the picker.
    void Form_Load() override;
    // The last and first names are required, in that order.
    bool ValidateMemberInfo();
    void cmdGetMemberPin_Click();
    void cmdCancel_Click();

    // Opens the window modally over the member and answers the member it leaves; the window is
    // released after it has closed.
    static MemberInfo Open(const MemberInfo& member);

    QGroupBox* fraMemberInfo = nullptr;
    std::array<QLineEdit*, 4> txtMemInfo{};
    QDateEdit* dtpMemBirthDate = nullptr;
    QPushButton* cmdGetMemberPin = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblRequired = nullptr;
    WaitFrame* fraWait = nullptr;

  protected:
    void boxChanged(int box, const QString& text) override;
    void birthDateChanged(const QString& text) override;

  private:
    std::unique_ptr<Ui::frmPinVerificationUtility> ui;
    MemberInfo member_;
};

}  // namespace eclaims
