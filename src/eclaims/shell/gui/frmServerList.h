#pragma once
// "Server List": the storage servers known to the hospital, from which the settings window
// takes its storage address.

#include <QPushButton>
#include <QString>
#include <array>
#include <memory>

#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmServerList;
}

namespace eclaims {

class FlexGrid;

class frmServerList : public ModalWindow, public SharedWindow<frmServerList> {
    Q_OBJECT
  public:
    enum Action { kSelect = 0, kCancel = 1 };

    explicit frmServerList(QWidget* parent = nullptr);
    ~frmServerList() override;

    // One row per storage server under the header, and the blank last row.
    void Form_Load() override;
    void cmdAction_Click(int Index);

    // The address of the chosen row; "" until a row is selected.
    QString ServerUrl() const { return ServerUrl_; }

    FlexGrid* grdServerList = nullptr;
    std::array<QPushButton*, 2> cmdAction{};

  private:
    std::unique_ptr<Ui::frmServerList> ui;
    QString ServerUrl_;
};

// Shows the server list modally and releases it; the chosen address, "" when none was chosen.
QString ChooseStorageServerUrl();

}  // namespace eclaims
