// The move text of one step of a count: the stage by the gap left, fair or cheating by the
// wrestler's alignment (a tweener drawing), the column by chance, blanks turned into line breaks.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/core/Log.h"
#include "playback/card_playback_fixture.h"

namespace tuvex::test {
namespace {

class CardPlaybackMovesTest : public CardPlaybackTest {
 protected:
  // The source is shared with the platform through a shared_ptr, so the test can still read which
  // draws were made after installing it. Floats and ints stand in separate queues, each handed out
  // from the front.
  std::shared_ptr<ScriptedRandom> Script(std::deque<float> fractions, std::deque<int32_t> ints) {
    auto random = std::make_shared<ScriptedRandom>();
    random->fractions = std::move(fractions);
    random->ints = std::move(ints);
    platform::SetRandomSource(random);
    return random;
  }
  static std::shared_ptr<WrestlerBaseCard> Typed(const std::string& type, Align align) {
    auto card = Wrestler(50, align);
    card->wrestlerType = type;
    return card;
  }
};

// Seven and more is stage 0, then each two points of gap move one stage on: 6 and 5 give 1, 4 and
// 3 give 2. The last stage takes 2, 1 and also 0, so a finished count still has a valid row.
TEST_F(CardPlaybackMovesTest, TheGapLeftGivesTheStageOfTheMatch) {
  const struct {
    int gap;
    int row;
  } cases[] = {{9, 0}, {7, 0}, {6, 1}, {5, 1}, {4, 2}, {3, 2}, {2, 3}, {1, 3}, {0, 3}};
  for (const auto& c : cases) EXPECT_EQ(UIShow::MoveRow(c.gap), c.row) << "gap " << c.gap;
}

TEST_F(CardPlaybackMovesTest, TheMoveTextNamesAMoveOfTheWrestlersTypeAndSide) {
  const struct {
    const char* name;
    std::string type;
    Align align;
    int step, gap, column;
    std::string text;
  } cases[] = {
      {"a fair flyer far off", "Flyer", Align::Heroic, 2, 7, 0, "+2 <color=#549cfd>Flying\nForearm!</color>"},
      {"the other column", "Flyer", Align::Pure_Good, 2, 7, 1, "+2 <color=#549cfd>Spinning\nHeel\nKick!</color>"},
      {"a cheating flyer near the end", "Flyer", Align::Dirty, 1, 1, 0, "+1 <color=#f93d3e>Crossface!</color>"},
      {"its other move", "Flyer", Align::Pure_Evil, 1, 1, 1, "+1 <color=#f93d3e>Moonsault!</color>"},
      {"a name as it stands", "Patriot", Align::Despicable, 2, 5, 1, "+2 <color=#f93d3e>Thoat\nThrust!</color>"},
      {"an honourable showman", "Showman", Align::Honorable, 2, 3, 0, "+2 <color=#549cfd>Pumphandle\nSlam!</color>"},
  };
  UIShow* screen = Screen();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh source for each case keeps the record of calls to that case alone. No fraction is
    // scripted, since a wrestler with a fixed side needs only the column.
    auto random = Script({}, {c.column});
    EXPECT_EQ(screen->MoveText(*Typed(c.type, c.align), c.step, c.gap), c.text);
    // The whole list is compared, so one int draw for the column is allowed and a further draw of
    // either kind fails the case.
    EXPECT_EQ(random->calls, std::vector<std::string>{"I(0,2)"}) << "only a tweener draws a side";
  }
}

// Gap 7 is stage 0 and each column is 0, so only the side can change the text. 0.7 is above one
// half and gives the fair move, while 0.3 and exactly 0.5 give the cheating one.
TEST_F(CardPlaybackMovesTest, ATweenerDrawsHisSideStepByStep) {
  auto random = Script({0.7f, 0.3f, 0.5f}, {0, 0, 0});
  UIShow* screen = Screen();
  auto tweener = Typed("Flyer", Align::Tweener);
  EXPECT_EQ(screen->MoveText(*tweener, 2, 7), "+2 <color=#549cfd>Flying\nForearm!</color>");
  EXPECT_EQ(screen->MoveText(*tweener, 2, 7), "+2 <color=#f93d3e>Flying\nPunch!</color>");
  EXPECT_EQ(screen->MoveText(*tweener, 2, 7), "+2 <color=#f93d3e>Flying\nPunch!</color>") << "0.5 is not above";
  // The side is drawn before the column; swapping the two would change what a seeded run shows.
  EXPECT_EQ(random->calls.front(), "F");
  // Three calls use up three fractions and three ints, so the side is drawn anew at each step and
  // not remembered.
  EXPECT_TRUE(random->Spent());
}

// Gap 1 is stage 3 and both scripted columns are 1, so the two calls must give the same general
// move. The second call is there to show that the log line is not repeated.
TEST_F(CardPlaybackMovesTest, ATypeWithoutMovesTakesTheGeneralOnesLoggedOnce) {
  Script({}, {1, 1});
  UIShow* screen = Screen();
  auto odd = Typed("Juggler", Align::Heroic);
  EXPECT_EQ(screen->MoveText(*odd, 1, 1), "+1 <color=#549cfd>Double\nAxe\nHandle!</color>");
  EXPECT_EQ(screen->MoveText(*odd, 1, 1), "+1 <color=#549cfd>Double\nAxe\nHandle!</color>");
  int told = 0;
  for (const auto& line : platform::RecentLogLines())
    told += line.find("no moves for the wrestler type \"Juggler\"") != std::string::npos ? 1 : 0;
  EXPECT_EQ(told, 1);
}

TEST_F(CardPlaybackMovesTest, BothTablesHoldElevenTypesOfFourStagesByTwo) {
  for (const auto* table : {&UIShow::ActionsGood(), &UIShow::ActionsBad()}) {
    EXPECT_EQ(table->size(), 11u);
    for (const auto& [type, grid] : *table)
      for (const auto& row : grid)
        for (const auto& move : row) EXPECT_FALSE(move.empty()) << type;
  }
  // The same cell differs between the tables, which would expose the fair and the cheating table
  // being swapped.
  EXPECT_EQ(UIShow::ActionsBad().at("Specimen")[3][0], "Full Nelson");
  EXPECT_EQ(UIShow::ActionsGood().at("Specimen")[3][0], "Torture Rack");
}

}  // namespace
}  // namespace tuvex::test
