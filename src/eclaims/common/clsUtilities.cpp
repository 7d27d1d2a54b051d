/*
 * Copies the utility rows into a keyed table that Value then reads by type.
 */
#include "eclaims/common/clsUtilities.h"

#include "eclaims/common/globals.h"
#include "eclaims/common/lookup_tables.h"

namespace eclaims {

void clsUtilities::LoadUtilities() {
    QList<std::pair<QString, QString>> rows;
    for (const UtilityEntry& e : CurrentLookupTables().Utilities())
        rows.append({e.UtilityType, e.UtilityValue});
    values_.replace(std::move(rows));
}

QString clsUtilities::Value(const QString& pType) const {
    const QString* v = values_.find(pType);
    return v ? *v : QString("");
}

clsUtilities& Utilities() {
    if (!gUtilities) gUtilities = std::make_shared<clsUtilities>();
    // UnloadModule releases this instance, so a reference kept across it dangles; call Utilities()
    // again instead.
    return *gUtilities;
}

}  // namespace eclaims
