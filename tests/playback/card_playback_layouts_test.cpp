// The card playback screen's layouts: the slots each segment type fills and the cards it
// leaves out, the managers' places, the custom layouts of mic spots and skits, the mat
// decorations, the special skits and the survivors an elimination tag match sets up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playback/card_playback_fixture.h"

namespace tuvex::test {
namespace {

// Lays out single segments without running the flow and reads back which card slots are visible,
// where they stand and which values the screen prepared. Lay resets the screen before every
// segment, so the cases of a table do not inherit each other's cards or decorations. Tests that
// need special layouts change the screen's position lists first, and those about elimination
// matches script the random draws before the segment is processed. The screen keeps pointing into
// the segment it was given, so the segment must live as long as the checks.
class CardPlaybackLayoutsTest : public CardPlaybackTest {
 protected:
  // Sets the segment up and shows its cards, as the flow does when its panel opens.
  UIShow* Lay(Segment& s) {
    // No show is opened and no frame runs here: the three steps take effect at once, in the order
    // reset, process, show.
    UIShow* screen = Screen();
    screen->ResetSegment();
    screen->ProcessSegment(s);
    screen->ShowSegmentCards();
    return screen;
  }
  static std::vector<std::string> Decorations(UIShow* screen) {
    std::vector<std::string> names;
    // An entry can outlive the object it refers to, so entries whose object is gone are left out.
    for (auto& made : screen->matchPrefabs)
      if (made.Get()) names.push_back(made->Name());
    return names;
  }
};

TEST_F(CardPlaybackLayoutsTest, AManagerSlotShowsASponsorOnlyWithAnIconAtItsAuthoredHeight) {
  // Only a sponsor needs an icon to be shown; the wrestler is given none and still appears.
  // Authored numbers are scaled by 1.1, so a height of -150 ends at -165 and the usual -165 at
  // -181.5.
  const struct {
    const char* name;
    std::shared_ptr<BaseCard> manager;
    bool shown;
    float y;
  } cases[] = {
      {"a sponsor of icon 0", Card(252, CardType::SPONSOR, 0), false, 0},
      {"a sponsor with an authored height", Card(1394, CardType::SPONSOR, 164), true, -150 * 1.1f},
      {"a sponsor without one", Card(1390, CardType::SPONSOR, 7), true, -165 * 1.1f},
      {"a wrestler as manager", Wrestler(70), true, -165 * 1.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Segment s = Match();
    s.cards[3] = c.manager;
    UIShow* screen = Lay(s);
    EXPECT_EQ(Visible(screen, 17), c.shown);
    EXPECT_TRUE(Visible(screen, 2));
    EXPECT_TRUE(Visible(screen, 8));
    EXPECT_FALSE(Visible(screen, 18)) << "no card in slot 5";
    if (!c.shown) continue;
    EXPECT_NEAR(SlotRect(screen, 17)->AnchoredPosition().x, -140 * 1.1f, 1e-3f);
    EXPECT_NEAR(SlotRect(screen, 17)->AnchoredPosition().y, c.y, 1e-3f);
    EXPECT_NEAR(SlotRect(screen, 17)->SizeDelta().x, 335 * 1.1f, 1e-3f);
    EXPECT_NEAR(SlotRect(screen, 17)->SizeDelta().y, 429 * 1.1f, 1e-3f);
  }
}

TEST_F(CardPlaybackLayoutsTest, ATagTeamCardStandsInNoSlotAndAManagerDoes) {
  for (bool tagTeam : {true, false}) {
    SCOPED_TRACE(tagTeam ? "a tag team card" : "a manager");
    Segment s = Tag();
    // Card 5 is the first team's extra card and goes to screen slot 17. A tag team card may occupy
    // it in the data, but it must not be drawn there.
    s.cards[5] = tagTeam ? Card(600, CardType::TAG_TEAM) : Wrestler(71);
    UIShow* screen = Lay(s);
    EXPECT_EQ(Visible(screen, 17), !tagTeam);
    for (int slot : {0, 4, 6, 10}) EXPECT_TRUE(Visible(screen, slot)) << "slot " << slot;
    EXPECT_EQ(SlotRect(screen, 0)->AnchoredPosition(), screen->tagPostions[0]);
    EXPECT_EQ(SlotRect(screen, 0)->SizeDelta(), screen->tagSize);
  }
}

TEST_F(CardPlaybackLayoutsTest, ACustomLayoutOfTwoPlacesPutsTheFurtherParticipantsAtTheSecond) {
  UIShow* screen = Screen();
  // The layout is found by the id of the segment's own card, 297. It has two places and one size
  // for five participants, so both lists run out and their last entry has to serve the rest.
  screen->customLayouts.push_back({297, {{-100, 10}, {100, 20}}, {{150, 210}}});
  Segment s = Talk(Type::MIC_SPOT, 297, 5);
  Lay(s);
  const std::vector<int>& slots = screen->micspotArray;
  EXPECT_EQ(SlotRect(screen, slots[0])->AnchoredPosition(), platform::Vector2(-100, 10));
  for (std::size_t k = 1; k < 5; ++k) {
    EXPECT_TRUE(Visible(screen, slots[k]));
    EXPECT_EQ(SlotRect(screen, slots[k])->AnchoredPosition(), platform::Vector2(100, 20)) << "participant " << k + 1;
    EXPECT_EQ(SlotRect(screen, slots[k])->SizeDelta(), platform::Vector2(150, 210)) << "the last size repeats";
  }

  // Without a custom layout the default places have room for all.
  Segment plain = Talk(Type::MIC_SPOT, 298, 5);
  Lay(plain);
  for (std::size_t k = 0; k < 5; ++k)
    EXPECT_EQ(SlotRect(screen, slots[k])->AnchoredPosition(), screen->msPostions[k]) << "participant " << k + 1;
}

TEST_F(CardPlaybackLayoutsTest, ShortPositionListsLeaveTheFurtherCardsWhereTheyStand) {
  UIShow* screen = Screen();
  // One place for three wrestlers. Unlike a custom layout, this list does not repeat its last
  // entry: the cards beyond it are shown but not moved.
  screen->match3Postions = {{-10, 10}};
  Segment s = Match(Type::MATCH3);
  SlotRect(screen, 8)->SetAnchoredPosition({55, 66});
  screen->ResetSegment();
  // Set again after the reset, so that the check holds even if the reset puts cards back in their
  // places.
  SlotRect(screen, 8)->SetAnchoredPosition({55, 66});
  screen->ProcessSegment(s);
  screen->ShowSegmentCards();
  EXPECT_EQ(SlotRect(screen, 2)->AnchoredPosition(), platform::Vector2(-10, 10));
  EXPECT_EQ(SlotRect(screen, 8)->AnchoredPosition(), platform::Vector2(55, 66));
  EXPECT_TRUE(Visible(screen, 14));
}

TEST_F(CardPlaybackLayoutsTest, CustomMatchesDressTheMat) {
  // The order of the pieces counts, since the parents below are checked by index. Of these matches
  // only 248 takes the ropes away; 235 and 226 add nothing to the mat.
  const struct {
    int32_t match;
    std::vector<std::string> made;
    bool ropes;
  } cases[] = {
      {248, {"Matches/236", "Matches/242", "Matches/248"}, false},
      {245, {"Matches/236", "Matches/241", "Matches/245"}, true},
      {235, {}, true},
      {226, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.match);
    Segment s = Match(Type::MATCH, c.match);
    UIShow* screen = Lay(s);
    EXPECT_EQ(Decorations(screen), c.made);
    for (auto* r : {&screen->rope1, &screen->rope2, &screen->rope3}) EXPECT_EQ(r->Get()->IsEnabled(), c.ropes);
    if (c.match == 248) {
      // The first piece hangs under the mat with a scale of about 1.089, the third under the rope
      // with a scale of 1.
      EXPECT_EQ(screen->matchPrefabs[0]->Parent(), screen->floor->GetGameObject());
      EXPECT_EQ(screen->matchPrefabs[2]->Parent(), screen->rope->GetGameObject());
      EXPECT_NEAR(platform::RectTransform::Of(screen->matchPrefabs[0].Get())->LocalScale().x, 1 / 0.9185587f, 1e-4f);
      EXPECT_FLOAT_EQ(platform::RectTransform::Of(screen->matchPrefabs[2].Get())->LocalScale().x, 1);
    }
  }
  // The next segment takes the decorations away and brings the ropes back.
  UIShow* screen = Screen();
  screen->ResetSegment();
  Frames(1);
  EXPECT_TRUE(screen->matchPrefabs.empty());
  EXPECT_TRUE(screen->rope1->IsEnabled());
}

TEST_F(CardPlaybackLayoutsTest, SpecialSkitsLightTheSpotOrStartValuesAboveTheirTargets) {
  // The third column is how many participants, from the first on, start one above their rating.
  // Skit 294 with ratings 2, 3, 4, 5 therefore starts at 3, 4, 0, 0.
  const struct {
    int32_t skit;
    bool spotlight;
    int raised;
  } cases[] = {{289, true, 0}, {292, false, 1}, {294, false, 2}, {296, false, 3}, {291, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skit);
    Segment s = Talk(Type::SKIT, c.skit, 4);
    s.segmentWrestlerRatings = {2, 3, 4, 5};
    UIShow* screen = Lay(s);
    EXPECT_EQ(screen->spotlight->ActiveSelf(), c.spotlight);
    ASSERT_EQ(screen->currentValues.size(), 4u);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(screen->currentValues[static_cast<std::size_t>(i)], i < c.raised ? s.segmentWrestlerRatings[static_cast<std::size_t>(i)] + 1 : 0)
          << "value " << i;
    // Compared by address: a copy with equal numbers would fail.
    EXPECT_EQ(screen->targetValues, &s.segmentWrestlerRatings) << "the targets are the segment's own ratings";
  }
}

TEST_F(CardPlaybackLayoutsTest, AnEliminationTagMatchSetsUpItsSurvivors) {
  // The fraction decides how many of the winning team survive, and each winner who does not has
  // one rating redrawn: three wrestlers with two survivors give one redraw. In "TAG3 v 0.6" the
  // draws 2 and 3 turn the rating at position 2 from 8 into 3.
  const struct {
    const char* name;
    Type type;
    float v;
    std::vector<int32_t> ints;
    bool local;
    int survive;
    std::vector<int32_t> ratings;
  } cases[] = {
      // Team 1 {6, 7} beat team 2 {2, 4}: one winning rating is redrawn from 2 to 4.
      {"v 0.48", Type::TAG_MATCH, 0.48f, {1, 3}, false, 1, {6, 3, 2, 4}},
      {"v 0.9", Type::TAG_MATCH, 0.9f, {}, false, 2, {6, 7, 2, 4}},
      {"TAG3 v 0.95", Type::TAG3_MATCH, 0.95f, {}, false, 3, {6, 7, 8, 2, 4, 3}},
      {"TAG3 v 0.6", Type::TAG3_MATCH, 0.6f, {2, 3}, false, 2, {6, 7, 3, 2, 4, 3}},
      {"a local winner", Type::TAG_MATCH, 0.9f, {}, true, 1, {6, 7, 2, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto random = std::make_shared<ScriptedRandom>();
    random->fractions = {c.v};
    random->ints = {c.ints.begin(), c.ints.end()};
    platform::SetRandomSource(random);
    Segment s = Tag(c.type);
    s.isEliminationMatch = true;
    s.segmentWrestlerRatings = c.type == Type::TAG3_MATCH ? std::vector<int32_t>{6, 7, 8, 2, 4, 3}
                                                          : std::vector<int32_t>{6, 7, 2, 4};
    // The team, the winners and the card slots share this wrestler, so one change reaches them
    // all. A local winner holds the survivors at one despite the high fraction, and no rating is
    // redrawn.
    if (c.local) s.team1[1]->characterNumber = 10000;
    UIShow* screen = Lay(s);
    EXPECT_EQ(screen->toSurvive, c.survive);
    EXPECT_EQ(s.segmentWrestlerRatings, c.ratings);
    // Proves that the scripted draws were all used, so a skipped draw fails even where the ratings
    // happen to agree.
    EXPECT_TRUE(random->Spent());
    platform::SetRandomSource(nullptr);
  }
}

TEST_F(CardPlaybackLayoutsTest, TheTwoRedrawsOfATrioMatchTakeTwoDifferentWinners) {
  auto random = std::make_shared<ScriptedRandom>();
  random->fractions = {0.3f};
  // The first position 1, then 1 again (drawn anew), then 2.
  random->ints = {1, 3, 1, 2, 4};
  platform::SetRandomSource(random);
  Segment s = Tag(Type::TAG3_MATCH);
  s.isEliminationMatch = true;
  s.segmentWrestlerRatings = {6, 7, 8, 2, 4, 3};
  UIShow* screen = Lay(s);
  EXPECT_EQ(screen->toSurvive, 1);
  EXPECT_EQ(s.segmentWrestlerRatings, (std::vector<int32_t>{6, 3, 4, 2, 4, 3}));
  // The recorded ranges show the repeat as two position draws in a row between the rating draws.
  EXPECT_EQ(random->intCalls, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {2, 4}, {0, 3}, {0, 3}, {2, 4}}));
}

// A restored segment holds copies of its winners: team 1 still won when the ids match.
TEST_F(CardPlaybackLayoutsTest, TeamOneWonByIdsNotByTheVeryArray) {
  auto random = std::make_shared<ScriptedRandom>();
  random->fractions = {0.4f};
  random->ints = {0, 3};
  platform::SetRandomSource(random);
  Segment s = Tag();
  s.isEliminationMatch = true;
  s.segmentWrestlerRatings = {6, 7, 2, 4};
  s.winners.clear();
  // Each winner is a new object with the same id, so comparing pointers would take team 1 for the
  // losers and redraw a rating of team 2 instead.
  for (const auto& w : s.team1) s.winners.push_back(std::make_shared<WrestlerBaseCard>(*w));
  Lay(s);
  EXPECT_EQ(s.segmentWrestlerRatings, (std::vector<int32_t>{3, 7, 2, 4})) << "a team 1 rating is redrawn";
  EXPECT_EQ(random->intCalls.front(), (std::pair<int32_t, int32_t>{0, 2}));
}

TEST_F(CardPlaybackLayoutsTest, WrestlerPositionsMapToTheirCardSlots) {
  Segment tag3 = Tag(Type::TAG3_MATCH);
  UIShow* screen = Lay(tag3);
  // Positions count wrestlers only, so they step over cards 0, 1 and 5; position 3 is the first of
  // team 2, in card 6.
  const int slots[] = {2, 3, 4, 6, 7, 8};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(screen->GetWrestlerCard(i), tag3.cards[static_cast<std::size_t>(slots[i])]) << i;
  EXPECT_EQ(screen->GetWrestlerCard(6), nullptr);
  EXPECT_EQ(screen->GetWrestlerCard(-1), nullptr);
  Segment talk = Talk(Type::MIC_SPOT, 297, 3);
  Lay(talk);
  EXPECT_EQ(screen->GetWrestlerCard(0), talk.cards[1]);
  // In a mic spot the participants start at card 1, so position 3 is card 4, which exists but was
  // left empty with three participants.
  EXPECT_EQ(screen->GetWrestlerCard(3), nullptr) << "an empty slot";
}

}  // namespace
}  // namespace tuvex::test
