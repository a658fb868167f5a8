// Development loans to ZEV on the roster screen in the main scene: the open slots and the tables'
// labels and prices, a loan's labels as it counts down, the seeded loan itself, the return (cash,
// clamped stats, the Debut Bonus) and the refusals that keep a character from going twice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "roster/RosterScreens.h"
#include "roster/UIRoster.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

using Status = WrestlerBaseCard::Status;
using Roster = PlayerController::Roster;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// Runs loans on the main scene with a catalogue, a player and a fixed random seed. Sending and
// buying both take two calls, one that picks the slot or table and one that confirms, so tests can
// repeat the confirmation alone.
class DevelopmentLoansTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The catalogue has to be loaded before the player starts. The seed comes last, so draws made
    // during the player's start do not shift those of the loans.
    ASSERT_TRUE(LoadCatalogueFiles(ShellCatalogue()));
    player->Start();
    player->Init();
    player->SetFederation(0);
    platform::SeedRandom(101);
  }
  // The roster screen must be registered before the scene is built, or Open would have no screen
  // to fetch.
  void BeforeScene(MainScene& s) override { RosterScreens::Register(s.Screens()); }

  // Makes a character under one number for card, string id and character. The catalogue gets one
  // object and the player a separate copy. The copy is returned, so a test that reads it after a
  // loan sees the player's stats and not the catalogue's.
  std::shared_ptr<WrestlerBaseCard> Owned(int32_t id, Status status, int32_t skill = 50, int32_t most = 80) {
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = id;
    card->stringID = std::to_string(id);
    card->characterNumber = id;
    card->gender = true;
    card->characterStatus = status;
    card->currentCharacterStatus = status;
    card->stats.SkillBase = card->stats.MicBase = card->stats.PopBase = skill;
    card->stats.SkillMax = card->stats.MicMax = card->stats.PopMax = most;
    // Copied only once the bases and maximums are both set, so that the current stats carry the
    // same limits.
    card->currentStats = card->stats;
    card->name = "Trainee " + std::to_string(id);
    card->faction = "0";
    DataLoader::Instance().wrestlers.Add(id, card);
    DataLoader::Instance().gimmicks.Add(id, {id});
    auto mine = std::make_shared<WrestlerBaseCard>(*card);
    player->AddCard(mine, true);
    return mine;
  }
  UIRoster* Open() {
    controller->Open(ScreenType::Roster);
    Frames(2);
    return controller->GetScreen(ScreenType::Roster)->GetComponent<UIRoster>();
  }
  // The button sits two levels below the slot's root, and it is the root that is switched on or
  // off.
  static bool SlotShown(UIRoster* roster, int32_t s) {
    return roster->optionButtons[static_cast<std::size_t>(s)]->GetGameObject()->Parent()->Parent()->ActiveSelf();
  }
  // Rows count from 1, as in SetSegmentKey, but j counts from 0, so table 2 of row 3 is
  // TableLabel(roster, 3, 1).
  static std::string TableLabel(UIRoster* roster, int32_t row, int32_t j) {
    return roster->bonus[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(j)]
        ->GetGameObject()
        ->GetComponentInChildren<platform::UILabel>(true)
        ->Text();
  }
};

TEST_F(DevelopmentLoansTest, ANewGameHasSixSlotsAndEachTableOpensTwoMoreForItsPrice) {
  UIRoster* roster = Open();
  EXPECT_EQ(UIRoster::OpenSlots(), 6);
  for (int32_t s = 0; s < UIRoster::SLOTS; ++s) EXPECT_EQ(SlotShown(roster, s), s < 6) << s;
  // The price depends on the column alone: 100k, 200k, 300k and 400k in each of the three rows.
  for (int32_t row = 1; row <= 3; ++row)
    for (int32_t j = 0; j < 4; ++j)
      EXPECT_EQ(TableLabel(roster, row, j),
                "+2 Roster\nSpots\n<size=20><color=#FF606C>$ " + std::to_string(100 * (j + 1)) + "k</color></size>");
  player->SetCash(3000000);
  roster->SetSegmentKey(3);
  // Tables are picked from 1 but stored from 0: table 2 of row 3 is kept under "AddRosterTable31"
  // and costs 200,000, which leaves 2,800,000 of the 3,000,000.
  roster->TryToBuySegment(2);
  roster->BuySegment();
  EXPECT_TRUE(Store().GetBool("AddRosterTable31", false));
  EXPECT_EQ(player->Cash(), 2800000);
  EXPECT_TRUE(SlotShown(roster, 6) && SlotShown(roster, 7));
  EXPECT_FALSE(SlotShown(roster, 8));
  EXPECT_EQ(TableLabel(roster, 3, 1), "+2 Roster\nSpots\n<size=20><color=#60FFA9>Sold</color></size>");
  // The choice is still pending, so this confirms the same table again.
  roster->BuySegment();
  EXPECT_EQ(player->Cash(), 2800000) << "a bought table is not sold twice";
  // Goes over the bought table too, which must cost nothing more. The total is 3 x (100k + 200k +
  // 300k + 400k) = 3,000,000, so the cash ends at exactly 0, and 6 + 12 x 2 = 30 slots are open.
  for (int32_t row = 1; row <= 3; ++row)
    for (int32_t n = 1; n <= 4; ++n) {
      roster->SetSegmentKey(row);
      roster->TryToBuySegment(n);
      roster->BuySegment();
    }
  EXPECT_EQ(player->Cash(), 0) << "the twelve tables cost $3,000,000 in all";
  EXPECT_EQ(UIRoster::OpenSlots(), 30);
  for (int32_t s = 0; s < UIRoster::SLOTS; ++s) EXPECT_TRUE(SlotShown(roster, s)) << s;
}

TEST_F(DevelopmentLoansTest, TooLittleCashBuysNoTable) {
  UIRoster* roster = Open();
  // One dollar short of table 4's 400,000, so the edge of the price check is what is tested.
  player->SetCash(399999);
  roster->SetSegmentKey(1);
  roster->TryToBuySegment(4);
  roster->BuySegment();
  EXPECT_FALSE(Store().GetBool("AddRosterTable13", false));
  EXPECT_EQ(player->Cash(), 399999);
}

TEST_F(DevelopmentLoansTest, ALoansLabelCountsDownAndRevealsItsBonusesLate) {
  struct Case {
    Roster loan;
    std::string text;
  };
  // In each loan the third number is the shows left and the fourth the full cash. Earnings grow
  // with the shows served and are rounded up: at 47 left, (1 - 47/48) x 120 = 2.5 reads as 3.
  // Before the first show there is no earnings line, and the bonuses stay hidden at 47 but are
  // listed at 20.
  const std::vector<Case> cases{
      {{1, 1, 48, 120, 1, 1, 1, 20}, "48 shows remaining\n"},
      {{1, 1, 47, 120, 1, 0, 1, 20}, "47 shows remaining\n<size=26><color=#60FFA9>+$ 3</color> Earned</size>"},
      // (1 - 20/48) x 120 is a hair above 70 in single precision: 71, as the game has always shown.
      {{1, 1, 20, 120, 1, 0, 1, 20},
       "20 shows remaining\n<size=26><color=#60FFA9>+$ 71</color> Earned</size> <size=26><color=#FFFF00>+1</color> "
       "skill</size> <size=26><color=#FFFF00>+1</color> mic</size>"},
      {{1, 1, 0, 120, 0, 0, 0, 20},
       "<line-height=120%><color=#000000>Ready to Return</color>\n<size=26><color=#60FFA9>+$ 120</color> Earned</size>"},
  };
  for (const Case& c : cases) EXPECT_EQ(UIRoster::SlotText(c.loan), c.text) << c.loan.shows;
}

TEST_F(DevelopmentLoansTest, ALoanIsDrawnOnceAndOneCharacterIsNeverOnLoanTwice) {
  const auto trainee = Owned(8001, Status::Opener);
  UIRoster* roster = Open();
  ASSERT_TRUE(roster->CheckCardPlayable(*trainee, roster->selector.Get()));
  // Only notes the slot and the character; the loan is made by AddRoster.
  roster->TryToAddRoster(2, trainee);
  roster->AddRoster();
  const auto& loan = player->Fed3RosterCards()[0];  // slot 2: third list, first entry
  ASSERT_TRUE(loan.has_value());
  EXPECT_EQ(loan->id, 8001);
  EXPECT_EQ(loan->shows, 48);
  // The terms are drawn at random, so only their range is fixed: 100 give or take 20 for an
  // Opener, and 500 give or take 20 for a Legendary further down.
  EXPECT_GE(loan->cash, 80);
  EXPECT_LE(loan->cash, 120);
  EXPECT_GE(loan->show, 10);
  EXPECT_LE(loan->show, 39);
  EXPECT_TRUE(player->IsInOtherFed(8001));
  EXPECT_EQ(roster->logos[2].label->Text(), "48 shows remaining\n");
  EXPECT_FALSE(roster->CheckCardPlayable(*trainee, roster->selector.Get()));
  // The confirm again, or another slot for him, sends nobody.
  roster->AddRoster();
  // Slots are dealt over the three lists in turn: slot 3 is the first list's second entry, as 3 %
  // 3 = 0 and 3 / 3 = 1. That entry must stay empty.
  roster->TryToAddRoster(3, trainee);
  roster->AddRoster();
  EXPECT_FALSE(player->Fed1RosterCards()[1].has_value());
}

TEST_F(DevelopmentLoansTest, AWrestlerAtHisMaximumsNeverDrawsABonus) {
  // Several loans are drawn because one without a bonus could be chance. The loop ends at the open
  // slots, six in a new game, so ids 8100 to 8105 are sent.
  for (int32_t id = 8100; id < 8120; ++id) {
    const auto maxed = Owned(id, Status::Legendary, 80, 80);
    UIRoster* roster = Open();
    const int32_t slot = id - 8100;
    if (slot >= UIRoster::OpenSlots()) break;
    roster->TryToAddRoster(slot, maxed);
    roster->AddRoster();
    const auto& loan = roster->cards[static_cast<std::size_t>(slot)];
    ASSERT_TRUE(loan.has_value()) << id;
    EXPECT_EQ(loan->skill + loan->mic + loan->pop, 0) << id;
    EXPECT_GE(loan->cash, 480);
    EXPECT_LE(loan->cash, 520);
  }
}

TEST_F(DevelopmentLoansTest, AReadyLoanReturnsItsCashClampedStatsAndTheDebutBonus) {
  const auto trainee = Owned(8200, Status::Midcard, 79, 80);
  // A loan with 0 shows left is ready to return. It is written and saved before the screen opens,
  // so that the screen finds it.
  player->Fed1RosterCards()[0] = Roster{8200, 8200, 0, 120, 1, 1, 1, 20};
  player->SaveFedsCards();
  player->SetCash(1000);
  UIRoster* roster = Open();
  EXPECT_TRUE(roster->returnButtons[0]->GetGameObject()->ActiveSelf());
  // Ready is not yet returned: until the loan is collected, its character cannot be sent again.
  EXPECT_FALSE(roster->CheckCardPlayable(*trainee, roster->selector.Get()));
  roster->ReturnRoster(0);
  EXPECT_EQ(player->Cash(), 1120) << "the cash is dollars, not thousands";
  // The stats stood at 79 with a maximum of 80, so the bonus of 1 just reaches the limit. The
  // second return below adds 1 to 80 and must stop there.
  EXPECT_EQ(trainee->CurrentSkill(), 80);
  EXPECT_EQ(trainee->CurrentMic(), 80);
  EXPECT_EQ(trainee->CurrentPop(), 80);
  EXPECT_TRUE(player->DebutBonus().count(8200));
  EXPECT_FALSE(player->Fed1RosterCards()[0].has_value());
  EXPECT_TRUE(roster->CheckCardPlayable(*trainee, roster->selector.Get())) << "a candidate again at once";
  // A stat at its maximum stays there.
  player->Fed1RosterCards()[0] = Roster{8200, 8200, 0, 100, 1, 1, 1, 20};
  player->SaveFedsCards();
  // The screen is already open this time, so it has to be told to read the new loan before slot 0
  // can be returned.
  roster->SetData();
  roster->ReturnRoster(0);
  EXPECT_EQ(trainee->CurrentSkill(), 80);
  EXPECT_EQ(player->Cash(), 1220);
}

TEST_F(DevelopmentLoansTest, ALoanWhoseCardIsGonePaysItsCashAlone) {
  // Nobody owns 8999. This is slot 1, the second list's first entry, and it must be emptied even
  // though there is no character to take the stats or the Debut Bonus.
  player->Fed2RosterCards()[0] = Roster{8999, 8999, 0, 90, 1, 1, 1, 20};
  player->SaveFedsCards();
  player->SetCash(0);
  UIRoster* roster = Open();
  roster->ReturnRoster(1);
  EXPECT_EQ(player->Cash(), 90);
  EXPECT_FALSE(player->DebutBonus().count(8999));
  EXPECT_FALSE(player->Fed2RosterCards()[0].has_value());
}

}  // namespace
}  // namespace tuvex::test
