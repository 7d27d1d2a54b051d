#pragma once
// "Quelta v-Idodev": the module's main window. It lists the hospital's admissions found by
// admission date or, in advanced search, by admission number and names, and offers for the
// admission of the grid's current row the claim work of the whole module: member eligibility,
// supporting documents, claim data entry, electronic submission, claims inquiry and vouchers.
// Its menus repeat the actions, open the look-up, settings and report windows, switch to the
// dashboard, test the insurer's service and export the CF4 and eSOA documents of the current
// admission.
//
// Shown modeless with nothing set and nothing read back. Its handlers catch nothing of their
// own: the windows and services they call report their own failures, and whatever still
// escapes is shown at the slot boundary.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QString>
#include <array>
#include <memory>

namespace Ui {
class frmEClaims;
}

namespace eclaims {

class FlexGrid;
class WaitFrame;

class frmEClaims : public QMainWindow {
    Q_OBJECT
  public:
    // Indices of cmdAction.
    enum Action {
        kEligibility = 0,
        kUploadDocuments = 1,
        kSubmission = 2,
        kInquiry = 3,
        kExit = 4,
        kVouchers = 5
    };
    // Columns of grdPatientList.
    enum Column { kAdmission = 1, kPatientName = 2, kConfinement = 3, kHospNum = 4 };
    // Indices of the search boxes (their hints in this order).
    enum SearchBox { kKeyBox = 0, kFirstNameBox = 1, kMiddleNameBox = 2 };

    // The top-level window of the host that Exit closes.
    static constexpr const char* kHostWindowTitle = "rAridurOro";
    // The caption before the version.
    static constexpr const char* kDesignedCaption = "Quelta v-Idodev";

    explicit frmEClaims(QWidget* parent = nullptr);
    ~frmEClaims() override;

    // The shared instance, created on first use.
    static frmEClaims& instance();
    static bool exists();
    // Drops the shared reference. A window that is shown stays open on its own and goes away
    // when it is closed; a hidden one goes at once. The next instance() is a fresh window.
    static void release();
    // Loads and shows the shared window modeless, then releases the reference. A load that
    // fails reaches the caller and the window is not shown. A main window already open is
    // brought forward instead: the module shows one at most.
    static void Open();

    // The hint a search box shows while it is empty.
    static QString SearchHint(int box);

    bool AdvancedSearch() const { return AdvancedSearch_; }
    bool isLoaded() const { return loaded_; }

    // Runs InitForm, then closes up the button column when StandAloneSwitch is off.
    void Form_Load();
    void Load();
    void InitForm();
    void InitPatientGrid();
    void ApplyUserAccess();
    void ShowWaitFrame();
    void HideWaitFrame();
    void LoadPatientList();
    void ShowSearchHints();
    // Asks the gateway for a token in the background; the facade reports a failure.
    void RequestToken();

    void chkByAdmNum_Click();
    void cmdAction_Click(int Index);
    void cmdDataEntry_Click();
    // The XML submenu and its ESOA item for the admission of the current row.
    void grdPatientList_Click();

    // ---- menus ----
    void mnuDashboard_Click();
    void mnuPatientRegistration_Click();
    void mnuCheckHospital_Click();
    void mnuSearchCaseRates_Click();
    void mnuImportClaimsXml_Click();
    void mnuClaimSummaryUpload_Click();
    void mnuSystemSettings_Click();
    void mnuDocAccreditation_Click();
    void mnuPecwsStatus_Click();
    void mnuPingPhicServer_Click();
    void mnuClaimsMonitory_Click();
    void mnuUnPaidClaims_Click();
    void mnuCf1_Click();
    void mnuCf2_Click();
    void mnuCf4Xml_Click();
    void mnuESOA_Click();

    // Whether a search box shows its hint.
    bool showsHint(int box) const;

    // ---- controls ----
    QGroupBox* fraPatientList = nullptr;
    QLabel* lblPatientType = nullptr;
    QComboBox* cmbPatientType = nullptr;
    QPushButton* cmdDisplay = nullptr;
    QLabel* lblAdmitted = nullptr;
    QDateEdit* dtpAdmitted = nullptr;
    QLabel* lblSearchKey = nullptr;
    QLineEdit* txtAdmNumber = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtMiddleName = nullptr;
    QCheckBox* chkByAdmNum = nullptr;
    QGroupBox* frmSearchCriteria = nullptr;
    std::array<QRadioButton*, 3> optCriteria{};
    std::array<QRadioButton*, 2> optOrderBy{};
    FlexGrid* grdPatientList = nullptr;
    QGroupBox* fraActions = nullptr;
    std::array<QPushButton*, 6> cmdAction{};
    QPushButton* cmdDataEntry = nullptr;
    WaitFrame* fraWait = nullptr;
    QStatusBar* statBar = nullptr;
    std::array<QLabel*, 3> statPanel{};  // panels 1 to 3

    QAction* mnuDashboard = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuPatientRegistration = nullptr;
    QAction* mnuCheckHospital = nullptr;
    QAction* mnuSearchCaseRates = nullptr;
    QAction* mnuImportClaimsXml = nullptr;
    QAction* mnuCheckEligibility = nullptr;
    QAction* mnuDataEntry = nullptr;
    QAction* mnuUploadDocs = nullptr;
    QAction* mnuClaimSummaryUpload = nullptr;
    QAction* mnuEClaimSubmit = nullptr;
    QAction* mnuClaimsInquiry = nullptr;
    QAction* mnuVoucherDetails = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuSettings = nullptr;
    QAction* mnuSystemSettings = nullptr;
    QAction* mnuDocAccreditation = nullptr;
    QAction* mnuPecwsStatus = nullptr;
    QAction* mnuPingPhicServer = nullptr;
    QMenu* mnuReports = nullptr;
    QAction* mnuClaimsMonitory = nullptr;
    QAction* mnuUnPaidClaims = nullptr;
    QMenu* mnuForms = nullptr;
    QAction* mnuCf1 = nullptr;
    QAction* mnuCf2 = nullptr;
    QMenu* mnuXml = nullptr;
    QAction* mnuCf4Xml = nullptr;
    QAction* mnuESOA = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    // The first paint sends for the token the load left pending.
    void paintEvent(QPaintEvent* event) override;
    // Form_Unload: whatever closes the window, the user confirms first.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Points the members at the form's controls and adds what the fonts and the kit decide.
    void mapControls();
    void connectHandlers();
    // The designed (stand-alone) geometry, or the closed-up one without the Data Entry button.
    void applyLayout(bool standAlone);
    QLineEdit* searchBox(int box) const;
    int searchBoxIndex(QObject* watched) const;
    void searchBox_KeyPress(int box, int& KeyAscii);
    // The cell of the current row ("" when there is no current row).
    QString currentCell(int column) const;
    // The CF4 and eSOA exports, which differ only in their document and its series.
    enum class Export { Cf4, Esoa };
    void exportDocument(Export kind);

    std::unique_ptr<Ui::frmEClaims> ui;
    bool AdvancedSearch_ = false;
    bool loaded_ = false;
    bool tokenPending_ = false;
};

}  // namespace eclaims
