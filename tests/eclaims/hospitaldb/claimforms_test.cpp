// Claim form 2 of an admission (charges, consent, diagnoses, doctors' fee lines) and the
// doctors' build file.

#include "eclaims/hospitaldb/claimforms.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "platform/os/os.h"

using namespace eclaims;
using namespace eclaims::modLocalDBData;
using testsupport::HospitalFixture;

namespace {

// The clock is fixed after the base set-up, so that the computed date and the default signing date
// can be compared to the second. Times taken from the workstation and from the server both come
// out as this moment.
struct ClaimForms : HospitalFixture {
    void SetUp() override {
        HospitalFixture::SetUp();
        platform::os::setClock(QDateTime(QDate(2026, 7, 1), QTime(9, 30, 15)));
    }
    // Adds a doctor whose name parts, tax number and birthday are fixed apart from the last name.
    // The pan argument goes to PhilHealthNum and is a variant because NULL and an empty string are
    // both tested; status "A" makes the doctor active.
    void addDoctor(const QString& id, const QString& last, const QVariant& pan,
                   const QString& status = "A") {
        conn->Execute(
            "INSERT INTO BUILD_FILE.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, "
            "TaxNumber, PhilHealthNum, Birthday, Status) "
            "VALUES (?, ?, 'ANA', 'CRUZ', '123-456-789-000', ?, '1975-02-03 00:00:00', ?)",
            {id, last, pan, status});
    }
    // The admission's diagnosis lines as "id|text|icd".
    QStringList diagnoses(const QString& idNum) {
        QStringList out;
        // The lines keep the order in which they were read, so comparing the list also checks the
        // sorting. Text and code go in through one arg call: with separate calls, a "%3" inside
        // the text would be replaced by the code.
        for (const Diagnosis& d : GetDiagnoses(idNum))
            out << QString("%1|%2|%3").arg(d.DiagId).arg(d.DiagnosisText, d.IcdCode);
        return out;
    }
};

}  // namespace

TEST_F(ClaimForms, ChargesAreInsertedOnceAndThenUpdatedWithoutTouchingTheHospitalNumber) {
    // An admission without charges reads as a default record, with no message.
    EXPECT_EQ(GetActualCharges("900001"), ActualCharges{});

    ActualCharges c;
    c.ActualRoomBoard = 25000.5;
    c.HciDiscount = 500;
    c.MedRoomBoard = 12000;
    c.HciAfterDeduction = 999;  // travels with the record only
    c.ActualPfFee = 8000;
    c.BenefitPfFee = 6000;
    c.DrugsOutside = 350;
    c.PaidBy = "mbc";
    c.DocPaidBy = "ABC";
    c.FirstIcdRvs = "J18.9";
    SaveActualCharges("9990", "900001", c);
    // The insert stores the hospital number, two empty package codes, the fixed time and the code
    // of the sample user.
    EXPECT_EQ(rows("SELECT HospNum, PackageId, PackageIdSecondary, ComputedDate, UserID FROM "
                   "MEDICARE.tbMedActual WHERE IdNum = '900001'"),
              QStringList{QString("9990|||2026-07-01 09:30:15|") + host::kSampleEmployeeCode});

    // Reading back gives what the table holds: HciAfterDeduction was 999 in the saved record and
    // returns as 0, since it has no stored value.
    ActualCharges back = GetActualCharges("900001");
    EXPECT_TRUE(back.RowExists);
    EXPECT_EQ(back.ActualRoomBoard, 25000.5);
    EXPECT_EQ(back.MedRoomBoard, 12000);
    EXPECT_EQ(back.DrugsOutside, 350);
    EXPECT_EQ(back.HciAfterDeduction, 0);
    EXPECT_EQ(back.PaidBy, "MBC");  // read upper-cased
    EXPECT_EQ(back.FirstIcdRvs, "J18.9");
    EXPECT_EQ(back.SecondIcdRvs, "");

    conn->Execute(
        "UPDATE MEDICARE.tbMedActual SET PackageId = 'PKG', LabOutside = NULL "
        "WHERE IdNum = '900001'");
    EXPECT_EQ(GetActualCharges("900001").LabOutside, 0);  // NULL reads as 0
    // The second save passes another hospital number, yet the row keeps 9990 from its insert.
    // PackageId is not protected in this way: the 'PKG' set in between is overwritten with an
    // empty string.
    back.ActualRoomBoard = 30000;
    SaveActualCharges("1111", "900001", back);
    EXPECT_EQ(rows("SELECT HospNum, PackageId, ActualRoomBoard FROM MEDICARE.tbMedActual "
                   "WHERE IdNum = '900001'"),
              QStringList{"9990||30000"});
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(ClaimForms, ConsentDefaultsDependOnWhetherTheClaimRowExists) {
    // No claim row: signed now by the workstation's clock, the rest empty.
    PatientConsent none;
    none.AprDateSigned = "07/01/2026 09:30:15";
    EXPECT_EQ(GetPatientConsent("900001"), none);

    // A claim row with its consent columns NULL: the server's time, and "N".
    conn->Execute("INSERT INTO MEDICARE.tbMedPatient (IdNum) VALUES ('900001')");
    // Only IsEmergency tells this case from the one before: empty without a claim row, "N" with a
    // row whose column is NULL.
    PatientConsent nulls;
    nulls.AprDateSigned = "07/01/2026 09:30:15";
    nulls.IsEmergency = "N";
    EXPECT_EQ(GetPatientConsent("900001"), nulls);

    // The apostrophe in the reason must survive the save and the read. The date goes in as
    // mm/dd/yyyy, is stored as a full timestamp at midnight and is read back in the form given.
    PatientConsent c{"Y", "06/30/2026", "S", "SPOUSE", "I", "PATIENT'S CONDITION", "R"};
    SavePatientConsent("900001", c);
    EXPECT_EQ(GetPatientConsent("900001"), c);
    EXPECT_EQ(scalar("SELECT AprDateSigned FROM MEDICARE.tbMedPatient WHERE IdNum = '900001'"),
              "2026-06-30 00:00:00");
    // An admission without a claim row gets none.
    SavePatientConsent("900002", c);
    EXPECT_EQ(count("MEDICARE.tbMedPatient", "IdNum = '900002'"), 0);
    EXPECT_FALSE(ui().anyShown());
}

// The lines are saved as 3, 1, 2, so a list in order of insertion would fail the check.
TEST_F(ClaimForms, DiagnosesComeBackInLineOrder) {
    EXPECT_TRUE(GetDiagnoses("900001").isEmpty());
    SaveDiagnosis("900001", 3, "FRACTURE OF RADIUS", "S52.5", "CLOSED REDUCTION", "25600",
                  "06/29/2026", "L");
    SaveDiagnosis("900001", 1, "PNEUMONIA", "J18.9", "", "", "", "");
    SaveDiagnosis("900001", 2, "DIABETES MELLITUS", "E11.9", "", "", "", "");
    EXPECT_EQ(diagnoses("900001"), (QStringList{"1|PNEUMONIA|J18.9", "2|DIABETES MELLITUS|E11.9",
                                                "3|FRACTURE OF RADIUS|S52.5"}));
    const Diagnosis third = GetDiagnoses("900001").at(2);
    EXPECT_EQ(third, (Diagnosis{3, "FRACTURE OF RADIUS", "S52.5", "CLOSED REDUCTION", "25600",
                                "06/29/2026", "L"}));

    // A line without an operation date is still listed.
    conn->Execute(
        "UPDATE MEDICARE.tbMedDiagnosis SET DateOfOperation = NULL WHERE IdNum = "
        "'900001' AND DiagID = 3");
    // A NULL operation date reads as an empty string, and the line keeps its place as the third.
    EXPECT_EQ(GetDiagnoses("900001").at(2).DateOfOperation, "");
    EXPECT_FALSE(ui().anyShown());

    // A line number beyond the 16-bit range fails the whole read.
    conn->Execute(
        "UPDATE MEDICARE.tbMedDiagnosis SET DiagID = 40000 WHERE IdNum = '900001' "
        "AND DiagID = 2");
    EXPECT_TRUE(GetDiagnoses("900001").isEmpty());
    EXPECT_EQ(ui().shown().size(), 1);
}

TEST_F(ClaimForms, ReplacingTheLinesInOneChainKeepsTheOldOnesWhenASaveFails) {
    // These saves run outside a chain, so each takes effect by itself and forms the state that
    // must survive.
    SaveDiagnosis("900001", 1, "PNEUMONIA", "J18.9", "", "", "", "");
    SaveDiagnosis("900001", 2, "DIABETES MELLITUS", "E11.9", "", "", "", "");
    SaveDoctor("900001", "1001", "ATTENDING", "06/30/2026", "5000", "0", "3000", "2000", "1", 1);
    const QStringList before = diagnoses("900001");
    const QList<DoctorFee> doctorsBefore = GetDoctorFees("900001", "P");
    ASSERT_EQ(doctorsBefore.size(), 1);

    // Replaces the diagnoses and the doctor as one unit. The chain has to exist before the first
    // delete, because a delete made outside it would stand even if a later save failed. Commit
    // tells whether the replacement was kept.
    auto replace = [&] {
        SaveChain chain;
        DeleteDiagnoses("900001");
        SaveDiagnosis("900001", 1, "ACUTE GASTROENTERITIS", "A09", "", "", "", "");
        SaveDiagnosis("900001", 2, "DENGUE FEVER", "A91", "", "", "", "");
        DeleteDoctors("900001");
        SaveDoctor("900001", "1002", "ATTENDING", "06/30/2026", "6000", "0", "3000", "3000", "1",
                   1);
        return chain.Commit();
    };
    // The second new diagnosis line fails: nothing of the replacement is kept, and the saves
    // after it in the chain are not attempted.
    conn->InjectFailure("INSERT INTO MEDICARE.tbMedDiagnosis", "constraint failed");
    int inserts = 0;
    // The doctor's saver is replaced by a counter. A count of 0 afterwards shows that the chain
    // stopped before it, which the unchanged doctor lines alone would not prove.
    conn->RegisterProcedure("Medic_SavePhysicianInfo",
                            [&](platform::db::Connection&, const platform::db::Params&) {
                                ++inserts;
                                return platform::db::Recordset();
                            });
    EXPECT_FALSE(replace());
    // The injected failure is cleared before the tables are read again, and the single message
    // shows that the skipped saves did not report anything of their own.
    conn->InjectFailure({});
    EXPECT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(inserts, 0);
    EXPECT_EQ(diagnoses("900001"), before);
    EXPECT_EQ(GetDoctorFees("900001", "P"), doctorsBefore);

    // Failing in the doctor's save instead keeps the diagnoses as they were too.
    ui().clear();
    // Now both deletes and both new diagnosis lines have already run when the doctor's save
    // throws, so the old lines return only if the chain undoes finished work. The text of the
    // DbError reaches the user unchanged.
    conn->RegisterProcedure(
        "Medic_SavePhysicianInfo",
        [](platform::db::Connection&, const platform::db::Params&) -> platform::db::Recordset {
            throw platform::db::DbError("doctor not found");
        });
    EXPECT_FALSE(replace());
    EXPECT_EQ(ui().last().text, "doctor not found");
    EXPECT_EQ(diagnoses("900001"), before);
    EXPECT_EQ(GetDoctorFees("900001", "P"), doctorsBefore);
}

// Kinds 1 to 6 are read back by the letters P, S, C, A, O and D. One line is saved per kind for
// the same doctor, so finding exactly one line per letter shows that no saver writes under another
// kind.
TEST_F(ClaimForms, EachDoctorKindHasItsSaverAndTheDiscountIsNeverStored) {
    addDoctor("9001", "O'NEIL", "1234-5678901-2");
    struct Case {
        qint16 kind;
        const char* letter;
    } cases[] = {{1, "P"}, {2, "S"}, {3, "C"}, {4, "A"}, {5, "O"}, {6, "D"}};
    // The count passed is the kind plus one, for example 3 for kind 2, so the two cannot be
    // mistaken for each other when read back. A discount of 250 is passed each time and reads as
    // "0".
    for (const Case& c : cases)
        SaveDoctor("900001", "9001", "SERVICE", c.kind == 4 ? "" : "06/30/2026", "1500", "250",
                   "1000.5", "499.5", QString::number(c.kind + 1), c.kind);
    EXPECT_FALSE(ui().anyShown());
    for (const Case& c : cases) {
        const QList<DoctorFee> fees = GetDoctorFees("900001", c.letter);
        ASSERT_EQ(fees.size(), 1) << c.letter;
        const DoctorFee& f = fees[0];
        EXPECT_EQ(f.DocCode, "9001");
        EXPECT_EQ(f.DoctorName, "O'NEIL, ANA CRUZ");
        EXPECT_EQ(f.ServicePerformed, "SERVICE");
        // A line saved without a date carries the server's empty date.
        EXPECT_EQ(f.DatePerformed, c.kind == 4 ? "01/01/1900" : "06/30/2026");
        EXPECT_EQ(f.ActualPf, "1500");
        EXPECT_EQ(f.DiscountPf, "0");
        EXPECT_EQ(f.MedicarePF, "1000.5");
        EXPECT_EQ(f.PatientPf, "499.5");
        EXPECT_EQ(f.TinNumber, "123-456-789-000");
        EXPECT_EQ(f.PHICNumber, "1234-5678901-2");
        EXPECT_EQ(f.DocCount, c.kind + 1);
    }
    // The spy comes after the real savers were checked, because it takes the place of the
    // surgeon's procedure and writes no line. It shows the eight parameters sent: neither the
    // discount 250 nor the kind is among them.
    auto calls = spyOn("Medic_SaveSurgeonInfo");
    SaveDoctor("900001", "9001", "SURGERY", "06/30/2026", "1500", "250", "1000", "500", "2", 2);
    ASSERT_EQ(calls->size(), 1);
    QStringList sent;
    for (const QVariant& v : calls->at(0)) sent << v.toString();
    EXPECT_EQ(sent,
              (QStringList{"900001", "9001", "SURGERY", "06/30/2026", "1500", "1000", "500", "2"}));

    // A kind without a saver saves nothing and says so.
    const int lines = count("MEDICARE.tbMedDoctors");
    SaveDoctor("900001", "9001", "SERVICE", "06/30/2026", "1", "0", "1", "0", "9", 7);
    EXPECT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(count("MEDICARE.tbMedDoctors"), lines);
}

TEST_F(ClaimForms, AccreditedDoctorCodesEndWithOneSpareElement) {
    addDoctor("9001", "ALPHA", "1234-5678901-2");
    addDoctor("9002", "BRAVO", QString(""));  // an empty number: not accredited
    addDoctor("9003", "CHARLIE", QVariant());
    addDoctor("9004", "DELTA", "9999-0000000-1");
    for (const char* code : {"9001", "9002", "9003", "9004"})
        SaveDoctor("900001", code, "SERVICE", "06/30/2026", "1", "0", "1", "0", "1", 1);
    QStringList codes = GetAccreditedDoctorCodes("900001");
    // Doctors 9001 and 9004 plus the spare element. An empty number and a NULL one both leave a
    // doctor out.
    ASSERT_EQ(codes.size(), 3);
    EXPECT_TRUE(codes.contains("9001"));
    EXPECT_TRUE(codes.contains("9004"));
    EXPECT_EQ(codes.last(), "");
    // Without any doctor there is no spare element either, so a caller cannot count on a last
    // element to drop.
    EXPECT_TRUE(GetAccreditedDoctorCodes("900002").isEmpty());

    // Read without its hyphens, the number has twelve digits. A doctor without a number and an
    // unknown doctor both give an empty string and no message.
    EXPECT_EQ(GetDoctorPhilHealthNum("9001"), "123456789012");
    EXPECT_EQ(GetDoctorPhilHealthNum("9002"), "");
    EXPECT_EQ(GetDoctorPhilHealthNum("NOSUCH"), "");
    UpdateDoctorPhilHealthNum("9002", "1111-2222222-3");
    EXPECT_EQ(scalar("SELECT PhilHealthNum FROM BUILD_FILE.tbCoDoctor WHERE DoctorID = '9002'"),
              "1111-2222222-3");  // stored as given
    // With a number, doctor 9002 now counts as accredited: three codes and the spare element.
    EXPECT_EQ(GetAccreditedDoctorCodes("900001").size(), 4);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(ClaimForms, TheDoctorSearchListsAtMostOneHundredActiveDoctors) {
    // 110 matching doctors exceed the limit of 100, so the size checks below show the cut and not
    // merely the number of rows.
    for (int i = 0; i < 110; ++i)
        addDoctor(QString("T%1").arg(i), QString("ZULUETA %1").arg(i), "12-34");
    addDoctor("T-OUT", "ZULUETA RETIRED", "12-34", "I");
    EXPECT_EQ(SearchDoctors("").size(), 100);
    // The lower-case text finds upper-case names, and the limit applies to a filtered search as it
    // does to an empty one.
    const QList<DoctorInfo> found = SearchDoctors("zulueta");
    ASSERT_EQ(found.size(), 100);
    for (const DoctorInfo& d : found) {
        EXPECT_TRUE(d.Doctor.LastName.startsWith("ZULUETA ")) << d.Doctor.LastName;
        // The check on the name would let "ZULUETA RETIRED" through, as it has the same beginning;
        // only the id shows that the inactive doctor was left out.
        EXPECT_NE(d.DoctorId, "T-OUT");
        // Tax and PhilHealth numbers come back as digits only, "12-34" as "1234", and the stored
        // birthday as mm/dd/yyyy.
        EXPECT_EQ(d.TaxNumber, "123456789000");
        EXPECT_EQ(d.PhilHealthNum, "1234");
        EXPECT_EQ(d.Doctor.BirthDate, "02/03/1975");
        EXPECT_EQ(d.Doctor.FirstName, "ANA");
    }
    const QList<DoctorInfo> one = SearchDoctors("ZULUETA 10");
    EXPECT_EQ(one.size(), 11);  // 10 and 100 to 109
    // Even the full name does not find an inactive doctor, so the absence above is not an effect
    // of the limit.
    EXPECT_TRUE(SearchDoctors("ZULUETA RETIRED").isEmpty());
    EXPECT_FALSE(ui().anyShown());
}
