// Backstage end to end, in the game executable against the test's own tuvex-server: a stored
// career with an injured and an untrained wrestler is entered by CONTINUE, the calendar opens
// Backstage, a point of skill is bought through the training box and the injury through its
// dialog, every tab is pictured, and a restart finds what was bought kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/played_month.h"
#include "support/pixels.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* BACKSTAGE = "Canvas/SafeArea/Backstage/";
constexpr int32_t CASH = 500000;

class BackstageEndToEndTest : public PlayedMonthFixture {
 protected:
  BackstageEndToEndTest() : PlayedMonthFixture("G:5858", "58") {}
  fs::path Store() const { return home.Path() / "game/store.sqlite"; }

  struct Kept {
    int32_t cash = 0;
    int32_t skills = 0;
    int32_t injured = 0;
  };
  Kept Read() {
    Kept kept;
    ChangeStoredCareer(Store(), [&](PlayerController& player) {
      kept.cash = player.Cash();
      for (const auto& card : player.GetWrestlers()) {
        kept.skills += card->CurrentSkill();
        if (card->injured) ++kept.injured;
      }
    });
    return kept;
  }
};

TEST_F(BackstageEndToEndTest, TrainingAndHealingAreBoughtByTapsAndKept) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  int32_t owned = 0;
  ChangeStoredCareer(Store(), [&](PlayerController& player) {
    auto wrestlers = player.GetWrestlers();
    owned = static_cast<int32_t>(wrestlers.size());
    if (wrestlers.empty()) return;
    // Everybody untrained, so that the middle card's skill button is on whatever the sort.
    for (auto& card : wrestlers) card->currentStats.SkillBase = 0;
    wrestlers.front()->injured = true;
    wrestlers.front()->injureDuration = 3;
    player.SetCash(CASH);
    player.SaveMyCards();
  });
  ASSERT_GT(owned, 1) << "a new career owns wrestlers";
  const Kept before = Read();
  ASSERT_EQ(before.injured, 1);

  const std::string b = BACKSTAGE;
  const std::string script =
      Continue(false) + "tap " + std::string(CALENDAR) + "Backstage\nframes 2\nassert-screen Backstage\nadvance 1\n" +
      "screenshot " + Shot("backstage_services") + "\n"
      "tap " + b + "Training\nadvance 1\nassert-active " + b + "TrainingPanel\n"
      "screenshot " + Shot("backstage_training") + "\n"
      "tap " + b + "TrainingPanel/Skill\nadvance 0.5\nassert-active " + b + "TrainingPanel/TrainConfirm\n"
      "screenshot " + Shot("backstage_training_confirm") + "\n"
      "tap " + b + "TrainingPanel/TrainConfirm/Yes\nadvance 1\n"
      "tap " + b + "Injured\nadvance 1\nassert-active " + b + "InjuredPanel\n"
      "assert-text " + b + "InjuredPanel/Price $ 3k\n"
      "screenshot " + Shot("backstage_injured") + "\n"
      "tap " + b + "InjuredPanel/Heal\nadvance 0.5\n"
      "screenshot " + Shot("backstage_heal_dialog") + "\n"
      "tap " + b + "VerifyText(Clone)/Box/Yes\nadvance 1\n"
      "assert-active " + b + "InjuredPanel/NoCards\n"
      "tap " + b + "Finishers\nadvance 1\nassert-active " + b + "FinishersPanel\n"
      "tap " + b + "Back\nframes 2\nassert-screen MainCalendar\n";
  ASSERT_FALSE(RunGame(script, "buy").empty());

  const Kept after = Read();
  EXPECT_EQ(after.skills, before.skills + 1) << "one point of skill";
  EXPECT_EQ(after.injured, 0);
  EXPECT_LT(after.cash, CASH - 3000) << "the training and the 3 shows' healing are paid";
  // A restart keeps it all.
  ASSERT_FALSE(RunGame(Continue(false) + "tap " + std::string(CALENDAR) + "Backstage\nframes 2\n" +
                           "tap " + b + "Injured\nadvance 1\nassert-active " + b + "InjuredPanel/NoCards\n",
                       "again")
                   .empty());
  EXPECT_EQ(Read().skills, after.skills);

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"backstage_services", "backstage_training", "backstage_training_confirm", "backstage_injured",
                           "backstage_heal_dialog"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
