#pragma once
// "Data Entry Selection": for one admission, the choice between this module's claim-form 2 data
// entry and the host's CF4 entry window. Shown modeless; it unloads itself once a choice has
// done its work, and closing it without a choice does nothing.

#include <QPushButton>
#include <QString>
#include <array>
#include <memory>

#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmCfEntrySelection;
}

namespace eclaims {

class frmCfEntrySelection : public ModalWindow {
    Q_OBJECT
  public:
    // Indices of cmdAction.
    enum Action { kClaimForm2 = 0, kClaimForm4 = 1 };

    explicit frmCfEntrySelection(QWidget* parent = nullptr);
    ~frmCfEntrySelection() override;

    // Set by the caller before the window is shown. The patient's name goes only into the CF4
    // window's title.
    void setHospNum(const QString& v) { HospNum_ = v; }
    void setIdNum(const QString& v) { idNum_ = v; }
    void setPatientName(const QString& v) { PatientName_ = v; }

    void cmdAction_Click(int Index);

    // A new chooser for the admission, shown modeless; it deletes itself when it unloads.
    static frmCfEntrySelection* Open(const QString& HospNum, const QString& idNum,
                                     const QString& PatientName);

    // The CF4 window's title for the patient and admission.
    static QString Cf4Title(const QString& PatientName, const QString& idNum);

    std::array<QPushButton*, 2> cmdAction{};

  private:
    // The claim data entry window, modal; the chooser unloads when it has closed.
    void OpenClaimFormEntry();
    // The host's CF4 entry window, which stays open on its own; the chooser unloads at once.
    void OpenCf4Entry();

    std::unique_ptr<Ui::frmCfEntrySelection> ui;
    QString HospNum_;
    QString idNum_;
    QString PatientName_;
};

}  // namespace eclaims
