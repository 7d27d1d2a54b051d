// The dashboard over stored statuses: the load values and the one first filling, the figures,
// shares, colours and chart, the options and the period line, the status reports, the hand-over
// to the main window, the close box, a failing count query and the start of the synchronising
// program.

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QValueAxis>

#include "eclaims/common/main_window.h"
#include "eclaims/transmission/gui/dashboard_fixture.h"

namespace {

using testsupport::DashboardFixture;
using testsupport::kDashboardToday;
using W = eclaims::frmDashBoard;

// Opens the dashboard over claims the tests store themselves, changes its options or data, and
// reads the result back from labels, colours, chart, recorded reports and recorded program starts.
// The fixed day, 20 May 2031, puts claims sent "today" inside the month view a new window begins
// with. Option changes alter the window's state at once, while the figures and the period line
// move only at a refresh, so tests that look at figures click refresh after each change. The chart
// helpers read the first series only, and the names and values need a chart that has been drawn.
struct Dashboard : DashboardFixture {
    static QColor colour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
    static QBarSeries* bars(W& w) {
        const auto series = w.dashBoardChart->chart()->series();
        return series.isEmpty() ? nullptr : qobject_cast<QBarSeries*>(series.first());
    }
    static QStringList barNames(W& w) {
        QStringList out;
        for (const QBarSet* s : bars(w)->barSets()) out << s->label();
        return out;
    }
    static QList<double> barValues(W& w) {
        QList<double> out;
        for (const QBarSet* s : bars(w)->barSets()) out << s->at(0);
        return out;
    }
};

// Covers the window before and after its first filling. Two claims are stored before it opens, so
// a "0" in the first column shows that the filling has not run yet.
TEST_F(Dashboard, AFreshWindowTakesTheLoadValuesAndTheTimerFillsTheFiguresOnce) {
    claims(2, "IN PROCESS");
    W::Open();
    EXPECT_EQ(sandbox.modal().shownModeless(), (QStringList{"frmDashBoard"}));
    EXPECT_FALSE(W::exists());  // released once shown
    W* w = shown();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Dashboard");
    EXPECT_EQ(w->lblClientName->text(), "BAYANIHAN GENERAL HOSPITAL");
    EXPECT_EQ(w->lblClientName->palette().color(QPalette::Window), QColor(87, 161, 239));
    EXPECT_EQ(w->lblPatInfo[0]->palette().color(QPalette::Window), QColor(87, 161, 239));
    EXPECT_TRUE(w->optDisplayBy[W::kMonth]->isChecked());
    EXPECT_TRUE(w->optSortBy[W::kTransmissionDate]->isChecked());
    EXPECT_TRUE(w->optPatientType[W::kAllPatients]->isChecked());
    EXPECT_EQ(w->Period, "M");
    EXPECT_EQ(w->PatientType, "");
    EXPECT_EQ(w->DateBasis, "TRD");
    EXPECT_EQ(w->ProcedureFilters, (QStringList{"0", "0"}));
    EXPECT_EQ(w->dtpDate->displayFormat(), "MM/yyyy");
    EXPECT_EQ(w->lblDisplayedBy->text(), "MONTH (05/2031)");
    EXPECT_EQ(w->dtpAdmDate->date(), kDashboardToday);
    EXPECT_EQ(w->dtpDcrDate->date(), kDashboardToday);
    // Loading fills nothing: the designed texts stand until the timer fires.
    EXPECT_EQ(w->lblClaimStatus[0]->text(), "0");
    EXPECT_EQ(w->lblSync->text(), "01-01-1900 00:00AM/PM");
    // A timer fires only while events are processed, and the checks above process none, so the
    // designed texts can be read before the 100 ms pass.
    EXPECT_TRUE(w->OnLoadTimer->isActive());
    EXPECT_EQ(w->OnLoadTimer->interval(), 100);

    QTRY_COMPARE_WITH_TIMEOUT(w->lblClaimStatus[0]->text(), QString("2"), 5000);
    // The fixture stored "05-19-2031" and "04:30:00 PM"; the line shows them joined, with slashes
    // and a 24-hour time.
    EXPECT_EQ(w->lblSync->text(), "05/19/2031 16:30:00");
    EXPECT_FALSE(w->OnLoadTimer->isActive());
    EXPECT_EQ(w->OnLoadTimer->interval(), 0);
    EXPECT_FALSE(w->fraWait->isWaiting());
    // Never again: a claim stored later shows only after a refresh.
    claims(1, "IN PROCESS");
    // Three times the loading interval: a timer still running would have refilled the figures by
    // now and shown 3.
    QTest::qWait(300);
    EXPECT_EQ(w->lblClaimStatus[0]->text(), "2");
    w->cmdAction_Click(W::kRefresh);
    EXPECT_EQ(w->lblClaimStatus[0]->text(), "3");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Dashboard, FiguresSharesColoursAndChartFollowTheStoredStatuses) {
    claims(3, "IN PROCESS");
    claims(2, "IN PROCESS", true);
    claims(12, "RETURN");
    claims(3, "WITH CHEQUE", true);
    claims(1, "PENDING");                 // outside the six: in the split, not in the total
    claims(1, "CLAIM SERIES NOT FOUND");  // counted nowhere
    claims(1, "");                        // never inquired: counted nowhere
    W& w = open();
    // IN PROCESS joins 3 in-patients and 2 out-patients. The six columns add up to 5 + 12 + 3 =
    // 20, the base of all the shares below: 5/20 is 25%, 12/20 is 60% and 3/20 is 15%.
    EXPECT_EQ(texts(w.lblClaimStatus), (QStringList{"5", "12", "0", "0", "0", "3"}));
    EXPECT_EQ(texts(w.lblClaimStatusPercentage),
              (QStringList{"25%", "60%", "0%", "0%", "0%", "15%"}));
    EXPECT_EQ(w.lblTotalClaim->text(), "20");
    // RETURN has the highest count, 12, and its share is red. WITH CHEQUE with 3 does not lead and
    // keeps the button colour.
    EXPECT_EQ(colour(w.lblClaimStatusPercentage[1]), QColor(255, 0, 0));
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    EXPECT_EQ(colour(w.lblClaimStatusPercentage[5]), buttonText);
    // In-patients 3 + 12 + 1 outside the six, out-patients 2 + 3: shares of the total 20.
    EXPECT_EQ(w.lblInOut[2]->text(), "16");
    EXPECT_EQ(w.lblInOut[4]->text(), "80%");
    EXPECT_EQ(w.lblInOut[3]->text(), "5");
    // The two shares make 105% together: the PENDING in-patient counts in the split of 21 but not
    // in the total of 20.
    EXPECT_EQ(w.lblInOut[5]->text(), "25%");

    // The helpers below use the series without a check, so the test has to stop here if there is
    // none.
    ASSERT_NE(bars(w), nullptr);
    EXPECT_EQ(barNames(w), (QStringList{"IN PROCESS (5)", "RETURN (12)", "DENIED (0)",
                                        "VOUCHERING (0)", "WITH VOUCHER (0)", "WITH CHEQUE (3)"}));
    EXPECT_EQ(barValues(w), (QList<double>{5, 12, 0, 0, 0, 3}));
    EXPECT_TRUE(w.dashBoardChart->chart()->legend()->isVisible());
    const auto valueAxes = w.dashBoardChart->chart()->axes(Qt::Vertical);
    // Asserted before first() is called, which needs a list that is not empty.
    ASSERT_EQ(valueAxes.size(), 1);
    EXPECT_EQ(valueAxes.first()->titleText(), "Total Claims");
    // The highest count is 12: whole-number ticks 0, 2, ..., 12, never 0.2 written as "0".
    const auto* axis = qobject_cast<QValueAxis*>(valueAxes.first());
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(axis->tickAnchor(), 0.0);
    EXPECT_EQ(axis->tickInterval(), 2.0);
    EXPECT_EQ(axis->max(), 12.0);
    testsupport::saveScreenshot(&w, "dashboard");

    // A tie leaves every share in the button colour; a larger WITH CHEQUE count is green.
    conn->Execute(
        "UPDATE MEDICARE.tbMedElectronicClaimStatus SET Status = 'IN PROCESS' "
        "WHERE ClaimSeriesLhio IN (SELECT ClaimSeriesLhio FROM "
        "MEDICARE.tbMedElectronicClaimStatus WHERE Status = 'RETURN' LIMIT 7)");
    // Seven rows moved from RETURN to IN PROCESS, which swaps the two counts: 12 - 7 = 5 and 5 + 7
    // = 12. RETURN no longer leads, so its share loses the red.
    w.cmdAction_Click(W::kRefresh);
    EXPECT_EQ(texts(w.lblClaimStatus), (QStringList{"12", "5", "0", "0", "0", "3"}));
    EXPECT_EQ(colour(w.lblClaimStatusPercentage[1]), buttonText);
    // Moves seven rows back, so the refresh gives the first figures again and the next step starts
    // from 12 RETURN claims.
    conn->Execute(
        "UPDATE MEDICARE.tbMedElectronicClaimStatus SET Status = 'RETURN' "
        "WHERE ClaimSeriesLhio IN (SELECT ClaimSeriesLhio FROM "
        "MEDICARE.tbMedElectronicClaimStatus WHERE Status = 'IN PROCESS' LIMIT 7)");
    w.cmdAction_Click(W::kRefresh);
    EXPECT_EQ(texts(w.lblClaimStatus), (QStringList{"5", "12", "0", "0", "0", "3"}));
    conn->Execute(
        "UPDATE MEDICARE.tbMedElectronicClaimStatus SET Status = 'WITH CHEQUE' "
        "WHERE Status = 'RETURN'");
    // The 12 former RETURN rows raise WITH CHEQUE from 3 to 15, and these seven raise IN PROCESS
    // from 5 to 12, so WITH CHEQUE leads and turns green.
    claims(7, "IN PROCESS");
    w.cmdAction_Click(W::kRefresh);
    EXPECT_EQ(texts(w.lblClaimStatus), (QStringList{"12", "0", "0", "0", "0", "15"}));
    EXPECT_EQ(colour(w.lblClaimStatusPercentage[5]), QColor(0, 128, 0));
    EXPECT_EQ(colour(w.lblClaimStatusPercentage[1]), buttonText);
    // Out of 12 + 15 = 27 claims, 12/27 is 44.444...% and 15/27 is 55.555...%, rounded to two
    // decimals. Whole shares such as 25% are written without decimals.
    EXPECT_EQ(w.lblClaimStatusPercentage[0]->text(), "44.44%");
    EXPECT_EQ(w.lblClaimStatusPercentage[5]->text(), "55.56%");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Dashboard, NoMatchingClaimShowsZerosEverywhereAndSixEmptyBars) {
    // Two months back is 20 March 2031, outside the May view the window opens with, so the claims
    // exist but do not match.
    claims(2, "RETURN", false, kDashboardToday.addMonths(-2));
    W& w = open();
    EXPECT_EQ(texts(w.lblClaimStatus), (QStringList{"0", "0", "0", "0", "0", "0"}));
    // With a total of 0 there is nothing to divide by, and each share still has to read "0%".
    EXPECT_EQ(texts(w.lblClaimStatusPercentage), (QStringList{"0%", "0%", "0%", "0%", "0%", "0%"}));
    EXPECT_EQ(w.lblTotalClaim->text(), "0");
    // Only these four labels of the array are figures of the split, so they are picked out one by
    // one.
    EXPECT_EQ(texts(std::array{w.lblInOut[2], w.lblInOut[3], w.lblInOut[4], w.lblInOut[5]}),
              (QStringList{"0", "0", "0%", "0%"}));
    EXPECT_EQ(barNames(w), (QStringList{"IN PROCESS (0)", "RETURN (0)", "DENIED (0)",
                                        "VOUCHERING (0)", "WITH VOUCHER (0)", "WITH CHEQUE (0)"}));
    EXPECT_EQ(barValues(w), (QList<double>{0, 0, 0, 0, 0, 0}));
    // "All" counts them, whatever the date.
    w.optDisplayBy[W::kAll]->setChecked(true);
    w.cmdAction_Click(W::kRefresh);
    EXPECT_EQ(w.lblClaimStatus[1]->text(), "2");
    EXPECT_EQ(w.lblDisplayedBy->text(), "ALL");
}

TEST_F(Dashboard, AnInPatientViewCountsInPatientsOnlyAndLeavesTheOutPatientsAtZero) {
    claims(3, "IN PROCESS");
    claims(4, "IN PROCESS", true);
    W& w = open();
    w.optPatientType[W::kInPatient]->setChecked(true);
    EXPECT_EQ(w.PatientType, "I");
    // The option has changed the state but not the figures; the query with the new patient type
    // runs here.
    w.cmdAction_Click(W::kRefresh);
    EXPECT_EQ(w.lblClaimStatus[0]->text(), "3");
    EXPECT_EQ(w.lblInOut[2]->text(), "3");
    // The total follows the filter as well: 3 of 3 is 100%, not 3 of all 7 stored claims.
    EXPECT_EQ(w.lblInOut[4]->text(), "100%");
    EXPECT_EQ(w.lblInOut[3]->text(), "0");
    EXPECT_EQ(w.lblInOut[5]->text(), "0%");
}

// Walks the display options in an order where each step is a real change. The window opens on the
// month, and checking a radio button that is already checked emits no signal, so the month comes
// after the year.
TEST_F(Dashboard, OptionsChangeTheStateAndThePickerAndThePeriodLineFollowsAtTheRefresh) {
    W& w = open();
    const struct {
        int option;
        const char* period;
        const char* format;
        bool enabled;
        const char* line;
    } periods[] = {
        {W::kDay, "D", "MM/dd/yyyy", true, "DAY (05/20/2031)"},
        {W::kYear, "Y", "yyyy", true, "YEAR (2031)"},
        {W::kMonth, "M", "MM/yyyy", true, "MONTH (05/2031)"},
        {W::kAll, "", "MM/dd/yyyy", false, "ALL"},
    };
    for (const auto& p : periods) {
        // Moves the picker off today, so that the check below can tell that choosing an option
        // sets it back to today.
        w.dtpDate->setDate(QDate(2024, 3, 15));
        const QString before = w.lblDisplayedBy->text();
        w.optDisplayBy[p.option]->setChecked(true);
        EXPECT_EQ(w.Period, p.period) << p.option;
        EXPECT_EQ(w.dtpDate->displayFormat(), p.format) << p.option;
        EXPECT_EQ(w.dtpDate->isEnabled(), p.enabled) << p.option;
        EXPECT_EQ(w.dtpDate->date(), kDashboardToday) << p.option;
        EXPECT_EQ(w.lblDisplayedBy->text(), before) << p.option;  // only at the refresh
        w.cmdAction_Click(W::kRefresh);
        EXPECT_EQ(w.lblDisplayedBy->text(), p.line) << p.option;
    }
    w.optSortBy[W::kDischargeDate]->setChecked(true);
    EXPECT_EQ(w.DateBasis, "DCR");
    EXPECT_EQ(w.lblDisplayDate->text(), "Discharge Date :");
    w.optSortBy[W::kTransmissionDate]->setChecked(true);
    EXPECT_EQ(w.DateBasis, "TRD");
    EXPECT_EQ(w.lblDisplayDate->text(), "Transmission Date :");
    w.optPatientType[W::kOutPatient]->setChecked(true);
    EXPECT_EQ(w.PatientType, "O");
    w.optPatientType[W::kAllPatients]->setChecked(true);
    EXPECT_EQ(w.PatientType, "");
    w.chkProcedure[1]->setChecked(true);
    // The position in the list is the index of the check box, and "1" stands for checked.
    EXPECT_EQ(w.ProcedureFilters, (QStringList{"0", "1"}));
    w.chkProcedure[0]->setChecked(true);
    w.chkProcedure[1]->setChecked(false);
    EXPECT_EQ(w.ProcedureFilters, (QStringList{"1", "0"}));
}

TEST_F(Dashboard, AHeaderShowsTheHandAndItsClickPrintsTheStatusReportOfTheCurrentState) {
    W& w = open();
    testsupport::showActive(w);
    QLabel* header = w.lblClaimHeader[4];
    // The event is built by hand and delivered directly, so the cursor check does not depend on
    // where the real pointer is.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), header->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(header, &move);
    EXPECT_EQ(header->cursor().shape(), Qt::PointingHandCursor);

    // The state as the options left it, without a refresh.
    w.optDisplayBy[W::kDay]->setChecked(true);
    // Must follow the choice of the day option, because choosing an option resets the picker to
    // today.
    w.dtpDate->setDate(QDate(2024, 3, 15));
    w.optPatientType[W::kOutPatient]->setChecked(true);
    w.chkProcedure[0]->setChecked(true);
    QTest::mouseClick(header, Qt::LeftButton);
    ASSERT_EQ(reports->reports.size(), 1);
    EXPECT_EQ(reports->reports[0].file, "Db_WithVoucher.rpt");
    // Each value reflects the state set above: the day view, out-patients, the picked date in two
    // formats, the first procedure filter on and the second off, and the transmission date as
    // basis. The hospital code 12345 is passed with a leading zero as "012345".
    EXPECT_EQ(reports->reports[0].arguments,
              (QStringList{"", "", "BAYANIHAN GENERAL HOSPITAL", "DAY", "OUT", "03-15-2024",
                           "012345", "1", "0", "TRD", "03/15/2024"}));
    // The line still shows the month of the last refresh, so the report took its values from the
    // options and not from the labels.
    EXPECT_EQ(w.lblDisplayedBy->text(), "MONTH (05/2031)");
}

TEST_F(Dashboard, ServicesHandsOverToTheMainWindowAndTheNextDashboardStartsAfresh) {
    windows.add(eclaims::MainWindow);
    eclaims::gShell->RegWrite(eclaims::kFormStateKey, "DASHBOARD");
    W& w = open();
    // Both options are moved away from their load values, so the checks on the second window would
    // notice any state carried over.
    w.optDisplayBy[W::kYear]->setChecked(true);
    w.optPatientType[W::kInPatient]->setChecked(true);
    w.cmdAction[W::kServices]->click();
    EXPECT_EQ(eclaims::gShell->RegRead(eclaims::kFormStateKey), "SERVICES");
    EXPECT_EQ(windows.opened(), (QStringList{"frmEClaims"}));
    // Deletions posted with deleteLater wait for the event loop; this carries them out at once, so
    // the next checks see the window gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(W::exists());

    W& again = open();
    EXPECT_NE(&again, &w);
    EXPECT_EQ(again.Period, "M");
    EXPECT_EQ(again.PatientType, "");
    EXPECT_TRUE(again.optDisplayBy[W::kMonth]->isChecked());
    EXPECT_TRUE(again.optPatientType[W::kAllPatients]->isChecked());
}

TEST_F(Dashboard, TheCloseBoxUnloadsWithoutTouchingTheStoredViewOrOpeningTheMainWindow) {
    windows.add(eclaims::MainWindow);
    eclaims::gShell->RegWrite(eclaims::kFormStateKey, "DASHBOARD");
    W& w = open();
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(eclaims::gShell->RegRead(eclaims::kFormStateKey), "DASHBOARD");
    EXPECT_TRUE(windows.opened().isEmpty());
}

TEST_F(Dashboard, AFailingCountQueryIsReportedAndLeavesThePreviousFigures) {
    claims(4, "RETURN");
    W& w = open();
    ASSERT_EQ(w.lblClaimStatus[1]->text(), "4");
    // Gives the sync line a new date to show. The status table itself stays readable, so a change
    // to 05/20 proves that this line was refreshed although the counts failed.
    conn->Execute("UPDATE MEDICARE.tbMedElectronicClaimStatus SET AsOf = '05-20-2031'");
    // Renaming the claims table makes the count query fail while the window is open and already
    // shows 4.
    conn->Execute("ALTER TABLE MEDICARE.tbMedElectronicClaims RENAME TO tbGone");
    w.cmdAction_Click(W::kRefresh);
    // The database layer's message first, then the dashboard's own.
    ASSERT_EQ(ui().shown().size(), 2);
    EXPECT_EQ(ui().shown()[0].icon, platform::ui::Icon::Critical);
    EXPECT_EQ(ui().shown()[1].text, "Type mismatch");
    EXPECT_EQ(ui().shown()[1].icon, platform::ui::Icon::Critical);
    EXPECT_EQ(w.lblSync->text(), "05/20/2031 16:30:00");  // refreshed before the counts
    EXPECT_EQ(w.lblClaimStatus[1]->text(), "4");
    EXPECT_EQ(w.lblTotalClaim->text(), "4");
    // The waiting panel and the window's enabled state have to be restored on the failing path
    // too, or the user could not go on working.
    EXPECT_FALSE(w.fraWait->isWaiting());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(barValues(w), (QList<double>{0, 4, 0, 0, 0, 0}));  // drawn from the labels
}

// ---- the synchronising program --------------------------------------------------------------

TEST_F(Dashboard, SynchronisingStartsTheProgramWithItsArgumentsAndThePasswordApart) {
    // Replaces the fixture's "12345" with a one-letter code, which shows that the code goes to the
    // program as it is, without the zero that the reports get.
    eclaims::gEClaimsSettings.HospitalCode = "H";
    hospital.user->setEmployeeCode("E");
    W& w = open();
    const struct {
        QDate start, end;
        QStringList arguments;
    } cases[] = {
        {QDate(2024, 3, 15), QDate(2024, 3, 15), {"H", "E", "03/15/2024", "03/15/2024"}},
        // A start after the end is passed as it is.
        {QDate(2024, 4, 2), QDate(2024, 3, 1), {"H", "E", "04/02/2024", "03/01/2024"}},
    };
    for (const auto& c : cases) {
        // Cleared in each round, so that a size of 1 means exactly one start per click.
        starts.clear();
        w.dtpAdmDate->setDate(c.start);
        w.dtpDcrDate->setDate(c.end);
        w.cmdAction[W::kSynchronize]->click();
        ASSERT_EQ(starts.size(), 1);
        EXPECT_EQ(starts[0].program, eclaims::ClaimStatusSyncProgramPath());
        EXPECT_EQ(starts[0].arguments, c.arguments);
        // Joining the arguments finds the password even if it were only part of one of them; it
        // has to arrive in the starter's separate parameter.
        EXPECT_FALSE(starts[0].arguments.join(" ").contains("payload-pw"));
        EXPECT_EQ(starts[0].password, "payload-pw");
    }
    EXPECT_FALSE(ui().anyShown());  // no message when the program starts
}

TEST_F(Dashboard, AMissingProgramIsReportedAndTheDashboardStaysAsItWas) {
    eclaims::setClaimStatusSyncStarter({});  // the real start, with no program in the folder
    claims(1, "DENIED");
    W& w = open();
    w.cmdAction_Click(W::kSynchronize);
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    // The message names the full path that was tried.
    EXPECT_EQ(ui().last().text,
              QString("File not found: \"%1\"").arg(eclaims::ClaimStatusSyncProgramPath()));
    EXPECT_FALSE(ui().last().text.contains("payload-pw"));
    // The DENIED figure from the first filling is still there, so the failed start did not clear
    // the view.
    EXPECT_EQ(w.lblClaimStatus[2]->text(), "1");
    EXPECT_TRUE(w.isVisible());
}

// Puts a slow shell script in the program's place. It reads its input to the end, sleeps for 3
// seconds and only then creates the marker file, so a dashboard that waited for it would need more
// than the 2 seconds allowed.
TEST_F(Dashboard, TheDashboardDoesNotWaitForTheProgram) {
    eclaims::setClaimStatusSyncStarter({});
    const QString program = eclaims::ClaimStatusSyncProgramPath();
    const QString done = sandbox.root() + "/done";
    testsupport::writeFile(program,
                           QString("#!/bin/sh\ncat > /dev/null\nsleep 3\ntouch '%1' 2>/dev/null\n")
                               .arg(done)
                               .toUtf8());
    // The script can be started as a program only with the execute permission set.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    W& w = open();
    QElapsedTimer t;
    t.start();
    w.cmdAction_Click(W::kSynchronize);
    EXPECT_LT(t.elapsed(), 2000);
    // The marker is missing because the script is still running when the click returns.
    EXPECT_FALSE(QFile::exists(done));
    // A failed start would have shown a message, so this excludes the case where the marker is
    // missing because nothing was started.
    EXPECT_FALSE(ui().anyShown());
}

}  // namespace
