/*
 * Holds accepted sockets on one watcher thread that polls them, gathers their bytes and passes a
 * connection to the thread pool once its request head is whole. Admit and Return put connections
 * into arrivals_ under mutex_ and write a byte to a pipe, which ends the watcher's poll so that it
 * takes them over. A connection has one holder at a time, and an fd of -1 marks it as handed on or
 * closed. peers_ counts open connections per address from Admit until Close.
 */
#include "server/ConnectionGate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "server/RequestHead.h"

namespace tuvex::server {

namespace {

constexpr std::size_t READ_CHUNK = 16 * 1024;
constexpr int LONGEST_POLL_MS = 1000;
constexpr std::size_t DRAIN_CAP = 1024 * 1024;

// Peers whose address cannot be read, or is not an internet address, share the name "?" and so one
// count.
std::string PeerOf(int fd) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return "?";
  std::array<char, INET6_ADDRSTRLEN> text{};
  const void* raw = address.ss_family == AF_INET6
                        ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr)
                        : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(&address)->sin_addr);
  if (!inet_ntop(address.ss_family, raw, text.data(), text.size())) return "?";
  return text.data();
}

const char* ReasonOf(int status) {
  switch (status) {
    case 400: return "Bad Request";
    case 408: return "Request Timeout";
    case 431: return "Request Header Fields Too Large";
    default: return "Service Unavailable";
  }
}

}  // namespace

ConnectionGate::ConnectionGate(std::size_t threads, Limits limits, Serve serve)
    : limits_(limits), serve_(std::move(serve)), pool_(std::max<std::size_t>(1, threads)) {
  int pipeEnds[2] = {-1, -1};
  if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeRead_ = pipeEnds[0];
    wakeWrite_ = pipeEnds[1];
  } else {
    platform::LogError("the connection gate has no wake-up pipe; waiting connections are looked at once a second");
  }
  watcher_ = std::thread([this] { Watch(); });
}

ConnectionGate::~ConnectionGate() {
  if (watcher_.joinable()) shutdown();
  if (wakeRead_ >= 0) close(wakeRead_);
  if (wakeWrite_ >= 0) close(wakeWrite_);
}

void ConnectionGate::enqueue(std::function<void()> fn) { pool_.enqueue(std::move(fn)); }

void ConnectionGate::shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  Wake();
  // The watcher must end before the pool does, since it enqueues work there; the joinable test
  // lets a second call pass.
  if (watcher_.joinable()) watcher_.join();
  pool_.shutdown();
}

void ConnectionGate::Admit(int fd) {
  Connection connection;
  connection.fd = fd;
  connection.peer = PeerOf(fd);
  connection.deadline = Clock::now() + limits_.headTime;
  bool refused = false;
  {
    std::lock_guard lock(mutex_);
    // The count goes up even for a refused connection, because Refuse ends in Close, which takes
    // it down again. With a cap of 256, number 257 is refused.
    refused = ++peers_[connection.peer] > limits_.peerConnections || stopping_;
    if (!refused) arrivals_.push_back(std::move(connection));
  }
  if (refused) {
    platform::LogWarning("refused a connection: its peer holds {} already", limits_.peerConnections);
    Refuse(connection, 503, "too many connections");
    return;
  }
  Wake();
}

void ConnectionGate::Return(Connection connection) {
  connection.deadline = Clock::now() + limits_.headTime;
  connection.headLength = 0;
  // A pipelined request may be here whole already.
  if (!connection.pending.empty() && !Examine(connection)) return;
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      arrivals_.push_back(std::move(connection));
      // Moving leaves the integer fd as it was, so it is cleared by hand; an fd still set below
      // means the gate is stopping and the socket must be closed here.
      connection.fd = -1;
    }
  }
  if (connection.fd >= 0) {
    Close(connection);
    return;
  }
  Wake();
}

// Must not be called with mutex_ held, as it locks it. The peer's entry may be gone already,
// because Watch clears peers_ when it ends while workers can still hold connections.
void ConnectionGate::Close(Connection& connection) {
  if (connection.fd < 0) return;
  ::shutdown(connection.fd, SHUT_RDWR);
  ::close(connection.fd);
  connection.fd = -1;
  std::lock_guard lock(mutex_);
  const auto peer = peers_.find(connection.peer);
  if (peer != peers_.end() && --peer->second == 0) peers_.erase(peer);
}

void ConnectionGate::Watch() {
  std::vector<Connection> waiting;
  std::vector<pollfd> entries;
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      std::move(arrivals_.begin(), arrivals_.end(), std::back_inserter(waiting));
      arrivals_.clear();
    }
    // Entry 0 is the pipe, so waiting[i] matches entries[i + 1]. Without a pipe the fd is -1,
    // which poll skips, and the one-second limit is what gets arrivals noticed.
    entries.assign(1, pollfd{wakeRead_, POLLIN, 0});
    auto next = Clock::now() + std::chrono::milliseconds(LONGEST_POLL_MS);
    for (const Connection& connection : waiting) {
      entries.push_back(pollfd{connection.fd, POLLIN, 0});
      next = std::min(next, connection.deadline);
    }
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
    // The cast drops part milliseconds: 0.4 ms left becomes 0, and the added 1 keeps the loop from
    // spinning until the deadline. A deadline already past gives a negative wait, clamped to 0.
    poll(entries.data(), entries.size(), static_cast<int>(std::clamp<long long>(wait + 1, 0, LONGEST_POLL_MS)));
    if (entries[0].revents & POLLIN) {
      char drain[64];
      // The pipe is non-blocking, so this stops once it is empty. Arrivals are queued before their
      // byte is written, so whatever these bytes announced is picked up on the next round.
      while (read(wakeRead_, drain, sizeof drain) > 0) {}
    }
    const auto now = Clock::now();
    std::vector<Connection> still;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
      Connection& connection = waiting[i];
      if (entries[i + 1].revents != 0) {
        if (!Receive(connection, READ_CHUNK)) {
          Close(connection);
          continue;
        }
        if (!Examine(connection)) continue;
      }
      // Received bytes do not extend the deadline, so a head sent in small pieces still has to be
      // whole in time.
      if (now >= connection.deadline) {
        // A connection that sent nothing since its last answer is an idle keep-alive: closing it
        // says enough. One that is part-way through its head is told why.
        if (connection.pending.empty()) {
          Close(connection);
        } else {
          platform::LogWarning("refused a request: its head was not whole within {} ms", limits_.headTime.count());
          Refuse(connection, 408, "the request head took too long");
        }
        continue;
      }
      still.push_back(std::move(connection));
    }
    waiting = std::move(still);
  }
  std::lock_guard lock(mutex_);
  std::move(arrivals_.begin(), arrivals_.end(), std::back_inserter(waiting));
  arrivals_.clear();
  for (Connection& connection : waiting) {
    ::shutdown(connection.fd, SHUT_RDWR);
    ::close(connection.fd);
  }
  peers_.clear();
}

bool ConnectionGate::Receive(Connection& connection, std::size_t cap) {
  const std::size_t before = connection.pending.size();
  // The buffer grows by cap and is cut back to what came: 100 bytes pending and 50 received leave
  // 150. A result of 0 is the peer's end of stream, while no data yet or an interrupted call keeps
  // the connection.
  connection.pending.resize(before + cap);
  const ssize_t n = recv(connection.fd, connection.pending.data() + before, cap, MSG_DONTWAIT);
  connection.pending.resize(before + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
  if (n > 0) return true;
  return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

// True leaves the connection with the caller; after false it has gone to a worker or been closed,
// and must not be used again.
bool ConnectionGate::Examine(Connection& connection) {
  const auto head = RequestHead::Check(connection.pending, limits_.maxHeaderLines, limits_.maxHeadBytes);
  switch (head.verdict) {
    case RequestHead::Verdict::INCOMPLETE: return true;
    case RequestHead::Verdict::COMPLETE:
      connection.headLength = head.length;
      pool_.enqueue([this, handed = std::move(connection)]() mutable { serve_(std::move(handed)); });
      connection.fd = -1;
      return false;
    case RequestHead::Verdict::TOO_LARGE:
      platform::LogWarning("refused a request: its head is over {} header lines or {} bytes", limits_.maxHeaderLines,
                           limits_.maxHeadBytes);
      Refuse(connection, 431, "too many or too large header fields");
      return false;
    case RequestHead::Verdict::CONFLICTING_LENGTHS:
      platform::LogWarning("refused a request: it names two different Content-Length values");
      Refuse(connection, 400, "conflicting Content-Length headers");
      return false;
  }
  return false;
}

void ConnectionGate::Refuse(Connection& connection, int status, const char* reason) {
  const std::string body = std::string(reason) + "\n";
  const std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + ReasonOf(status) +
                             "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\nConnection: close\r\n\r\n" + body;
  // One non-blocking attempt, so a slow peer cannot hold up the calling thread; MSG_NOSIGNAL turns
  // a broken connection into an error result instead of SIGPIPE.
  send(connection.fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  // Closing with unread input resets the connection, and a reset can take the answer with it:
  // what has arrived already is read away first.
  char drain[READ_CHUNK];
  for (std::size_t total = 0; total < DRAIN_CAP;) {
    const ssize_t n = recv(connection.fd, drain, sizeof drain, MSG_DONTWAIT);
    if (n <= 0) break;
    total += static_cast<std::size_t>(n);
  }
  Close(connection);
}

void ConnectionGate::Wake() const {
  if (wakeWrite_ < 0) return;
  const char byte = 1;
  // A full pipe drops the byte without losing the wake-up: the bytes already in it make poll
  // return.
  [[maybe_unused]] const ssize_t n = write(wakeWrite_, &byte, 1);
}

}  // namespace tuvex::server
