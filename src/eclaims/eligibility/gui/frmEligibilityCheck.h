#pragma once
// "Check Member Eligibility": the patient of one admission, the PhilHealth member under whom
// the patient is covered and the member's employer, loaded from the hospital's records and
// corrected by the user, with look-ups of ZIP codes, members and employers in the host's lists
// and through the insurer's web service, and the eligibility request built and checked from
// the boxes. The call, the saved record and the printed form build on this window.
//
// Modes: with an admission the patient part is read-only and Save follows the admission; with
// none (only under EligibilityWithoutAdmissionSwitch) nothing is loaded. The Final option and
// the Edit button follow the user's rights in every mode, the host's linked mode included.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <array>
#include <memory>

#include "eclaims/eligibility/eligibility.h"
#include "eclaims/eligibility/eligibility_request.h"
#include "eclaims/records/EligibilityRequest.h"
#include "eclaims/records/person_records.h"
#include "eclaims/records/ws_records.h"
#include "eclaims/widgets/modal_window.h"
#include "platform/db/db.h"

namespace Ui {
class frmEligibilityCheck;
}

namespace eclaims {

class WaitFrame;

class frmEligibilityCheck : public ModalWindow, public SharedWindow<frmEligibilityCheck> {
    Q_OBJECT
  public:
    // The designed size; a patient problem makes the window taller to show it below.
    static constexpr int kWidthTwips = 14400;
    static constexpr int kHeightTwips = 9300;
    static constexpr int kProblemHeightTwips = 9780;

    explicit frmEligibilityCheck(QWidget* parent = nullptr);
    ~frmEligibilityCheck() override;

    // Before the window is shown.
    QString IdNumber;
    void setPPCode(const QString& code) { PPCode_ = code; }
    void setPPDescription(const QString& description) { PPDescription_ = description; }

    // ---- loading and modes ----
    void Form_Load() override;
    void InitWindow();
    void FillLists();
    // The patient, member, relationship and employer of the admission, then the request.
    void LoadAdmissionData();
    void SetPatientEditable(bool enable);
    void ApplyMiddleNameFlags();
    void ApplyMiddleNameLocks();
    void ShowWaitFrame();
    void HideWaitFrame();

    // ---- handlers ----
    void cmbMemberType_Click();
    void cmbPatientIs_Click();
    void chkMiddleNameTag_Click(int Index);
    void optCall_Click(int Index);
    void OptIsHemo_Click(int Index);
    void cmdExit_Click();
    // "&Exit", Escape and the title bar: the unsaved-changes question.
    bool Form_QueryUnload() override;

    // ---- look-ups ----
    void cmdZipCode_Click();
    void cmdMemPIN_Click();
    void cmdEmployerSearch_Click();
    void lblForgotPin_Click();
    void lblSearchEmployer_Click();
    // "YES" when the admission is in the hemodialysis unit's register, else "NO"; the flag
    // stored with its eligibility record ("" without one). Database failures throw.
    QString GetisHemoClaim(const QString& IdNum) const;
    QString checkHemoMemberEligibility(const QString& IdNum) const;

    // ---- the request ----
    // The boxes as they stand.
    EligibilityBoxes Boxes() const;
    // Fills the request from the boxes (the region and the call type stay).
    void BuildRequest();
    // The checks before a call or a save: False after showing the first failure's message or
    // moving the focus to its box.
    bool ValidateInput();
    QStringList SplitString(const QString& text, int pieceLength) const {
        return eclaims::SplitString(text, pieceLength);
    }

    // ---- the call ----
    void cmdCheck_Click();
    // The answer in the response box, and the Final lock after a Final call.
    void ShowResult();
    void FormatResponse();
    void ShowDiscrepancies();
    void LogUserAction(const QString& action);
    // The reasons of the answer's document lines, read by the printed form.
    QString ReasonValues = "undefined";
    QString ReasonNames = "N/A";

    // ---- the saved record ----
    void cmdSaveEligibility_Click();
    // True when every row of the record was written; False (nothing kept) otherwise.
    bool SaveEligibility();
    // The member as the boxes give it, for the save.
    MemberInfo MemberToSave() const;

    // ---- patient edit ----
    void cmdUpdatePatientInfo_Click();
    // The checks of the edited patient, in order; True with the Patient record taken from
    // the boxes.
    bool CheckEditedPatient();
    // The values of the hospital's patient update, the dates only under patient registration.
    platform::db::Params PatientUpdateValues() const;
    // The update; False after showing its failure.
    bool UpdatePatient();

    // ---- the printed form and the QR code ----
    // The form's row saved under a new key, then the host's report opened on that key. Prints
    // nothing after showing why when a date of the form is not a date or the row was not
    // written.
    void cmdPrintPbef_Click();
    // The bitmap of the text in txtQRCode written and shown; False after showing the failure.
    bool GenerateQrImage();
    // The QR row of txtIDkey added or updated with the last bitmap. Failures throw.
    void SaveQrCode();
    // Whether the QR row of txtTable, txtReport and txtIDkey exists.
    bool HasQrRow() const;
    // Where the bitmap of a text goes.
    static QString QrFilePath(const QString& text);
    QString QrImagePath;

    // Opens the window modally for the admission and releases it after it has closed.
    static void Open(const EligibilityCheckInput& input);

    // State, read by the parts of the window that build on it.
    PatientInfo Patient;
    EligibilityRequest Request;
    EligibilityResult Result;
    bool EmployerRequired = false;
    bool SuffixDefault = false;
    bool PatientRegistrationOn = false;
    bool IsLoading = false;
    bool IsSaved = true;
    bool IsEditingPatient = false;
    int PatientMiddleNameNA = 0;
    int MemberMiddleNameNA = 0;
    QString PPCode() const { return PPCode_; }
    QString PPDescription() const { return PPDescription_; }

    // Controls, by the indexes of the window's control arrays.
    QLabel* lblRequired = nullptr;
    QGroupBox* fraMember = nullptr;
    QGroupBox* fraPatient = nullptr;
    QGroupBox* fraEmployer = nullptr;
    QGroupBox* fraCall = nullptr;
    QGroupBox* fraResponse = nullptr;
    std::array<QLabel*, 11> lblMemInfo{};
    std::array<QLineEdit*, 10> txtMemInfo{};
    std::array<QLabel*, 11> lblPatInfo{};
    std::array<QLineEdit*, 5> txtPatInfo{};
    std::array<QLabel*, 3> lblEmployerInfo{};
    std::array<QWidget*, 3> txtEmployerInfo{};  // 0, 1 line boxes, 2 the two-line address
    std::array<QCheckBox*, 2> chkMiddleNameTag{};
    std::array<QRadioButton*, 2> optCall{};
    std::array<QRadioButton*, 2> OptIsHemo{};
    QPushButton* cmdMemPIN = nullptr;
    QLabel* lblForgotPin = nullptr;
    QPushButton* cmdZipCode = nullptr;
    QComboBox* cmbMemGender = nullptr;
    QComboBox* cmbMemberType = nullptr;
    QDateEdit* dtpMemBirthDate = nullptr;
    QComboBox* cmbPatGender = nullptr;
    QComboBox* cmbPatientIs = nullptr;
    QDateEdit* dtpPatBirthDate = nullptr;
    QDateEdit* dtpAdmitted = nullptr;
    QDateEdit* dtpDischarge = nullptr;
    QTimeEdit* dpAdmTime = nullptr;
    QTimeEdit* dpDcrTime = nullptr;
    QWidget* PicHemo = nullptr;
    QPushButton* cmdUpdatePatientInfo = nullptr;
    QPushButton* cmdEmployerSearch = nullptr;
    QLabel* lblSearchEmployer = nullptr;
    QPushButton* cmdCheck = nullptr;
    QLabel* imgQR = nullptr;
    QPlainTextEdit* txtServiceReponse = nullptr;
    QPushButton* cmdPrintPbef = nullptr;
    QPushButton* cmdSaveEligibility = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblWarningMessage = nullptr;
    QLineEdit* txtIDkey = nullptr;
    QLineEdit* txtQRCode = nullptr;
    QLineEdit* txtTable = nullptr;
    QLineEdit* txtReport = nullptr;
    WaitFrame* fraWait = nullptr;

    // The text of an employer box, whichever kind of box it is.
    QString EmployerText(int Index) const;
    void setEmployerText(int Index, const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void installFieldBehaviour();
    void connectHandlers();
    // A Tab keystroke to the focused control, while this window is the active one.
    void moveFocusOn();
    // The hemodialysis option as stored, else as the hemodialysis unit registered it.
    void presetHemodialysis();
    void clearZip();

    std::unique_ptr<Ui::frmEligibilityCheck> ui;
    // The patient-is handler ran for a change of position in the event being handled.
    bool patientIsChangeHandled_ = false;
    QString PPCode_;
    QString PPDescription_;
};

}  // namespace eclaims
