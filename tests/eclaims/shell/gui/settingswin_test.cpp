// The settings window: the fields of a category's settings row with the secrets masked, Save
// writing the category in the box and the rights of the employee looked up (and saying so only
// when they were written), Close bringing the module's own settings up to date, the storage
// server list.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "eclaims/shell/gui/frmEClaimSettings.h"
#include "eclaims/shell/gui/frmServerList.h"
#include "eclaims/shell/gui/shellwin_fixture.h"
#include "eclaims/widgets/window_common.h"

namespace {

using eclaims::frmEClaimSettings;
using eclaims::frmServerList;
using platform::ui::Icon;
using testsupport::ShellWindowFixture;

using W = frmEClaimSettings;

// Runs the settings window against the sample hospital and reads the outcome back from the tables,
// the shown messages, the module's globals and the calls the gateway received. A test usually
// fills the window with loaded(), edits its boxes and clicks through press or fetch, then queries
// the database with stored or grants. The window is one shared instance that the helpers reach
// through window(), so TearDown releases it and the server list before the base fixture goes down.
// failWritesOf makes later writes to a table fail, which drives the error paths of Save.
struct SettingsWindow : ShellWindowFixture {
    void TearDown() override {
        frmEClaimSettings::release();
        frmServerList::release();
        ShellWindowFixture::TearDown();
    }
    W& window() { return W::instance(); }
    // Loads the window without showing it; a test that depends on focus or visibility calls show()
    // itself.
    W& loaded() {
        window().Load();
        return window();
    }
    QString field(int i) { return window().FieldText(i); }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is emitted by hand to act like one. A category that is not in the list gives
    // index -1 and leaves no item selected.
    void chooseCategory(const QString& category) {
        QComboBox* box = window().cmbUserCategory;
        box->setCurrentIndex(box->findText(category));
        emit box->activated(box->currentIndex());
    }
    void press(int action) { window().cmdAction[action]->click(); }
    // The column name is pasted into the statement because SQL cannot bind an identifier, so pass
    // a literal column name; the category is bound as a value.
    QString stored(const QString& column, const QString& category) {
        return scalar(QString("SELECT %1 FROM MEDICARE.tbMedEClaimsSettings WHERE UserCategory = ?")
                          .arg(column),
                      {category});
    }
    // "code=status" of a user's stored grants, in code order.
    QStringList grants(const QString& user) {
        // Codes are stored without the K that the list's keys carry: K5 checked in the window
        // comes back from here as "5=1" after a save.
        return rows(
            "SELECT Code || '=' || Status FROM MEDICARE.tbMedEClaimsUserAccess "
            "WHERE UserId = ? ORDER BY Code",
            {user});
    }
    // "key=checked" of every item of the rights list.
    QStringList checks() {
        QStringList out;
        for (int i = 0; i < window().lvwAccess->count(); ++i) {
            const QListWidgetItem* item = window().lvwAccess->item(i);
            out << item->data(Qt::UserRole).toString() + "=" +
                       (item->checkState() == Qt::Checked ? "1" : "0");
        }
        return out;
    }
    // Both steps matter: an id that is only typed looks nobody up, and Save writes rights only for
    // the employee looked up.
    void fetch(const QString& employee) {
        window().txtUserInfo[W::kEmployeeId]->setText(employee);
        window().cmdSearchEmployee->click();
    }
    // Inserts and updates both abort, so the write fails whether or not the row exists already,
    // while reads go on working. The message text is what a test looks for in the error shown. The
    // trigger names are fixed, so a second call on the same connection would fail on the existing
    // names.
    void failWritesOf(const char* table) {
        conn->ExecuteScript(QString("CREATE TRIGGER MEDICARE.fail_update BEFORE UPDATE ON %1 "
                                    "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END; "
                                    "CREATE TRIGGER MEDICARE.fail_insert BEFORE INSERT ON %1 "
                                    "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END;")
                                .arg(table));
    }
    // The list as checks() gives it before a look-up and again after a successful save of an
    // employee's rights.
    const QStringList kAllUnchecked{"K1=0", "K2=0", "K3=0", "K4=0", "K5=0", "K6=0", "K7=0", "K8=0"};
};

TEST_F(SettingsWindow, OpensOnTheUserCategoryWithTheSecretsMaskedButKeptAsStored) {
    loaded();
    EXPECT_EQ(window().windowTitle(), "Electronic Claims Settings");
    QStringList categories;
    for (int i = 0; i < window().cmbUserCategory->count(); ++i)
        categories << window().cmbUserCategory->itemText(i);
    EXPECT_EQ(categories, (QStringList{"HOSPITAL", "OPD"}));
    EXPECT_EQ(window().cmbUserCategory->currentText(), "HOSPITAL");

    // The server version and time are expected empty because they are not settings of the row;
    // they are filled by asking the gateway.
    const struct {
        int field;
        QString text;
        bool masked;
    } expected[] = {
        {W::kHospitalName, "BAYANIHAN GENERAL HOSPITAL", false},
        {W::kAccreditationNumber, "H92006571", false},
        {W::kSoapUserId, "BGH_WS_USER", false},
        {W::kSoapUserPw, "Bgh-ws-2026", true},
        {W::kXmlEncryptDecryptPw, "Bgh-payload-2026", true},
        {W::kPdfCloudStorageUri, "http://127.0.0.1:8090/storage/upload", false},
        {W::kPdfCloudStorageUserId, "bgh_storage", false},
        {W::kPdfCloudStorageUserPw, "Bgh-store-2026", true},
        {W::kHospitalCode, "300571", false},
        {W::kHospitalEmail, "claims@bayanihan-hospital.example", false},
        {W::kServerVersion, "", false},
        {W::kServerDateTime, "", false},
    };
    for (const auto& e : expected) {
        // FieldText gives the secret itself even where the box masks it; the mask affects only the
        // display.
        EXPECT_EQ(field(e.field), e.text) << e.field;
        // Not every box is a line edit: the storage address, for one, is a plain text edit. The
        // cast then gives null and the box counts as unmasked.
        auto* line = qobject_cast<QLineEdit*>(window().txtEClaimInfo[e.field]);
        const bool masked = line && line->echoMode() == QLineEdit::Password;
        EXPECT_EQ(masked, e.masked) << e.field;
        // Each character of a secret shows as "*", not as the style's dot.
        if (masked) {
            EXPECT_EQ(line->displayText(), QString(e.text.size(), '*')) << e.field;
        }
    }
    EXPECT_TRUE(window().optEncryption[W::kYes]->isChecked());

    // Every right listed, in the table's order, unchecked, and not editable before a look-up.
    EXPECT_EQ(checks(), kAllUnchecked);
    EXPECT_EQ(window().lvwAccess->item(0)->text(), "Check Member Eligibility");
    EXPECT_FALSE(window().lvwAccess->isEnabled());
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(SettingsWindow, AUserCategoryWithoutARowOpensWithEveryFieldEmpty) {
    // The category has to be changed before the window is loaded. PHARMACY has no settings row, so
    // nothing is selected in the box and encryption falls to No.
    eclaims::gUserCategory = "PHARMACY";
    loaded();
    EXPECT_EQ(window().cmbUserCategory->currentText(), "");
    for (int i = 0; i < W::kFieldCount; ++i) EXPECT_EQ(field(i), "") << i;
    EXPECT_TRUE(window().optEncryption[W::kNo]->isChecked());
}

TEST_F(SettingsWindow, AnUnreadableSettingsTableIsShownAndTheWindowStillOpens) {
    // The fixture has already filled the globals from this table, so renaming it now breaks only
    // the reads the window makes itself.
    conn->Execute("ALTER TABLE MEDICARE.tbMedEClaimsSettings RENAME TO tbMedEClaimsSettingsOld");
    // The script has to be registered before the opener is called, because the window is shown and
    // closed again inside that call.
    whenShown<W>([](W& w) { EXPECT_EQ(w.lvwAccess->count(), 8) << "the rights still listed"; });
    eclaims::OpenSettingsWindow();
    EXPECT_EQ(sandbox.modal().ran(), QStringList{"frmEClaimSettings"});
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, Icon::Critical);
}

TEST_F(SettingsWindow, SaveWritesTheChosenCategoryAndCloseReloadsOnlyTheUsersOwn) {
    // The user belongs to HOSPITAL while the test edits OPD, so this copy must still match after
    // Close.
    const eclaims::EClaimsSettings before = eclaims::gEClaimsSettings;
    loaded();
    window().show();
    chooseCategory("OPD");
    EXPECT_EQ(field(W::kSoapUserId), "BGH_OPD_USER");
    EXPECT_EQ(field(W::kXmlEncryptDecryptPw), "Bgh-opd-payload");
    EXPECT_TRUE(window().optEncryption[W::kNo]->isChecked());

    window().setFieldText(W::kHospitalEmail, "opd-desk@bayanihan-hospital.example");
    window().setFieldText(W::kSoapUserPw, "New-opd-pw");
    window().optEncryption[W::kYes]->setChecked(true);
    press(W::kSave);
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "Successfully Save!");
    EXPECT_EQ(ui().last().icon, Icon::Information);
    EXPECT_EQ(stored("HospitalEmail", "OPD"), "opd-desk@bayanihan-hospital.example");
    EXPECT_EQ(stored("SoapUserPw", "OPD"), "New-opd-pw") << "the stored form is the typed text";
    EXPECT_EQ(stored("IsEncryptXmlPayLoadData", "OPD"), "1");
    EXPECT_EQ(stored("HospitalEmail", "HOSPITAL"), "claims@bayanihan-hospital.example");
    EXPECT_EQ(stored("CertificateId", "OPD"), "CERT-300571-02") << "never written by the window";
    EXPECT_TRUE(window().isVisible()) << "Save leaves the window open";

    // Another category's change leaves the module's own settings as they were, even on Close.
    press(W::kClose);
    EXPECT_EQ(eclaims::gEClaimsSettings, before);
    // Close sends the payload setting to the gateway even though nothing of the user's own
    // category changed.
    EXPECT_TRUE(gateway->members().contains("XmlCryptSetting"));
}

TEST_F(SettingsWindow, ChangesOfTheOwnCategoryTakeEffectOnCloseNotOnSave) {
    loaded();
    window().setFieldText(W::kSoapUserPw, "Changed-ws-pw");
    window().setFieldText(W::kXmlEncryptDecryptPw, "Changed-payload");
    window().optEncryption[W::kNo]->setChecked(true);
    press(W::kSave);
    EXPECT_EQ(ui().last().text, "Successfully Save!");
    // The row already holds the new password here, but the module goes on with the values loaded
    // earlier until the Close button is pressed.
    EXPECT_EQ(eclaims::gEClaimsSettings.SoapUserPw, "Bgh-ws-2026");
    EXPECT_EQ(eclaims::gServiceCredentials.Password, "Bgh-ws-2026");
    EXPECT_FALSE(gateway->members().contains("XmlCryptSetting"));

    // The close box reloads nothing.
    window().close();
    EXPECT_EQ(eclaims::gEClaimsSettings.SoapUserPw, "Bgh-ws-2026");
    EXPECT_FALSE(gateway->members().contains("XmlCryptSetting"));

    // Closing did not release the instance, so the same window can be shown again and left through
    // its Close button this time.
    window().show();
    press(W::kClose);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(eclaims::gEClaimsSettings.SoapUserPw, "Changed-ws-pw");
    EXPECT_EQ(eclaims::gEClaimsSettings.XmlEncryptDecryptPw, "Changed-payload");
    EXPECT_EQ(eclaims::gServiceCredentials,
              (eclaims::ServiceCredentials{"BGH_WS_USER", "Changed-ws-pw", "300571"}));
    // The gateway gets the reloaded payload setting.
    const QVariantList sent = gateway->argsOf("XmlCryptSetting");
    // Of the three arguments, index 1 is the payload password and index 2 the encryption flag,
    // false here because No was chosen above.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[1].toString(), "Changed-payload");
    EXPECT_FALSE(sent[2].toBool());

    // Neither new secret may appear in any message shown during the whole test, whichever step
    // showed it.
    for (const QString& text : shownTexts()) {
        EXPECT_FALSE(text.contains("Changed-ws-pw")) << text;
        EXPECT_FALSE(text.contains("Changed-payload")) << text;
    }
}

TEST_F(SettingsWindow, ASaveThatWroteNothingIsNeverReportedAsDone) {
    loaded();
    // A category typed into the box that has no row.
    window().cmbUserCategory->setCurrentText("PHARMACY");
    press(W::kSave);
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, Icon::Exclamation);
    EXPECT_TRUE(ui().last().text.contains("\"PHARMACY\"")) << ui().last().text;
    // Save only updates: a category without a row gets a warning, not a new row.
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsSettings", "UserCategory = 'PHARMACY'"), 0);
    // With the messages cleared, the count and the indexes below refer to the second save alone.
    ui().clear();

    // A statement that fails: its error, then the outcome; the row keeps its values.
    window().cmbUserCategory->setCurrentText("HOSPITAL");
    window().setFieldText(W::kHospitalEmail, "lost@example");
    // The triggers are set after the window is loaded and edited, so the failure falls on the
    // write made by Save.
    failWritesOf("tbMedEClaimsSettings");
    press(W::kSave);
    ASSERT_EQ(ui().shown().size(), 2);
    EXPECT_EQ(ui().shown()[0].icon, Icon::Critical);
    EXPECT_TRUE(ui().shown()[0].text.contains("disk I/O error"));
    EXPECT_EQ(ui().shown()[1].text, "The settings were not saved.");
    EXPECT_EQ(stored("HospitalEmail", "HOSPITAL"), "claims@bayanihan-hospital.example");
    EXPECT_FALSE(shownTexts().contains("Successfully Save!"));
}

TEST_F(SettingsWindow, ALookedUpEmployeesRightsAreShownEditedAndSaved) {
    loaded();
    // No id: the focus goes to the box and nothing is read.
    window().show();
    fetch("");
    EXPECT_FALSE(window().lvwAccess->isEnabled());

    // An id with no such employee changes nothing.
    fetch("99999");
    EXPECT_EQ(window().txtUserInfo[W::kEmployeeName]->text(), "");
    EXPECT_FALSE(window().lvwAccess->isEnabled());
    EXPECT_EQ(checks(), kAllUnchecked);

    fetch("10022");
    EXPECT_EQ(window().txtUserInfo[W::kEmployeeName]->text(), "DELA CRUZ, JUAN REYES");
    EXPECT_TRUE(window().lvwAccess->isEnabled());
    EXPECT_EQ(checks(),
              (QStringList{"K1=1", "K2=1", "K3=0", "K4=0", "K5=0", "K6=0", "K7=0", "K8=0"}));

    // Employee 10022 starts with rights 1 and 2. Taking K1 away and adding K5 must leave 2 and 5
    // granted. Save writes a row for each of the eight rights, so one withdrawn or never given is
    // stored with status 0: "1=0" and "3=0", not a missing row.
    window().accessItem("K1")->setCheckState(Qt::Unchecked);
    window().accessItem("K5")->setCheckState(Qt::Checked);
    press(W::kSave);
    EXPECT_EQ(ui().last().text, "Successfully Save!");
    EXPECT_EQ(grants("10022"),
              (QStringList{"1=0", "2=1", "3=0", "4=0", "5=1", "6=0", "7=0", "8=0"}));
    // After a save the user part starts again.
    EXPECT_EQ(window().txtUserInfo[W::kEmployeeId]->text(), "");
    EXPECT_EQ(window().txtUserInfo[W::kEmployeeName]->text(), "");
    EXPECT_FALSE(window().lvwAccess->isEnabled());
    EXPECT_EQ(checks(), kAllUnchecked);
    // The remembered employee is dropped together with the boxes, so a second Save has nobody to
    // write rights for.
    EXPECT_EQ(window().lookedUpEmployee(), "");
}

TEST_F(SettingsWindow, RightsAreWrittenOnlyForTheEmployeeLookedUp) {
    loaded();
    const QStringList before10035 = grants("10035");
    const QStringList before10022 = grants("10022");

    // No employee, or an id typed but never looked up: the settings are saved, no right is.
    for (const QString& id : {QString(), QString("10035")}) {
        // The id is set without a search, so no employee is looked up and no rights on screen
        // could be lost. That is why Save may still report plain success here.
        window().txtUserInfo[W::kEmployeeId]->setText(id);
        press(W::kSave);
        EXPECT_EQ(ui().last().text, "Successfully Save!") << id;
    }
    // An empty id box must not produce grants stored under an empty user id.
    EXPECT_EQ(grants(""), QStringList());
    EXPECT_EQ(grants("10035"), before10035);

    // The rights of a looked-up employee do not go to another id typed over it.
    fetch("10022");
    // K8 is ticked while 10022 is looked up, then the id is overtyped. The tick belongs to neither
    // employee at Save: it must not reach 10035, and 10022 is no longer the id in the box.
    window().accessItem("K8")->setCheckState(Qt::Checked);
    window().txtUserInfo[W::kEmployeeId]->setText("10035");
    // The list is locked as soon as the id stops matching the employee looked up, without waiting
    // for Save.
    EXPECT_FALSE(window().lvwAccess->isEnabled());
    ui().clear();
    press(W::kSave);
    EXPECT_EQ(grants("10035"), before10035);
    EXPECT_EQ(grants("10022"), before10022);
    EXPECT_FALSE(shownTexts().contains("Successfully Save!"));
    EXPECT_EQ(ui().last().icon, Icon::Exclamation);
    EXPECT_EQ(ui().last().text,
              "The access rights of employee 10035 were not saved: look the employee up first.");

    // Once looked up, the id in the box gets the rights the list then shows.
    window().cmdSearchEmployee->click();
    window().accessItem("K8")->setCheckState(Qt::Checked);
    ui().clear();
    press(W::kSave);
    EXPECT_EQ(ui().last().text, "Successfully Save!");
    EXPECT_TRUE(grants("10035").contains("8=1")) << grants("10035").join(' ');
    EXPECT_EQ(grants("10022"), before10022);
}

TEST_F(SettingsWindow, EditingTheLookedUpIdNeverEndsInASuccessThatSavedNoRights) {
    loaded();
    window().show();
    QLineEdit* id = window().txtUserInfo[W::kEmployeeId];
    // Sends real keystrokes instead of setting the text at once, so the box passes through every
    // state in between. Retyping 10022 goes from empty over "1", "10", "100" and "1002" to
    // "10022", and the window has to cope with each. The key events replace the whole text because
    // it is selected first.
    auto retype = [&](const QString& text) {
        id->setFocus();
        id->selectAll();
        QTest::keyClick(id, Qt::Key_Backspace);
        QTest::keyClicks(id, text);
    };

    // Retyped as it was: the list is that employee's again, and Save writes it.
    fetch("10022");
    // No new search follows: matching the id looked up earlier is enough to unlock the list.
    retype("10022");
    EXPECT_EQ(id->text(), "10022");
    EXPECT_TRUE(window().lvwAccess->isEnabled());
    window().accessItem("K6")->setCheckState(Qt::Checked);
    press(W::kSave);
    EXPECT_EQ(ui().last().text, "Successfully Save!");
    EXPECT_TRUE(grants("10022").contains("6=1")) << grants("10022").join(' ');

    // Edited to another id, or cleared: nothing written, and the save says so.
    const struct {
        QString typed, message;
    } cases[] = {
        {"1002", "The access rights of employee 1002 were not saved: look the employee up first."},
        {"", "The access rights of employee 10022 were not saved: the employee id was cleared."},
    };
    for (const auto& c : cases) {
        // A new look-up in each round brings the stored rights back, since the round before leaves
        // K7 ticked but unsaved.
        fetch("10022");
        const QStringList before = grants("10022");
        window().accessItem("K7")->setCheckState(Qt::Checked);
        retype(c.typed);
        EXPECT_FALSE(window().lvwAccess->isEnabled()) << c.typed;
        ui().clear();
        press(W::kSave);
        EXPECT_FALSE(shownTexts().contains("Successfully Save!")) << c.typed;
        EXPECT_EQ(ui().last().text, c.message);
        EXPECT_EQ(grants("10022"), before) << c.typed;
        // Nothing may be stored under the id left in the box either, be it the shortened one or
        // the empty one.
        EXPECT_EQ(grants(c.typed), QStringList()) << c.typed;
        // The rights stay on screen for the employee to be looked up again.
        EXPECT_EQ(window().accessItem("K7")->checkState(), Qt::Checked) << c.typed;
    }
}

TEST_F(SettingsWindow, RightsThatCouldNotBeWrittenAreReportedAndStayOnScreen) {
    loaded();
    fetch("10035");
    window().accessItem("K1")->setCheckState(Qt::Checked);
    // Only the access table fails, so the outcome message is about the rights and not about the
    // settings.
    failWritesOf("tbMedEClaimsUserAccess");
    press(W::kSave);
    EXPECT_FALSE(shownTexts().contains("Successfully Save!"));
    EXPECT_EQ(ui().last().icon, Icon::Exclamation);
    EXPECT_EQ(ui().last().text, "The access rights of employee 10035 were not saved.");
    // These two rows are all that 10035 had. A save that went through would leave eight rows, so
    // an unchanged list rules out a partial write as well as the K1 grant.
    EXPECT_EQ(grants("10035"), (QStringList{"3=1", "4=1"}));
    // The user part is reset only once the rights are written; after a failure the id and the
    // ticks stay, and Save can be pressed again without redoing them.
    EXPECT_EQ(window().txtUserInfo[W::kEmployeeId]->text(), "10035");
    EXPECT_TRUE(window().lvwAccess->isEnabled());
    EXPECT_EQ(window().accessItem("K1")->checkState(), Qt::Checked);
}

TEST_F(SettingsWindow, TheServerVersionAndTimeAreAskedUnderTheWaitFrame) {
    loaded();
    bool waitingDuringCall = false;
    // The answer is a function that runs in the middle of the gateway call, which lets the test
    // see the wait frame while it is up. Checked after the click, the frame would already be gone.
    gateway->answers["GetServerVersion"] = [&](const QVariantList&) {
        waitingDuringCall = window().fraWait->isWaiting();
        return QVariant("PhilHealth eClaims 3.2.1\nbuild 77");
    };
    gateway->answer("GetServerDateTime", "03/20/2025 10:00:00");
    press(W::kGetServerVersion);
    press(W::kGetServerDateTime);
    EXPECT_TRUE(waitingDuringCall);
    EXPECT_FALSE(window().fraWait->isWaiting());
    EXPECT_TRUE(window().isEnabled());
    // The reply has two lines, and the box has to keep the line break between them.
    EXPECT_EQ(field(W::kServerVersion), "PhilHealth eClaims 3.2.1\nbuild 77");
    EXPECT_EQ(field(W::kServerDateTime), "03/20/2025 10:00:00");

    // A failed call is reported by the facade and leaves the box empty.
    gateway->fail("GetServerDateTime", "The service is not reachable");
    press(W::kGetServerDateTime);
    EXPECT_EQ(field(W::kServerDateTime), "");
    EXPECT_TRUE(shownTexts().join("\n").contains("The service is not reachable"));
    EXPECT_FALSE(window().fraWait->isWaiting());
}

struct ServerListInSettings : SettingsWindow {
    // Clicks the storage label; the server list is shown to `script`.
    void clickStorageLabel(std::function<void(frmServerList&)> script) {
        // The click opens the list modally and returns only after the list has closed, so the
        // script must be waiting beforehand.
        whenShown<frmServerList>(std::move(script));
        QTest::mouseClick(window().lblChangeStorage, Qt::LeftButton);
    }
};

TEST_F(ServerListInSettings, TheChosenStorageAddressGoesIntoTheStorageField) {
    loaded();
    window().show();
    EXPECT_EQ(window().lblChangeStorage->cursor().shape(), Qt::PointingHandCursor);
    clickStorageLabel([](frmServerList& list) {
        eclaims::FlexGrid& g = *list.grdServerList;
        ASSERT_EQ(g.Rows(), 4) << "header, two storage servers, the blank row";
        EXPECT_EQ(g.TextMatrix(0, 2), "Server Url");
        EXPECT_EQ(g.TextMatrix(1, 0), "1");
        EXPECT_EQ(g.TextMatrix(1, 1), "CLOUD STORAGE 1");
        EXPECT_EQ(g.TextMatrix(2, 1), "CLOUD STORAGE 2");
        EXPECT_EQ(g.TextMatrix(2, 3), "STORAGE");
        EXPECT_EQ(g.colWidth(3), 0) << "the server type is hidden";
        EXPECT_EQ(g.TextMatrix(3, 1), "");
        // Row 0 is the header, so row 2 is the second storage server. Its address has port 8091
        // while the stored one has 8090, which makes the change in the field visible.
        g.setRow(2);
        list.cmdAction[frmServerList::kSelect]->click();
    });
    EXPECT_EQ(field(W::kPdfCloudStorageUri), "http://127.0.0.1:8091/storage/upload");
    EXPECT_FALSE(frmServerList::exists()) << "released after it closed";

    // Cancel, and Select on the blank last row, leave the field as it is.
    clickStorageLabel([](frmServerList& list) { list.cmdAction[frmServerList::kCancel]->click(); });
    EXPECT_EQ(field(W::kPdfCloudStorageUri), "http://127.0.0.1:8091/storage/upload");
    clickStorageLabel([](frmServerList& list) {
        // Row 3 is the blank one. Select then closes the list with an empty address, and the
        // window takes that as no choice instead of clearing its field.
        list.grdServerList->setRow(3);
        list.cmdAction[frmServerList::kSelect]->click();
        EXPECT_EQ(list.ServerUrl(), "");
    });
    EXPECT_EQ(field(W::kPdfCloudStorageUri), "http://127.0.0.1:8091/storage/upload");
    // One opening for each click on the label: the selection, the cancel and the blank row.
    EXPECT_EQ(sandbox.modal().ran().count("frmServerList"), 3);
}

TEST_F(SettingsWindow, AnEnterTypedIntoTheStorageAddressIsNotStored) {
    loaded();
    window().show();
    auto* box = static_cast<QPlainTextEdit*>(window().txtEClaimInfo[W::kPdfCloudStorageUri]);
    box->setPlainText("http://127.0.0.1:8091/storage");
    box->setFocus();
    // setPlainText leaves the cursor at the start, so without this move the keys below would land
    // in front of the address.
    box->moveCursor(QTextCursor::End);
    // The keys turn the text into ".../storage", a line break, "/upload" and a second line break.
    // Save must drop both breaks and put nothing in their place, giving ".../storage/upload".
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "/upload");
    QTest::keyClick(box, Qt::Key_Enter);
    ASSERT_TRUE(field(W::kPdfCloudStorageUri).contains('\n')) << "the box takes the line break";
    press(W::kSave);
    EXPECT_EQ(ui().last().text, "Successfully Save!");
    EXPECT_EQ(stored("PdfCloudStorageUri", "HOSPITAL"), "http://127.0.0.1:8091/storage/upload");
}

TEST_F(ServerListInSettings, WithoutStorageServersTheListHasOnlyItsBlankRow) {
    conn->Execute("DELETE FROM MEDICARE.tbMedEclaimsServerList WHERE ServerType = 'STORAGE'");
    whenShown<frmServerList>([](frmServerList& list) {
        // The header and the blank row, against four rows with the two sample servers.
        EXPECT_EQ(list.grdServerList->Rows(), 2);
        list.cmdAction[frmServerList::kSelect]->click();
    });
    // The script above runs inside this call; an empty string is the answer for no server chosen.
    EXPECT_EQ(eclaims::ChooseStorageServerUrl(), "");
}

TEST_F(SettingsWindow, ScreenshotsOfBothTabsAndTheServerList) {
    loaded();
    window().show();
    EXPECT_NE(testsupport::saveScreenshot(&window(), "frmEClaimSettings"), "");
    fetch("10022");
    window().tabSettings->setCurrentIndex(1);
    EXPECT_NE(testsupport::saveScreenshot(&window(), "frmEClaimSettings_users"), "");
    // The list is created here directly and not through an opener, so nothing releases it until
    // TearDown.
    frmServerList& list = frmServerList::instance();
    list.Load();
    EXPECT_NE(testsupport::saveScreenshot(&list, "frmServerList"), "");
}

TEST_F(SettingsWindow, TheOpenerShowsTheWindowModallyAndReleasesIt) {
    whenShown<W>([](W& w) {
        EXPECT_EQ(w.cmbUserCategory->currentText(), "HOSPITAL") << "loaded before it is shown";
        w.cmdAction[W::kClose]->click();
    });
    eclaims::OpenSettingsWindow();
    EXPECT_EQ(sandbox.modal().ran(), QStringList{"frmEClaimSettings"});
    // The opener drops the instance after the modal run, so the next opening loads a new window.
    EXPECT_FALSE(W::exists());
    EXPECT_TRUE(gateway->members().contains("XmlCryptSetting"));
}

}  // namespace
