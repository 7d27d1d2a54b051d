#pragma once
// The host's objects over an open sample hospital: the user, the report object and the
// look-up objects the module is given.

#include <QString>
#include <memory>

#include "host/db/hospital.h"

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
class Cf4Entry;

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
    std::shared_ptr<Cf4Entry> cf4Entry;  // the class library's CF4 entry window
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
