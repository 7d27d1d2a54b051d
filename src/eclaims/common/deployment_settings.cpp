/*
 * Reads single values from the deployment INI file, opening it anew on each call, so an edit takes
 * effect at the next read.
 */
#include "eclaims/common/deployment_settings.h"

#include <QFileInfo>
#include <QSettings>

#include "platform/os/os.h"

namespace eclaims::deployment {

namespace {

QString value(const char* key) {
    const QString path = SettingsFilePath();
    if (!QFileInfo::exists(path)) return QString("");
    QSettings s(path, QSettings::IniFormat);
    // The part before the slash is the INI section: XmlCryptPassPhrase is looked up as
    // eClaims/XmlCryptPassPhrase, under [eClaims].
    return s.value(QStringLiteral("eClaims/%1").arg(QLatin1String(key)), QString("")).toString();
}

}  // namespace

QString SettingsFilePath() {
    return platform::os::joinPath(platform::os::componentFolder(),
                                  QString::fromLatin1(kSettingsFileName));
}

QString XmlCryptPassPhrase() {
    return value("XmlCryptPassPhrase");
}

QString InsurerStatusPage() {
    return value("InsurerStatusPage");
}

QString InsurerServiceHost() {
    return value("InsurerServiceHost");
}

}  // namespace eclaims::deployment
