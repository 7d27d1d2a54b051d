// The main window's actions: the windows each button opens with what it hands them, the
// missing selection, the patient-problem chooser, data entry, the rights, the feature switches,
// the closed-up layout, the XML submenu and leaving the module.

#include <QCloseEvent>
#include <QImage>

#include "eclaims/dataentry/dataentry.h"
#include "eclaims/documents/documents.h"
#include "eclaims/eligibility/eligibility.h"
#include "eclaims/shell/gui/mainwindow_fixture.h"
#include "eclaims/transmission/transmission.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/top_level_window.h"

namespace {

using eclaims::frmEClaims;
using platform::ui::Answer;
using platform::ui::Icon;
using testsupport::kTestDay;

struct MainWindowActions : testsupport::MainWindowFixture {
    void standInsForEveryClaimWindow() {
        windows.add(eclaims::EligibilityCheckWindow, [](const eclaims::EligibilityCheckInput& in) {
            return QVariantMap{{"PPCode", in.PPCode},
                               {"PPDescription", in.PPDescription},
                               {"IdNumber", in.IdNumber}};
        });
        windows.add(eclaims::VoucherDetailsWindow);
        windows.add(
            eclaims::DataEntrySelectionWindow, [](const eclaims::DataEntrySelectionInput& in) {
                return QVariantMap{
                    {"HospNum", in.HospNum}, {"idNum", in.idNum}, {"PatientName", in.PatientName}};
            });
        windows.add(eclaims::ClaimSubmissionWindow);
        windows.add(eclaims::ClaimsInquiryWindow);
        windows.add(eclaims::DataEntryWindow, [](const eclaims::DataEntryInput& in) {
            return QVariantMap{{"HospNum", in.HospNum}, {"idNum", in.idNum}};
        });
        windows.add<eclaims::SupportingDocumentsInput, eclaims::NoWindowData>(
            eclaims::SupportingDocumentsWindow, [](const eclaims::SupportingDocumentsInput& in) {
                return QVariantMap{{"PPCode", in.PPCode},
                                   {"PPDescription", in.PPDescription},
                                   {"HospNum", in.HospNum},
                                   {"idNum", in.idNum}};
            });
    }
    // The chooser answers `answer`; each opening is recorded with what it was given.
    void chooserAnswers(eclaims::ProblemSelectionResult answer) {
        eclaims::ProblemSelectionWindow.Install(
            [this, answer](const eclaims::ProblemSelectionInput& in) {
                QVariantList list;
                for (const eclaims::PatientProblem& p : in.Problems)
                    list << QVariantMap{{"PPCode", p.PPCode},
                                        {"ProblemDescription", p.ProblemDescription}};
                windows.openings.append({"frmProblemSelection",
                                         {{"SetPatientProblems", list},
                                          {"lblInfo_0", in.PatientName},
                                          {"lblInfo_1", in.ConfinementPeriod}}});
                return answer;
            });
    }
    // Two rows make a problem: one gives the code its description, the other ties the code to the
    // admission. Each call adds both, so using one code for two admissions would also enter its
    // description twice.
    void addProblem(const QString& idNum, const QString& code, const QString& description) {
        conn->Execute("INSERT INTO BUILD_FILE.tbPatientProblem (PPCode, Description) VALUES (?, ?)",
                      {code, description});
        conn->Execute(
            "INSERT INTO STATION.tbPatientProblem (IDNum, PPCode, StartDate) VALUES (?, ?, ?)",
            {idNum, code, QDateTime(kTestDay, QTime(8, 0))});
    }
    // The admission number is the sole column filled in; for data entry the existence of the row
    // is enough.
    void addEligibility(const QString& idNum) {
        conn->Execute("INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum) VALUES (?)", {idNum});
    }
};

TEST_F(MainWindowActions, EachButtonOpensItsWindowWithTheSelectedAdmission) {
    standInsForEveryClaimWindow();
    frmEClaims& w = openWindow();
    searchTestDay();
    selectAdmission("880001");

    w.cmdAction[frmEClaims::kEligibility]->click();
    // The problem fields are present but empty because the patient-problem switch is not turned on
    // here. The whole map is compared, so a field too many fails as well as a wrong one.
    EXPECT_EQ(windows.inOf("frmEligibilityCheck"),
              (QVariantMap{{"PPCode", ""}, {"PPDescription", ""}, {"IdNumber", "880001"}}));
    w.cmdAction[frmEClaims::kUploadDocuments]->click();
    EXPECT_EQ(
        windows.inOf("frmSupportingDocuments"),
        (QVariantMap{
            {"PPCode", ""}, {"PPDescription", ""}, {"HospNum", "T0001"}, {"idNum", "880001"}}));
    // Submission, inquiry and vouchers work on no admission: nothing is handed over.
    for (int i : {frmEClaims::kSubmission, frmEClaims::kInquiry, frmEClaims::kVouchers})
        w.cmdAction[size_t(i)]->click();
    EXPECT_EQ(windows.opened(), (QStringList{"frmEligibilityCheck", "frmSupportingDocuments",
                                             "frmElectronicClaimSubmission", "frmClaimsInquiry",
                                             "frmVoucherDetails"}));
    // The first two openings are the admission windows checked above; mid(2) leaves the three that
    // must have received nothing.
    for (const auto& o : windows.openings.mid(2)) EXPECT_TRUE(o.in.isEmpty()) << o.name;

    // The Services menu repeats the buttons.
    windows.openings.clear();
    // The items are triggered in the same order as the buttons were clicked, so the expected list
    // of names is the same. Clearing the openings first keeps the two rounds apart.
    for (QAction* item : {w.mnuCheckEligibility, w.mnuUploadDocs, w.mnuEClaimSubmit,
                          w.mnuClaimsInquiry, w.mnuVoucherDetails})
        item->trigger();
    EXPECT_EQ(windows.opened(), (QStringList{"frmEligibilityCheck", "frmSupportingDocuments",
                                             "frmElectronicClaimSubmission", "frmClaimsInquiry",
                                             "frmVoucherDetails"}));
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

TEST_F(MainWindowActions, WithoutASelectedRowOnlyTheAdmissionActionsRefuse) {
    standInsForEveryClaimWindow();
    frmEClaims& w = openWindow();
    searchTestDay();
    selectNothing();

    for (int i : {frmEClaims::kEligibility, frmEClaims::kUploadDocuments}) {
        // Messages are cleared in each round so that the count of one belongs to this click alone.
        ui().clear();
        w.cmdAction_Click(i);
        ASSERT_EQ(ui().shown().size(), 1) << i;
        EXPECT_EQ(ui().last().text, "Please select patient!");
        EXPECT_EQ(ui().last().icon, Icon::Information);
    }
    EXPECT_TRUE(windows.openings.isEmpty());
    for (int i : {frmEClaims::kSubmission, frmEClaims::kInquiry, frmEClaims::kVouchers})
        w.cmdAction_Click(i);
    EXPECT_EQ(windows.openings.size(), 3);

    // Eligibility without an admission goes on with an empty number; the documents still refuse.
    turnOn(eclaims::EligibilityWithoutAdmissionSwitch);
    windows.openings.clear();
    ui().clear();
    w.cmdAction_Click(frmEClaims::kEligibility);
    EXPECT_EQ(windows.opened(), (QStringList{"frmEligibilityCheck"}));
    EXPECT_EQ(windows.inOf("frmEligibilityCheck").value("IdNumber").toString(), "");
    w.cmdAction_Click(frmEClaims::kUploadDocuments);
    // The list is unchanged from the check before: the refused upload added no opening.
    EXPECT_EQ(windows.opened(), (QStringList{"frmEligibilityCheck"}));
    EXPECT_EQ(ui().last().text, "Please select patient!");
}

TEST_F(MainWindowActions, ThePatientProblemChosenGoesToTheEligibilityAndDocumentWindows) {
    turnOn(eclaims::PatientProblemSwitch);
    standInsForEveryClaimWindow();
    addProblem("880001", "PP01", "PNEUMONIA");
    addProblem("880001", "PP02", "DENGUE");
    // The chooser's answer is the second problem, so a window that simply took the first one in
    // the list would be caught.
    chooserAnswers({"PP02", "DENGUE"});
    frmEClaims& w = openWindow();
    searchTestDay();
    selectAdmission("880001");

    for (int i : {frmEClaims::kEligibility, frmEClaims::kUploadDocuments}) w.cmdAction_Click(i);
    // The chooser runs afresh for each of the two actions and before the window it serves; a
    // choice made for eligibility is not reused for the documents.
    EXPECT_EQ(windows.opened(), (QStringList{"frmProblemSelection", "frmEligibilityCheck",
                                             "frmProblemSelection", "frmSupportingDocuments"}));
    const QVariantMap chooser = windows.inOf("frmProblemSelection");
    // The name is put together as last name, comma, first and middle name. The period runs from
    // the admission on 01/15 to the discharge, which the fixture sets three days later, on 01/18.
    EXPECT_EQ(chooser.value("lblInfo_0").toString(), "QXBAUTISTA, MARIA LOPEZ");
    EXPECT_EQ(chooser.value("lblInfo_1").toString(), "01/15/2030 - 01/18/2030");
    const QVariantList problems = chooser.value("SetPatientProblems").toList();
    ASSERT_EQ(problems.size(), 2);
    EXPECT_EQ(problems[1].toMap().value("PPCode").toString(), "PP02");
    EXPECT_EQ(problems[1].toMap().value("ProblemDescription").toString(), "DENGUE");
    EXPECT_EQ(windows.inOf("frmEligibilityCheck").value("PPCode").toString(), "PP02");
    EXPECT_EQ(windows.inOf("frmSupportingDocuments").value("PPDescription").toString(), "DENGUE");

    // An admission without problems skips the chooser; the submission never asks for one.
    windows.openings.clear();
    // Both problems were entered for 880001, so this admission has none although the switch is
    // still on.
    selectAdmission("880002");
    w.cmdAction_Click(frmEClaims::kEligibility);
    w.cmdAction_Click(frmEClaims::kSubmission);
    EXPECT_EQ(windows.opened(),
              (QStringList{"frmEligibilityCheck", "frmElectronicClaimSubmission"}));
    EXPECT_EQ(windows.inOf("frmEligibilityCheck").value("PPCode").toString(), "");
}

TEST_F(MainWindowActions, AChooserClosedWithoutAChoiceLeavesTheProblemEmpty) {
    turnOn(eclaims::PatientProblemSwitch);
    standInsForEveryClaimWindow();
    addProblem("880003", "PP01", "PNEUMONIA");
    // An empty result is what closing without a choice returns. The document window still opens,
    // with empty problem fields, so the choice is optional and does not cancel the action.
    chooserAnswers({});
    frmEClaims& w = openWindow();
    searchTestDay();
    selectAdmission("880003");
    w.cmdAction_Click(frmEClaims::kUploadDocuments);
    EXPECT_EQ(
        windows.inOf("frmSupportingDocuments"),
        (QVariantMap{
            {"PPCode", ""}, {"PPDescription", ""}, {"HospNum", "T0003"}, {"idNum", "880003"}}));
}

TEST_F(MainWindowActions, DataEntryNeedsARowAndAnEligibilityRecordThenOpensByTheCf4Switch) {
    turnOn(eclaims::StandAloneSwitch);
    standInsForEveryClaimWindow();
    frmEClaims& w = openWindow();
    searchTestDay();

    // The conditions are met one at a time, in the order they are checked: first no row, then a
    // row without an eligibility record, then both. The steps also take turns between the button,
    // the menu item and the handler, which must behave alike.
    selectNothing();
    w.cmdDataEntry->click();
    EXPECT_EQ(ui().last().text, "Please select patient!");
    selectAdmission("880004");
    w.mnuDataEntry->trigger();
    EXPECT_EQ(ui().last().text, "No Member Eligibility Data Found!");
    EXPECT_EQ(ui().last().icon, Icon::Information);
    EXPECT_TRUE(windows.openings.isEmpty());

    // The record is added while the window is open and the row stays selected, so the look-up has
    // to happen at the click and not when the row is chosen.
    addEligibility("880004");
    w.cmdDataEntry_Click();
    EXPECT_EQ(windows.opened(), (QStringList{"frmDataEntry"}));
    EXPECT_EQ(windows.inOf("frmDataEntry"),
              (QVariantMap{{"HospNum", "T0004"}, {"idNum", "880004"}}));

    // With this switch off the click opened frmDataEntry; with it on, the same click on the same
    // row opens frmCfEntrySelection, which is also given the patient's name.
    turnOn(eclaims::Cf4Switch);
    w.cmdDataEntry_Click();
    EXPECT_EQ(windows.inOf("frmCfEntrySelection"),
              (QVariantMap{{"HospNum", "T0004"},
                           {"idNum", "880004"},
                           {"PatientName", "QXCRUZ JR., PEDRO SANTOS"}}));
}

TEST_F(MainWindowActions, RightsEnableAndDisableTheButtonsWithTheirMenuItems) {
    // The menu items are held as pointers to members, so the table can be built before a window
    // exists and be applied to it later.
    const struct {
        const char* right;
        int button;
        QAction* frmEClaims::*item;
    } gated[] = {
        {eclaims::EligibilityCheckRight, frmEClaims::kEligibility,
         &frmEClaims::mnuCheckEligibility},
        {eclaims::DocumentUploadRight, frmEClaims::kUploadDocuments, &frmEClaims::mnuUploadDocs},
        {eclaims::ClaimSubmissionRight, frmEClaims::kSubmission, &frmEClaims::mnuEClaimSubmit},
        {eclaims::ClaimsInquiryRight, frmEClaims::kInquiry, &frmEClaims::mnuClaimsInquiry},
        {eclaims::VoucherDetailsRight, frmEClaims::kVouchers, &frmEClaims::mnuVoucherDetails},
    };
    // Alternate grants, then their opposite once the rights are applied again.
    for (size_t i = 0; i < std::size(gated); ++i) grant(gated[i].right, i % 2 == 0);
    frmEClaims& w = openWindow();
    for (size_t i = 0; i < std::size(gated); ++i) {
        EXPECT_EQ(w.cmdAction[size_t(gated[i].button)]->isEnabled(), i % 2 == 0) << gated[i].right;
        EXPECT_EQ((w.*gated[i].item)->isEnabled(), i % 2 == 0) << gated[i].right;
    }
    for (size_t i = 0; i < std::size(gated); ++i) grant(gated[i].right, i % 2 != 0);
    // The rows have just been reversed under the open window, and this call brings its controls in
    // line. Since each entry flips, it must be able to enable as well as disable: entry 0 goes
    // from on to off, entry 1 from off to on.
    w.ApplyUserAccess();
    for (size_t i = 0; i < std::size(gated); ++i) {
        EXPECT_EQ(w.cmdAction[size_t(gated[i].button)]->isEnabled(), i % 2 != 0) << gated[i].right;
        EXPECT_EQ((w.*gated[i].item)->isEnabled(), i % 2 != 0) << gated[i].right;
    }
    // No right gates Exit, Data Entry or the other menus.
    EXPECT_TRUE(w.cmdAction[frmEClaims::kExit]->isEnabled());
    EXPECT_TRUE(w.cmdDataEntry->isEnabled());
    EXPECT_TRUE(w.mnuSystemSettings->isEnabled());
    EXPECT_TRUE(w.mnuExit->isEnabled());
}

TEST_F(MainWindowActions, FeatureSwitchesShowTheirItems) {
    // Actions are asked isVisible, and a submenu is asked through its menuAction. Widgets are
    // asked isHidden, which reports their own state, whereas isVisible would also depend on the
    // windows around them.
    const struct {
        const char* id;
        std::function<bool(frmEClaims&)> shown;
    } cases[] = {
        {eclaims::PatientRegistrationSwitch,
         [](frmEClaims& w) { return w.mnuPatientRegistration->isVisible(); }},
        {eclaims::StandAloneSwitch,
         [](frmEClaims& w) { return w.mnuDataEntry->isVisible() && !w.cmdDataEntry->isHidden(); }},
        {eclaims::FormsMenuSwitch,
         [](frmEClaims& w) { return w.mnuForms->menuAction()->isVisible(); }},
        {eclaims::SearchCriteriaSwitch,
         [](frmEClaims& w) { return !w.frmSearchCriteria->isHidden(); }},
        {eclaims::DashboardSwitch, [](frmEClaims& w) { return w.mnuDashboard->isVisible(); }},
        {eclaims::ClaimSummaryUploadSwitch,
         [](frmEClaims& w) { return w.mnuClaimSummaryUpload->isVisible(); }},
        {eclaims::ImportEClaimsXmlSwitch,
         [](frmEClaims& w) { return w.mnuImportClaimsXml->isVisible(); }},
        {eclaims::SearchHospitalSwitch,
         [](frmEClaims& w) { return w.mnuCheckHospital->isVisible(); }},
        {eclaims::UnpaidClaimsSwitch, [](frmEClaims& w) { return w.mnuUnPaidClaims->isVisible(); }},
        {eclaims::SearchCaseRatesSwitch,
         [](frmEClaims& w) { return w.mnuSearchCaseRates->isVisible(); }},
    };
    // This reference must not be used after closeWindow below, which destroys the window. A second
    // one is then opened so that the switches are read by a fresh load.
    frmEClaims& off = openWindow();
    for (const auto& c : cases) EXPECT_FALSE(c.shown(off)) << c.id;
    EXPECT_FALSE(off.mnuXml->menuAction()->isVisible());
    closeWindow();

    for (const auto& c : cases) turnOn(c.id);
    // Turned on in addition to the table, so that the XML menu staying hidden below is due to the
    // missing row and not to a switch that is off.
    turnOn(eclaims::Cf4Switch);
    frmEClaims& on = openWindow();
    for (const auto& c : cases) EXPECT_TRUE(c.shown(on)) << c.id;
    EXPECT_FALSE(on.mnuXml->menuAction()->isVisible());  // until a row says otherwise
    // Always there.
    for (QAction* a :
         {on.mnuCheckEligibility, on.mnuUploadDocs, on.mnuEClaimSubmit, on.mnuClaimsInquiry,
          on.mnuVoucherDetails, on.mnuExit, on.mnuSystemSettings, on.mnuDocAccreditation,
          on.mnuPecwsStatus, on.mnuPingPhicServer, on.mnuClaimsMonitory})
        EXPECT_TRUE(a->isVisible()) << a->objectName();
}

TEST_F(MainWindowActions, WithoutTheStandAloneSwitchTheButtonColumnClosesUp) {
    // Top and height in pixels, against the twips they are designed in.
    using eclaims::Twips;
    // Positions are relative to the button's own parent, in pixels. The design values are
    // converted one by one, so the lists compare without any tolerance.
    auto at = [](QWidget* c) { return QList<int>{c->y(), c->height()}; };
    auto twips = [](int top, int height) { return QList<int>{Twips(top), Twips(height)}; };
    turnOn(eclaims::StandAloneSwitch);
    frmEClaims& designed = openWindow();
    EXPECT_EQ(at(designed.cmdAction[frmEClaims::kEligibility]), twips(240, 975));
    EXPECT_EQ(at(designed.cmdDataEntry), twips(1320, 975));
    EXPECT_EQ(at(designed.cmdAction[frmEClaims::kUploadDocuments]), twips(2400, 975));
    EXPECT_EQ(at(designed.cmdAction[frmEClaims::kSubmission]), twips(3480, 975));
    EXPECT_EQ(at(designed.cmdAction[frmEClaims::kInquiry]), twips(4560, 975));
    EXPECT_EQ(at(designed.cmdAction[frmEClaims::kVouchers]), twips(5640, 975));
    EXPECT_EQ(at(designed.cmdAction[frmEClaims::kExit]), twips(6960, 615));
    EXPECT_EQ(designed.cmdAction[0]->width(), Twips(1815));
    EXPECT_EQ(designed.fraPatientList->height(), Twips(7695));
    EXPECT_EQ(designed.fraActions->height(), Twips(7695));
    EXPECT_EQ(designed.grdPatientList->height(), Twips(6225));
    // Kept as a plain number because this window is gone by the time the closed-up one is measured
    // against it.
    const int designedHeight = designed.height();
    // The picture of the stand-alone window: the Data Entry button drawn where it was designed,
    // between Member Eligibility and Upload Documents.
    searchTestDay();
    const QString standalone = testsupport::saveScreenshot(&designed, "frmEClaims_standalone");
    ASSERT_FALSE(standalone.isEmpty());
    // Both images are brought to the same pixel format, so that comparing them compares the
    // pixels.
    const QImage picture = QImage(standalone).convertToFormat(QImage::Format_RGB32);
    // Equal sizes mean one picture pixel for each widget pixel, which the cut-outs below need:
    // they use widget coordinates directly on the picture.
    EXPECT_EQ(picture.size(), designed.size());
    for (QPushButton* b : {designed.cmdAction[frmEClaims::kEligibility], designed.cmdDataEntry,
                           designed.cmdAction[frmEClaims::kUploadDocuments]}) {
        // The button's position is relative to its parent, but the picture shows the whole window,
        // so it is mapped to window coordinates first.
        const QRect at(b->mapTo(&designed, QPoint(0, 0)), b->size());
        QImage drawn(b->size(), QImage::Format_RGB32);
        // The render call below leaves out the window background, so the image is first filled
        // with the parent's colour. Otherwise it would start with undefined pixels.
        drawn.fill(b->parentWidget()->palette().color(QPalette::Window));
        b->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        // The face and caption; the rounded corners blend into the frame behind them.
        const QRect face = QRect(QPoint(0, 0), b->size()).adjusted(3, 3, -3, -3);
        EXPECT_EQ(picture.copy(at).copy(face), drawn.copy(face)) << b->objectName();
    }
    EXPECT_EQ(designed.cmdDataEntry->text(), "Data Entry");
    // Each button's bottom edge must lie above the top of the next, so the three do not overlap.
    EXPECT_LT(designed.cmdAction[frmEClaims::kEligibility]->geometry().bottom(),
              designed.cmdDataEntry->y());
    EXPECT_LT(designed.cmdDataEntry->geometry().bottom(),
              designed.cmdAction[frmEClaims::kUploadDocuments]->y());
    closeWindow();

    // Without any settings rows the switch turned on earlier is off again. The reload makes the
    // program take up the changed table before the next window loads.
    conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings");
    reloadSwitches();
    frmEClaims& closed = openWindow();
    searchTestDay();
    EXPECT_TRUE(closed.cmdDataEntry->isHidden());
    // Eligibility stays put, and the four buttons below the gap each move up by one step of 1080
    // twips, as Submission does from 3480 to 2400. Exit moves by 860, from 6960 to 6100. The
    // frames and the grid each lose 840, as in 7695 to 6855 and 6225 to 5385.
    EXPECT_EQ(at(closed.cmdAction[frmEClaims::kEligibility]), twips(240, 975));
    EXPECT_EQ(at(closed.cmdAction[frmEClaims::kUploadDocuments]), twips(1320, 975));
    EXPECT_EQ(at(closed.cmdAction[frmEClaims::kSubmission]), twips(2400, 975));
    EXPECT_EQ(at(closed.cmdAction[frmEClaims::kInquiry]), twips(3480, 975));
    EXPECT_EQ(at(closed.cmdAction[frmEClaims::kVouchers]), twips(4560, 975));
    EXPECT_EQ(at(closed.cmdAction[frmEClaims::kExit]), twips(6100, 615));
    EXPECT_EQ(closed.fraPatientList->height(), Twips(6855));
    EXPECT_EQ(closed.fraActions->height(), Twips(6855));
    EXPECT_EQ(closed.grdPatientList->height(), Twips(5385));
    // The two heights are converted first and then subtracted. Twips(840) could differ by a pixel,
    // because each conversion ends in a whole number.
    EXPECT_EQ(designedHeight - closed.height(), Twips(7695) - Twips(6855));
    // Every button still lies inside its frame.
    for (QPushButton* b : closed.cmdAction)
        EXPECT_LE(b->geometry().bottom(), closed.fraActions->height()) << b->objectName();
    // Today's default window beside it.
    const QString closedUp = testsupport::saveScreenshot(&closed, "frmEClaims");
    ASSERT_FALSE(closedUp.isEmpty());
    EXPECT_EQ(QImage(closedUp).height(), designedHeight - (Twips(7695) - Twips(6855)));
}

TEST_F(MainWindowActions, TabGoesThroughTheControlsInTheirDesignedOrder) {
    turnOn(eclaims::StandAloneSwitch);
    turnOn(eclaims::SearchCriteriaSwitch);
    frmEClaims& w = openWindow();
    const QStringList designed{"cmbPatientType", "cmdDisplay",     "dtpAdmitted", "txtAdmNumber",
                               "txtFirstName",   "txtMiddleName",  "chkByAdmNum", "optCriteria_0",
                               "optOrderBy_0",   "grdPatientList", "cmdAction_0", "cmdDataEntry",
                               "cmdAction_1",    "cmdAction_2",    "cmdAction_3", "cmdAction_5",
                               "cmdAction_4"};
    // One round of the focus chain from the first control, the designed stops in the order met.
    QStringList met;
    QWidget* at = w.cmbPatientType;
    // The focus chain is a ring, so the walk ends on coming back to the first control; testing at
    // the end lets it take its first step. Widgets outside the list are passed over, and a listed
    // control that is never met leaves the result too short to match.
    do {
        if (designed.contains(at->objectName()) && !met.contains(at->objectName()))
            met << at->objectName();
        at = at->nextInFocusChain();
    } while (at != w.cmbPatientType);
    EXPECT_EQ(met, designed);
}

TEST_F(MainWindowActions, TheXmlMenuFollowsTheCurrentRowsAdmissionDate) {
    turnOn(eclaims::Cf4Switch);
    turnOn(eclaims::EsoaSwitch);
    // With these dates an admission on the 15th falls under the CF4 rule but not yet under the
    // eSOA rule, which starts on the 16th. The extra admission on the 14th falls under neither.
    eclaims::gCf4RequiredFrom = kTestDay;  // admissions of the day itself are later
    eclaims::gEsoaRequiredFrom = kTestDay.addDays(1);
    admit("T0009", "870001", "QXEARLY", "ROSA", "DIAZ",
          QDateTime(kTestDay.addDays(-1), QTime(9, 0)), QDateTime());
    frmEClaims& w = openWindow();
    auto xmlShown = [&] { return w.mnuXml->menuAction()->isVisible(); };

    searchTestDay();  // the first admission of the day becomes the current row
    EXPECT_TRUE(xmlShown());
    EXPECT_FALSE(w.mnuESOA->isVisible());
    EXPECT_TRUE(w.mnuCf4Xml->isVisible());  // never hidden by itself

    // A search that brings an earlier admission to the current row hides the menu again, so no
    // export acts on an admission it was not offered for.
    w.dtpAdmitted->setDate(kTestDay.addDays(-1));
    w.LoadPatientList();
    // value(0) gives an empty string for an empty list, so a search that finds nothing fails this
    // check instead of reading past the end.
    EXPECT_EQ(listed().value(0), "870001");
    EXPECT_FALSE(xmlShown());
    searchTestDay();
    selectAdmission("880003");
    EXPECT_TRUE(xmlShown());
    // The blank last row has no admission date, so the menu must go even though the row before it
    // showed it.
    selectNothing();
    EXPECT_FALSE(xmlShown());

    // With the eSOA start date never set, every admission whose date is known gets ESOA.
    eclaims::gEsoaRequiredFrom = QDate();
    selectAdmission("880002");
    EXPECT_TRUE(w.mnuESOA->isVisible());
}

TEST_F(MainWindowActions, ExitAsksAndOnYesClosesTheHostWindowToo) {
    // The host window is found by its title alone, so a plain widget carrying that title can take
    // its place.
    QWidget host;
    host.setWindowTitle(frmEClaims::kHostWindowTitle);
    host.show();
    frmEClaims& w = openWindow();

    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled.
    ui().queueAnswer(Answer::No);
    w.cmdAction[frmEClaims::kExit]->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "Are you sure you want to exit?");
    EXPECT_EQ(ui().last().icon, Icon::Question);
    EXPECT_EQ(ui().last().buttons, platform::ui::Buttons::YesNo);
    // The fixture's guarded pointer turns null when the window is destroyed, so this tells a
    // window that still exists from one that has merely been hidden.
    EXPECT_TRUE(window);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(host.isVisible());

    ui().queueAnswer(Answer::Yes);
    w.mnuExit->trigger();
    // Deferred deletions are not carried out by processEvents, so they are sent explicitly. After
    // this the reference w is dead, and the checks go through the guarded pointer and exists().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window);  // unloaded
    EXPECT_FALSE(eclaims::frmEClaims::exists());
    EXPECT_FALSE(host.isVisible());
    // The two questions make up the whole count: with the host window found, no further message
    // appears.
    EXPECT_EQ(ui().shown().size(), 2);
}

TEST_F(MainWindowActions, ExitWithoutTheHostWindowSaysSoAndStillUnloads) {
    frmEClaims& w = openWindow();
    // Makes sure no window with the host's title is left open, since the test depends on the
    // search for it finding nothing.
    ASSERT_EQ(platform::ui::findTopLevelWindow(frmEClaims::kHostWindowTitle), nullptr);
    ui().queueAnswer(Answer::Yes);
    w.cmdAction_Click(frmEClaims::kExit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    // The first message is the question and the second reports the missing host window. It comes
    // without an icon, and the window has still been destroyed.
    ASSERT_EQ(ui().shown().size(), 2);
    EXPECT_EQ(ui().last().text, "Error finding target window handle");
    EXPECT_EQ(ui().last().icon, Icon::None);
}

TEST_F(MainWindowActions, TheCloseBoxAsksTheSameQuestion) {
    frmEClaims& w = openWindow();
    ui().queueAnswer(Answer::No);
    // close() returns false when the window turns the close event down, which is how the answer No
    // reaches the caller.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ui().last().text, "Are you sure you want to exit?");
}

}  // namespace
