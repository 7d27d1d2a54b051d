// Stand-in for the claim-status synchronising program. The real program brings the insurer's
// claim statuses and counts into the hospital's tables; this one only records how it was
// started: one line per start, appended to "Quelta.ClaimStatus.Synchronize.Console.log" in its
// own folder, with the time, the arguments and whether a password arrived.
//
// Started at the module's start-up: hospital code, claim-count storage address, storage user.
// Started from the dashboard: hospital code, user id, period start, period end. The password
// (the storage password, or the payload password) is never an argument: it is the whole of
// standard input. A password is never written to the log.

#include <poll.h>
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

}  // namespace

int main(int argc, char** argv) {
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
    log << " password: " << (hasPassword ? "\"********\"" : "none") << "\n";
    return log ? 0 : 1;
}
