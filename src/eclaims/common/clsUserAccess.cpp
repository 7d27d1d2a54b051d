/*
 * Copies one user's access rows into a keyed table and answers questions from it, so LoadSettings
 * has to run before CanAccess can grant anything.
 */
#include "eclaims/common/clsUserAccess.h"

#include "eclaims/common/globals.h"
#include "eclaims/common/lookup_tables.h"

namespace eclaims {

void clsUserAccess::LoadSettings(const QString& userID) {
    QList<std::pair<QString, bool>> rows;
    for (const UserAccess& e : CurrentLookupTables().UserAccessList(userID))
        rows.append({e.AccessId, e.CanAccess});
    access_.replace(std::move(rows));
}

bool clsUserAccess::CanAccess(const QString& AccessID) const {
    // Null means the id is not loaded, a false value that it is loaded but denied; both refuse.
    const bool* allowed = access_.find(AccessID);
    return allowed && *allowed;
}

clsUserAccess& UserAccessRights() {
    if (!gUserAccess) gUserAccess = std::make_shared<clsUserAccess>();
    return *gUserAccess;
}

}  // namespace eclaims
