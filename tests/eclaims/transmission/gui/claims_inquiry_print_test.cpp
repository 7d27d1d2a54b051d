// "&Print" of the claims inquiry: the report chosen by the filter and switches, the dump rows
// the report reads (remarks by status, the first payee), claims without answer, a failing dump
// write and a print before any inquiry.

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/transmission/gui/inquiry_fixture.h"

namespace {

using eclaims::ClaimInfo;
using testsupport::statusOf;

struct ClaimsInquiryPrint : testsupport::InquiryFixture {
    // The logged-in user's code stands first in each dump row and is also the second value of most
    // reports.
    QString employee() const { return hospital.user->EmployeeCode(); }
    // Inquires the claims by their submission day.
    void inquire(W& w, const QList<ClaimInfo>& claims) {
        // Each claim is recorded as transmitted and given its answer. The admission is "A" and the
        // last digit of the series, so claims of one test need different last digits.
        for (const ClaimInfo& c : claims) {
            transmitted(c.ClaimSeriesLhio, "A" + c.ClaimSeriesLhio.right(1));
            answers[c.ClaimSeriesLhio] = c;
        }
        // The option goes first because choosing one resets and enables the filter controls; the
        // day is set on the control it leaves in use.
        w.optFilterType[2]->setChecked(true);
        w.dtpSubmitDate->setDate(testsupport::kSentDay);
        w.cmdDisplay_Click();
    }
};

// The detailed report needs the range switch, the ticked box and a submission filter, and then
// wins even over the user filter, with the logged-in user as its value. The user report takes the
// typed CLERK9 instead. The remaining cases get the plain report, with the two dates or, without a
// submission range, the employee code in their place.
TEST_F(ClaimsInquiryPrint, TheReportChoice) {
    const QString hospitalName = "BAYANIHAN GENERAL HOSPITAL";
    const QString from = "05/01/2031", to = "05/20/2031";
    struct Case {
        bool range, userSwitch, pfDetailed;
        int option;
        QString file;
        QStringList values;
    };
    const QString e = employee();
    const Case cases[] = {
        {true, false, true, 2, "CLAIMSSTATUSPFDETAILED.rpt", {hospitalName, e, from, to, "True"}},
        {true, true, true, 3, "CLAIMSSTATUSPFDETAILED.rpt", {hospitalName, e, from, to, "True"}},
        {false, true, false, 3, "CLAIMSSTATUSBYUSERID.rpt", {hospitalName, "CLERK9", from, to}},
        {false, true, true, 3, "CLAIMSSTATUSBYUSERID.rpt", {hospitalName, "CLERK9", from, to}},
        {true, false, false, 2, "CLAIMSSTATUS.rpt", {hospitalName, e, from, to}},
        {false, false, true, 2, "CLAIMSSTATUS.rpt", {hospitalName, e, e, e}},
        {true, false, true, 0, "CLAIMSSTATUS.rpt", {hospitalName, e, e, e}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file.toStdString() << " option " << c.option);
        // Switches of the previous case are removed, and the new ones are stored before the window
        // opens, since they decide which controls it shows.
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings");
        turnOn(eclaims::ClaimsInquiryPrintSwitch);
        turnOn(eclaims::PfDetailedPrintSwitch);
        if (c.range) turnOn(eclaims::SubmitDateRangeSwitch);
        if (c.userSwitch) turnOn(eclaims::SubmissionUserFilterSwitch);
        W& w = open();
        EXPECT_FALSE(w.cmdPrint->isHidden());
        w.optFilterType[c.option]->setChecked(true);
        if (c.option == 3) w.txtUserId->setText("CLERK9");
        // The dates follow the option because choosing options 2 or 3 puts both pickers back to
        // today, which would overwrite them.
        w.dtpAdmDate->setDate(QDate(2031, 5, 1));
        w.dtpDcrDate->setDate(QDate(2031, 5, 20));
        w.chkPFDetailed->setChecked(c.pfDetailed);
        reports->reports.clear();
        w.cmdPrint_Click();  // before any inquiry: no dump row, the report all the same
        ASSERT_EQ(reports->reports.size(), 1);
        EXPECT_EQ(reports->reports[0].file, c.file);
        EXPECT_EQ(reports->reports[0].arguments, QStringList({"", ""}) + c.values);
        EXPECT_TRUE(reports->reports[0].dumpRows.isEmpty());
        // The window is released so that the next case opens a new one under its own switches.
        W::release();
    }
}

// A denied claim lists all its reasons, a returned one its first deficiency with the requirements,
// so SECOND and R3 are absent, and one in process its trail as date and stage. Payment statuses
// have no remarks.
TEST_F(ClaimsInquiryPrint, TheDumpRowsCarryTheRemarksOfEachStatus) {
    ClaimInfo denied = statusOf("310512000001", "DENIED");
    denied.DenialReasons = {{"NOT COVERED"}, {"PATIENT'S LATE FILING"}};
    ClaimInfo returned = statusOf("310512000002", "RETURN");
    returned.Deficiencies = {{"NO CF2", {{"R1"}, {"R2"}}}, {"SECOND", {{"R3"}}}};
    ClaimInfo returnedBare = statusOf("310512000003", "RETURN");
    returnedBare.Deficiencies = {{"NO CF4", {}}};
    ClaimInfo inProcess = statusOf("310512000004", "IN PROCESS");
    inProcess.Trail = {{"RECEIVED", "05-13-2031"}, {"AUDIT", "05-14-2031"}};
    ClaimInfo cheque = statusOf("310512000005", "WITH CHEQUE");
    // The dump row takes voucher and cheque from the first payee but the amount from the total:
    // V1, C1 and 900.00, not 600.00.
    cheque.Payment = {"900.00",
                      {{"V1", "05-15-2031", "C1", "05-16-2031", "600.00", "600.00", "HOSP"},
                       {"V2", "05-15-2031", "C2", "05-16-2031", "300.00", "300.00", "DR A"}}};
    ClaimInfo unpaid = statusOf("310512000006", "VOUCHERING");
    // Without payees the voucher and cheque stay empty and the total is still written.
    unpaid.Payment = {"0.00", {}};
    W& w = open();
    inquire(w, {denied, returned, returnedBare, inProcess, cheque, unpaid});
    w.cmdPrint_Click();
    ASSERT_EQ(reports->reports.size(), 1);
    const QString u = employee();
    // The fields are user, series, status, voucher, cheque, amount and remarks. Apostrophes become
    // backticks, and each remark line ends in a carriage return and line feed.
    EXPECT_EQ(reports->reports[0].dumpRows,
              (QStringList{u + "|310512000001|DENIED||||NOT COVERED\r\nPATIENT`S LATE FILING\r\n",
                           u + "|310512000002|RETURN||||NO CF2\r\nR1\r\nR2\r\n",
                           u + "|310512000003|RETURN||||NO CF4\r\n",
                           u + "|310512000004|IN PROCESS||||05-13-2031 : RECEIVED\r\n"
                               "05-14-2031 : AUDIT\r\n",
                           u + "|310512000005|WITH CHEQUE|V1|C1|900.00|",
                           u + "|310512000006|VOUCHERING|||0.00|"}));
    // Without the dump switch the rows live for the print only.
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsStatusReport_Dump"), 0);
}

// Null and empty text are told apart here. With the switch the inquiry has already inserted the
// row, and no answer leaves its other columns null; without it the print writes the row itself,
// with empty texts and even without the series.
TEST_F(ClaimsInquiryPrint, AClaimWithoutAnswerUnderEitherDumpSetting) {
    for (bool dumpSwitch : {false, true}) {
        SCOPED_TRACE(dumpSwitch ? "dump switch on" : "dump switch off");
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings");
        // Both the claims and the answers of the first pass are removed, otherwise its series
        // would be transmitted twice.
        conn->Execute("DELETE FROM MEDICARE.tbMedElectronicClaims");
        answers.clear();
        reports->reports.clear();
        if (dumpSwitch) turnOn(eclaims::StatusReportDumpSwitch);
        transmitted("310512000001", "A1");  // gets no answer
        W& w = open();
        inquire(w, {statusOf("310512000002", "RETURN")});
        w.cmdPrint_Click();
        ASSERT_EQ(reports->reports.size(), 1);
        const QString u = employee();
        // Under the switch the inquiry's rows are filled in, the unanswered one stays bare;
        // without it the unanswered claim adds a row of empty values.
        const QStringList expected =
            dumpSwitch ? QStringList{u + "|310512000001|<null>|<null>|<null>|<null>|<null>",
                                     u + "|310512000002|RETURN||||"}
                       : QStringList{u + "||||||", u + "|310512000002|RETURN||||"};
        EXPECT_EQ(reports->reports[0].dumpRows, expected);
        // With the switch the rows outlast the print; without it they are gone once the report has
        // read them.
        EXPECT_EQ(count("MEDICARE.tbMedEClaimsStatusReport_Dump"), dumpSwitch ? 2 : 0);
        W::release();
    }
}

// The second of three claims fails, after the first row has been written. In SQLite ABORT undoes
// only the failing statement, so a count of 0 shows that the print also takes back the first row.
TEST_F(ClaimsInquiryPrint, AFailingDumpWriteOpensNoReport) {
    conn->Execute(
        "CREATE TRIGGER MEDICARE.failDump BEFORE INSERT ON tbMedEClaimsStatusReport_Dump "
        "WHEN NEW.ClaimSeriesLhio = '310512000002' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    W& w = open();
    inquire(w, {statusOf("310512000001", "RETURN"), statusOf("310512000002", "DENIED"),
                statusOf("310512000003", "DENIED")});
    // Messages of the inquiry are dropped so that the one checked below comes from the print.
    ui().clear();
    w.cmdPrint_Click();
    EXPECT_TRUE(reports->reports.isEmpty());
    ASSERT_TRUE(ui().anyShown());
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsStatusReport_Dump"), 0);
}

// The second inquiry finds nothing and must empty the list of the first; otherwise the print would
// still write the returned claim. The report opens all the same, without rows.
TEST_F(ClaimsInquiryPrint, AnEmptyListLeavesNoOlderClaimsToPrint) {
    W& w = open();
    inquire(w, {statusOf("310512000001", "RETURN")});
    w.optFilterType[W::kAdvanced]->setChecked(true);
    w.txtAdmNo->setText("NO-SUCH-CLAIM");
    w.cmdDisplay_Click();
    w.cmdPrint_Click();
    ASSERT_EQ(reports->reports.size(), 1);
    EXPECT_TRUE(reports->reports[0].dumpRows.isEmpty());
}

}  // namespace
