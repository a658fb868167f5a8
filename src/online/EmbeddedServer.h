#pragma once
// The game server on this machine. With the development settings (the game server's address is
// the build's own default and on the loopback interface) the game starts tuvex-server, found
// beside its own executable, on a free loopback port with its database in the game's data
// folder, waits until it answers and points the server addresses at it; the server stops when
// this object goes. An address the user set (their deploy.ini, TUVEX_SERVER_BASE_URL) is used
// as it is and nothing is started.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace tuvex {

class EmbeddedServer {
 public:
  static constexpr std::chrono::seconds START_PATIENCE{15};
  static constexpr std::chrono::seconds STOP_PATIENCE{5};

  // True when "server.base_url" is the build's default and names a loopback host.
  static bool IsWanted();
  // Start(the tuvex-server beside this executable, the data folder's "server") when wanted;
  // nothing otherwise or when it cannot start (logged: the settings' addresses stay).
  static std::unique_ptr<EmbeddedServer> StartIfWanted();
  // Spawns executable (an argument vector, no shell) with its database and content in folder,
  // waits until "time_get.php" answers and overrides the default server addresses for this run.
  static std::unique_ptr<EmbeddedServer> Start(const std::filesystem::path& executable,
                                               const std::filesystem::path& folder);

  ~EmbeddedServer();
  EmbeddedServer(const EmbeddedServer&) = delete;
  EmbeddedServer& operator=(const EmbeddedServer&) = delete;

  // SIGTERM, then SIGKILL if it has not ended within STOP_PATIENCE. Drops the game's kept-alive
  // connections first, which the server would otherwise wait out.
  void Stop();
  int Port() const { return port_; }
  pid_t Pid() const { return pid_; }

 private:
  EmbeddedServer(pid_t pid, std::filesystem::path portFile) : pid_(pid), portFile_(std::move(portFile)) {}
  // The port the server wrote, once it has; 0 when it ended or the time ran out.
  int AwaitPort(std::chrono::steady_clock::time_point deadline);
  bool AwaitAnswer(std::chrono::steady_clock::time_point deadline) const;
  bool HasEnded();
  void PointSettingsHere() const;

  pid_t pid_ = -1;
  int port_ = 0;
  std::filesystem::path portFile_;
};

}  // namespace tuvex
