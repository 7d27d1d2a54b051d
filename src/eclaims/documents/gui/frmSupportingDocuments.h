#pragma once
// "Supporting Documents": the documents recorded for one admission (or, for a claim returned
// from another provider, its claim series number), the choice of a document type, and the
// buttons that upload, generate, remove, view and import documents.
//
// Modes: FromOtherProvider ticks and locks "For RTH" (the required documents of a returned
// claim); ViewOnly locks the type box. Which buttons show follows the feature switches.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <memory>

#include "eclaims/documents/documents.h"
#include "eclaims/widgets/modal_window.h"
#include "eclaims/widgets/window_common.h"

namespace Ui {
class frmSupportingDocuments;
}

namespace eclaims {

class frmSupportingDocuments : public ModalWindow, public SharedWindow<frmSupportingDocuments> {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 14400;
    static constexpr int kHeightTwips = 6660;
    static constexpr int kProblemHeightTwips = 7550;

    // The buttons of cmdAction by index.
    enum Action {
        kBrowse = 0,
        kRemove = 1,
        kClose = 2,
        kView = 3,
        kAutoCf4 = 4,
        kImport = 5,
        kAutoEsoa = 6,
        kAutoCf5 = 7
    };

    explicit frmSupportingDocuments(QWidget* parent = nullptr);
    ~frmSupportingDocuments() override;

    // Before the window is shown.
    QString HospNum;
    QString idNum;
    QString PPCode;
    QString PPDescription;
    bool FromOtherProvider = false;
    bool ViewOnly = false;

    void Form_Load() override;
    void SetUpWindow();
    void FillDocumentTypes();
    void EnableFileButtons(bool enable);
    void FormatDocumentGrid();
    void LoadDocumentList();
    void ShowWaitFrame();
    void HideWaitFrame();

    // ---- handlers ----
    void cmdAction_Click(int Index);
    void cmbDocumentType_Click();
    void cmbDocumentType_LostFocus();
    void SelectDocumentTypeByText();
    void grdSupportDocList_Click();
    void chkForRth_Click();
    void chkMatchedDocType_Click();

    // ---- remove, view, close ----
    void RemoveDocument();
    void ViewDocument();
    ListedDocument CurrentDocument() const;

    // ---- uploads ----
    void BrowseDocuments();
    QString ChooseDocumentFile();
    void AutoUploadDocument(const QString& documentCode);
    // Whose documents the window uploads, and what it shows while they go.
    UploadTarget CurrentUploadTarget() const;
    UploadCallbacks UploadDisplay();

    QString SelectedDocumentCode() const { return selectedCode_; }
    bool MatchedTypeMode() const { return matchedMode_; }
    const QList<DocumentType>& DocumentTypes() const { return types_; }

    // Sets the window up with the input, shows it modally and releases it afterwards.
    static void Open(const SupportingDocumentsInput& in);

    QLabel* Label1 = nullptr;
    QComboBox* cmbDocumentType = nullptr;
    QCheckBox* chkForRth = nullptr;
    QCheckBox* chkMatchedDocType = nullptr;
    std::array<QPushButton*, 8> cmdAction{};
    QGroupBox* fraUpper = nullptr;
    QGroupBox* fraList = nullptr;
    FlexGrid* grdSupportDocList = nullptr;
    QLabel* lblWarningMessage = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    WaitFrame* fraWait = nullptr;
    QLabel* lblCounter = nullptr;  // the wait frame's part counter

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unique_ptr<Ui::frmSupportingDocuments> ui;
    QList<DocumentType> types_;
    QString selectedCode_;
    bool matchedMode_ = false;
    bool cf4On_ = false, cf4Due_ = false, esoaOn_ = false, esoaDue_ = false, cf5On_ = false;
};

}  // namespace eclaims
