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

extern char** environ;

namespace tuvex {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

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

bool IsLoopback(std::string_view host) {
  if (host == "localhost") return true;
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    in6_addr v6{};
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
  if (!port || *port <= 0 || *port > 65535) return std::nullopt;
  return port;
}

// The child's standard streams: nothing in, both outs into the server's log file.
bool PrepareStreams(posix_spawn_file_actions_t& actions, const fs::path& logFile) {
  return posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
         posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                          0600) == 0 &&
         posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0;
}

pid_t Spawn(const fs::path& executable, const std::vector<std::string>& args, const fs::path& logFile) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(executable.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  pid_t pid = -1;
  int error = PrepareStreams(actions, logFile) ? 0 : -1;
  if (error == 0) error = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    platform::LogError("cannot start {}: {}", executable.string(), error > 0 ? std::strerror(error) : "stream setup");
    return -1;
  }
  return pid;
}

}  // namespace

bool EmbeddedServer::IsWanted() {
  if (platform::Settings::SourceOf(BASE_KEY) != platform::Settings::Source::FIRST_FILE) return false;
  const std::string base = platform::Settings::GetString(BASE_KEY);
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
  if (!fs::is_regular_file(executable, ec) || access(executable.c_str(), X_OK) != 0) {
    platform::LogError("no tuvex-server beside the game ({}): the game server is not started", executable.string());
    return nullptr;
  }
  if (!platform::EnsurePrivateDir(folder)) return nullptr;
  const fs::path portFile = folder / "tuvex-server.port";
  fs::remove(portFile, ec);
  const std::vector<std::string> args = {"--port",      "0",
                                         "--host",      "127.0.0.1",
                                         "--db",        (folder / "tuvex-server.sqlite").string(),
                                         "--content",   (folder / "content").string(),
                                         "--port-file", portFile.string()};
  const pid_t pid = Spawn(executable, args, folder / "tuvex-server.log");
  if (pid <= 0) return nullptr;

  std::unique_ptr<EmbeddedServer> server(new EmbeddedServer(pid, portFile));
  const auto deadline = SteadyClock::now() + START_PATIENCE;
  server->port_ = server->AwaitPort(deadline);
  if (server->port_ == 0 || !server->AwaitAnswer(deadline)) {
    platform::LogError("the local tuvex-server did not come up (see {}); the game goes on without it",
                       (folder / "tuvex-server.log").string());
    return nullptr;  // the destructor stops what did start
  }
  server->PointSettingsHere();
  platform::Log("local tuvex-server (pid {}) answers on 127.0.0.1:{}", pid, server->port_);
  return server;
}

EmbeddedServer::~EmbeddedServer() { Stop(); }

bool EmbeddedServer::HasEnded() {
  if (pid_ <= 0) return true;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, WNOHANG);
  if (done == 0) return false;
  if (done == pid_ || (done < 0 && errno == ECHILD)) pid_ = -1;
  return pid_ <= 0;
}

int EmbeddedServer::AwaitPort(SteadyClock::time_point deadline) {
  while (SteadyClock::now() < deadline) {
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
  const std::string origin(OriginOf(base));
  const std::string here = LocalOrigin(port_);
  for (std::string_view key : ADDRESS_KEYS) {
    if (platform::Settings::SourceOf(key) != platform::Settings::Source::FIRST_FILE) continue;
    if (auto moved = Moved(platform::Settings::GetString(key), origin, here)) platform::Settings::Override(key, *moved);
  }
}

void EmbeddedServer::Stop() {
  if (HasEnded()) return;
  platform::Http::Shutdown();
  kill(pid_, SIGTERM);
  const auto deadline = SteadyClock::now() + STOP_PATIENCE;
  while (!HasEnded() && SteadyClock::now() < deadline) std::this_thread::sleep_for(POLL);
  if (!HasEnded()) {
    platform::LogWarning("the local tuvex-server did not stop in time: killed");
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  std::error_code ec;
  fs::remove(portFile_, ec);
  platform::Log("local tuvex-server stopped");
}

}  // namespace tuvex
