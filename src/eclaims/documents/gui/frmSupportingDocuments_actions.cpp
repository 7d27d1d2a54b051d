// The buttons of the supporting-documents window: remove, view and close.

#include "eclaims/documents/gui/frmSupportingDocuments.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

void frmSupportingDocuments::cmdAction_Click(int Index) {
    switch (Index) {
        case kRemove:
            RemoveDocument();
            break;
        case kClose:
            Text1->setVisible(false);
            close();
            break;
        case kView:
            ViewDocument();
            break;
        default:
            break;
    }
}

ListedDocument frmSupportingDocuments::CurrentDocument() const {
    const int row = grdSupportDocList->Row();
    if (row <= 0) return {};
    auto cell = [&](int col) { return grdSupportDocList->TextMatrix(row, col); };
    return {cell(1), cell(2), cell(4), cell(5), cell(6), cell(7)};
}

void frmSupportingDocuments::RemoveDocument() {
    const ListedDocument row = CurrentDocument();
    if (row.DocumentCode.isEmpty()) return;
    if (!RemoveSupportingDocument(idNum, HospNum, row)) return;
    LoadDocumentList();
    cmdAction[kRemove]->setEnabled(false);
    cmdAction[kView]->setEnabled(false);
}

void frmSupportingDocuments::ViewDocument() {
    const QString path = DocumentCopyToView(HospNum, CurrentDocument());
    if (path.isEmpty()) return;
    if (!platform::os::openWithDesktop(path))
        platform::ui::critical(QStringLiteral("%1 could not be opened.").arg(path));
}

}  // namespace eclaims
