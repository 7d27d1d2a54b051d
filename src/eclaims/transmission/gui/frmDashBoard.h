#pragma once
// "Dashboard": this hospital's transmitted claims summed up by their last stored status, a
// count, a share and a bar for each of six statuses, the total, the split into in-patients and
// out-patients and the time of the newest stored status, for a day, a month, a year or all,
// measured on the transmission or the discharge date. A click on a status header prints that
// status's report through the host. The figures come from the hospital database alone.
//
// One class in two files: the figures, chart, options, reports and wait frame here; loading,
// the first filling, the three buttons and the start of the claim-status synchronising
// program in _actions.cpp. Shown modeless through its shared instance, whose reference is
// released once it is shown; it replaces the main window and is replaced by it.

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "eclaims/hospitaldb/claimstatus.h"

class QChartView;

namespace Ui {
class frmDashBoard;
}

namespace eclaims {

class WaitFrame;

class frmDashBoard : public QWidget {
    Q_OBJECT
  public:
    // Indices of cmdAction.
    enum Action { kServices = 0, kRefresh = 1, kSynchronize = 2 };
    // Indices of optDisplayBy, optSortBy and optPatientType.
    enum DisplayBy { kDay = 0, kMonth = 1, kYear = 2, kAll = 3 };
    enum SortBy { kTransmissionDate = 0, kDischargeDate = 1 };
    enum PatientTypeOption { kInPatient = 0, kOutPatient = 1, kAllPatients = 2 };
    // The band colour of the hospital name, RGB(87, 161, 239).
    static constexpr unsigned kBandRgb = 0x57A1EF;

    explicit frmDashBoard(QWidget* parent = nullptr);
    ~frmDashBoard() override;

    // The shared instance, created on first use.
    static frmDashBoard& instance();
    static bool exists();
    // Drops the shared reference; a shown window stays open on its own until it is closed.
    static void release();
    // Loads and shows the shared window modeless, then releases the reference. A dashboard
    // already open is brought forward instead: the module shows one at most.
    static void Open();

    bool isLoaded() const { return loaded_; }
    void Load();

    // ---- loading and actions (_actions.cpp) ----
    void Form_Load();
    void InitDisplayOptions();
    void OnLoadTimer_Timer();
    void cmdAction_Click(int Index);
    void StartClaimStatusSync();

    // ---- figures ----
    void ShowWaitFrame();
    void LoadClaimCounts();
    void DrawClaimChart();
    void SetDisplayedBy();
    void HideWaitFrame();

    void optDisplayBy_Click(int Index);
    void optSortBy_Click(int Index);
    void optPatientType_Click(int Index);
    void chkProcedure_Click(int Index);
    void lblClaimHeader_MouseMove(int Index);
    void lblClaimHeader_Click(int Index);

    // The display date as the counts and the reports read it.
    QDate DisplayDate() const;

    // ---- form state ----
    QString Period = "M";
    QString PatientType;
    QString DateBasis = "TRD";
    QStringList ProcedureFilters{"0", "0"};
    ClaimStatusCounts StatusCounts;

    // ---- controls ----
    QLabel* lblClientName = nullptr;
    std::array<QLabel*, 1> lblPatInfo{};
    QLabel* lblDisplayedBy = nullptr;
    std::array<QRadioButton*, 4> optDisplayBy{};
    QLabel* lblDisplayDate = nullptr;
    QDateEdit* dtpDate = nullptr;
    std::array<QRadioButton*, 2> optSortBy{};
    std::array<QRadioButton*, 3> optPatientType{};
    std::array<QCheckBox*, 2> chkProcedure{};
    std::array<QPushButton*, 3> cmdAction{};
    std::array<QLabel*, 4> lblClaim{};  // only index 3, "Total Claims :"
    QLabel* lblTotalClaim = nullptr;
    std::array<QLabel*, 9> lblInOut{};
    QLabel* lblSync = nullptr;
    std::array<QLabel*, 6> lblClaimHeader{};
    std::array<QLabel*, 6> lblClaimStatus{};
    std::array<QLabel*, 6> lblClaimStatusPercentage{};
    QChartView* dashBoardChart = nullptr;
    QDateEdit* dtpAdmDate = nullptr;
    QDateEdit* dtpDcrDate = nullptr;
    WaitFrame* fraWait = nullptr;
    QTimer* OnLoadTimer = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void mapControls();
    void connectHandlers();
    // The share colours of step six of a filling.
    void colourShares(const std::array<qint64, 6>& counts);

    std::unique_ptr<Ui::frmDashBoard> ui;
    bool loaded_ = false;
};

}  // namespace eclaims
