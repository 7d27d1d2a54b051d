#pragma once
// "PECWS Status": asks the gateway for the server's date and time and shows whether the
// insurer's claims web service is ONLINE or OFFLINE.

#include <QLabel>
#include <QWidget>
#include <memory>

namespace Ui {
class frmPecwsStatus;
}

namespace eclaims {

class WaitFrame;

class frmPecwsStatus : public QWidget {
    Q_OBJECT
  public:
    explicit frmPecwsStatus(QWidget* parent = nullptr);
    ~frmPecwsStatus() override;

    // Runs once, when the window is first shown.
    void Form_Load();

    QLabel* lblStatus = nullptr;
    WaitFrame* fraWait = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    std::unique_ptr<Ui::frmPecwsStatus> ui;
    bool loaded_ = false;
};

}  // namespace eclaims
