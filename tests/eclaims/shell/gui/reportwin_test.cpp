// The report windows: what each hands to the host's report object, argument by argument, for
// the report types, member types and dates chosen, and what happens when the report fails.

#include <gtest/gtest.h>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/shell/gui/frmReport.h"
#include "eclaims/shell/gui/frmReportEntry.h"
#include "eclaims/shell/gui/shellwin_fixture.h"
#include "platform/os/os.h"

namespace {

using eclaims::frmReport;
using eclaims::frmReportEntry;
using host::QueltaClass;
using platform::ui::Icon;
using testsupport::ShellWindowFixture;

// Drives the two report windows over a report object that records its calls, and compares those
// calls with exact texts. SetUp fixes the clock, from which the date boxes start, and the
// hospital's name and address, which go into the arguments, so the expected texts stay constant.
// Tests take a window's single instance, load it, set its controls and click, then read calls() or
// reports(). TearDown releases both instances before the base fixture is taken down, so that no
// choice carries over to the next test.
struct ReportWindows : ShellWindowFixture {
    void SetUp() override {
        ShellWindowFixture::SetUp();
        platform::os::setClock(QDateTime(QDate(2025, 3, 20), QTime(9, 30)));
        hospital.user->setCompanyName("BAYANIHAN GENERAL HOSPITAL");
        hospital.user->setCompanyAddress("12 RIZAL AVENUE, SAMPLE CITY");
    }
    void TearDown() override {
        frmReportEntry::release();
        frmReport::release();
        ShellWindowFixture::TearDown();
    }
    const std::vector<QueltaClass::Call>& calls() { return hospital.reports->calls(); }
    // The report calls only, as "file|argument|argument...".
    QStringList reports() {
        QStringList out;
        for (const QueltaClass::Call& c : calls())
            if (c.kind == QueltaClass::Call::Kind::OpenMainReport)
                out << (QStringList{c.reportFile} + c.arguments).join('|');
        return out;
    }
    QStringList memberTypeNames() {
        QStringList out;
        // The host's collection counts from 1, hence the loop from 1 up to and including count().
        const auto all = hospital.memberTypes->AllTypes();
        for (int i = 1; i <= all->count(); ++i) out << all->item(i)->TypeName();
        return out;
    }
};

// A report object whose report cannot be shown.
class BrokenReports : public eclaims::IQueltaClass {
  public:
    void setQueltaUser(std::shared_ptr<eclaims::IQueltaUser>) override {}
    void setUseDefaultDatabase(bool) override {}
    void OpenMainReport(const QString&, QStringList&) override {
        throw eclaims::AutomationError("The report PROCESSED.rpt could not be found");
    }
};

TEST_F(ReportWindows, TheMonthlyReportListsTheTypesAndTheHostsMemberTypes) {
    frmReportEntry& w = frmReportEntry::instance();
    w.Load();
    EXPECT_EQ(w.windowTitle(), "Monthly Report");
    QStringList types;
    for (int i = 0; i < w.cmbReportType->count(); ++i) types << w.cmbReportType->itemText(i);
    EXPECT_EQ(types, (QStringList{"PROCESSED CLAIMS", "PENDING CLAIMS"}));
    EXPECT_EQ(w.cmbReportType->currentIndex(), 0);
    QStringList members;
    for (int i = 0; i < w.cmbMemberType->count(); ++i) members << w.cmbMemberType->itemText(i);
    // Keeps the comparison below from passing on two empty lists, and makes sure there is a second
    // type to choose.
    ASSERT_GE(memberTypeNames().size(), 2);
    EXPECT_EQ(members, memberTypeNames());
    EXPECT_EQ(w.cmbMemberType->currentIndex(), 0);
    EXPECT_EQ(w.dtpReportDate->date(), QDate(2025, 3, 20));
    EXPECT_EQ(w.dtpReportDate->displayFormat(), "yyyy-MM");

    // With the switch, returned claims can be chosen too.
    frmReportEntry::release();
    turnOn(eclaims::ReturnedToHospitalReportSwitch);
    // The list of report types is filled by Load, so the switch shows its effect in a new
    // instance, loaded after it was turned on.
    frmReportEntry& again = frmReportEntry::instance();
    again.Load();
    ASSERT_EQ(again.cmbReportType->count(), 3);
    EXPECT_EQ(again.cmbReportType->itemText(2), "RETURNED TO HOSPITAL");
}

TEST_F(ReportWindows, ViewHandsTheMonthMemberTypeAndReportTypeToTheProcessedClaimsReport) {
    // Adds the third report type, which the last case selects by index 2.
    turnOn(eclaims::ReturnedToHospitalReportSwitch);
    frmReportEntry& w = frmReportEntry::instance();
    w.Load();
    w.show();
    w.dtpReportDate->setDate(QDate(2024, 11, 5));

    // After the file come two empty arguments, the hospital's name, the member type, the month and
    // the report type. The report type is the list index plus one, so index 2 goes out as 3. The
    // first member type goes out as 1, the second as 2, and X stands for all of them. The day
    // chosen above is dropped: 5 November 2024 becomes 2024-11.
    const struct {
        int reportType;
        int memberType;  // -1: "ALL" ticked
        QString expected;
    } cases[] = {
        {0, 0, "PROCESSED.rpt|||BAYANIHAN GENERAL HOSPITAL|1|2024-11|1"},
        {1, 1, "PROCESSED.rpt|||BAYANIHAN GENERAL HOSPITAL|2|2024-11|2"},
        {2, -1, "PROCESSED.rpt|||BAYANIHAN GENERAL HOSPITAL|X|2024-11|3"},
    };
    for (const auto& c : cases) {
        w.cmbReportType->setCurrentIndex(c.reportType);
        if (c.memberType >= 0) {
            // A click toggles the box, so it is made only when the box is ticked.
            if (w.chkAll->isChecked()) w.chkAll->click();
            w.cmbMemberType->setCurrentIndex(c.memberType);
        } else {
            // Moves off the first type, so that finding index 0 after the click proves that
            // ticking the box reset it.
            w.cmbMemberType->setCurrentIndex(1);
            w.chkAll->click();
            EXPECT_FALSE(w.cmbMemberType->isEnabled());
            EXPECT_EQ(w.cmbMemberType->currentIndex(), 0) << "ALL selects the first type";
        }
        // The record is not cleared between cases, so each one looks at the three calls added
        // after this point.
        const int before = int(calls().size());
        w.cmdAction[frmReportEntry::kView]->click();
        ASSERT_EQ(int(calls().size()), before + 3);
        // The report object is given the host's user and told not to use its default
        // database before each report.
        const QueltaClass::Call& user = calls()[before];
        EXPECT_EQ(user.kind, QueltaClass::Call::Kind::QueltaUser);
        EXPECT_EQ(user.user, eclaims::gQueltaUser);
        const QueltaClass::Call& db = calls()[before + 1];
        EXPECT_EQ(db.kind, QueltaClass::Call::Kind::UseDefaultDatabase);
        EXPECT_FALSE(db.value);
        EXPECT_EQ(reports().last(), c.expected);
    }
    w.chkAll->click();
    EXPECT_TRUE(w.cmbMemberType->isEnabled());
    EXPECT_TRUE(w.isVisible()) << "the window stays open after a report";
    EXPECT_FALSE(ui().anyShown());

    w.cmdAction[frmReportEntry::kCancel]->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ReportWindows, AFailedMonthlyReportIsShownAndTheWindowStaysOpen) {
    // The window must catch the error from this object itself: ShowReport returns normally, and
    // the error's text becomes the message.
    eclaims::gQueltaClass = std::make_shared<BrokenReports>();
    frmReportEntry& w = frmReportEntry::instance();
    w.Load();
    w.show();
    w.ShowReport();
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, Icon::Critical);
    EXPECT_EQ(ui().last().text, "The report PROCESSED.rpt could not be found");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ReportWindows, UnpaidClaimsGoWithTheHospitalAndTheDateRangeAsChosen) {
    frmReport& w = frmReport::instance();
    w.setReportType(frmReport::kUnpaidClaims);
    w.Load();
    EXPECT_EQ(w.windowTitle(), "Report Generation");
    EXPECT_EQ(w.dtpStartDate->date(), QDate(2025, 3, 20));
    EXPECT_EQ(w.dtpEndDate->date(), QDate(2025, 3, 20));

    // An end before the start goes to the report as it is.
    w.dtpStartDate->setDate(QDate(2025, 2, 1));
    w.dtpEndDate->setDate(QDate(2025, 1, 31));
    w.cmdGenerate->click();
    // Two empty arguments are followed by the title, the hospital's name and address, and the two
    // dates written month first, so 1 February 2025 becomes 02/01/2025.
    EXPECT_EQ(reports(),
              QStringList{"Unpaid_Claims.rpt|||Unpaid Claims|BAYANIHAN GENERAL "
                          "HOSPITAL|12 RIZAL AVENUE, SAMPLE CITY|02/01/2025|01/31/2025"});
    // The report object's user and database are left as they are.
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(ReportWindows, GenerateDoesNothingForAReportKeyItDoesNotKnow) {
    // The key is matched by exact text, so the lower-case form of a known key is ignored just like
    // an empty one: no report call and no message.
    for (const QString& key : {QString(), QString("unpaid_claims"), QString("PAID_CLAIMS")}) {
        frmReport& w = frmReport::instance();
        w.setReportType(key);
        w.Load();
        w.cmdGenerate->click();
        // The next key gets a new window, so nothing set for this one carries over.
        frmReport::release();
    }
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(ReportWindows, AFailedUnpaidClaimsReportIsShown) {
    eclaims::gQueltaClass = std::make_shared<BrokenReports>();
    frmReport& w = frmReport::instance();
    w.setReportType(frmReport::kUnpaidClaims);
    w.Load();
    w.cmdGenerate->click();
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, Icon::Critical);
}

TEST_F(ReportWindows, TheOpenersShowTheWindowsModallyAndReleaseThem) {
    // The function has to be registered before the opener is called, because the opener returns
    // only after the modal window has closed.
    whenShown<frmReport>([](frmReport& w) {
        EXPECT_EQ(w.ReportType(), "UNPAID_CLAIMS");
        w.cmdGenerate->click();
    });
    eclaims::OpenReportWindow(frmReport::kUnpaidClaims);
    whenShown<frmReportEntry>(
        [](frmReportEntry& w) { w.cmdAction[frmReportEntry::kView]->click(); });
    eclaims::OpenMonthlyReportWindow();
    EXPECT_EQ(sandbox.modal().ran(), (QStringList{"frmReport", "frmReportEntry"}));
    EXPECT_FALSE(frmReport::exists());
    EXPECT_FALSE(frmReportEntry::exists());
    // Both reports come from clicks made while the windows were up, and they are recorded in the
    // order of the openings.
    ASSERT_EQ(reports().size(), 2);
    EXPECT_TRUE(reports()[0].startsWith("Unpaid_Claims.rpt|"));
    EXPECT_TRUE(reports()[1].startsWith("PROCESSED.rpt|"));
}

// The windows are loaded but never shown. An empty path would mean that no picture was saved.
TEST_F(ReportWindows, Screenshots) {
    frmReportEntry& entry = frmReportEntry::instance();
    entry.Load();
    EXPECT_NE(testsupport::saveScreenshot(&entry, "frmReportEntry"), "");
    frmReport& range = frmReport::instance();
    range.setReportType(frmReport::kUnpaidClaims);
    range.Load();
    EXPECT_NE(testsupport::saveScreenshot(&range, "frmReport"), "");
}

}  // namespace
