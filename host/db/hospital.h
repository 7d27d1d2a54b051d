#pragma once
// The sample hospital: its database files in a data folder, created once with the schema and
// the sample data, then opened with the host's objects over it.

#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace platform::db {
class Connection;
}

namespace host {

class QueltaUser;
class QueltaClass;
class MedicareType;
class ZipCode;
class ListZipCode;
class MemberList;
class Medicare;
class EmployerList;
class Icd10;
class DoctorList;
class Doctor;

class HospitalError : public std::runtime_error {
  public:
    explicit HospitalError(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// The year of the sample data; the hospital has a patient-files database of that year.
inline constexpr int kSampleYear = 2026;

// Every database of the hospital, the main one first.
QStringList hospitalDatabases();

// True when every database file of the hospital is in dataFolder.
bool hospitalExists(const QString& dataFolder);

// Creates dataFolder, every database, the schema and the sample data. Does nothing when the
// hospital is already there. The files are built aside and moved in only once complete, so a
// failed creation leaves no half-made hospital behind. Throws HospitalError when only some of
// the databases are present (it never overwrites a database), or when creation fails.
void createSampleHospital(const QString& dataFolder);

// Runs every schema script (in file-name order) on a connection whose databases exist.
void applySchema(platform::db::Connection& db);

// Copies a pristine sample hospital into targetFolder (created when missing). The pristine
// one is created once per process in a temporary cache folder.
void freshHospitalCopy(const QString& targetFolder);

// Identity of the sample hospital and its default user.
inline constexpr const char* kSampleHospitalName = "BAYANIHAN GENERAL HOSPITAL";
inline constexpr const char* kSampleHospitalAddress =
    "KM. 54 NATIONAL HIGHWAY, BRGY. PARIAN, CALAMBA CITY, LAGUNA 4027";
inline constexpr const char* kSampleEmployeeCode = "10021";

// The host's objects over an open hospital.
struct Hospital {
    std::shared_ptr<platform::db::Connection> connection;
    std::shared_ptr<QueltaUser> user;
    std::shared_ptr<QueltaClass> reports;
    std::shared_ptr<MedicareType> memberTypes;
    std::shared_ptr<ZipCode> zipCode;
    std::shared_ptr<ListZipCode> listZipCode;
    std::shared_ptr<MemberList> memberList;
    std::shared_ptr<Medicare> medicare;
    std::shared_ptr<EmployerList> employerList;
    std::shared_ptr<Icd10> icd10;
    std::shared_ptr<DoctorList> doctorList;
    std::shared_ptr<Doctor> doctor;
};

// Opens the hospital in dataFolder, registers its stored procedures and builds the host's
// objects, logged in as the sample user. Throws HospitalError when there is no hospital
// there (nothing is created).
Hospital openHospital(const QString& dataFolder);

// What the hospital holds, for the host program's start-up report: the data folder, each
// database with its table count, the counts of patients, admissions, members, doctors and
// employers, and the member types.
QString describeHospital(const Hospital& h);

}  // namespace host
