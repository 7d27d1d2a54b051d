// The data entry chooser as the main window opens it through its opener: claim form 2 through the
// claim data entry window, claim form 4 through the host's CF4 entry, and the whole way from the
// main window to a saved claim.

#include <QPointer>

#include "eclaims/dataentry/dataentry.h"
#include "eclaims/dataentry/gui/dataentry_fixture.h"
#include "eclaims/dataentry/gui/frmCfEntrySelection.h"
#include "eclaims/dataentry/gui/install.h"
#include "eclaims/shell/gui/mainwindow_fixture.h"

namespace {

using eclaims::frmCfEntrySelection;
using eclaims::frmDataEntry;
using testsupport::kAdmission;

// The chooser on screen, if one is.
frmCfEntrySelection* shownChooser() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<frmCfEntrySelection*>(w); c && c->isVisible()) return c;
    return nullptr;
}
bool goneAfterDeferredDeletes(const QPointer<frmCfEntrySelection>& chooser) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return chooser.isNull();
}

struct DataEntryChooser : testsupport::DataEntryFixture {
    void SetUp() override {
        DataEntryFixture::SetUp();
        eclaims::InstallDataEntryWindows();
    }
    void TearDown() override {
        eclaims::UninstallDataEntryWindows();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmCf4Entry" || qobject_cast<frmCfEntrySelection*>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DataEntryFixture::TearDown();
    }
    QPointer<frmCfEntrySelection> openChooser() {
        eclaims::DataEntrySelectionWindow.Open({"H1", kAdmission, "DELA CRUZ, ANA"});
        return shownChooser();
    }
};

TEST_F(DataEntryChooser, ClaimForm2OpensTheDataEntryModallyForTheAdmissionThenTheChooserUnloads) {
    QPointer<frmCfEntrySelection> chooser = openChooser();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(sandbox.modal().shownModeless(), QStringList{"frmCfEntrySelection"});
    EXPECT_EQ(chooser->windowTitle(), "Data Entry Selection");
    EXPECT_EQ(chooser->cmdAction[frmCfEntrySelection::kClaimForm2]->text(), "CLAIM FORM 2");
    EXPECT_EQ(chooser->cmdAction[frmCfEntrySelection::kClaimForm4]->text(), "CLAIM FORM 4");
    EXPECT_FALSE(testsupport::saveScreenshot(chooser, "dataentry_chooser").isEmpty());

    QString opened;
    bool chooserStillUp = false;
    testsupport::whenOpened<frmDataEntry>(sandbox, [&](frmDataEntry& w) {
        opened = w.HospNum() + "/" + w.idNum();
        chooserStillUp = shownChooser() != nullptr;
        w.cmdAction[frmDataEntry::kCancel]->click();
    });
    chooser->cmdAction[frmCfEntrySelection::kClaimForm2]->click();
    EXPECT_EQ(sandbox.modal().ran(), QStringList{"frmDataEntry"});
    EXPECT_EQ(opened, "H1/900001");
    EXPECT_TRUE(chooserStillUp) << "the chooser waits for the data entry";
    EXPECT_TRUE(goneAfterDeferredDeletes(chooser));
    EXPECT_TRUE(hospital.cf4Entry->recorded().isEmpty());
}

TEST_F(DataEntryChooser, ClaimForm4SetsTheHostsCf4EntryInOrderAndShowsItWithoutWaiting) {
    QPointer<frmCfEntrySelection> chooser = openChooser();
    ASSERT_TRUE(chooser);
    chooser->cmdAction[frmCfEntrySelection::kClaimForm4]->click();
    EXPECT_EQ(hospital.user->classLibrary().recorded(),
              (QStringList{"UseClasses=True", "InitWithDB", "clsCf4"}));
    // Two blanks before the dash; the admission number but not the hospital number.
    EXPECT_EQ(hospital.cf4Entry->recorded(),
              (QStringList{"idNum=900001", "StationID=vIdodev",
                           "Title=PhilHealth CF4 Entries  - DELA CRUZ, ANA ( 900001 )",
                           "nonmodal=True", "ShowEntry"}));
    EXPECT_FALSE(hospital.cf4Entry->recorded().join("|").contains("H1"));
    EXPECT_EQ(sandbox.modal().shownModeless(), (QStringList{"frmCfEntrySelection", "frmCf4Entry"}));
    EXPECT_TRUE(sandbox.modal().ran().isEmpty());
    QWidget* cf4 = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmCf4Entry" && w->isVisible()) cf4 = w;
    ASSERT_NE(cf4, nullptr);
    EXPECT_EQ(cf4->windowTitle(), "PhilHealth CF4 Entries  - DELA CRUZ, ANA ( 900001 )");
    EXPECT_TRUE(goneAfterDeferredDeletes(chooser));
    EXPECT_TRUE(cf4->isVisible()) << "the CF4 window stays open on its own";
}

struct DataEntryFromTheMainWindow : testsupport::MainWindowFixture {};

TEST_F(DataEntryFromTheMainWindow, DataEntryGoesThroughTheChooserToASavedClaim) {
    turnOn(eclaims::StandAloneSwitch);
    turnOn(eclaims::Cf4Switch);
    eclaims::gMedicare = hospital.medicare;
    eclaims::gDoctor = hospital.doctor;
    eclaims::gDoctorList = hospital.doctorList;
    conn->Execute("INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum) VALUES ('880001')");
    conn->Execute("INSERT INTO MEDICARE.tbMedPatient (IdNum, HospNum) VALUES ('880001', 'T0001')");
    const QString counter = scalar("SELECT TransNum FROM MEDICARE.tbMedIndexNumber");
    ASSERT_NE(counter, "<none>");

    eclaims::frmEClaims& w = openWindow();
    searchTestDay();
    selectAdmission("880001");
    bool saved = false;
    testsupport::whenOpened<frmDataEntry>(sandbox, [&](frmDataEntry& d) {
        EXPECT_EQ(d.txtPatInfo[2]->text(), "QXBAUTISTA");
        d.txtAdmDiagnosis->setText("FEVER");
        d.cmdAction[frmDataEntry::kSave]->click();
        saved = !d.isVisible();
    });
    w.cmdDataEntry->click();
    QPointer<frmCfEntrySelection> chooser = shownChooser();
    ASSERT_TRUE(chooser);
    chooser->cmdAction[frmCfEntrySelection::kClaimForm2]->click();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(goneAfterDeferredDeletes(chooser));
    EXPECT_EQ(scalar("SELECT Value FROM MEDICARE.tbHostClaimRecord WHERE IdNum = '880001' AND "
                     "Member = 'Diagnosis.AdmissionDiagnosis'"),
              "FEVER");
    EXPECT_EQ(scalar("SELECT TransmittalNum FROM MEDICARE.tbMedPatient WHERE IdNum = '880001'"),
              counter);
    EXPECT_FALSE(ui().anyShown());
}

}  // namespace
