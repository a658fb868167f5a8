// The operator's subcommands against a store and content folder of their own, and what the
// pages then serve from what they wrote.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "server/OperatorCommands.h"
#include "support/server_fixture.h"

namespace {

using namespace tuvex::test;
using tuvex::Helper;
using tuvex::server::OperatorCommands;

class OperatorCommandsTest : public ServerFixture {
 protected:
  int Run(std::vector<std::string> words) {
    out.str({});
    err.str({});
    OperatorCommands commands(*store, *content, tuvex::server::ServerClock::Pinned(TEST_TIME), out, err);
    return commands.Run(words);
  }

  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(OperatorCommandsTest, EveryCommandExplainsItself) {
  const std::vector<std::vector<std::string>> helps = {
      {"inbox", "add", "--help"},
      {"inbox", "remove", "--help"},
      {"inbox", "list", "--help"},
      {"promo", "add", "--help"},
      {"promo", "remove", "--help"},
      {"promo", "list", "--help"},
      {"publish", "--help"},
      {"set-version", "--help"},
      {"seed-sibling", "--help"},
      {"seed-sibling", "pellor", "--help"},
      {"seed-sibling", "quenby", "--help"},
  };
  for (const auto& words : helps) {
    EXPECT_EQ(Run(words), 0) << words[0];
    EXPECT_EQ(out.str().rfind("usage: tuvex-server " + words[0], 0), 0u) << out.str();
  }
  EXPECT_EQ(Run({"inbox"}), 2);
  EXPECT_EQ(Run({"inbox", "add", "--header", "only a header"}), 2);
  EXPECT_EQ(Run({"promo", "add"}), 2);
  EXPECT_EQ(Run({"set-version", "1.x"}), 2);
  EXPECT_EQ(Run({"frobnicate"}), 2);
}

TEST_F(OperatorCommandsTest, InboxMessagesAreAddedListedServedAndRemoved) {
  ASSERT_EQ(
      Run({"inbox", "add", "--header", "Welcome", "--message", "Hi|there", "--cash", "15000", "--cards", "13,24"}), 0)
      << err.str();
  EXPECT_EQ(out.str(), "inbox message " + std::to_string(TEST_TIME) + " added\n");
  ASSERT_EQ(Run({"inbox", "add", "--header", "Later", "--message", "Again", "--date", "soon", "--id", "7"}), 0);
  EXPECT_EQ(Run({"inbox", "add", "--header", "Again", "--message", "x", "--id", "7"}), 1);
  EXPECT_EQ(Run({"inbox", "add", "--header", "Bad", "--message", "x", "--cards", "1,,2"}), 2);
  EXPECT_EQ(Run({"inbox", "add", "--header", "Bad", "--message", "x", "--cash", "-5"}), 2);

  ASSERT_EQ(Run({"inbox", "list"}), 0);
  EXPECT_EQ(out.str(),
            "7\tsoon\tLater\t0/0/0\t\n" + std::to_string(TEST_TIME) + "\t1/1/2026\tWelcome\t15000/0/0\t13,24\n");
  const auto inbox = platform::Json::Parse(Get("/Tuvex/inbox_new.php").body);
  ASSERT_TRUE(inbox && inbox->size() == 2);
  EXPECT_EQ((*inbox)[1]["Message"], "Hi|there");

  EXPECT_EQ(Run({"inbox", "remove", "7"}), 0);
  EXPECT_EQ(Run({"inbox", "remove", "7"}), 1);
  EXPECT_EQ(platform::Json::Parse(Get("/Tuvex/inbox_new.php").body)->size(), 1u);
}

TEST_F(OperatorCommandsTest, PromoCodesAreListedRedeemedAndRemoved) {
  EXPECT_EQ(Run({"promo", "add", "summer26", "--slot", "2"}), 0) << err.str();
  EXPECT_EQ(out.str(), "promo code SUMMER26 listed in slot 2\n");
  EXPECT_EQ(Run({"promo", "add", "OTHER", "--slot", "2"}), 1);
  EXPECT_EQ(Run({"promo", "add", "GIFTED", "--slot", "1", "--cash", "5"}), 2);
  EXPECT_EQ(Run({"promo", "add", "SIXTH", "--slot", "6"}), 2);
  EXPECT_EQ(Run({"promo", "add", "BAD-CODE"}), 2);
  EXPECT_EQ(Run({"promo", "add", "BIGGIFT", "--cash", "50000", "--token", "2", "--cards", "507", "--uses", "0"}), 0);
  EXPECT_EQ(Helper::Decrypt(Get("/Tuvex/cheat_get.php").body), "unlisted,SUMMER26");

  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(platform::Json::Text(Record(Post("redeem.php", {{"email", "biggift"}})), "Redeemed"), "0");
  }
  ASSERT_EQ(Run({"promo", "list"}), 0);
  EXPECT_EQ(out.str(), "SUMMER26\tslot 2\nBIGGIFT\tcash 50000 token 2 gimmick 0 cards 507\tused 3 of no limit\n");

  EXPECT_EQ(Run({"promo", "remove", "biggift"}), 0);
  EXPECT_EQ(Run({"promo", "remove", "BIGGIFT"}), 1);
  EXPECT_EQ(Post("redeem.php", {{"email", "BIGGIFT"}}).body, "null");
}

TEST_F(OperatorCommandsTest, VersionAndPublishChangeWhatTheGameIsTold) {
  EXPECT_EQ(Run({"set-version", "1.5.0"}), 0);
  EXPECT_EQ(Get("/Tuvex/gameversion.php").body, "1.5.0");

  std::filesystem::create_directories(dir / "catalogue");
  std::ofstream(dir / "catalogue" / "teams.xml") << "<teams/>";
  EXPECT_EQ(Run({"publish", "--from", (dir / "catalogue").string()}), 0) << err.str();
  EXPECT_EQ(out.str(), "published content version 1 (1 files)\n");
  EXPECT_EQ(Run({"publish", "--from", (dir / "nothing-here").string()}), 1);
  EXPECT_EQ(Get("/Tuvex54/iOS/data.manifest").body, "1");
}

TEST_F(OperatorCommandsTest, SiblingSavesAreSeededAndServed) {
  const auto file = dir / "pellor.json";
  std::ofstream(file) << R"({"Cards": "1,2,3", "Cash": 900, "Teams": null, "Achievements": "a=1"})";
  ASSERT_EQ(Run({"seed-sibling", "pellor", "--player", PLAYER, "--file", file.string(), "--plain"}), 0) << err.str();
  EXPECT_EQ(out.str().find(PLAYER), std::string::npos);
  EXPECT_EQ(PostRaw("/Pellor/player_check.php", std::string("PlayerID=") + PLAYER).body, "1");
  const auto record = Record(PostRaw("/Pellor/player_get_tuvex.php", std::string("PlayerID=") + PLAYER));
  EXPECT_EQ(Helper::Decrypt(platform::Json::Text(record, "Cards")), "1,2,3");
  EXPECT_EQ(Helper::Decrypt(platform::Json::Text(record, "Cash")), "900");
  EXPECT_EQ(platform::Json::Text(record, "Teams"), "null");
  EXPECT_EQ(
      tuvex::StringZipExtensions::DecompressToString(Helper::Decrypt(platform::Json::Text(record, "Achievements"))),
      "a=1");

  // Without --plain the values are kept as given.
  ASSERT_EQ(Run({"seed-sibling", "pellor", "--player", "other", "--file", file.string()}), 0);
  EXPECT_EQ(platform::Json::Text(Record(PostRaw("/Pellor/player_get_tuvex.php", "PlayerID=other")), "Cards"), "1,2,3");
  std::ofstream(file) << R"(["not", "an", "object"])";
  EXPECT_EQ(Run({"seed-sibling", "pellor", "--player", PLAYER, "--file", file.string()}), 1);

  ASSERT_EQ(Run({"seed-sibling", "quenby", "--player", PLAYER, "--cards", "80,81"}), 0);
  EXPECT_EQ(Helper::Decrypt(PostRaw("/Quenby/player_80_cards.php", std::string("PlayerID=") + PLAYER).body), "80,81");
  EXPECT_EQ(Run({"seed-sibling", "quenby", "--player", PLAYER, "--cards", "80,x"}), 2);
}

}  // namespace
