/*
 * Takes a claim file chosen by the user into the patient files under a claim number and records
 * the import. Choosing a file only remembers its path and shows its name. Saving checks the file
 * and the claim number, copies the file into the Dump folder, stores it from there and writes the
 * import record last. Removing starts from the shown name, so it and saving must both derive the
 * copy's name through DumpCopyNameOf. BrowseFile offers the file dialog alone, without showing the
 * window.
 */
#include "eclaims/documents/gui/frmImportEClaimsXML.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <exception>

#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/hospitaldb/supportingdocs.h"
#include "eclaims/widgets/modControlUtility.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"
#include "ui_frmImportEClaimsXML.h"

namespace eclaims {

namespace db = modLocalDBData;
namespace mcu = modControlUtility;

frmImportEClaimsXML::frmImportEClaimsXML(QWidget* parent)
    : ModalWindow("frmImportEClaimsXML", "Import vIdodev XML File", kWidthTwips, kHeightTwips,
                  parent),
      ui(std::make_unique<Ui::frmImportEClaimsXML>()) {
    ui->setupUi(this);
    txtClaimNumber = ui->txtClaimNumber;
    chkImport = ui->chkImport;
    txtFileName = ui->txtFileName;
    lblFileName = ui->lblFileName;
    lblRemove = ui->lblRemove;
    lblView = ui->lblView;
    txtInfo = {ui->txtInfo_0, ui->txtInfo_1, ui->txtInfo_2};
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1, ui->cmdAction_2};

    mcu::FieldBehaviour::install(txtClaimNumber, {.mode = mcu::kAnyKeys, .toUpper = true});
    for (QLineEdit* t : txtInfo) mcu::FieldBehaviour::install(t, {.filterKeys = false});
    // The pointer over the two labels one clicks.
    lblFileName->setCursor(Qt::PointingHandCursor);
    lblRemove->setCursor(Qt::PointingHandCursor);
    // Clicks on this label arrive through eventFilter, which calls lblRemove_Click.
    lblRemove->installEventFilter(this);

    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[size_t(i)], this, &frmImportEClaimsXML::cmdAction_Click, i);
    connectGuarded(chkImport, this, &frmImportEClaimsXML::chkImport_Click);
    connectGuarded(txtClaimNumber, &QLineEdit::returnPressed, this,
                   &frmImportEClaimsXML::txtClaimNumber_KeyPress);
}

frmImportEClaimsXML::~frmImportEClaimsXML() = default;

bool frmImportEClaimsXML::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, so only a mouse event is read as a QMouseEvent.
    // lblRemove_Click can throw and Qt does not support exceptions leaving an event handler, so
    // the call goes through Guarded. Returning true stops further handling of the release.
    if (watched == lblRemove && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Guarded([this] { lblRemove_Click(); });
        return true;
    }
    return ModalWindow::eventFilter(watched, event);
}

void frmImportEClaimsXML::Form_Load() {
    const QString dump = db::DumpFolder();
    // Saving and removing both work in this folder, so a failure to prepare it is raised here,
    // before the claim number is filled in.
    if (!db::PrepareDumpFolder())
        throw std::runtime_error(QString("Path not found: %1").arg(dump).toStdString());
    txtClaimNumber->setText("M1");
}

QString frmImportEClaimsXML::BrowseFile() {
    // The migration import asks for its file through a window it never shows.
    ReleaseOnExit<frmImportEClaimsXML> releaseAfter(!exists());
    // exists() is asked before instance() can create the window. A window that was already open is
    // therefore left alone, and only one created for this call is released, after the path has
    // been obtained.
    try {
        frmImportEClaimsXML& w = instance();
        if (!w.isLoaded()) w.Load();
        return w.ChooseFile();
    } catch (...) {
        platform::ui::critical(db::DescribeException(std::current_exception()));
        return QString();
    }
}

QString frmImportEClaimsXML::ChooseFile() {
    try {
        return platform::ui::service().openFile("Open Supporting Document", QString(),
                                                "Enc Files (*.enc);;All Files (*)");
    } catch (...) {
        platform::ui::critical(db::DescribeException(std::current_exception()));
        return QString();
    }
}

void frmImportEClaimsXML::cmdAction_Click(int Index) {
    switch (Index) {
        case kUploadXmlFile:
            UploadXmlFile();
            break;
        case kSave:
            SaveXmlFile();
            break;
        case kCancel:
            close();
            break;
        default:
            break;
    }
}

void frmImportEClaimsXML::UploadXmlFile() {
    browsed_ = true;
    // Cancelling empties chosenPath_ although the old name stays visible, so a save after that
    // asks for a file again instead of importing the earlier one.
    chosenPath_ = ChooseFile();
    // A cancelled dialog leaves the name shown before.
    if (!chosenPath_.isEmpty()) lblFileName->setText(QFileInfo(chosenPath_).fileName());
}

void frmImportEClaimsXML::SaveXmlFile() {
    if (!browsed_) return;
    const QString name = lblFileName->text();
    if (chosenPath_.isEmpty() || name.isEmpty()) {
        platform::ui::information("Please click Upload XML File and select the file to import!");
        return;
    }
    // The extension is what follows the last point, so a name of several points is kept whole.
    const int point = name.lastIndexOf('.');
    // Both parts must be non-empty: ".enc" has its point at 0 and "claim." has it at the end, so
    // both are refused. "a.b.enc" passes and is later split into "a.b" and "enc".
    if (point <= 0 || point == name.size() - 1) {
        platform::ui::information("The file name must have a name and an extension: " + name);
        return;
    }
    const QString claimNumber = txtClaimNumber->text();
    if (claimNumber.trimmed().isEmpty()) {
        platform::ui::information("Please enter the claim number!");
        if (txtClaimNumber->isEnabled()) txtClaimNumber->setFocus();
        return;
    }
    // A file of no bytes is no claim file; nothing of it is kept.
    if (QFileInfo(chosenPath_).size() == 0) {
        platform::ui::critical("The file " + name + " is empty; it was not imported.");
        return;
    }
    // The copy's name fits the Dump folder, whatever the chosen name's length in bytes.
    const QString fitted = DumpCopyNameOf(name);
    // The point is searched again because fitting may have changed the name's length, so the
    // earlier position cannot be reused.
    const int fittedPoint = fitted.lastIndexOf('.');
    const QString part0 = fitted.left(fittedPoint), part1 = fitted.mid(fittedPoint + 1);

    const QString copy = db::DumpFilePath(part0 + "." + part1);
    // QFile::copy does not overwrite, so a copy left by an earlier import of the same name has to
    // go first.
    if (QFile::exists(copy) && !QFile::remove(copy))
        throw std::runtime_error(QString("%1 could not be replaced.").arg(copy).toStdString());
    if (!QFile::copy(chosenPath_, copy))
        throw std::runtime_error(
            QString("%1 could not be copied to %2.").arg(chosenPath_, copy).toStdString());
    if (!db::KeepPrivate(copy))
        throw std::runtime_error(QString("%1 could not be made private.").arg(copy).toStdString());

    // The import is recorded only when the patient files hold the file.
    if (!db::ImportDocumentFromDump(part0, part1, claimNumber, claimNumber)) return;
    // The record takes the full shown name, while the stored file goes under the fitted one; the
    // two can differ for a long name.
    db::SaveImportedXml(claimNumber, name, db::CurrentEmployeeCode());
}

QString frmImportEClaimsXML::DumpCopyNameOf(const QString& shownName) {
    return shownName.isEmpty() ? shownName : platform::os::fitFileName(shownName);
}

void frmImportEClaimsXML::chkImport_Click() {
    // The box is enabled before it gets the focus, because a disabled widget cannot take it.
    txtClaimNumber->setEnabled(!chkImport->isChecked());
    if (!chkImport->isChecked()) txtClaimNumber->setFocus();
}

// Runs on Enter in the claim number box and shows the file name recorded for that number, as saved
// by SaveXmlFile.
void frmImportEClaimsXML::txtClaimNumber_KeyPress() {
    txtFileName->setText(db::GetImportedXml(txtClaimNumber->text()).XmlFileName);
}

void frmImportEClaimsXML::lblRemove_Click() {
    const QString name = lblFileName->text();
    if (!name.isEmpty()) {
        // The label holds the full name, so it is fitted again to find the file that SaveXmlFile
        // wrote. A copy that is already gone is no error; one that cannot be deleted raises before
        // the stored document is touched.
        const QString copy = db::DumpFilePath(DumpCopyNameOf(name));
        if (QFile::exists(copy) && !QFile::remove(copy))
            throw std::runtime_error(QString("%1 could not be deleted.").arg(copy).toStdString());
    }
    db::DeletePhicDocument(DumpCopyNameOf(name), txtClaimNumber->text(), gPatientFilesDb,
                           gPatientDocsTable);
    // With the label empty, a further save stops at its request to select a file.
    lblFileName->clear();
}

void frmImportEClaimsXML::Open() {
    // Declared before ShowModal so that the window is released when that call returns and also
    // when it throws.
    ReleaseOnExit<frmImportEClaimsXML> releaseAfter;
    instance().ShowModal();
}

}  // namespace eclaims
