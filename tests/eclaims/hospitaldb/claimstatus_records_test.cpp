/*
 * Checks how claim answers are stored and counted, by calling the save and read functions against
 * a test database and then comparing whole rows. The first fixture empties the status tables, so a
 * test can state exact contents. The second builds on it by adding claims with a hospital, a
 * confinement and a discharge, and asks for the dashboard counts over them. Three things are
 * shared beyond the tables: the current user, the report filter callback and the hospital code,
 * and tests change them between calls to show which one a result follows. Failures are injected or
 * provoked with bad data, then read back through failures().
 */
#include <gtest/gtest.h>

#include "eclaims/hospitaldb/claimstatus.h"
#include "eclaims/transmission_fixture.h"

using namespace eclaims;
namespace db = eclaims::modLocalDBData;
using testsupport::ClaimsFixture;

namespace {

// Tests on this fixture start with no status, detail, reason or report rows, so a count or a full
// row list in an expectation holds just what that test saved.
struct ClaimStatusRecords : ClaimsFixture {
    void SetUp() override {
        ClaimsFixture::SetUp();
        empty({"MEDICARE.tbMedElectronicClaimStatus", "MEDICARE.tbMedElectronicClaimStatus_Process",
               "MEDICARE.tbMedElectronicClaimStatus_Return",
               "MEDICARE.tbMedElectronicClaimStatus_Denied",
               "MEDICARE.tbMedElectronicClaimStatus_Payment", "MEDICARE.tbMedEClaimsRthReasons",
               "MEDICARE.tbMedEClaimsStatusReport_Dump"});
    }
    void TearDown() override {
        // The filter is a callback kept outside the fixture. One test installs a lambda that
        // refers to its own local variable, so the callback must be dropped before a later test
        // can call it.
        db::SetClaimsInquiryReportFilter({});
        ClaimsFixture::TearDown();
    }
    // Takes the bare table name and adds the schema itself, so passing "MEDICARE.x" would name a
    // table that does not exist.
    int count(const QString& table) {
        return scalar("SELECT COUNT(*) FROM MEDICARE." + table).toInt();
    }
};

TEST_F(ClaimStatusRecords, TheStatusRowOfASeriesIsReplacedByTheNewestAnswer) {
    db::SaveClaimStatus("S1", "IN PROCESS", "03-01-2026", "08:00:00", "02-27-2026", "");
    // S2 is the bystander: replacing S1 further down must leave this row as it is.
    db::SaveClaimStatus("S2", "DENIED", "03-01-2026", "08:00:00", "02-27-2026", "");
    // The user changes between the two saves of S1, so the expected EMP002 proves that the whole
    // row is rewritten, user included, while S2 keeps EMP001.
    user->employeeCode = "EMP002";
    db::SaveClaimStatus("S1", "WITH VOUCHER", "03-10-2026", "15:45:10", "02-27-2026", "03-05-2026");
    EXPECT_EQ(rows("SELECT ClaimSeriesLhio, Status, AsOf, AsOfTime, UserId, ClaimDateReceived, "
                   "ClaimDateRefile FROM MEDICARE.tbMedElectronicClaimStatus "
                   "ORDER BY ClaimSeriesLhio"),
              (QStringList{"S1|WITH VOUCHER|03-10-2026|15:45:10|EMP002|02-27-2026|03-05-2026",
                           "S2|DENIED|03-01-2026|08:00:00|EMP001|02-27-2026|"}));
    EXPECT_FALSE(ui().anyShown());
}

// The detail tables keep a history, unlike the status table: a repeated answer adds nothing, a
// changed one adds a row beside the old one. One loop runs the same three saves through the
// different writers.
TEST_F(ClaimStatusRecords, ADetailRowIsAddedOnlyWhenItDiffersInSomeColumn) {
    const struct {
        const char* table;
        std::function<void(const QString&)> save;  // saves the row with one column varied
    } writers[] = {
        {"tbMedElectronicClaimStatus_Process",
         [](const QString& v) { db::SaveClaimProcess("S1", "IN PROCESS", v); }},
        {"tbMedElectronicClaimStatus_Return",
         [](const QString& v) { db::SaveClaimReturn("S1", "NO CF4", v); }},
        {"tbMedElectronicClaimStatus_Denied",
         [](const QString& v) { db::SaveClaimDenial("S1", v); }},
        {"tbMedElectronicClaimStatus_Payment",
         [](const QString& v) {
             // Only the sixth argument varies. The other values stay equal between saves, so a
             // second row can come from that one difference alone.
             db::SaveClaimPayment("S1", "BAYANIHAN GENERAL HOSPITAL", "12000.00", "V1",
                                  "03-01-2026", v, "03-02-2026", "12000.00", "12000.00");
         }},
    };
    for (const auto& w : writers) {
        // Saving A twice leaves one row; B then makes two. A writer that replaced rows would give
        // 1 at the end, and one that always inserted would give 2 after the second A.
        w.save("A");
        w.save("A");
        EXPECT_EQ(count(w.table), 1) << w.table;
        w.save("B");
        EXPECT_EQ(count(w.table), 2) << w.table;
    }
    EXPECT_FALSE(ui().anyShown());
}

// Saving a reason adds to the series, so a new answer is stored by deleting the old reasons first
// and then saving the new ones. The delete is bound to one series: S2 keeps its reason.
TEST_F(ClaimStatusRecords, ReturnReasonsAreReplacedAsAWholeWithApostrophesStoredAsGraveAccents) {
    db::SaveRthReason("S1", "OLD", "OLD");
    db::SaveRthReason("S2", "OTHER SERIES", "");
    db::DeleteRthReasons("S1");
    // Both texts hold an apostrophe, so the expected row shows the change to a grave accent in the
    // deficiency and in the remarks.
    db::SaveRthReason("S1", "MEMBER'S PROOF", "SUBMIT THE MEMBER'S BIRTH CERTIFICATE");
    EXPECT_EQ(rows("SELECT ClaimSeriesLhio, Deficiency, Remarks FROM "
                   "MEDICARE.tbMedEClaimsRthReasons ORDER BY ClaimSeriesLhio"),
              (QStringList{"S1|MEMBER`S PROOF|SUBMIT THE MEMBER`S BIRTH CERTIFICATE",
                           "S2|OTHER SERIES|"}));
}

TEST_F(ClaimStatusRecords, ReportRowsBelongToTheCurrentUserUnlessTheInquiryFiltersByATypedOne) {
    EXPECT_EQ(db::StatusReportUser(), "EMP001");
    ClaimsInquiryReportFilter filter{true, false, "EMP009"};
    // The lambda captures the filter by reference and is asked again at each call. Setting
    // bySubmissionUserID below therefore takes effect without registering the callback a second
    // time.
    db::SetClaimsInquiryReportFilter([&] { return filter; });
    EXPECT_EQ(db::StatusReportUser(), "EMP001");  // one filter alone does not do
    filter.bySubmissionUserID = true;
    EXPECT_EQ(db::StatusReportUser(), "EMP009");

    // With the dump switch: fetching adds bare rows, printing fills them, closing clears them.
    turnOn(StatusReportDumpSwitch);
    // A row of the same series for EMP001, while the report user is now EMP009. It shows that
    // clearing, adding and filling touch the rows of one user and not of the series as a whole.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedEClaimsStatusReport_Dump (ClaimSeriesLhio, UserId) "
        "VALUES ('S1', 'EMP001')");
    // EMP009 has no rows yet, so this clears nothing. If it cleared by table, the EMP001 row would
    // be missing from the lists below.
    db::ClearStatusReportDump();
    EXPECT_TRUE(db::InsertStatusReportClaim("S1"));
    // With the switch on this fills the bare row that the insert before it made. Without that row
    // it would write nothing and still return true, as the S-NONE call shows, so True does not
    // prove that a row was stored.
    EXPECT_TRUE(db::SaveStatusReportRow("S1", "PIN1", "DELA CRUZ, ANA", "03/01/2026-03/05/2026",
                                        "03-06-2026", "WITH CHEQUE", "V1", "03-09-2026", "C1",
                                        "03-10-2026", "100.00", "100.00", "100.00", "PAID"));
    EXPECT_TRUE(db::SaveStatusReportRow("S-NONE", "", "", "", "", "", "", "", "", "", "", "", "",
                                        ""));  // no row of that series: nothing, still True
    // Ordering by user makes the result predictable, because both rows have the series S1. The
    // EMP001 row still has its nulls, so the fill matched on user as well as on series.
    EXPECT_EQ(rows("SELECT * FROM MEDICARE.tbMedEClaimsStatusReport_Dump ORDER BY UserId"),
              (QStringList{"S1|<null>|<null>|<null>|<null>|<null>|EMP001|<null>|<null>|<null>|"
                           "<null>|<null>|<null>|<null>|<null>",
                           "S1|PIN1|DELA CRUZ, ANA|03/01/2026-03/05/2026|03-06-2026|WITH CHEQUE|"
                           "EMP009|V1|03-09-2026|C1|03-10-2026|100.00|100.00|100.00|PAID"}));
    // Removes the EMP009 row that was just filled and leaves the other user's row.
    db::ClearStatusReportDump();
    EXPECT_EQ(rows("SELECT ClaimSeriesLhio, UserId FROM MEDICARE.tbMedEClaimsStatusReport_Dump"),
              QStringList{"S1|EMP001"});

    // Without it, printing adds full rows in the table's column order.
    db::SetClaimsInquiryReportFilter({});
    // Removing the settings row turns the dump switch off, and the reload after it makes the
    // change count for the next save.
    conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings");
    reloadSwitches();
    EXPECT_TRUE(db::SaveStatusReportRow("S2", "PIN2", "N", "P", "R", "RETURN", "", "", "", "", "",
                                        "", "", "NO CF4"));
    // Fourteen arguments become fifteen columns, because the user is placed seventh, after the
    // status. Empty arguments are stored as empty text: the seven fields between EMP001 and NO CF4
    // are blank and not null, unlike those of a bare row.
    EXPECT_EQ(rows("SELECT * FROM MEDICARE.tbMedEClaimsStatusReport_Dump WHERE ClaimSeriesLhio = "
                   "'S2'"),
              QStringList{"S2|PIN2|N|P|R|RETURN|EMP001||||||||NO CF4"});
    EXPECT_FALSE(ui().anyShown());

    // From here statements on this table fail with the given text. Both calls must return false
    // and report once, which gives the two equal entries below.
    conn->InjectFailure("tbMedEClaimsStatusReport_Dump", "locked");
    EXPECT_FALSE(db::InsertStatusReportClaim("S3"));
    EXPECT_FALSE(db::SaveStatusReportRow("S3", "", "", "", "", "", "", "", "", "", "", "", "", ""));
    EXPECT_EQ(failures(), (QStringList{"locked", "locked"}));
}

TEST_F(ClaimStatusRecords, TheLastUpdateIsTheNewestAsOfDateAndTime) {
    // With no rows the answer is this fixed early date and not an empty text, so a caller gets
    // something in date form.
    EXPECT_EQ(db::GetLastStatusUpdate(), "01/01/1900 00:00:00.00");
    db::SaveClaimStatus("S1", "IN PROCESS", "03-01-2026", "17:00:00", "", "");
    db::SaveClaimStatus("S2", "IN PROCESS", "03-02-2026", "08:15:30", "", "");
    // S3 has the latest time of day and, compared as text, the highest date, since "12" sorts
    // after "03". It must still lose to S2, so date and time have to be compared together as a
    // real moment.
    db::SaveClaimStatus("S3", "IN PROCESS", "12-31-2025", "23:59:59", "", "");
    db::SaveClaimStatus("S4", "IN PROCESS", "", "", "", "");  // no date: not counted
    EXPECT_EQ(db::GetLastStatusUpdate(), "03/02/2026 08:15:30");
    EXPECT_FALSE(ui().anyShown());

    conn->InjectFailure("tbMedElectronicClaimStatus", "timeout");
    // A failed read gives the same early date as an empty table. The two cases differ only in the
    // failure that is reported.
    EXPECT_EQ(db::GetLastStatusUpdate(), "01/01/1900 00:00:00.00");
    EXPECT_EQ(failures(), QStringList{"timeout"});
}

// Date and time are stored as the texts the answers brought, so the reader has to understand
// several layouts before it can compare them.
TEST_F(ClaimStatusRecords, TheLastUpdateReadsEveryLayoutTheAnswersCameIn) {
    // 02:15 PM is 14:15 and so beats the 09:30 of S2 on the same day. Read as plain text, or
    // without the PM, 09:30 would win.
    db::SaveClaimStatus("S1", "IN PROCESS", "12/27/2026", "02:15:00 PM", "", "");
    db::SaveClaimStatus("S2", "IN PROCESS", "12-27-2026", "09:30:00", "", "");
    // The date text carries a midnight time of its own. The row is still a day older than S1, even
    // with 23:59:59 in the time column.
    db::SaveClaimStatus("S3", "IN PROCESS", "2026-12-26 00:00:00", "23:59:59", "", "");
    EXPECT_EQ(db::GetLastStatusUpdate(), "12/27/2026 14:15:00");
    // One-digit month, day and hour and no seconds: the result is padded out to 01/05/2027
    // 08:05:00.
    db::SaveClaimStatus("S4", "IN PROCESS", "1/5/2027", "8:05 AM", "", "");
    EXPECT_EQ(db::GetLastStatusUpdate(), "01/05/2027 08:05:00");
    EXPECT_FALSE(ui().anyShown());

    // A stored text that is no date is reported, not passed over.
    db::SaveClaimStatus("S5", "IN PROCESS", "27/13/2026", "08:00:00", "", "");
    // 27/13/2026 is no date with the month first or the day first. One such row voids the whole
    // answer, although S1 to S4 can be read, so a wrong "newest" is not shown.
    EXPECT_EQ(db::GetLastStatusUpdate(), "01/01/1900 00:00:00.00");
    // ASSERT stops the test here if nothing was reported, so the index below stays within the
    // list.
    ASSERT_EQ(failures().size(), 1);
    EXPECT_TRUE(failures()[0].contains("27/13/2026")) << failures()[0].toStdString();
}

// Adds claims to the status rows. A claim is spread over the claims, status, confinement and
// patient tables, and the counts need them joined by admission number and claim series.
struct DashboardCounts : ClaimStatusRecords {
    void SetUp() override {
        ClaimStatusRecords::SetUp();
        empty({"MEDICARE.tbMedElectronicClaims"});
        // The counts take the hospital from this global. 12345 becomes the prefix 012345, which
        // the default control number in claim() matches once its hyphens are disregarded.
        gEClaimsSettings.HospitalCode = "12345";
    }
    // A claim of this hospital (control number 012345-...), its status, its confinement flags
    // and its discharge.
    void claim(const QString& idNum, const QString& status, const QString& sent,
               const QDate& discharged = {}, bool hemo = false, bool chemo = false,
               const QString& control = "0123-45-260301-00001") {
        const QString series = "S" + idNum;
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio, "
            "TransmissionControlNumber, TransmissionDate) VALUES (?, ?, ?, ?)",
            {idNum, series, control, sent});
        // An empty status writes no status row, which stands for a claim that was never asked
        // about and not for one with a blank answer.
        if (!status.isEmpty())
            db::SaveClaimStatus(series, status, "03-01-2026", "08:00:00", "", "");
        // The confinement and patient tables are not emptied in SetUp, so an old row of this
        // admission is removed before the new one goes in; otherwise the admission could have two.
        conn->Execute("DELETE FROM MEDICARE.tbMedConfinementInfo WHERE IdNum = ?", {idNum});
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedConfinementInfo (IdNum, IsHemoProcedure, IsChemoProcedure) "
            "VALUES (?, ?, ?)",
            {idNum, hemo ? 1 : 0, chemo ? 1 : 0});
        conn->Execute("DELETE FROM MEDICARE.tbMedPatient WHERE IdNum = ?", {idNum});
        // The discharge is stored at 09:00, so a day filter has to match on the date and disregard
        // the time. An invalid QDate, the default, is stored as null.
        conn->Execute("INSERT INTO MEDICARE.tbMedPatient (IdNum, DcrDate) VALUES (?, ?)",
                      {idNum, discharged.isValid() ? QVariant(QDateTime(discharged, QTime(9, 0)))
                                                   : QVariant()});
    }
    // Fixes the order used in the expectations: first() is in process and index 1 is returned.
    static QStringList fields(const ClaimStatusCounts& c) {
        return {c.InProcess, c.Return, c.Denied, c.Vouchering, c.WithVoucher, c.WithCheque};
    }
    QStringList byStatus(const QString& period = "", const QString& type = "",
                         const QString& day = "", const QStringList& filters = {"0", "0"},
                         const QString& basis = "TRD") {
        return fields(db::GetClaimStatusCounts(period, type, day, filters, false, basis));
    }
    // When just the total is asked for, it comes back in InProcess and the other fields hold "0".
    QString total(const QString& type) {
        return db::GetClaimStatusCounts("", type, "", {"0", "0"}, true, "TRD").InProcess;
    }
};

TEST_F(DashboardCounts, CountsThisHospitalsClaimsByTheirExactStatusWord) {
    claim("90001", "RETURN", "03-02-2026");
    claim("90002", "RETURN", "03-03-2026");
    claim("90003", "RETURN", "03-04-2026");
    claim("90004", "PENDING", "03-04-2026");
    claim("90005", "PENDING", "03-04-2026");
    claim("90006", "WITH CHEQUE", "03-04-2026");
    claim("90007", "CLAIM SERIES NOT FOUND", "03-04-2026");
    claim("90008", "", "03-04-2026");  // never inquired
    claim("90009", "RETURN", "03-04-2026", {}, false, false, "300888-260301-00001");
    // Three RETURN and one WITH CHEQUE are counted. PENDING and CLAIM SERIES NOT FOUND have no
    // field of their own and do not raise any other, and 90009 carries another hospital's number.
    EXPECT_EQ(byStatus(), (QStringList{"0", "3", "0", "0", "0", "1"}));
    const ClaimStatusCounts t = db::GetClaimStatusCounts("", "", "", {"0", "0"}, true, "");
    // The total is 6 while the separate fields add up to 4, so it cannot be derived by summing
    // them: claims whose status has no field are in it too.
    EXPECT_EQ(fields(t), (QStringList{"6", "0", "0", "0", "0", "0"}));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(DashboardCounts, ThePrefixIsTheHospitalCodeLedByAZeroOnlyWhenItIsFiveLong) {
    claim("90001", "IN PROCESS", "03-02-2026", {}, false, false, "0123-45-1");
    claim("90002", "IN PROCESS", "03-02-2026", {}, false, false, "123456-1");
    claim("90003", "IN PROCESS", "03-02-2026", {}, false, false, "1234-000");
    const struct {
        const char* code;
        const char* counted;
    } cases[] = {{"12345", "1"}, {"012345", "1"}, {"123456", "1"}, {"1234", "0"}};
    // 12345 gains a zero and finds 0123-45-1, the same claim that 012345 finds directly. 1234 gets
    // no zero, and it finds neither 1234-000 nor 123456-1 although both begin with it, so the code
    // is not matched as a loose beginning.
    for (const auto& c : cases) {
        gEClaimsSettings.HospitalCode = c.code;
        EXPECT_EQ(total(""), c.counted) << c.code;
    }
}

TEST_F(DashboardCounts, PeriodsPatientTypesAndProcedureFiltersNarrowTheCount) {
    claim("90001", "IN PROCESS", "03-02-2026", QDate(2026, 2, 27), true, false);
    claim("90002", "IN PROCESS", "03-20-2026", QDate(2026, 3, 18), true, true);
    claim("90003", "IN PROCESS", "04-01-2026", QDate(2026, 3, 31));
    // The B that ends the admission number makes this the one out-patient among the five claims.
    claim("9004B", "IN PROCESS", "03-02-2026", QDate(2026, 3, 2));
    claim("90005", "IN PROCESS", "03-02-2025", QDate(2025, 3, 1));

    // TRD filters by the transmission date and DCR by the discharge date. March holds three claims
    // either way, but different ones: 90001 was sent in March and discharged in February, 90003
    // was discharged in March and sent in April. An unknown basis (XXX) or period (W) sets no date
    // condition, so all five count.
    const struct {
        const char *period, *day, *basis, *expected;
    } dates[] = {
        {"", "", "TRD", "5"},
        {"D", "03/02/2026", "TRD", "2"},
        {"M", "03/15/2026", "TRD", "3"},
        {"Y", "01/01/2026", "TRD", "4"},
        {"M", "03/15/2026", "DCR", "3"},
        {"D", "02/27/2026", "DCR", "1"},
        {"M", "03/15/2026", "XXX", "5"},
        {"W", "03/15/2026", "TRD", "5"},
    };
    for (const auto& d : dates)
        EXPECT_EQ(byStatus(d.period, "", d.day, {"0", "0"}, d.basis).first(), d.expected)
            << d.period << " " << d.basis;

    EXPECT_EQ(total("I"), "4");
    EXPECT_EQ(total("O"), "1");
    EXPECT_EQ(total("ALL"), "5");
    // The first filter asks for hemo and the second for chemo. Claims 90001 and 90002 have hemo,
    // and 90002 has chemo too, so setting both narrows the count to 1: the filters are joined by
    // "and".
    EXPECT_EQ(byStatus("", "", "", {"1", "0"}).first(), "2");
    EXPECT_EQ(byStatus("", "", "", {"1", "1"}).first(), "1");
    EXPECT_EQ(byStatus("", "", "", {"0", "1"}).first(), "1");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(DashboardCounts, AFailureGivesEmptyFieldsRatherThanZeros) {
    claim("90001", "IN PROCESS", "03-02-2026");
    // The filter list has one entry where two are needed. This counts as a failure, and the six
    // fields come back empty so that it cannot be mistaken for a true count of zero.
    EXPECT_EQ(fields(db::GetClaimStatusCounts("", "", "", {"1"}, false, "TRD")),
              QStringList(6, ""));
    EXPECT_EQ(failures().size(), 1);
    // A period needs a day that can be read. The failure list grows across calls, so the second
    // failure makes it 2.
    EXPECT_EQ(fields(db::GetClaimStatusCounts("D", "", "not a date", {"0", "0"}, false, "TRD")),
              QStringList(6, ""));
    EXPECT_EQ(failures().size(), 2);
}

TEST_F(DashboardCounts, DatesInAnyStoredLayoutCountAndAnUnreadableOneIsReported) {
    claim("90001", "RETURN", "3/5/2026", QDate(2026, 3, 4));
    claim("90002", "RETURN", "03/20/2026 02:15:00 PM", QDate(2026, 3, 18));
    claim("90003", "RETURN", "2026-03-31T08:00:00", QDate(2026, 3, 31));
    claim("90004", "RETURN", "04-01-2026", QDate(2026, 3, 31));
    // The three March dates are written in three layouts, two with a time of day, and still count.
    // 04-01-2026 lies one day past the month.
    EXPECT_EQ(byStatus("M", "", "03/15/2026"), (QStringList{"0", "3", "0", "0", "0", "0"}));
    EXPECT_EQ(byStatus("D", "", "3/5/2026")[1], "1");
    // Puts a text with a PM time in the discharge column, in place of the date that claim()
    // stored. The day count below must still find it on 03/04/2026.
    conn->Execute(
        "UPDATE MEDICARE.tbMedPatient SET DcrDate = '3/4/2026 9:00:00 PM' WHERE IdNum = '90001'");
    EXPECT_EQ(byStatus("D", "", "03/04/2026", {"0", "0"}, "DCR")[1], "1");
    EXPECT_EQ(db::GetClaimStatusCounts("Y", "I", "01/01/2026", {"0", "0"}, true, "TRD").InProcess,
              "4");
    EXPECT_FALSE(ui().anyShown());

    claim("90005", "RETURN", "the fifth");
    EXPECT_EQ(byStatus()[1], "5");  // no date condition: nothing to read
    // The year filter has to read every transmission date of the claims it counts, and one is no
    // date. The whole answer becomes empty instead of 5 with a claim left out unnoticed.
    EXPECT_EQ(byStatus("Y", "", "01/01/2026"), QStringList(6, ""));
    ASSERT_EQ(failures().size(), 1);
    EXPECT_TRUE(failures()[0].contains("the fifth")) << failures()[0].toStdString();
}

// Several counts may share one read of the claims. The same questions are asked first one by one
// and then under a SharedClaimStatusRead, and the answers must agree, whatever the mix of period,
// type, basis and filters.
TEST_F(DashboardCounts, CountsAskedInOneSharedReadAreThoseOfSeparateReads) {
    claim("90001", "IN PROCESS", "03-02-2026", QDate(2026, 2, 27), true, false);
    claim("90002", "RETURN", "03-20-2026", QDate(2026, 3, 18), true, true);
    claim("90003", "RETURN", "04-01-2026", QDate(2026, 3, 31));
    claim("9004B", "IN PROCESS", "03-02-2026", QDate(2026, 3, 2));
    claim("9005B", "ON HOLD", "03-21-2026", QDate(2026, 3, 2));
    // No admission number stored: neither patient type.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio, "
        "TransmissionControlNumber, TransmissionDate) VALUES (NULL, 'SX', '012345-1', "
        "'03-02-2026')");
    db::SaveClaimStatus("SX", "DENIED", "03-01-2026", "08:00:00", "", "");
    // The position in this list matters: later checks pick the totals at index 1 (in-patients), 2
    // (out-patients) and 3 (no type), all for March.
    const struct {
        const char *period, *type, *day, *basis;
        QStringList filters;
        bool totalOnly;
    } asks[] = {
        {"M", "", "03/15/2026", "TRD", {"0", "0"}, false},
        {"M", "I", "03/15/2026", "TRD", {"0", "0"}, true},
        {"M", "O", "03/15/2026", "TRD", {"0", "0"}, true},
        {"M", "", "03/15/2026", "TRD", {"0", "0"}, true},
        {"D", "I", "03/02/2026", "TRD", {"0", "0"}, false},
        {"M", "", "03/15/2026", "DCR", {"0", "0"}, false},
        {"Y", "O", "01/01/2026", "DCR", {"0", "0"}, true},
        {"", "", "", "TRD", {"1", "0"}, false},
        {"", "I", "", "TRD", {"1", "1"}, true},
    };
    QList<QStringList> separate;
    for (const auto& a : asks)
        separate << fields(
            db::GetClaimStatusCounts(a.period, a.type, a.day, a.filters, a.totalOnly, a.basis));
    {
        // The shared read lasts as long as this object. The block ends it before another claim is
        // added below, where a new one is opened to see that claim.
        const db::SharedClaimStatusRead shared;
        for (int i = 0; i < int(std::size(asks)); ++i) {
            const auto& a = asks[i];
            EXPECT_EQ(fields(db::GetClaimStatusCounts(a.period, a.type, a.day, a.filters,
                                                      a.totalOnly, a.basis)),
                      separate[i])
                << i;
        }
    }
    // The March in-patients are 90001 and 90002; 90003 was sent in April.
    EXPECT_EQ(separate[1][0], "2");
    EXPECT_EQ(separate[2][0], "2");
    // Two in-patients, two out-patients and SX, which has no admission number. The two types
    // therefore need not add up to the count without a type.
    EXPECT_EQ(separate[3][0], "5");
    EXPECT_FALSE(ui().anyShown());

    // An unreadable date of an out-patient fails only the counts that read it.
    claim("9006B", "RETURN", "the sixth");
    const db::SharedClaimStatusRead shared;
    // Asking for in-patients must not trip over the bad date of 9006B, though it belongs to the
    // same shared read. The three are 90001, 90002 and 90003.
    EXPECT_EQ(db::GetClaimStatusCounts("Y", "I", "01/01/2026", {"0", "0"}, true, "TRD").InProcess,
              "3");
    EXPECT_FALSE(ui().anyShown());
    // The out-patient count does need that date, so this is where the failure is reported, and the
    // total is empty.
    EXPECT_EQ(db::GetClaimStatusCounts("Y", "O", "01/01/2026", {"0", "0"}, true, "TRD").InProcess,
              "");
    ASSERT_EQ(failures().size(), 1);
    EXPECT_TRUE(failures()[0].contains("the sixth")) << failures()[0].toStdString();
}

}  // namespace
