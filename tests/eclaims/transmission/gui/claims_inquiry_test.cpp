// The claims inquiry window: its filter table, the report user it hands the dump operations,
// the patient-type boxes, the RTH registration, the hint, the status inquiry with its rows,
// counts and storage, and the claim actions.

#include <QTest>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/hospitaldb/claimstatus.h"
#include "eclaims/transmission/gui/inquiry_fixture.h"
#include "platform/ui/ui.h"

namespace {

using eclaims::ClaimInfo;
using eclaims::frmClaimDetails;
using platform::ui::Answer;
using testsupport::statusOf;
namespace db = eclaims::modLocalDBData;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
struct ClaimsInquiry : testsupport::InquiryFixture {};

// Option 0 uses the two date pickers, 1 the key, 2 the submission day, and 3 the submission day
// with a user. The range switch moves options 2 and 3 from the single day to the two pickers,
// which then carry the label "Submission From". The discharge switch changes the captions only
// while option 0 is chosen.
TEST_F(ClaimsInquiry, TheFilterTable) {
    struct Case {
        int option;
        bool range;      // SubmitDateRange
        bool discharge;  // ByDischargeDate
        bool datesOn, keyOn, submitOn, userOn, bySubmission, byUser;
        const char* optionText;
        const char* fromLabel;
    };
    const Case cases[] = {
        {0, false, false, true, false, false, false, false, false, "by Conf. Date",
         "Date Admitted : "},
        {0, false, true, true, false, false, false, false, false, "by Dcr. Date",
         "Discharged From : "},
        {0, true, true, true, false, false, false, false, false, "by Dcr. Date",
         "Discharged From : "},
        {1, false, false, false, true, false, false, false, false, "by Conf. Date",
         "Date Admitted : "},
        {1, true, true, false, true, false, false, false, false, "by Conf. Date",
         "Date Admitted : "},
        {2, false, false, false, false, true, false, true, false, "by Conf. Date",
         "Date Admitted : "},
        {2, true, false, true, false, false, false, true, false, "by Conf. Date",
         "Submission From : "},
        {3, false, false, false, false, true, true, true, true, "by Conf. Date",
         "Date Admitted : "},
        {3, true, true, true, false, false, true, true, true, "by Conf. Date",
         "Submission From : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " range " << c.range
                                        << " discharge " << c.discharge);
        // Settings are rows in a table and would otherwise carry over to the next case.
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings");
        // Turned on in each case because option 3 and its user box are hidden without it.
        turnOn(eclaims::SubmissionUserFilterSwitch);
        if (c.range) turnOn(eclaims::SubmitDateRangeSwitch);
        if (c.discharge) turnOn(eclaims::DischargeDateFilterSwitch);
        W& w = open();
        // Each control starts away from what the option gives it.
        w.optFilterType[c.option == 1 ? 2 : 1]->setChecked(true);
        // These values are planted so that clearing can be seen: a control that the chosen option
        // switches off must lose its text.
        w.txtAdmNo->setText("KEY");
        w.txtUserId->setText("U1");
        w.dtpAdmDate->setDate(QDate(2031, 1, 1));
        w.optFilterType[c.option]->setChecked(true);
        EXPECT_EQ(w.dtpAdmDate->isEnabled(), c.datesOn);
        EXPECT_EQ(w.dtpDcrDate->isEnabled(), c.datesOn);
        // The planted January date survives only under option 0. Options 2 and 3 with a range
        // start from today although the picker is enabled, and a disabled picker goes back to
        // today as well.
        EXPECT_EQ(w.dtpAdmDate->date(),
                  c.datesOn && c.option < 2 ? QDate(2031, 1, 1) : testsupport::kInquiryToday);
        EXPECT_EQ(w.txtAdmNo->isEnabled(), c.keyOn);
        EXPECT_EQ(w.dtpSubmitDate->isEnabled(), c.submitOn);
        // Whether the single submission day is shown depends on the switch alone, not on the
        // chosen option; the option decides only whether it is enabled.
        EXPECT_EQ(w.dtpSubmitDate->isHidden(), c.range);
        EXPECT_EQ(w.txtUserId->isEnabled(), c.userOn);
        if (!c.userOn) {
            EXPECT_EQ(w.txtUserId->text(), "");
        }
        if (!c.keyOn) {
            EXPECT_EQ(w.txtAdmNo->text(), "");
        }
        EXPECT_EQ(w.BySubmissionDate, c.bySubmission);
        EXPECT_EQ(w.byUserID, c.byUser);
        EXPECT_EQ(w.optFilterType[0]->text(), c.optionText);
        EXPECT_EQ(w.lblClaim[W::kAdmitted]->text(), c.fromLabel);
        W::release();
    }
}

// No switch is on here, so this fixes the plain state of the window: option 0 already applied and
// the optional controls hidden.
TEST_F(ClaimsInquiry, TheWindowOpensWithOptionZeroAppliedAndTheSwitchedControls) {
    W& w = open();
    EXPECT_TRUE(w.optFilterType[0]->isChecked());
    EXPECT_TRUE(w.dtpAdmDate->isEnabled());
    EXPECT_FALSE(w.txtAdmNo->isEnabled());
    EXPECT_FALSE(w.dtpSubmitDate->isEnabled());
    // The casts are needed because a braced list of different widget pointer types has no common
    // type for the loop to deduce.
    for (QWidget* hidden : {(QWidget*)w.chkPatientType[0], (QWidget*)w.chkPatientType[1],
                            (QWidget*)w.cmdPrint, (QWidget*)w.optFilterType[3],
                            (QWidget*)w.txtUserId, (QWidget*)w.fraRth, (QWidget*)w.chkPFDetailed})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName();
    EXPECT_EQ(counters(w), QStringList(6, "0"));
    EXPECT_EQ(w.grdClaimList->TextMatrix(0, W::kSeries), "Claim Series Lhio");
    // The member PIN is kept in the grid but has width 0, so it is available to the code without
    // being displayed.
    EXPECT_EQ(w.grdClaimList->colWidth(W::kMemberPin), 0);
}

// The report user is held outside the window and outlives it. If it were not given back, later
// dump rows would go under CLERK9 instead of the logged-in user.
TEST_F(ClaimsInquiry, OptionThreeThenTwoGivesTheDumpRowsBackToTheLoggedInUser) {
    turnOn(eclaims::SubmissionUserFilterSwitch);
    W& w = open();
    w.optFilterType[3]->setChecked(true);
    w.txtUserId->setText("CLERK9");
    // Typing alone hands the user over; no inquiry is needed for it.
    EXPECT_EQ(db::StatusReportUser(), "CLERK9");
    w.optFilterType[2]->setChecked(true);
    EXPECT_EQ(w.txtUserId->text(), "");
    EXPECT_FALSE(w.txtUserId->isEnabled());
    EXPECT_EQ(db::StatusReportUser(), hospital.user->EmployeeCode());
    // Once the window is gone, the dump rows are the user's own again.
    w.optFilterType[3]->setChecked(true);
    w.txtUserId->setText("CLERK9");
    // Released while option 3 is still active, so the user must be given back by the closing
    // itself and not by a change of option.
    W::release();
    EXPECT_EQ(db::StatusReportUser(), hospital.user->EmployeeCode());
}

// The boxes are clicked with the mouse because setChecked does not emit Qt's clicked signal. The
// order 1, 0, 1 shows that each box unticks the other.
TEST_F(ClaimsInquiry, AtMostOnePatientTypeBoxIsTicked) {
    turnOn(eclaims::InPatientFilterSwitch);
    turnOn(eclaims::OutPatientFilterSwitch);
    W& w = open();
    testsupport::showActive(w);
    QTest::mouseClick(w.chkPatientType[1], Qt::LeftButton);
    QTest::mouseClick(w.chkPatientType[0], Qt::LeftButton);
    EXPECT_TRUE(w.chkPatientType[0]->isChecked());
    EXPECT_FALSE(w.chkPatientType[1]->isChecked());
    QTest::mouseClick(w.chkPatientType[1], Qt::LeftButton);
    EXPECT_FALSE(w.chkPatientType[0]->isChecked());
    EXPECT_TRUE(w.chkPatientType[1]->isChecked());
    w.cmdDisplay_Click();
    // Read after a display; box 1 stands for out-patients.
    EXPECT_EQ(w.PatientTypeFilter, "OUT");
}

// The keys have 14 and 16 characters, one on each side of the required 15. A refused key must end
// the inquiry before a claim is stored or the gateway is called.
TEST_F(ClaimsInquiry, AnRthKeyMustHaveFifteenCharacters) {
    turnOn(eclaims::RthFromOtherProviderSwitch);
    W& w = open();
    w.chkRthFromOtherProvider->click();
    // Ticking the box selects the key filter by itself, so the key field is ready without another
    // click.
    EXPECT_TRUE(w.optFilterType[W::kAdvanced]->isChecked());
    const struct {
        QString key;
        QString message;
    } cases[] = {
        {"31051200000123", "The Claim Series Lhio is incomplete, should be 15 digits only"},
        {"3105120000012345", "The Claim Series Lhio is too many, should be 15 digits only"},
    };
    for (const auto& c : cases) {
        ui().clear();
        w.txtAdmNo->setText(c.key);
        w.cmdDisplay_Click();
        ASSERT_EQ(ui().shown().size(), 1) << c.key;
        EXPECT_EQ(ui().last().text, c.message);
        EXPECT_EQ(ui().last().buttons, platform::ui::Buttons::OkCancel);
    }
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaims"), 0);
    EXPECT_EQ(statusCalls(), 0);
    // Another filter chosen afterwards still checks the (now empty) key.
    w.optFilterType[2]->setChecked(true);
    // Choosing option 2 has cleared the key, but the box is still ticked. The length check
    // therefore sees 0 characters and gives the message for a key that is too short.
    ui().clear();
    w.cmdDisplay_Click();
    EXPECT_EQ(ui().last().text, cases[0].message);
}

// The series belongs to no claim sent from here, so it borrows the control number of the newest
// transmission. The dates must be compared as dates: as texts "12-30-2030" is greater than
// "01-05-2031" and would win.
TEST_F(ClaimsInquiry, AnRthSeriesIsRegisteredWithTheNewestControlNumberOfTheHospital) {
    turnOn(eclaims::RthFromOtherProviderSwitch);
    // Stored as "MM-dd-yyyy": the newest day is not the greatest text.
    transmitted("310101000001", "A1", QDate(2031, 1, 5));
    transmitted("301230000002", "A2", QDate(2030, 12, 30));
    // Shares the newest day with the first claim but has a time of its own, so the day alone does
    // not settle the choice.
    transmitted("310105000003", "A3", QDate(2031, 1, 5), "EMP1", "08:00:00");
    // Fifteen digits, as the length check demands; the claims transmitted above have twelve.
    const QString series = "310512000009999";
    answers[series] = statusOf(series, "RETURN");
    W& w = open();
    w.chkRthFromOtherProvider->click();
    w.txtAdmNo->setText(series);
    w.cmdDisplay_Click();
    EXPECT_EQ(scalar("SELECT TransmissionControlNumber FROM MEDICARE.tbMedElectronicClaims "
                     "WHERE ClaimSeriesLhio = ?",
                     {series}),
              "300571-310105-00001");
    EXPECT_EQ(gridRows(w), (QStringList{series + "|RETURN", "|"}));
    // Displayed again: not stored twice.
    w.cmdDisplay_Click();
    // The series is looked up before it is stored, so displaying it again leaves one row.
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaims", "ClaimSeriesLhio = ?", {series}), 1);
}

// The only stored control number starts with 999999, while the hospital's own starts with 300571
// in the test above. With nothing to borrow, the series is not stored, the user gets an
// information message and the list stays empty.
TEST_F(ClaimsInquiry, AnRthSeriesIsNotRegisteredWithoutAControlNumberOfTheHospital) {
    turnOn(eclaims::RthFromOtherProviderSwitch);
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedElectronicClaims (ClaimSeriesLhio, TransmissionControlNumber) "
        "VALUES ('310101999999', '999999-310101-00001')");
    W& w = open();
    w.chkRthFromOtherProvider->click();
    w.txtAdmNo->setText("310512000009999");
    w.cmdDisplay_Click();
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaims", "ClaimSeriesLhio = '310512000009999'"), 0);
    ASSERT_TRUE(ui().anyShown());
    // The first message is checked because the inquiry may show another one after it.
    EXPECT_EQ(ui().shown().first().icon, platform::ui::Icon::Information);
    EXPECT_EQ(gridRows(w), QStringList{"|"});
}

// The hint is real text in the key field, so the inquiry has to recognise it; taken as a key it
// would be searched for like an admission number.
TEST_F(ClaimsInquiry, AHintSearchedUnchangedFindsNoClaim) {
    transmitted("310512000001", "A1");
    W& w = open();
    testsupport::showActive(w);
    w.optFilterType[W::kAdvanced]->setChecked(true);
    w.txtAdmNo->setFocus();
    // Lets the pending focus event arrive, since gaining the focus is what puts the hint into the
    // field.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.txtAdmNo->text(), W::kSearchKeyHint);
    EXPECT_EQ(w.txtAdmNo->toolTip(), W::kSearchKeyHint);
    w.cmdDisplay_Click();
    EXPECT_EQ(statusCalls(), 0);
    EXPECT_EQ(gridRows(w), QStringList{"|"});
    // A key typed into the hint replaces it.
    w.txtAdmNo->setFocus();
    // Typed as single keys, because replacing the hint and turning "a1" into capitals are
    // reactions to typing.
    QTest::keyClicks(w.txtAdmNo, "a1");
    EXPECT_EQ(w.txtAdmNo->text(), "A1");
}

// No claim is transmitted here: an @ sends the key straight to the gateway as a series.
// "@9999@99000001@" loses its three signs, inner one included, and becomes 999999000001.
TEST_F(ClaimsInquiry, AnAtKeyInquiresThatOneSeriesWithEveryAtRemoved) {
    answers["999999000001"] = statusOf("999999000001", "DENIED");
    W& w = open();
    display(w, "@9999@99000001@");
    EXPECT_EQ(gateway->argsOf("GetClaimStatus").last().toString(), "999999000001");
    EXPECT_EQ(gridRows(w), (QStringList{"999999000001|DENIED", "|"}));
    // The counters stand in the order in process, return, denied, vouchering, with voucher, with
    // cheque, so the denied claim is the third.
    EXPECT_EQ(counters(w), (QStringList{"0", "0", "1", "0", "0", "0"}));
}

// The unanswered claim is asked for but gets no grid row, so row numbers and the positions of the
// inquired claims no longer match. A clicked row must find its claim by series: row 1 is the
// second claim asked for.
TEST_F(ClaimsInquiry, AFirstClaimWithoutAnswerHidesNoneOfTheOthers) {
    turnOn(eclaims::SaveClaimStatusSwitch);
    for (const char* s : {"310512000001", "310512000002", "310512000003"})
        transmitted(s, QString("A") + s[11]);
    answers["310512000002"] = statusOf("310512000002", "RETURN");
    answers["310512000002"].Deficiencies = {{"NO CF2", {}}};
    answers["310512000003"] = statusOf("310512000003", "NEW STAGE");
    W& w = open();
    w.optFilterType[2]->setChecked(true);
    w.dtpSubmitDate->setDate(testsupport::kSentDay);
    w.cmdDisplay_Click();
    // All three are asked, so a missing answer does not end the loop.
    EXPECT_EQ(statusCalls(), 3);
    EXPECT_EQ(gridRows(w), (QStringList{"310512000002|RETURN", "310512000003|NEW STAGE", "|"}));
    // A status outside the six counts nowhere and stores only its status row.
    EXPECT_EQ(counters(w), (QStringList{"0", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(rows("SELECT ClaimSeriesLhio, Status FROM MEDICARE.tbMedElectronicClaimStatus "
                   "ORDER BY ClaimSeriesLhio"),
              (QStringList{"310512000002|RETURN", "310512000003|NEW STAGE"}));
    // The row's claim is found although the first claim got no answer.
    w.grdClaimList->setRow(1);
    w.grdClaimList_Click();
    EXPECT_EQ(w.SelectedClaim.ClaimSeriesLhio, "310512000002");
    // Enabled because the selected claim is a returned one.
    EXPECT_TRUE(w.cmdSubmitRequired->isEnabled());
}

// Each kind of status has a detail table beside the common status table. Apostrophes are stored as
// backticks, as the stage date 05'15 and the deficiency DOCTOR'S CF2 show.
TEST_F(ClaimsInquiry, EachStatusStoresItsRowsAndARepeatStoresNothingNew) {
    turnOn(eclaims::SaveClaimStatusSwitch);
    ClaimInfo inProcess = statusOf("310512000001", "IN PROCESS");
    inProcess.Trail = {{"RECEIVED", "05-13-2031"}, {"CHECKED", "05-14-2031"}, {"AUDIT", "05'15"}};
    ClaimInfo returned = statusOf("310512000002", "RETURN");
    // Of several deficiencies the first is stored, with one row for each requirement, so SECOND
    // and R3 appear nowhere. A deficiency without requirements still gets one row, with the
    // requirement empty.
    returned.Deficiencies = {{"DOCTOR'S CF2", {{"R1"}, {"R2"}}}, {"SECOND", {{"R3"}}}};
    ClaimInfo returnedBare = statusOf("310512000003", "RETURN");
    returnedBare.Deficiencies = {{"NO CF4", {}}};
    ClaimInfo denied = statusOf("310512000004", "DENIED");
    denied.DenialReasons = {{"NOT COVERED"}, {"LATE"}};
    ClaimInfo cheque = statusOf("310512000005", "WITH CHEQUE");
    // Each payee gets a row of its own and the claim's total is repeated in both: 900.00 stands
    // beside the cheque amounts 600.00 and 300.00.
    cheque.Payment = {"900.00",
                      {{"V1", "05-15-2031", "C1", "05-16-2031", "600.00", "600.00", "HOSP"},
                       {"V2", "05-15-2031", "C2", "05-16-2031", "300.00", "300.00", "DR A"}}};
    ClaimInfo vouchering = statusOf("310512000006", "VOUCHERING");
    vouchering.Payment = {"50.00", {{"V3", "", "", "", "", "50.00", "HOSP"}}};
    for (const ClaimInfo& c : {inProcess, returned, returnedBare, denied, cheque, vouchering}) {
        transmitted(c.ClaimSeriesLhio, "A" + c.ClaimSeriesLhio.right(1));
        answers[c.ClaimSeriesLhio] = c;
    }
    W& w = open();
    w.optFilterType[2]->setChecked(true);
    w.dtpSubmitDate->setDate(testsupport::kSentDay);
    // Listed once and compared after both runs, so the same rows must be there after the repeat as
    // after the first display.
    const struct {
        const char* table;
        const char* columns;
        QStringList expected;
    } tables[] = {
        {"MEDICARE.tbMedElectronicClaimStatus",
         "ClaimSeriesLhio, Status, AsOf",
         {"310512000001|IN PROCESS|05-20-2031", "310512000002|RETURN|05-20-2031",
          "310512000003|RETURN|05-20-2031", "310512000004|DENIED|05-20-2031",
          "310512000005|WITH CHEQUE|05-20-2031", "310512000006|VOUCHERING|05-20-2031"}},
        {"MEDICARE.tbMedElectronicClaimStatus_Process",
         "ClaimSeriesLhio, ProcessStage, ProcessDate",
         {"310512000001|AUDIT|05`15", "310512000001|CHECKED|05-14-2031",
          "310512000001|RECEIVED|05-13-2031"}},
        {"MEDICARE.tbMedElectronicClaimStatus_Return",
         "ClaimSeriesLhio, Deficiency, Requirement",
         {"310512000002|DOCTOR`S CF2|R1", "310512000002|DOCTOR`S CF2|R2", "310512000003|NO CF4|"}},
        {"MEDICARE.tbMedElectronicClaimStatus_Denied",
         "ClaimSeriesLhio, Reason",
         {"310512000004|LATE", "310512000004|NOT COVERED"}},
        {"MEDICARE.tbMedElectronicClaimStatus_Payment",
         "ClaimSeriesLhio, ClaimPayeeName, TotalClaimAmountPaid, VoucherNo, CheckNo, CheckAmount",
         {"310512000005|DELA CRUZ, JUAN P|900.00|V1|C1|600.00",
          "310512000005|DELA CRUZ, JUAN P|900.00|V2|C2|300.00",
          "310512000006|DELA CRUZ, JUAN P|50.00|V3||"}},
    };
    // The second run checks two things: rows already stored are not added again, and the counters
    // start from zero instead of growing to twice their values.
    for (int run = 0; run < 2; ++run) {
        w.cmdDisplay_Click();
        EXPECT_EQ(counters(w), (QStringList{"1", "2", "1", "1", "0", "1"})) << run;
        // The selected columns also give the order, so the comparison does not depend on the order
        // of storing.
        for (const auto& t : tables)
            EXPECT_EQ(rows(QString("SELECT %1 FROM %2 ORDER BY %1").arg(t.columns, t.table)),
                      t.expected)
                << t.table << " run " << run;
    }
}

// The failure hits one detail table only. The claim's status row stays although its reason is
// missing, the next claim is saved in full and both claims are listed, so saving is not one unit
// across claims or tables.
TEST_F(ClaimsInquiry, AFailingSaveIsShownAndTheOtherRowsAreKept) {
    turnOn(eclaims::SaveClaimStatusSwitch);
    ClaimInfo denied = statusOf("310512000001", "DENIED");
    denied.DenialReasons = {{"LATE"}};
    ClaimInfo inProcess = statusOf("310512000002", "IN PROCESS");
    inProcess.Trail = {{"RECEIVED", "05-13-2031"}};
    // The denied claim comes first, so that its failure happens before the other claim is saved.
    for (const ClaimInfo& c : {denied, inProcess}) {
        transmitted(c.ClaimSeriesLhio, "A" + c.ClaimSeriesLhio.right(1));
        answers[c.ClaimSeriesLhio] = c;
    }
    W& w = open();
    w.optFilterType[2]->setChecked(true);
    w.dtpSubmitDate->setDate(testsupport::kSentDay);
    conn->InjectFailure("tbMedElectronicClaimStatus_Denied", "disk says no");
    w.cmdDisplay_Click();
    // Lifted before the checks, so the injected error cannot strike the counting query on the same
    // table.
    conn->InjectFailure({});
    // One message for the one failed write; the claims that went well add none.
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(ui().last().text.contains("disk says no")) << ui().last().text;
    EXPECT_EQ(gridRows(w), (QStringList{"310512000001|DENIED", "310512000002|IN PROCESS", "|"}));
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaimStatus"), 2);
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaimStatus_Denied"), 0);
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaimStatus_Process"), 1);
}

// Widths must come from the drawn text and not from the number of letters: a long row of "i" can
// be narrower than fewer "W". A column is never made narrower than its designed width, and hidden
// columns stay hidden.
TEST_F(ClaimsInquiry, ShownColumnsAreAsWideAsTheirWidestCell) {
    // More letters is not always wider: the narrow name has the most.
    const QStringList lastNames{"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                                "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii", "LI"};
    for (int i = 0; i < lastNames.size(); ++i) {
        const QString series = QString("31051200000%1").arg(i + 1);
        transmitted(series, QString("A%1").arg(i + 1));
        // The widest cells lie in different rows: the long status in the first and the long refile
        // date in the last, so measuring a single row would not do.
        answers[series] = statusOf(series, i == 0 ? "WITH VOUCHER" : "IN PROCESS");
        answers[series].Patient.Patient.LastName = lastNames[i];
        answers[series].ClaimDateRefile = i == 2 ? "A REFILE DATE THAT IS LONG" : "";
    }
    W& w = open();
    testsupport::showActive(w);
    // Taken before the inquiry, because the display changes the widths it is compared with.
    QList<int> designed;
    for (int col = 0; col < w.grdClaimList->Cols(); ++col)
        designed << w.grdClaimList->columnWidth(col);
    w.optFilterType[2]->setChecked(true);
    w.dtpSubmitDate->setDate(testsupport::kSentDay);
    w.cmdDisplay_Click();
    // Three claims, the title row and the empty last row.
    ASSERT_EQ(w.grdClaimList->Rows(), 5);
    for (int col = 1; col < w.grdClaimList->Cols(); ++col) {
        SCOPED_TRACE(col);
        // Read before resizeColumnToContents below, which overwrites the width with Qt's own
        // measure of the contents.
        const int shown = w.grdClaimList->columnWidth(col);
        if (designed[col] == 0) {
            EXPECT_EQ(shown, 0);
            continue;
        }
        w.grdClaimList->resizeColumnToContents(col);
        EXPECT_EQ(shown, qMax(designed[col], w.grdClaimList->columnWidth(col)));
    }
}

// The claim is still listed and shown as denied; leaving the switch off affects only the storing.
TEST_F(ClaimsInquiry, WithoutTheSaveSwitchNothingIsStored) {
    transmitted("310512000001", "A1");
    answers["310512000001"] = statusOf("310512000001", "DENIED");
    answers["310512000001"].DenialReasons = {{"LATE"}};
    W& w = open();
    display(w, "A1");
    EXPECT_EQ(gridRows(w), (QStringList{"310512000001|DENIED", "|"}));
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaimStatus"), 0);
    EXPECT_EQ(count("MEDICARE.tbMedElectronicClaimStatus_Denied"), 0);
}

// The question comes above 200 claims, not at 200. Answering No must leave the gateway uncalled
// and the waiting panel closed, so that the window can be used again at once.
TEST_F(ClaimsInquiry, TwoHundredClaimsAskNothingAndTwoHundredAndOneAsk) {
    for (int i = 1; i <= 201; ++i)
        transmitted(QString("3105120%1").arg(i, 5, 10, QChar('0')), QString("A%1").arg(i));
    W& w = open();
    w.optFilterType[2]->setChecked(true);
    w.dtpSubmitDate->setDate(testsupport::kSentDay);
    // Queued before the display, because the question is asked and answered inside that call.
    ui().queueAnswer(Answer::No);
    w.cmdDisplay_Click();
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "This might take serveral minutes. Would you like to proceed?");
    EXPECT_EQ(ui().last().title, "Claims Inquiry");
    EXPECT_EQ(statusCalls(), 0);
    EXPECT_FALSE(w.fraWait->isWaiting());

    // Removes one claim to come down to exactly 200; no answer is queued this time since no
    // question may appear.
    conn->Execute("DELETE FROM MEDICARE.tbMedElectronicClaims WHERE IdNum = 'A201'");
    ui().clear();
    w.cmdDisplay_Click();
    EXPECT_FALSE(ui().anyShown());
    EXPECT_EQ(statusCalls(), 200);
    EXPECT_EQ(w.progBar->value(), 200);
    EXPECT_EQ(w.InquiredClaims.size(), 200);
}

// The dump rows are written for the whole list before the gateway is asked, so a claim that gets
// no answer still has its row in the report.
TEST_F(ClaimsInquiry, UnderTheDumpSwitchEachClaimHasItsDumpRowBeforeTheFirstCall) {
    turnOn(eclaims::StatusReportDumpSwitch);
    for (const char* s : {"310512000001", "310512000002"}) transmitted(s, QString("A") + s[11]);
    // Minus one means that no call has been made yet. It keeps the count of the first call from
    // being overwritten by the second, and makes the test fail if no call happens.
    int rowsAtFirstCall = -1;
    onStatusCall = [&] {
        if (rowsAtFirstCall < 0) rowsAtFirstCall = count("MEDICARE.tbMedEClaimsStatusReport_Dump");
    };
    W& w = open();
    w.optFilterType[2]->setChecked(true);
    w.dtpSubmitDate->setDate(testsupport::kSentDay);
    w.cmdDisplay_Click();
    EXPECT_EQ(rowsAtFirstCall, 2);
    // Closing removes the dump user's rows.
    w.cmdClose_Click();
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsStatusReport_Dump"), 0);
}

// With the check switched on, an empty gateway endpoint counts as offline. The inquiry then stops
// with a message before the first status call and does not leave the waiting panel open.
TEST_F(ClaimsInquiry, OfflineNothingIsAsked) {
    turnOn(eclaims::OnlineCheckSwitch);
    eclaims::gGatewayEndpoint.clear();
    transmitted("310512000001", "A1");
    W& w = open();
    display(w, "A1");
    EXPECT_EQ(ui().last().text, "PECWS is offline at the moment, please try again later");
    EXPECT_EQ(statusCalls(), 0);
    EXPECT_FALSE(w.fraWait->isWaiting());
}

// Follows one row of each kind from the click to the details window, then the returned claim to
// its documents, and ends on the empty last row.
TEST_F(ClaimsInquiry, RowClicksAndTheListHandedToTheDetailsWindow) {
    ClaimInfo inProcess = statusOf("310512000001", "IN PROCESS");
    inProcess.Trail = {{"RECEIVED", "05-13-2031"}};
    ClaimInfo returned = statusOf("310512000002", "RETURN");
    returned.Deficiencies = {{"NO CF2", {{"R1"}}}};
    ClaimInfo denied = statusOf("310512000003", "DENIED");
    denied.DenialReasons = {{"LATE"}};
    ClaimInfo voucher = statusOf("310512000004", "WITH VOUCHER");
    voucher.Payment = {"10.00", {{"V9", "", "", "", "", "10.00", "HOSP"}}};
    ClaimInfo other = statusOf("310512000005", "NEW STAGE");
    const QList<ClaimInfo> claims{inProcess, returned, denied, voucher, other};
    for (const ClaimInfo& c : claims) {
        transmitted(c.ClaimSeriesLhio, "A" + c.ClaimSeriesLhio.right(1));
        answers[c.ClaimSeriesLhio] = c;
    }
    W& w = open();
    // Before any inquiry a click enables nothing.
    w.grdClaimList->setRow(1);
    w.grdClaimList_Click();
    EXPECT_FALSE(w.cmdViewClaimDetail->isEnabled());

    w.optFilterType[2]->setChecked(true);
    w.dtpSubmitDate->setDate(testsupport::kSentDay);
    w.cmdDisplay_Click();
    // One entry for each claim in the order above: the stage date, the hidden deficiency index,
    // the reason, the voucher number, and nothing for the unknown status, which lays out no list.
    const QStringList firstCells{"05-13-2031", "0", "LATE", "V9", ""};
    // Grid rows start at 1 below the titles while the claims start at 0, hence row - 1 in both
    // lookups.
    for (int row = 1; row <= claims.size(); ++row) {
        const ClaimInfo& c = claims[row - 1];
        SCOPED_TRACE(c.Status);
        w.grdClaimList->setRow(row);
        w.grdClaimList_Click();
        EXPECT_TRUE(w.cmdViewClaimDetail->isEnabled());
        EXPECT_EQ(w.cmdSubmitRequired->isEnabled(), c.Status == "RETURN");
        // Compares the whole claim, so a selection with the right series but the lists of another
        // claim would fail.
        EXPECT_EQ(w.SelectedClaim, c);
        QString series, cell = "<not opened>";
        // Registered before the button is pressed, because the details window must be read and
        // closed while the handler is still running.
        testsupport::whenOpened<frmClaimDetails>(sandbox, [&](frmClaimDetails& d) {
            series = d.txtClaimInfo[frmClaimDetails::kSeries]->text();
            cell = d.grdClaimDetails->Cols() > 1 ? d.grdClaimDetails->TextMatrix(1, 1) : "";
            d.cmdClose->click();
        });
        w.cmdViewClaimDetail_Click();
        EXPECT_EQ(series, c.ClaimSeriesLhio);
        EXPECT_EQ(cell, firstCells[row - 1]);
    }
    // The returned claim's documents go with its admission.
    w.grdClaimList->setRow(2);
    w.grdClaimList_Click();
    w.cmdSubmitRequired_Click();
    EXPECT_EQ(windows.inOf("frmRequiredDocuments"),
              (QVariantMap{{"idNum", "A2"},
                           {"ClaimSeriesLhio", "310512000002"},
                           {"PatientName", "DELA CRUZ, JUAN P"},
                           {"ConfinementPeriod", "05-01-2031 - 05-05-2031"}}));
    // The empty last row is no claim: the details button is off, and does nothing.
    w.grdClaimList->setRow(6);
    w.grdClaimList_Click();
    EXPECT_FALSE(w.cmdViewClaimDetail->isEnabled());
    EXPECT_FALSE(w.cmdSubmitRequired->isEnabled());
    // Dialogs run so far are counted first; the handler is then called directly, past the disabled
    // button, and must open no further one.
    const int before = int(sandbox.modal().ran().size());
    w.cmdViewClaimDetail_Click();
    EXPECT_EQ(int(sandbox.modal().ran().size()), before);

    testsupport::showActive(w);
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "claims_inquiry").isEmpty());
}

}  // namespace
