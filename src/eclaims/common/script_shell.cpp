#include "eclaims/common/script_shell.h"

#include "platform/os/os.h"

namespace eclaims {

QString ScriptShell::RegRead(const QString& key) const {
    return platform::os::userSetting(kFormStateSection, key, QString("")).toString();
}

void ScriptShell::RegWrite(const QString& key, const QString& value) {
    platform::os::setUserSetting(kFormStateSection, key, value);
}

}  // namespace eclaims
