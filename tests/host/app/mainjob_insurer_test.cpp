// The main job hands the stand-in insurer the claims the sample hospital has sent, so that an
// inquiry finds them as the hospital last stored them; and the sample's claims were sent by
// two users.

#include <QRegularExpression>

#include "eclaims/hospitaldb/batches.h"
#include "eclaims/records/EligibilityRequest.h"
#include "eclaims/shell/clsEClaims.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "host/app/mainjob_fixture.h"
#include "platform/db/db.h"

namespace {

// Adds queries on the running job's hospital to the main-job fixture. They go through the job, so
// startJob() must have run before either helper is used.
struct MainJobInsurer : testsupport::MainJobFixture {
    // Collects the first column of the result as text, with NULL as an empty string, so stored
    // values can be compared directly with the insurer's answers.
    QStringList column(const QString& sql, const platform::db::Params& params = {}) {
        QStringList out;
        for (auto rs = job->hospital().connection->OpenClient(sql, params); !rs.eof();
             rs.moveNext())
            out << rs.value(0).toString();
        return out;
    }
    // The first sent claim stored with the status.
    QString sentWith(const QString& status) {
        // Sorting by series makes the choice repeatable: the same status gives the same claim for
        // as long as the table is unchanged. Claims without an IdNum are passed over.
        const QStringList s = column(
            "SELECT e.ClaimSeriesLhio FROM MEDICARE.tbMedElectronicClaims e JOIN "
            "MEDICARE.tbMedElectronicClaimStatus s ON s.ClaimSeriesLhio = "
            "e.ClaimSeriesLhio WHERE s.Status = ? AND COALESCE(e.IdNum, '') <> '' "
            "ORDER BY 1 LIMIT 1",
            {status});
        // Gives an empty string when no claim has the status, which is why callers check for
        // emptiness before asking the insurer.
        return s.value(0);
    }
};

TEST_F(MainJobInsurer, TheInsurerAnswersTheSentClaimsAsTheHospitalStoredThem) {
    const QString report = startJob();
    EXPECT_TRUE(report.contains(QRegularExpression("Stand-in insurer took [0-9]+ claims")))
        << report;

    // Each status stands for a different shape of answer: RETURN carries deficiencies, DENIED a
    // reason, and the three from VOUCHERING on a payment, while IN PROCESS has no details to
    // compare.
    for (const char* status :
         {"IN PROCESS", "RETURN", "DENIED", "VOUCHERING", "WITH VOUCHER", "WITH CHEQUE"}) {
        SCOPED_TRACE(status);
        const QString series = sentWith(status);
        ASSERT_FALSE(series.isEmpty());
        const eclaims::ClaimStatusResult answer = eclaims::ServiceFacade().GetClaimStatus(series);
        // Checked with an ASSERT since the next line takes the first claim from the list.
        ASSERT_EQ(answer.Claim.size(), 1);
        const eclaims::ClaimInfo& c = answer.Claim[0];
        EXPECT_EQ(c.Status, status);
        EXPECT_EQ(c.ClaimDateReceived,
                  column("SELECT ClaimDateReceived FROM MEDICARE.tbMedElectronicClaimStatus "
                         "WHERE ClaimSeriesLhio = ?",
                         {series})
                      .value(0));
        if (c.Status == "RETURN") {
            ASSERT_EQ(c.Deficiencies.size(), 1);
            QStringList requirements;
            for (const auto& r : c.Deficiencies[0].Requirements) requirements << r.Requirement;
            // Both lists are compared in order, so the requirements must come back in the sequence
            // in which their rows were stored.
            EXPECT_EQ(requirements,
                      column("SELECT Requirement FROM MEDICARE.tbMedElectronicClaimStatus_Return "
                             "WHERE ClaimSeriesLhio = ? ORDER BY rowid",
                             {series}));
        } else if (c.Status == "DENIED") {
            ASSERT_EQ(c.DenialReasons.size(), 1);
        } else if (c.Status != "IN PROCESS") {
            ASSERT_EQ(c.Payment.Payee.size(), 1);
            // Three fields are joined on both sides to compare them in one go, for example
            // "V1|C1|100.00". In SQL a NULL in one part would make the whole joined text NULL, and
            // the comparison would then see an empty string.
            EXPECT_EQ(c.Payment.Payee[0].voucherNo + "|" + c.Payment.Payee[0].CheckNo + "|" +
                          c.Payment.Payee[0].ClaimAmount,
                      column("SELECT VoucherNo || '|' || CheckNo || '|' || ClaimAmount FROM "
                             "MEDICARE.tbMedElectronicClaimStatus_Payment WHERE "
                             "ClaimSeriesLhio = ?",
                             {series})
                          .value(0));
        }
    }
    // A claim the hospital stored as not found stays unknown to the insurer.
    const QString unknown = sentWith("CLAIM SERIES NOT FOUND");
    ASSERT_FALSE(unknown.isEmpty());
    EXPECT_EQ(eclaims::ServiceFacade().GetClaimStatus(unknown).Claim.value(0).Status,
              "CLAIM SERIES NOT FOUND");

    // Started again over its kept state, the insurer takes nothing new: a claim it moved on
    // stays where it came, not where the hospital stored it.
    const QString inProcess = sentWith("IN PROCESS");
    // While the stored status is unchanged, sentWith() gives the series the loop has already asked
    // about. The hospital's table still says IN PROCESS after the restart, so an answer of
    // VOUCHERING can't have been read from there again.
    EXPECT_EQ(eclaims::ServiceFacade().GetClaimStatus(inProcess).Claim.value(0).Status,
              "IN PROCESS");
    // The old job is destroyed explicitly before the new start. Assigning the new job in
    // startJob() would build it while the old one still existed.
    job.reset();
    eclaims::UnloadModule();
    EXPECT_FALSE(startJob().contains("Stand-in insurer took"));
    EXPECT_EQ(eclaims::ServiceFacade().GetClaimStatus(inProcess).Claim.value(0).Status,
              "VOUCHERING");
}

// Builds the request from the hospital's own rows, once for each relation and once for an
// out-patient, and expects the same people and admission date back.
TEST_F(MainJobInsurer, AnEligibilityCallOnASampleAdmissionAnswersTheHospitalsMemberAndPatient) {
    const QString report = startJob();
    EXPECT_TRUE(report.contains(QRegularExpression("Stand-in insurer took [0-9]+ members")))
        << report;
    // Turns a stored date into the request's form, so May 1, 2026 becomes "05-01-2026". An invalid
    // date gives an empty text.
    auto date = [](const QVariant& stored) {
        return platform::db::toDateTime(stored).date().toString("MM-dd-yyyy");
    };
    // The tables write an apostrophe as a backquote, so "O`NEIL" has to become "O'NEIL" before it
    // can match the answer. Repeated blanks are collapsed as well.
    auto name = [](const QString& stored) {
        return QString(stored).replace('`', '\'').simplified();
    };

    const struct {
        const char* what;
        const char* relation;  // as the relationship table stores it
        const char* table;     // the admission's
    } cases[] = {
        {"the member", "", "tbpatient"},        {"a spouse", "S", "tbpatient"},
        {"a child", "C", "tbpatient"},          {"a parent", "P", "tbpatient"},
        {"an out-patient", "", "tbOutPatient"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The table name is put in with arg() because a bound parameter can't stand for a table;
        // it comes from the fixed list above. The relationship is bound, and COALESCE lets the
        // empty value match members stored with NULL. The left join keeps a member whose type has
        // no entry.
        auto rs = job->hospital().connection->OpenClient(
            QString("SELECT a.AdmDate, a.DcrDate, t.LastName, t.FirstName, "
                    "COALESCE(t.MiddleName, '') AS MiddleName, t.BirthDate, t.Sex, "
                    "m.MemberNumber, m.LastName AS MLast, m.FirstName AS MFirst, "
                    "m.BirthDate AS MBorn, ty.TypeCode FROM PATIENT_DATA.%1 a "
                    "JOIN PATIENT_DATA.tbmaster t ON t.HospNum = a.HospNum "
                    "JOIN MEDICARE.tbMedRelationship r ON r.IDNum = a.IdNum "
                    "JOIN MEDICARE.tbMedMember m ON m.MemberNumber = r.MemberNumber "
                    "LEFT JOIN MEDICARE.tbMedType ty ON ty.Code = m.MemberType "
                    "WHERE COALESCE(r.Relationship, '') = ? AND t.BirthDate IS NOT NULL "
                    "ORDER BY a.IdNum LIMIT 1")
                .arg(c.table),
            {c.relation});
        ASSERT_FALSE(rs.eof());
        eclaims::EligibilityRequest request;
        // The number is sent without dashes, and the answer's member number is compared in that
        // same form.
        request.MemberPin = rs.text("MemberNumber").remove('-');
        request.Member.LastName = name(rs.text("MLast"));
        request.Member.FirstName = name(rs.text("MFirst"));
        request.Member.BirthDate = date(rs.value("MBorn"));
        // An empty relationship means the patient is the member, which the request expresses as
        // "M".
        request.PatientIs = QString(c.relation).isEmpty() ? "M" : c.relation;
        request.AdmissionDate = date(rs.value("AdmDate"));
        request.DischargeDate = date(rs.value("DcrDate"));
        request.Patient.LastName = name(rs.text("LastName"));
        request.Patient.FirstName = name(rs.text("FirstName"));
        request.Patient.MiddleName = name(rs.text("MiddleName"));
        request.Patient.BirthDate = date(rs.value("BirthDate"));
        request.Patient.Sex = rs.text("Sex");
        request.MemberType = rs.text("TypeCode");
        request.FixedZero1 = request.FixedZero2 = "0";
        request.CallType = "0";
        request.IsHemodialysis = "N";

        const eclaims::EligibilityResult a = eclaims::ServiceFacade().IsClaimEligible(request);
        EXPECT_EQ(a.isOk, "YES");
        EXPECT_EQ(a.With3Over6, "YES");
        EXPECT_EQ(a.remainingDays, "45");
        EXPECT_EQ(a.Member.MemberNumber, request.MemberPin);
        // The member table keeps the suffix after the first name, the patient master after the
        // last name.
        const eclaims::Person& m = a.Member.Member;
        // Name and suffix are joined again before comparing: "JOSE JR." may come back as "JOSE"
        // and "JR.". Trimming removes the blank that is left when there is no suffix.
        EXPECT_EQ((m.FirstName + " " + m.Suffix).trimmed(), request.Member.FirstName);
        EXPECT_EQ(m.LastName, request.Member.LastName);
        EXPECT_EQ(m.BirthDate, request.Member.BirthDate);
        const eclaims::Person& p = a.Patient.Patient;
        EXPECT_EQ(p.FirstName, request.Patient.FirstName);
        EXPECT_EQ((p.LastName + " " + p.Suffix).trimmed(), request.Patient.LastName);
        EXPECT_EQ(p.MiddleName, request.Patient.MiddleName);
        EXPECT_EQ(p.BirthDate, request.Patient.BirthDate);
        EXPECT_EQ(a.Patient.Confinement.AdmissionDate, request.AdmissionDate);
    }
}

// Asks for the same period three times, for everybody and for each of the two users, and checks
// that the two parts add up to the whole.
TEST_F(MainJobInsurer, TheSampleClaimsWereSentByTwoUsers) {
    startJob();
    const QStringList all = eclaims::modLocalDBData::GetClaimSeriesList("01/01/2026", "12/31/2026",
                                                                        "", true, "", "ALL", false);
    // "10022" is the second user's employee code; the next call passes the sample user's code in
    // the same place.
    const QStringList second = eclaims::modLocalDBData::GetClaimSeriesListByUser(
        "01/01/2026", "12/31/2026", "", true, "", "ALL", false, "10022", true);
    const QStringList first = eclaims::modLocalDBData::GetClaimSeriesListByUser(
        "01/01/2026", "12/31/2026", "", true, "", "ALL", false, host::kSampleEmployeeCode, true);
    // A list without claims still has one element, so more than one is needed to show that the
    // user sent something.
    ASSERT_GT(second.size(), 1);
    ASSERT_GT(first.size(), 1);
    // Each list ends with its one empty element.
    EXPECT_EQ(first.size() - 1 + second.size() - 1, all.size() - 1);
}

}  // namespace
