#pragma once
// The game executable against a tuvex-server of the test's own: the server on a free loopback
// port with a fresh database and content folder and a fresh cipher pair, and the game run
// headless to the end of a script, pointed at that server by its environment (so it starts no
// server of its own). The end-to-end tests and the start-up benchmark use it. A program that
// uses it defines TUVEX_SERVER_BINARY and TUVEX_GAME_BINARY as the built executables.
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/util/Helper.h"
#include "support/child_process.h"
#include "support/server_process.h"

namespace tuvex::test {

// One carousel's choice: a slow swipe of dx units across its strip (one card is 680), the slide
// to the nearest card, then CHOOSE and YES.
inline std::string CarouselChoice(const std::string& screen, int dx) {
  const std::string at = "Canvas/SafeArea/" + screen;
  std::string lines = "advance 0.5\n";
  if (dx != 0) lines += "drag " + at + "/Strip " + std::to_string(dx) + " 0 1\nadvance 1.5\n";
  return lines + "tap " + at + "/Choose\nframes 1\ntap " + at + "/Verify/Box/Yes\nframes 2\n";
}

// Script lines that leave the store as the later screens do once a career's set-up has reached its
// two championships, so that the next run's CONTINUE leads into the calendar. A stored career
// is a player's past the tutorial, so the tutorial is stored complete too.
inline constexpr const char* STORED_CAREER =
    "set-store IsTutorialComplete bool true\n"
    "set-store IsGameStarted bool true\n"
    "set-store ChampOneType int 2\n"
    "set-store ChampTwoType int 0\n"
    "frames 2\n";

// A new career's set-up by taps, from the main menu of a fresh data folder (or any menu that offers
// New Game without asking) to the championship set-up: New Game, then a swipe and a confirmed
// choice on each carousel. It leaves federation 1, colour scheme 3, commissioner 1 and the
// classic mode chosen (modeDx -680 swipes to the monthly-program mode instead).
inline std::string RoadToChampSelect(int modeDx = 0) {
  return "frames 1\n"
         "wait-until active Canvas/SafeArea/Main 60\n"
         "tap Canvas/SafeArea/Main/NewGame\n"
         "frames 2\n"
         "assert-screen FedSelect\n" +
         std::string(CarouselChoice("FedSelect", -680)) + "assert-screen SchemeSelect\n" +
         CarouselChoice("SchemeSelect", -1360) + "assert-screen CommishSelect\n" +
         CarouselChoice("CommishSelect", -680) + "assert-screen Modes\n" + CarouselChoice("Modes", modeDx);
}

// The same choices from the New Game+ question of a menu with a stored career.
inline std::string RoadFromNewGamePlus() {
  return "frames 1\n"
         "wait-until active Canvas/SafeArea/Main 60\n"
         "tap Canvas/SafeArea/Main/NewGamePlus\n"
         "frames 1\n"
         "tap Canvas/SafeArea/Main/Confirmation/Box/Yes\n"
         "frames 2\n"
         "assert-screen FedSelect\n" +
         CarouselChoice("FedSelect", -680) + "assert-screen SchemeSelect\n" + CarouselChoice("SchemeSelect", -1360) +
         "assert-screen CommishSelect\n" + CarouselChoice("CommishSelect", -680) + "assert-screen Modes\n" +
         CarouselChoice("Modes", 0);
}

// On from the championship set-up that RoadToChampSelect reaches: its automatic holders confirmed,
// which opens the calendar of the new career.
inline std::string RoadToCalendar(int modeDx = 0) {
  return RoadToChampSelect(modeDx) +
         "assert-screen ChampSelect\n"
         "tap Canvas/SafeArea/ChampSelect/Confirm\n"
         "frames 1\n"
         "tap Canvas/SafeArea/ChampSelect/VerifyTextFast(Clone)/Box/Yes\n"
         "frames 2\n"
         "assert-screen MainCalendar\n";
}

// Into the federation menu of a stored career: CONTINUE leads to the calendar, and its FED control
// to the menu.
inline std::string RoadToFedMenu() {
  return "frames 1\n"
         "wait-until active Canvas/SafeArea/Main 60\n"
         "tap Canvas/SafeArea/Main/Continue\n"
         "frames 2\n"
         "assert-screen MainCalendar\n"
         "tap Canvas/SafeArea/MainCalendar/Fed\n"
         "frames 2\n";
}

class LocalServer {
 public:
  // logRequests: the server logs one line per request, read back with Log().
  // clock: an instant the server's clock stands at ("2026-06-01T12:00:00Z"), for runs whose
  // pictures show the server's time; the real clock when empty.
  LocalServer(const std::filesystem::path& home, bool logRequests, const std::string& clock = "") : home_(home) {
    Helper::GenerateKeyIV(key_, iv_);
    std::vector<std::string> args = {"--port",      "0",
                                     "--port-file", (home / "server.port").string(),
                                     "--db",        (home / "server.sqlite").string(),
                                     "--content",   (home / "server-content").string()};
    if (logRequests) args.push_back("--log-requests");
    if (!clock.empty()) args.insert(args.end(), {"--clock", clock});
    process_ = std::make_unique<ServerProcess>(args, home, "server", key_.c_str(), iv_.c_str(), true);
    if (process_->Started()) port_ = ServerProcess::WaitForPort(home / "server.port");
  }
  ~LocalServer() { Stop(); }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  bool Up() const { return port_ > 0; }
  int Port() const { return port_; }
  // The server's address for a page folder ("Tuvex", "Tuvex54"...), with its closing slash.
  std::string Url(const std::string& folder) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + folder + "/";
  }
  // The cipher pair the server was given.
  const std::string& Key() const { return key_; }
  const std::string& Iv() const { return iv_; }
  std::string Log() const { return process_->Log(); }

  // SIGTERM, and the wait for its end; the log is complete afterwards.
  void Stop() {
    if (stopped_ || !process_->Started()) return;
    stopped_ = true;
    process_->Signal(SIGTERM);
    process_->Wait();
  }

  // Runs an operator command of the server ("set-version", "9.0") on its database; true when it
  // succeeded.
  bool Operator(std::vector<std::string> words) const {
    words.insert(words.begin(),
                 {"--db", (home_ / "server.sqlite").string(), "--content", (home_ / "server-content").string()});
    ServerProcess command(words, home_, "operator", key_.c_str(), iv_.c_str());
    return command.Wait() == 0;
  }

  // The game's environment: none of the caller's own settings, folders or locale (so its texts
  // read the same on every machine), the server's four addresses and its cipher pair.
  std::vector<std::string> GameEnvironment() const {
    std::vector<std::string> env = EnvironmentWithout({"TUVEX_", "XDG_", "LC_", "LANG="});
    env.push_back("XDG_CONFIG_HOME=" + (home_ / "config").string());
    env.push_back("XDG_DATA_HOME=" + (home_ / "data").string());
    if (const char* content = std::getenv("TUVEX_CONTENT_DIR"))
      env.push_back(std::string("TUVEX_CONTENT_DIR=") + content);
    env.push_back("TUVEX_SERVER_BASE_URL=" + Url("Tuvex"));
    env.push_back("TUVEX_SERVER_FIRST_SIBLING_URL=" + Url("Pellor"));
    env.push_back("TUVEX_SERVER_SECOND_SIBLING_URL=" + Url("Quenby"));
    env.push_back("TUVEX_SERVER_CONTENT_URL=" + Url("Tuvex54"));
    env.push_back("TUVEX_CIPHER_KEY=" + key_);
    env.push_back("TUVEX_CIPHER_IV=" + iv_);
    return env;
  }

  // Runs tuvex --headless from dataDir (its store there too) to the end of script, with the
  // further options and environment entries ("TUVEX_ACCOUNT_USER_ID=..."); its output goes to
  // home/name.out.
  ChildResult RunGame(const std::filesystem::path& dataDir, const std::string& script, const std::string& name,
                      const std::vector<std::string>& options = {}, const std::vector<std::string>& env = {}) const {
    const std::filesystem::path scriptFile = home_ / (name + ".script");
    std::ofstream(scriptFile) << script;
    std::vector<std::string> args = {TUVEX_GAME_BINARY, "--headless", "--data-dir",
                                     dataDir.string(),  "--script",   scriptFile.string()};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<std::string> environment = GameEnvironment();
    environment.insert(environment.end(), env.begin(), env.end());
    return RunToEnd(args, environment, home_ / (name + ".out"));
  }

 private:
  std::filesystem::path home_;
  std::string key_;
  std::string iv_;
  std::unique_ptr<ServerProcess> process_;
  int port_ = 0;
  bool stopped_ = false;
};

}  // namespace tuvex::test
