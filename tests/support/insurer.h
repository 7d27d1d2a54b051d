#pragma once
// The stand-in insurer's world: the insurer's server on a free loopback port, its state in a
// folder of the test's own. It stops when the server goes.

#include <QString>
#include <memory>

#include "insurer/server.h"

namespace testsupport {

// Starts the stand-in insurer on a free loopback port with its state in `stateFolder`. Throws
// std::runtime_error when it cannot listen.
std::unique_ptr<insurer::Server> startInsurer(const QString& stateFolder,
                                              insurer::ServiceOptions options = {});

// The origin of a running insurer, "http://127.0.0.1:PORT".
QString insurerBase(const insurer::Server& server);

// A loopback address of the insurer's endpoint where nothing listens: a port that was free a
// moment ago.
QString closedInsurerAddress(const QString& scratchFolder);

}  // namespace testsupport
