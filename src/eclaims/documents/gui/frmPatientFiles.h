#pragma once
// "Patient Files": the stored files of one admission. In select mode the user picks one, which
// is written into the Dump folder and handed back to the caller; in import mode each file the
// user picks is uploaded and recorded as a supporting document, and the window stays open.

#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <array>
#include <memory>

#include "eclaims/documents/documents.h"
#include "eclaims/widgets/modal_window.h"
#include "eclaims/widgets/window_common.h"

namespace Ui {
class frmPatientFiles;
}

namespace eclaims {

class frmPatientFiles : public ModalWindow, public SharedWindow<frmPatientFiles> {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 10005;
    static constexpr int kHeightTwips = 6000;

    // The buttons of cmdAction by index.
    enum Action { kClose = 0, kSelect = 1, kView = 2 };
    // Columns of the grid.
    enum Column { kLegend = 0, kFileType = 1, kFileContent = 2, kFileName = 3, kIsImported = 4 };

    explicit frmPatientFiles(QWidget* parent = nullptr);
    ~frmPatientFiles() override;

    // Before the window is shown.
    QString HospNum;
    QString idNum;
    bool IsImport = false;
    QString DocumentCode;
    qint16 ForRth = 0;
    QStringList RawFileNames;
    // After it has closed.
    QString filePath() const { return filePath_; }
    QString fileName() const { return fileName_; }

    void Form_Load() override;
    void InitializeWindow();
    void LoadPatientFiles();
    void FormatPatientDocsGrid();
    void MarkImportedFiles();
    void DumpSelectedFile();
    void UploadSelectedFile();

    void grdPatientDocs_Click();
    void cmdAction_Click(int Index);

    // Sets the window up with the input, shows it modally and releases it afterwards.
    static PatientFilesResult Open(const PatientFilesInput& in);

    QGroupBox* fraList = nullptr;
    FlexGrid* grdPatientDocs = nullptr;
    std::array<QPushButton*, 3> cmdAction{};
    // The legend pictures: 1 imported, 0 not imported.
    std::array<QIcon, 2> imgLegend;
    WaitFrame* fraWait = nullptr;

  private:
    void setLegend(int row, bool imported);
    std::unique_ptr<Ui::frmPatientFiles> ui;
    QString filePath_;
    QString fileName_;
    bool chosen_ = false;  // closed by "&Select"
};

}  // namespace eclaims
