#pragma once
// The rows of the small tables read at start-up: utility values, feature switches, user
// rights and storage servers.

#include <QString>

namespace eclaims {

struct UtilityEntry {
    QString UtilityType;
    QString UtilityValue;
};

struct ProgramSettingEntry {
    QString Id;
    QString Description;
};

struct UserAccess {
    QString AccessId;
    QString Description;
    bool CanAccess = false;
};

struct ServerEntry {
    QString ServerName;
    QString ServerUrl;
    QString ServerType;
};

}  // namespace eclaims
