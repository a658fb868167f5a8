#pragma once
// The tuvex-server executable run as a child process, the way the game and the end-to-end tests
// start it: its own data and config folders, the test cipher pair in its environment, standard
// output kept for checks (its log too, when asked), and a way to wait for its port file. A test program that uses it
// defines TUVEX_SERVER_BINARY as the built executable (see tests/CMakeLists.txt).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"

namespace tuvex::test {

class ServerProcess {
 public:
  // name tells apart the output files of several runs in the same home.
  // keepLog: the log (standard error) goes to a file of its own for Log(), instead of the test's.
  ServerProcess(std::vector<std::string> args, const std::filesystem::path& home, const std::string& name,
                const char* key, const char* iv, bool keepLog = false)
      : output_(home / (name + ".out")), log_(home / (name + ".log")) {
    std::vector<std::string> env = EnvironmentWithout({"TUVEX_", "XDG_"});
    env.push_back("XDG_DATA_HOME=" + (home / "data").string());
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env.push_back(std::string("TUVEX_CIPHER_KEY=") + key);
    env.push_back(std::string("TUVEX_CIPHER_IV=") + iv);
    args.insert(args.begin(), TUVEX_SERVER_BINARY);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (keepLog) posix_spawn_file_actions_addopen(&actions, 2, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }

  ~ServerProcess() {
    if (pid_ > 0 && !exitStatus_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // Nothing when the spawn failed: kill(-1) would reach every process of the user.
  void Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
  }

  // The exit code, or 128 + the signal; missing when it has not ended within the time.
  std::optional<int> Wait(std::chrono::seconds limit = std::chrono::seconds(30)) {
    if (pid_ <= 0) return std::nullopt;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!exitStatus_ && std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exitStatus_;
  }

  std::string Output() const { return ReadWholeFile(output_); }
  // The log so far, when it was kept.
  std::string Log() const { return ReadWholeFile(log_); }

  // The port from the port file once the server has written it; 0 when it never does.
  static int WaitForPort(const std::filesystem::path& file, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      std::ifstream in(file);
      int port = 0;
      if (in >> port && port > 0) return port;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
  }

 private:
  std::filesystem::path output_;
  std::filesystem::path log_;
  pid_t pid_ = -1;
  std::optional<int> exitStatus_;
};

}  // namespace tuvex::test
