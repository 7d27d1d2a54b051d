#pragma once
// "Claim Data Entry": the claim-form 2 data of one admission on five tabs. Each section has its
// load and save step, callable one by one: the discharge diagnoses with their code look-ups and
// the two case rates (frmDataEntry_diagnoses.cpp), the confinement details and special
// considerations (frmDataEntry_confinement.cpp), the consent and representative
// (frmDataEntry_consent.cpp).

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <array>
#include <memory>

#include "eclaims/hospitaldb/claimforms.h"
#include "eclaims/hospitaldb/confinement.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmDataEntry;
}

namespace eclaims {

class CellEditSheet;
class WaitFrame;

class frmDataEntry : public ModalWindow {
    Q_OBJECT
  public:
    // Indices of cmdAction.
    enum Action { kSave = 0, kCancel = 1 };

    explicit frmDataEntry(QWidget* parent = nullptr);
    ~frmDataEntry() override;

    // Set by the opener before the window is shown, HospNum first.
    void setHospNum(const QString& hospNum) { HospNum_ = hospNum; }
    void setIdNum(const QString& idNum) { idNum_ = idNum; }
    QString HospNum() const { return HospNum_; }
    QString idNum() const { return idNum_; }

    // The sections built so far, in their load order.
    void Form_Load() override;
    void cmdAction_Click(int Index);

    // Opens the window for an admission and releases it after it has closed.
    static void Open(const QString& HospNum, const QString& idNum);

    // Header: names, confinement dates and times and the admission diagnosis from the host's
    // claim-data object when it holds the admission, else from the hospital database; batch
    // number and date.
    void LoadHeader();
    // Hands the claim data to the host's claim-data object and has it store them; what its
    // SaveDataNew answered. What the host raises reaches the caller.
    bool AddMedicareData();
    // Every step of a save, behind the wait frame: the hand-over to the host, then the database
    // steps, kept whole or not at all (the host's record with them); true when kept.
    bool SaveAll();
    // Every amount box and cell the save reads holds an amount; else says which does not
    // (its caption) and gives False.
    bool CheckAmounts();

    // Diagnoses and procedures.
    void InitGridDiagnosis();
    void LoadDiagnoses();
    // Replaces the stored diagnoses by the grid's rows that have a code; false (the stored
    // diagnoses as they were) when a statement failed.
    bool AddDiagnosis();
    void grdDiagnosis_CellClicked();
    void grdDiagnosis_KeyPressed(int& KeyAscii);
    void ToggleLaterality();
    void cmdAddCaseRate_Click(int Index);

    // Confinement details and special considerations.
    void InitConfinementInfo();
    void SaveConfinement();
    void optDisposition_Click(int Index);
    void optReferred_Click(int Index);
    void chkSpecialConsideration_Click(int Index);
    void cmdAddDate_Click(int Index);
    // The record kept from loading to saving.
    const ConfinementInfo& confinementInfo() const { return confinement_; }

    // Professional fees.
    void InitGridDoctors();
    void LoadDoctorFees();
    // Writes every row that holds a doctor code (the stored doctors deleted first by the save).
    void AddDoctors();
    void geDoctors_KeyPressed(int& KeyAscii);
    void geDoctors_LookupRequested();

    // Charges, co-pay and benefit consumption.
    void InitGridCoPay();
    void LoadActualCharges();
    void SaveCharges();
    void chkPhilHealthIsEnough_Click();
    void txtConsumptionBenefits_Change(int Index);
    void gePHICCoPay_KeyPressed(int& KeyAscii);
    void gePHICCoPay_CellClicked();

    // Consent and representative.
    void LoadConsent();
    void SaveConsent();
    void optRepresentativeRel_Click(int Index);
    void optReasonForSigning_Click(int Index);

    QTabWidget* tabEntry = nullptr;
    // Header and batch (filled by the window's header step).
    std::array<QLineEdit*, 4> txtPatInfo{};
    QDateEdit* dtpAdmitted = nullptr;
    QTimeEdit* dpAdmTime = nullptr;
    QDateEdit* dtpDischarged = nullptr;
    QTimeEdit* dpDcrTime = nullptr;
    QLineEdit* txtAdmDiagnosis = nullptr;
    QLineEdit* txtBatchNo = nullptr;
    QDateEdit* dtpBatchDate = nullptr;
    std::array<QPushButton*, 2> cmdAction{};
    // Parked below the visible part of the window; centred on it while a save runs.
    WaitFrame* fraWait = nullptr;

    // Diagnoses and case rates.
    CellEditSheet* grdDiagnosis = nullptr;
    std::array<QLineEdit*, 2> txtPHICBenefits{};
    std::array<QPushButton*, 2> cmdAddCaseRate{};

    // Confinement.
    std::array<QRadioButton*, 2> optReferred{};
    std::array<QLineEdit*, 2> txtReferred{};
    std::array<QRadioButton*, 6> optDisposition{};
    std::array<QLineEdit*, 4> txtReferral{};
    std::array<QRadioButton*, 2> optAccomodationType{};
    std::array<QCheckBox*, 8> chkSpecialConsideration{};
    std::array<QLineEdit*, 8> txtSpecialConsideration{};
    std::array<QPushButton*, 8> cmdAddDate{};
    std::array<QDateEdit*, 4> dtpMCPPackage{};
    std::array<QCheckBox*, 2> chkTBDots{};
    QLineEdit* txtNTPCardNo = nullptr;
    std::array<QCheckBox*, 3> chkNewbornCarePackage{};
    std::array<QCheckBox*, 9> chkEssentialNewbornCare{};
    QLineEdit* txtZBenefitCode = nullptr;
    std::array<QDateEdit*, 5> dtpAnimalBite{};
    QDateEdit* dtpLMP = nullptr;
    QLineEdit* txtLaboratoryNumber = nullptr;
    QLineEdit* txtFilterCardNo = nullptr;
    std::array<QLineEdit*, 3> txtCataract{};
    std::array<QDateEdit*, 2> dtpCataractExpiryDate{};

    // Professional fees.
    CellEditSheet* geDoctors = nullptr;

    // Charges.
    QCheckBox* chkPhilHealthIsEnough = nullptr;
    std::array<QLineEdit*, 3> txtConsumptionBenefits{};
    CellEditSheet* gePHICCoPay = nullptr;
    std::array<QLineEdit*, 2> txtPurchases{};

    // Consent.
    QCheckBox* chkEmergency = nullptr;
    QDateEdit* dtpConsentDateSigned = nullptr;
    std::array<QRadioButton*, 6> optRepresentativeRel{};
    QLineEdit* txtRelationshipDescription = nullptr;
    std::array<QRadioButton*, 3> optReasonForSigning{};
    QLineEdit* txtReasonforSigning = nullptr;
    std::array<QRadioButton*, 3> optThumbMark{};

  private:
    void mapControls();
    void connectDiagnoses();
    void connectConfinement();
    void connectConsent();
    void connectFees();
    void connectCharges();
    // The doctor of the code in the current row, when the host's doctor file knows it.
    void ShowDoctor(const QString& code);
    void installFieldBehaviour();

    std::unique_ptr<Ui::frmDataEntry> ui;
    QString HospNum_;
    QString idNum_;
    ConfinementInfo confinement_;
    // The charges row kept from loading to saving.
    ActualCharges charges_;
    // The consent as loaded, for the descriptions the window does not show.
    PatientConsent consent_;
    // A stored doctor line found no row in the grid: a Save would drop it.
    bool feesIncomplete_ = false;
};

// Selects an option from code as a click would (its handler runs through the option's toggled
// signal); an index outside the group leaves every option of the group unselected.
template <size_t N>
void SelectOption(const std::array<QRadioButton*, N>& group, int index) {
    if (index >= 0 && index < int(N)) {
        group[size_t(index)]->setChecked(true);
        return;
    }
    for (QRadioButton* o : group) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}
// The index of the first selected option; -1 when none is.
template <size_t N>
int SelectedOption(const std::array<QRadioButton*, N>& group) {
    for (size_t i = 0; i < N; ++i)
        if (group[i]->isChecked()) return int(i);
    return -1;
}

}  // namespace eclaims
