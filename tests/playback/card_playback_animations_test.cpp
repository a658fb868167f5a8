// The card playback screen's card animations: the turns of a tag match (who stays in, who tags
// in, how long it lasts, when an elimination match ends and whom it removes), the reactions of a
// mic spot and of the skits, and the matches that would otherwise never end.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/widgets/UIGradient.h"
#include "playback/card_playback_fixture.h"

namespace tuvex::test {
namespace {

// Plays the card screen's tag matches, mic spots and skits to their end and checks what happened
// on the way. Each test builds a segment with Tag or Talk, stages it, and hands the screen's Play
// call to RunToEnd, directly or through PlayTag; a callback samples the screen as it runs. Where a
// test sets a draw or hides a card, it does so after Stage and before the run. The screen works on
// the staged segment itself, so the winners left are read back from there.
class CardPlaybackAnimationsTest : public CardPlaybackTest {
 protected:
  // The active positions each team took while the tag match ran.
  struct Turns {
    // A set, so repeated turns collapse: {0} means position 0 was the only one to go in. Positions
    // run on across both teams, which is why team two's first wrestler is 2 in a two-a-side match.
    std::set<int> team1;
    std::set<int> team2;
  };
  Turns PlayTag(UIShow* screen, double seconds = 600) {
    Turns turns;
    EXPECT_TRUE(RunToEnd(screen, screen->PlayTagMatch(), seconds, [&] {
      // The teams are set up once the opening has played and the first pass begins.
      if (screen->pushSpeed <= 20) return;
      turns.team1.insert(screen->teams[0]);
      turns.team2.insert(screen->teams[1]);
    }));
    return turns;
  }
  static void Status(Segment& s, WrestlerBaseCard::Status status) {
    for (auto& w : s.team1) w->currentCharacterStatus = status;
    for (auto& w : s.team2) w->currentCharacterStatus = status;
  }
};

TEST_F(CardPlaybackAnimationsTest, AJobberAlwaysTagsOutAndALegendStaysInOnAHighDraw) {
  const struct {
    const char* name;
    WrestlerBaseCard::Status status;
    float draw;
    bool staysIn;
  } cases[] = {
      {"a jobber, the highest draw", WrestlerBaseCard::Status::Jobber, 0.999f, false},
      {"a legend above three quarters", WrestlerBaseCard::Status::Legendary, 0.8f, true},
      {"a legend below", WrestlerBaseCard::Status::Legendary, 0.7f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Segment s = Tag();
    Status(s, c.status);
    UIShow* screen = Stage(s);
    Draws(c.draw);
    const Turns turns = PlayTag(screen);
    // Compared as a bool so one line serves both outcomes: at 0.8 a legend gives {0} and {2},
    // while at 0.7 the partner goes in as well and the sets differ.
    EXPECT_EQ(turns.team1 == std::set<int>{0}, c.staysIn);
    EXPECT_EQ(turns.team2 == std::set<int>{2}, c.staysIn);
  }
}

TEST_F(CardPlaybackAnimationsTest, PartnersChangeByTheTypesRules) {
  {
    SCOPED_TRACE("a two-on-one: team two's one wrestler never changes");
    Segment s = Tag(Type::TAG2_MATCH);
    // The missing partner has to leave the card slots, the team list and the ratings together; the
    // three ratings left are for positions 0, 1 and 2.
    s.cards[7] = nullptr;
    s.team2.resize(1);
    s.segmentWrestlerRatings = {4, 4, 4};
    UIShow* screen = Stage(s);
    Draws(0.5f);
    const Turns turns = PlayTag(screen);
    EXPECT_EQ(turns.team1, (std::set<int>{0, 1}));
    EXPECT_EQ(turns.team2, (std::set<int>{2}));
  }
  {
    SCOPED_TRACE("three a side: with the second and third gone the first stays in");
    Segment s = Tag(Type::TAG3_MATCH);
    UIShow* screen = Stage(s);
    Draws(0.5f);
    // tagmatch3Array turns a position into an index into cardAnims, so 1 and 2 here are team one's
    // second and third wrestlers.
    screen->cardAnims[static_cast<std::size_t>(screen->tagmatch3Array[1])]->SetBool("Visible", false);
    screen->cardAnims[static_cast<std::size_t>(screen->tagmatch3Array[2])]->SetBool("Visible", false);
    const Turns turns = PlayTag(screen);
    EXPECT_EQ(turns.team1, (std::set<int>{0}));
    EXPECT_GT(turns.team2.size(), 1u);
  }
}

TEST_F(CardPlaybackAnimationsTest, ATagMatchLastsTeamTwosClampedExchanges) {
  // Team two's ratings set the length: 10 and 12 average 11 and give 11 passes, an average of 1 is
  // raised to 4, and one of 20 is cut to 15. Team one's ratings are far enough away that using
  // them would give another count.
  const struct {
    std::vector<int32_t> ratings;
    int passes;
  } cases[] = {{{2, 2, 10, 12}, 11}, {{9, 9, 1, 1}, 4}, {{2, 2, 20, 20}, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passes);
    Segment s = Tag();
    s.segmentWrestlerRatings = c.ratings;
    UIShow* screen = Stage(s);
    Draws(0.5f);
    PlayTag(screen, 1200);
    // pushSpeed counts on from 20, one for each pass, so 31 at the end means 11 passes.
    EXPECT_EQ(screen->pushSpeed - 20, c.passes);
  }
}

TEST_F(CardPlaybackAnimationsTest, AnEliminationTagMatchEndsAtItsTypesCountOfEliminations) {
  const struct {
    Type type;
    int ends;
  } cases[] = {{Type::TAG_MATCH, 2}, {Type::TAG3_MATCH, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ends);
    Segment s = Tag(c.type);
    s.isEliminationMatch = true;
    UIShow* screen = Stage(s);
    // As many survivors as winners, so no winner has to be removed and the end of the match is
    // tested alone.
    screen->toSurvive = static_cast<int>(s.winners.size());
    Draws(0.5f);
    PlayTag(screen);
    EXPECT_EQ(screen->toEliminate, c.ends);
    for (std::size_t i = 0; i < screen->currentValues.size(); ++i)
      EXPECT_EQ(screen->currentValues[i], (*screen->targetValues)[i]) << "the match is complete";
    EXPECT_EQ(s.winners.size(), s.team1.size()) << "with every winner surviving none is removed";
  }
}

TEST_F(CardPlaybackAnimationsTest, OneSurvivorTheFirstWinnerToCompleteLeavesAndTheSecondStays) {
  Segment s = Tag();
  s.isEliminationMatch = true;
  s.segmentWrestlerRatings = {3, 6, 4, 4};
  UIShow* screen = Stage(s);
  screen->toSurvive = 1;
  (*screen->targetValues) = {3, 6, 4, 4};
  Draws(0.5f);
  int firstDone = -1;
  ASSERT_TRUE(RunToEnd(screen, screen->PlayTagMatch(), 600, [&] {
    for (int p : {0, 1})
      if (firstDone < 0 && screen->currentValues[static_cast<std::size_t>(p)] >= (*screen->targetValues)[static_cast<std::size_t>(p)])
        firstDone = p;
  }));
  // Guards the index below: with -1 still in place, 1 - firstDone would be 2, past a team of two.
  ASSERT_GE(firstDone, 0);
  ASSERT_EQ(s.winners.size(), 1u);
  // 1 - firstDone is the other partner: if position 0 completes first, team1[1] must be the winner
  // left.
  EXPECT_EQ(s.winners[0]->id, s.team1[static_cast<std::size_t>(1 - firstDone)]->id);
  EXPECT_EQ(s.DisQualify, 0);
  EXPECT_EQ(screen->toEliminate, 2);
}

TEST_F(CardPlaybackAnimationsTest, ATwoOnOneWithTeamTwoGoneEnds) {
  Segment s = Tag(Type::TAG2_MATCH);
  s.cards[7] = nullptr;
  s.team2.resize(1);
  s.segmentWrestlerRatings = {4, 4, 4};
  UIShow* screen = Stage(s);
  Draws(0.5f);
  screen->cardAnims[6]->SetBool("Visible", false);
  PlayTag(screen, 300);
  EXPECT_TRUE(LogContains("has nobody to tag in"));
}

TEST_F(CardPlaybackAnimationsTest, AMicSpotReactsToEachVisibleParticipantInSlotOrder) {
  Segment s = Talk(Type::MIC_SPOT, 297, 3);
  s.cards[1] = Wrestler(31, Align::Heroic);
  s.cards[2] = Wrestler(32, Align::Tweener);
  s.cards[3] = Wrestler(33, Align::Despicable);
  s.segmentWrestlerRatings = {3, 4, 5};
  UIShow* screen = Stage(s);
  std::vector<std::string> lines;
  std::vector<bool> gradients;
  const double start = Now();
  double first = -1;
  ASSERT_TRUE(RunToEnd(screen, screen->PlayMicSpot(), 60, [&] {
    const std::string text = screen->cardValues->Text();
    // The callback can see the same text many times over, so a line is kept only when it differs
    // from the last one. The ratings differ, so no two neighbouring reactions can merge.
    if (!text.empty() && (lines.empty() || lines.back() != text)) {
      if (first < 0) first = Now() - start;
      lines.push_back(text);
      gradients.push_back(screen->gradient->IsEnabled());
    }
  }));
  EXPECT_EQ(lines, (std::vector<std::string>{"+3 <color=#549cfd>Cheer!</color>", "+4 MIXED!",
                                             "+5 <color=#f93d3e>Boo!</color>"}));
  EXPECT_EQ(gradients, (std::vector<bool>{false, true, false}));
  // When micspot is null the bound is 0, which still fails if no line ever appeared, as first is
  // then -1.
  EXPECT_GE(first, screen->micspot ? screen->micspot->Length() - 0.05 : 0) << "after the opening";
  EXPECT_EQ(screen->currentValues, (std::vector<int32_t>{0, 0, 0})) << "a mic spot counts nothing";

  lines.clear();
  Segment hidden = Talk(Type::MIC_SPOT, 297, 3);
  hidden.segmentWrestlerRatings = {3, 4, 5};
  screen = Stage(hidden);
  screen->cardAnims[static_cast<std::size_t>(screen->micspotArray[1])]->SetBool("Visible", false);
  ASSERT_TRUE(RunToEnd(screen, screen->PlayMicSpot(), 60, [&] {
    const std::string text = screen->cardValues->Text();
    if (!text.empty() && (lines.empty() || lines.back() != text)) lines.push_back(text);
  }));
  // The last line is +5, not +4: the rating stays with its own position when the one before it is
  // hidden.
  EXPECT_EQ(lines, (std::vector<std::string>{"+3 <color=#549cfd>Cheer!</color>", "+5 <color=#549cfd>Cheer!</color>"}))
      << "the hidden participant is passed";
}

TEST_F(CardPlaybackAnimationsTest, TheSkitsCountReactOrReactQuickly) {
  const struct {
    int32_t id;
    bool counts;
    double longest;
  } cases[] = {{292, true, 120}, {290, false, 30}, {297, false, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Segment s = Talk(Type::SKIT, c.id, 2);
    UIShow* screen = Stage(s);
    Draws(0.5f);
    std::vector<std::string> lines;
    ASSERT_TRUE(RunToEnd(screen, screen->PlaySkit(), c.longest, [&] {
      const std::string text = screen->cardValues->Text();
      if (!text.empty() && (lines.empty() || lines.back() != text)) lines.push_back(text);
    }));
    ASSERT_FALSE(lines.empty());
    // Position 0 of these skits starts above his target; the second one counts.
    EXPECT_EQ(screen->currentValues[1] == (*screen->targetValues)[1], c.counts);
    // The counting skit must not finish on a cheer, and the other two must.
    EXPECT_EQ(lines.back().find("Cheer!") != std::string::npos, !c.counts) << lines.back();
  }
}

TEST_F(CardPlaybackAnimationsTest, APlainSkitReactsQuickerThanTheTalkingOne) {
  double took[2] = {0, 0};
  const int32_t ids[2] = {290, 297};
  for (int k = 0; k < 2; ++k) {
    Segment s = Talk(Type::SKIT, ids[k], 2);
    UIShow* screen = Stage(s);
    const double start = Now();
    ASSERT_TRUE(RunToEnd(screen, screen->PlaySkit(), 60));
    took[k] = Now() - start;
  }
  // Index 0 is id 290 and index 1 is id 297, so 297 has to take less time.
  EXPECT_LT(took[1], took[0]);
}

}  // namespace
}  // namespace tuvex::test
