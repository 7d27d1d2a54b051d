// eclaims-insurer --port N --state DIR: the stand-in insurer on 127.0.0.1 until interrupted.

#include <signal.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <exception>

#include "insurer/server.h"

// Exits with 2 for bad arguments, 1 when the server fails and 0 after a requested stop.
int main(int argc, char** argv) {
    // The server's threads inherit this mask, so only the wait below sees the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Has to come before any thread is started, and sigwait needs the signals blocked: otherwise
    // their default action would end the process without server.stop().
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("eclaims-insurer");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The stand-in insurer: claims web service and document storage on 127.0.0.1.");
    parser.addHelpOption();
    const QCommandLineOption portOption("port", "Port to listen on (0: any free port).", "N", "0");
    const QCommandLineOption stateOption("state", "Folder that keeps uploads and claims.", "DIR");
    parser.addOption(portOption);
    parser.addOption(stateOption);
    // Prints the help or an error for unknown options and exits by itself in those cases.
    parser.process(app);

    bool ok = false;
    const int port = parser.value(portOption).toInt(&ok);
    // The ok flag tells a real 0 from text that is not a number, which also converts to 0.
    if (!ok || port < 0 || port > 65535) {
        std::fprintf(stderr, "eclaims-insurer: --port needs a number from 0 to 65535\n");
        return 2;
    }
    if (!parser.isSet(stateOption) || parser.value(stateOption).isEmpty()) {
        std::fprintf(stderr, "eclaims-insurer: --state DIR is required\n");
        return 2;
    }

    try {
        insurer::Server server(parser.value(stateOption));
        const int bound = server.start(port);
        std::printf("listening on 127.0.0.1:%d\n", bound);
        // Output to a pipe is buffered, so without the flush a program waiting to read the chosen
        // port would see nothing.
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "eclaims-insurer: %s\n", e.what());
        return 1;
    }
    return 0;
}
