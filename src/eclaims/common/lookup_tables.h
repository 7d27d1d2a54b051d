#pragma once
// Where the switch, rights and utility classes read their rows. Those tables are read by the
// hospital database layer, which sits above this floor and itself reads the switches; so it
// hands its readers over once (modLocalDBData::InstallLookupTables) instead of being called
// from here.

#include <QList>
#include <QString>
#include <functional>

#include "eclaims/records/lookup_records.h"

namespace eclaims {

struct LookupTables {
    std::function<QList<ProgramSettingEntry>()> ProgramSettings;
    std::function<QList<UtilityEntry>()> Utilities;
    std::function<QList<UserAccess>(const QString& UserId)> UserAccessList;
};

void SetLookupTables(LookupTables tables);
// The readers handed over; throws std::logic_error when none were, so a load never passes
// for an empty table.
const LookupTables& CurrentLookupTables();

}  // namespace eclaims
