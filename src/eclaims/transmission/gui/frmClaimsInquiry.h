#pragma once
// "Claims Inquiry": the user chooses a set of the hospital's transmitted claims by a display
// filter, has the insurer asked for each claim's status, reads one row per answered claim with
// a count per status, opens a claim's details, sends additional required documents of a
// returned claim and prints the status report. A claim series returned by another provider is
// registered here (RTH) before it is displayed.
//
// One class in several files: the window, its filters and claim actions here; the status
// inquiry and its storage in _inquiry.cpp; the status report in _print.cpp. While the window
// is open the status-report dump operations read its report filter (byUserID,
// bySubmissionUserID, txtUserId); it is therefore used through its one shared instance only.

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>
#include <memory>

#include "eclaims/records/ws_records.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmClaimsInquiry;
}

namespace eclaims {

class FlexGrid;
class WaitFrame;

class frmClaimsInquiry : public ModalWindow, public SharedWindow<frmClaimsInquiry> {
    Q_OBJECT
  public:
    // Columns of the claim list.
    enum ClaimColumn {
        kSeries = 1,
        kPatientName = 2,
        kConfinement = 3,
        kMemberPin = 4,
        kDateReceived = 5,
        kStatus = 6,
        kDateRefiled = 7,
    };
    // Indices of optFilterType.
    enum Filter { kByConfinement = 0, kAdvanced = 1, kBySubmission = 2, kBySubmissionUser = 3 };
    // Indices of lblClaim.
    enum ClaimLabel { kSearchKey = 0, kSubmitted = 1, kDischarged = 2, kAdmitted = 3, kUserId = 4 };

    static constexpr const char* kSearchKeyHint = "(Admission No. / Claim Series Lhio No.)";
    static constexpr const char* kUserIdHint = "(UserID No.)";

    explicit frmClaimsInquiry(QWidget* parent = nullptr);
    ~frmClaimsInquiry() override;

    void Form_Load() override;
    void SetUpWindow();
    void InitClaimListGrid();
    void ResetStatusCounters();

    void optFilterType_Click(int Index);
    // A press of a patient-type box: the other box is cleared before the press toggles it.
    void chkPatientType_MouseDown(int Index);
    void chkRthFromOtherProvider_Click();
    void cmdDisplay_Click();
    void grdClaimList_Click();
    void FindSelectedClaim();
    void cmdViewClaimDetail_Click();
    void cmdSubmitRequired_Click();
    void cmdClose_Click();
    void ShowWaitFrame();
    void HideWaitFrame();
    void ShowSearchKeyHint();
    void ShowUserIdHint();

    // The status inquiry (_inquiry.cpp).
    void InquireClaimStatus();
    void CountStatus(const QString& status);
    // The counter a status adds to (lblStatValue index); a status outside the six counts
    // nowhere: -1.
    static int StatusCounter(const QString& status);

    // The status report (_print.cpp).
    void cmdPrint_Click();
    // The remarks of a claim's report row, every line ended by CR LF.
    static QString ReportRemarks(const ClaimInfo& claim);

    // Opens the shared instance modally and releases it after it has closed.
    static void Open();

    // The report filter the status-report dump operations read while the window is open.
    bool bySubmissionUserID = false;
    bool byUserID = false;

    QList<ClaimInfo> InquiredClaims;
    bool InquiredClaimsFilled = false;  // an inquiry has filled InquiredClaims
    ClaimInfo SelectedClaim;
    QString StatusAsOf;
    QString StatusAsOfTime;
    QString PatientTypeFilter = "ALL";
    bool BySubmissionDate = false;
    bool ByDischargeDate = false;
    bool SubmitDateRange = false;

    std::array<QRadioButton*, 4> optFilterType{};
    std::array<QLabel*, 5> lblClaim{};
    std::array<QCheckBox*, 2> chkPatientType{};
    std::array<QLabel*, 6> lblStatus{};
    std::array<QLabel*, 6> lblStatValue{};
    QDateEdit* dtpAdmDate = nullptr;
    QDateEdit* dtpDcrDate = nullptr;
    QDateEdit* dtpSubmitDate = nullptr;
    QLineEdit* txtAdmNo = nullptr;
    QLineEdit* txtUserId = nullptr;
    QPushButton* cmdDisplay = nullptr;
    QGroupBox* fraRth = nullptr;
    QCheckBox* chkRthFromOtherProvider = nullptr;
    FlexGrid* grdClaimList = nullptr;
    QPushButton* cmdViewClaimDetail = nullptr;
    QPushButton* cmdSubmitRequired = nullptr;
    QCheckBox* chkPFDetailed = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    WaitFrame* fraWait = nullptr;
    QProgressBar* progBar = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_Unload() override;

  private:
    // Registers the RTH claim series typed in the search key; false when the display stops.
    bool RegisterRthClaimSeries();
    // One grid row and one count per answered claim of InquiredClaims, each stored when asked.
    void ShowInquiredClaims(bool store);
    void StoreClaimStatus(const ClaimInfo& claim, const QString& fullName);
    // Hands the report filter to the dump operations, or takes it back.
    void ShareReportFilter(bool share);

    std::unique_ptr<Ui::frmClaimsInquiry> ui;
};

}  // namespace eclaims
