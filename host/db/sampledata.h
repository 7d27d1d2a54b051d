#pragma once
// The sample hospital's data: generated, not stored, so that it is the same on every machine.
//
// Data is filled in steps, one per area, run in the order of the list in catalog.cpp inside
// one transaction. Each step draws from its own random source, seeded from the step's name,
// so adding a step never changes what the others produce. A step may read what earlier
// steps generated through the Context.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <vector>

namespace platform::db {
class Connection;
}

namespace host::sample {

// A deterministic random source: std::mt19937 produces the same sequence everywhere, and the
// ranges below are computed here rather than by the library's distributions, whose results
// differ between standard libraries.
class Rng {
  public:
    explicit Rng(const QString& seedName);
    int range(int lo, int hi);  // lo..hi inclusive
    bool chance(int percent);   // true in `percent` of 100 draws
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[size_t(range(0, int(v.size()) - 1))];
    }
    QString digits(int n);
    QDate dateBetween(const QDate& from, const QDate& to);

  private:
    std::mt19937 gen_;
};

struct Place {
    QString zipCode, town, province, region;
};

struct Address {
    QString houseStreet, barangay;
    Place place;
};

struct Person {
    QString lastName, firstName, middleName, suffix;  // as written, apostrophes included
    QString sex;                                      // "M" or "F"
    QDate birthDate;                                  // invalid when unknown
    Address address;
    QString pin;  // own PhilHealth number, "" when none
};

struct Employer {
    QString pen, name, address;
};

struct Member {
    QString memberNumber;
    QString memberType;  // code of tbMedType
    QString employerNum;
    int person = -1;  // index into Context::people
};

struct Patient {
    QString hospNum;
    int person = -1;       // index into Context::people
    int member = -1;       // index into Context::members; -1 when not covered
    QString relationship;  // to that member: "" (the member), "S", "C" or "P"
};

struct Admission {
    QString idNum;
    QString hospNum;
    bool outPatient = false;
    QDateTime admitted;
    QDateTime discharged;  // invalid while still admitted
    int patient = -1;      // index into Context::patients
};

struct Doctor {
    QString doctorId, lastName, firstName, middleName, taxNumber, philHealthNum;
    QDate birthday;
    bool active = true;
};

struct MemberType {
    QString code, typeCode, description;
    bool employed = false;
};

// What the steps generated so far, and the connection they write to.
struct Context {
    explicit Context(platform::db::Connection& connection) : db(connection) {}
    platform::db::Connection& db;
    std::vector<MemberType> memberTypes;
    std::vector<Employer> employers;
    std::vector<Doctor> doctors;
    std::vector<Person> people;
    std::vector<Member> members;
    std::vector<Patient> patients;
    std::vector<Admission> admissions;
    QStringList employeeIds;
    std::set<QString> usedPins;
};

struct Step {
    const char* name;
    std::function<void(Context&, Rng&)> fill;
};

// The steps in the order they run (catalog.cpp).
const std::vector<Step>& steps();

// The steps of the people of the hospital (sampledata.cpp).
void fillMemberTypes(Context& ctx, Rng& rng);
void fillEmployers(Context& ctx, Rng& rng);
void fillDoctors(Context& ctx, Rng& rng);
void fillFamilies(Context& ctx, Rng& rng);
void fillAdmissions(Context& ctx, Rng& rng);
void fillUsers(Context& ctx, Rng& rng);
// The places the sample's addresses are drawn from (a place may appear more than once).
const std::vector<Place>& samplePlaces();

// Stored forms of the hospital's tables.
QString escapeQuote(const QString& text);  // apostrophes as grave accents
// Dates bind as "yyyy-MM-dd HH:mm:ss"; an invalid one binds as NULL.
QVariant dateValue(const QDate& d);
QVariant dateValue(const QDateTime& dt);

}  // namespace host::sample

namespace host {
// Runs every step in one transaction. The databases must exist and carry the schema.
void fillSampleData(platform::db::Connection& db);
}  // namespace host
