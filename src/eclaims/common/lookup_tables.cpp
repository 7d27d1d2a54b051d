#include "eclaims/common/lookup_tables.h"

#include <stdexcept>

namespace eclaims {

namespace {
LookupTables& tables() {
    static LookupTables t;
    return t;
}
}  // namespace

void SetLookupTables(LookupTables t) {
    tables() = std::move(t);
}

const LookupTables& CurrentLookupTables() {
    const LookupTables& t = tables();
    if (!t.ProgramSettings || !t.Utilities || !t.UserAccessList)
        throw std::logic_error(
            "The hospital's switch, rights and utility tables are not installed.");
    return t;
}

}  // namespace eclaims
