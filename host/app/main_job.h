#pragma once
// The main job of the stand-in host: the sample hospital, the claims module's component
// folder with its resources, the stand-in insurer on a free loopback port with the hospital
// and the gateway pointed at it, the module's start-up, and the host's main window from which
// the user opens the module's windows.

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

#include "host/app/open_hospital.h"

namespace eclaims {
class clsEClaims;
}

namespace insurer {
class Server;
}

namespace platform::db {
class Connection;
}

namespace host {

class HostWindow;

struct MainJobOptions {
    QString dataFolder;       // the hospital's databases (made with sample data when empty)
    QString componentFolder;  // the claims component's folder
    QString insurerFolder;    // the stand-in insurer's state and its private key
    // True: message boxes, modal windows and the web-service error dialog on screen. False:
    // messages go to standard error and nothing waits for a user (rendering a picture).
    bool interactive = true;
};

// The folders used when only the data folder is given: "component" and "insurer" beside it.
MainJobOptions defaultOptions(const QString& dataFolder);

// The insurer's certificate in the component folder, made here with its key in the insurer's
// folder, when either is missing.
inline constexpr const char* kInsurerKeyFile = "insurer_key.pem";
// Puts into the component folder, when missing there: the insurer's certificate, the DTDs and
// the deployment settings file that come with the build. Returns the names put in.
QStringList installModuleResources(const QString& componentFolder, const QString& insurerFolder);

// The day with the most in-patient admissions (the later day among equals); an invalid date
// when there is none.
QDate busiestAdmissionDay(platform::db::Connection& db);

class MainJob {
  public:
    explicit MainJob(MainJobOptions options);
    ~MainJob();
    MainJob(const MainJob&) = delete;
    MainJob& operator=(const MainJob&) = delete;

    // Everything up to the module's Initialize; returns the start-up report (no password in
    // it). Failures are raised.
    QString start();

    // The host's main window "rAridurOro", created on first use.
    HostWindow& window();

    // Renders the module's main window after a search of the busiest admission day into a PNG
    // file.
    struct Rendering {
        bool saved = false;        // false: the picture could not be written
        int admissionsListed = 0;  // the rows of the patient list in the picture
    };
    Rendering renderMainWindow(const QString& pngFile);
    // The sample's admissions lie in the past: an open main window lists the busiest admission
    // day of the sample rather than today's empty list. Returns the rows listed (0 when no main
    // window is open or the sample has no admissions).
    int listBusiestDay();

    eclaims::clsEClaims& module() { return *module_; }
    const Hospital& hospital() const { return hospital_; }
    // "http://127.0.0.1:PORT" of the running insurer; "" before start().
    QString insurerAddress() const;
    const MainJobOptions& options() const { return options_; }

  private:
    MainJobOptions options_;
    Hospital hospital_;
    std::unique_ptr<insurer::Server> insurer_;
    std::unique_ptr<eclaims::clsEClaims> module_;
    std::unique_ptr<HostWindow> window_;
};

}  // namespace host
