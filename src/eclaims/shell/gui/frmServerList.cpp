/*
 * Shows the storage servers in a grid and gives the address of the chosen one back to the caller.
 * Form_Load fills the grid, cmdAction_Click copies the address of the current row into ServerUrl_
 * and closes, and ChooseStorageServerUrl reads that member once the modal run is over.
 */
#include "eclaims/shell/gui/frmServerList.h"

#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/window_common.h"
#include "ui_frmServerList.h"

namespace eclaims {

namespace {

// The server type is carried in a hidden column.
const LookupLayout kServerGrid{"<|<Server Name|<Server Url|<ServerType", {300, 3000, 8500, 0}};
// Must follow the column order of kServerGrid: 0 is the row number, 1 the name, 2 the address and
// 3 the hidden type.
constexpr int kUrlColumn = 2;

}  // namespace

frmServerList::frmServerList(QWidget* parent)
    : ModalWindow("frmServerList", "Server List", 12600, 4800, parent),
      ui(std::make_unique<Ui::frmServerList>()) {
    ui->setupUi(this);
    grdServerList = ui->grdServerList;
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1};
    PrepareLookupGrid(*grdServerList);

    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[i], this, &frmServerList::cmdAction_Click, i);
}

frmServerList::~frmServerList() = default;

void frmServerList::Form_Load() {
    LayOutLookupGrid(*grdServerList, kServerGrid);
    const QList<ServerEntry> servers = modLocalDBData::GetStorageServers();
    // The number is taken before the row is added, so the first server gets 0 + 1 = 1.
    for (const ServerEntry& s : servers)
        grdServerList->appendLookupRow({QString::number(grdServerList->lookupRowCount() + 1),
                                        s.ServerName, s.ServerUrl, s.ServerType});
    grdServerList->setRow(1);
}

void frmServerList::cmdAction_Click(int Index) {
    if (Index == kSelect) {
        // Row 0 is the header: without a current data row nothing is chosen.
        const int row = grdServerList->Row();
        ServerUrl_ = row >= 1 ? grdServerList->TextMatrix(row, kUrlColumn) : QString();
    }
    close();
}

QString ChooseStorageServerUrl() {
    ReleaseOnExit<frmServerList> release;
    frmServerList& w = frmServerList::instance();
    w.ShowModal();
    // The returned string is built before release goes out of scope, so the window still exists
    // when its address is read.
    return w.ServerUrl();
}

}  // namespace eclaims
