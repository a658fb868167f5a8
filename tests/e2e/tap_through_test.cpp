// A player's walk through the shell by taps alone, the game executable headless against a
// tuvex-server of the test's own (a free loopback port, a fresh database), from a fresh data
// folder: the main menu's settings and credits (each left by the phone's back key) and the
// support page; then, with a career stored, Continue into the calendar, the inbox from the
// currency bar, a message with gifts opened by a tap, and Back twice up the road. The screen is
// asserted after every step. The message's gifts are paid once, its read key is stored and the
// shop upload that carries the read flag reaches the server.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/util/Helper.h"
#include "platform/system/Settings.h"
#include "support/local_game.h"
#include "support/stored_career.h"
#include "support/server_db.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* ACCOUNT = "TUVEX_ACCOUNT_USER_ID=G:3070";
constexpr const char* MESSAGE_ID = "1800000100";
constexpr const char* MENU = "Canvas/SafeArea/Main/";
constexpr const char* ROW = "Canvas/SafeArea/Inbox/List/Viewport/Content/Mail0";

// The values "dump-store KEY" printed for key, in the order printed.
std::vector<std::string> Dumped(const std::string& output, const std::string& key) {
  std::vector<std::string> values;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::string head = key + " string ";
    if (line.rfind(head, 0) == 0) values.push_back(line.substr(head.size()));
  }
  return values;
}

// One stored field of the server's records, the most recent upload's.
std::string StoredField(const fs::path& db, const std::string& name) {
  const auto rows = Query(db, "SELECT value FROM record_fields WHERE name = ?", {name});
  return rows.empty() ? std::string() : rows.front().front();
}

class TapThroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Up()) << "tuvex-server did not come up\n" << server.Log();
    // The test reads the game's enciphered values with the pair the game and server were given.
    platform::Settings::Override("cipher.key", server.Key());
    platform::Settings::Override("cipher.iv", server.Iv());
    Helper::ReloadCipherSettings();
  }
  ChildResult RunGame(const std::string& script, const std::string& name) const {
    return server.RunGame(home / "game", script, name, {"--fail-on-exception", "--seed", "30"}, {ACCOUNT});
  }

  TempDir home;
  LocalServer server{home.Path(), true};
};

TEST_F(TapThroughTest, MenuSettingsCreditsSupportThenACareersInboxAndBackUpTheRoad) {
  ASSERT_TRUE(server.Operator({"inbox", "add", "--header", "A gift from the office", "--message", "Thanks for playing!",
                               "--cash", "2500", "--token", "3", "--id", MESSAGE_ID}));
  const std::string first = std::string(
                                "frames 1\n"
                                "wait-until active Canvas/SafeArea/Main 60\n"
                                "assert-screen Main\n"
                                "tap ") +
                            MENU +
                            "SettingsButton\n"
                            "assert-active Canvas/SafeArea/Songs/Settings\n"
                            "back\nframes 1\n"
                            "assert-inactive Canvas/SafeArea/Songs/Settings\n"
                            "assert-screen Main\n"
                            "tap " +
                            MENU +
                            "CreditsButton\nframes 1\n"
                            "assert-active Canvas/SafeArea/Credits(Clone)\n"
                            "assert-inactive Canvas/SafeArea/Main\n"
                            "back\nframes 2\n"
                            "assert-screen Main\n"
                            "assert-active Canvas/SafeArea/Main\n"
                            "tap " +
                            MENU +
                            "Support\nframes 2\n"
                            "assert-active Canvas/SafeArea/Support(Clone)\n"
                            "back\nframes 2\n"
                            "assert-screen Main\n" +
                            std::string(STORED_CAREER);
  // A player past the tutorial (its own test plays the new player's first start).
  StorePastTutorial(home / "game", server);
  const ChildResult run1 = RunGame(first, "menu");
  ASSERT_EQ(run1.exitCode, 0) << run1.output;

  const std::string inboxKey = std::string("Inbox") + MESSAGE_ID;
  const std::string second = std::string(
                                 "frames 1\n"
                                 "wait-until active Canvas/SafeArea/Main 60\n"
                                 "wait-until net-idle 20\n"
                                 "tap ") +
                             MENU +
                             "Continue\nframes 2\n"
                             "assert-screen MainCalendar\n"
                             "tap Canvas/SafeArea/HUD/Inbox\nframes 2\n"
                             "assert-screen Inbox\n"
                             "assert-text " +
                             ROW +
                             "/Header A gift from the office\n"
                             "assert-store-missing " +
                             inboxKey +
                             "\n"
                             "dump-store CryptoCash\ndump-store CryptoTokens\n"
                             "tap " +
                             ROW +
                             "\nframes 2\n"
                             "assert-active Canvas/SafeArea/PopUp\n"
                             "assert-text-contains Canvas/SafeArea/PopUp/Box/Message Thanks for playing!\n"
                             "assert-store " +
                             inboxKey +
                             " true\n"
                             "assert-screen Inbox\n"
                             "wait-until net-idle 20\n"
                             "back\nframes 2\n"
                             "assert-inactive Canvas/SafeArea/PopUp\n"
                             "assert-screen Inbox\n"
                             "dump-store CryptoCash\ndump-store CryptoTokens\n"
                             // Opened again: the text only.
                             "tap " +
                             ROW +
                             "\nframes 2\n"
                             "assert-active Canvas/SafeArea/PopUp\n"
                             "back\nframes 2\n"
                             "assert-screen Inbox\n"
                             "dump-store CryptoCash\ndump-store CryptoTokens\n"
                             "back\nframes 2\n"
                             "assert-screen MainCalendar\n"
                             "back\nframes 2\n"
                             "assert-screen Main\n"
                             "wait-until net-idle 20\n";
  const ChildResult run2 = RunGame(second, "career");
  ASSERT_EQ(run2.exitCode, 0) << run2.output;
  const std::string log = ReadWholeFile(home.Path() / "game" / "tuvex.log");
  EXPECT_EQ(log.find("has no click handler"), std::string::npos) << "a tap landed on a dead button";

  const auto number = [](const std::string& enciphered) { return std::stol(Helper::Decrypt(enciphered)); };
  const std::vector<std::string> cash = Dumped(run2.output, "CryptoCash");
  const std::vector<std::string> tokens = Dumped(run2.output, "CryptoTokens");
  ASSERT_EQ(cash.size(), 3u) << run2.output;
  ASSERT_EQ(tokens.size(), 3u) << run2.output;
  EXPECT_EQ(number(cash[1]) - number(cash[0]), 2500);
  EXPECT_EQ(number(tokens[1]) - number(tokens[0]), 3);
  EXPECT_EQ(cash[2], cash[1]) << "the gifts are paid once";
  EXPECT_EQ(tokens[2], tokens[1]);

  server.Stop();
  EXPECT_NE(server.Log().find("POST /Tuvex/player_shop.php 200"), std::string::npos) << server.Log();
  const fs::path db = home.Path() / "server.sqlite";
  EXPECT_EQ(Helper::Decrypt(StoredField(db, "InboxesID")), MESSAGE_ID);
  EXPECT_EQ(Helper::Decrypt(StoredField(db, "Inboxes")), "1") << "the message went up as read";
  EXPECT_EQ(number(StoredField(db, "Cash")), number(cash[1])) << "the shop upload carries the paid cash";
}

}  // namespace
}  // namespace tuvex::test
