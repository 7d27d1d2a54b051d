#pragma once
// The module's world: the sandbox (folders, the scripted ui and, in a program with windows, the
// scripted modal runner) with the module unloaded when it begins and when it ends, so that every
// test starts from the module's globals as the host first finds them and leaves nothing behind.

#include "support/support.h"

namespace testsupport {

class ModuleWorld : public Sandbox {
  public:
    ModuleWorld();
    ~ModuleWorld();

    // Unloads the module as the host's application does when it goes: every global back to its
    // state before Initialize, the host's objects and the shared instances released, the
    // module's unload steps run. A fixture calls it in TearDown, while what the globals hold
    // (a connection to the test's data folder) can still close cleanly.
    void reset();
};

}  // namespace testsupport
