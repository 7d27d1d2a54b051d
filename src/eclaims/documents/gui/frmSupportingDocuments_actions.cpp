// The buttons of the supporting-documents window: browse and the auto-uploads, remove, view and
// close.

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/documents/gui/frmSupportingDocuments.h"
#include "eclaims/widgets/modControlUtility.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

// Each button leads to one handler below, and an index without a case does nothing. The three
// auto-upload buttons differ only in the document code they pass on.
void frmSupportingDocuments::cmdAction_Click(int Index) {
    switch (Index) {
        case kBrowse:
            BrowseDocuments();
            break;
        case kRemove:
            RemoveDocument();
            break;
        case kClose:
            // Like every press; a folder that cannot be made is reported and the window closes.
            EnsureDumpFolder();
            Text1->setVisible(false);
            close();
            break;
        case kView:
            ViewDocument();
            break;
        case kImport:
            ImportDocuments();
            break;
        case kAutoCf4:
            AutoUploadDocument(QStringLiteral("CF4"));
            break;
        case kAutoEsoa:
            AutoUploadDocument(QStringLiteral("ESA"));
            break;
        case kAutoCf5:
            AutoUploadDocument(QStringLiteral("CF5"));
            break;
        default:
            break;
    }
}

// A snapshot taken as an upload starts: the upload keeps its own copy, so a box ticked later does
// not change it. The values are matched to UploadTarget's fields by position, so their order
// matters.
UploadTarget frmSupportingDocuments::CurrentUploadTarget() const {
    return {idNum, HospNum, PPCode, chkForRth->isChecked(), cf4Due_, esoaDue_};
}

// The callbacks hold a bare pointer to this window. That works because each upload here is a
// temporary object that finishes inside the click that started it.
UploadCallbacks frmSupportingDocuments::UploadDisplay() {
    UploadCallbacks c;
    // The frame is only repainted: no event is handled while an upload runs.
    c.wait = [this](bool shown) { shown ? ShowWaitFrame() : HideWaitFrame(); };
    // setText only schedules a paint, which would wait until the upload returns to the event loop;
    // repaint draws the new text at once. The counter needs the same.
    c.setStatus = [this](const QString& text) {
        fraWait->lblProcessing[1]->setText(text);
        fraWait->lblProcessing[1]->repaint();
    };
    c.setCounter = [this](const QString& text) {
        lblCounter->setText(text);
        lblCounter->repaint();
    };
    c.showAnswer = [this](const QString& answer) {
        Text1->setPlainText(answer);
        Text1->setVisible(true);
    };
    // Called after each recorded part, so a split document appears in the list part by part.
    c.stored = [this] { LoadDocumentList(); };
    return c;
}

// A dialog that throws is reported and then looks like a cancelled one: the caller sees an empty
// path either way.
QString frmSupportingDocuments::ChooseDocumentFile() {
    try {
        return platform::ui::service().openFile(QStringLiteral("Open Supporting Document"),
                                                QString(), DocumentFileFilter(selectedCode_));
    } catch (const std::exception& e) {
        platform::ui::critical(QString::fromUtf8(e.what()));
        return QString();
    }
}

void frmSupportingDocuments::BrowseDocuments() {
    if (!EnsureDumpFolder()) return;
    // The road chosen here picks the row of rules the upload follows, so each branch must set it
    // together with its sources.
    UploadRoad road = UploadRoad::DialogFile;
    QList<UploadSource> sources;
    if (matchedMode_) {
        // The root of this file system stands for the original's "C:\".
        QString initial = QStringLiteral("/"), title = QStringLiteral("Please select a folder:");
        bool includeFiles = false, newStyle = true;
        const QString folder =
            modControlUtility::BrowseForFolder(this, initial, title, includeFiles, newStyle);
        if (folder.isEmpty()) return;
        road = UploadRoad::MatchedFolder;
        sources = MatchedDocumentSources(folder, types_);
    } else if (ProgramSettings().IsProgramSettingExists(
                   QString::fromLatin1(PatientFilesBrowseSwitch)) &&
               platform::ui::askYesNo("Would you like to browse the Patient files?")) {
        // On this road the file is not stored in the patient files a second time; the file name
        // passed below as the marker blocks that as well.
        road = UploadRoad::PatientFile;
        const PatientFilesResult chosen =
            PatientFilesWindow.Open({HospNum, idNum, false, QString(), 0, {}});
        if (!chosen.filePath.isEmpty())
            sources.append({chosen.filePath, selectedCode_, chosen.fileName});
    } else {
        const QString path = ChooseDocumentFile();
        if (!path.isEmpty()) sources.append({path, selectedCode_, QString()});
    }
    // Reached with nothing after a cancelled dialog or picker, or when no file in the folder is
    // named after a document type.
    if (sources.isEmpty()) return;
    SupportingDocumentUpload(road, CurrentUploadTarget(), UploadDisplay()).Run(sources);
}

void frmSupportingDocuments::AutoUploadDocument(const QString& documentCode) {
    SupportingDocumentUpload(UploadRoad::AutoUpload, CurrentUploadTarget(), UploadDisplay())
        .AutoUpload(documentCode);
}

void frmSupportingDocuments::ImportDocuments() {
    if (!EnsureDumpFolder()) return;
    // Every row's raw name below the titles, the final empty row's included, and one spare.
    QStringList raw;
    for (int row = 1; row < grdSupportDocList->Rows(); ++row)
        raw << grdSupportDocList->TextMatrix(row, 4);
    raw << QString();
    // The picker records a required document for the value 1 of a ticked box.
    PatientFilesWindow.Open(
        {HospNum, idNum, true, selectedCode_, ForRthValue(chkForRth->checkState()), raw});
    WaitScope wait(*fraWait);
    // The picker's result is not looked at, so the list is read again whatever was done there.
    LoadDocumentList();
}

// Row 0 holds the titles, so with no document row current the record is empty. Removing then stops
// at the empty code and viewing at the empty raw name. Column 3 is not part of the record.
ListedDocument frmSupportingDocuments::CurrentDocument() const {
    const int row = grdSupportDocList->Row();
    if (row <= 0) return {};
    auto cell = [&](int col) { return grdSupportDocList->TextMatrix(row, col); };
    return {cell(1), cell(2), cell(4), cell(5), cell(6), cell(7)};
}

void frmSupportingDocuments::RemoveDocument() {
    const ListedDocument row = CurrentDocument();
    if (row.DocumentCode.isEmpty()) return;
    // True does not prove that the record is gone: one that may not be deleted also gives true,
    // and the reload shows what is left.
    if (!RemoveSupportingDocument(idNum, HospNum, row)) return;
    LoadDocumentList();
    cmdAction[kRemove]->setEnabled(false);
    cmdAction[kView]->setEnabled(false);
}

void frmSupportingDocuments::ViewDocument() {
    // The path is empty when no row is current, the Dump folder cannot be prepared or no copy is
    // found; nothing is opened then.
    const QString path = DocumentCopyToView(HospNum, CurrentDocument());
    if (path.isEmpty()) return;
    ViewDocumentFile(path);
}

}  // namespace eclaims
