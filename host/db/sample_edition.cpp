/*
 * Ties a sample hospital on disk to the schema scripts it was made from. markSampleEdition stores
 * their fingerprint in the data folder, and setAsideOutdatedSample compares it with the current
 * one and renames the folder when they differ. It has to run before a new sample is created, as it
 * frees the folder's name.
 */
#include "host/db/sample_edition.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include "host/db/hospital.h"

namespace host {

namespace {
constexpr const char* kEditionFile = "sample-edition";
}

QString currentSampleEdition() {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QDir dir(":/host/schema");
    // Sorted by name, because the hash depends on the order in which the scripts are added.
    for (const QString& name : dir.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly)) {
            hash.addData(name.toUtf8());
            hash.addData(f.readAll());
        }
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

void markSampleEdition(const QString& dataFolder) {
    QFile f(QDir(dataFolder).filePath(kEditionFile));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(currentSampleEdition().toLatin1());
}

QString setAsideOutdatedSample(const QString& dataFolder) {
    if (!hospitalExists(dataFolder)) return {};
    QFile f(QDir(dataFolder).filePath(kEditionFile));
    // A missing or unreadable mark gives an empty string, which never equals the sixteen digits,
    // so that sample is moved too.
    const QString stored =
        f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
    f.close();
    if (stored == currentSampleEdition()) return {};
    const QString folder = QDir::cleanPath(QDir(dataFolder).absolutePath());
    const QString aside =
        folder + ".old-" + QDateTime::currentDateTime().toString("yyyyMMddHHmmss");
    if (!QDir().rename(folder, aside))
        throw HospitalError("The sample hospital in " + folder +
                            " was made by an older build and cannot be moved aside");
    return QString(
               "The sample hospital made by an older build was moved to %1; a new one is "
               "created.\n")
        .arg(aside);
}

}  // namespace host
