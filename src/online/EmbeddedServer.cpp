/*
 * Runs a local tuvex-server as a child process and redirects the game's addresses to it. Start
 * launches the child, waits for its port and a first answer, and only then overrides the settings
 * that share the default origin. The two processes meet through a pipe on the child's standard
 * input, a port file written by the child and a pid file written here for a later run. KeepRunning
 * relaunches on the same port, and Stop ends the child. HasEnded reaps it and sets pid_ to -1,
 * which the other steps read as "no child".
 */
#include "online/EmbeddedServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/core/StrictNumber.h"
#include "platform/net/Http.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"

// POSIX leaves this declaration to the program; Spawn passes it on so that the child inherits the
// game's environment.
extern char** environ;

namespace tuvex {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// Decides whether a server is wanted, and supplies the origin that the other addresses are
// compared with.
constexpr std::string_view BASE_KEY = "server.base_url";
// The addresses that follow the game server to wherever it runs.
constexpr std::array<std::string_view, 4> ADDRESS_KEYS = {"server.base_url", "server.first_sibling_url",
                                                          "server.second_sibling_url", "server.content_url"};
constexpr auto POLL = std::chrono::milliseconds(10);

// "http://127.0.0.1:8480" of "http://127.0.0.1:8480/Tuvex/"; empty when the text has no "//".
std::string_view OriginOf(std::string_view url) {
  const auto scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  const auto path = url.find('/', scheme + 3);
  return url.substr(0, path);
}

std::string_view HostOf(std::string_view origin) {
  std::string_view authority = origin.substr(origin.find("://") + 3);
  if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

// Makes no name lookup: besides the literal "localhost", only numeric addresses can count as
// loopback.
bool IsLoopback(std::string_view host) {
  if (host == "localhost") return true;
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    in6_addr v6{};
    // inet_pton wants the address without brackets and NUL-terminated, which a view does not
    // promise.
    const std::string text(host.substr(1, host.size() - 2));
    return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
  }
  in_addr v4{};
  const std::string text(host);
  return inet_pton(AF_INET, text.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

// The value on origin moved to newOrigin; nothing when it lies elsewhere.
std::optional<std::string> Moved(std::string_view value, std::string_view origin, std::string_view newOrigin) {
  if (!value.starts_with(origin) || (value.size() > origin.size() && value[origin.size()] != '/')) return std::nullopt;
  return std::string(newOrigin) + std::string(value.substr(origin.size()));
}

std::string LocalOrigin(int port) { return "http://127.0.0.1:" + std::to_string(port); }

std::optional<int> ReadPort(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::string text;
  std::getline(in, text);
  const auto port = platform::StrictNumber::Parse<int>(platform::AsciiText::TrimBlanks(text));
  // A missing, empty or out-of-range number gives nothing, and AwaitPort then looks again. Zero is
  // refused too, since AwaitPort returns it for failure.
  if (!port || *port <= 0 || *port > 65535) return std::nullopt;
  return port;
}

// The child's standard streams: the lifeline pipe in, both outs into the server's log file.
bool PrepareStreams(posix_spawn_file_actions_t& actions, int lifeline, const fs::path& logFile) {
  // The order matters: standard error copies standard output, so the log must be open there first.
  // The duplicate on standard input does not inherit close-on-exec and so survives into the
  // server.
  return posix_spawn_file_actions_adddup2(&actions, lifeline, STDIN_FILENO) == 0 &&
         posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                          0600) == 0 &&
         posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0;
}

pid_t Spawn(const fs::path& executable, const std::vector<std::string>& args, int lifeline, const fs::path& logFile) {
  // The pointers borrow from executable and args, which outlive the call. The closing null marks
  // the end of the list.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(executable.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  pid_t pid = -1;
  // posix_spawn returns a positive error number instead of setting errno, so -1 is free to mark a
  // failed stream setup; the log line below tells them apart by sign.
  int error = PrepareStreams(actions, lifeline, logFile) ? 0 : -1;
  if (error == 0) error = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    platform::LogError("cannot start {}: {}", executable.string(), error > 0 ? std::strerror(error) : "stream setup");
    return -1;
  }
  return pid;
}

// The command line of a running process, its words joined by NUL; empty when it is gone.
std::string CommandLineOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Signal 0 only tests whether the process exists. A refusal for lack of permission means it does,
// so ESRCH alone counts as gone.
bool IsGone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

bool EmbeddedServer::IsWanted() {
  if (platform::Settings::SourceOf(BASE_KEY) != platform::Settings::Source::FIRST_FILE) return false;
  const std::string base = platform::Settings::GetString(BASE_KEY);
  // origin is a view into base, so base is kept in a local for as long as origin is used.
  const std::string_view origin = OriginOf(base);
  return !origin.empty() && IsLoopback(HostOf(origin));
}

std::unique_ptr<EmbeddedServer> EmbeddedServer::StartIfWanted() {
  if (!IsWanted()) {
    platform::Log("game server: using the configured address; no local server started");
    return nullptr;
  }
  return Start(platform::ExecutableDir() / "tuvex-server", platform::DataDir() / "server");
}

std::unique_ptr<EmbeddedServer> EmbeddedServer::Start(const fs::path& executable, const fs::path& folder) {
  std::error_code ec;
  // A directory can pass the X_OK test as well, so the file type is checked too.
  if (!fs::is_regular_file(executable, ec) || access(executable.c_str(), X_OK) != 0) {
    platform::LogError("no tuvex-server beside the game ({}): the game server is not started", executable.string());
    return nullptr;
  }
  if (!platform::EnsurePrivateDir(folder)) return nullptr;
  // The constructor is private, which puts it out of reach of make_unique.
  std::unique_ptr<EmbeddedServer> server(new EmbeddedServer(executable, folder));
  // Port 0 leaves the choice to the server; the real number comes back through the port file.
  if (!server->Launch(0, true)) {
    platform::LogError("the local tuvex-server did not come up (see {}); the game goes on without it",
                       (folder / "tuvex-server.log").string());
    return nullptr;  // the destructor stops what did start
  }
  server->PointSettingsHere();
  platform::Log("local tuvex-server (pid {}) answers on 127.0.0.1:{}", server->pid_, server->port_);
  return server;
}

// The two file paths are built from folder_, not from the moved-from parameter, so folder_ must
// stay declared before them.
EmbeddedServer::EmbeddedServer(fs::path executable, fs::path folder)
    : executable_(std::move(executable)),
      folder_(std::move(folder)),
      portFile_(folder_ / "tuvex-server.port"),
      pidFile_(folder_ / "tuvex-server.pid") {}

// Serves the first start and each restart. A false result can leave a child running, so the caller
// must go on to Stop, directly or through the destructor.
bool EmbeddedServer::Launch(int port, bool askTime) {
  StopLeftover();
  std::error_code ec;
  // A port file from an earlier server would be taken by AwaitPort for the new one's announcement.
  fs::remove(portFile_, ec);
  int ends[2] = {-1, -1};
  // Close-on-exec keeps the write end out of the child. If the server held a copy of it, its
  // standard input would not reach end of file when the game dies.
  if (pipe2(ends, O_CLOEXEC) != 0) {
    platform::LogError("cannot make the local server's lifeline pipe: {}", std::strerror(errno));
    return false;
  }
  const std::vector<std::string> args = {"--port",       std::to_string(port),
                                         "--host",       "127.0.0.1",
                                         "--db",         (folder_ / "tuvex-server.sqlite").string(),
                                         "--content",    (folder_ / "content").string(),
                                         "--port-file",  portFile_.string(),
                                         "--watch-stdin"};
  pid_ = Spawn(executable_, args, ends[0], folder_ / "tuvex-server.log");
  close(ends[0]);
  // On a restart the previous pipe is still open here. The new end is stored before the pid is
  // checked, so Stop can close it even when the spawn failed.
  if (lifeline_ >= 0) close(lifeline_);
  lifeline_ = ends[1];
  if (pid_ <= 0) return false;
  // Written before the waits, so a game that dies during startup still leaves the pid for the next
  // StopLeftover.
  std::ofstream(pidFile_, std::ios::trunc) << pid_ << "\n";
  // One deadline covers both waits: if the port takes 4 of the 15 seconds, the answer has 11 left.
  const auto deadline = SteadyClock::now() + START_PATIENCE;
  const int announced = AwaitPort(deadline);
  if (announced == 0) return false;
  port_ = announced;
  return !askTime || AwaitAnswer(deadline);
}

void EmbeddedServer::StopLeftover() const {
  std::ifstream in(pidFile_);
  std::string text;
  std::getline(in, text);
  const auto pid = platform::StrictNumber::Parse<pid_t>(platform::AsciiText::TrimBlanks(text));
  // kill treats 0 and negative numbers as process groups, and 1 is the init process, so none of
  // these may reach it.
  if (!pid || *pid <= 1 || *pid == getpid()) return;
  // Only a tuvex-server on this very database: the number may have been given to another process since.
  const std::string db = "--db" + std::string(1, '\0') + (folder_ / "tuvex-server.sqlite").string() + '\0';
  // The NULs around the path make it match as a whole argument, not as the start of a longer one.
  // A process that is gone has an empty command line and ends here too.
  if (CommandLineOf(*pid).find(db) == std::string::npos) return;
  platform::LogWarning("stopping a tuvex-server (pid {}) that an earlier run left on this data folder", *pid);
  kill(*pid, SIGTERM);
  const auto deadline = SteadyClock::now() + STOP_PATIENCE;
  while (!IsGone(*pid) && SteadyClock::now() < deadline) {
    // An ended but unreaped child still answers signal 0 and would hold up the loop. For a process
    // that is not our child the call just fails.
    waitpid(*pid, nullptr, WNOHANG);
    std::this_thread::sleep_for(POLL);
  }
  if (!IsGone(*pid)) {
    kill(*pid, SIGKILL);
    waitpid(*pid, nullptr, WNOHANG);
  }
}

bool EmbeddedServer::KeepRunning() {
  if (gaveUp_) return false;
  if (!HasEnded()) return true;
  // restarts_ is not reset after a successful restart, so the limit holds for the object's whole
  // life: the sixth ending gives up.
  if (restarts_ >= MAX_RESTARTS) {
    platform::LogError("the local tuvex-server ended again after {} restarts; the game goes on without it", restarts_);
    gaveUp_ = true;
    return false;
  }
  ++restarts_;
  platform::LogWarning("the local tuvex-server has ended; starting it again on 127.0.0.1:{} (restart {} of {})", port_,
                       restarts_, MAX_RESTARTS);
  // The game's addresses point at this port: the new server must take the same one. Its port file
  // is written once it listens; asking it the time here would pump the game's own requests
  // in the middle of a frame.
  if (!Launch(port_, false)) {
    platform::LogError("the local tuvex-server did not come back (see {}); the game goes on without it",
                       (folder_ / "tuvex-server.log").string());
    // Launch may have failed with the child alive but silent, so it is stopped here.
    Stop();
    gaveUp_ = true;
    return false;
  }
  platform::Log("local tuvex-server (pid {}) answers on 127.0.0.1:{} again", pid_, port_);
  return true;
}

EmbeddedServer::~EmbeddedServer() { Stop(); }

bool EmbeddedServer::HasEnded() {
  if (pid_ <= 0) return true;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, WNOHANG);
  if (done == 0) return false;
  // ECHILD means there is no such child left to wait for, which counts as ended. Other errors
  // leave pid_ alone and report it as running.
  if (done == pid_ || (done < 0 && errno == ECHILD)) pid_ = -1;
  return pid_ <= 0;
}

int EmbeddedServer::AwaitPort(SteadyClock::time_point deadline) {
  while (SteadyClock::now() < deadline) {
    // A server that dies at startup fails the launch at once instead of using up the whole
    // deadline.
    if (HasEnded()) return 0;
    if (auto port = ReadPort(portFile_)) return *port;
    std::this_thread::sleep_for(POLL);
  }
  return 0;
}

bool EmbeddedServer::AwaitAnswer(SteadyClock::time_point deadline) const {
  const std::string base = platform::Settings::GetString(BASE_KEY);
  const auto url = Moved(base, OriginOf(base), LocalOrigin(port_));
  if (!url) return false;
  auto request = platform::Http::Get(*url + (url->ends_with('/') ? "" : "/") + "time_get.php");
  while (!request->IsDone() && SteadyClock::now() < deadline) platform::Http::Pump(platform::Http::MAX_PUMP_BLOCK_MS);
  const bool answered = request->IsDone() && request->Success();
  request->Dispose();
  return answered;
}

void EmbeddedServer::PointSettingsHere() const {
  const std::string base = platform::Settings::GetString(BASE_KEY);
  // Taken before the loop, because the first key it overrides is the base address itself.
  const std::string origin(OriginOf(base));
  const std::string here = LocalOrigin(port_);
  for (std::string_view key : ADDRESS_KEYS) {
    if (platform::Settings::SourceOf(key) != platform::Settings::Source::FIRST_FILE) continue;
    if (auto moved = Moved(platform::Settings::GetString(key), origin, here)) platform::Settings::Override(key, *moved);
  }
}

void EmbeddedServer::Stop() {
  std::error_code ec;
  // Covers a child that ended by itself as well as a repeated call, such as the destructor's after
  // KeepRunning has given up.
  if (HasEnded()) {
    if (lifeline_ >= 0) close(lifeline_);
    lifeline_ = -1;
    fs::remove(pidFile_, ec);
    return;
  }
  platform::Http::Shutdown();
  kill(pid_, SIGTERM);
  const auto deadline = SteadyClock::now() + STOP_PATIENCE;
  while (!HasEnded() && SteadyClock::now() < deadline) std::this_thread::sleep_for(POLL);
  if (!HasEnded()) {
    platform::LogWarning("the local tuvex-server did not stop in time: killed");
    kill(pid_, SIGKILL);
    // SIGKILL cannot be caught, so this wait may block; it reaps the child.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  if (lifeline_ >= 0) close(lifeline_);
  lifeline_ = -1;
  fs::remove(portFile_, ec);
  fs::remove(pidFile_, ec);
  platform::Log("local tuvex-server stopped");
}

}  // namespace tuvex
