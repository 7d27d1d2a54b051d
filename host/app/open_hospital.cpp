/*
 * Opens the hospital's databases through one connection and builds the host's objects on it, then
 * sums up the contents as text. The connection is the shared state: the objects are constructed
 * with it, and describeHospital sends its counting queries through it. The database files must
 * exist beforehand, which MainJob::start ensures by calling createSampleHospital first.
 */
#include "host/app/open_hospital.h"

#include <QDir>
#include <QTextStream>

#include "host/app/host_objects.h"
#include "host/db/procedures.h"
#include "platform/db/db.h"

namespace host {

Hospital openHospital(const QString& dataFolder) {
    // Tested before the open, so a wrong folder ends in this message with its full path.
    if (!hospitalExists(dataFolder))
        throw HospitalError("There is no hospital database in " + QDir(dataFolder).absolutePath());
    Hospital h;
    h.connection = platform::db::Connection::open(dataFolder, hospitalDatabases().first());
    // Registered before the user and the objects are made, so the procedures are in place for
    // whatever these run on the connection.
    registerProcedures(*h.connection);

    h.user = sampleUser(h.connection);

    h.reports = std::make_shared<QueltaClass>(h.connection);
    // This one takes a plain reference and so gets no share in the connection. Hospital declares
    // the connection first and therefore destroys it last, after the objects.
    h.memberTypes = std::make_shared<MedicareType>(*h.connection);
    h.zipCode = std::make_shared<ZipCode>(h.connection);
    h.listZipCode = std::make_shared<ListZipCode>(h.connection);
    h.memberList = std::make_shared<MemberList>(h.connection);
    h.medicare = std::make_shared<Medicare>(h.connection);
    h.employerList = std::make_shared<EmployerList>(h.connection);
    h.icd10 = std::make_shared<Icd10>(h.connection);
    h.doctorList = std::make_shared<DoctorList>(h.connection);
    h.doctor = std::make_shared<Doctor>(h.connection);
    // cf4Entry is not set here and stays null.
    return h;
}

QString describeHospital(const Hospital& h) {
    platform::db::Connection& db = *h.connection;
    // Each query must name its result column n, since that is the column read; an empty result
    // counts as 0.
    auto count = [&](const QString& sql) {
        platform::db::Recordset rs = db.OpenClient(sql);
        return rs.eof() ? 0 : rs.integer("n");
    };
    QString out;
    QTextStream s(&out);
    s << "Data folder: " << db.dataFolder() << "\n";
    s << "Databases:\n";
    // Names are padded to 20 characters: MEDICARE gets 12 blanks, Patient_Files_2026 gets 2.
    for (const QString& name : hospitalDatabases())
        s << "  " << qSetFieldWidth(20) << Qt::left << name << qSetFieldWidth(0)
          << db.Tables(name).size() << " tables\n";
    const qint64 inPatients = count("SELECT COUNT(*) AS n FROM PATIENT_DATA.tbpatient");
    const qint64 outPatients = count("SELECT COUNT(*) AS n FROM PATIENT_DATA.tbOutPatient");
    s << "Patients: " << count("SELECT COUNT(*) AS n FROM PATIENT_DATA.tbmaster") << "\n";
    s << "Admissions: " << inPatients + outPatients << " (in-patient " << inPatients
      << ", out-patient " << outPatients << ")\n";
    s << "Members: " << count("SELECT COUNT(*) AS n FROM MEDICARE.tbMedMember") << "\n";
    s << "Doctors: " << count("SELECT COUNT(*) AS n FROM BUILD_FILE.tbCoDoctor") << "\n";
    s << "Employers: " << count("SELECT COUNT(*) AS n FROM MEDICARE.tbMedEmployer") << "\n";
    s << "Member types:\n";
    auto types = h.memberTypes->AllTypes();
    // The collection counts from 1, so the loop includes count() itself; with three types it reads
    // items 1, 2 and 3.
    for (int i = 1; i <= types->count(); ++i)
        s << "  " << types->item(i)->Key() << "  " << types->item(i)->TypeName() << "\n";
    return out;
}

}  // namespace host
