#pragma once
// "Upload - Claim Summary Form": finds an admission, uploads the patient's scanned, signed claim
// signature form as its "SCF" supporting document, and lists each patient uploaded since the
// window opened, so that a batch of forms goes up one after another.

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <array>
#include <memory>

#include "eclaims/widgets/modal_window.h"
#include "eclaims/widgets/window_common.h"

namespace Ui {
class frmClaimSummaryUpload;
}

namespace eclaims {

class frmClaimSummaryUpload : public ModalWindow, public SharedWindow<frmClaimSummaryUpload> {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 15600;
    static constexpr int kHeightTwips = 7800;

    // The buttons of cmdAction by index (there is no button 3).
    enum Action { kBrowse = 0, kClose = 1, kView = 2, kUpload = 4 };
    // The boxes of txtInfo by index (there are no boxes 0 and 2).
    enum Info { kFilePath = 1, kAdmission = 3, kFullName = 4, kConfinement = 5, kHospNum = 6 };
    // The columns of both patient lists.
    enum Column {
        kAdmissionColumn = 1,
        kNameColumn = 2,
        kConfinementColumn = 3,
        kHospNumColumn = 4
    };

    explicit frmClaimSummaryUpload(QWidget* parent = nullptr);
    ~frmClaimSummaryUpload() override;

    void Form_Load() override;
    void FormatPatientListGrid();
    void FormatUploadedListGrid();
    void ShowWaitFrame();
    void HideWaitFrame();

    // ---- handlers ----
    void cmdFetch_Click();
    void grdLeftPatientList_Click();
    void cmdAction_Click(int Index);

    QString BrowseSignatureForm();
    void UploadSignatureForm();
    void AddUploadedPatient();

    // Shows the window modally and releases it afterwards.
    static void Open();

    std::array<QRadioButton*, 2> optPatientType{};
    QLineEdit* txtSearchKey = nullptr;
    QToolButton* cmdFetch = nullptr;
    FlexGrid* grdLeftPatientList = nullptr;
    FlexGrid* grdRightPatientList = nullptr;
    std::array<QLineEdit*, 7> txtInfo{};      // 1, 3, 4, 5 and 6
    std::array<QPushButton*, 5> cmdAction{};  // 0, 1, 2 and 4
    WaitFrame* fraWait = nullptr;

  private:
    std::unique_ptr<Ui::frmClaimSummaryUpload> ui;
    qint16 uploadedRow_ = 1;
};

}  // namespace eclaims
