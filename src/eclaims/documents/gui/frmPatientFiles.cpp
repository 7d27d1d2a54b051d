/*
 * Lists the stored files of one admission and, after exporting the current one to the Dump folder,
 * hands it back, uploads it or opens it. Open copies the input into the shared window before
 * showing it, because loading takes the title, the button caption and the rows from those fields.
 * An export sets filePath_ and fileName_, and the upload, the viewer and the result of Open all
 * read that pair. chosen_ tells Open whether the window was closed by a selection.
 */
#include "eclaims/documents/gui/frmPatientFiles.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

#include "eclaims/documents/documents.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"
#include "ui_frmPatientFiles.h"

namespace eclaims {

namespace {

// Same order as enum Column. The widths in FormatPatientDocsGrid and the rows built in
// LoadPatientFiles must change together with it.
const char* const kGridFormat = "<|<File Type|<File Content|<FileName|<IsImported";

}  // namespace

frmPatientFiles::frmPatientFiles(QWidget* parent)
    : ModalWindow("frmPatientFiles", "Patient Files", kWidthTwips, kHeightTwips, parent),
      ui(std::make_unique<Ui::frmPatientFiles>()) {
    ui->setupUi(this);
    fraList = ui->fraList;
    grdPatientDocs = ui->grdPatientDocs;
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1, ui->cmdAction_2};
    fraWait = new WaitFrame(this);
    imgLegend = {QApplication::style()->standardIcon(QStyle::SP_FileIcon),
                 QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton)};
    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[i], this, &frmPatientFiles::cmdAction_Click, i);
    // The buttons follow the current row, however it was reached.
    connectGuarded(grdPatientDocs, &FlexGrid::CurrentRowChanged, this,
                   &frmPatientFiles::grdPatientDocs_Click);
}

frmPatientFiles::~frmPatientFiles() = default;

void frmPatientFiles::Form_Load() {
    InitializeWindow();
}

void frmPatientFiles::InitializeWindow() {
    setWindowTitle("Patient Files (Admission# : " + idNum + ")");
    filePath_.clear();
    fileName_.clear();
    // Reset on each load, so that only a selection made in this showing counts in Open.
    chosen_ = false;
    cmdAction[kSelect]->setText(IsImport ? "&Import" : "&Select");
    WaitScope wait(*fraWait);
    LoadPatientFiles();
}

void frmPatientFiles::FormatPatientDocsGrid() {
    grdPatientDocs->resetLookup(QString::fromLatin1(kGridFormat), {300, 3000, 6000, 0, 0});
}

void frmPatientFiles::LoadPatientFiles() {
    FormatPatientDocsGrid();
    QList<QStringList> rows;
    for (const PatientFile& f : modLocalDBData::GetPatientFiles(HospNum, idNum))
        rows.append({QString(), f.FileType, f.FileContent, f.FileName, "N"});
    grdPatientDocs->appendLookupRows(rows);
    // Select mode gets no raw names: no legend, every row "N".
    if (!RawFileNames.isEmpty()) MarkImportedFiles();
}

// Row numbers count from 1 here, as in TextMatrix, while item() counts from 0: row 1 is item row
// 0. A missing cell is created first, and the table then owns it.
void frmPatientFiles::setLegend(int row, bool imported) {
    QTableWidgetItem* cell = grdPatientDocs->item(row - 1, kLegend);
    if (!cell) {
        cell = new QTableWidgetItem;
        grdPatientDocs->setItem(row - 1, kLegend, cell);
    }
    cell->setIcon(imgLegend[imported ? 1 : 0]);
}

void frmPatientFiles::MarkImportedFiles() {
    const int last = grdPatientDocs->lookupRowCount();
    for (int j = 1; j <= last; ++j) {
        // A "Y" already in the row is kept, so a file uploaded from this window stays marked
        // although RawFileNames still holds only the names passed to Open.
        const bool imported =
            grdPatientDocs->TextMatrix(j, kIsImported) == QLatin1String("Y") ||
            IsImportedPatientFile(grdPatientDocs->TextMatrix(j, kFileName), RawFileNames);
        if (imported) grdPatientDocs->setTextMatrix(j, kIsImported, "Y");
        setLegend(j, imported);
    }
}

void frmPatientFiles::grdPatientDocs_Click() {
    const int row = grdPatientDocs->Row();
    // The row is tested first, so the file name is looked up only for a real row. A row without a
    // file name leaves both buttons disabled.
    const bool file = row > 0 && !grdPatientDocs->TextMatrix(row, kFileName).isEmpty();
    cmdAction[kSelect]->setEnabled(file);
    cmdAction[kView]->setEnabled(file);
}

void frmPatientFiles::DumpSelectedFile() {
    if (!EnsureDumpFolder()) return;
    const int row = grdPatientDocs->Row();
    const QString stored = row > 0 ? grdPatientDocs->TextMatrix(row, kFileName) : QString();
    if (stored.isEmpty()) return;
    // Only a file the export has just written is handed on or opened.
    filePath_ = DumpPatientFile(stored, HospNum);
    // An export that gives no path also empties the name, so no name is left without its file.
    fileName_ = filePath_.isEmpty() ? QString() : PatientFileBaseName(stored);
}

void frmPatientFiles::UploadSelectedFile() {
    const PatientFilesInput in{HospNum, idNum, IsImport, DocumentCode, ForRth, RawFileNames};
    // The callback lets the import raise and lower this window's wait frame while it runs. When it
    // returns false the row keeps its mark; on success the row gets "Y", which MarkImportedFiles
    // then turns into the icon.
    if (!ImportPatientFile(in, filePath_, fileName_, [this](bool shown) {
            shown ? fraWait->showWait() : fraWait->hideWait();
        }))
        return;
    const int row = grdPatientDocs->Row();
    if (row > 0) grdPatientDocs->setTextMatrix(row, kIsImported, "Y");
}

void frmPatientFiles::cmdAction_Click(int Index) {
    switch (Index) {
        case kClose:
            filePath_.clear();
            fileName_.clear();
            close();
            break;
        case kSelect:
            DumpSelectedFile();
            if (!IsImport) {
                // Set before closing, because Open reads it as soon as ShowModal returns and gives
                // an empty result without it.
                chosen_ = true;
                close();
                break;
            }
            UploadSelectedFile();
            MarkImportedFiles();
            break;
        case kView:
            DumpSelectedFile();
            // The viewer starts only when there is a path and the file is really on disk.
            if (!filePath_.isEmpty() && QFileInfo::exists(filePath_)) ViewDocumentFile(filePath_);
            break;
        default:
            break;
    }
}

PatientFilesResult frmPatientFiles::Open(const PatientFilesInput& in) {
    ReleaseOnExit<frmPatientFiles> releaseAfter;
    frmPatientFiles& w = instance();
    w.HospNum = in.HospNum;
    w.idNum = in.idNum;
    w.IsImport = in.IsImport;
    w.DocumentCode = in.DocumentCode;
    w.ForRth = in.ForRth;
    w.RawFileNames = in.RawFileNames;
    w.ShowModal();
    // The close box and "&Close" hand back no file.
    if (!w.chosen_) return {};
    // The result is built before releaseAfter is destroyed, so the window still exists while its
    // two strings are read.
    return {w.filePath_, w.fileName_};
}

}  // namespace eclaims
