#pragma once
// The game server on this machine. With the development settings (the game server's address is
// the build's own default and on the loopback interface) the game starts tuvex-server, found
// beside its own executable, on a free loopback port with its database in the game's data
// folder, waits until it answers and points the server addresses at it; the server stops when
// this object goes. An address the user set (their deploy.ini, TUVEX_SERVER_BASE_URL) is used
// as it is and nothing is started. The server lives no longer than the game: it watches a pipe
// from the game on its standard input and stops when the game is gone, however the game ended;
// a start stops a leftover server of the same folder (its pid file) first; and a server that
// ends while the game runs is started again on its port, a bounded number of times.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace tuvex {

class EmbeddedServer {
 public:
  static constexpr std::chrono::seconds START_PATIENCE{15};
  static constexpr std::chrono::seconds STOP_PATIENCE{5};
  static constexpr int MAX_RESTARTS = 5;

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
  // Once a frame: starts the server again when it has ended, on the same port (logged). False
  // once it is down for good (the restarts ran out or one failed).
  bool KeepRunning();
  int Port() const { return port_; }
  pid_t Pid() const { return pid_; }
  int Restarts() const { return restarts_; }

 private:
  EmbeddedServer(std::filesystem::path executable, std::filesystem::path folder);
  // Spawns the server on port (0: any) and waits until it listens, and answers when askTime.
  bool Launch(int port, bool askTime);
  // Stops a server of this folder that an earlier run of the game left behind.
  void StopLeftover() const;
  // The port the server wrote, once it has; 0 when it ended or the time ran out.
  int AwaitPort(std::chrono::steady_clock::time_point deadline);
  bool AwaitAnswer(std::chrono::steady_clock::time_point deadline) const;
  bool HasEnded();
  void PointSettingsHere() const;

  std::filesystem::path executable_;
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  int port_ = 0;
  std::filesystem::path portFile_;
  std::filesystem::path pidFile_;
  // The game's end of the server's standard input: when it closes, the server stops.
  int lifeline_ = -1;
  int restarts_ = 0;
  bool gaveUp_ = false;
};

}  // namespace tuvex
