#pragma once
// A client socket that sends bytes exactly as given, for requests no HTTP library would send:
// heads cut short or sent a line at a time, headers beyond any sane count, bodies that trickle.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

namespace tuvex::test {

class RawConnection {
 public:
  explicit RawConnection(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~RawConnection() {
    if (fd_ >= 0) close(fd_);
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Open() const { return fd_ >= 0; }

  // False once the server has closed the connection (or the send failed otherwise).
  bool Send(std::string_view bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
      const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  // Whatever arrives within the time, up to a whole answer head (or everything, whole=true,
  // until the server closes).
  std::string Read(std::chrono::milliseconds limit, bool whole = false) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (whole || received_.find("\r\n\r\n") == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
      pollfd entry{fd_, POLLIN, 0};
      if (poll(&entry, 1, static_cast<int>(std::max<long long>(left, 0))) != 1) break;
      char buffer[4096];
      const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) {
        closedByServer_ = true;
        break;
      }
      received_.append(buffer, static_cast<std::size_t>(n));
    }
    return received_;
  }

  // Whether a Read saw the server close, or does so now without waiting.
  bool ClosedByServer() {
    if (!closedByServer_) Read(std::chrono::milliseconds(0), true);
    return closedByServer_;
  }

  static int StatusOf(const std::string& answer) {
    if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) return 0;
    return std::stoi(answer.substr(9, 3));
  }

 private:
  int fd_ = -1;
  std::string received_;
  bool closedByServer_ = false;
};

}  // namespace tuvex::test
