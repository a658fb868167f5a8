#pragma once
// The waiting room in front of the server's workers. A connection is handed to a worker only
// once it has sent a whole request head, so that accepted sockets that stay silent, or send
// their head a line at a time, wait here on one thread instead of holding the workers that the
// game's requests need. A head that is not whole within its time, breaks the header caps or
// names two body lengths is answered and closed here; so is a connection beyond the cap of one
// peer. It is also the worker pool that httplib hands its accepted sockets to.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace tuvex::server {

class ConnectionGate : public httplib::TaskQueue {
 public:
  using Clock = std::chrono::steady_clock;

  struct Limits {
    // From the moment a connection comes in (or its last answer went out) to the end of its
    // next head; an idle kept-alive connection is closed when it runs out.
    std::chrono::milliseconds headTime{5000};
    std::size_t maxHeaderLines = 100;
    std::size_t maxHeadBytes = 64 * 1024;
    // Open connections of one peer address; every client of this machine shares 127.0.0.1.
    std::size_t peerConnections = 256;
  };

  // One client connection and what it has sent that no request has read yet.
  struct Connection {
    int fd = -1;
    std::string peer;
    std::string pending;
    std::size_t headLength = 0;
    int served = 0;
    Clock::time_point deadline;
  };

  using Serve = std::function<void(Connection)>;

  ConnectionGate(std::size_t threads, Limits limits, Serve serve);
  ~ConnectionGate() override;
  ConnectionGate(const ConnectionGate&) = delete;
  ConnectionGate& operator=(const ConnectionGate&) = delete;

  void enqueue(std::function<void()> fn) override;
  // Closes every waiting connection, then lets the workers finish what they serve.
  void shutdown() override;

  // A socket just accepted: counted against its peer and made to wait for its head.
  void Admit(int fd);
  // A connection whose answer went out and that stays open for the next request.
  void Return(Connection connection);
  void Close(Connection& connection);

 private:
  void Watch();
  // Reads what has arrived; false when the peer closed or failed.
  static bool Receive(Connection& connection, std::size_t cap);
  // Hands the connection on, answers and closes it, or keeps it waiting (true).
  bool Examine(Connection& connection);
  void Refuse(Connection& connection, int status, const char* reason);
  void Wake() const;

  Limits limits_;
  Serve serve_;
  httplib::ThreadPool pool_;
  std::mutex mutex_;
  std::vector<Connection> arrivals_;
  std::map<std::string, std::size_t> peers_;
  bool stopping_ = false;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::thread watcher_;
};

}  // namespace tuvex::server
