// The stand-in host program, the project's main job: opens (and on first start creates) the
// sample hospital, starts the stand-in insurer on a free loopback port, starts the claims
// module over the hospital and shows the host's main window "rAridurOro", from whose menu the
// module's windows open. It runs until that window is closed.
//
//   eclaims-host [--data DIR] [--component DIR]
//   eclaims-host --screenshot FILE    renders the module's main window after a sample search
//                                     into FILE (PNG) and exits

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <cstring>
#include <exception>

#include "host/app/host_window.h"
#include "host/app/main_job.h"

int main(int argc, char** argv) {
    bool screenshot = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0 ||
            std::strncmp(argv[i], "--screenshot=", 13) == 0)
            screenshot = true;
    // A picture is drawn offscreen; so is everything when there is no display to open.
    const bool noDisplay =
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (screenshot || (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && noDisplay))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("eclaims-host");

    QCommandLineParser parser;
    parser.setApplicationDescription("Stand-in hospital information system for the claims module.");
    parser.addHelpOption();
    QCommandLineOption dataOption(
        "data", "Folder of the hospital databases (created with sample data when empty).", "DIR");
    QCommandLineOption componentOption(
        "component", "The claims component's folder (default: \"component\" next to the data).",
        "DIR");
    QCommandLineOption screenshotOption(
        "screenshot", "Render the module's main window after a sample search into FILE and exit.",
        "FILE");
    parser.addOption(dataOption);
    parser.addOption(componentOption);
    parser.addOption(screenshotOption);
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        QString data = parser.value(dataOption);
        if (data.isEmpty())
            data = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                       .filePath("sample-hospital");
        host::MainJobOptions options = host::defaultOptions(data);
        if (parser.isSet(componentOption))
            options.componentFolder =
                QDir::cleanPath(QDir(parser.value(componentOption)).absolutePath());
        options.interactive = !screenshot;

        host::MainJob job(options);
        out << job.start();
        out.flush();

        if (screenshot) {
            const QString file = QDir(parser.value(screenshotOption)).absolutePath();
            const host::MainJob::Rendering r = job.renderMainWindow(file);
            if (!r.saved) {
                err << "eclaims-host: cannot write the picture " << file << "\n";
                return 1;
            }
            out << "Main window rendered into " << file << " (" << r.admissionsListed
                << " admissions listed)\n";
            return 0;
        }
        if (QApplication::platformName() == "offscreen") {
            out << "No display to show the windows on; use --screenshot FILE for a picture of "
                   "the claims module's main window.\n";
            return 0;
        }

        host::HostWindow& window = job.window();
        QObject::connect(&window, &host::HostWindow::closed, &app, &QApplication::quit);
        QApplication::setQuitOnLastWindowClosed(false);
        window.show();
        // Launched into the claims module, as the hospital's billing office uses the host.
        QTimer::singleShot(0, &window, [&job, &window] {
            window.actOpenModule->trigger();
            job.listBusiestDay();
        });
        return app.exec();
    } catch (const std::exception& e) {
        err << "eclaims-host: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
}
