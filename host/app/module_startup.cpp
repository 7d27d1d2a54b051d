/*
 * Puts missing files into the component folder, then starts the claims module on an open hospital
 * and describes in text the state it settled. MainJob::start calls installComponentFiles early and
 * startClaimsModule last, once the insurer runs and the settings point at it. The report is built
 * from what Initialize left behind, partly in globals such as gEClaimsSettings and
 * gGatewayEndpoint, so nothing in it may be read earlier.
 */
#include "host/app/module_startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/shown_address.h"
#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/shell/clsEClaims.h"
#include "eclaims/transmission/claimstatus_sync.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "platform/os/os.h"

namespace host {

namespace {

// Qt knows the program's folder only while an application object exists; without one the result is
// empty, which installCopy takes as having no source.
QString programFolder() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

// False means either that the target is already there or that there is no source to copy; only a
// failed copy throws. An existing file is never replaced, so a configuration edited in place
// survives the next start.
bool installCopy(const QString& name, const QString& componentFolder) {
    const QString target = platform::os::joinPath(componentFolder, name);
    if (QFileInfo::exists(target)) return false;
    const QString source = platform::os::joinPath(programFolder(), name);
    if (programFolder().isEmpty() || !QFileInfo(source).isFile()) return false;
    if (!QFile::copy(source, target)) throw HospitalError("Cannot install " + name);
    // The synchronising program must stay executable in its new place, so the source's permissions
    // are carried over.
    QFile::setPermissions(target, QFileInfo(source).permissions());
    return true;
}

}  // namespace

QStringList installComponentFiles(const QString& componentFolder) {
    QStringList installed;
    for (const char* name : {eclaims::kClaimStatusSyncProgram, eclaims::kGatewayConfigFile})
        if (installCopy(name, componentFolder)) installed << name;

    // Looked up after the loop, so a file that was already there and one just copied both count;
    // the fallback is written only when neither happened.
    const QString config = platform::os::joinPath(componentFolder, eclaims::kGatewayConfigFile);
    if (!QFileInfo::exists(config)) {
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            throw HospitalError("Cannot write the gateway configuration " + config);
        // Declared after the file, so it is destroyed first and flushes its text while the file is
        // still open.
        QTextStream s(&f);
        s << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
          << "<configuration>\n  <system.serviceModel>\n    <client>\n"
          << "      <endpoint address=\"" << kLoopbackEndpoint << "\" name=\"eClaims\" />\n"
          << "    </client>\n  </system.serviceModel>\n</configuration>\n";
        installed << eclaims::kGatewayConfigFile;
    }
    return installed;
}

// For callers that want only the report: the module ends with this call.
QString startClaimsModule(const Hospital& h) {
    eclaims::clsEClaims module;
    return startClaimsModule(h, module);
}

// Every object is handed over before Initialize runs. The user must not be null, because the
// report asks it for its employee code.
QString startClaimsModule(const Hospital& h, eclaims::clsEClaims& module) {
    module.setMyQueltaUser(h.user);
    module.setMyMedicareType(h.memberTypes);
    module.setMyZipCode(h.zipCode);
    module.setMyMemberList(h.memberList);
    module.setMyMedicare(h.medicare);
    module.setMyListZipCode(h.listZipCode);
    module.setMyQueltaClass(h.reports);
    module.setMyEmployerList(h.employerList);
    module.setMyIcd10(h.icd10);
    module.setMyDoctorList(h.doctorList);
    module.setMyDoctor(h.doctor);
    module.setMyLinkedMode(false);
    module.Initialize();

    QString out;
    QTextStream s(&out);
    s << "Claims module started\n";
    s << "  User category: " << module.MyUserCategory() << "\n";
    s << "  Hospital: " << eclaims::gEClaimsSettings.HospitalCode << " "
      << eclaims::gEClaimsSettings.HospitalName << "\n";
    s << "  Gateway endpoint: " << eclaims::AddressWithoutAccount(eclaims::gGatewayEndpoint)
      << "\n";
    s << "  Switches on:\n";
    int on = 0;
    for (const eclaims::NamedSwitch& sw : eclaims::kAllSwitches) {
        // The existence of the setting alone makes a switch count as on; no value is looked at
        // here.
        if (!eclaims::ProgramSettings().IsProgramSettingExists(sw.id)) continue;
        s << "    " << sw.name << "\n";
        ++on;
    }
    if (on == 0) s << "    (none)\n";
    const QString user = h.user->EmployeeCode();
    s << "  Rights of " << user << " (" << eclaims::modLocalDBData::GetEmployeeName(user) << "):\n";
    // The width pads the name only and is set back to 0, or the answer and the line end would be
    // padded too. A name of 10 characters gets 18 blanks; one longer than 28 is not cut.
    for (const eclaims::NamedRight& r : eclaims::kAllRights)
        s << "    " << qSetFieldWidth(28) << Qt::left << r.name << qSetFieldWidth(0)
          << (eclaims::UserAccessRights().CanAccess(r.id) ? "yes" : "no") << "\n";
    return out;
}

}  // namespace host
