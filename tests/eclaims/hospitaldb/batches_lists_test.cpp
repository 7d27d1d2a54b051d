/*
 * Checks two kinds of list read from the local database: the claim series of one hospital, and the
 * transmittal batches of a day with their admissions. A test writes rows through its fixture's
 * helpers, calls the list functions and compares the result, sorting first where the order is not
 * part of the check. Claims are told apart by the global gServiceCredentials.HospitalCode, which
 * tests change between calls. A failed read gives a list with no element at all, while a good one
 * may carry an empty element, so the two must not be confused. Failures are counted through
 * failures(), and good reads must show nothing in ui().
 */
#include <gtest/gtest.h>

#include "eclaims/hospitaldb/batches.h"
#include "eclaims/transmission_fixture.h"

using namespace eclaims;
namespace db = eclaims::modLocalDBData;
using testsupport::ClaimsFixture;

namespace {

// Starts from no claims and the five-character code "12345", which becomes the prefix "012345".
// The default control number "012-345-260301-001" begins with those six characters once its
// hyphens are dropped, so a claim belongs to this hospital unless a test passes another number.
struct ClaimSeriesList : ClaimsFixture {
    void SetUp() override {
        ClaimsFixture::SetUp();
        empty({"MEDICARE.tbMedElectronicClaims"});
        gServiceCredentials.HospitalCode = "12345";
    }
    // Writes one claim, and its admission only when an admission date is given. Admissions start
    // at 22:00 and discharges are at 06:00, so a range that compared times instead of days would
    // lose rows on its last day.
    void claim(const QString& series, const QString& idNum, const QString& sent,
               const QDate& admitted = {}, const QDate& discharged = {},
               const QString& by = "EMP001", const QString& control = "012-345-260301-001") {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio, "
            "TransmissionControlNumber, TransmissionDate, TransmittedBy) VALUES (?, ?, ?, ?, ?)",
            {idNum, series, control, sent, by});
        // Without an admission date tbMedPatient is left as it is, so such a claim has no dates of
        // its own to be filtered by.
        if (!admitted.isValid()) return;
        // An admission already held under this number would give the claim a second row with other
        // dates.
        conn->Execute("DELETE FROM MEDICARE.tbMedPatient WHERE IdNum = ?", {idNum});
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedPatient (IdNum, AdmDate, DcrDate) VALUES (?, ?, ?)",
            {idNum, QDateTime(admitted, QTime(22, 0)), QDateTime(discharged, QTime(6, 0))});
    }
    // Sorts the series but keeps the spare element last, since an empty string would otherwise
    // sort to the front. An empty list stays empty: its last element is a null string and is not
    // put back. The spare itself must therefore be empty but not null, or it would be dropped here
    // and the comparison would fail.
    static QStringList sorted(QStringList l) {
        const QString last = l.isEmpty() ? QString() : l.takeLast();
        l.sort();
        if (!last.isNull()) l << last;
        return l;
    }
    QStringList list(const QString& from, const QString& to, const QString& text, bool bySubmission,
                     const QString& submitted, const QString& type, bool byDischarge) {
        return sorted(
            db::GetClaimSeriesList(from, to, text, bySubmission, submitted, type, byDischarge));
    }
};

// The first six characters of the control number, hyphens removed, must equal the prefix.
// "0123-45-X" gives "012345" and belongs; "0012-34-5" gives "001234" and does not.
TEST_F(ClaimSeriesList, OnlyThisHospitalsClaimsWithOneSpareElementAtTheEnd) {
    claim("S1", "90001", "03-02-2026");
    claim("S2", "90002", "03-03-2026", {}, {}, "EMP001", "0123-45-X");
    claim("S3", "9003B", "03-04-2026", {}, {}, "EMP001", "012345");
    claim("S4", "90004", "03-04-2026", {}, {}, "EMP001", "300888-260301-001");
    claim("S5", "90005", "03-04-2026", {}, {}, "EMP001", "0012-34-5");
    EXPECT_EQ(list("03/01/2026", "03/31/2026", "", true, "", "", false),
              (QStringList{"S1", "S2", "S3", ""}));
    // The spare element comes only with at least one claim; a range without claims gives no
    // element.
    EXPECT_EQ(list("04/01/2026", "04/30/2026", "", true, "", "", false), QStringList{});

    // The prefix: the code when it is six long, else led by "0" whatever its length.
    const struct {
        // "1234" becomes "01234", which is shorter than the six characters compared, so it matches
        // nothing although S1 begins with it. "01234" becomes "001234" and finds S5, while
        // "123456" stays as it is and finds none.
        const char* code;
        QStringList expected;
    } cases[] = {{"123456", {}}, {"1234", {}}, {"300888", {"S4", ""}}, {"01234", {"S5", ""}}};
    for (const auto& c : cases) {
        gServiceCredentials.HospitalCode = c.code;
        EXPECT_EQ(list("03/01/2026", "03/31/2026", "", true, "", "", false), c.expected) << c.code;
    }
    EXPECT_FALSE(ui().anyShown());
}

// The four claims differ so that each choice gives its own answer. S1 is sent in March but
// confined in February; S4 is admitted in March but sent and discharged in April, so overlapping
// the range is not enough to count as confined within it.
TEST_F(ClaimSeriesList, OneChoiceOfClaimsInTheirOrderOfPrecedence) {
    claim("S1", "90001", "03-02-2026", QDate(2026, 2, 20), QDate(2026, 2, 27));
    claim("S2", "90002", "03-10-2026", QDate(2026, 3, 1), QDate(2026, 3, 5));
    claim("S3", "9003B", "03-31-2026", QDate(2026, 3, 30), QDate(2026, 3, 30));
    claim("S4", "90004", "04-01-2026", QDate(2026, 3, 28), QDate(2026, 4, 2));
    const QString from = "03/01/2026", to = "03/31/2026";
    // Transmitted in the range, both days included; a search text is then ignored.
    EXPECT_EQ(list(from, to, "90004", true, "", "", false), (QStringList{"S1", "S2", "S3", ""}));
    // Transmitted on the day.
    EXPECT_EQ(list(from, to, "", true, "03-31-2026", "", false), (QStringList{"S3", ""}));
    // The admission or the series, whatever the dates.
    EXPECT_EQ(list(from, to, "90004", false, "", "", true), (QStringList{"S4", ""}));
    EXPECT_EQ(list(from, to, "S1", false, "", "", false), (QStringList{"S1", ""}));
    // Discharged in the range.
    EXPECT_EQ(list(from, to, "", false, "", "", true), (QStringList{"S2", "S3", ""}));
    // Confined within the range.
    EXPECT_EQ(list(from, to, "", false, "", "", false), (QStringList{"S2", "S3", ""}));
    // In- and out-patients.
    EXPECT_EQ(list(from, to, "", true, "", "IN", false), (QStringList{"S1", "S2", ""}));
    // S3 is the out-patient of the four: its admission number ends in a letter, and it leaves on
    // the day it came.
    EXPECT_EQ(list(from, to, "", true, "", "OUT", false), (QStringList{"S3", ""}));
    // "ALL" filters nothing, just like the empty type used above.
    EXPECT_EQ(list(from, to, "", true, "", "ALL", false), (QStringList{"S1", "S2", "S3", ""}));
    EXPECT_FALSE(ui().anyShown());

    // There is no month 13, so the range cannot be read: one failure is reported and not even the
    // spare element comes back.
    EXPECT_TRUE(db::GetClaimSeriesList("13/45/2026", to, "", true, "", "", false).isEmpty());
    EXPECT_EQ(failures().size(), 1);
}

TEST_F(ClaimSeriesList, ByUserOnlyTheClaimsTheUserTransmitted) {
    claim("S1", "90001", "03-02-2026", {}, {}, "EMP001");
    claim("S2", "90002", "03-02-2026", {}, {}, "EMP002");
    // The last argument switches the user filter. With it off the code "EMP002" is still passed
    // but has no effect, and the claim of EMP001 is listed too.
    auto byUser = [&](bool on) {
        return sorted(db::GetClaimSeriesListByUser("03/01/2026", "03/31/2026", "", true, "", "",
                                                   false, "EMP002", on));
    };
    EXPECT_EQ(byUser(true), (QStringList{"S2", ""}));
    EXPECT_EQ(byUser(false), (QStringList{"S1", "S2", ""}));
}

TEST_F(ClaimSeriesList, DatesInAnyStoredLayoutAreFilteredAndAnUnreadableOneIsReported) {
    // Three text layouts in one column. S2 was sent at 23:00 on the last day of the range and must
    // still count, so the end date covers its whole day.
    claim("S1", "90001", "3/2/2026 2:15:00 PM");
    claim("S2", "90002", "2026-03-31T23:00:00");
    claim("S3", "90003", "4/1/2026");
    // Only S1 and S3 get an admission here; S2 has none, and the lists by discharge and by
    // confinement leave it out.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedPatient (IdNum, AdmDate, DcrDate) VALUES "
        "('90001', '3/1/2026', '3/5/2026 10:00 AM'), ('90003', '03/28/2026 11:00:00 PM', "
        "'04-02-2026')");
    const QString from = "03/01/2026", to = "03/31/2026";
    EXPECT_EQ(list(from, to, "", true, "", "", false), (QStringList{"S1", "S2", ""}));
    EXPECT_EQ(list(from, to, "", true, "03-02-2026", "", false), (QStringList{"S1", ""}));
    EXPECT_EQ(list(from, to, "", false, "", "", true), (QStringList{"S1", ""}));
    EXPECT_EQ(list(from, to, "", false, "", "", false), (QStringList{"S1", ""}));
    // Admission late on the first day and discharge on the last day both lie within the range.
    EXPECT_EQ(list("03/28/2026", "04/02/2026", "", false, "", "", false), (QStringList{"S3", ""}));
    EXPECT_FALSE(ui().anyShown());

    // A search by series does not need the transmission date and still finds S4. A list by
    // transmission must read it, and then loses S1 and S2 as well instead of skipping the one row.
    claim("S4", "90004", "sometime in March");
    EXPECT_EQ(list(from, to, "S4", false, "", "", false), (QStringList{"S4", ""}));
    EXPECT_TRUE(db::GetClaimSeriesList(from, to, "", true, "", "", false).isEmpty());
    ASSERT_EQ(failures().size(), 1);
    EXPECT_TRUE(failures()[0].contains("sometime in March")) << failures()[0].toStdString();
}

using SampleClaims = ClaimsFixture;

TEST_F(SampleClaims, TheSampleHospitalListsItsOwnClaimsAndNoneOfAnotherProvidersReturns) {
    const QStringList ours =
        db::GetClaimSeriesList("01/01/2026", "12/31/2026", "", true, "", "", false);
    ASSERT_GT(ours.size(), 10);
    EXPECT_EQ(ours.last(), "");
    const QString returned =
        scalar("SELECT ClaimSeriesLhio FROM MEDICARE.tbMedElectronicClaims WHERE IdNum IS NULL");
    EXPECT_FALSE(ours.contains(returned));
    // Found by its series, it is the other hospital's claim, not this one's.
    EXPECT_TRUE(db::GetClaimSeriesList("", "", returned, false, "", "", false).isEmpty());
    // The same series is found once the code matches its control number. The empty dates do no
    // harm because a search by text ignores the range.
    gServiceCredentials.HospitalCode = "300888";
    EXPECT_EQ(db::GetClaimSeriesList("", "", returned, false, "", "", false),
              (QStringList{returned, ""}));
    EXPECT_FALSE(ui().anyShown());
}

// Batches are read from the admissions themselves, so the table is emptied first and the tests see
// only their own rows.
struct TransmittalBatches : ClaimsFixture {
    void SetUp() override {
        ClaimsFixture::SetUp();
        empty({"MEDICARE.tbMedPatient"});
    }
    // The batch and the name parts are variants so that a test can store NULL. Each admission runs
    // from 03/01/2026 22:15 to 03/04/2026 09:00, which is the confinement period expected later.
    void admission(const QString& idNum, const QVariant& batch, const QString& type,
                   const QDate& sent, const QVariant& last = "DELA CRUZ",
                   const QVariant& middle = "SANTOS") {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedPatient (IdNum, TransmittalNum, MemberType, TransDate, "
            "LastName, FirstName, MiddleName, AdmDate, DcrDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {idNum, batch, type, QDateTime(sent, QTime(0, 0)), last, QString("Juan"), middle,
             QDateTime(QDate(2026, 3, 1), QTime(22, 15)),
             QDateTime(QDate(2026, 3, 4), QTime(9, 0))});
    }
    void eligibility(const QString& idNum, const QVariant& tracking, const QVariant& isFinal,
                     const QString& member = "0101") {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, MemberNumber, TrackingNumber, "
            "IsFinal) VALUES (?, ?, ?, ?)",
            {idNum, member, tracking, isFinal});
    }
};

// A1 and A2 share B1 and give one element. A5 has another member type and A6 another day, so
// neither B3 nor B4 appears.
TEST_F(TransmittalBatches, TheNumbersOfTheDayWithTheBlankOnesLeftEmptyAtTheEnd) {
    const QDate day(2026, 3, 9);
    // A day without admissions gives one empty element, unlike a claim series list, which is then
    // empty.
    EXPECT_EQ(db::GetTransmittalBatches("1", "03/09/2026"), QStringList{""});
    admission("A0", QVariant(), "1", day);
    admission("A1", "B1", "1", day);
    admission("A2", "B1", "1", day);
    admission("A3", "B2", "1", day);
    admission("A4", "  ", "1", day);
    admission("A5", "B3", "2", day);
    admission("A6", "B4", "1", day.addDays(1));
    QStringList batches = db::GetTransmittalBatches("1", "03/09/2026");
    ASSERT_EQ(batches.size(), 4);  // B1, B2, the NULL group and the blank one
    // The batch of two spaces comes back as an empty string, and so does NULL, but they remain two
    // elements.
    EXPECT_EQ(batches.mid(2), (QStringList{"", ""}));
    batches = batches.mid(0, 2);
    batches.sort();
    EXPECT_EQ(batches, (QStringList{"B1", "B2"}));
    EXPECT_FALSE(ui().anyShown());

    conn->InjectFailure("tbMedPatient", "timeout");
    EXPECT_TRUE(db::GetTransmittalBatches("1", "03/09/2026").isEmpty());  // no element at all
}

TEST_F(TransmittalBatches, TheAdmissionsOfABatchByNameWithTheirFlags) {
    const QDate day(2026, 3, 9);
    // A batch without admissions gives one default record, in line with the single empty element
    // of the batch list.
    EXPECT_EQ(db::GetBatchPatients("B1", "1", "03/09/2026"), QList<BatchPatient>{BatchPatient{}});

    admission("90002", "B1", "1", day, "REYES");
    admission("90001", "B1", "1", day, "ABAD");
    admission("90003", "B1", "1", day, "CRUZ", QVariant());  // no middle name
    admission("90004", "B2", "1", day, "ZAMORA");
    eligibility("90001", "T1", "1", "0101");
    eligibility("90002", "", "0", "0102");
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedMember (MemberNumber, LastName, FirstName, MiddleName) "
        "VALUES ('0101', 'Abad', 'Pedro', 'Luna')");
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio) "
        "VALUES ('90001', '260309000001')");
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode) VALUES "
        "('90002', 'CSF'), ('90002', 'SOA')");

    // A name part the row lacks leaves the others.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, MemberNumber) VALUES ('90003', "
        "'0103')");
    // The NULL first name leaves its separators in place, so the member reads "CRUZ,  LIM" with
    // two spaces, while an admission without a middle name has no trailing space.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedMember (MemberNumber, LastName, FirstName, MiddleName) "
        "VALUES ('0103', 'Cruz', NULL, 'Lim')");
    const QList<BatchPatient> list = db::GetBatchPatients("B1", "1", "03/09/2026");
    // Ordered by last name, not by admission number, with names upper-cased. Member 0102 has no
    // tbMedMember row, so its name is empty but the admission is still listed. 90002 has two
    // supporting documents and must still appear once.
    const QList<BatchPatient> expected = {
        {"90001", "ABAD, JUAN SANTOS", "03/01/2026-03/04/2026", "0101", "ABAD, PEDRO LUNA",
         "260309000001", "NO", "YES", "YES"},
        {"90003", "CRUZ, JUAN", "03/01/2026-03/04/2026", "0103", "CRUZ,  LIM", "", "NO", "NO",
         "NO"},
        {"90002", "REYES, JUAN SANTOS", "03/01/2026-03/04/2026", "0102", "", "", "YES", "NO", "NO"},
    };
    EXPECT_EQ(list, expected);
    EXPECT_FALSE(ui().anyShown());

    // A final-call flag that is not a number fails the whole list.
    conn->Execute("UPDATE MEDICARE.tbMedMemberEligibility SET IsFinal = 'Y' WHERE IdNum = '90002'");
    EXPECT_TRUE(db::GetBatchPatients("B1", "1", "03/09/2026").isEmpty());
    EXPECT_EQ(failures().size(), 1);
}

TEST_F(TransmittalBatches, ATransmittalDateInAnyStoredLayoutCountsAndAnUnreadableOneIsReported) {
    const QDate day(2026, 3, 9);
    admission("A1", "B1", "1", day);
    admission("A2", "B2", "1", day);
    admission("A3", "B3", "1", day.addDays(1));
    conn->Execute(
        "UPDATE MEDICARE.tbMedPatient SET TransDate = '3/9/2026 2:15:00 PM' WHERE IdNum = 'A2'");
    conn->Execute("UPDATE MEDICARE.tbMedPatient SET TransDate = '3/10/2026' WHERE IdNum = 'A3'");
    // Its confinement dates, stored in other layouts too, read as "mm/dd/yyyy".
    conn->Execute(
        "UPDATE MEDICARE.tbMedPatient SET AdmDate = '3/1/2026 10:15 PM', DcrDate = '3-4-2026' "
        "WHERE IdNum = 'A2'");
    QStringList batches = db::GetTransmittalBatches("1", "03/09/2026");
    batches.sort();
    EXPECT_EQ(batches, (QStringList{"B1", "B2"}));
    // The date asked for may lack its leading zeros, and the stored time of 2:15 PM does not keep
    // A2 out of the day.
    const QList<BatchPatient> patients = db::GetBatchPatients("B2", "1", "3/9/2026");
    ASSERT_EQ(patients.size(), 1);
    EXPECT_EQ(patients[0].AdmissionNum, "A2");
    EXPECT_EQ(patients[0].ConfinementPeriod, "03/01/2026-03/04/2026");
    EXPECT_FALSE(ui().anyShown());

    // One unreadable date costs the whole batch list, B1 included, because the day of a row cannot
    // be decided without it. Each of the two calls reports its own failure.
    conn->Execute("UPDATE MEDICARE.tbMedPatient SET TransDate = 'N/A' WHERE IdNum = 'A2'");
    EXPECT_TRUE(db::GetTransmittalBatches("1", "03/09/2026").isEmpty());
    EXPECT_TRUE(db::GetBatchPatients("B2", "1", "03/09/2026").isEmpty());
    ASSERT_EQ(failures().size(), 2);
    EXPECT_TRUE(failures()[0].contains("N/A")) << failures()[0].toStdString();
}

}  // namespace
