// Another device takes the player's account while the game runs: tuvex-server of the test's own,
// `tuvex --headless` signed in, which continues a career stored on this device, and meanwhile
// an upload from a second device, which makes that device the account's. The game's next device
// check hears the other device named: play stops on the lost-connection screen, whose restart
// runs start-up anew and brings the game back to the main menu.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "data/util/Helper.h"
#include "platform/codecs/Crypto.h"
#include "platform/system/Settings.h"
#include "support/local_game.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* ACCOUNT = "G:3100";
constexpr const char* OTHER_DEVICE = "second-device-0001";

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Waits (real time) until the file holds the text `times` times; false when it never does.
bool WaitForText(const fs::path& file, const std::string& text, std::size_t times, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (Count(ReadWholeFile(file), text) >= times) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(LostConnectionTest, AnotherDevicesUploadStopsPlayOnTheLostConnectionScreen) {
  TempDir home;
  LocalServer server(home.Path(), true);
  ASSERT_TRUE(server.Up()) << server.Log();
  // A career on this device, as the set-up screens leave it once its championships are chosen.
  const std::string career = "wait-until active Canvas/SafeArea/Main 60\n" + std::string(STORED_CAREER);
  const std::vector<std::string> signedIn = {std::string("TUVEX_ACCOUNT_USER_ID=") + ACCOUNT};
  const ChildResult first = server.RunGame(home / "game", career, "career", {"--fail-on-exception"}, signedIn);
  ASSERT_EQ(first.exitCode, 0) << first.output;

  const std::string shot = (home / "lost_connection.png").string();
  const std::string root = "Canvas/SafeArea/GameCenter";
  const std::string script =
      "wait-until active Canvas/SafeArea/Main 60\n"
      "assert-screen Main\n"
      // Entering the career starts the device check: six seconds on, then every 66 s.
      "tap Canvas/SafeArea/Main/Continue\n"
      "frames 2\n"
      "assert-screen MainCalendar\n"
      "wait-until active " +
      root +
      " 300\n"
      "assert-screen GameCenter\n"
      "assert-text " +
      root +
      "/Box/Reconnect Lost connection to server. Please restart your game.\n"
      "assert-log another device saved this account last: play stops here\n"
      "assert-inactive Canvas/SafeArea/Main\n"
      // The back key does not lead back into the game.
      "back\n"
      "advance 1\n"
      "assert-screen GameCenter\n"
      "screenshot " +
      shot +
      "\n"
      "tap " +
      root +
      "/Box/Restart\n"
      "frames 2\n"
      "assert-screen Loading\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "assert-screen Main\n";
  std::future<ChildResult> game = std::async(std::launch::async, [&] {
    return server.RunGame(home / "game", script, "game", {"--fail-on-exception"}, signedIn);
  });

  // Once the game's own account check is behind it, the second device's rival-federation upload
  // makes the account.
  const bool onMenu = WaitForText(home / "game" / "tuvex.log", "Loading bar at 1", 2, std::chrono::seconds(120));
  if (onMenu) {
    platform::Settings::Override("cipher.key", server.Key());
    platform::Settings::Override("cipher.iv", server.Iv());
    Helper::ReloadCipherSettings();
    httplib::Client client("127.0.0.1", server.Port());
    const httplib::Params form = {{"PlayerID", ACCOUNT},
                                  {"SupportID", platform::Crypto::Md5Hex(ACCOUNT)},
                                  {"Fed1DraftCards", Helper::Encrypt("226,227")},
                                  {"Fed2DraftCards", Helper::Encrypt("7,8")},
                                  {"Fed3DraftCards", Helper::Encrypt("")},
                                  {"Power", "3"},
                                  {"LastDevice", OTHER_DEVICE}};
    const auto answer = client.Post("/Tuvex/player_feds.php", form);
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "ok");
  }
  const ChildResult run = game.get();
  // A run that did not end in time has its output only in its file.
  const std::string output = ReadWholeFile(home / "game.out");
  ASSERT_TRUE(onMenu) << output;
  ASSERT_EQ(run.exitCode, 0) << output;
  server.Stop();

  // After the restart this device asked for the account again and was given it.
  const std::string log = server.Log();
  EXPECT_NE(log.find("POST /Tuvex/player_get.php 200"), std::string::npos) << log;

  ExpectLikeReference(shot, SCREENS_DIR / "ref_lost_connection.png", std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr,
                      "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
