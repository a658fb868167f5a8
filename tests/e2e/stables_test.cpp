// The player's stables and the factions browser end to end, in the game executable against the
// test's own tuvex-server: a stored career entered by CONTINUE, the calendar's control opens the
// Factions screen, team 1 is named and coloured (free), a member is added through the picker and
// locked in, the team is renamed for $ 500, team 3 unlocked with a token and its fourth slot
// bought, a member dragged down a row, the pages run past team 9 into the browser and a member's
// card opens from it. A restart finds it all, and the server holds the teams as the game saved them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "support/card_picking.h"
#include "support/played_month.h"
#include "support/pixels.h"
#include "support/server_db.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* FACTIONS = "Canvas/SafeArea/Factions/";
constexpr const char* STABLES = "Canvas/SafeArea/Factions/Stables/";
constexpr int32_t CASH = 50500;
constexpr int VISIBLE_CELLS = 3;

class StablesEndToEndTest : public PlayedMonthFixture {
 protected:
  StablesEndToEndTest() : PlayedMonthFixture("G:6363", "63") {}
  fs::path Store() const { return home.Path() / "game/store.sqlite"; }

  static std::string Tap(const std::string& path, const std::string& then = "frames 2") {
    return "tap \"" + path + "\"\n" + then + "\n";
  }
  static std::string Row(int slot) { return std::string(STABLES) + "Members/Member" + std::to_string(slot) + "/Slot"; }
  static std::string Times(int n, const std::string& lines) {
    std::string out;
    for (int k = 0; k < n; ++k) out += lines;
    return out;
  }

  // Where an owned wrestler is in the browser: the faction's page (from 0) and its cell, among
  // the first cells, which the list shows without scrolling.
  struct Member {
    int page = -1;
    int cell = -1;
  };
  Member OwnedFactionMember(PlayerController& player) const {
    const auto& factions = DataLoader::Instance().factions;
    for (int p = 0; p < static_cast<int>(factions.size()); ++p) {
      const auto members = player.GetFactionWrestlers(std::to_string(factions[static_cast<std::size_t>(p)].id));
      for (int c = 0; c < static_cast<int>(members.size()) && c < VISIBLE_CELLS; ++c)
        if (player.IsOwned(members[static_cast<std::size_t>(c)]->id)) return {p, c};
    }
    return {};
  }
};

TEST_F(StablesEndToEndTest, TeamsAreFormedByTapsAndKept) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  Member member;
  std::string firstName;
  ChangeStoredCareer(Store(), [&](PlayerController& player) {
    player.SetCash(CASH);
    player.SetTokens(1);
    member = OwnedFactionMember(player);
    const auto& names = DataLoader::Instance().factionNames;
    if (!names.empty()) firstName = names[0];
  });
  ASSERT_GE(member.page, 0) << "a new career owns a faction member";
  ASSERT_FALSE(firstName.empty());

  const std::string f = FACTIONS;
  const std::string s = STABLES;
  const std::string name = s + "Header/Name/Label";
  const std::string script =
      Continue(false) + Tap(std::string(CALENDAR) + "Factions") + "assert-screen Factions\nadvance 1\n" +
      "assert-text-contains " + name + " Team 1 of 9\n" + "screenshot " + Shot("stables_editor") + "\n" +
      // Named and coloured, free the first time.
      Tap(s + "Header/Name", "advance 1") + Tap(f + "FactionEdit/Box/ColorPicker", "advance 0.5") +
      "screenshot " + Shot("stables_name") + "\n" + Tap(f + "FactionEdit/Box/Select") +
      Tap(f + "VerifyTextFast(Clone)/Box/Yes", "advance 1.5") + "assert-text " + name + " " + firstName + "\n" +
      // A member through the picker, locked in for the month.
      Tap(Row(0)) + "assert-screen CardView\n" + CardPicking::PickListed(0) +
      "advance 0.5\n" + Tap("Canvas/SafeArea/CardView/VerifyTextFast(Clone)/Box/Yes", "advance 1.5") +
      "assert-active " + s + "Members\n" + "assert-text-contains " + Row(0) + "/Label locked until\n" +
      "assert-inactive " + s + "Members/Member0/Remove\n" + "screenshot " + Shot("stables_locked") + "\n" +
      // Renamed for $ 500.
      Tap(s + "Header/Name", "advance 1") + Tap(f + "FactionEdit/Box/Names", "advance 1") +
      Tap(f + "FactionEdit/Box/Select") + Tap(f + "VerifyTextCash(Clone)/Box/Yes", "advance 1.5") +
      // Team 3 unlocked with the token, its fourth slot bought.
      Times(2, Tap(s + "Header/Next", "frames 1")) + Tap(s + "ConfirmStable", "frames 1") +
      Tap(s + "TokenConfirm/Box/Yes", "advance 1") + "assert-inactive " + s + "ConfirmStable\n" +
      Tap(Row(3)) + Tap(f + "VerifyTextCash(Clone)/Box/Yes", "advance 1.5") + "assert-text " + Row(3) +
      "/Label Free Wrestler Slot 4\n" + "assert-player Cash 0\n" +
      // The member dragged one row down on team 1.
      Times(2, Tap(s + "Header/Previous", "frames 1")) + "drag " + s + "Members/Member0 0 -150 1\nadvance 1\n" +
      "assert-text " + Row(0) + "/Label Free Wrestler Slot 1\n" + "assert-text-contains " + Row(1) +
      "/Label locked until\n" +
      // Past team 9 into the browser, then a member's card.
      Times(9, Tap(s + "Header/Next", "frames 1")) + "assert-active " + f + "Browser\n" +
      Times(member.page, Tap(f + "Browser/Header/Next", "frames 1")) + "advance 1\n" + "screenshot " +
      Shot("stables_faction") + "\n" +
      Tap(f + "Browser/Members/Viewport/Content/Cell " + std::to_string(member.cell) + "/Wrestler") +
      "assert-screen CardView\nassert-active Canvas/SafeArea/CardView/Faction\nwait-until net-idle 20\n";
  ASSERT_FALSE(RunGame(script, "edit").empty());

  // The wheel turned to another name, paid for.
  std::string renamed;
  ChangeStoredCareer(Store(), [&](PlayerController& player) { renamed = player.Stables()[0].name; });
  EXPECT_NE(renamed, firstName);
  ASSERT_FALSE(renamed.empty());

  // A restart keeps the teams.
  const std::string again = Continue(false) + Tap(std::string(CALENDAR) + "Factions") + "advance 1\n" +
                            "assert-text " + name + " " + renamed + "\n" + "assert-text-contains " + Row(1) +
                            "/Label locked until\n" + Times(2, Tap(s + "Header/Next", "frames 1")) +
                            "assert-inactive " + s + "ConfirmStable\n" + "assert-text " + Row(3) +
                            "/Label Free Wrestler Slot 4\n";
  ASSERT_FALSE(RunGame(again, "again").empty());

  PlayerController::Stable first, third;
  ChangeStoredCareer(Store(), [&](PlayerController& player) {
    first = player.Stables()[0];
    third = player.Stables()[2];
  });
  EXPECT_EQ(first.name, renamed);
  EXPECT_EQ(first.members[0], 0);
  EXPECT_NE(first.members[1], 0);
  EXPECT_EQ(first.msShows[1], 4);
  EXPECT_TRUE(third.unlocked);
  EXPECT_TRUE(third.fouth);

  // The server holds the teams as the game last uploaded them: renamed, unlocked, bought and
  // with the member, which the drag (saved only on the device) had not moved yet.
  const std::string uploaded = LastStoredField(home.Path() / "server.sqlite", "Teams");
  ASSERT_FALSE(uploaded.empty());
  const auto plain = Helper::TryDecrypt(uploaded);
  ASSERT_TRUE(plain);
  const auto record = Helper::Deserialize<PlayerController::StablesRecord>(*plain);
  ASSERT_TRUE(record);
  ASSERT_EQ(record->value.size(), 9u);
  EXPECT_EQ(record->value[0].name, renamed);
  EXPECT_EQ(record->value[0].members[0], first.members[1]);
  EXPECT_TRUE(record->value[2].unlocked);
  EXPECT_TRUE(record->value[2].fouth);

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* shot : {"stables_editor", "stables_name", "stables_locked", "stables_faction"})
    ExpectLikeReference(Shot(shot), SCREENS_DIR / ("ref_" + std::string(shot) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
