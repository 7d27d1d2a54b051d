// Stand-in for the claim-status synchronising program. It records how it was started: one line
// per start, appended to "Quelta.ClaimStatus.Synchronize.Console.log" in its own folder, with
// the time, the arguments and a short digest of the password it read (never the password).
//
// Started at the module's start-up: hospital code, claim-count storage address, storage user.
// Started from the dashboard: hospital code, user id, period start, period end ("MM/dd/yyyy").
// The password (the storage password, or the payload password) is never an argument: it is the
// whole of standard input.
//
// For a period it then does what the real program does for the dashboard: asks the insurer (the
// gateway's configuration file beside it names the address) for the status of each of this
// hospital's claims transmitted in the period and stores the answers as the claims inquiry
// stores them, in the hospital whose data folder the stand-in host's note beside it names. A
// second line tells how many it stored, or why it stored none.

#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QStringList>

#include <array>
#include <cerrno>
#include <climits>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "components/components.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/shell/clsEClaims.h"
#include "eclaims/transmission/claim_status_store.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "host/db/hospital.h"
#include "host/db/procedures.h"
#include "host/db/quelta_user.h"
#include "platform/db/db.h"
#include "platform/os/datetime.h"
#include "platform/os/os.h"

namespace {

std::string ownFolder() {
    std::array<char, PATH_MAX> buf{};
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return ".";
    std::string path(buf.data(), size_t(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string timestamp() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &tm);
    return text;
}

// An argument as the log shows it: in double quotes, a quote or backslash escaped.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return out + "\"";
}

const char* kindOf(size_t count) {
    if (count == 3) return "start-up";
    if (count == 4) return "period";
    return "unknown";
}

// The password from standard input, read to its end. A terminal is not read (nobody typed a
// password for a program started in the background), and a caller that leaves standard input
// open without writing is given up after a few seconds.
bool readPassword(std::string& password) {
    if (::isatty(STDIN_FILENO)) return false;
    constexpr size_t kMaxBytes = 4096;
    constexpr int kWaitMs = 5000;
    char buf[512];
    while (password.size() < kMaxBytes) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&p, 1, kWaitMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        password.append(buf, size_t(n));
    }
    // A caller that wrote a line: its line break is not part of the password.
    if (!password.empty() && password.back() == '\n') password.pop_back();
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return !password.empty();
}

// The first twelve hexadecimal digits of the password's SHA-256: enough to tell that the value
// arrived whole, too little to stand for it.
std::string digestOf(const std::string& password) {
    const QByteArray d =
        QCryptographicHash::hash(QByteArray::fromStdString(password), QCryptographicHash::Sha256);
    return "sha256:" + d.toHex().left(12).toStdString();
}

// This hospital's claims transmitted from `from` to `to`, their statuses asked and stored;
// the number stored. Throws with the reason when it cannot start.
int synchronise(const std::vector<std::string>& args) {
    const QString folder = QString::fromStdString(ownFolder());
    const QString data = host::readHospitalNote(folder);
    if (data.isEmpty())
        throw std::runtime_error(std::string("no ") + host::kHospitalNoteFile + " beside me");
    const QString code = QString::fromStdString(args[0]);
    const QDate from = QDate::fromString(QString::fromStdString(args[2]), "MM/dd/yyyy");
    const QDate to = QDate::fromString(QString::fromStdString(args[3]), "MM/dd/yyyy");
    if (!from.isValid() || !to.isValid()) throw std::runtime_error("the period is not two dates");

    auto conn = platform::db::Connection::open(data, host::hospitalDatabases().first());
    host::registerProcedures(*conn);
    auto user = std::make_shared<host::QueltaUser>(conn);
    user->setEmployeeCode(QString::fromStdString(args[1]));
    eclaims::gQueltaUser = user;
    eclaims::gEClaimsSettings = eclaims::modLocalDBData::LoadEClaimsSettings("HOSPITAL");
    eclaims::gEClaimsSettings.HospitalCode = code;
    eclaims::gServiceCredentials = eclaims::modLocalDBData::GetServiceCredentials();
    components::registerStandardComponents();
    platform::os::setComponentFolder(folder);
    eclaims::gGatewayEndpoint =
        eclaims::ReadGatewayEndpoint(platform::os::joinPath(folder, eclaims::kGatewayConfigFile));

    const QString prefix = code.size() == 5 ? "0" + code : code;
    QStringList series;
    platform::db::Recordset rs = conn->OpenClient(
        "SELECT ClaimSeriesLhio, TransmissionControlNumber, TransmissionDate "
        "FROM MEDICARE.tbMedElectronicClaims");
    for (; !rs.eof(); rs.moveNext()) {
        const QString s = rs.text("ClaimSeriesLhio").trimmed();
        if (s.isEmpty()) continue;
        if (rs.text("TransmissionControlNumber").remove('-').left(6) != prefix) continue;
        const QDate sent = platform::os::parseDateTime(rs.text("TransmissionDate")).date();
        if (sent.isValid() && sent >= from && sent <= to) series << s;
    }
    int stored = 0;
    for (const QString& s : series) {
        const eclaims::ClaimStatusResult answer = eclaims::ServiceFacade().GetClaimStatus(s);
        if (answer.Claim.isEmpty()) continue;
        eclaims::StoreClaimStatus(answer.Claim.first(), answer.AsOf, answer.AsOfTime);
        ++stored;
    }
    eclaims::gQueltaUser.reset();
    return stored;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);

    const std::string logPath = ownFolder() + "/Quelta.ClaimStatus.Synchronize.Console.log";
    std::ofstream log(logPath, std::ios::app);
    if (!log) {
        std::cerr << "Cannot write " << logPath << "\n";
        return 1;
    }
    std::string password;
    const bool hasPassword = readPassword(password);
    log << timestamp() << " " << kindOf(args.size()) << " arguments:";
    for (const std::string& a : args) log << " " << quoted(a);
    log << " password: " << (hasPassword ? digestOf(password) : "none") << "\n";
    log.flush();
    if (args.size() != 4) return log ? 0 : 1;

    try {
        const int stored = synchronise(args);
        log << timestamp() << " period stored: " << stored << "\n";
    } catch (const std::exception& e) {
        log << timestamp() << " period not stored: " << e.what() << "\n";
        return 1;
    }
    return log ? 0 : 1;
}
