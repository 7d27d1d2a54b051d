// The main window's patient list: how it opens, the searches by day and by key and names, the
// hints, the sort options and the names as the grid shows them.

#include <QTest>

#include "eclaims/common/appversion.h"
#include "eclaims/shell/gui/mainwindow_fixture.h"

namespace {

using eclaims::frmEClaims;
using testsupport::kTestDay;

struct MainWindowList : testsupport::MainWindowFixture {
    void setVersion(const QString& value) {
        conn->Execute(
            "UPDATE MEDICARE.tbMedEclaimsUtility SET UtilityValue = ? "
            "WHERE UtilityType = 'VERSION'",
            {value});
        eclaims::gUtilities.reset();
        eclaims::Utilities().LoadUtilities();
    }
    void advanced(const QString& key, const QString& first = {}, const QString& middle = {}) {
        window->chkByAdmNum->click();
        window->txtAdmNumber->setText(key);
        window->txtFirstName->setText(first);
        window->txtMiddleName->setText(middle);
        window->LoadPatientList();
    }
};

TEST_F(MainWindowList, TheStatusBarShowsTheEndpointWithoutTheAccountOfItsUserPart) {
    eclaims::gGatewayEndpoint = "http://ws-user:Gw-s3cret@127.0.0.1:9/claims-service";
    frmEClaims& w = openWindow();
    EXPECT_EQ(w.statPanel[1]->text(), "http://127.0.0.1:9/claims-service");
    // The module itself still reaches the address as configured.
    EXPECT_EQ(eclaims::gGatewayEndpoint, "http://ws-user:Gw-s3cret@127.0.0.1:9/claims-service");
}

TEST_F(MainWindowList, OpensWithItsCaptionStatusBarEmptyGridAndSearchByDay) {
    for (const auto& [stored, flag] :
         {std::pair<QString, QString>{eclaims::VersionNumberText(), "(release)"},
          {"85", "(outdated)"},
          {eclaims::VersionNumberText() + "0", "(outdated)"}}) {
        setVersion(stored);
        frmEClaims& w = openWindow();
        EXPECT_EQ(w.windowTitle(), QString("Quelta v-Idodev v.%1.%2.%3 %4")
                                       .arg(eclaims::kVersionMajor)
                                       .arg(eclaims::kVersionMinor)
                                       .arg(eclaims::kVersionRevision)
                                       .arg(flag))
            << stored;
        closeWindow();
    }

    frmEClaims& w = openWindow();
    EXPECT_EQ(w.statPanel[0]->text(), "ACCOUNT SETTINGS : HOSPITAL");
    EXPECT_EQ(w.statPanel[1]->text(), "http://127.0.0.1:9/claims-service");
    EXPECT_EQ(w.statPanel[2]->text(), hospital.user->ServerName());
    // The gateway was asked for a token with the settings row's identity.
    EXPECT_EQ(testsupport::texts(gateway->argsOf("GetToken")),
              (QStringList{eclaims::gEClaimsSettings.AccreditationNumber,
                           eclaims::gEClaimsSettings.CertificateId}));

    EXPECT_EQ(w.grdPatientList->Rows(), 2);
    EXPECT_EQ(w.grdPatientList->Cols(), 5);
    EXPECT_EQ(testsupport::rowTexts(*w.grdPatientList, 0, 0, 4),
              (QStringList{"", "Admission#", "Patient Name", "Confinement Period", "HospNum"}));
    EXPECT_EQ(w.grdPatientList->colWidth(1), 1500);
    EXPECT_EQ(w.grdPatientList->colWidth(2), 3600);
    EXPECT_EQ(w.grdPatientList->colWidth(4), 0);

    EXPECT_EQ(w.cmbPatientType->count(), 2);
    EXPECT_EQ(w.cmbPatientType->currentText(), "IN-PATIENT");
    EXPECT_EQ(w.dtpAdmitted->date(), kTestDay);
    EXPECT_FALSE(w.AdvancedSearch());
    EXPECT_FALSE(w.txtAdmNumber->isEnabled());
    EXPECT_FALSE(w.txtFirstName->isEnabled());
    EXPECT_FALSE(w.txtMiddleName->isEnabled());
    EXPECT_TRUE(w.optCriteria[0]->isChecked());
    EXPECT_TRUE(w.optOrderBy[0]->isChecked());
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;

    // Display lists the day's in-patients, sorted by last name.
    w.cmdDisplay->click();
    EXPECT_EQ(listed(), (QStringList{"880002", "880001", "880004", "880003"}));
    EXPECT_EQ(w.grdPatientList->TextMatrix(w.grdPatientList->Rows() - 1, 1), "");  // blank last row
    EXPECT_EQ(w.grdPatientList->Row(), 1);
    EXPECT_EQ(
        testsupport::rowTexts(*w.grdPatientList, 2, 1, 4),
        (QStringList{"880001", "QXBAUTISTA, MARIA LOPEZ", "01/15/2030 - 01/18/2030", "T0001"}));
    // Still admitted: no discharge date after the dash.
    EXPECT_EQ(w.grdPatientList->TextMatrix(4, 3), "01/15/2030 - ");
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "mainwindow_patient_list").isEmpty());

    // The wait frame: centred over a disabled window, then parked again.
    w.ShowWaitFrame();
    EXPECT_TRUE(w.fraWait->isVisible());
    EXPECT_FALSE(w.isEnabled());
    EXPECT_LE(qAbs(w.fraWait->geometry().center().x() - w.width() / 2), 1);
    EXPECT_LE(qAbs(w.fraWait->geometry().center().y() - w.height() / 2), 1);
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "mainwindow_wait_frame").isEmpty());
    w.HideWaitFrame();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.fraWait->isVisible());
    EXPECT_EQ(w.fraWait->pos(), QPoint(eclaims::Twips(4080), eclaims::Twips(8280)));

    w.cmbPatientType->setCurrentIndex(1);
    w.LoadPatientList();
    EXPECT_EQ(listed(), (QStringList{"8800B"}));

    // A day without admissions: the header and one blank row, and no word.
    w.dtpAdmitted->setDate(kTestDay.addDays(1));
    w.LoadPatientList();
    EXPECT_EQ(w.grdPatientList->Rows(), 2);
    EXPECT_FALSE(ui().anyShown());
    EXPECT_FALSE(w.fraWait->isWaiting());
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(MainWindowList, NamesShowApostrophesAsGraveAccentsAndSuffixesOnlyUnderTheFlag) {
    frmEClaims& w = openWindow();
    searchTestDay();
    EXPECT_EQ(w.grdPatientList->TextMatrix(4, 2), "QXD`ANGELO, ANA CRUZ");
    EXPECT_EQ(w.grdPatientList->TextMatrix(3, 2), "QXCRUZ JR., PEDRO SANTOS");

    // A suffix typed into the first name moves behind the last name only while the patient's
    // has-suffix flag is set; otherwise it stays part of the name it was typed in.
    conn->Execute(
        "UPDATE PATIENT_DATA.tbmaster SET LastName = 'QXCRUZ', FirstName = 'PEDRO III' "
        "WHERE HospNum = 'T0004'");
    eclaims::gSuffixForPatient = true;
    eclaims::gPatientHasSuffix = false;
    searchTestDay();
    EXPECT_EQ(w.grdPatientList->TextMatrix(3, 2), "QXCRUZ, PEDRO III SANTOS");
    eclaims::gPatientHasSuffix = true;
    searchTestDay();
    EXPECT_EQ(w.grdPatientList->TextMatrix(3, 2), "QXCRUZ III, PEDRO SANTOS");
    EXPECT_EQ(listed().size(), 4);
}

TEST_F(MainWindowList, AdvancedSearchByNumberNamesAndHints) {
    frmEClaims& w = openWindow();
    searchTestDay();
    const QStringList day = listed();

    // Ticking enables the boxes, disables the date and puts the date back on today.
    w.dtpAdmitted->setDate(kTestDay.addDays(-5));
    w.chkByAdmNum->click();
    EXPECT_TRUE(w.AdvancedSearch());
    EXPECT_TRUE(w.txtAdmNumber->isEnabled());
    EXPECT_FALSE(w.dtpAdmitted->isEnabled());
    EXPECT_EQ(w.dtpAdmitted->date(), kTestDay);

    // Every box empty or showing its hint: nothing happens, the grid keeps its rows.
    w.LoadPatientList();
    EXPECT_EQ(listed(), day);
    w.ShowSearchHints();
    EXPECT_EQ(w.txtAdmNumber->text(), "(Id No./Last Name)");
    EXPECT_EQ(w.txtFirstName->text(), "(First Name)");
    EXPECT_EQ(w.txtMiddleName->text(), "(Middle Name)");
    EXPECT_EQ(w.txtFirstName->toolTip(), "(First Name)");
    w.LoadPatientList();
    EXPECT_EQ(listed(), day);

    // A box showing its hint is searched as empty text: the first name alone finds the patient.
    w.txtFirstName->setText("PEDRO");
    w.LoadPatientList();
    EXPECT_EQ(listed(), (QStringList{"880004"}));

    struct Case {
        QString key, first, middle;
        QStringList found;
    } cases[] = {
        {"880003", "", "", {"880003"}},  // an admission number
        {"QXB", "", "", {"880001"}},     // the start of a last name
        {"QX", "AN", "", {"880003"}},    // first name contains
        {"QX", "", "REY", {"880002"}},   // middle name starts with
        {"QX", "", "EYES", {}},          // ... and only starts
        {"QXOUT", "", "", {}},           // out-patients are the other type
    };
    for (const Case& c : cases) {
        w.txtAdmNumber->setText(c.key);
        w.txtFirstName->setText(c.first);
        w.txtMiddleName->setText(c.middle);
        w.LoadPatientList();
        EXPECT_EQ(listed(), c.found) << c.key << "/" << c.first << "/" << c.middle;
    }

    // Clearing empties the boxes and gives the date back.
    w.chkByAdmNum->click();
    EXPECT_FALSE(w.AdvancedSearch());
    EXPECT_EQ(w.txtAdmNumber->text(), "");
    EXPECT_EQ(w.txtMiddleName->text(), "");
    EXPECT_FALSE(w.txtFirstName->isEnabled());
    EXPECT_TRUE(w.dtpAdmitted->isEnabled());
}

TEST_F(MainWindowList, TypingIntoAHintReplacesItAndEnterSearches) {
    frmEClaims& w = openWindow();
    testsupport::showActive(w);
    w.chkByAdmNum->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.txtAdmNumber->hasFocus());
    // The focus showed the hints of all three boxes.
    EXPECT_EQ(w.txtAdmNumber->text(), "(Id No./Last Name)");
    EXPECT_TRUE(w.showsHint(frmEClaims::kMiddleNameBox));

    QTest::keyClicks(w.txtAdmNumber, "qxa");
    EXPECT_EQ(w.txtAdmNumber->text(), "QXA");  // the hint went, the letters are upper case
    QTest::keyClick(w.txtAdmNumber, Qt::Key_Return);
    EXPECT_EQ(listed(), (QStringList{"880002"}));
}

TEST_F(MainWindowList, ABoxTypedToReadLikeItsHintKeepsItsText) {
    frmEClaims& w = openWindow();
    testsupport::showActive(w);
    w.chkByAdmNum->click();
    w.txtFirstName->setFocus();
    QCoreApplication::processEvents();
    // The user's own text that happens to read like the hint is not the hint.
    w.txtFirstName->clear();
    QTest::keyClicks(w.txtFirstName, "(FIRST NAME)");
    w.txtFirstName->setText("(First Name)");
    EXPECT_FALSE(w.showsHint(frmEClaims::kFirstNameBox));
    w.txtFirstName->end(false);
    QTest::keyClick(w.txtFirstName, Qt::Key_X);
    EXPECT_EQ(w.txtFirstName->text(), "(First Name)X");
}

TEST_F(MainWindowList, EnterInTheAdmissionDateMovesToTheNextControl) {
    frmEClaims& w = openWindow();
    testsupport::showActive(w);
    w.dtpAdmitted->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(w.dtpAdmitted->currentSection(), QDateTimeEdit::MonthSection);
    QTest::keyClick(w.dtpAdmitted, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The search boxes are disabled outside advanced search, so the next control is the box.
    EXPECT_EQ(QApplication::focusWidget(), w.chkByAdmNum) << "not the picker's next section";
    EXPECT_EQ(w.dtpAdmitted->date(), kTestDay);
}

TEST_F(MainWindowList, SortOptionsAndTheirFallbackWithoutTheSearchCriteria) {
    // Without SearchCriteriaSwitch the options are hidden and the list is by last name, ascending.
    frmEClaims& w = openWindow();
    EXPECT_TRUE(w.frmSearchCriteria->isHidden());
    searchTestDay();
    EXPECT_EQ(listed(), (QStringList{"880002", "880001", "880004", "880003"}));
    closeWindow();

    turnOn(eclaims::SearchCriteriaSwitch);
    frmEClaims& shown = openWindow();
    EXPECT_FALSE(shown.frmSearchCriteria->isHidden());
    shown.optOrderBy[1]->setChecked(true);
    searchTestDay();
    EXPECT_EQ(listed(), (QStringList{"880003", "880004", "880001", "880002"}));
    EXPECT_FALSE(testsupport::saveScreenshot(&shown, "mainwindow_search_criteria").isEmpty());
    shown.optCriteria[1]->setChecked(true);  // first name, descending
    searchTestDay();
    EXPECT_EQ(listed(), (QStringList{"880004", "880001", "880002", "880003"}));
    shown.optCriteria[2]->setChecked(true);  // admission time, descending
    shown.optOrderBy[0]->setChecked(true);
    searchTestDay();
    EXPECT_EQ(listed(), (QStringList{"880001", "880002", "880003", "880004"}));
}

}  // namespace
