// The host's claim-data object by member name over its own table, and its doctor look-up and
// doctor pick list over the doctors' build file.

#include <gtest/gtest.h>

#include <QDialog>
#include <QTableWidget>

#include "eclaims/common/late_bound.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"
#include "support/support.h"

namespace {

namespace late = eclaims::late;

// Sets up a fresh hospital for each test. The claim-data objects are made by the tests themselves,
// while the doctor look-up and list come from the hospital.
struct HostClaimRecord : ::testing::Test {
    testsupport::Sandbox sandbox;
    testsupport::TempDir dir;
    host::Hospital hospital;
    void SetUp() override {
        host::freshHospitalCopy(dir.path());
        hospital = host::openHospital(dir.path());
    }
    // A new object with no members set, over the same connection. What it knows after a search can
    // only have come from the table, not from the object that saved it.
    std::shared_ptr<host::Medicare> fresh() {
        return std::make_shared<host::Medicare>(hospital.connection);
    }
    QString first(const QString& sql, const platform::db::Params& params = {}) {
        auto rs = hospital.connection->OpenClient(sql, params);
        return rs.eof() ? QString("<none>") : rs.value(0).toString();
    }
};

// Sets values on one object, saves them, and reads them back through a second one. All access goes
// by name and path, as late-bound callers do it.
TEST_F(HostClaimRecord, MembersSetByNameAreStoredAndReadBackByTheNextSearch) {
    auto m = fresh();
    eclaims::LateBoundPtr o = m;
    late::Let(o, "idNum", "A27");
    late::Let(o, "diagnosis.admissionDiagnosis", "FEVER");  // names in any case
    late::Let(o, "member.Employer.EmployerName", "ACME");
    // The arguments of add go by position. The code and the date are read back below as DocCode
    // and DatePeformed.
    QVariantList add{1, "DR. CRUZ", "D001", "", QDate(1900, 1, 1)};
    late::Call(o, "Doctors.Physician.add", add);
    // Items count from 1. The number is set on the item after add, and must be saved with it.
    late::Let(late::Item(o, "Doctors.Physician", 1), "PHICNumber", "1234");
    EXPECT_EQ(late::Get(o, "Doctors.Physician.count").toInt(), 1);
    EXPECT_TRUE(late::Call(o, "SaveDataNew").toBool());
    // Each set and call is recorded with the path as the caller spelt it.
    QStringList recorded;
    for (const auto& r : m->recorded()) recorded << r.member;
    // The read of the count above is missing from the expected list, since only sets and calls are
    // recorded. A set on a collection item shows its index, as in Doctors.Physician(1).PHICNumber.
    EXPECT_EQ(recorded, (QStringList{"idNum", "Diagnosis.admissionDiagnosis",
                                     "member.Employer.EmployerName", "Doctors.Physician.add",
                                     "Doctors.Physician(1).PHICNumber", "SaveDataNew"}));

    auto again = fresh();
    eclaims::LateBoundPtr r = again;
    QVariantList search{"A27"};
    EXPECT_TRUE(late::Call(r, "Search", search).toBool());
    EXPECT_EQ(late::Get(r, "Diagnosis.AdmissionDiagnosis").toString(), "FEVER");
    EXPECT_EQ(late::Get(r, "member.Employer.EmployerName").toString(), "ACME");
    EXPECT_EQ(late::Get(r, "Doctors.Physician.count").toInt(), 1);
    const auto physician = late::Item(r, "Doctors.Physician", 1);
    EXPECT_EQ(physician->Get("DocCode").toString(), "D001");
    // The date went in as a QDate and comes back as text, month first.
    EXPECT_EQ(physician->Get("DatePeformed").toString(), "01/01/1900");
    EXPECT_EQ(physician->Get("PHICNumber").toString(), "1234");

    // Another admission: not known, and nothing of the last one is left.
    search = {"NONE"};
    // The same object is used again on purpose: a search that finds nothing must empty the
    // diagnosis and the physicians loaded for A27.
    EXPECT_FALSE(late::Call(r, "Search", search).toBool());
    EXPECT_EQ(late::Get(r, "Diagnosis.AdmissionDiagnosis").toString(), "");
    EXPECT_EQ(late::Get(r, "Doctors.Physician.count").toInt(), 0);
}

TEST_F(HostClaimRecord, AMemberItLacksIsAnErrorAndASaveItCannotMakeAnswersFalse) {
    auto m = fresh();
    eclaims::LateBoundPtr o = m;
    // The physicians' date member is DatePeformed; the others' DatePerformed.
    QVariantList add{1};
    // Only the first argument is given; the rest of the item may be left out.
    late::Call(o, "Doctors.Surgeon.add", add);
    EXPECT_THROW(late::Item(o, "Doctors.Surgeon", 1)->Let("DatePeformed", "x"),
                 eclaims::AutomationError);
    EXPECT_THROW(late::Let(o, "NoSuchMember", "x"), eclaims::AutomationError);
    // One surgeon was added, so index 2 is just past the end and must raise an error, not give an
    // empty item.
    EXPECT_THROW(late::Item(o, "Doctors.Surgeon", 2), eclaims::AutomationError);

    EXPECT_FALSE(late::Call(o, "SaveDataNew").toBool()) << "no admission number";
    late::Let(o, "idNum", "A27");
    // This first save gives the failed one below a stored record to spoil. The diagnosis has not
    // been set yet, so it is stored empty.
    ASSERT_TRUE(late::Call(o, "SaveDataNew").toBool());
    const QString before = first("SELECT COUNT(*) FROM MEDICARE.tbHostClaimRecord");
    late::Let(o, "Diagnosis.AdmissionDiagnosis", "CHANGED");
    // Makes the next statement that holds this text fail, which breaks the save while it writes
    // its rows.
    hospital.connection->InjectFailure("INSERT INTO MEDICARE.tbHostClaimRecord");
    EXPECT_FALSE(late::Call(o, "SaveDataNew").toBool());
    // The count and the old value together show that the failed save was undone as a whole:
    // neither rows removed nor the new diagnosis may remain.
    EXPECT_EQ(first("SELECT COUNT(*) FROM MEDICARE.tbHostClaimRecord"), before);
    EXPECT_EQ(first("SELECT Value FROM MEDICARE.tbHostClaimRecord WHERE Member = "
                    "'Diagnosis.AdmissionDiagnosis'"),
              "")
        << "the stored record as it was";
}

TEST_F(HostClaimRecord, TheDoctorLookUpAndPickListReadTheDoctorsBuildFile) {
    // A doctor with known values, whose last name should match the typed text ZZLOP alone among
    // the sample's doctors.
    hospital.connection->Execute(
        "INSERT INTO BUILD_FILE.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, "
        "TaxNumber, PhilHealthNum, Status) VALUES ('ZZ901', 'ZZLOPEZ', 'RITA', 'M', "
        "'123-456-789', '1234-5678901-2', 'A')");
    host::Doctor& doctor = *hospital.doctor;
    // The blanks around the code must not keep the doctor from being found.
    ASSERT_TRUE(doctor.Search(" ZZ901 "));
    EXPECT_EQ(doctor.DoctorCode(), "ZZ901");
    EXPECT_EQ(doctor.DoctorName(), "ZZLOPEZ, RITA M");
    EXPECT_EQ(doctor.TinNumber(), "123-456-789");
    EXPECT_EQ(doctor.PHICNumber(), "1234-5678901-2");
    EXPECT_FALSE(doctor.Search("NO-SUCH"));
    // Joined together, the four values are empty only if each of them is, so one check shows that
    // the failed search left nothing of RITA.
    EXPECT_EQ(doctor.DoctorCode() + doctor.DoctorName() + doctor.TinNumber() + doctor.PHICNumber(),
              "");

    // Stays -1 if the dialog never opens, which matches neither expected number of rows.
    int listed = -1;
    bool choose = true;
    // One handler serves both openings and reads choose through its reference, so changing the
    // variable turns the second into a cancel. No row is selected before accept, yet the one
    // doctor listed is expected back.
    sandbox.modal().onRun("PickList", [&](QWidget* w) {
        auto* dialog = static_cast<QDialog*>(w);
        listed = dialog->findChild<QTableWidget*>("grdList")->rowCount();
        choose ? dialog->accept() : dialog->reject();
    });
    QString text = "ZZLOP";
    EXPECT_EQ(hospital.doctorList->ShowList(text), "ZZ901");
    EXPECT_EQ(listed, 1) << "opened with the text typed";
    choose = false;
    text = "";
    EXPECT_EQ(hospital.doctorList->ShowList(text), "");
    // With no text typed the list must hold every doctor, whatever the status. The number is
    // turned into text because first returns text.
    EXPECT_EQ(QString::number(listed), first("SELECT COUNT(*) FROM BUILD_FILE.tbCoDoctor"));
}

}  // namespace
