#pragma once
// "XML for Claims": for one transmittal date and member type it lists the batches (transmittals)
// of that day and the claims of the chosen batch, and writes the preview claim document of the
// whole batch or of one claim through a new claim document builder. The window shows nothing of
// the result: the writer saves the file and reports its own failures.
//
// Opened by the host for its date and member type (the selection row hidden), or in menu mode
// (LinkedMode) with the selection row shown, preset to the first member type and today.

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <memory>

#include "eclaims/claimdoc/claimdoc_windows.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmXML;
}

namespace eclaims {

class FlexGrid;
class WaitFrame;

class frmXML : public ModalWindow, public SharedWindow<frmXML> {
    Q_OBJECT
  public:
    explicit frmXML(QWidget* parent = nullptr);
    ~frmXML() override;

    // Before the window is shown.
    void setMedicType(qint16 medicType) { MedicType_ = medicType; }
    void setTransDate(const QString& transDate) { transDate_ = transDate; }
    void setLinkedMode(bool linkedMode) { LinkedMode_ = linkedMode; }

    // The transmittal number of the chosen batch row and the admission number of the last
    // claim row clicked; "" until there is one.
    QString selectedTransmittal() const { return selectedTransmittal_; }
    QString selectedAdmission() const { return selectedAdmission_; }

    // The member types, then the lists for the values the opener set; in menu mode the window
    // then grows to show the selection row, preset to the first member type and today.
    void Form_Load() override;
    // Fills the member-type list once from the host's list and selects its first entry.
    void LoadMemberTypes();
    // The batch list, its first row chosen, then the claims of that batch.
    void RefreshLists();
    // The batches of the day and member type. A failing statement is shown and leaves the
    // grid empty (its header without captions and one empty row), as a day without batches.
    void LoadBatchList();
    // The claims of the chosen batch; a failing statement as above.
    void LoadClaimList();
    // Shows or hides the wait frame over the window and sets whether Generate per batch and
    // Close may be pressed.
    void ShowWait(bool show, bool buttonsEnabled);

    void cmdDisplay_Click();
    void grdBatch_Click();    // the current row of grdBatch
    void grdPatient_Click();  // the current row of grdPatient
    void cmdGenerateXML_Click();
    void cmdPerClaim_Click();
    void cmdClose_Click();

    // Opens the window modally over the values given and releases it after it has closed. A
    // load that fails (the host gave no member-type list) reaches the caller; the window is
    // then not shown.
    static void Open(const XmlGeneratorInput& input);

    QGroupBox* fraSelection = nullptr;
    std::array<QLabel*, 2> lblClaim{};  // 0 transmittal date, 1 member type
    QDateEdit* dtpTransmittalDate = nullptr;
    QComboBox* cmbMemberType = nullptr;
    QPushButton* cmdDisplay = nullptr;
    QGroupBox* fraBatch = nullptr;
    FlexGrid* grdBatch = nullptr;
    QGroupBox* fraClaims = nullptr;
    FlexGrid* grdPatient = nullptr;
    QGroupBox* fraButtons = nullptr;
    QPushButton* cmdPerClaim = nullptr;
    QPushButton* cmdGenerateXML = nullptr;
    QPushButton* cmdClose = nullptr;
    WaitFrame* fraWait = nullptr;

  private:
    std::unique_ptr<Ui::frmXML> ui;
    qint16 MedicType_ = 0;
    QString transDate_;
    bool LinkedMode_ = false;
    QString selectedTransmittal_;
    QString selectedAdmission_;
};

}  // namespace eclaims
