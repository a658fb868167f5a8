// The game's own server lives exactly as long as the game: it goes when the game is killed, a
// start stops the one an earlier run left on the same folder, and one that ends under a running
// game is started again on its port, a bounded number of times.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "online/EmbeddedServer.h"
#include "platform/core/Log.h"
#include "platform/system/Settings.h"
#include "support/server_fixture.h"
#include "support/server_process.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

using namespace tuvex;
using namespace tuvex::test;
using namespace std::chrono_literals;

// Never signals a pid below 1: kill(-1) would reach every process of the user.
bool IsGone(pid_t pid) { return pid <= 0 || (kill(pid, 0) != 0 && errno == ESRCH); }

void KillOne(pid_t pid) {
  if (pid > 0) kill(pid, SIGKILL);
}

// Waits for a process that is not this one's child to be gone (reaped by whoever adopted it).
bool AwaitGone(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!IsGone(pid) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
  return IsGone(pid);
}

// A child of this process, ended (and reaped) within the time.
bool AwaitChildEnd(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    // Reaped here, or already by the code under test (in this process, it is the parent too).
    const pid_t ended = waitpid(pid, nullptr, WNOHANG);
    if (ended == pid || (ended < 0 && errno == ECHILD)) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

pid_t SpawnChild(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

bool Answers(int port) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(2, 0);
  auto answer = client.Get("/Tuvex/time_get.php");
  return answer && answer->status == 200;
}

class EmbeddedServerLifetimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("TUVEX_CIPHER_KEY", TEST_KEY, 1);
    setenv("TUVEX_CIPHER_IV", TEST_IV, 1);
    std::ofstream(dir / "deploy.ini") << "[server]\nbase_url = http://127.0.0.1:8480/Tuvex/\n";
    platform::Settings::LoadFiles({dir / "deploy.ini"});
  }
  void TearDown() override {
    // Whatever a failed check left running is ended here, so that no server outlives the test.
    for (const pid_t pid : started) {
      if (pid <= 0) continue;
      if (!IsGone(pid)) KillOne(pid);
      waitpid(pid, nullptr, WNOHANG);
    }
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "TUVEX_CIPHER_KEY", "TUVEX_CIPHER_IV"}) unsetenv(name);
    platform::Settings::Clear();
    platform::Settings::Load();
  }

  std::filesystem::path Folder() const { return dir / "server"; }

  TempDir dir;
  LogCapture log;
  std::vector<pid_t> started;
};

TEST_F(EmbeddedServerLifetimeTest, TheServerGoesWhenTheGameThatStartedItIsKilled) {
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    // The game: starts its server, says which it is, and waits to be killed.
    close(report[0]);
    auto server = EmbeddedServer::Start(TUVEX_SERVER_BINARY, Folder());
    const pid_t pid = server ? server->Pid() : -1;
    [[maybe_unused]] const ssize_t n = write(report[1], &pid, sizeof pid);
    for (;;) pause();
  }
  close(report[1]);
  pid_t server = -1;
  pollfd entry{report[0], POLLIN, 0};
  if (poll(&entry, 1, 30000) == 1) {
    ASSERT_EQ(read(report[0], &server, sizeof server), ssize_t(sizeof server));
  }
  close(report[0]);
  started.push_back(server);
  KillOne(game);
  waitpid(game, nullptr, 0);
  ASSERT_GT(server, 0) << "the game's server did not start";
  EXPECT_TRUE(AwaitGone(server, 5s)) << "the server outlived the killed game";
}

TEST_F(EmbeddedServerLifetimeTest, AStartStopsTheServerAnEarlierRunLeftOnTheFolder) {
  std::filesystem::create_directories(Folder());
  const std::filesystem::path portFile = dir / "left.port";
  const pid_t left =
      SpawnChild({TUVEX_SERVER_BINARY, "--port", "0", "--port-file", portFile.string(), "--db",
                  (Folder() / "tuvex-server.sqlite").string(), "--content", (Folder() / "content").string()});
  started.push_back(left);
  ASSERT_GT(left, 0);
  ASSERT_GT(ServerProcess::WaitForPort(portFile), 0);
  // A pid file that names some other process is left alone.
  const pid_t stranger = SpawnChild({"/bin/sleep", "30"});
  started.push_back(stranger);
  std::ofstream(Folder() / "tuvex-server.pid") << stranger << "\n";
  {
    auto server = EmbeddedServer::Start(TUVEX_SERVER_BINARY, Folder());
    ASSERT_NE(server, nullptr);
    started.push_back(server->Pid());
    EXPECT_FALSE(IsGone(stranger));
    EXPECT_FALSE(AwaitChildEnd(left, 200ms));
  }
  std::ofstream(Folder() / "tuvex-server.pid") << left << "\n";
  auto server = EmbeddedServer::Start(TUVEX_SERVER_BINARY, Folder());
  ASSERT_NE(server, nullptr);
  started.push_back(server->Pid());
  EXPECT_TRUE(AwaitChildEnd(left, 1s)) << "the leftover server still runs";
  EXPECT_TRUE(log.Contains("an earlier run left on this data folder"));
  EXPECT_TRUE(Answers(server->Port()));
  EXPECT_FALSE(IsGone(stranger));
}

TEST_F(EmbeddedServerLifetimeTest, AServerThatEndsIsStartedAgainOnItsPortAsOftenAsItsLimit) {
  auto server = EmbeddedServer::Start(TUVEX_SERVER_BINARY, Folder());
  ASSERT_NE(server, nullptr);
  const int port = server->Port();
  EXPECT_TRUE(server->KeepRunning());
  EXPECT_EQ(server->Restarts(), 0);
  for (int restart = 1; restart <= EmbeddedServer::MAX_RESTARTS; ++restart) {
    const pid_t before = server->Pid();
    ASSERT_GT(before, 0) << "restart " << restart;
    started.push_back(before);
    KillOne(before);
    const auto end = std::chrono::steady_clock::now() + 5s;
    bool running = true;
    while (running && server->Pid() == before && std::chrono::steady_clock::now() < end) {
      running = server->KeepRunning();
      std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(running) << "restart " << restart;
    started.push_back(server->Pid());
    EXPECT_NE(server->Pid(), before);
    EXPECT_EQ(server->Port(), port);
    EXPECT_EQ(server->Restarts(), restart);
    EXPECT_TRUE(Answers(port)) << "restart " << restart;
  }
  EXPECT_TRUE(log.Contains("starting it again on 127.0.0.1:" + std::to_string(port)));
  ASSERT_GT(server->Pid(), 0);
  KillOne(server->Pid());
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (server->KeepRunning() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(server->KeepRunning());
  EXPECT_EQ(server->Restarts(), EmbeddedServer::MAX_RESTARTS);
  EXPECT_TRUE(log.Contains("ended again after"));
  EXPECT_FALSE(server->KeepRunning());
}

}  // namespace
