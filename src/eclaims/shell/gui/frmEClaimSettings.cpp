#include "eclaims/shell/gui/frmEClaimSettings.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/shell/gui/frmServerList.h"
#include "eclaims/common/globals.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/password_box.h"
#include "eclaims/widgets/window_common.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace {

using FieldOptions = modControlUtility::FieldBehaviour::Options;

// The settings fields in the order the tab shows them, with their captions.
struct FieldRow {
    int index;
    const char* caption;
};
constexpr FieldRow kFieldRows[] = {
    {frmEClaimSettings::kHospitalName, "Name of Facility : "},
    {frmEClaimSettings::kAccreditationNumber, "Accreditation Number : "},
    {frmEClaimSettings::kSoapUserId, "HCI User Id : "},
    {frmEClaimSettings::kSoapUserPw, "HCI User Password : "},
    {frmEClaimSettings::kXmlEncryptDecryptPw, "Xml Cipher Key : "},
    {frmEClaimSettings::kPdfCloudStorageUri, "Pdf Cloud Storage : "},
    {frmEClaimSettings::kPdfCloudStorageUserId, "Pdf Cloud User Id : "},
    {frmEClaimSettings::kPdfCloudStorageUserPw, "Pdf Cloud User Password : "},
};
constexpr FieldRow kFieldRowsBelow[] = {
    {frmEClaimSettings::kHospitalCode, "PMCC : "},
    {frmEClaimSettings::kHospitalEmail, "Email Address : "},
};

bool isSecret(int index) {
    return index == frmEClaimSettings::kSoapUserPw ||
           index == frmEClaimSettings::kXmlEncryptDecryptPw ||
           index == frmEClaimSettings::kPdfCloudStorageUserPw;
}

bool isMultiLine(int index) {
    return index == frmEClaimSettings::kPdfCloudStorageUri ||
           index == frmEClaimSettings::kServerVersion;
}

QString accessKey(const QString& accessId) {
    return QStringLiteral("K") + accessId;
}

}  // namespace

frmEClaimSettings::frmEClaimSettings(QWidget* parent)
    : ModalWindow("frmEClaimSettings", "Electronic Claims Settings", 9900, 9600, parent) {
    auto* layout = new QVBoxLayout(this);
    tabSettings = new QTabWidget(this);
    tabSettings->setObjectName("tabSettings");
    layout->addWidget(tabSettings, 1);

    // ---- tab "v-Idodev Settings" ----
    auto* settingsTab = new QWidget(tabSettings);
    settingsTab->setObjectName("tabEClaimSettings");
    auto* settingsLayout = new QVBoxLayout(settingsTab);
    auto* fields = new QGridLayout();
    settingsLayout->addLayout(fields);

    for (int i = 0; i < kFieldCount; ++i) {
        QWidget* box = nullptr;
        if (isMultiLine(i)) {
            auto* edit = new QPlainTextEdit(settingsTab);
            edit->setTabChangesFocus(true);
            edit->setFixedHeight(Twips(i == kPdfCloudStorageUri ? 735 : 615));
            box = edit;
        } else {
            auto* edit = new QLineEdit(settingsTab);
            // Secrets keep their stored form; the window only masks them.
            if (isSecret(i)) MakePasswordBox(edit);
            box = edit;
        }
        box->setObjectName(QString("txtEClaimInfo_%1").arg(i));
        txtEClaimInfo[i] = box;
    }
    for (int i : {kServerVersion, kServerDateTime}) {
        if (auto* e = qobject_cast<QLineEdit*>(txtEClaimInfo[i])) e->setReadOnly(true);
        if (auto* p = qobject_cast<QPlainTextEdit*>(txtEClaimInfo[i])) p->setReadOnly(true);
    }

    int row = 0;
    auto addField = [&](const FieldRow& f) {
        lblEClaimInfo[f.index] = new QLabel(f.caption, settingsTab);
        lblEClaimInfo[f.index]->setObjectName(QString("lblEClaimInfo_%1").arg(f.index));
        lblEClaimInfo[f.index]->setBuddy(txtEClaimInfo[f.index]);
        fields->addWidget(lblEClaimInfo[f.index], row, 0,
                          isMultiLine(f.index) ? Qt::AlignTop | Qt::AlignLeft : Qt::AlignLeft);
        fields->addWidget(txtEClaimInfo[f.index], row, 1);
        ++row;
    };
    for (const FieldRow& f : kFieldRows) {
        addField(f);
        if (f.index == kPdfCloudStorageUri) {
            lblChangeStorage = new QLabel("-Change Storage URL-", settingsTab);
            lblChangeStorage->setObjectName("lblChangeStorage");
            lblChangeStorage->setCursor(Qt::PointingHandCursor);
            QPalette p = lblChangeStorage->palette();
            p.setColor(QPalette::WindowText, palette().color(QPalette::Link));
            lblChangeStorage->setPalette(p);
            lblChangeStorage->installEventFilter(this);
            fields->addWidget(lblChangeStorage, row - 1, 2, Qt::AlignTop);
        }
    }

    lblUseEncryption = new QLabel("Use Encryption  : ", settingsTab);
    lblUseEncryption->setObjectName("lblUseEncryption");
    auto* options = new QHBoxLayout();
    auto* optionGroup = new QButtonGroup(this);
    const char* optionCaptions[2] = {"Yes", "No"};
    for (int i = 0; i < 2; ++i) {
        optEncryption[i] = new QRadioButton(optionCaptions[i], settingsTab);
        optEncryption[i]->setObjectName(QString("optEncryption_%1").arg(i));
        optionGroup->addButton(optEncryption[i], i);
        options->addWidget(optEncryption[i]);
    }
    options->addStretch();
    fields->addWidget(lblUseEncryption, row, 0);
    fields->addLayout(options, row, 1);
    ++row;

    lblUserCategory = new QLabel("HCI Category  : ", settingsTab);
    lblUserCategory->setObjectName("lblUserCategory");
    cmbUserCategory = new QComboBox(settingsTab);
    cmbUserCategory->setObjectName("cmbUserCategory");
    cmbUserCategory->setEditable(true);
    cmbUserCategory->setInsertPolicy(QComboBox::NoInsert);
    lblUserCategory->setBuddy(cmbUserCategory);
    fields->addWidget(lblUserCategory, row, 0);
    fields->addWidget(cmbUserCategory, row, 1);
    ++row;

    for (const FieldRow& f : kFieldRowsBelow) addField(f);
    fields->setColumnStretch(1, 1);

    fraPeCWS = new QGroupBox("PeCWS", settingsTab);
    fraPeCWS->setObjectName("fraPeCWS");
    auto* pecws = new QGridLayout(fraPeCWS);
    cmdAction[kGetServerVersion] = Button("Get Server Version", "cmdAction_3", fraPeCWS);
    cmdAction[kGetServerDateTime] = Button("Get Server Date Time", "cmdAction_4", fraPeCWS);
    txtEClaimInfo[kServerVersion]->setParent(fraPeCWS);
    txtEClaimInfo[kServerDateTime]->setParent(fraPeCWS);
    pecws->addWidget(cmdAction[kGetServerVersion], 0, 0, Qt::AlignTop);
    pecws->addWidget(txtEClaimInfo[kServerVersion], 0, 1);
    pecws->addWidget(cmdAction[kGetServerDateTime], 1, 0);
    pecws->addWidget(txtEClaimInfo[kServerDateTime], 1, 1);
    pecws->setColumnStretch(1, 1);
    settingsLayout->addWidget(fraPeCWS);
    settingsLayout->addStretch();
    tabSettings->addTab(settingsTab, "v-Idodev Settings");

    // ---- tab "User Settings" ----
    auto* userTab = new QWidget(tabSettings);
    userTab->setObjectName("tabUserSettings");
    auto* userLayout = new QVBoxLayout(userTab);
    fraUserInfo = new QGroupBox("USER INFORMATION", userTab);
    fraUserInfo->setObjectName("fraUserInfo");
    auto* userInfo = new QGridLayout(fraUserInfo);
    const char* userCaptions[2] = {"* Employee Id :  ", "Name :  "};
    for (int i = 0; i < 2; ++i) {
        lblUserInfo[i] = new QLabel(userCaptions[i], fraUserInfo);
        lblUserInfo[i]->setObjectName(QString("lblUserInfo_%1").arg(i));
        txtUserInfo[i] = new QLineEdit(fraUserInfo);
        txtUserInfo[i]->setObjectName(QString("txtUserInfo_%1").arg(i));
        lblUserInfo[i]->setBuddy(txtUserInfo[i]);
        userInfo->addWidget(lblUserInfo[i], i, 0);
    }
    txtUserInfo[kEmployeeId]->setMaximumWidth(Twips(2400));
    cmdSearchEmployee = new QToolButton(fraUserInfo);
    cmdSearchEmployee->setObjectName("cmdSearchEmployee");
    cmdSearchEmployee->setIcon(
        QIcon::fromTheme("edit-find", style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    auto* idRow = new QHBoxLayout();
    idRow->addWidget(txtUserInfo[kEmployeeId]);
    idRow->addWidget(cmdSearchEmployee);
    idRow->addStretch();
    userInfo->addLayout(idRow, 0, 1);
    userInfo->addWidget(txtUserInfo[kEmployeeName], 1, 1);
    userInfo->setColumnStretch(1, 1);
    userLayout->addWidget(fraUserInfo);

    fraAccessRights = new QGroupBox("ACCESS RIGHTS", userTab);
    fraAccessRights->setObjectName("fraAccessRights");
    auto* access = new QVBoxLayout(fraAccessRights);
    lvwAccess = new QListWidget(fraAccessRights);
    lvwAccess->setObjectName("lvwAccess");
    lvwAccess->setEnabled(false);  // until an employee is looked up
    access->addWidget(lvwAccess);
    userLayout->addWidget(fraAccessRights, 1);
    tabSettings->addTab(userTab, "User Settings");

    // ---- below the tabs ----
    auto* bottom = new QHBoxLayout();
    lblRequired = new QLabel("Fields with (*) are required.", this);
    lblRequired->setObjectName("lblRequired");
    bottom->addWidget(lblRequired);
    bottom->addStretch();
    cmdAction[kSave] = Button("&Save", "cmdAction_1", this);
    cmdAction[kClose] = Button("&Close", "cmdAction_2", this);
    bottom->addWidget(cmdAction[kSave]);
    bottom->addWidget(cmdAction[kClose]);
    layout->addLayout(bottom);

    fraWait = new WaitFrame(this);

    // Passwords and addresses keep their case; the category and the employee are upper case.
    for (QWidget* box : txtEClaimInfo)
        modControlUtility::FieldBehaviour::install(
            box, FieldOptions{.mode = modControlUtility::kAnyKeys, .toUpper = false});
    modControlUtility::FieldBehaviour::install(
        cmbUserCategory->lineEdit(),
        FieldOptions{.mode = modControlUtility::kAnyKeys, .toUpper = true});
    for (QLineEdit* box : txtUserInfo)
        modControlUtility::FieldBehaviour::install(
            box, FieldOptions{.mode = modControlUtility::kAnyKeys, .toUpper = true});

    for (int i = kSave; i <= kGetServerDateTime; ++i)
        connectGuarded(cmdAction[i], this, &frmEClaimSettings::cmdAction_Click, i);
    connectGuarded(cmbUserCategory, &QComboBox::activated, this,
                   &frmEClaimSettings::cmbUserCategory_Click);
    connectGuarded(cmdSearchEmployee, this, &frmEClaimSettings::cmdSearchEmployee_Click);
    // The rights shown belong to the employee looked up: they can be edited while the box holds
    // that id (again, when it is typed anew); another id has to be looked up first.
    connect(txtUserInfo[kEmployeeId], &QLineEdit::textChanged, this, [this](const QString& id) {
        if (!lookedUpEmployee_.isEmpty()) lvwAccess->setEnabled(id == lookedUpEmployee_);
    });
}

QString frmEClaimSettings::FieldText(int index) const {
    QWidget* box = txtEClaimInfo.at(index);
    if (auto* e = qobject_cast<QLineEdit*>(box)) return e->text();
    return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

void frmEClaimSettings::setFieldText(int index, const QString& text) {
    QWidget* box = txtEClaimInfo.at(index);
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->setText(text);
    else
        static_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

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
        cmbUserCategory_Click();
    });
    Guarded([this] { ListAccessRights(false); });
}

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
    cmbUserCategory->setCurrentText(s.UserCategory);
    optEncryption[s.IsEncryptXmlPayLoadData ? kYes : kNo]->setChecked(true);
}

void frmEClaimSettings::ListAccessRights(bool withEmployee) {
    const QList<UserAccess> rights =
        modLocalDBData::GetUserAccessList(txtUserInfo[kEmployeeId]->text());
    // One right that cannot be shown does not keep the others from the list.
    for (int i = 0; i < rights.size(); ++i) {
        const UserAccess& r = rights[i];
        try {
            if (withEmployee) {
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
                lvwAccess->insertItem(qMin(i, lvwAccess->count()), item);
            }
            item->setCheckState(Qt::Unchecked);
        } catch (...) {
        }
    }
}

void frmEClaimSettings::cmdSearchEmployee_Click() {
    QLineEdit* id = txtUserInfo[kEmployeeId];
    if (id->text().isEmpty()) {
        id->setFocus();
        return;
    }
    const QString name = modLocalDBData::GetEmployeeName(id->text());
    if (name.isEmpty()) return;
    txtUserInfo[kEmployeeName]->setText(name);
    lookedUpEmployee_ = id->text();
    ListAccessRights(true);
    lvwAccess->setEnabled(true);
}

void frmEClaimSettings::cmdAction_Click(int Index) {
    switch (Index) {
        case kGetServerVersion: {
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
    if (stored.isEmpty() && !shown.isEmpty()) return false;
    for (const auto& [code, granted] : shown) {
        for (const UserAccess& r : stored)
            if (r.AccessId == code && r.CanAccess != granted) return false;
    }
    return true;
}

void frmEClaimSettings::save() {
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
    const bool notLookedUp = !lookedUpEmployee_.isEmpty() && boxId != lookedUpEmployee_;
    const QString employee = boxId == lookedUpEmployee_ ? lookedUpEmployee_ : QString();
    const bool rightsSaved = !notLookedUp && (employee.isEmpty() || SaveAccessRights(employee));

    if (settingsSaved && rightsSaved) {
        platform::ui::information("Successfully Save!");
    } else {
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

void frmEClaimSettings::ResetUserSettings() {
    txtUserInfo[kEmployeeId]->clear();
    txtUserInfo[kEmployeeName]->clear();
    lookedUpEmployee_.clear();
    lvwAccess->setEnabled(false);
    ListAccessRights(false);
}

void frmEClaimSettings::closeWithReload() {
    // The user's own category, whichever one the box shows.
    gEClaimsSettings = modLocalDBData::LoadEClaimsSettings(gUserCategory);
    gServiceCredentials = modLocalDBData::GetServiceCredentials();
    ServiceFacade().UpdateXmlCryptSetting();
    close();
}

void frmEClaimSettings::lblChangeStorage_Click() {
    const QString url = ChooseStorageServerUrl();
    if (!url.isEmpty()) setFieldText(kPdfCloudStorageUri, url);
}

bool frmEClaimSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblChangeStorage && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Guarded([this] { lblChangeStorage_Click(); });
        return true;
    }
    return ModalWindow::eventFilter(watched, event);
}

void OpenSettingsWindow() {
    ReleaseOnExit<frmEClaimSettings> release;
    frmEClaimSettings::instance().ShowModal();
}

}  // namespace eclaims
