// The achievements list: its order, the row texts, the measured heights and a claim that pays
// once.
#include <gtest/gtest.h>

#include "data/cards/Achievement.h"
#include "roster_fixture.h"

namespace tuvex::test {
namespace {

using Kind = AchievementType;

// Builds a goal whose id is the number behind its type and whose name repeats that id. The
// expected texts rest on this: GotAPrice reads "Goal 0" and ProductPlacement "Goal 129", so
// renumbering the types changes them.
Achievement Goal(Kind type, int32_t current, int32_t goal, int32_t reward, bool claimed = false) {
  Achievement a;
  a.type = type;
  a.id = static_cast<int32_t>(type);
  a.name = "Goal " + std::to_string(a.id);
  a.description = "Do the thing";
  a.current = current;
  a.goal = goal;
  a.reward = reward;
  a.claimed = claimed;
  return a;
}

TEST(AchievementsOrderTest, TheTutorialBlockLeadsAndTwoGoalsFollowTheirPartners) {
  // The input holds 97 ahead of 80 and 85, and TheUprising ahead of TheGuild, so neither a plain
  // copy nor a sort that keeps ties can give the expected list.
  const std::vector<Kind> inMap{Kind::GotAPrice, Kind::TheUprising,     static_cast<Kind>(97), Kind::TheGuild,
                                Kind::Purgatory, static_cast<Kind>(80), Kind::PersianSkyline,  static_cast<Kind>(85)};
  const std::vector<Kind> expected{static_cast<Kind>(80), static_cast<Kind>(85), static_cast<Kind>(97),
                                   Kind::GotAPrice,       Kind::TheGuild,        Kind::TheUprising,
                                   Kind::PersianSkyline,  Kind::Purgatory};
  EXPECT_EQ(UIAchievements::Order(inMap), expected);
}

TEST(AchievementRowTest, TheRowTextFollowsProgressAndClaim) {
  struct Case {
    const char* name;
    Achievement achievement;
    std::string expected;
  };
  // Each state changes the text. Rewards from a thousand up are shortened, 1500 to "1.5k", while
  // 500 stays whole. The progress line, such as 1/3, stands only while the goal is unmet, and a
  // claimed row turns its reward and description grey. The sponsor goal names the sponsor in place
  // of its 2000.
  const Case cases[] = {
      {"in progress", Goal(Kind::GotAPrice, 1, 3, 1500),
       "<color=#60FFA9>$ 1.5k</color>\n<color=#FFD700>Goal 0</color>\n<size=30><i><color=#AFAFAF>1/3</color></i>"
       "</size>\n<size=30><i>Do the thing</i></size>"},
      {"claimable", Goal(Kind::GotAPrice, 3, 3, 500),
       "<color=#60FFA9>$ 500</color>\nGoal 0\n<size=30><i>Do the thing</i></size>"},
      {"claimed", Goal(Kind::GotAPrice, 3, 3, 500, true),
       "<color=#AFAFAF>$ 500</color>\n<color=#FFD700>Goal 0</color>\n<size=30><i><color=#AFAFAF>Do the thing</color>"
       "</i></size>\n<color=#3366CC>Achieved!</color>"},
      {"the sponsor goal", Goal(Kind::ProductPlacement, 0, 1, 2000),
       "<color=#60FFA9>Dure Dovu (Sponsor)</color>\n<color=#FFD700>Goal 129</color>\n<size=30><i><color=#AFAFAF>0/1"
       "</color></i></size>\n<size=30><i>Do the thing</i></size>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second argument is the colour of the "Achieved!" line, so it turns up only in the
    // claimed case.
    EXPECT_EQ(UIAchievement::RowText(c.achievement, "3366CC"), c.expected);
  }
}

// Opens the list on three known goals: one in progress, one ready to claim and the sponsor goal,
// also ready.
class AchievementsScreenTest : public RosterTest {
 protected:
  void SetUp() override {
    RosterTest::SetUp();
    auto& goals = player->MyAchievements();
    // The goals are replaced before the screen opens, because opening it builds the row order and
    // the heights from them.
    goals.clear();
    goals[Kind::GotAPrice] = Goal(Kind::GotAPrice, 1, 3, 500);
    goals[Kind::TheGuild] = Goal(Kind::TheGuild, 3, 3, 500);
    goals[Kind::ProductPlacement] = Goal(Kind::ProductPlacement, 1, 1, 2000);
    controller->Open(ScreenType::Achievements);
    Frames(3);
  }
  // Rows are sorted, so tests look a goal up by type instead of assuming its place. The type must
  // be in the list: otherwise the result is the list's size, which is no valid row.
  int Index(Kind type) const {
    const auto& order = achievements->achievements;
    return static_cast<int>(std::find(order.begin(), order.end(), type) - order.begin());
  }
};

TEST_F(AchievementsScreenTest, AClaimableRowIsTallerByTheClaimButton) {
  ASSERT_EQ(achievements->achievements.size(), 3u);
  const float open = achievements->data[static_cast<std::size_t>(Index(Kind::GotAPrice))];
  const float claimable = achievements->data[static_cast<std::size_t>(Index(Kind::TheGuild))];
  EXPECT_GT(open, 0);
  // The open row has one more line break before its description; the claimable one adds 55.
  achievements->measure->SetText(UIAchievement::MeasureText(player->MyAchievements().at(Kind::TheGuild)));
  const float text = achievements->measure->GetPreferredHeight(
      platform::RectTransform::Of(achievements->measure->GetGameObject())->Size().x);
  EXPECT_FLOAT_EQ(claimable, text + UIAchievements::CLAIM_HEIGHT);
}

TEST_F(AchievementsScreenTest, AClaimPaysOnceAndTheRowSaysAchieved) {
  const int32_t cash = player->Cash();
  auto* row = static_cast<UIAchievement*>(achievements->scroller->ActiveCellAt(Index(Kind::TheGuild)));
  // Only rows with a live cell can be fetched, so a null here means the row was not drawn.
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->claim->ActiveSelf());
  row->Claim();
  // The second claim must change nothing: the cash rises by 500 once, not by 1000.
  row->Claim();
  EXPECT_EQ(player->Cash(), cash + 500);
  EXPECT_TRUE(player->MyAchievements().at(Kind::TheGuild).claimed);
  EXPECT_FALSE(row->claim->ActiveSelf());
  EXPECT_NE(row->label->Text().find("Achieved!</color>"), std::string::npos);
}

TEST_F(AchievementsScreenTest, TheSponsorGoalGivesItsCardBesideTheCash) {
  const int32_t cash = player->Cash();
  auto* row = static_cast<UIAchievement*>(achievements->scroller->ActiveCellAt(Index(Kind::ProductPlacement)));
  ASSERT_NE(row, nullptr);
  // The goal stands at 1 of 1, so it can be claimed. The full 2000 is paid even though the row
  // shows the sponsor's name instead of the sum.
  row->Claim();
  EXPECT_EQ(player->Cash(), cash + 2000);
  EXPECT_EQ(popUp->message->Text(), UIAchievement::SPONSOR_UNLOCKED);
}

}  // namespace
}  // namespace tuvex::test
