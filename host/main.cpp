// The stand-in host program: opens (and on first start creates) the sample hospital and
// builds the host's objects over it.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>
#include <exception>

#include "host/hospital.h"
#include "host/host_objects.h"
#include "host/module_startup.h"
#include "host/sample_edition.h"
#include "platform/os/os.h"

// Takes the data and component folders from the command line, prepares and opens the sample
// hospital in the first, and starts the claims module over it, printing each step's result to
// standard output. The order is fixed: an outdated sample is set aside before a new one is
// created, and the hospital is opened before the module that works on it starts. The exit code is
// 0 when the start-up went through and 1 when a folder could not be made or a step threw.
int main(int argc, char** argv) {
    // With no display to open (a terminal session, CI), windows are drawn offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication chooses its platform plugin while it is constructed, so the offscreen setting
    // above has to be in the environment before this line.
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
    parser.addOption(dataOption);
    parser.addOption(componentOption);
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        QString data = parser.value(dataOption);
        if (data.isEmpty())
            data = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                       .filePath("sample-hospital");
        data = QDir(data).absolutePath();
        QString component = parser.value(componentOption);
        // The default is a sibling of the data folder: data in /srv/sample-hospital gives
        // /srv/sample-hospital/../component, which cleanPath turns into /srv/component.
        if (component.isEmpty()) component = QDir(data).absoluteFilePath("../component");
        component = QDir::cleanPath(QDir(component).absolutePath());
        if (!QDir().mkpath(component)) {
            err << "Cannot create the component folder " << component << "\n";
            return 1;
        }
        platform::os::setComponentFolder(component);

        out << host::setAsideOutdatedSample(data);
        host::createSampleHospital(data);
        host::Hospital hospital = host::openHospital(data);
        out << host::describeHospital(hospital);
        out << "Component folder: " << component << "\n";
        out << "User: " << hospital.user->EmployeeCode() << " at " << hospital.user->CompanyName()
            << "\n";

        // The claims module's start-up, over the hospital just opened.
        for (const QString& file : host::installComponentFiles(component))
            out << "Installed in the component folder: " << file << "\n";
        out << host::startClaimsModule(hospital);
    } catch (const std::exception& e) {
        // A throw from any step above ends here; what earlier steps wrote to disk stays there.
        err << "eclaims-host: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    return 0;
}
