#pragma once
// The sample hospital: its database files in a data folder, created once with the schema and
// the sample data. The host program opens it with its objects over it (host/app/open_hospital.h).

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace platform::db {
class Connection;
}

namespace host {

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

// The note beside the claim-status synchronising program in the component folder naming the
// hospital's data folder (its one line), which the stand-in program opens. Written by the
// stand-in host at every start.
inline constexpr const char* kHospitalNoteFile = "Quelta.ClaimStatus.Synchronize.Console.hospital";
// Writes the note into componentFolder. Throws HospitalError when it cannot be written.
void writeHospitalNote(const QString& componentFolder, const QString& dataFolder);
// The data folder the note in folder names; "" when there is no note.
QString readHospitalNote(const QString& folder);

// Identity of the sample hospital and its default user.
inline constexpr const char* kSampleHospitalName = "BAYANIHAN GENERAL HOSPITAL";
inline constexpr const char* kSampleHospitalAddress =
    "KM. 54 NATIONAL HIGHWAY, BRGY. PARIAN, CALAMBA CITY, LAGUNA 4027";
inline constexpr const char* kSampleEmployeeCode = "10021";

}  // namespace host
