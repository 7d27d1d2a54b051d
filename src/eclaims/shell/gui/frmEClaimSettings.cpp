/*
 * Runs the modal settings window, which edits one category's claim settings and one employee's
 * access rights in the same form. Opening loads the user's own category and lists the rights
 * unticked; choosing a category reloads the fields, and an employee look-up ticks that employee's
 * grants and unlocks the list. lookedUpEmployee_ ties the list to an employee, and rights are
 * written only while the id box matches it. Saving goes to the database, while the shared settings
 * and credentials are reloaded by the Close button's handler.
 */
#include "eclaims/shell/gui/frmEClaimSettings.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>

#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/shell/gui/frmServerList.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/password_box.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"
#include "ui_frmEClaimSettings.h"

namespace eclaims {

namespace {

using FieldOptions = modControlUtility::FieldBehaviour::Options;

// The prefix turns the id "12" into the list key "K12". SaveAccessRights takes the letter out
// again, so the two must change together.
QString accessKey(const QString& accessId) {
    return QStringLiteral("K") + accessId;
}

}  // namespace

// Puts the generated widgets into indexed lists, then sets masking, key rules and signals. setupUi
// has to run first, because the ui pointers are not set before it.
frmEClaimSettings::frmEClaimSettings(QWidget* parent)
    : ModalWindow("frmEClaimSettings", "Electronic Claims Settings", 9900, 9600, parent),
      ui(std::make_unique<Ui::frmEClaimSettings>()) {
    ui->setupUi(this);
    tabSettings = ui->tabSettings;
    // A box's place here is the index that FieldText and setFieldText use, so moving an entry
    // would load and save the wrong field.
    txtEClaimInfo = {ui->txtEClaimInfo_0, ui->txtEClaimInfo_1,  ui->txtEClaimInfo_2,
                     ui->txtEClaimInfo_3, ui->txtEClaimInfo_4,  ui->txtEClaimInfo_5,
                     ui->txtEClaimInfo_6, ui->txtEClaimInfo_7,  ui->txtEClaimInfo_8,
                     ui->txtEClaimInfo_9, ui->txtEClaimInfo_10, ui->txtEClaimInfo_11};
    // Boxes 6 and 7 (the server's answers) have no caption of their own.
    lblEClaimInfo = {ui->lblEClaimInfo_0,
                     ui->lblEClaimInfo_1,
                     ui->lblEClaimInfo_2,
                     ui->lblEClaimInfo_3,
                     ui->lblEClaimInfo_4,
                     ui->lblEClaimInfo_5,
                     nullptr,
                     nullptr,
                     ui->lblEClaimInfo_8,
                     ui->lblEClaimInfo_9,
                     ui->lblEClaimInfo_10,
                     ui->lblEClaimInfo_11};
    lblChangeStorage = ui->lblChangeStorage;
    lblUseEncryption = ui->lblUseEncryption;
    optEncryption = {ui->optEncryption_0, ui->optEncryption_1};
    lblUserCategory = ui->lblUserCategory;
    cmbUserCategory = ui->cmbUserCategory;
    fraPeCWS = ui->fraPeCWS;
    lblRequired = ui->lblRequired;
    // Index 0 has no button: the null keeps cmdAction_1 at index 1, and the connecting loop below
    // must not reach it.
    cmdAction = {nullptr, ui->cmdAction_1, ui->cmdAction_2, ui->cmdAction_3, ui->cmdAction_4};
    fraUserInfo = ui->fraUserInfo;
    lblUserInfo = {ui->lblUserInfo_0, ui->lblUserInfo_1};
    txtUserInfo = {ui->txtUserInfo_0, ui->txtUserInfo_1};
    cmdSearchEmployee = ui->cmdSearchEmployee;
    fraAccessRights = ui->fraAccessRights;
    lvwAccess = ui->lvwAccess;
    fraWait = new WaitFrame(this);

    // Secrets keep their stored form; the window only masks them.
    for (QLineEdit* secret : {ui->txtEClaimInfo_1, ui->txtEClaimInfo_2, ui->txtEClaimInfo_5})
        MakePasswordBox(secret);
    // The storage label reads as a link in whatever palette the window has.
    QPalette link = lblChangeStorage->palette();
    link.setColor(QPalette::WindowText, palette().color(QPalette::Link));
    lblChangeStorage->setPalette(link);
    // A label has no clicked signal, so its mouse release is picked up in eventFilter.
    lblChangeStorage->installEventFilter(this);
    cmdSearchEmployee->setIcon(
        QIcon::fromTheme("edit-find", style()->standardIcon(QStyle::SP_FileDialogContentsView)));

    // Passwords and addresses keep their case; the category and the employee are upper case.
    for (QWidget* box : txtEClaimInfo)
        modControlUtility::FieldBehaviour::install(
            box, FieldOptions{.mode = modControlUtility::kAnyKeys, .toUpper = false});
    // The editor inside the combo box receives the typing, so the rule goes on it. lineEdit() is
    // null unless the box is editable.
    modControlUtility::FieldBehaviour::install(
        cmbUserCategory->lineEdit(),
        FieldOptions{.mode = modControlUtility::kAnyKeys, .toUpper = true});
    for (QLineEdit* box : txtUserInfo)
        modControlUtility::FieldBehaviour::install(
            box, FieldOptions{.mode = modControlUtility::kAnyKeys, .toUpper = true});

    // Each button hands its own index to the one handler, so the constants from kSave to
    // kGetServerDateTime must stay consecutive and match the places in cmdAction.
    for (int i = kSave; i <= kGetServerDateTime; ++i)
        connectGuarded(cmdAction[i], this, &frmEClaimSettings::cmdAction_Click, i);
    // activated is emitted for a choice by the user only, so the setCurrentText inside the handler
    // does not start it again.
    connectGuarded(cmbUserCategory, &QComboBox::activated, this,
                   &frmEClaimSettings::cmbUserCategory_Click);
    connectGuarded(cmdSearchEmployee, this, &frmEClaimSettings::cmdSearchEmployee_Click);
    // The rights shown belong to the employee looked up: they can be edited while the box holds
    // that id (again, when it is typed anew); another id has to be looked up first.
    connect(txtUserInfo[kEmployeeId], &QLineEdit::textChanged, this, [this](const QString& id) {
        // After a look-up of "E1", typing "E12" locks the list and deleting the 2 unlocks it.
        // Before a look-up the list is left as it is.
        if (!lookedUpEmployee_.isEmpty()) lvwAccess->setEnabled(id == lookedUpEmployee_);
    });
}

// Defined here, where the generated Ui class is complete, because unique_ptr needs the full type
// to delete it.
frmEClaimSettings::~frmEClaimSettings() = default;

// A box is either a single-line or a plain-text editor. The second cast is unchecked, so a third
// kind of widget in the list would need a branch of its own.
QString frmEClaimSettings::FieldText(int index) const {
    QWidget* box = txtEClaimInfo.at(index);
    if (auto* e = qobject_cast<QLineEdit*>(box)) return e->text();
    return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

// Tells the two kinds of box apart as FieldText does; a new kind has to be added in both.
void frmEClaimSettings::setFieldText(int index, const QString& text) {
    QWidget* box = txtEClaimInfo.at(index);
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->setText(text);
    else
        static_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

// Searches the keys kept under UserRole, comparing them exactly. Null tells ListAccessRights that
// the right has no row yet.
QListWidgetItem* frmEClaimSettings::accessItem(const QString& key) const {
    for (int i = 0; i < lvwAccess->count(); ++i)
        if (lvwAccess->item(i)->data(Qt::UserRole).toString() == key) return lvwAccess->item(i);
    return nullptr;
}

void frmEClaimSettings::Form_Load() {
    // A failing step is shown and the window opens all the same, as its other handlers do.
    Guarded([this] {
        cmbUserCategory->clear();
        for (const SettingsCategory& c : gSettingsCategories)
            cmbUserCategory->addItem(c.UserCategory);
        cmbUserCategory->setCurrentText(gUserCategory);
        // Called directly, because setting the text in code does not emit activated. It reads the
        // box, so the user's category has to be set first.
        cmbUserCategory_Click();
    });
    Guarded([this] { ListAccessRights(false); });
}

// Overwrites the settings fields with the row of the category in the box, unsaved edits included.
// The boxes for the server's version and time keep their text.
void frmEClaimSettings::cmbUserCategory_Click() {
    const EClaimsSettings s = modLocalDBData::LoadEClaimsSettings(cmbUserCategory->currentText());
    setFieldText(kHospitalName, s.HospitalName);
    setFieldText(kAccreditationNumber, s.AccreditationNumber);
    setFieldText(kSoapUserId, s.SoapUserId);
    setFieldText(kSoapUserPw, s.SoapUserPw);
    setFieldText(kXmlEncryptDecryptPw, s.XmlEncryptDecryptPw);
    setFieldText(kPdfCloudStorageUri, s.PdfCloudStorageUri);
    setFieldText(kPdfCloudStorageUserId, s.PdfCloudStorageUserId);
    setFieldText(kPdfCloudStorageUserPw, s.PdfCloudStorageUserPw);
    setFieldText(kHospitalCode, s.HospitalCode);
    setFieldText(kHospitalEmail, s.HospitalEmail);
    // The loaded row has the last word on the category shown, so the box can differ afterwards
    // from what was chosen or typed.
    cmbUserCategory->setCurrentText(s.UserCategory);
    optEncryption[s.IsEncryptXmlPayLoadData ? kYes : kNo]->setChecked(true);
}

// With false it adds missing rows and unticks the listed rights; with true it only sets ticks on
// rows already there. Rows are never removed, and both ways read the rights for the id in the
// employee box.
void frmEClaimSettings::ListAccessRights(bool withEmployee) {
    const QList<UserAccess> rights =
        modLocalDBData::GetUserAccessList(txtUserInfo[kEmployeeId]->text());
    // One right that cannot be shown does not keep the others from the list.
    for (int i = 0; i < rights.size(); ++i) {
        const UserAccess& r = rights[i];
        try {
            if (withEmployee) {
                // An empty id would give the bare key "K", so such an entry is passed over.
                if (r.AccessId.isEmpty()) continue;
                if (QListWidgetItem* item = accessItem(accessKey(r.AccessId)))
                    item->setCheckState(r.CanAccess ? Qt::Checked : Qt::Unchecked);
                continue;
            }
            const QString key = accessKey(r.AccessId);
            QListWidgetItem* item = accessItem(key);
            if (!item) {
                item = new QListWidgetItem(r.Description);
                item->setData(Qt::UserRole, key);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
                // Keeps the order of the rights read. Repeated or failed entries leave the list
                // shorter than i: with ids 1, 1, 2 the last has i = 2 but one row is present, so
                // it goes to position 1.
                lvwAccess->insertItem(qMin(i, lvwAccess->count()), item);
            }
            // Rows already there are unticked too, so an earlier employee's grants do not linger.
            // A new item shows its check box only once a state is set.
            item->setCheckState(Qt::Unchecked);
        } catch (...) {
        }
    }
}

// An id without a name changes nothing: the name shown, the ticks and lookedUpEmployee_ stay those
// of the previous look-up.
void frmEClaimSettings::cmdSearchEmployee_Click() {
    QLineEdit* id = txtUserInfo[kEmployeeId];
    if (id->text().isEmpty()) {
        id->setFocus();
        return;
    }
    const QString name = modLocalDBData::GetEmployeeName(id->text());
    if (name.isEmpty()) return;
    txtUserInfo[kEmployeeName]->setText(name);
    // From here on the text-changed handler and save() compare the id box with this value.
    lookedUpEmployee_ = id->text();
    ListAccessRights(true);
    lvwAccess->setEnabled(true);
}

void frmEClaimSettings::cmdAction_Click(int Index) {
    switch (Index) {
        case kGetServerVersion: {
            // The scope object lives to the end of this block, also when the service call throws.
            WaitScope wait(*fraWait);
            setFieldText(kServerVersion, ServiceFacade().GetServerVersion());
            break;
        }
        case kGetServerDateTime: {
            WaitScope wait(*fraWait);
            setFieldText(kServerDateTime, ServiceFacade().GetServerDateTime());
            break;
        }
        case kSave:
            save();
            break;
        case kClose:
            closeWithReload();
            break;
        default:
            break;
    }
}

// Writes each row, ticked or not, in a call of its own, so a false answer can still mean that some
// of the rights were stored.
bool frmEClaimSettings::SaveAccessRights(const QString& employeeId) {
    QList<std::pair<QString, bool>> shown;
    for (int i = 0; i < lvwAccess->count(); ++i) {
        const QListWidgetItem* item = lvwAccess->item(i);
        const QString code = item->data(Qt::UserRole).toString().remove('K');
        const bool granted = item->checkState() == Qt::Checked;
        modLocalDBData::SaveUserAccess(employeeId, code, granted);
        shown.append({code, granted});
    }
    // The writes report their own failures but give no answer, so the stored grants are read
    // back: the save counts only when they are the ones shown.
    const QList<UserAccess> stored = modLocalDBData::GetUserAccessList(employeeId);
    // With rows on screen, an empty read-back confirms nothing and counts as a failure. An empty
    // list has nothing to confirm and gives true.
    if (stored.isEmpty() && !shown.isEmpty()) return false;
    for (const auto& [code, granted] : shown) {
        // A stored right fails the save when it has the same id and another value: "12" shown
        // ticked but stored as not granted gives false.
        for (const UserAccess& r : stored)
            if (r.AccessId == code && r.CanAccess != granted) return false;
    }
    return true;
}

// Settings and rights are saved independently: a false answer from the first does not stop the
// second, and the message at the end covers both.
void frmEClaimSettings::save() {
    // Every document the module writes carries the facility's name and its PMCC.
    for (const auto& [field, caption] :
         {std::pair{kHospitalName, "Name of Facility"}, std::pair{kHospitalCode, "PMCC"}}) {
        // Blanks alone count as empty. The first such field gets the focus and ends the save
        // before anything is written.
        if (!FieldText(field).trimmed().isEmpty()) continue;
        platform::ui::information(QStringLiteral("%1 cannot be blank!").arg(caption));
        txtEClaimInfo.at(field)->setFocus();
        return;
    }
    EClaimsSettings s;
    s.HospitalName = FieldText(kHospitalName);
    s.HospitalEmail = FieldText(kHospitalEmail);
    s.AccreditationNumber = FieldText(kAccreditationNumber);
    s.HospitalCode = FieldText(kHospitalCode);
    s.SoapUserId = FieldText(kSoapUserId);
    s.SoapUserPw = FieldText(kSoapUserPw);
    s.XmlEncryptDecryptPw = FieldText(kXmlEncryptDecryptPw);
    // The box is multi-line only to show a long address whole: a line break typed into it
    // (Enter) is no part of the address.
    s.PdfCloudStorageUri = FieldText(kPdfCloudStorageUri).remove('\r').remove('\n');
    s.PdfCloudStorageUserId = FieldText(kPdfCloudStorageUserId);
    s.PdfCloudStorageUserPw = FieldText(kPdfCloudStorageUserPw);
    s.UserCategory = cmbUserCategory->currentText();
    s.IsEncryptXmlPayLoadData = optEncryption[kYes]->isChecked();

    const bool settingsSaved = modLocalDBData::SaveEClaimsSettings(s);
    // A failed statement has been shown by the save; a category without a row is told here.
    const bool noRow =
        !settingsSaved && modLocalDBData::LoadEClaimsSettings(s.UserCategory) == EClaimsSettings{};

    // Rights are written only for the employee whose rights the list shows. After a look-up,
    // an id in the box that is not that employee's writes no right, and the save says so.
    const QString boxId = txtUserInfo[kEmployeeId]->text();
    // With "E1" looked up, the box "E1" saves its rights, while "E2" or an empty box writes none.
    // Without a look-up this is false whatever was typed, and the employee below comes out empty.
    const bool notLookedUp = !lookedUpEmployee_.isEmpty() && boxId != lookedUpEmployee_;
    const QString employee = boxId == lookedUpEmployee_ ? lookedUpEmployee_ : QString();
    // Having no employee counts as saved, so a save of the settings alone can still report
    // success. SaveAccessRights runs only when an employee is set.
    const bool rightsSaved = !notLookedUp && (employee.isEmpty() || SaveAccessRights(employee));

    if (settingsSaved && rightsSaved) {
        platform::ui::information("Successfully Save!");
    } else {
        // Each part adds its own line: failed settings with the rights of "E1" stored give two
        // lines, and saved settings with an id not looked up give one.
        QStringList lines;
        if (!settingsSaved)
            lines << (noRow ? QString("There are no settings for the category \"%1\"; the "
                                      "settings were not saved.")
                                  .arg(s.UserCategory)
                            : QString("The settings were not saved."));
        if (notLookedUp)
            lines << (boxId.isEmpty()
                          ? QString("The access rights of employee %1 were not saved: the "
                                    "employee id was cleared.")
                                .arg(lookedUpEmployee_)
                          : QString("The access rights of employee %1 were not saved: look the "
                                    "employee up first.")
                                .arg(boxId));
        else if (!rightsSaved)
            lines << QString("The access rights of employee %1 were not saved.").arg(employee);
        else if (!employee.isEmpty())
            lines << QString("The access rights of employee %1 were saved.").arg(employee);
        platform::ui::exclamation(lines.join('\n'));
    }
    // Rights that did not reach the database stay on screen to be saved again.
    if (rightsSaved) ResetUserSettings();
}

// Returns to the state before a look-up. The id box is emptied before the list is refreshed,
// because ListAccessRights reads the rights for whatever id the box holds.
void frmEClaimSettings::ResetUserSettings() {
    txtUserInfo[kEmployeeId]->clear();
    txtUserInfo[kEmployeeName]->clear();
    lookedUpEmployee_.clear();
    lvwAccess->setEnabled(false);
    ListAccessRights(false);
}

// save() leaves the shared settings alone, so this is where a change reaches the rest of the
// module. close() comes last: an exception from the reload leaves the window open.
void frmEClaimSettings::closeWithReload() {
    // The user's own category, whichever one the box shows.
    gEClaimsSettings = modLocalDBData::LoadEClaimsSettings(gUserCategory);
    gServiceCredentials = modLocalDBData::GetServiceCredentials();
    ServiceFacade().UpdateXmlCryptSetting();
    close();
}

void frmEClaimSettings::lblChangeStorage_Click() {
    const QString url = ChooseStorageServerUrl();
    // An empty answer keeps the present address. A chosen one only fills the field and is stored
    // by the next save.
    if (!url.isEmpty()) setFieldText(kPdfCloudStorageUri, url);
}

bool frmEClaimSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblChangeStorage && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Guarded, because an exception must not pass through Qt's event delivery. Returning true
        // afterwards keeps the release from the label itself; other events go on to the base
        // class.
        Guarded([this] { lblChangeStorage_Click(); });
        return true;
    }
    return ModalWindow::eventFilter(watched, event);
}

void OpenSettingsWindow() {
    // Declared before the window is shown, so the shared instance is released on return and on an
    // exception alike, and the next opening starts with a new form.
    ReleaseOnExit<frmEClaimSettings> release;
    frmEClaimSettings::instance().ShowModal();
}

}  // namespace eclaims
