#pragma once
// An insurer that takes the connection and never answers: a loopback socket that listens but
// never accepts. The system completes each connection on its own, so a client connects, sends
// its request and then waits for a reply that never comes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QString>

namespace testsupport {

class SilentInsurer {
  public:
    SilentInsurer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(fd_, 16) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port_ = ntohs(addr.sin_port);
    }
    ~SilentInsurer() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentInsurer(const SilentInsurer&) = delete;
    SilentInsurer& operator=(const SilentInsurer&) = delete;

    bool listening() const { return port_ != 0; }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/claims").arg(port_); }

  private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
