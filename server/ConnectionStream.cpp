/*
 * Gives httplib a byte stream over one connection: bytes already held in pending are used up
 * before the socket is touched, and waits on the socket have a time limit. Reading moves offset_
 * and consumed_, and consumed_ feeds the body deadline, so arriving body bytes buy time for the
 * next ones. A failed read or write sets broken_, which nothing here clears. GiveBackUnread
 * belongs at the end, when the request has done its reading.
 */
#include "server/ConnectionStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tuvex::server {

namespace {

using Clock = ConnectionStream::Clock;

bool Await(int fd, short events, Clock::time_point until) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left < 0) return false;
    pollfd entry{fd, events, 0};
    // A signal can interrupt poll; the loop then works out the time left from the same fixed
    // moment, so repeated signals cannot stretch the wait.
    const int ready = poll(&entry, 1, static_cast<int>(left));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return ready > 0;
  }
}

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
  // Zero-filled, so a failed conversion yields an empty text.
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
    port = ntohs(v6.sin6_port);
  } else {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
    port = ntohs(v4.sin_port);
  }
  ip = text.data();
}

}  // namespace

ConnectionStream::ConnectionStream(ConnectionGate::Connection& connection)
    : connection_(connection), start_(Clock::now()) {}

Clock::time_point ConnectionStream::BodyDeadline() const {
  const std::size_t body = consumed_ > connection_.headLength ? consumed_ - connection_.headLength : 0;
  // With headLength 400 and consumed_ 65,936 the body is 65,536 bytes, which earns 2000 ms: the
  // deadline is 7 s after construction.
  const auto earned = std::chrono::milliseconds(body * 1000 / MIN_BODY_BYTES_PER_SECOND);
  return start_ + BODY_GRACE + earned;
}

bool ConnectionStream::AwaitReadable(Clock::time_point until) const { return Await(connection_.fd, POLLIN, until); }

bool ConnectionStream::is_readable() const {
  if (offset_ < connection_.pending.size()) return true;
  return AwaitReadable(std::min(Clock::now() + READ_PATIENCE, BodyDeadline()));
}

bool ConnectionStream::is_writable() const { return Await(connection_.fd, POLLOUT, Clock::now() + WRITE_PATIENCE); }

ssize_t ConnectionStream::read(char* ptr, size_t size) {
  if (offset_ < connection_.pending.size()) {
    const std::size_t n = std::min(size, connection_.pending.size() - offset_);
    std::memcpy(ptr, connection_.pending.data() + offset_, n);
    offset_ += n;
    consumed_ += n;
    return static_cast<ssize_t>(n);
  }
  if (broken_ || !AwaitReadable(std::min(Clock::now() + READ_PATIENCE, BodyDeadline()))) {
    broken_ = true;
    return -1;
  }
  const ssize_t n = recv(connection_.fd, ptr, size, 0);
  // A 0 from recv means the peer closed: the stream counts as broken, yet the caller gets 0 rather
  // than -1.
  if (n <= 0) {
    broken_ = true;
    return n;
  }
  consumed_ += static_cast<std::size_t>(n);
  return n;
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
  if (!is_writable()) {
    broken_ = true;
    return -1;
  }
  // MSG_NOSIGNAL makes a send to a closed peer return an error instead of raising SIGPIPE. A short
  // send is passed on as its count.
  const ssize_t n = send(connection_.fd, ptr, size, MSG_NOSIGNAL);
  if (n < 0) broken_ = true;
  return n;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (getpeername(connection_.fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) AddressOf(address, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (getsockname(connection_.fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) AddressOf(address, ip, port);
}

void ConnectionStream::GiveBackUnread() {
  // With 500 bytes pending and offset_ at 420, the last 80 move to the front; offset_ has to
  // return to 0 with them, or they would be skipped.
  connection_.pending.erase(0, std::min(offset_, connection_.pending.size()));
  offset_ = 0;
}

}  // namespace tuvex::server
