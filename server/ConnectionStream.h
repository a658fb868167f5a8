#pragma once
// One request's view of a connection for httplib: first the bytes the gate read ahead, then the
// socket, each read bounded in time. Once the head is read, the body must keep arriving at a
// minimum rate (after a short grace), so that a body sent a byte at a time cannot hold a worker
// for longer than an honest upload of its size would.
#include <chrono>
#include <cstddef>

#include <httplib.h>

#include "server/ConnectionGate.h"

namespace tuvex::server {

class ConnectionStream : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr std::chrono::milliseconds READ_PATIENCE{5000};
  static constexpr std::chrono::milliseconds WRITE_PATIENCE{5000};
  static constexpr std::chrono::milliseconds BODY_GRACE{5000};
  static constexpr std::size_t MIN_BODY_BYTES_PER_SECOND = 32 * 1024;

  explicit ConnectionStream(ConnectionGate::Connection& connection);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return connection_.fd; }

  // Leaves in the connection what this request did not read (the start of a pipelined one).
  void GiveBackUnread();
  // A read ran out of time or failed: the connection's framing can no longer be trusted.
  bool Broken() const { return broken_; }

 private:
  // The latest moment the next body byte may come.
  Clock::time_point BodyDeadline() const;
  bool AwaitReadable(Clock::time_point until) const;

  ConnectionGate::Connection& connection_;
  std::size_t offset_ = 0;
  std::size_t consumed_ = 0;
  Clock::time_point start_;
  bool broken_ = false;
};

}  // namespace tuvex::server
