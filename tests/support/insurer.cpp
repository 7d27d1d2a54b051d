/*
 * Runs the insurer on port 0, so that the system picks a free port, and builds addresses from the
 * port it reports.
 */
#include "support/insurer.h"

namespace testsupport {

std::unique_ptr<insurer::Server> startInsurer(const QString& stateFolder,
                                              insurer::ServiceOptions options) {
    auto server = std::make_unique<insurer::Server>(stateFolder, std::move(options));
    server->start(0);
    return server;
}

QString insurerBase(const insurer::Server& server) {
    return QString("http://127.0.0.1:%1").arg(server.port());
}

QString closedInsurerAddress(const QString& scratchFolder) {
    insurer::Server s(scratchFolder);
    // Started only to learn a port that could be bound; the number is kept past the stop.
    const int port = s.start(0);
    s.stop();
    return QString("http://127.0.0.1:%1/claims-service").arg(port);
}

}  // namespace testsupport
