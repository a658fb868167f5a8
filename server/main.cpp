// tuvex-server: the local game server, or one of its operator subcommands.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <atomic>
#include <iostream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "server/AtomicFile.h"
#include "server/BundlePublisher.h"
#include "server/GamePages.h"
#include "server/GameServer.h"
#include "server/OperatorCommands.h"
#include "server/ServerCommandLine.h"
#include "server/SqliteServerStore.h"

namespace {

namespace fs = std::filesystem;
using namespace tuvex::server;

bool PrepareFolder(const fs::path& dir) {
  if (dir.empty()) return true;
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return true;
  return platform::EnsurePrivateDir(dir);
}

// Waits for SIGTERM or SIGINT (blocked in every thread) and stops the server; a SIGUSR1 from
// main ends the wait when the server stopped on its own.
void WaitForStopSignal(GameServer& server, std::atomic<bool>& stopped) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGUSR1);
  int received = 0;
  sigwait(&signals, &received);
  if (received != SIGUSR1) platform::Log("stopping on signal {}", received);
  stopped = true;
  server.Stop();
}

// Reads standard input away until it ends, then asks the waiting thread to stop the server.
void WatchStandardInput() {
  char buffer[256];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0 || (n < 0 && errno == EINTR)) continue;
    break;
  }
  platform::Log("standard input ended: the game that started this server is gone");
  kill(getpid(), SIGTERM);
}

int Serve(const ServerCommandLine& line, ServerStore& store, const ContentStore& content, ServerClock clock) {
  if (!GamePages::CipherReady()) {
    std::cerr << "tuvex-server: the string cipher's settings (cipher.key, cipher.iv) are missing or not 32 "
                 "bytes of Base64; see config/deploy.ini\n";
    return 1;
  }
  if (!content.Version()) {
    // A fresh content folder gets the shipped catalogue, so that a game can start against it.
    platform::Log("the content folder holds no bundle yet; publishing the shipped catalogue");
    const auto result = BundlePublisher::Publish(platform::ContentDir() / "catalogue", content);
    if (!result.ok) platform::LogWarning("no catalogue published: {}", result.error);
  }
  if (!ServerCommandLine::IsLoopbackHost(line.host)) {
    platform::LogWarning(
        "serving on {}, beyond this machine: the pages know no credential, so anyone who can reach "
        "it can read, claim and overwrite any account",
        line.host);
  }
  GamePages pages(store, clock, TUVEX_VERSION);
  GameServer server(pages, content, GameServer::Options{line.host, line.port, line.threads, line.logRequests});
  const int port = server.Bind();
  if (port < 0) return 1;
  if (line.portFile && !AtomicFile::Write(*line.portFile, std::to_string(port) + "\n")) return 1;
  std::cout << "listening on " << line.host << ":" << port << std::endl;
  std::atomic<bool> stopped = false;
  std::thread waiter(WaitForStopSignal, std::ref(server), std::ref(stopped));
  // Never joined: it may sit in a read for as long as the process lives.
  if (line.watchStdin) std::thread(WatchStandardInput).detach();
  server.Run();
  if (!stopped) pthread_kill(waiter.native_handle(), SIGUSR1);
  waiter.join();
  platform::Log("tuvex-server stopped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Blocked before any thread starts, so that only the waiting thread ever takes them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  std::string error;
  const auto line = ServerCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line) {
    std::cerr << "tuvex-server: " << error << "\n" << ServerCommandLine::Usage();
    return 2;
  }
  if (line->help && line->command.empty()) {
    std::cout << ServerCommandLine::Usage();
    return 0;
  }
  platform::Settings::Load();
  std::optional<ServerClock> clock = ServerClock();
  if (auto text = line->clock ? line->clock : platform::Settings::Get("server.clock"))
    clock = ServerClock::Parse(*text);
  if (!clock) {
    std::cerr << "tuvex-server: --clock takes whole seconds since 1970 or a time such as 2026-01-01T00:00:00Z\n";
    return 2;
  }
  const fs::path serverDir = platform::DataDir() / "server";
  const fs::path db = line->db.value_or(serverDir / "tuvex-server.sqlite");
  const fs::path contentDir = line->content.value_or(serverDir / "content");
  if (!PrepareFolder(db.parent_path()) || !PrepareFolder(contentDir)) {
    std::cerr << "tuvex-server: cannot make the folders for the database and the content\n";
    return 1;
  }
  auto store = SqliteServerStore::Open(db);
  if (!store) {
    std::cerr << "tuvex-server: cannot open the database " << db.string() << "\n";
    return 1;
  }
  const ContentStore content(contentDir);
  if (!line->command.empty()) {
    OperatorCommands commands(*store, content, *clock, std::cout, std::cerr);
    return commands.Run(line->command);
  }
  return Serve(*line, *store, content, *clock);
}
