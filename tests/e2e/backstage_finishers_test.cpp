// The Finishers tab end to end, the game executable against its own tuvex-server: a stored
// career whose finishers all wait at a full bar is entered by CONTINUE, Backstage's Finishers tab
// lists them, a tap on the first line opens the finisher dialog and YES buys level 1 for
// $ 25k. A restart finds the level and the cash kept, and the server holds the finisher records.
// The tab and the dialog are checked against references in tests/e2e/screens/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "support/pixels.h"
#include "support/played_month.h"
#include "support/server_db.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* BACKSTAGE = "Canvas/SafeArea/Backstage/";
constexpr int32_t CASH = 100000;

class BackstageFinishersTest : public PlayedMonthFixture {
 protected:
  BackstageFinishersTest() : PlayedMonthFixture("G:5960", "60") {}
  fs::path Store() const { return home.Path() / "game/store.sqlite"; }

  struct Kept {
    int32_t cash = 0;
    std::map<std::string, int32_t> levels;
  };
  Kept Read() {
    Kept kept;
    ChangeStoredCareer(Store(), [&](PlayerController& player) {
      kept.cash = player.Cash();
      for (const auto& [key, record] : player.MyFinishers()) kept.levels[key] = record.level;
    });
    return kept;
  }
};

TEST_F(BackstageFinishersTest, AFinisherIsUpgradedByTapsAndKept) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::size_t records = 0;
  ChangeStoredCareer(Store(), [&](PlayerController& player) {
    // Every finisher of the owned wrestlers has won its five matches.
    for (const auto& card : player.GetWrestlers()) {
      for (const std::string& finisher : {card->characterFinisher, card->WrestlerFinisher()}) {
        auto& record = player.MyFinishers()[finisher + std::to_string(card->characterNumber)];
        record.progress = 5;
        record.level = 0;
      }
    }
    records = player.MyFinishers().size();
    player.SaveMyFinishers();
    player.SetCash(CASH);
  });
  ASSERT_GT(records, 0u);
  const fs::path db = home.Path() / "server.sqlite";
  const std::string uploadedBefore = LastStoredField(db, "Finishers");

  const std::string b = BACKSTAGE;
  const std::string line = b + "FinishersPanel/Lines/Viewport/Content/Line0";
  const std::string dialog = b + "VerifyFinisher(Clone)/";
  const std::string script =
      Continue(false) + "tap " + std::string(CALENDAR) + "Backstage\nframes 2\nassert-screen Backstage\n"
      "tap " + b + "Finishers\nadvance 1.5\nassert-active " + line + "\n"
      "assert-text " + line + "/Upgrade/Hint press to UPGRADE\n"
      "screenshot " + Shot("backstage_finishers") + "\n"
      "tap " + line + "\nadvance 0.5\nassert-active " + dialog + "Box\n"
      "assert-text-contains " + dialog + "Box/Message COST:\n"
      "screenshot " + Shot("backstage_finisher_dialog") + "\n"
      "tap " + dialog + "Box/Yes\nadvance 1.5\n"
      "assert-player Cash " + std::to_string(CASH - 25000) + "\n"
      "assert-text " + line + "/Bonus Bonuses: +1 SKILL +2 PUSH\n"
      "wait-until net-idle 20\n";
  ASSERT_FALSE(RunGame(script, "buy").empty());

  const auto upgraded = [](const Kept& kept) {
    int count = 0;
    for (const auto& [key, level] : kept.levels)
      if (level == 1) ++count;
    return count;
  };
  const Kept after = Read();
  EXPECT_EQ(after.cash, CASH - 25000);
  EXPECT_EQ(upgraded(after), 1) << "exactly the tapped finisher";
  // A restart shows the bought level on the first line again.
  ASSERT_FALSE(RunGame(Continue(false) + "tap " + std::string(CALENDAR) + "Backstage\nframes 2\n" + "tap " + b +
                           "Finishers\nadvance 1\nassert-text " + line + "/Bonus Bonuses: +1 SKILL +2 PUSH\n",
                       "again")
                   .empty());
  EXPECT_EQ(upgraded(Read()), 1);
  const std::string uploaded = LastStoredField(db, "Finishers");
  EXPECT_FALSE(uploaded.empty());
  EXPECT_NE(uploaded, uploadedBefore) << "the bought level went up to the server";

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"backstage_finishers", "backstage_finisher_dialog"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
