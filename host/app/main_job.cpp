#include "host/app/main_job.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "components/components.h"
#include "components/testcert.h"
#include "eclaims/common/deployment_settings.h"
#include "eclaims/shell/clsEClaims.h"
#include "eclaims/shell/gui/frmEClaims.h"
#include "eclaims/shell/gui/frmErrMessage.h"
#include "eclaims/shell/gui/install.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/widgets/window_common.h"
#include "host/app/host_objects.h"
#include "host/app/host_window.h"
#include "host/app/insurer_link.h"
#include "host/app/module_startup.h"
#include "host/db/sample_edition.h"
#include "insurer/server.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/qt_ui.h"

namespace host {

namespace {

// The resources that come with the build, compiled into the program.
constexpr const char* kResourceRoot = ":/component";

// Copies one compiled-in resource into the folder when missing there; true when copied.
bool installResource(const QString& resource, const QString& folder) {
    const QString name = QFileInfo(resource).fileName();
    const QString target = platform::os::joinPath(folder, name);
    if (QFileInfo::exists(target)) return false;
    if (!QFile::copy(resource, target)) throw HospitalError("Cannot install " + name);
    // Compiled-in files are read-only; the installed copy belongs to the deployment.
    QFile::setPermissions(
        target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

}  // namespace

MainJobOptions defaultOptions(const QString& dataFolder) {
    MainJobOptions o;
    o.dataFolder = QDir(dataFolder).absolutePath();
    o.componentFolder = QDir::cleanPath(QDir(o.dataFolder).absoluteFilePath("../component"));
    o.insurerFolder = QDir::cleanPath(QDir(o.dataFolder).absoluteFilePath("../insurer"));
    return o;
}

QStringList installModuleResources(const QString& componentFolder, const QString& insurerFolder) {
    QStringList installed;
    const QString cert = platform::os::joinPath(componentFolder, eclaims::kInsurerCertificateFile);
    const QString key = platform::os::joinPath(insurerFolder, kInsurerKeyFile);
    // A certificate is only of use with its key: both are made anew when either is missing.
    if (!QFileInfo::exists(cert) || !QFileInfo::exists(key)) {
        QFile::remove(cert);
        QFile::remove(key);
        components::makeSelfSignedCertificate(cert, key);
        installed << eclaims::kInsurerCertificateFile;
    }
    // The DTDs sit in their own folder of the resources; every file lands in the component folder.
    QDirIterator it(kResourceRoot, QDirIterator::Subdirectories);
    QStringList resources;
    while (it.hasNext()) resources << it.next();
    resources.sort();
    for (const QString& r : resources) {
        const QString name = QFileInfo(r).fileName();
        const bool dtd = name.endsWith(".dtd", Qt::CaseInsensitive);
        if (!dtd && name != eclaims::deployment::kSettingsFileName) continue;
        if (installResource(r, componentFolder)) installed << name;
    }
    return installed;
}

QDate busiestAdmissionDay(platform::db::Connection& db) {
    platform::db::Recordset rs = db.OpenClient(
        "SELECT substr(AdmDate, 1, 10) AS Day, COUNT(*) AS Admissions FROM PATIENT_DATA.tbpatient "
        "WHERE AdmDate IS NOT NULL GROUP BY substr(AdmDate, 1, 10) "
        "ORDER BY Admissions DESC, Day DESC LIMIT 1");
    if (rs.eof()) return {};
    return QDate::fromString(rs.value("Day").toString(), "yyyy-MM-dd");
}

MainJob::MainJob(MainJobOptions options)
    : options_(std::move(options)), module_(std::make_unique<eclaims::clsEClaims>()) {}

MainJob::~MainJob() {
    // The windows go before the insurer they may still be talking to.
    window_.reset();
    insurer_.reset();
}

QString MainJob::start() {
    QString report;
    QTextStream out(&report);
    for (const QString& folder : {options_.componentFolder, options_.insurerFolder})
        if (!QDir().mkpath(folder)) throw HospitalError("Cannot create the folder " + folder);
    platform::os::setComponentFolder(options_.componentFolder);

    out << setAsideOutdatedSample(options_.dataFolder);
    createSampleHospital(options_.dataFolder);
    hospital_ = openHospital(options_.dataFolder);
    out << describeHospital(hospital_);
    out << "Component folder: " << options_.componentFolder << "\n";
    out << "User: " << hospital_.user->EmployeeCode() << " at " << hospital_.user->CompanyName()
        << "\n";

    // The outside components and the files the module expects beside them.
    components::registerStandardComponents();
    for (const QString& file : installComponentFiles(options_.componentFolder))
        out << "Installed in the component folder: " << file << "\n";
    // The synchronising program finds the hospital by this note.
    writeHospitalNote(options_.componentFolder, options_.dataFolder);
    for (const QString& file :
         installModuleResources(options_.componentFolder, options_.insurerFolder))
        out << "Installed in the component folder: " << file << "\n";

    // The stand-in insurer on a free loopback port, and everything that names it.
    insurer_ =
        std::make_unique<insurer::Server>(platform::os::joinPath(options_.insurerFolder, "state"));
    const int port = insurer_->start(0);
    pointAtInsurer(*hospital_.connection, options_.componentFolder, insurerAddress());
    out << "Stand-in insurer listening on 127.0.0.1:" << port << "\n";
    // A stand-in started without state knows none of the claims the sample has sent.
    if (const int held = insurer_->holdClaims(heldClaimsOf(*hospital_.connection)); held > 0)
        out << "Stand-in insurer took " << held << " claims the hospital has sent\n";
    // Nor the hospital's members: an eligibility call would find no member or patient.
    if (const int held = insurer_->holdMembers(heldMembersOf(*hospital_.connection)); held > 0)
        out << "Stand-in insurer took " << held << " members of the hospital\n";

    // What the user sees: real windows and message boxes, or messages on standard error only.
    if (options_.interactive) {
        platform::ui::installQtUi();
        eclaims::InstallServiceErrorDialog();
    }
    eclaims::InstallModuleWindows();

    out << startClaimsModule(hospital_, *module_);
    return report;
}

QString MainJob::insurerAddress() const {
    return insurer_ ? QString("http://127.0.0.1:%1").arg(insurer_->port()) : QString();
}

HostWindow& MainJob::window() {
    if (!window_) window_ = std::make_unique<HostWindow>(*this);
    return *window_;
}

int MainJob::listBusiestDay() {
    // The opener lets go of the window once it is shown, so it is found among the open ones.
    eclaims::frmEClaims* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<eclaims::frmEClaims*>(top); w && w->isVisible() && w->isLoaded())
            shown = w;
    if (!shown) return 0;
    const QDate day = busiestAdmissionDay(*hospital_.connection);
    if (!day.isValid()) return 0;
    shown->dtpAdmitted->setDate(day);
    shown->LoadPatientList();
    return shown->grdPatientList->lookupRowCount();
}

MainJob::Rendering MainJob::renderMainWindow(const QString& pngFile) {
    eclaims::frmEClaims& w = eclaims::frmEClaims::instance();
    if (!w.isLoaded()) w.Load();
    const QDate day = busiestAdmissionDay(*hospital_.connection);
    if (day.isValid()) w.dtpAdmitted->setDate(day);
    w.LoadPatientList();
    w.grdPatientList->setRow(1);
    w.show();
    Rendering r;
    r.admissionsListed = w.grdPatientList->lookupRowCount();
    const QImage picture = w.grab().toImage();
    r.saved = !picture.isNull() && picture.save(pngFile, "PNG");
    // Left without the exit question: nothing was done in it.
    w.hide();
    eclaims::frmEClaims::release();
    return r;
}

}  // namespace host
