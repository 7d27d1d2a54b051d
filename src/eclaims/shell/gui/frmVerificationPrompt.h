#pragma once
// "Notification": before claims go to the insurer, the user confirms the hospital identity
// they are sent under; the confirmation is written to the user-action log.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>
#include <memory>

#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmVerificationPrompt;
}

namespace eclaims {

class frmVerificationPrompt : public ModalWindow, public SharedWindow<frmVerificationPrompt> {
    Q_OBJECT
  public:
    enum Action { kVerify = 0, kCancel = 1 };
    // Indices of Label1 and lblInfo; Label1 5 is the heading.
    enum Info {
        kHospitalName = 0,
        kAccreditationNumber = 1,
        kHospitalCode = 2,
        kCertificateId = 3,
        kHospitalEmail = 4,
        kHeading = 5,
    };

    explicit frmVerificationPrompt(QWidget* parent = nullptr);
    ~frmVerificationPrompt() override;

    // Set before the window is shown: the number of what is being submitted.
    void setIdNumber(const QString& idNumber) { IdNumber_ = idNumber; }
    QString IdNumber() const { return IdNumber_; }
    // Read after the window has closed: true once Verify was pressed.
    bool Verified() const { return Verified_; }

    // Shows the hospital identity of gEClaimsSettings.
    void Form_Load() override;
    void cmdAction_Click(int Index);

    std::array<QLabel*, 6> Label1{};
    std::array<QLabel*, 5> lblInfo{};
    std::array<QPushButton*, 2> cmdAction{};

  private:
    std::unique_ptr<Ui::frmVerificationPrompt> ui;
    QString IdNumber_;
    bool Verified_ = false;
};

// Asks the user to verify the hospital identity before submitting idNumber (an admission or a
// transmittal number); true when the user pressed Verify.
bool VerifySubmission(const QString& idNumber);

}  // namespace eclaims
