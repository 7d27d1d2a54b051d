#include "host/hospital.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <mutex>

#include "host/host_objects.h"
#include "host/procedures.h"
#include "host/sample_edition.h"
#include "host/sampledata.h"
#include "platform/db/db.h"

namespace host {

namespace {

constexpr const char* kFileSuffix = ".sqlite";

QString databaseFile(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name + kFileSuffix);
}

}  // namespace

QStringList hospitalDatabases() {
    return {
        "MEDICARE",   "PATIENT_DATA", "Patient_Files", QString("Patient_Files_%1").arg(kSampleYear),
        "BUILD_FILE", "STATION",      "PASSWORD",      "hemodialysis"};
}

bool hospitalExists(const QString& dataFolder) {
    for (const QString& name : hospitalDatabases())
        if (!QFileInfo::exists(databaseFile(dataFolder, name))) return false;
    return true;
}

void applySchema(platform::db::Connection& db) {
    const QDir dir(":/host/schema");
    const QStringList scripts = dir.entryList({"*.sql"}, QDir::Files, QDir::Name);
    if (scripts.isEmpty()) throw HospitalError("The hospital's schema scripts are missing");
    for (const QString& name : scripts) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) throw HospitalError("Cannot read the schema " + name);
        try {
            db.ExecuteScript(QString::fromUtf8(f.readAll()));
        } catch (const platform::db::DbError& e) {
            throw HospitalError(QString("Schema %1: %2").arg(name, e.message()));
        }
    }
}

void createSampleHospital(const QString& dataFolder) {
    const QString folder = QDir(dataFolder).absolutePath();
    if (hospitalExists(folder)) return;

    QStringList present, missing;
    for (const QString& name : hospitalDatabases())
        (QFileInfo::exists(databaseFile(folder, name)) ? present : missing) << name;
    if (!present.isEmpty())
        throw HospitalError(QString("The folder %1 holds part of a hospital (missing: %2); it "
                                    "is left as it is")
                                .arg(folder, missing.join(", ")));

    if (!QDir().mkpath(folder)) throw HospitalError("Cannot create the data folder " + folder);
    // Built aside and moved in when complete: a failure leaves no half-made hospital.
    QTemporaryDir staging(QDir(folder).filePath(".sample-hospital-XXXXXX"));
    if (!staging.isValid())
        throw HospitalError("Cannot create a working folder in " + folder + ": " +
                            staging.errorString());
    try {
        auto db = platform::db::Connection::open(staging.path(), hospitalDatabases().first());
        for (const QString& name : hospitalDatabases()) db->CreateDatabase(name);
        applySchema(*db);
        fillSampleData(*db);
    } catch (const platform::db::DbError& e) {
        throw HospitalError("Cannot create the sample hospital: " + e.message());
    }
    for (const QString& name : hospitalDatabases()) {
        if (!QFile::rename(databaseFile(staging.path(), name), databaseFile(folder, name)))
            throw HospitalError("Cannot move the database " + name + " into " + folder);
    }
    markSampleEdition(folder);
}

void freshHospitalCopy(const QString& targetFolder) {
    static std::mutex mutex;
    static std::unique_ptr<QTemporaryDir> cache;
    std::lock_guard<std::mutex> lock(mutex);
    if (!cache) {
        auto dir =
            std::make_unique<QTemporaryDir>(QDir::temp().filePath("eclaims-hospital-XXXXXX"));
        if (!dir->isValid()) throw HospitalError("Cannot create the hospital cache folder");
        createSampleHospital(dir->filePath("hospital"));
        cache = std::move(dir);
    }
    const QString pristine = cache->filePath("hospital");
    if (!QDir().mkpath(targetFolder))
        throw HospitalError("Cannot create the data folder " + targetFolder);
    for (const QString& name : hospitalDatabases()) {
        const QString to = databaseFile(targetFolder, name);
        QFile::remove(to);
        if (!QFile::copy(databaseFile(pristine, name), to))
            throw HospitalError("Cannot copy the database " + name + " to " + targetFolder);
    }
}

Hospital openHospital(const QString& dataFolder) {
    if (!hospitalExists(dataFolder))
        throw HospitalError("There is no hospital database in " + QDir(dataFolder).absolutePath());
    Hospital h;
    h.connection = platform::db::Connection::open(dataFolder, hospitalDatabases().first());
    registerProcedures(*h.connection);

    h.user = std::make_shared<QueltaUser>(h.connection);
    h.user->setEmployeeCode(kSampleEmployeeCode);
    h.user->setCheckusersettings(true);
    h.user->setServerName(QSysInfo::machineHostName());
    h.user->setCompanyName(kSampleHospitalName);
    h.user->setCompanyAddress(kSampleHospitalAddress);

    h.reports = std::make_shared<QueltaClass>();
    h.memberTypes = std::make_shared<MedicareType>(*h.connection);
    h.zipCode = std::make_shared<ZipCode>(h.connection);
    h.listZipCode = std::make_shared<ListZipCode>(h.connection);
    h.memberList = std::make_shared<MemberList>(h.connection);
    h.medicare = std::make_shared<Medicare>(h.connection);
    h.employerList = std::make_shared<EmployerList>(h.connection);
    h.icd10 = std::make_shared<Icd10>(h.connection);
    h.doctorList = std::make_shared<DoctorList>(h.connection);
    h.doctor = std::make_shared<Doctor>(h.connection);
    return h;
}

QString describeHospital(const Hospital& h) {
    platform::db::Connection& db = *h.connection;
    auto count = [&](const QString& sql) {
        platform::db::Recordset rs = db.OpenClient(sql);
        return rs.eof() ? 0 : rs.integer("n");
    };
    QString out;
    QTextStream s(&out);
    s << "Data folder: " << db.dataFolder() << "\n";
    s << "Databases:\n";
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
    for (int i = 1; i <= types->count(); ++i)
        s << "  " << types->item(i)->Key() << "  " << types->item(i)->TypeName() << "\n";
    return out;
}

}  // namespace host
