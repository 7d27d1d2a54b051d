// Every test of this program runs with the hospital database's readers handed to the shared
// floor, as the entry class does when the host creates it.

#include <gtest/gtest.h>

#include "eclaims/hospitaldb/lookups.h"

namespace {

struct ModuleTables : ::testing::Environment {
    void SetUp() override { eclaims::modLocalDBData::InstallLookupTables(); }
};

const auto* const kModuleTables = ::testing::AddGlobalTestEnvironment(new ModuleTables);

}  // namespace
