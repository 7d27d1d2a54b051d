#pragma once
// The web-service error dialog: a failed call of the insurer's web service or of the cloud
// storage, with notes and the link to the insurer's service-status page. Shown only through
// modUtils::ShowServiceError, once InstallServiceErrorDialog has been called.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtGlobal>
#include <array>
#include <memory>

namespace Ui {
class frmErrMessage;
}

namespace eclaims {

class frmErrMessage : public QDialog {
    Q_OBJECT
  public:
    explicit frmErrMessage(QWidget* parent = nullptr);
    ~frmErrMessage() override;

    // Write-only properties, set before the dialog is shown.
    void setMessage(const QString& text) { message_ = text; }
    void setServerType(qint16 type) { serverType_ = type; }

    // Fills the header and the text box from the two properties.
    void Form_Load();
    void lblLink_Click();
    void cmdOK_Click();

    QGroupBox* fraMessage = nullptr;
    QLabel* lblHeader = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    QGroupBox* fraNotes = nullptr;
    std::array<QLabel*, 2> lblNote{};
    QLabel* lblLink = nullptr;
    QGroupBox* fraButtons = nullptr;
    QPushButton* cmdOK = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unique_ptr<Ui::frmErrMessage> ui;
    QString message_;
    qint16 serverType_ = 0;
};

// Makes modUtils::ShowServiceError show this dialog (programs with windows call it once).
void InstallServiceErrorDialog();

}  // namespace eclaims
