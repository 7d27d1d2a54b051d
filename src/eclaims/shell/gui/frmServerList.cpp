#include "eclaims/shell/gui/frmServerList.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/window_common.h"

namespace eclaims {

namespace {

// The server type is carried in a hidden column.
const LookupLayout kServerGrid{"<|<Server Name|<Server Url|<ServerType", {300, 3000, 8500, 0}};
constexpr int kUrlColumn = 2;

}  // namespace

frmServerList::frmServerList(QWidget* parent)
    : ModalWindow("frmServerList", "Server List", 12600, 4800, parent) {
    auto* layout = new QVBoxLayout(this);

    grdServerList = new FlexGrid(this);
    grdServerList->setObjectName("grdServerList");
    PrepareLookupGrid(*grdServerList);
    layout->addWidget(grdServerList, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdAction[kSelect] = Button("&Select", "cmdAction_0", this);
    cmdAction[kCancel] = Button("&Cancel", "cmdAction_1", this);
    buttons->addWidget(cmdAction[kSelect]);
    buttons->addWidget(cmdAction[kCancel]);
    layout->addLayout(buttons);

    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[i], this, &frmServerList::cmdAction_Click, i);
}

void frmServerList::Form_Load() {
    LayOutLookupGrid(*grdServerList, kServerGrid);
    const QList<ServerEntry> servers = modLocalDBData::GetStorageServers();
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
    return w.ServerUrl();
}

}  // namespace eclaims
