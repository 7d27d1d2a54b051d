#pragma once
// "Import vIdodev XML File": files an encrypted claim file, unchanged, into the patient files
// under a claim number and records the import. Nothing is decrypted or read. Its file choice
// is public, for the migration import window's own.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>
#include <memory>

#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmImportEClaimsXML;
}

namespace eclaims {

class frmImportEClaimsXML : public ModalWindow, public SharedWindow<frmImportEClaimsXML> {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 7800;
    static constexpr int kHeightTwips = 5200;

    // The buttons of cmdAction by index.
    enum Action { kUploadXmlFile = 0, kSave = 1, kCancel = 2 };

    explicit frmImportEClaimsXML(QWidget* parent = nullptr);
    ~frmImportEClaimsXML() override;

    // Creates the Dump folder when it is missing (a failure reaches the caller) and puts "M1"
    // into the claim-number box.
    void Form_Load() override;

    // The open-file dialog for encrypted claim files ("Open Supporting Document", *.enc or
    // any file): the chosen file's full path, "" when cancelled. On a window not loaded yet it
    // runs the load first, without showing the window, and a window it made for this is
    // released again. A failure (the load's, the dialog's) is shown with the critical icon and
    // gives "".
    static QString BrowseFile();

    // ---- handlers ----
    void cmdAction_Click(int Index);
    void chkImport_Click();
    // Enter in the claim-number box: the XML file name recorded for the claim number.
    void txtClaimNumber_KeyPress();
    void lblRemove_Click();

    QString ChosenPath() const { return chosenPath_; }
    bool Browsed() const { return browsed_; }

    // Shows the window modally and releases it afterwards.
    static void Open();

    QLineEdit* txtClaimNumber = nullptr;
    QCheckBox* chkImport = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* lblFileName = nullptr;
    QLabel* lblRemove = nullptr;
    QLabel* lblView = nullptr;
    std::array<QLineEdit*, 3> txtInfo{};
    std::array<QPushButton*, 3> cmdAction{};

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString ChooseFile();
    // The name of the chosen file's copy in the Dump folder and the patient files: the shown
    // name, fitted to the folder when it is long in bytes.
    static QString DumpCopyNameOf(const QString& shownName);
    void UploadXmlFile();
    void SaveXmlFile();

    std::unique_ptr<Ui::frmImportEClaimsXML> ui;
    QString chosenPath_;
    bool browsed_ = false;
};

}  // namespace eclaims
