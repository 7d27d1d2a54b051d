/*
 * Creates the sample hospital's database files, copies them for callers that need a fresh set, and
 * keeps the note that names the data folder. The list from hospitalDatabases drives the existence
 * check, the creation, the move and the copying, so a name added there takes part in all of them.
 * Creation runs in a fixed order: empty databases, schema, sample data, move into place, edition
 * mark.
 */
#include "host/db/hospital.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <mutex>

#include "host/db/sample_edition.h"
#include "host/db/sampledata.h"
#include "platform/db/db.h"

namespace host {

namespace {

constexpr const char* kFileSuffix = ".sqlite";

QString databaseFile(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name + kFileSuffix);
}

}  // namespace

// The first name is the one passed to Connection::open, so it must stay in front. A name added
// here makes a folder filled earlier count as partial, and createSampleHospital then throws.
QStringList hospitalDatabases() {
    return {
        "MEDICARE",   "PATIENT_DATA", "Patient_Files", QString("Patient_Files_%1").arg(kSampleYear),
        "BUILD_FILE", "STATION",      "PASSWORD",      "hemodialysis"};
}

// Looks only for the files; their contents are not opened.
bool hospitalExists(const QString& dataFolder) {
    for (const QString& name : hospitalDatabases())
        if (!QFileInfo::exists(databaseFile(dataFolder, name))) return false;
    return true;
}

void applySchema(platform::db::Connection& db) {
    const QDir dir(":/host/schema");
    // The order is by text, not by number: a script named 10_x.sql would run before 2_x.sql.
    const QStringList scripts = dir.entryList({"*.sql"}, QDir::Files, QDir::Name);
    // A missing resource folder also yields an empty list, which would otherwise pass as a schema
    // without tables.
    if (scripts.isEmpty()) throw HospitalError("The hospital's schema scripts are missing");
    // One transaction for the whole schema: a statement on its own is a transaction of its own,
    // with its journal written and synced for each of a hundred tables and indexes.
    for (const QString& name : db.Databases()) db.QuoteDatabase(name);
    platform::db::Connection::Transaction tx(db);
    for (const QString& name : scripts) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) throw HospitalError("Cannot read the schema " + name);
        // The database error is turned into a HospitalError here to add the script's name;
        // createSampleHospital catches DbError only, so this message passes through it unchanged.
        try {
            db.ExecuteScript(QString::fromUtf8(f.readAll()));
        } catch (const platform::db::DbError& e) {
            throw HospitalError(QString("Schema %1: %2").arg(name, e.message()));
        }
    }
    // Reached only when every script has run; an exception above skips it.
    tx.commit();
}

void createSampleHospital(const QString& dataFolder) {
    const QString folder = QDir(dataFolder).absolutePath();
    if (hospitalExists(folder)) return;

    // With only STATION missing, the other seven files land in present and the error names
    // STATION. With none present, creation goes on.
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
    // The working folder lies inside the data folder, so the later renames stay on one volume. It
    // is deleted with whatever is left in it when the function ends, also by an exception.
    if (!staging.isValid())
        throw HospitalError("Cannot create a working folder in " + folder + ": " +
                            staging.errorString());
    try {
        // This handle lives only inside the try block, so it is released before the files are
        // renamed; some systems refuse to move an open file.
        auto db = platform::db::Connection::open(staging.path(), hospitalDatabases().first());
        for (const QString& name : hospitalDatabases()) db->CreateDatabase(name);
        applySchema(*db);
        fillSampleData(*db);
    } catch (const platform::db::DbError& e) {
        throw HospitalError("Cannot create the sample hospital: " + e.message());
    }
    // QFile::rename does not replace an existing file, so a database that has appeared in the
    // meantime raises the error instead of being lost.
    for (const QString& name : hospitalDatabases()) {
        if (!QFile::rename(databaseFile(staging.path(), name), databaseFile(folder, name)))
            throw HospitalError("Cannot move the database " + name + " into " + folder);
    }
    // Comes last, so the folder is marked only after every database has been moved.
    markSampleEdition(folder);
}

// The lock is held through the creation and the copying, so threads calling at once share one
// cache and copy one after another.
void freshHospitalCopy(const QString& targetFolder) {
    static std::mutex mutex;
    static std::unique_ptr<QTemporaryDir> cache;
    std::lock_guard<std::mutex> lock(mutex);
    if (!cache) {
        auto dir =
            std::make_unique<QTemporaryDir>(QDir::temp().filePath("eclaims-hospital-XXXXXX"));
        if (!dir->isValid()) throw HospitalError("Cannot create the hospital cache folder");
        createSampleHospital(dir->filePath("hospital"));
        // Stored only after the creation succeeded; if that throws, cache stays null and the next
        // call tries again.
        cache = std::move(dir);
    }
    const QString pristine = cache->filePath("hospital");
    if (!QDir().mkpath(targetFolder))
        throw HospitalError("Cannot create the data folder " + targetFolder);
    for (const QString& name : hospitalDatabases()) {
        const QString to = databaseFile(targetFolder, name);
        // QFile::copy refuses an existing target, so an old database is removed first and its
        // contents are lost. If the removal fails, the copy fails too and throws.
        QFile::remove(to);
        if (!QFile::copy(databaseFile(pristine, name), to))
            throw HospitalError("Cannot copy the database " + name + " to " + targetFolder);
    }
}

// The path is stored as absolute, because its reader may run with another working directory.
void writeHospitalNote(const QString& componentFolder, const QString& dataFolder) {
    QFile f(QDir(componentFolder).filePath(kHospitalNoteFile));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(QDir(dataFolder).absolutePath().toUtf8() + "\n") < 0)
        throw HospitalError(QString("Cannot write ") + kHospitalNoteFile);
}

QString readHospitalNote(const QString& folder) {
    QFile f(QDir(folder).filePath(kHospitalNoteFile));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    // Only the first line counts, and trimming takes off its line end. An empty note gives the
    // same empty result as a missing one.
    return QString::fromUtf8(f.readLine()).trimmed();
}

}  // namespace host
