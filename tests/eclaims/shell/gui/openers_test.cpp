// The entry class's window openers and doctor look-ups, as the host calls them after
// Initialize.

#include <QScopeGuard>

#include <QApplication>

#include "eclaims/claimdoc/claimdoc_windows.h"
#include "eclaims/documents/documents.h"
#include "eclaims/eligibility/eligibility.h"
#include "eclaims/shell/clsEClaims.h"
#include "eclaims/shell/gui/frmEClaimSettings.h"
#include "eclaims/shell/gui/install.h"
#include "eclaims/shell/gui/mainwindow_fixture.h"
#include "eclaims/shell/shell.h"
#include "eclaims/transmission/transmission.h"
#include "eclaims/webservice/gui/frmCaseRateSearch.h"
#include "eclaims/webservice/gui/person_number_window.h"

namespace {

using eclaims::clsEClaims;
using eclaims::frmEClaims;

struct Openers : testsupport::MainWindowFixture {
    clsEClaims module;
    void SetUp() override { MainWindowFixture::SetUp(); }
    // An opened main window is no longer the held instance, so it is looked up among the top-level
    // widgets and handed to the fixture's pointer before the base TearDown runs. The module's
    // openers are uninstalled last, once the windows have been dealt with.
    void TearDown() override {
        // The main window an opener left open on its own.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<frmEClaims*>(w)) window = main;
        testsupport::releaseLookupWindows();
        MainWindowFixture::TearDown();
        eclaims::UninstallModuleWindows();
    }
    QString notInstalled(const char* name) { return eclaims::WindowNotInstalledMessage(name); }
    // A stand-in behind the XML window's opener that records what each opening was given.
    QList<eclaims::XmlGeneratorInput> xmlOpenings;
    // The installed function keeps a pointer to this fixture, so it must not be called after the
    // test object is gone. It returns at once, which lets a test call the opener without a real
    // window running.
    void standInXmlWindow() {
        eclaims::XmlGeneratorWindow.Install([this](const eclaims::XmlGeneratorInput& in) {
            xmlOpenings << in;
            return eclaims::NoWindowData{};
        });
    }
};

TEST_F(Openers, EachClaimWindowNotYetInstalledSaysSo) {
    // Under the dashboard switch a missing dashboard is skipped and the main window still opens.
    eclaims::DashboardWindow.Uninstall();
    turnOn(eclaims::DashboardSwitch);
    // The dashboard is tried only when this view is stored; with another one the missing opener
    // would not be reached and there would be no message to check.
    eclaims::gShell->RegWrite(eclaims::kFormStateKey, "DASHBOARD");
    // Drops earlier messages, so that the last one shown must come from the call below.
    ui().clear();
    module.OpeneClaims();
    EXPECT_EQ(ui().last().text, notInstalled("frmDashBoard"));
    EXPECT_EQ(sandbox.modal().shownModeless(), (QStringList{"frmEClaims"}));
}

TEST_F(Openers, TheOpenersHandTheirWindowsWhatTheHostGave) {
    // The function turns the window's input into the map that inOf() gives back later. The windows
    // added without one are recorded with an empty map.
    windows.add<eclaims::SupportingDocumentsInput, eclaims::NoWindowData>(
        eclaims::SupportingDocumentsWindow, [](const eclaims::SupportingDocumentsInput& in) {
            return QVariantMap{{"idNum", in.idNum}};
        });
    windows.add(eclaims::VoucherDetailsWindow);
    windows.add(eclaims::ClaimSubmissionWindow);
    windows.add(eclaims::ClaimsInquiryWindow);
    standInXmlWindow();
    module.OpenSupportingDocuments("880001");
    module.OpenVoucherDetails();
    module.OpenElectronicClaimSubmission();
    module.OpenClaimStatus();
    // The blanks round the member type must not matter: " 2 " reaches the window as the number 2,
    // while the date is passed on as the text it was.
    module.OpeneClaimsXMLGenerator(" 2 ", "01/31/2030");
    EXPECT_EQ(windows.opened(), (QStringList{"frmSupportingDocuments", "frmVoucherDetails",
                                             "frmElectronicClaimSubmission", "frmClaimsInquiry"}));
    EXPECT_EQ(windows.inOf("frmSupportingDocuments"), (QVariantMap{{"idNum", "880001"}}));
    EXPECT_TRUE(windows.inOf("frmVoucherDetails").isEmpty());
    ASSERT_EQ(xmlOpenings.size(), 1);
    EXPECT_EQ(xmlOpenings[0].MedicType, 2);
    EXPECT_EQ(xmlOpenings[0].transDate, "01/31/2030");
    EXPECT_FALSE(xmlOpenings[0].LinkedMode);
    EXPECT_FALSE(ui().anyShown());
}

// Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is -32768 to
// 32767, both ends included; 32768 and 1e6 are numbers beyond it and throw Overflow, while "abc"
// and the empty text are no numbers and throw Type mismatch. The error is thrown before the opener
// is reached, so a refused text leaves no opening recorded.
TEST_F(Openers, TheMemberTypeIsReadAsASixteenBitNumberBeforeTheXmlWindowOpens) {
    standInXmlWindow();
    const struct {
        const char* text;
        int value;  // -1000000: refused
        const char* error;
    } cases[] = {
        {"3", 3, ""},
        {"2.5", 2, ""},
        {"3.5", 4, ""},
        {"-32768", -32768, ""},
        {"32767", 32767, ""},
        {"32768", -1000000, "Overflow"},
        {"1e6", -1000000, "Overflow"},
        {"abc", -1000000, "Type mismatch"},
        {"", -1000000, "Type mismatch"},
    };
    for (const auto& c : cases) {
        xmlOpenings.clear();
        // The marker lies far outside the sixteen-bit range, so it cannot be confused with a value
        // the conversion may give.
        if (c.value == -1000000) {
            try {
                module.OpeneClaimsXMLGenerator(c.text, "01/31/2030");
                // Reached only when nothing was thrown. Without it, an accepted text would skip
                // the check of the error message in the catch.
                ADD_FAILURE() << "accepted " << c.text;
            } catch (const eclaims::AutomationError& e) {
                EXPECT_STREQ(e.what(), c.error) << c.text;
            }
            EXPECT_TRUE(xmlOpenings.isEmpty()) << c.text;
        } else {
            module.OpeneClaimsXMLGenerator(c.text, "01/31/2030");
            ASSERT_EQ(xmlOpenings.size(), 1) << c.text;
            EXPECT_EQ(xmlOpenings[0].MedicType, c.value) << c.text;
        }
    }
}

TEST_F(Openers, EligibilityWithoutAnAdmissionRegistersThePatientFirst) {
    QStringList eligibility;  // the admission of each opening of the eligibility window
    eclaims::EligibilityCheckWindow.Install([&](const eclaims::EligibilityCheckInput& in) {
        eligibility << in.IdNumber;
        return eclaims::NoWindowData{};
    });
    const auto uninstall = qScopeGuard([] { eclaims::EligibilityCheckWindow.Uninstall(); });
    int registrations = 0;
    QString registered;
    // The result is read from the variable at the moment of the call, so the steps below change
    // the outcome by assigning to it and need not install the window again. An empty admission
    // stands for a cancelled registration.
    eclaims::PatientRegistrationWindow.Install([&](const eclaims::NoWindowData&) {
        ++registrations;
        return eclaims::PatientRegistrationResult{registered};
    });
    const auto uninstallRegistration =
        qScopeGuard([] { eclaims::PatientRegistrationWindow.Uninstall(); });
    registered = "880010";
    module.OpenEligibilityCheck();
    EXPECT_EQ(registrations, 1);
    EXPECT_EQ(eligibility, (QStringList{"880010"}));

    // Registration cancelled: no eligibility window.
    registered = "";
    eligibility.clear();
    module.OpenEligibilityCheck("");
    EXPECT_EQ(registrations, 2);
    EXPECT_TRUE(eligibility.isEmpty());
    // An admission given skips the registration.
    module.OpenEligibilityCheck("880002");
    EXPECT_EQ(registrations, 2);
    EXPECT_EQ(eligibility, (QStringList{"880002"}));
    // AddPatient goes through the same registration opener, hence the third registration.
    module.AddPatient();
    EXPECT_EQ(registrations, 3);
}

TEST_F(Openers, OpeneClaimsShowsTheMainWindowAndTheDashboardByTheStoredView) {
    // Without the dashboard switch the stored view is neither read nor written.
    module.OpeneClaims();
    EXPECT_EQ(sandbox.modal().shownModeless(), (QStringList{"frmEClaims"}));
    EXPECT_FALSE(frmEClaims::exists());  // released, and open on its own
    QWidget* shown = nullptr;
    // The class no longer holds the window, so the list of top-level widgets is the way to find
    // it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmEClaims*>(w) && w->isVisible()) shown = w;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(static_cast<frmEClaims*>(shown)->isLoaded());
    // An invalid value means that the key is absent, so not even an empty view was written.
    EXPECT_FALSE(
        platform::os::userSetting(eclaims::kFormStateSection, eclaims::kFormStateKey).isValid());

    turnOn(eclaims::DashboardSwitch);
    windows.add(eclaims::DashboardWindow);
    windows.add(eclaims::MainWindow);
    // The stored text is compared exactly: DASHBOARD opens the dashboard ahead of the main window,
    // while "Dashboard" opens the main window alone. An empty view is replaced by SERVICES; a view
    // that is not empty stays as it was, even one that is not recognised.
    const struct {
        QString stored;
        QStringList opened;
        QString after;
    } cases[] = {
        {"", {"frmEClaims"}, "SERVICES"},
        {"DASHBOARD", {"frmDashBoard", "frmEClaims"}, "DASHBOARD"},
        {"Dashboard", {"frmEClaims"}, "Dashboard"},
        {"SERVICES", {"frmEClaims"}, "SERVICES"},
    };
    for (const auto& c : cases) {
        eclaims::gShell->RegWrite(eclaims::kFormStateKey, c.stored);
        windows.openings.clear();
        module.OpeneClaims();
        EXPECT_EQ(windows.opened(), c.opened) << c.stored;
        EXPECT_EQ(eclaims::gShell->RegRead(eclaims::kFormStateKey), c.after) << c.stored;
    }
}

// Loading throws without a user, and OpeneClaims lets the error through to its caller. The window
// that failed must not stay behind as the held instance, or the next opening would meet it half
// loaded. The second call, with the user back, shows that a failure does not block later openings.
TEST_F(Openers, AMainWindowThatFailsToLoadReachesTheHostAndIsNotKept) {
    eclaims::gQueltaUser.reset();  // a host that handed over no user
    EXPECT_THROW(module.OpeneClaims(), eclaims::AutomationError);
    EXPECT_TRUE(sandbox.modal().shownModeless().isEmpty());
    EXPECT_FALSE(frmEClaims::exists());

    eclaims::gQueltaUser = hospital.user;
    module.OpeneClaims();
    EXPECT_EQ(sandbox.modal().shownModeless(), (QStringList{"frmEClaims"}));
}

// A refusal is silent: no window and no message. When the user is allowed, the window runs modally
// and is already released when the call returns.
TEST_F(Openers, SettingsOpenOnlyForAUserTheHostLetsChangeThem) {
    hospital.user->setCheckusersettings(false);
    module.OpenEClaimSettings();
    EXPECT_TRUE(sandbox.modal().ran().isEmpty());
    EXPECT_FALSE(ui().anyShown());

    hospital.user->setCheckusersettings(true);
    module.OpenEClaimSettings();
    EXPECT_EQ(sandbox.modal().ran(), (QStringList{"frmEClaimSettings"}));
    EXPECT_FALSE(eclaims::frmEClaimSettings::exists());
}

TEST_F(Openers, CaseRateSearchOpensWithTheSearchGivenAndAnswersTheChosenLine) {
    using eclaims::frmCaseRateSearch;
    // Neither start value is one the window is expected to show, so the checks below also prove
    // that the function ran.
    int checkedOption = -1;
    QString keywords = "?";
    // The controls can be read only while the window is up, because the opener releases it before
    // returning.
    sandbox.modal().onRun("frmCaseRateSearch", [&](QWidget* widget) {
        auto* w = static_cast<frmCaseRateSearch*>(widget);
        for (int i = 0; i < 3; ++i)
            if (w->optSearchBy[size_t(i)]->isChecked()) checkedOption = i;
        keywords = w->txtValue->text();
    });
    const QStringList nothing = module.OpenCaseRateSearch();
    EXPECT_EQ(checkedOption, 0);
    EXPECT_EQ(keywords, "");
    // Closing without a choice still answers a list of the full length, filled with empty texts,
    // so a caller can read each position without checking the size first.
    EXPECT_EQ(nothing, QStringList(eclaims::kCaseRateResultTexts, QString()));
    EXPECT_FALSE(frmCaseRateSearch::exists());

    sandbox.modal().onRun("frmCaseRateSearch", [&](QWidget* widget) {
        auto* w = static_cast<frmCaseRateSearch*>(widget);
        for (int i = 0; i < 3; ++i)
            if (w->optSearchBy[size_t(i)]->isChecked()) checkedOption = i;
        // The row has ten cells. The answer expected below is the nine after the first, with the
        // empty last one kept.
        w->grdCaseRateList->appendLookupRow(
            {"", "A09", "DIARRHEA", "I1", "ITEM", "100", "200", "300", "01-01-2024", ""});
        w->grdCaseRateList->setRow(1);
        w->cmdAction_Click(frmCaseRateSearch::kSelect);
    });
    // A search made as the window opens gets a response without lines, so it brings no rows that
    // could compete with the appended one.
    gateway->answer("SearchCaseRate",
                    testsupport::answerXml("CaseRateResponse", "<CaseRateResponse/>"));
    const QStringList chosen = module.OpenCaseRateSearch(2, "");
    EXPECT_EQ(checkedOption, 2);
    EXPECT_EQ(chosen, (QStringList{"A09", "DIARRHEA", "I1", "ITEM", "100", "200", "300",
                                   "01-01-2024", ""}));
}

TEST_F(Openers, IsDoctorAccreditedAsksForTheBuildFilesNumberAndAnswersThreeTexts) {
    // Picks a doctor who has a number, since an empty one would look the same as the unknown
    // doctor further down.
    const QString doctorId = scalar(
        "SELECT DoctorID FROM BUILD_FILE.tbCoDoctor "
        "WHERE COALESCE(PhilHealthNum, '') <> '' LIMIT 1");
    ASSERT_NE(doctorId, "<none>");
    // The build file may hold the number with dashes, but it is sent without them, so the expected
    // value is stripped in the same way.
    const QString number = scalar(
        "SELECT REPLACE(PhilHealthNum, '-', '') FROM BUILD_FILE.tbCoDoctor "
        "WHERE DoctorID = ?",
        {doctorId});
    gateway->answer("IsDoctorAccredited",
                    components::toVariant(testsupport::answerBag(
                        "DoctorAccreditedResponse", {{"IsAccredited", "YES"},
                                                     {"DoctorAccreCode", number},
                                                     {"AdmissionDate", "01/15/2030"},
                                                     {"DischargeDate", "01/18/2030"},
                                                     {"AccreditationStart", "01/01/2024"},
                                                     {"AccreditationEnd", "12/31/2030"},
                                                     {"Value", ""}})));
    // Of the response's fields, IsAccredited and the two accreditation dates come back, in that
    // order. The admission and discharge dates are sent but not returned.
    EXPECT_EQ(module.IsDoctorAccredited(doctorId, "01/15/2030", "01/18/2030"),
              (QStringList{"YES", "01/01/2024", "12/31/2030"}));
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    QStringList sent = testsupport::texts(gateway->argsOf("IsDoctorAccredited"));
    // The arguments of interest are the last three, so the comparison does not depend on what is
    // sent ahead of them.
    EXPECT_EQ(sent.mid(sent.size() - 3), (QStringList{number, "01/15/2030", "01/18/2030"}));

    // A doctor the build file does not know: asked with an empty number.
    module.IsDoctorAccredited("NO-SUCH-DOCTOR", "01/15/2030", "01/18/2030");
    sent = testsupport::texts(gateway->argsOf("IsDoctorAccredited"));
    EXPECT_EQ(sent.mid(sent.size() - 3), (QStringList{"", "01/15/2030", "01/18/2030"}));

    // A failed call: "NO" and no dates, after the facade's own report.
    gateway->fail("IsDoctorAccredited", "service down");
    ui().clear();
    EXPECT_EQ(module.IsDoctorAccredited(doctorId, "01/15/2030", "01/18/2030"),
              (QStringList{"NO", "", ""}));
    EXPECT_TRUE(ui().anyShown());
}

// This window outlives the call, so the second look-up meets the boxes of the first and has to
// fill them anew. The functions read the boxes while the window runs; the second one also clicks
// Get, which is what fetches a number. Without that click the answer is empty.
TEST_F(Openers, GetDoctorPanOpensTheNumberWindowOverTheDoctorAndKeepsIt) {
    using W = eclaims::PersonNumberWindow;
    QStringList boxes;
    QString born;
    sandbox.modal().onRun("frmDocAccredicationNumberUtility", [&](QWidget* widget) {
        auto* w = static_cast<W*>(widget);
        boxes.clear();
        for (QLineEdit* b : w->txtInfo) boxes << b->text();
        born = w->dtpBirthDate->date().toString("MM/dd/yyyy");
    });
    // No arguments: an empty doctor born 01/01/1970, and nothing fetched.
    EXPECT_EQ(module.GetDoctorPAN(), "");
    EXPECT_EQ(boxes, (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(born, "01/01/1970");
    EXPECT_TRUE(W::exists(W::Use::DoctorPan));  // kept for the next look-up
    W* first = &W::instance(W::Use::DoctorPan);

    // The service answers with dashes and the caller gets the digits alone: 1234-5678-9012 becomes
    // 123456789012.
    gateway->answer("GetDoctorPAN", "1234-5678-9012");
    sandbox.modal().onRun("frmDocAccredicationNumberUtility", [&](QWidget* widget) {
        auto* w = static_cast<W*>(widget);
        boxes.clear();
        for (QLineEdit* b : w->txtInfo) boxes << b->text();
        born = w->dtpBirthDate->date().toString("MM/dd/yyyy");
        w->cmdGet_Click();
    });
    EXPECT_EQ(module.GetDoctorPAN("123456789", "SANTOS", "ANA", "REYES", "", "05/20/1975"),
              "123456789012");
    EXPECT_EQ(boxes, (QStringList{"123456789", "SANTOS", "ANA", "REYES", ""}));
    EXPECT_EQ(born, "05/20/1975");
    // Comparing addresses shows that the second look-up used the same window and not a new one
    // with the same contents.
    EXPECT_EQ(&W::instance(W::Use::DoctorPan), first);
}

}  // namespace
