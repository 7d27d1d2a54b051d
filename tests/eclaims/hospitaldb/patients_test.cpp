// Patient master and admissions: numbering, registration, the searches, the claim-form
// header, admission dates and the age.

#include <QSet>
#include <thread>

#include "eclaims/common/modUtils.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/patients.h"
#include "host/db/procedures.h"
#include "platform/os/os.h"

using namespace eclaims;
using namespace eclaims::modLocalDBData;
using testsupport::HospitalFixture;

namespace {

// Registers and searches patients in the sample hospital at a fixed time. The ages and the open
// discharge date checked below count from 07/01/2026 09:30, so a birth date of 03/15/1980 gives
// 46; moving the clock changes those results.
struct Patients : HospitalFixture {
    void SetUp() override {
        HospitalFixture::SetUp();
        platform::os::setClock(QDateTime(QDate(2026, 7, 1), QTime(9, 30)));
    }

    // HospNum stays empty, which makes CreatePatientAdmission register a new patient; tests for an
    // existing one fill it in. Type 0 is an in-patient and 1 an out-patient. The apostrophes in
    // names and street show which fields are converted when stored.
    PatientInfo newPatient(const QString& type) {
        PatientInfo p;
        p.PatientType = type;
        p.Patient.LastName = "O'BRIEN";
        p.Patient.FirstName = "MA. TERESA";
        p.Patient.MiddleName = "D'ANGELO";
        p.Patient.Suffix = "";
        p.Patient.BirthDate = "03/15/1980";
        p.Patient.Sex = "F";
        p.Patient.Pin = "190011112222";
        p.Patient.Address.HouseStreet = "12 ST. JUDE'S ST.";
        p.Patient.Address.Barangay = "BRGY. REAL";
        p.Patient.Address.ZipCode = "4027";
        p.Confinement.AdmissionDate = "06/30/2026 14:05:00";
        p.Confinement.DischargeDate = "";
        return p;
    }
    // Adds up the rows an admission has in both admission tables and the companion tables. A
    // complete in-patient has 5, an out-patient 4, and a registration that was rolled back 0.
    int admissionRows(const QString& idNum) {
        int n = 0;
        for (const char* t : {"tbpatient", "tbOutPatient", "tbPatient2", "tbpatientInformant",
                              "tbpatientGuarantor", "tbpatientHistory"})
            n += count(QString("PATIENT_DATA.%1").arg(t), "IdNum = ?", {idNum});
        return n;
    }
    // Clears the three tables the next numbers are drawn from, so that the draws start over.
    void emptyNumbering() {
        for (const char* t : {"tbmaster", "tbpatient", "tbOutPatient"})
            conn->Execute(QString("DELETE FROM PATIENT_DATA.%1").arg(t));
    }
};

}  // namespace

TEST_F(Patients, NextNumbersCountAsNumbersAndStartAtOne) {
    // The sample's numbers cross a digit boundary, so text order would pick the wrong one.
    const QString highestHosp =
        scalar("SELECT MAX(CAST(HospNum AS INTEGER)) FROM PATIENT_DATA.tbmaster");
    const QString highestIn =
        scalar("SELECT MAX(CAST(IdNum AS INTEGER)) FROM PATIENT_DATA.tbpatient");
    // Guards the sample itself: if the highest number were also the highest text, a draw that
    // compared text would pass unnoticed.
    ASSERT_NE(highestHosp, scalar("SELECT MAX(HospNum) FROM PATIENT_DATA.tbmaster"));
    EXPECT_EQ(GetNextHospNum(), QString::number(highestHosp.toLongLong() + 1));
    EXPECT_EQ(GetNextInPatientIdNum(), QString::number(highestIn.toLongLong() + 1));

    emptyNumbering();
    EXPECT_EQ(GetNextHospNum(), "1");
    EXPECT_EQ(GetNextInPatientIdNum(), "1");
    EXPECT_EQ(GetNextOutPatientIdNum(), "1B");

    // As text, 9 sorts after 10, and the next number would be 10, which is taken. Likewise 5B
    // sorts after 41B, and the draw would give 6B instead of 42B.
    conn->Execute("INSERT INTO PATIENT_DATA.tbmaster (HospNum) VALUES ('9'), ('10')");
    conn->Execute(
        "INSERT INTO PATIENT_DATA.tbOutPatient (HospNum, IdNum) VALUES ('9', '41B'), ('9', '5B')");
    EXPECT_EQ(GetNextHospNum(), "11");
    EXPECT_EQ(GetNextOutPatientIdNum(), "42B");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Patients, ANumberThatIsNotANumberFailsTheDrawAndTheRegistration) {
    // A single value that is no number is enough to fail the draw, even beside the many valid ones
    // of the sample.
    conn->Execute("INSERT INTO PATIENT_DATA.tbmaster (HospNum) VALUES ('A-17')");
    EXPECT_EQ(GetNextHospNum(), "");  // not "1": a failed draw is no number
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);

    const int masters = count("PATIENT_DATA.tbmaster");
    PatientInfo p = newPatient("0");
    // The marker shows that a failed draw ends the registration before the caller's number is
    // touched.
    QString idNum = "unchanged";
    EXPECT_FALSE(CreatePatientAdmission(p, idNum));
    EXPECT_EQ(p.HospNum, "");
    EXPECT_EQ(idNum, "unchanged");
    EXPECT_EQ(count("PATIENT_DATA.tbmaster"), masters);
}

TEST_F(Patients, ANewInPatientIsWrittenToTheMasterTheAdmissionAndEveryCompanion) {
    // A draw reserves nothing, so the registration that follows gets these same numbers as long as
    // nothing is written in between.
    const QString hospNum = GetNextHospNum(), expectedId = GetNextInPatientIdNum();
    PatientInfo p = newPatient("0");
    QString idNum;
    ASSERT_TRUE(CreatePatientAdmission(p, idNum));
    EXPECT_FALSE(ui().anyShown());
    EXPECT_EQ(p.HospNum, hospNum);
    EXPECT_EQ(idNum, expectedId);

    // Names with grave accents, the last name followed by one blank (no suffix); the address
    // and PIN as received; the age as a number; the dates stored as dates.
    EXPECT_EQ(rows("SELECT LastName, FirstName, MiddleName, BirthDate, Sex, Age, HouseStreet, "
                   "Barangay, ZipCode, Own_PHICMemberNumber FROM PATIENT_DATA.tbmaster "
                   "WHERE HospNum = ?",
                   {hospNum}),
              QStringList{"O`BRIEN |MA. TERESA|D`ANGELO|1980-03-15 00:00:00|F|46|12 ST. JUDE'S "
                          "ST.|BRGY. REAL|4027|190011112222"});
    // The empty discharge date is stored as null, which marks the patient as still admitted.
    EXPECT_EQ(rows("SELECT HospNum, AdmDate, DcrDate FROM PATIENT_DATA.tbpatient WHERE IdNum = ?",
                   {idNum}),
              QStringList{hospNum + "|2026-06-30 14:05:00|<null>"});
    for (const char* t :
         {"tbPatient2", "tbpatientInformant", "tbpatientGuarantor", "tbpatientHistory"})
        EXPECT_EQ(count(QString("PATIENT_DATA.%1").arg(t), "IdNum = ?", {idNum}), 1) << t;

    // The master search gives the names back with their apostrophes.
    PatientInfo back;
    // The typed apostrophes have to find names stored with grave accents, and the beginning of a
    // first or middle name is enough. Others may match as well, so the patient is picked by
    // HospNum.
    for (const PatientInfo& f : SearchPatientMaster("O'BRIEN", "MA.", "D'ANG"))
        if (f.HospNum == hospNum) back = f;
    EXPECT_EQ(back.Patient.LastName, "O'BRIEN");
    EXPECT_EQ(back.Patient.FirstName, "MA. TERESA");
    EXPECT_EQ(back.Patient.MiddleName, "D'ANGELO");
    EXPECT_EQ(back.Patient.BirthDate, "03/15/1980");
}

TEST_F(Patients, ANewOutPatientHasNoHistoryRowAndANumberEndingInB) {
    PatientInfo p = newPatient("1");
    p.Patient.Suffix = "JR.";
    p.Patient.LastName = "SANTOS";
    QString idNum;
    ASSERT_TRUE(CreatePatientAdmission(p, idNum));
    EXPECT_TRUE(idNum.endsWith("B"));
    EXPECT_EQ(count("PATIENT_DATA.tbOutPatient", "IdNum = ?", {idNum}), 1);
    EXPECT_EQ(count("PATIENT_DATA.tbpatient", "IdNum = ?", {idNum}), 0);
    EXPECT_EQ(count("PATIENT_DATA.tbpatientHistory", "IdNum = ?", {idNum}), 0);
    // One row each in tbOutPatient, tbPatient2, tbpatientInformant and tbpatientGuarantor.
    EXPECT_EQ(admissionRows(idNum), 4);
    // The suffix follows the last name after one blank. The same blank is what remains behind the
    // name when there is no suffix.
    EXPECT_EQ(scalar("SELECT LastName FROM PATIENT_DATA.tbmaster WHERE HospNum = ?", {p.HospNum}),
              "SANTOS JR.");
}

TEST_F(Patients, AnExistingPatientGetsOnlyTheAddressAndPinUpdated) {
    const QStringList before = rows(
        "SELECT HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, Age "
        "FROM PATIENT_DATA.tbmaster WHERE HospNum = '9990'");
    ASSERT_EQ(before.size(), 1);
    // The request carries quite different names and another birth date, so any update beyond
    // address and PIN would show in the comparison with the row read before.
    PatientInfo p = newPatient("0");
    p.HospNum = "9990";
    QString idNum;
    ASSERT_TRUE(CreatePatientAdmission(p, idNum));
    EXPECT_EQ(p.HospNum, "9990");
    EXPECT_EQ(rows("SELECT HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, Age "
                   "FROM PATIENT_DATA.tbmaster WHERE HospNum = '9990'"),
              before);
    EXPECT_EQ(rows("SELECT HouseStreet, Barangay, ZipCode, Own_PHICMemberNumber FROM "
                   "PATIENT_DATA.tbmaster WHERE HospNum = '9990'"),
              QStringList{"12 ST. JUDE'S ST.|BRGY. REAL|4027|190011112222"});
    EXPECT_EQ(scalar("SELECT HospNum FROM PATIENT_DATA.tbpatient WHERE IdNum = ?", {idNum}),
              "9990");
}

TEST_F(Patients, AnExistingPatientsEmptyPinKeepsTheStoredNumberAndANewOnesIsStoredEmpty) {
    conn->Execute(
        "UPDATE PATIENT_DATA.tbmaster SET Own_PHICMemberNumber = '190055556666' "
        "WHERE HospNum = '9990'");
    PatientInfo p = newPatient("0");
    p.HospNum = "9990";
    // An empty PIN means that none was given. It must not wipe out the number already on file.
    p.Patient.Pin = "";
    QString idNum;
    ASSERT_TRUE(CreatePatientAdmission(p, idNum));
    EXPECT_EQ(scalar("SELECT Own_PHICMemberNumber FROM PATIENT_DATA.tbmaster "
                     "WHERE HospNum = '9990'"),
              "190055556666");

    PatientInfo fresh = newPatient("0");
    fresh.Patient.Pin = "";
    ASSERT_TRUE(CreatePatientAdmission(fresh, idNum));
    // COALESCE tells null from an empty string: a new patient without a PIN is to have the empty
    // string.
    EXPECT_EQ(scalar("SELECT COALESCE(Own_PHICMemberNumber, '<null>') FROM "
                     "PATIENT_DATA.tbmaster WHERE HospNum = ?",
                     {fresh.HospNum}),
              "");
}

TEST_F(Patients, ARegistrationThatFailsPartWayLeavesNothingWritten) {
    const int masters = count("PATIENT_DATA.tbmaster");
    const int guarantors = count("PATIENT_DATA.tbpatientGuarantor");
    const int inPatients = count("PATIENT_DATA.tbpatient");
    // Read beforehand, because after the failure this is the only way to know which number the
    // lost admission had.
    const QString nextId = GetNextInPatientIdNum();
    // The guarantor row is written after the master and admission rows, so the failure comes when
    // there is already something to roll back.
    conn->InjectFailure("INSERT INTO PATIENT_DATA.tbpatientGuarantor", "disk I/O error");
    PatientInfo p = newPatient("0");
    QString idNum;
    EXPECT_FALSE(CreatePatientAdmission(p, idNum));
    // Without lifting the injected error, the second registration at the end would fail as well.
    conn->InjectFailure({});

    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "disk I/O error");
    EXPECT_EQ(ui().last().title, "WARNING");
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    // Neither the master row nor the admission with its first companions stayed.
    EXPECT_EQ(count("PATIENT_DATA.tbmaster"), masters);
    EXPECT_EQ(count("PATIENT_DATA.tbpatient"), inPatients);
    EXPECT_EQ(count("PATIENT_DATA.tbpatientGuarantor"), guarantors);
    EXPECT_EQ(admissionRows(nextId), 0);
    // The caller does not keep numbers that belong to nothing.
    EXPECT_EQ(p.HospNum, "");
    EXPECT_EQ(idNum, "");
    // The next registration draws the same numbers again and succeeds.
    ASSERT_TRUE(CreatePatientAdmission(p, idNum));
    EXPECT_EQ(idNum, nextId);
}

namespace {

// A workstation of its own: each thread has its own connection to the hospital.
class WorkstationUser : public testsupport::FakeUser {
  public:
    // The base gets no connection, since SQLConnection is overridden to hand out the one of the
    // calling thread.
    WorkstationUser() : FakeUser(nullptr) {}
    std::shared_ptr<platform::db::Connection> SQLConnection() const override { return mine(); }
    // One user object serves both threads, and the thread_local pointer gives each its own
    // connection. It is null until the thread has opened one, so that has to happen before any
    // database call.
    static std::shared_ptr<platform::db::Connection>& mine() {
        thread_local std::shared_ptr<platform::db::Connection> c;
        return c;
    }
};

}  // namespace

TEST_F(Patients, TwoWorkstationsRegisteringAtOnceNeverDrawTheSameNumber) {
    // The code under test reaches its connection through this global, so replacing the user is
    // enough to split the threads.
    gQueltaUser = std::make_shared<WorkstationUser>();
    constexpr int kEach = 12;
    // Each thread writes to its own element and the test reads them only after both joins, so no
    // lock is needed.
    struct Result {
        QStringList hospNums, idNums;
        int failures = 0;
    } results[2];
    auto workstation = [&](Result& r, const QString& type) {
        // This has to run inside the thread; set from the test's thread, it would fill that
        // thread's pointer and leave this one null.
        WorkstationUser::mine() = platform::db::Connection::open(data.path());
        // The procedures are registered per connection, so the fixture's registration does not
        // cover this one.
        host::registerProcedures(*WorkstationUser::mine());
        for (int i = 0; i < kEach; ++i) {
            // A new object for each round: with the HospNum of the round before, the next call
            // would add an admission to that patient instead of drawing a number.
            PatientInfo p = newPatient(type);
            QString idNum;
            if (CreatePatientAdmission(p, idNum)) {
                r.hospNums << p.HospNum;
                r.idNums << idNum;
            } else {
                ++r.failures;
            }
        }
        WorkstationUser::mine().reset();
    };
    std::thread a(workstation, std::ref(results[0]), "0");
    std::thread b(workstation, std::ref(results[1]), "0");
    a.join();
    b.join();

    // Two registrations that meet must wait for each other. A lock conflict reported to the user
    // counts as a failure here.
    EXPECT_EQ(results[0].failures + results[1].failures, 0);
    const QStringList hospNums = results[0].hospNums + results[1].hospNums;
    const QStringList idNums = results[0].idNums + results[1].idNums;
    // A set drops duplicates, so 24 entries from 2 times 12 registrations mean that no number was
    // drawn twice.
    EXPECT_EQ(QSet<QString>(hospNums.begin(), hospNums.end()).size(), 2 * kEach);
    EXPECT_EQ(QSet<QString>(idNums.begin(), idNums.end()).size(), 2 * kEach);
    EXPECT_EQ(
        count("PATIENT_DATA.tbpatientHistory", QString("IdNum IN ('%1')").arg(idNums.join("','"))),
        2 * kEach);
}

// With true as first argument the fourth one is a number or a last name; with false the search
// goes by the day in the third. The second argument chooses in-patients with 0 and out-patients
// with 1.
TEST_F(Patients, TheAdmissionSearchFindsByNumberOrByName) {
    const QString idNum = scalar("SELECT IdNum FROM PATIENT_DATA.tbpatient ORDER BY IdNum LIMIT 1");
    // A number finds that admission alone, whatever the name fields say.
    QList<PatientInfo> found = SearchAdmissions(true, 0, "", idNum, 0, 0, "NOBODY", "NOBODY");
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].IdNum, idNum);
    EXPECT_EQ(found[0].HospNum,
              scalar("SELECT HospNum FROM PATIENT_DATA.tbpatient WHERE IdNum = ?", {idNum}));
    EXPECT_TRUE(SearchAdmissions(true, 1, "", idNum, 0, 0, "", "").isEmpty());  // in-patient no.

    // A name: the last name starts with the text, the first name contains FirstName. Names are
    // as stored: grave accents and suffix stay.
    found = SearchAdmissions(true, 0, "", "DELA", 0, 0, "", "");
    ASSERT_FALSE(found.isEmpty());
    for (const PatientInfo& p : found)
        EXPECT_TRUE(p.Patient.LastName.startsWith("DELA")) << p.Patient.LastName;
    // The sample may hold patient 9990 in either admission table, so the test looks up which one
    // to search.
    const qint16 headIsOut = count("PATIENT_DATA.tbpatient", "HospNum = '9990'") == 0 ? 1 : 0;
    found = SearchAdmissions(true, headIsOut, "", "O'NEIL", 0, 0, "OS", "");
    ASSERT_FALSE(found.isEmpty());
    bool head = false;
    for (const PatientInfo& p : found) {
        EXPECT_TRUE(p.Patient.LastName.startsWith("O`NEIL")) << p.Patient.LastName;
        EXPECT_TRUE(p.Patient.FirstName.contains("OS")) << p.Patient.FirstName;
        head = head || (p.HospNum == "9990" && p.Patient.LastName == "O`NEIL JR.");
    }
    EXPECT_TRUE(head);
    EXPECT_TRUE(SearchAdmissions(true, 0, "", "NO SUCH NAME", 0, 0, "", "").isEmpty());
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Patients, TheAdmissionSearchStopsAtOneHundredRowsInTheAskedOrder) {
    // With 100 admissions or fewer, the limit could not be seen to work.
    ASSERT_GT(count("PATIENT_DATA.tbpatient"), 100);
    struct Case {
        // sortBy 0 is the last name, 1 the first name and 2 the admission date. The value 5 in the
        // last case shows that anything but zero means descending.
        qint32 sortBy, descending;
        const char* sql;  // the same rows, ordered by the database
    } cases[] = {
        {0, 0, "ORDER BY m.LastName"},     {0, 1, "ORDER BY m.LastName DESC"},
        {1, 0, "ORDER BY m.FirstName"},    {2, 0, "ORDER BY a.AdmDate"},
        {2, 5, "ORDER BY a.AdmDate DESC"},
    };
    for (const Case& c : cases) {
        const QList<PatientInfo> found =
            SearchAdmissions(true, 0, "", "", c.sortBy, c.descending, "", "");
        ASSERT_EQ(found.size(), 100) << c.sql;
        // LIKE '%' looks idle but drops rows where a name is null, including admissions without a
        // master row. The search by name drops them too, so without these conditions the two lists
        // could differ.
        const QStringList expected =
            rows(QString("SELECT m.LastName, m.FirstName, a.AdmDate FROM PATIENT_DATA.tbpatient a "
                         "LEFT JOIN PATIENT_DATA.tbmaster m ON m.HospNum = a.HospNum "
                         "WHERE m.LastName LIKE '%' AND m.FirstName LIKE '%' "
                         "AND m.MiddleName LIKE '%' %1 LIMIT 100")
                     .arg(c.sql));
        QStringList got;
        for (const PatientInfo& p : found) {
            // Only the sort key is compared: rows with equal keys may come in any order.
            got << (c.sortBy == 0   ? p.Patient.LastName
                    : c.sortBy == 1 ? p.Patient.FirstName
                                    : p.Confinement.AdmissionDate);
        }
        QStringList keys;
        for (const QString& row : expected) {
            // The columns are selected in the order of the sortBy values, so the value also serves
            // as the index. Trimming removes the blank stored behind a last name without a suffix.
            const QString k = row.split('|')[c.sortBy].trimmed();
            keys << (c.sortBy == 2 ? QDateTime::fromString(k, "yyyy-MM-dd HH:mm:ss")
                                         .toString("MM/dd/yyyy HH:mm:ss")
                                   : k);
        }
        // Midnight times show as a date alone.
        if (c.sortBy == 2)
            for (QString& k : keys) k.replace(" 00:00:00", "");
        EXPECT_EQ(got, keys) << c.sql;
    }
    // Any other sort value leaves the order to the database: still at most 100 rows.
    EXPECT_EQ(SearchAdmissions(true, 0, "", "", 3, 0, "", "").size(), 100);
}

TEST_F(Patients, TheAdmissionSearchByDayComparesTheCalendarDayOnly) {
    // The day with the most admissions gives the search something to find, whatever dates the
    // sample holds.
    const QString day = scalar(
        "SELECT date(AdmDate) FROM PATIENT_DATA.tbOutPatient GROUP BY date(AdmDate) "
        "ORDER BY COUNT(*) DESC LIMIT 1");
    const int expected = count("PATIENT_DATA.tbOutPatient", "date(AdmDate) = ?", {day});
    const QString mmddyyyy = QDate::fromString(day, "yyyy-MM-dd").toString("MM/dd/yyyy");
    const QList<PatientInfo> found = SearchAdmissions(false, 1, mmddyyyy, "ignored", 2, 0, "", "");
    // The limit of 100 rows holds for the search by day as well.
    EXPECT_EQ(found.size(), std::min(expected, 100));
    for (const PatientInfo& p : found) {
        EXPECT_TRUE(p.IdNum.endsWith("B"));
        EXPECT_TRUE(p.Confinement.AdmissionDate.startsWith(mmddyyyy))
            << p.Confinement.AdmissionDate;
    }
    EXPECT_TRUE(SearchAdmissions(false, 1, "01/01/2020", "", 0, 0, "", "").isEmpty());

    // An admission whose patient has no master row still comes back, with empty names; one
    // not yet discharged has an empty discharge date.
    conn->Execute(
        "INSERT INTO PATIENT_DATA.tbOutPatient (HospNum, IdNum, AdmDate) "
        "VALUES ('777777', '888888B', '2020-01-01 08:00:00')");
    // The search by day sets no condition on the names, so a missing master row does not hide the
    // admission as it would in the search by name.
    const QList<PatientInfo> orphan = SearchAdmissions(false, 1, "01/01/2020", "", 0, 0, "", "");
    ASSERT_EQ(orphan.size(), 1);
    EXPECT_EQ(orphan[0].IdNum, "888888B");
    EXPECT_EQ(orphan[0].Patient.LastName, "");
    EXPECT_EQ(orphan[0].Confinement.AdmissionDate, "01/01/2020 08:00:00");
    EXPECT_EQ(orphan[0].Confinement.DischargeDate, "");

    // The day runs from its midnight to the next one: the last second is in, the next day's
    // midnight is not, and a date stored without a time of day is on its day.
    int next = 888890;
    // Only the first and third fall on 12/31/2019. The second belongs to the next day, and the
    // last misses the day by one second.
    for (const char* admitted :
         {"2019-12-31 23:59:59", "2020-01-01", "2019-12-31 00:00:00", "2019-12-30 23:59:59"})
        conn->Execute(
            "INSERT INTO PATIENT_DATA.tbOutPatient (HospNum, IdNum, AdmDate) VALUES "
            "('777777', ?, ?)",
            {QString("%1B").arg(next++), QString(admitted)});
    QStringList lastDay;
    for (const PatientInfo& p : SearchAdmissions(false, 1, "12/31/2019", "", 2, 0, "", ""))
        lastDay << p.Confinement.AdmissionDate;
    // Sorted by admission date, midnight comes first and is shown without a time.
    EXPECT_EQ(lastDay, QStringList({"12/31/2019", "12/31/2019 23:59:59"}));
    // The admission at 08:00 from above and the one stored as a bare date.
    EXPECT_EQ(SearchAdmissions(false, 1, "01/01/2020", "", 2, 0, "", "").size(), 2);
    // Text that is no date finds nothing and raises no message.
    EXPECT_TRUE(SearchAdmissions(false, 1, "not a day", "", 2, 0, "", "").isEmpty());
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Patients, TheMasterSearchSplitsTheSuffixOnlyWhileThePatientsFlagIsSet) {
    // The sample's first patient, JOSE DELA CRUZ O'NEIL JR., stored as "O`NEIL JR.".
    auto head = [&] {
        // If the patient is not found, the empty PatientInfo makes the comparisons fail instead of
        // the test crashing.
        for (const PatientInfo& p : SearchPatientMaster("O'NEIL", "JOSE", "DELA CRUZ"))
            if (p.HospNum == "9990") return p;
        return PatientInfo{};
    };
    EXPECT_EQ(head().Patient.LastName, "O'NEIL JR.");
    EXPECT_EQ(head().Patient.Suffix, "");

    // With both flags set, the stored O`NEIL JR. is split into the last name O'NEIL and the suffix
    // JR.; before, it came back in one piece with an empty suffix.
    gSuffixForPatient = true;
    gPatientHasSuffix = true;
    const PatientInfo p = head();
    EXPECT_EQ(p.Patient.LastName, "O'NEIL");
    EXPECT_EQ(p.Patient.FirstName, "JOSE");
    EXPECT_EQ(p.Patient.MiddleName, "DELA CRUZ");
    EXPECT_EQ(p.Patient.Suffix, "JR.");
    EXPECT_EQ(p.Patient.Sex, "M");
    EXPECT_FALSE(p.Patient.Address.ZipCode.isEmpty());
    // This search leaves the PIN empty, although the claim-form header gives one for the same
    // patient.
    EXPECT_TRUE(p.Patient.Pin.isEmpty());

    // Patients without a birth date are never listed; nothing matching gives an empty list.
    const int withoutBirth = count("PATIENT_DATA.tbmaster", "BirthDate IS NULL");
    // Without such a patient in the sample, the count below would also hold for a search that
    // lists everyone.
    ASSERT_GT(withoutBirth, 0);
    // Empty search texts match every name, so the missing birth date is the only thing that keeps
    // a patient out.
    EXPECT_EQ(SearchPatientMaster("", "", "").size(),
              count("PATIENT_DATA.tbmaster") - withoutBirth);
    EXPECT_TRUE(SearchPatientMaster("ZZZ", "", "").isEmpty());
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Patients, TheClaimFormHeaderGivesThePatientOfTheAdmission) {
    // The patient's admission may be in either table, so both are asked and the first hit is
    // taken.
    const QString idNum = scalar(
        "SELECT IdNum FROM PATIENT_DATA.tbpatient WHERE HospNum = '9990' UNION ALL "
        "SELECT IdNum FROM PATIENT_DATA.tbOutPatient WHERE HospNum = '9990' LIMIT 1");
    ASSERT_NE(idNum, "<none>");
    gSuffixForPatient = true;
    gPatientHasSuffix = true;
    const PatientInfo p = GetForm1PatientInfo(idNum);
    EXPECT_EQ(p.IdNum, idNum);
    EXPECT_EQ(p.Patient.LastName, "O'NEIL");
    EXPECT_EQ(p.Patient.FirstName, "JOSE");
    EXPECT_EQ(p.Patient.Suffix, "JR.");
    EXPECT_EQ(p.Patient.Sex, "M");
    EXPECT_FALSE(p.Patient.Pin.isEmpty());
    // The header shows the date in the text form NullToString gives, so the two functions have to
    // agree on the same admission.
    EXPECT_EQ(p.Confinement.AdmissionDate, modUtils::NullToString(GetAdmissionDate(idNum)));
    // Town and patient type are not filled by the header; a caller that needs them has to get them
    // elsewhere.
    EXPECT_TRUE(p.Patient.Address.Town.isEmpty());
    EXPECT_TRUE(p.PatientType.isEmpty());

    // An unknown admission gives an empty record without a message, so the caller has to check for
    // it.
    EXPECT_EQ(GetForm1PatientInfo("NOSUCH"), PatientInfo{});
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Patients, AdmissionDatesComeFromEitherTable) {
    conn->Execute(
        "INSERT INTO PATIENT_DATA.tbpatient (HospNum, IdNum, AdmDate) "
        "VALUES ('9990', '555555', '2026-06-28 10:15:00')");
    EXPECT_EQ(GetAdmissionDate("555555"), QDateTime(QDate(2026, 6, 28), QTime(10, 15)));
    // Not discharged: the server's current date and time.
    EXPECT_EQ(GetDischargeDate("555555"), QDateTime(QDate(2026, 7, 1), QTime(9, 30)));
    // An out-patient number is found without saying which table it belongs to.
    const QString out = scalar("SELECT IdNum FROM PATIENT_DATA.tbOutPatient LIMIT 1");
    EXPECT_TRUE(GetAdmissionDate(out).isValid());
    EXPECT_TRUE(GetAdmissionDate("NOSUCH").isNull());
    // An unknown admission must stay apart from one not yet discharged: it gives null, not the
    // current time.
    EXPECT_TRUE(GetDischargeDate("NOSUCH").isNull());
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Patients, TheAgeKeepsItsUnitOnlyWhenAsked) {
    // Ages are counted in completed units up to 07/01/2026: from 02/10 to 06/10 makes 4 months,
    // and the fifth is not complete until 07/10. Without the unit, a baby of 4 months and a child
    // of 4 years both read 4, which is why claim data ask for it.
    struct Case {
        const char* birth;
        const char* age;       // as the patient master keeps it
        const char* withUnit;  // as claim data need it
    } cases[] = {
        {"07/01/1980", "46", "46"},   // the birthday today
        {"07/02/1980", "45", "45"},   // tomorrow
        {"02/10/2026", "4", "4M"},    // an infant: months
        {"06/19/2026", "12", "12D"},  // a newborn: days
        {"", "0", ""},                // the function gives nothing
        {"not a date", "0", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetAge(c.birth), c.age) << c.birth;
        EXPECT_EQ(GetAge(c.birth, true), c.withUnit) << c.birth;
    }
    EXPECT_FALSE(ui().anyShown());
}
