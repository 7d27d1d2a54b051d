#pragma once
// "Submission of Additional Required Documents": the required documents of a claim returned to
// the hospital that are uploaded but not yet submitted, and their sending to the insurer with
// the claim series. A claim without a local admission (of another provider) is kept under its
// claim series, and its documents are added here through the supporting-documents window.

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>

#include "eclaims/documents/documents.h"
#include "eclaims/widgets/modal_window.h"
#include "eclaims/widgets/window_common.h"

namespace Ui {
class frmRequiredDocuments;
}

namespace eclaims {

class frmRequiredDocuments : public ModalWindow, public SharedWindow<frmRequiredDocuments> {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 11400;
    static constexpr int kHeightTwips = 6600;

    // The buttons of cmdAction by index (there is no button 0).
    enum Action { kSubmit = 1, kClose = 2, kAddDocuments = 3 };

    explicit frmRequiredDocuments(QWidget* parent = nullptr);
    ~frmRequiredDocuments() override;

    // Before the window is shown.
    QString idNum;
    QString ClaimSeriesLhio;
    QString PatientName;
    QString ConfinementPeriod;

    void Form_Load() override;
    void InitializeWindow();
    void LoadRequiredDocuments();
    void FormatRequirementsGrid();
    // The refile codes none of the unsubmitted required documents has, one "[n] code" line
    // each; "" when nothing is missing.
    QString GetMissingDocuments() const;
    void ShowWaitFrame();
    void HideWaitFrame();

    void cmdAction_Click(int Index);
    void SubmitRequiredDocuments();
    void AddDocuments();

    // Sets the window up with the input, shows it modally and releases it afterwards.
    static void Open(const RequiredDocumentsInput& in);

    std::array<QLineEdit*, 3> txtPatInfo{};
    QGroupBox* fraList = nullptr;
    FlexGrid* grdRequirements = nullptr;
    std::array<QPushButton*, 4> cmdAction{};  // index 0 unused
    WaitFrame* fraWait = nullptr;

  private:
    std::unique_ptr<Ui::frmRequiredDocuments> ui;
};

}  // namespace eclaims
