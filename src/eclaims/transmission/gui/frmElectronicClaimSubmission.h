#pragma once
// "Electronic Claim Submission": for a member type and a transmittal date it lists the
// transmittal batches and the claims of the chosen batch with the flags that decide whether a
// claim may go (documents, final call, claim series), and from here the user submits one claim
// or the whole batch, reads the stored receipts, fetches claim series that the insurer mapped
// later, previews the claim document and exports or imports claims for migration.
//
// One class in several files: the window, its lists and selection rules here; the submission
// run in _submit.cpp; the receipt and the claim mapping in _receipt.cpp; preview, export and
// import in _files.cpp.

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>
#include <memory>

#include "eclaims/records/ws_records.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmElectronicClaimSubmission;
}

namespace eclaims {

class FlexGrid;
class WaitFrame;

class frmElectronicClaimSubmission : public ModalWindow,
                                     public SharedWindow<frmElectronicClaimSubmission> {
    Q_OBJECT
  public:
    // Columns of the claim list.
    enum ClaimColumn {
        kMark = 0,
        kAdmission = 1,
        kPatientName = 2,
        kConfinement = 3,
        kMemberNumber = 4,
        kMemberName = 5,
        kWithDocuments = 6,
        kFinalCall = 7,
        kClaimSeries = 8,
    };
    // Indices of lblClaim.
    enum ClaimLabel {
        kDateCaption = 0,
        kTypeCaption = 1,
        kProcessedCaption = 2,
        kPendingCaption = 3,
        kProcessedCount = 4,
        kPendingCount = 5,
        kClaimCount = 6,
    };
    // Indices of imgLegend and of the marks of column 0.
    enum Mark { kPending = 0, kProcessed = 1 };

    explicit frmElectronicClaimSubmission(QWidget* parent = nullptr);
    ~frmElectronicClaimSubmission() override;

    void Form_Load() override;
    void InitializeForm();
    void SetupBatchGrid();
    void SetupClaimGrid();

    void cmdDisplay_Click();
    void LoadTransmittalBatches();
    // The batch list's row handler: run whenever its current row changes, by the mouse, the
    // arrow keys or the window.
    void grdBatchList_Click();
    void LoadClaimList();
    void UpdateClaimCounters();
    // The claim list's row handler, run in the same way.
    void ClaimRowSelected();
    bool AreAllClaimsReady() const;
    // Why batch Submit stays off, a line per claim that holds it back ("" when none does): the
    // rule is the one AreAllClaimsReady applies, which the clerk cannot see from the button.
    QString BatchSubmitBlockers() const;
    void optSubmitType_Click(int Index);
    void ShowWaitFrame();
    void HideWaitFrame();
    void cmdExit_Click();

    // The submission run (_submit.cpp).
    void cmdSubmit_Click();
    QString GetMissingDocumentsOfSelectedClaim() const;
    // The numbered list of the document codes flagged for the submission check that the
    // admission lacks, each line ended by CR LF; "" when none is missing.
    static QString GetMissingDocuments(const QString& IdNum);

    // The receipt and the claim mapping (_receipt.cpp).
    void ShowReceipt(const QString& IdNum, bool FromClaims);
    void DisplayReceipt(const ElectronicReceipt& receipt);
    void cmdClaimMapping_Click();
    // The receipt last shown.
    const ElectronicReceipt& CurrentReceipt() const { return CurrentReceipt_; }
    // The text of txtReceipt exactly as written (lines ended by CR LF).
    QString ReceiptText() const { return receiptText_; }

    // Preview, export and import (_files.cpp).
    void cmdGenerate_Click();
    void cmdMigrate_Click();
    void cmdImport_Click();

    // True in batch mode.
    bool IsBatchMode() const;
    // The member type code: the position of the chosen member type, from 1.
    int MemberTypeCode() const { return cmbMemberType->currentIndex() + 1; }
    // Which mark column 0 of a claim row shows; -1 for none.
    int MarkOf(int row) const;

    // Opens the window modally and releases it after it has closed.
    static void Open();

    std::array<QLabel*, 7> lblClaim{};
    std::array<QLabel*, 2> imgLegend{};
    std::array<QRadioButton*, 2> optSubmitType{};
    QComboBox* cmbMemberType = nullptr;
    QDateEdit* dtpTransmittalDate = nullptr;
    QPushButton* cmdDisplay = nullptr;
    FlexGrid* grdBatchList = nullptr;
    FlexGrid* grdClaimList = nullptr;
    QPushButton* cmdGenerate = nullptr;
    QPushButton* cmdSubmit = nullptr;
    QPushButton* cmdClaimMapping = nullptr;
    QPushButton* cmdMigrate = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExit = nullptr;
    QPlainTextEdit* txtReceipt = nullptr;
    WaitFrame* fraWait = nullptr;

  private:
    // Sets the mark of column 0 of a claim row.
    void setMark(int row, Mark mark);
    // Writes txtReceipt.
    void setReceiptText(const QString& text);
    // The selected claim's (or in batch mode the selected transmittal's) claim document, or
    // with exportFile its migration file, generated under the wait frame; path is where it was
    // written. False with no claim row selected or when the generation gave nothing.
    bool GenerateSelected(bool exportFile, QString& path);
    // The mapping of one claim row to its series: the transmitted-claim row stored or
    // updated; false when the store was refused.
    bool StoreMappedSeries(const QString& IdNum, const QString& series);

    std::unique_ptr<Ui::frmElectronicClaimSubmission> ui;
    ElectronicReceipt CurrentReceipt_;
    QString receiptText_;
};

}  // namespace eclaims
