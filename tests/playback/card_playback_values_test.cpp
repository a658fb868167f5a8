// The card playback screen's values: the steps of a count with their moves, the push of the
// card layer during the count and at the ending, the bonuses after the ending, the central
// text's gradient and the eliminations of a battle royal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/UIGradient.h"
#include "platform/widgets/UIOutline.h"
#include "playback/card_playback_fixture.h"
#include "shell/kit/Look.h"

namespace tuvex::test {
namespace {

class CardPlaybackValuesTest : public CardPlaybackTest {
 protected:
  // Takes a display slot, not a wrestler's position: position 0 of a plain match, for one, is
  // shown in slot 2.
  static platform::Color Rim(UIShow* screen, int slot) {
    return screen->cardHighlights[static_cast<std::size_t>(slot)]->EffectColor();
  }
};

// The gap shrinks from 5 to 3 to 1, giving steps of 2, 2 and 1. The fourth call finds no gap left
// and must leave the value at 5 and not run past the target.
TEST_F(CardPlaybackValuesTest, ARatingOfFiveCountsUpInStepsOfTwoThenOne) {
  Segment s = Match();
  UIShow* screen = Stage(s);
  (*screen->targetValues)[0] = 5;
  std::vector<int> seen;
  for (int k = 0; k < 4; ++k) {
    screen->StepValue(0);
    seen.push_back(screen->currentValues[0]);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 4, 5, 5}));
}

// The count starts from 0, so the target is also the gap the move is chosen by: 7 gives stage 0
// and a step of 2, while 1 gives stage 3 and a step of 1.
TEST_F(CardPlaybackValuesTest, AStepShowsAMoveOfTheWrestlersStageAndSide) {
  const struct {
    const char* name;
    Align align;
    int target;
    int32_t column;
    std::string text;
  } cases[] = {
      {"a fair flyer far off, first move", Align::Heroic, 7, 0, "+2 <color=#549cfd>Flying\nForearm!</color>"},
      {"a fair flyer far off, second move", Align::Pure_Good, 7, 1, "+2 <color=#549cfd>Spinning\nHeel\nKick!</color>"},
      {"a cheat near the end, first move", Align::Dirty, 1, 0, "+1 <color=#f93d3e>Crossface!</color>"},
      {"a cheat near the end, second move", Align::Pure_Evil, 1, 1, "+1 <color=#f93d3e>Moonsault!</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Segment s = Match();
    auto flyer = Wrestler(11, c.align);
    flyer->wrestlerType = "Flyer";
    // Position 0 has its card at index 2 of the segment's cards, the offset used throughout these
    // tests.
    s.cards[2] = flyer;
    UIShow* screen = Stage(s);
    (*screen->targetValues)[0] = c.target;
    auto random = Draws(0.3f);
    // The column, then the hit sound and the flashed card.
    random->ints = {c.column};
    EXPECT_EQ(screen->StepValue(0), 2) << "the display slot of the first wrestler";
    EXPECT_EQ(screen->cardValues->Text(), c.text);
  }
}

TEST_F(CardPlaybackValuesTest, AHiddenSlotCountsNothingAndAMoveFlashesTheOtherSideOnly) {
  Segment s = Match();
  UIShow* screen = Stage(s);
  Draws(0.3f);
  screen->cardAnims[8]->SetBool("Visible", false);
  // The second wrestler is shown in slot 8. With that slot hidden the step reports -1 instead of a
  // slot and leaves his value at 0.
  EXPECT_EQ(screen->StepValue(1), -1);
  EXPECT_EQ(screen->currentValues[1], 0);
  // The slot must be visible again here, or it would be no candidate for the flash below.
  screen->cardAnims[8]->SetBool("Visible", true);
  EXPECT_EQ(screen->FlashCandidates(2), (std::vector<int>{8})) << "the opponent, never the mover";
  EXPECT_EQ(screen->FlashCandidates(8), (std::vector<int>{2}));
  // A card slid off the mat takes no flash.
  SlotRect(screen, 8)->SetLocalPosition({800, 0, 0});
  EXPECT_TRUE(screen->FlashCandidates(2).empty());
  // Without hit sounds the move still counts, silent, and says so.
  screen->violent.clear();
  // Slot 8 is still off the mat, so this step has neither a sound to play nor a card to flash, and
  // must return its slot and raise the value all the same.
  EXPECT_EQ(screen->StepValue(0), 2);
  EXPECT_EQ(screen->currentValues[0], 2);
  EXPECT_TRUE(LogContains("no hit sounds"));
}

// A positive push goes right. Values of 5 and 3 push right up to the limit of 90, while 0 and 1
// push left by 20. The aspect multiplies the limit too, so at 1.2 the furthest push is 108 and not
// 90.
TEST_F(CardPlaybackValuesTest, ThePushFollowsTheDrawAndTheTugClamped) {
  const struct {
    const char* name;
    float aspect;
    float v;
    std::vector<int32_t> values;
    int speed;
    float push;
  } cases[] = {
      {"a high draw pushes left", 1, 0.9f, {0, 0}, 20, -90},
      {"a low draw pushes right", 1, 0.1f, {0, 0}, 20, 90},
      {"a high draw, a wider screen", 1.2f, 0.9f, {0, 0}, 20, -90 * 1.2f},
      {"the tug of two points clamped", 1, 0.65f, {5, 3}, 21, 90},
      {"the same on a wider screen", 1.2f, 0.65f, {5, 3}, 21, 90 * 1.2f},
      {"a small tug", 1, 0.5f, {3, 3}, 21, 0},
      {"team two ahead", 1, 0.3f, {0, 1}, 20, -20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Segment s = Match();
    UIShow* screen = Stage(s);
    screen->aspect = c.aspect;
    screen->pushSpeed = c.speed;
    // The values are set directly, without any counting steps, so each case depends only on its
    // draw, its lead, its speed and its aspect.
    screen->currentValues = c.values;
    Draws(c.v);
    EXPECT_NEAR(screen->PushValue(), c.push, 1e-3f);
  }
}

// PushValue returns the same 150 at both aspects, and slot 0 comes to rest there. The other slots
// do scale: at 1.2, slot 6 rests at 240 and slot 18 at 960.
TEST_F(CardPlaybackValuesTest, TheEndingOfATagMatchWonByTeamOnePushesAHundredAndFiftyWhateverTheAspect) {
  for (float aspect : {1.0f, 1.2f}) {
    SCOPED_TRACE(aspect);
    Segment s = Tag();
    UIShow* screen = Stage(s);
    screen->aspect = aspect;
    // The tests of the count leave this flag as staged; clearing it makes the same PushValue call
    // play the ending.
    screen->isProcessed = false;
    Draws(0.5f);
    EXPECT_FLOAT_EQ(screen->PushValue(), 150);
    // The return value is known at once, but the cards slide over time, so their positions are
    // read only after the slide has run.
    For(2);
    EXPECT_NEAR(SlotRect(screen, 0)->LocalPosition().x, 150, 1e-2f) << "not scaled";
    EXPECT_NEAR(SlotRect(screen, 6)->LocalPosition().x, 200 * aspect, 1e-2f);
    EXPECT_NEAR(SlotRect(screen, 18)->LocalPosition().x, 800 * aspect, 1e-2f);
  }
}

// Both cases return a push of 0 and leave the card where it was. The tag match is the one that
// otherwise pushes 150, so the zero comes from the draw or the missing winner.
TEST_F(CardPlaybackValuesTest, ADrawOrAnEndingWithoutAWinnerMovesNothing) {
  for (bool draw : {true, false}) {
    SCOPED_TRACE(draw ? "a time-limit draw" : "no first winner");
    Segment s = Tag();
    if (draw)
      s.DisQualify = 1;
    else
      s.winners.clear();
    UIShow* screen = Stage(s);
    screen->isProcessed = false;
    Draws(0.5f);
    // Read before PushValue, so that even a jump made at once by the call would show.
    const float before = SlotRect(screen, 6)->LocalPosition().x;
    EXPECT_FLOAT_EQ(screen->PushValue(), 0);
    For(2);
    EXPECT_FLOAT_EQ(SlotRect(screen, 6)->LocalPosition().x, before);
  }
  EXPECT_TRUE(LogContains("without a first winner"));
}

// The targets start at 5 and 3. A flavour bonus of 2.5 for position 1 gives 5, as the values are
// whole numbers, and a type bonus of 1 for position 0 gives 6. The other kinds show their line and
// colour their slots but leave both values alone. Position 7 has no value in a match of two, so it
// raises and marks nothing, though its line still appears.
TEST_F(CardPlaybackValuesTest, EachBonusShowsItsLineMarksItsSlotsAndRaisesOnlyItsOwnValues) {
  using B = Segment::BonusType;
  const platform::Color clear(0, 0, 0, 0);
  const struct {
    const char* name;
    Segment::ResultBonus bonus;
    std::string text;
    std::vector<int> marked;
    platform::Color rim;
    std::vector<int32_t> targets;
  } cases[] = {
      {"a flavour bonus", {B::Flavor, false, 1, 0, 2.5f}, "<size=25>Flavor Bonus:</size>\n+2.5", {1},
       Look::CARD_SHOW_HIGHLIGHT, {5, 5}},
      {"a type bonus", {B::Wrestler, false, 0, 0, 1}, "<size=25>Type Bonus:</size>\n+1", {4}, Look::CARD_SHOW_HIGHLIGHT,
       {6, 3}},
      {"good against bad", {B::GoodBadMatch, true, 0, 0, 3}, "<size=25><color=#549cfd>Good</color> vs. "
                                                            "<color=#f93d3e>Bad</color>:</size>\n+3",
       {0, 2, 4}, Look::CARD_SHOW_GOOD_SIDE, {5, 3}},
      {"a feud", {B::MatchFlavor, false, 0, 0, 0.125f}, "<size=25>Feud Bonus:</size>\n+0.125", {5},
       Look::CARD_SHOW_HIGHLIGHT, {5, 3}},
      {"tweener against tweener", {B::TweenerMatch, false, 0, 0, 2}, "<size=25>Tweener vs. Tweener:</size>\n+2",
       {0, 2, 4, 6, 8, 10}, Look::CARD_SHOW_TWEENER_SIDE, {5, 3}},
      {"a wrestler without a value", {B::Flavor, false, 7, 0, 4}, "<size=25>Flavor Bonus:</size>\n+4", {}, clear,
       {5, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Segment s = Match();
    // The type bonus names this wrestler's position, 0, and marks slot 4; the feud marks slot 5
    // alone.
    s.favorites = {std::static_pointer_cast<WrestlerBaseCard>(s.cards[2])};
    s.segmentBonuses = {c.bonus};
    UIShow* screen = Stage(s);
    // Bonuses come after the count, so the current values are brought level with the targets
    // first. That also lets the check below show both rising by the same amount.
    screen->currentValues = *screen->targetValues;
    ASSERT_TRUE(RunToEnd(screen, screen->UpdateBonuses(0), 5));
    EXPECT_EQ(screen->cardValues->Text(), c.text);
    EXPECT_EQ(*screen->targetValues, c.targets);
    EXPECT_EQ(screen->currentValues, c.targets) << "both values rise together";
    // Good against bad is the only kind with two rim colours: slots 0, 2 and 4 take the good
    // side's, and 6, 8 and 10 the bad side's.
    const std::vector<int> badSide = c.bonus.type == B::GoodBadMatch ? std::vector<int>{6, 8, 10} : std::vector<int>{};
    // Every slot is checked, so a rim coloured by mistake fails as surely as a missing one; an
    // unmarked slot must stay fully transparent.
    for (int slot = 0; slot < UIShow::SLOTS; ++slot) {
      const bool marked = std::find(c.marked.begin(), c.marked.end(), slot) != c.marked.end();
      const bool bad = std::find(badSide.begin(), badSide.end(), slot) != badSide.end();
      EXPECT_EQ(Rim(screen, slot), bad ? Look::CARD_SHOW_BAD_SIDE : marked ? c.rim : clear) << "slot " << slot;
    }
  }
}

// The gradient belongs to the one text that all lines share, so it has to be switched off by the
// next plain line or it would tint that line as well.
TEST_F(CardPlaybackValuesTest, AMixedReactionTurnsTheGradientOnAndTheNextLineOff) {
  Segment s = Talk(Type::MIC_SPOT, 297, 2);
  UIShow* screen = Stage(s);
  screen->UpdateDisplay("+3 MIXED!", UIShow::DisplayText::Slow, 12);
  EXPECT_TRUE(screen->gradient->IsEnabled());
  screen->UpdateDisplay("+3 <color=#549cfd>Cheer!</color>", UIShow::DisplayText::Slow, 6);
  EXPECT_FALSE(screen->gradient->IsEnabled());
}

// Twelve entrants, with the winner waiting at position 10. Position 0 needs a single point, so one
// UpdateValues completes him. Position 9 is first in line but has no rating, so the search passes
// over him to 10, whose rating of 4 moves to position 0.
TEST_F(CardPlaybackValuesTest, AnEntrantWhoCompletesBlinksOutAndTheFirstWaitingOneWithARatingTakesHisPlace) {
  Segment s = Royal(12, 10);
  UIShow* screen = Stage(s);
  Draws(0.5f);
  auto& t = *screen->targetValues;
  t[0] = 1;
  t[9] = 0;
  t[10] = 4;
  const auto out = s.cards[2];
  const auto in = s.cards[12];
  // The display slot is looked up before the change, as it is this same slot that must show the
  // new entrant afterwards.
  const int slot = screen->brArray[0];
  ASSERT_TRUE(RunToEnd(screen, screen->UpdateValues(0), 5));
  EXPECT_TRUE(Visible(screen, slot)) << "the slot shows the new entrant";
  EXPECT_EQ(t[0], 4);
  EXPECT_EQ(screen->currentValues[0], 0);
  EXPECT_EQ(t[10], 0) << "his old position keeps no rating";
  EXPECT_EQ(t[9], 0);
  // The winner's position moves from 10 to 0 with his card. If it stayed behind, the ending would
  // pick out the man who has just gone.
  EXPECT_EQ(s.matchTarget, 0) << "the winner's position follows him";
  // The two cards change places, index 2 with index 12, so no card is lost from the segment or
  // held twice.
  EXPECT_EQ(s.cards[2], in);
  EXPECT_EQ(s.cards[12], out);
}

// The winner stands at position 0 and his single point completes him. The same step would blink
// out any other entrant, so this covers the exception that leaves somebody in the ring.
TEST_F(CardPlaybackValuesTest, TheBattleRoyalWinnerCompletesWithoutBlinkingOut) {
  Segment s = Royal(9, 0);
  UIShow* screen = Stage(s);
  Draws(0.5f);
  (*screen->targetValues)[0] = 1;
  ASSERT_TRUE(RunToEnd(screen, screen->UpdateValues(0), 5));
  EXPECT_EQ(screen->currentValues[0], 1);
  EXPECT_TRUE(Visible(screen, screen->brArray[0]));
}

TEST_F(CardPlaybackValuesTest, ASeededTwentyManBattleRoyalEndsWithItsWinnerStanding) {
  platform::SeedRandom(2024);
  Segment s = Royal(20, 14);
  // Ratings run 1 to 5 and start again, so nobody is passed over for having no rating. The winner,
  // at position 14, gets 5.
  for (std::size_t i = 0; i < s.segmentWrestlerRatings.size(); ++i)
    s.segmentWrestlerRatings[i] = 1 + static_cast<int32_t>(i % 5);
  // The id is kept because the winner's position changes when he comes in, which makes the
  // starting index useless for finding him later.
  const int32_t winner = s.winners[0]->id;
  UIShow* screen = Stage(s);
  ASSERT_TRUE(RunToEnd(screen, screen->PlayMatch(), 900));
  for (std::size_t i = 0; i < screen->currentValues.size(); ++i)
    EXPECT_GE(screen->currentValues[i], (*screen->targetValues)[i]) << "position " << i;
  // Read again after the match. Nine positions are on show, so a value below 9 means he left the
  // waiting line.
  const int at = s.matchTarget;
  ASSERT_LT(at, 9) << "the winner came in";
  EXPECT_EQ(s.cards[static_cast<std::size_t>(at + 2)]->id, winner);
  EXPECT_TRUE(Visible(screen, screen->brArray[static_cast<std::size_t>(at)]));
  int standing = 0;
  for (int slot : screen->brArray) standing += Visible(screen, slot) ? 1 : 0;
  EXPECT_EQ(standing, 1) << "everyone else blinked out";
}

// Position 9 is the only one waiting, and his card, at index 11, is null. The match must neither
// stop on him nor wait for his value to reach its target.
TEST_F(CardPlaybackValuesTest, ABattleRoyalWhoseWaitingEntrantHasNoCardEnds) {
  Segment s = Royal(10, 0);
  s.cards[11] = nullptr;
  UIShow* screen = Stage(s);
  Draws(0.5f);
  ASSERT_TRUE(RunToEnd(screen, screen->PlayMatch(), 300));
  EXPECT_EQ(screen->currentValues[0], (*screen->targetValues)[0]) << "the winner completed";
  EXPECT_EQ(screen->currentValues[9], 0) << "the entrant without a card never came in";
}

// The second wrestler can never reach his 3 points while his slot is hidden. An ending that waited
// for all values to reach their targets would run until the limit of 120.
TEST_F(CardPlaybackValuesTest, AMatchWithAHiddenSlotBelowItsTargetEnds) {
  Segment s = Match();
  UIShow* screen = Stage(s);
  Draws(0.5f);
  screen->cardAnims[8]->SetBool("Visible", false);
  ASSERT_TRUE(RunToEnd(screen, screen->PlayMatch(), 120));
  EXPECT_EQ(screen->currentValues[0], 5);
  EXPECT_EQ(screen->currentValues[1], 0);
}

}  // namespace
}  // namespace tuvex::test
