// The finishers panel: which lines a collection gives, how a line reads, and what an upgrade
// costs and saves.
#include <gtest/gtest.h>

#include "platform/system/KeyValueStore.h"
#include "shops/UIFinisherLine.h"
#include "shops/UIFinishers.h"
#include "shops_fixture.h"

namespace tuvex::test {
namespace {

using Line = UIFinishers::Finishers;

// Tests the rules without opening a screen: BuildLines is called directly, and a single line is
// put together by hand with just the labels these tests read.
class FinishersTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    line = platform::CreateObject("Line", holder)->AddComponent<UIFinisherLine>();
    bonus = platform::CreateObject("Bonus", line->GetGameObject())->AddComponent<platform::UILabel>();
    hint = platform::CreateObject("Hint", line->GetGameObject())->AddComponent<platform::UILabel>();
    labelObject = platform::CreateObject("Label", line->GetGameObject());
    // The line writes to these parts in Fill and Upgrade, so they are attached before any test
    // runs.
    line->bonus = bonus;
    line->hint = hint;
    line->labelObject = labelObject;
  }
  // Changes the loaded card data itself, so it has to run before BuildLines. The id must exist, as
  // the result of Find is used unchecked.
  static void Finisher(int32_t id, const std::string& name) {
    (*DataLoader::Instance().wrestlers.Find(id))->characterFinisher = name;
  }
  // Writes level and progress straight into the player's collection and creates the entry when the
  // key is new.
  void Record(const std::string& key, int32_t level, int32_t progress) {
    auto& saved = player->MyFinishers()[key];
    saved.level = level;
    saved.progress = progress;
  }
  UIFinisherLine* line = nullptr;
  platform::UILabel *bonus = nullptr, *hint = nullptr;
  platform::GameObject* labelObject = nullptr;
};

// Lines are grouped by finisher within a character: owning two of the four versions still gives
// one line, and it lists all four. Its id is that of the first version, 100.
TEST_F(FinishersTest, OneSharedFinisherGivesOneLineOfEveryVersion) {
  for (int32_t id : {100, 250, 350, 450}) Finisher(id, "Ace Drop");
  Own(100);
  Own(250);
  const auto lines = UIFinishers::BuildLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].finisher, "Ace Drop");
  EXPECT_EQ(lines[0].wrestlers, (std::vector<int32_t>{100, 250, 350, 450})) << "owned or not";
  EXPECT_EQ(lines[0].character, 5);
  EXPECT_EQ(lines[0].id, 100);
  EXPECT_FALSE(lines[0].isName) << "the first line of a character names nobody";
  EXPECT_TRUE(lines[0].isLine);
  EXPECT_FALSE(player->IsOwned(350)) << "greyed in the line";
}

// The choice stored for 250 counts although only 100 and 7 are owned. It moves 250 from "Ace Lock"
// to "Ace Drop", so the four versions split two and two.
TEST_F(FinishersTest, ACardUsingAnotherVersionsFinisherLeavesItsOwnAPictureLine) {
  Finisher(100, "Ace Drop");
  for (int32_t id : {250, 350, 450}) Finisher(id, "Ace Lock");
  // Version B (index 1) takes version A's finisher; C and D keep theirs.
  platform::KeyValueStore::Instance().SetInt(WrestlerBaseCard::FinisherKey(250), 0);
  Own(100);
  Own(7);
  const auto lines = UIFinishers::BuildLines();
  ASSERT_EQ(lines.size(), 3u);
  // By name, stable: Ace's two lines (in the order added), then Bo.
  EXPECT_EQ(lines[0].finisher, "Ace Drop");
  EXPECT_EQ(lines[0].wrestlers, (std::vector<int32_t>{100, 250}));
  EXPECT_EQ(lines[1].finisher, "Ace Lock");
  EXPECT_EQ(lines[1].wrestlers, (std::vector<int32_t>{350, 450}));
  EXPECT_FALSE(lines[0].isName);
  EXPECT_TRUE(lines[1].isName);
  // Both lines belong to one character and share a stripe; the stripe changes only where the next
  // character begins.
  EXPECT_EQ(lines[0].isLine, lines[1].isLine);
  EXPECT_NE(lines[2].isLine, lines[0].isLine) << "the stripe alternates by character";
  EXPECT_EQ(lines[2].name, "Bo Brawler");
}

TEST_F(FinishersTest, AnUnusedOwnFinisherHasNoWrestlersAndAMissingPictureIsBattleZero) {
  Finisher(100, "Ace Drop");
  for (int32_t id : {250, 350, 450}) Finisher(id, "Ace Lock");
  // Index 1 is version B, so card 100 now uses "Ace Lock" and no version is left on "Ace Drop".
  // The line for it stays, but its list is empty.
  platform::KeyValueStore::Instance().SetInt(WrestlerBaseCard::FinisherKey(100), 1);
  Own(100);
  const auto lines = UIFinishers::BuildLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].finisher, "Ace Drop");
  EXPECT_TRUE(lines[0].wrestlers.empty()) << "the line shows the move's picture";
  EXPECT_EQ(UIFinishers::Picture("No Such Move"), "Battle/0");
  DataLoader::Instance().finishers["Ace Drop"] = 12;
  EXPECT_EQ(UIFinishers::Picture("Ace Drop"), "Battle/12");
}

TEST_F(FinishersTest, UpgradeFromLevelTwoWithExactCash) {
  const std::string key = UIFinishers::Key("Ace Drop", 5);
  EXPECT_EQ(key, "Ace Drop5");
  Record(key, 2, 5);
  // Finisher and character are enough here, because together they form the key "Ace Drop5" under
  // which the progress is saved.
  Line entry;
  entry.finisher = "Ace Drop";
  entry.character = 5;
  line->Fill(entry);
  EXPECT_EQ(hint->Text(), "press to UPGRADE");
  EXPECT_EQ(line->UpgradeQuestion(),
            "<size=33>Are you sure you wish to upgrade?</size>\n\n\n\n\n\nUpgrading to Level 3 adds\n+1 SKILL and +2 "
            "PUSH\nto this Finisher.\n\nCOST:\n<color=#FF606C>$ 50k</color>");
  // One short of the 50000: the refusal must leave level and cash alone, so that the second
  // Upgrade on the same line can still succeed.
  player->SetCash(49999);
  line->Upgrade();
  EXPECT_EQ(PopUp(), "You don't have enough <color=#60FFA9>Game Cash</color> for this!");
  EXPECT_EQ(player->MyFinishers().at(key).level, 2);
  EXPECT_EQ(player->Cash(), 49999);
  player->SetCash(50000);
  line->Upgrade();
  EXPECT_EQ(player->Cash(), 0);
  EXPECT_EQ(player->MyFinishers().at(key).level, 3);
  EXPECT_EQ(player->MyFinishers().at(key).progress, 0);
  // Each level adds +1 skill and +2 push, so level 3 reads 3 and 6.
  EXPECT_EQ(bonus->Text(), "Bonuses: +3 SKILL +6 PUSH");
  // Level 3 is the top, so the label asking for more matches is hidden.
  EXPECT_FALSE(labelObject->ActiveSelf());
}

// Two reasons to refuse, one at a time: progress 4 is a match short at level 0, and at level 3 the
// bar is full but no level follows.
TEST_F(FinishersTest, ProgressBelowFiveOrTheTopLevelIsNeverCharged) {
  struct Case {
    int32_t level, progress;
  };
  for (const Case c : {Case{0, 4}, Case{3, 5}}) {
    const std::string key = UIFinishers::Key("Ace Drop", 5);
    Record(key, c.level, c.progress);
    Line entry;
    entry.finisher = "Ace Drop";
    entry.character = 5;
    line->Fill(entry);
    // The purse covers even the dearest step of 50000, so an unchanged balance cannot come from a
    // lack of cash.
    player->SetCash(100000);
    // Both ways in are tried, the question and the purchase itself, because Upgrade must refuse
    // even when it is called directly.
    line->TryToUpgrade();
    line->Upgrade();
    EXPECT_EQ(player->Cash(), 100000) << c.level;
    EXPECT_EQ(player->MyFinishers().at(key).level, c.level);
  }
  // The cost goes by the level held now, not the one being bought: 0 gives the price of reaching
  // level 1.
  EXPECT_EQ(UIFinisherLine::Cost(0), 25000);
  EXPECT_EQ(UIFinisherLine::Cost(1), 35000);
  // The row of sprites grows with the level, three at level 0 and four at level 1.
  EXPECT_EQ(UIFinisherLine::LabelText(0),
            "<sprite index=4><sprite index=4><sprite index=4> Matches\nto upgrade Bonuses:");
  EXPECT_EQ(UIFinisherLine::LabelText(1),
            "<sprite index=4><sprite index=4><sprite index=4><sprite index=4> Matches\nto upgrade Bonuses: ");
}

}  // namespace
}  // namespace tuvex::test
