// The doctors' accreditation asked before the generated documents are uploaded: one message
// per doctor, and whether the upload must stop.

#include <gtest/gtest.h>

#include "eclaims/documents/documents.h"
#include "eclaims/hospital_fixture.h"
#include "support/support.h"

namespace {

using eclaims::DoctorAccreditationResult;
using eclaims::DoctorInfo;
using eclaims::DoctorToCheck;
using platform::ui::Icon;

// Runs the accreditation check with scripted answers in place of a real lookup and observes its
// result, its messages and its wait signals. The fixture hands the check two callbacks: one
// records the doctor asked about and returns the next prepared answer, the other records each
// switching of the wait state. The tests then compare these records with the messages the sandbox
// collected. A last test calls the overload that takes an admission number, on the sample
// hospital.
DoctorAccreditationResult answer(const char* accredited, const char* start, const char* end) {
    DoctorAccreditationResult r;
    r.IsAccredited = accredited;
    r.AccreditationStart = start;
    r.AccreditationEnd = end;
    return r;
}

// An expired accreditation and a missing record both answer "NO"; only the empty dates of
// kNoRecord tell them apart, and the check treats the two differently.
const DoctorAccreditationResult kValid = answer("YES", "01-01-2024", "12-31-2026");
const DoctorAccreditationResult kExpired = answer("NO", "01-01-2020", "12-31-2022");
const DoctorAccreditationResult kExpiredLower = answer("no", "01-01-2020", "12-31-2022");
const DoctorAccreditationResult kNoRecord = answer("NO", "", "");

struct DoctorCheck : ::testing::Test {
    testsupport::Sandbox sandbox;
    QList<DoctorInfo> asked;
    QList<bool> waits;
    // Returns true when the upload must stop. The list of answers needs one entry for each doctor
    // that is really asked, in that order; skipped doctors take none.
    bool check(const QList<DoctorToCheck>& doctors,
               const QList<DoctorAccreditationResult>& answers) {
        return eclaims::CheckDoctorAccreditation(
            doctors, {"03-10-2025", "03-12-2025"},
            [&](const DoctorInfo& d) {
                asked << d;
                // The doctor was appended just before, so the first call reads answer 0 and the
                // second answer 1.
                return answers[asked.size() - 1];
            },
            [&](bool on) { waits << on; });
    }
    QList<Icon> icons() {
        QList<Icon> out;
        for (const auto& m : sandbox.ui().shown()) out << m.icon;
        return out;
    }
};

// The empty element lies between the two doctors, so skipping it must neither end the run nor use
// up an answer.
const QList<DoctorToCheck> kTwo = {{"D1", "111"}, {"", ""}, {"D2", "222"}};

TEST_F(DoctorCheck, EveryDoctorIsAskedAndShownAndAnyExpiredOneStops) {
    const struct {
        const char* name;
        QList<DoctorAccreditationResult> answers;
        bool stop;
        QList<Icon> icons;
    } cases[] = {
        {"both valid", {kValid, kValid}, false, {Icon::Information, Icon::Information}},
        {"first expired", {kExpired, kValid}, true, {Icon::Critical, Icon::Information}},
        {"last expired", {kValid, kExpired}, true, {Icon::Information, Icon::Critical}},
        {"lower-case no", {kExpiredLower, kValid}, true, {Icon::Critical, Icon::Information}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture. Emptying asked also sets the answers back to index 0,
        // without which the second case would read beyond its list.
        sandbox.ui().clear();
        asked.clear();
        waits.clear();
        EXPECT_EQ(check(kTwo, c.answers), c.stop);
        ASSERT_EQ(asked.size(), 2);  // the empty element is skipped
        EXPECT_EQ(asked[1].PhilHealthNum, "222");
        EXPECT_EQ(asked[1].Confinement.AdmissionDate, "03-10-2025");
        EXPECT_EQ(asked[1].Confinement.DischargeDate, "03-12-2025");
        // The wait state goes on and off once for each doctor asked, not once for the whole run.
        EXPECT_EQ(waits, (QList<bool>{true, false, true, false}));
        EXPECT_EQ(icons(), c.icons);
    }
}

TEST_F(DoctorCheck, DoctorWithoutRecordStopsAtOnce) {
    EXPECT_TRUE(check(kTwo, {kNoRecord, kValid}));
    // The second answer is valid but never fetched: a missing record ends the run, whereas an
    // expired doctor still lets the next one be asked.
    EXPECT_EQ(asked.size(), 1);
    ASSERT_EQ(sandbox.ui().shown().size(), 1);
    EXPECT_EQ(sandbox.ui().last().icon, Icon::Critical);
    EXPECT_EQ(sandbox.ui().last().text,
              "Doctor does not exist\r\n\r\nDoctor Id : D1\r\nPAN : 111\r\n"
              "Status : No Record Found");
}

TEST_F(DoctorCheck, MessagesHoldTheCurrentDoctorsLinesOnly) {
    check(kTwo, {kExpired, kValid});
    ASSERT_EQ(sandbox.ui().shown().size(), 2);
    EXPECT_EQ(sandbox.ui().shown()[0].text,
              "PhilHealth Accreditation Number\r\n\r\nDoctor Id : D1\r\nPAN : 111\r\n"
              "Start : 01-01-2020\r\nEnd : 12-31-2022\r\nStatus : Expired");
    EXPECT_EQ(sandbox.ui().shown()[1].text,
              "PhilHealth Accreditation Number\r\n\r\nDoctor Id : D2\r\nPAN : 222\r\n"
              "Start : 01-01-2024\r\nEnd : 12-31-2026\r\nStatus : Valid");
}

TEST_F(DoctorCheck, NoDoctorLetsTheUploadGoOnSilently) {
    EXPECT_FALSE(check({}, {}));
    // A list holding only an empty element counts as no doctor, so the empty answer list is never
    // indexed.
    EXPECT_FALSE(check({{"", ""}}, {}));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(sandbox.ui().anyShown());
}

using AdmissionDoctorCheck = testsupport::HospitalFixture;

TEST_F(AdmissionDoctorCheck, AnAdmissionWithoutAccreditedDoctorsAsksNothing) {
    EXPECT_FALSE(eclaims::CheckDoctorAccreditation(QString("NO-SUCH-ADMISSION")));
    EXPECT_FALSE(ui().anyShown());
}

}  // namespace
