#pragma once
// The HTTP side of tuvex-server: binds a loopback port, answers "/Tuvex/", "/Pellor/" and
// "/Quenby/" pages through GamePages and the content store under "/Tuvex54/", and stops on
// request. Every body is held to its page's cap while it is read, not after, and connections
// wait for their request heads outside the workers (GuardedHttpServer).
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "server/ContentStore.h"
#include "server/GamePages.h"

namespace tuvex::server {

class GuardedHttpServer;

class GameServer {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    int port = 8480;  // 0: any free port
    int threads = 32;
    // One line per request (page, status, size, time), never a field value.
    bool logRequests = false;
    // Open connections one peer address may hold (every client of this machine is 127.0.0.1,
    // so it stays well above what the game and the benchmark open at once).
    std::size_t peerConnections = 256;
    // From a connection's arrival (or its last answer) to the end of its next request head.
    std::chrono::milliseconds headTime{5000};
  };

  GameServer(GamePages& pages, const ContentStore& content, Options options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds and starts listening; the port taken, or -1 (logged).
  int Bind();
  // Answers requests until Stop; call after Bind.
  void Run();
  // Safe from any thread, also before Run has begun serving.
  void Stop();
  int Port() const { return port_; }

 private:
  void AddRoutes();

  GamePages& pages_;
  const ContentStore& content_;
  Options options_;
  std::unique_ptr<GuardedHttpServer> http_;
  int port_ = -1;
  // The socket Bind listens on (set while it binds), for a connection queue wider than httplib's.
  bool binding_ = false;
  int listenSocket_ = -1;
  // Stop may come before or while Run starts listening; these two keep it from being lost.
  std::atomic<bool> stopRequested_ = false;
  std::atomic<bool> running_ = false;
};

}  // namespace tuvex::server
