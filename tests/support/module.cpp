/*
 * Unloads the module within the sandbox's lifetime: the base is built before and destroyed after.
 */
#include "support/module.h"

#include "eclaims/common/globals.h"

namespace testsupport {

ModuleWorld::ModuleWorld() {
    reset();
}

ModuleWorld::~ModuleWorld() {
    reset();
}

void ModuleWorld::reset() {
    eclaims::UnloadModule();
}

}  // namespace testsupport
