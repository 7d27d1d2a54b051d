#pragma once
// "Electronic Claims Settings": the administrator's window for the settings row of a user
// category (the hospital's identity towards the insurer, the web-service and cloud-storage
// credentials, the payload encryption) and for the access rights of one employee.
//
// Save writes the category in the box and the rights of the employee looked up, while the id
// box holds that employee's id (an id edited after the look-up writes no right, and Save says
// so); the module's own settings (gEClaimsSettings, gServiceCredentials and the gateway's
// payload setting) follow the stored row only when the window is closed with Close.

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <memory>

#include "eclaims/hospitaldb/settings.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmEClaimSettings;
}

namespace eclaims {

class WaitFrame;

class frmEClaimSettings : public ModalWindow, public SharedWindow<frmEClaimSettings> {
    Q_OBJECT
  public:
    // Indices of txtEClaimInfo.
    enum Field {
        kSoapUserId = 0,
        kSoapUserPw = 1,
        kXmlEncryptDecryptPw = 2,
        kPdfCloudStorageUri = 3,
        kPdfCloudStorageUserId = 4,
        kPdfCloudStorageUserPw = 5,
        kServerVersion = 6,
        kServerDateTime = 7,
        kHospitalCode = 8,
        kHospitalEmail = 9,
        kAccreditationNumber = 10,
        kHospitalName = 11,
    };
    static constexpr int kFieldCount = 12;
    // Indices of cmdAction (there is no button 0).
    enum Action { kSave = 1, kClose = 2, kGetServerVersion = 3, kGetServerDateTime = 4 };
    // Indices of optEncryption and txtUserInfo.
    enum { kYes = 0, kNo = 1 };
    enum { kEmployeeId = 0, kEmployeeName = 1 };

    explicit frmEClaimSettings(QWidget* parent = nullptr);
    ~frmEClaimSettings() override;

    // The categories, the fields of the category gUserCategory, the rights unchecked.
    void Form_Load() override;
    // Loads the fields from the settings row of the category in the box.
    void cmbUserCategory_Click();
    // Looks up the employee of user box 0 and shows the employee's rights.
    void cmdSearchEmployee_Click();
    void cmdAction_Click(int Index);
    // Chooses the storage address from the server list.
    void lblChangeStorage_Click();

    // The text of a field of txtEClaimInfo, whichever kind of box it is.
    QString FieldText(int index) const;
    void setFieldText(int index, const QString& text);
    // The employee whose rights the list shows ("" when none was looked up).
    QString lookedUpEmployee() const { return lookedUpEmployee_; }

    QTabWidget* tabSettings = nullptr;
    // Boxes 3 and 6 are multi-line (QPlainTextEdit), the others QLineEdit.
    std::array<QWidget*, kFieldCount> txtEClaimInfo{};
    std::array<QLabel*, kFieldCount> lblEClaimInfo{};
    QLabel* lblChangeStorage = nullptr;
    QLabel* lblUseEncryption = nullptr;
    std::array<QRadioButton*, 2> optEncryption{};
    QLabel* lblUserCategory = nullptr;
    QComboBox* cmbUserCategory = nullptr;
    QGroupBox* fraPeCWS = nullptr;
    QLabel* lblRequired = nullptr;
    std::array<QPushButton*, 5> cmdAction{};  // 1 to 4

    QGroupBox* fraUserInfo = nullptr;
    std::array<QLabel*, 2> lblUserInfo{};
    std::array<QLineEdit*, 2> txtUserInfo{};
    QToolButton* cmdSearchEmployee = nullptr;
    QGroupBox* fraAccessRights = nullptr;
    // One check-box item per right; its key ("K" and the access id) in Qt::UserRole.
    QListWidget* lvwAccess = nullptr;
    WaitFrame* fraWait = nullptr;

    // The item of a key ("K" and the access id); nullptr when there is none.
    QListWidgetItem* accessItem(const QString& key) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void save();
    void closeWithReload();
    // The rights of the employee id in user box 0; with the employee's grants (after a
    // look-up) or all unchecked.
    void ListAccessRights(bool withEmployee);
    // Writes the checked rights for the looked-up employee and reads them back; true when the
    // stored grants are the ones shown.
    bool SaveAccessRights(const QString& employeeId);
    void ResetUserSettings();

    std::unique_ptr<Ui::frmEClaimSettings> ui;
    QString lookedUpEmployee_;
};

// Shows the settings window modally and releases it after it has closed. The callers decide
// whether the user may open it (the host user's checkusersettings).
void OpenSettingsWindow();

}  // namespace eclaims
