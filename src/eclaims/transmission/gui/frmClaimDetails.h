#pragma once
// "Claim Details": the status details of one claim as the insurer last reported them: the
// process trail of a claim in process, the deficiencies and requirements of a returned claim,
// the denial reasons of a denied claim, or the vouchers and cheques of a claim in payment. Only
// the claims inquiry opens it. For a returned claim it replaces the claim's stored RTH reasons
// with the deficiencies shown; for a claim of another provider (a series without admission) it
// offers a view-only list of the claim's documents.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>
#include <memory>

#include "eclaims/records/ws_records.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmClaimDetails;
}

namespace eclaims {

class FlexGrid;

class frmClaimDetails : public ModalWindow, public SharedWindow<frmClaimDetails> {
    Q_OBJECT
  public:
    // Indices of txtClaimInfo.
    enum InfoBox { kSeries = 0, kPatient = 1, kStatus = 2, kOthers = 3 };

    explicit frmClaimDetails(QWidget* parent = nullptr);
    ~frmClaimDetails() override;

    // Stored only; shown when the window loads.
    void setClaimSeriesLhio(const QString& v) { ClaimSeriesLhio_ = v; }
    void setPatientName(const QString& v) { PatientName_ = v; }
    void setClaimStatus(const QString& v) { ClaimStatus_ = v; }

    // Each replaces the matching state with a copy.
    void SetProcessTrail(const QList<ClaimProcessStep>& trail) { ProcessTrail = trail; }
    void SetReturnDetails(const QList<ClaimDeficiency>& details) { ReturnDetails = details; }
    void SetDeniedReasons(const QList<ClaimDenialReason>& reasons) { DeniedReasons = reasons; }
    void SetPayment(const ClaimPayment& payment) { Payment = payment; }

    // Runs once per instance: the documents button for a series without admission, the texts.
    void Form_Load() override;
    // Lays out and fills the detail grid for "IN PROCESS", "RETURN", "DENIED" or "PAYMENT";
    // any other kind changes nothing. "RETURN" also replaces the stored RTH reasons when the
    // answer has deficiencies.
    void InitClaimDetailsGrid(const QString& kind);
    void grdClaimDetails_Click();
    void cmdViewDoc_Click();
    void cmdClose_Click();

    // The detail kind a status shows: "IN PROCESS", "RETURN", "DENIED", "PAYMENT" for the
    // three payment stages, "" for any other status.
    static QString DetailKindOf(const QString& status);

    // Opens the details of one claim of a status answer as the claims inquiry does: the three
    // texts, then by the status one setter and the matching layout, shown modally and
    // released after it has closed. The lists shown are those of the claim of `claims` whose
    // series is `claimSeries`; with none of that series, the lists are empty.
    static void Open(const QString& claimSeries, const QString& patientName, const QString& status,
                     const QList<ClaimInfo>& claims);

    QList<ClaimProcessStep> ProcessTrail;
    QList<ClaimDeficiency> ReturnDetails;
    QList<ClaimDenialReason> DeniedReasons;
    ClaimPayment Payment;

    QLabel* Label1 = nullptr;
    std::array<QLabel*, 3> Label2{};
    std::array<QLineEdit*, 4> txtClaimInfo{};
    QGroupBox* fraInformation = nullptr;
    QGroupBox* fraDetails = nullptr;
    QGroupBox* fraRequirements = nullptr;
    QGroupBox* fraButtons = nullptr;
    FlexGrid* grdClaimDetails = nullptr;
    FlexGrid* grdRequirements = nullptr;
    QPushButton* cmdViewDoc = nullptr;
    QPushButton* cmdClose = nullptr;

  private:
    std::unique_ptr<Ui::frmClaimDetails> ui;
    QString ClaimSeriesLhio_;
    QString PatientName_;
    QString ClaimStatus_;
    bool formLoaded_ = false;
};

}  // namespace eclaims
