// Stand-in for the claim-status synchronising program. The real program brings the insurer's
// claim statuses and counts into the hospital's tables; this one only records how it was
// started: one line per start, appended to "Quelta.ClaimStatus.Synchronize.Console.log" in its
// own folder, with the time, the arguments and whether a password arrived.
//
// Started at the module's start-up: hospital code, claim-count storage address, storage user,
// storage password. Started from the dashboard: hospital code, payload password, user id,
// period start, period end. A password is never written to the log.

#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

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
    if (count == 4) return "start-up";
    if (count == 5) return "period";
    return "unknown";
}

// Which argument holds a password for each kind of start (-1: none known).
int passwordIndex(size_t count) {
    if (count == 4) return 3;
    if (count == 5) return 1;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);

    const std::string logPath = ownFolder() + "/Quelta.ClaimStatus.Synchronize.Console.log";
    std::ofstream log(logPath, std::ios::app);
    if (!log) {
        std::cerr << "Cannot write " << logPath << "\n";
        return 1;
    }
    log << timestamp() << " " << kindOf(args.size()) << " arguments:";
    const int secret = passwordIndex(args.size());
    for (size_t i = 0; i < args.size(); ++i)
        log << " " << (int(i) == secret ? std::string("\"********\"") : quoted(args[i]));
    log << "\n";
    return log ? 0 : 1;
}
