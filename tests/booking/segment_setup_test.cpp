// The segment setup screen's core: binding to a tile and filling the pickers, what a pick turns
// into (companions, tag partners, mic-spot skits), the merch drops, the redraw of the rows, the
// book button, clearing, booking back into the tile and the repeat check.
#include <gtest/gtest.h>

#include "booking/SegmentSlots.h"
#include "support/segment_setup_fixture.h"

namespace tuvex::test {
namespace {

using TitleMatchType = Segment::TitleMatchType;

// Holds one tile and one screen for a test. A test first lays out the shows with PutShow and Book,
// then calls Open, and after that reads the screen, the tile and the player's shows. The bound
// tile, the segment type and the current week are statics of the screen classes, so the screen
// opened last is the one they describe.
class SegmentSetupCoreTest : public SegmentSetupTest {
 protected:
  UISegment tile;
  UISegmentSetup setup;

  // Binds the tile to the week's segment 0 and the screen, laid out for the kind, to the tile.
  void Open(SegmentType type, UISegmentSetup& screen) {
    Bind(tile, 0);
    LayOut(screen, type);
    // SetData comes last because it takes the tile, which must already point at its segment, and
    // fills the pickers of a screen that has been laid out.
    screen.SetData(tile);
  }
  void Open(SegmentType type) { Open(type, setup); }
};

TEST_F(SegmentSetupCoreTest, BindingFillsEachPickerWithTheCardsTheRulesAcceptThere) {
  PutShow(0, {Empty(0, SegmentType::MATCH)}, 288);
  // The cards are owned before Open because the pickers are filled while the screen binds. The
  // checks below read them with no further call.
  for (int32_t id : {11, 12, 226, 228, 252}) Own(id);
  Open(SegmentType::MATCH);

  EXPECT_EQ(UISegmentSetup::SegmentDisplay(), &tile);
  EXPECT_EQ(UISegmentSetup::segmentType, SegmentType::MATCH);
  EXPECT_EQ(UIShowSetup::currentType, SegmentType::MATCH);
  // Collects the ids a slot's picker offers. It dereferences the picker unchecked, so it may only
  // be asked about slots that have a row in this kind of segment.
  const auto ids = [&](int32_t slot) {
    std::set<int32_t> out;
    for (const auto& card : setup.selectors[static_cast<std::size_t>(slot)]->cards) out.insert(card->id);
    return out;
  };
  EXPECT_TRUE(ids(0).count(228)) << "the match slot offers owned match cards";
  EXPECT_FALSE(ids(0).count(11));
  EXPECT_TRUE(ids(2).count(11));
  EXPECT_TRUE(ids(4).count(12));
  EXPECT_FALSE(ids(2).count(252)) << "a sponsor is no wrestler";
  EXPECT_TRUE(setup.options[2].buttonShown);
  EXPECT_TRUE(setup.options[2].buttonInteractable);
  EXPECT_EQ(setup.options[2].labelColor, platform::Color::White());
  // The X-factor slots have no owned X-factor to offer: their buttons cannot be pressed.
  EXPECT_TRUE(setup.selectors[10]->cards.empty());
  EXPECT_FALSE(setup.options[10].buttonInteractable);
  EXPECT_EQ(setup.options[10].labelColor, UISegmentSetup::DISABLED_LABEL);
  // Slots the kind has no row for stay without a picker.
  EXPECT_FALSE(setup.selectors[6]);
}

TEST_F(SegmentSetupCoreTest, APickBecomesWhatItsSlotHolds) {
  PutShow(0, {Empty(0, SegmentType::MATCH), Empty(1, SegmentType::MATCH)}, 288);
  // Wrestler 41 stands in slot 2 of the edited segment and his partner 43 in slot 4 of the other
  // one, so the tag team pick further down has to fetch 43 across segments.
  Book(0, 0, {{2, 41}});
  Book(0, 1, {{4, 43}});
  Open(SegmentType::MATCH);

  // A wrestler beside a wrestler is his stablemate: a companion event card with his id.
  const auto manager = Own(12);
  setup.UpdateOption(5, manager);
  // The cast gives null unless the slot holds a flavour card, so it shows that the wrestler passed
  // in was replaced by a card built from him. The ASSERT below keeps the field checks from reading
  // through null.
  const auto companion = std::dynamic_pointer_cast<FlavorBaseCard>(Slot(tile, 5));
  ASSERT_NE(companion, nullptr);
  EXPECT_EQ(companion->cardType, CardType::EVENT);
  EXPECT_EQ(companion->cardClass, "Faction");
  EXPECT_EQ(companion->id, 12);
  EXPECT_EQ(companion->blockManager, 12) << "the stablemate's character number";
  EXPECT_EQ(companion->bonuses.Push, 1);
  EXPECT_EQ(companion->bonuses.Skill, 0);
  EXPECT_EQ(companion->characterStatus, WrestlerBaseCard::Status::All);

  // A tag team card beside Zanic Jaskov brings his partner, who leaves the other segment.
  setup.UpdateOption(3, Own(640));
  // The pick was 640, but the slot must hold neither that card nor its id. With 41 in slot 2 the
  // team resolves to the other member, so the new card carries id 43.
  const auto partner = std::dynamic_pointer_cast<FlavorBaseCard>(Slot(tile, 3));
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->cardClass, "Tag");
  EXPECT_EQ(partner->id, 43);
  const Segment& other = player->MyShows()[0]->segments[1];
  EXPECT_EQ(other.cards[4], nullptr);
  EXPECT_TRUE(other.isPendingSetup);
}

TEST_F(SegmentSetupCoreTest, TagPartnerStaysInAnotherSegmentWhereHeDefendsHisTitle) {
  Segment title = Empty(1, SegmentType::MATCH);
  title.isTitleMatch = true;
  title.titleMatchType = TitleMatchType::WORLD;
  PutShow(0, {Empty(0, SegmentType::MATCH), title}, 288);
  Book(0, 0, {{2, 41}});
  Book(0, 1, {{2, 43}});
  // Segment 1 is a WORLD title match and 43 is now the recorded WORLD holder, which makes the
  // booking his title defence. In the previous test the same pick of 640 took him out of segment
  // 1, because there he was in an ordinary match.
  player->champions.Find(TitleMatchType::WORLD)->at(0) = player->GetWrestlerCard(43);
  Open(SegmentType::MATCH);
  setup.UpdateOption(3, Own(640));
  EXPECT_NE(player->MyShows()[0]->segments[1].cards[2], nullptr) << "the champion keeps his title defence";
}

TEST_F(SegmentSetupCoreTest, CompanionThatCannotBeMadeEmptiesTheSlot) {
  PutShow(0, {Empty(0, SegmentType::MATCH)}, 288);
  Own(640);
  Open(SegmentType::MATCH);
  // Writes the card straight into the slot, past UpdateOption, so that the slot starts filled. The
  // null check after the failed pick then shows that the slot was emptied and not merely left
  // empty.
  tile.currentSegment->cards[3] = Own(252);
  // No wrestler in slot 2: the tag team has nobody to bring.
  setup.UpdateOption(3, Own(640));
  EXPECT_EQ(Slot(tile, 3), nullptr);
  // Jaskov in slot 2, but his partner is not in the collection.
  Book(0, 0, {{2, 41}});
  setup.UpdateOption(3, Own(640));
  EXPECT_EQ(Slot(tile, 3), nullptr);
}

TEST_F(SegmentSetupCoreTest, SkitInTheMicSpotSlotBecomesAMicSpotCard) {
  PutShow(0, {Empty(0, SegmentType::MIC_SPOT)}, 288);
  Own(303);
  Open(SegmentType::MIC_SPOT);
  const auto skit = std::dynamic_pointer_cast<SkitBaseCard>(Own(290));
  // Slot 0 of a mic spot segment does not keep a skit as it is. Skit 290 goes in, and a new mic
  // spot card with the same id 290 comes out.
  setup.UpdateOption(0, skit);
  const auto mic = std::dynamic_pointer_cast<MicSpotBaseCard>(Slot(tile, 0));
  ASSERT_NE(mic, nullptr);
  EXPECT_EQ(mic->cardType, CardType::MIC_SPOT);
  EXPECT_EQ(mic->id, 290);
  EXPECT_EQ(mic->Name(), skit->Name());
  // The wrestler limits and the pass check are carried over from the skit, so the converted card
  // asks for the same line-up as the card that was picked.
  EXPECT_EQ(mic->wrestlerMin, skit->wrestlerMin);
  EXPECT_EQ(mic->wrestlerMax, skit->wrestlerMax);
  EXPECT_EQ(mic->passCheck, skit->passCheck);
  EXPECT_EQ(UIShowSetup::currentSkitId, 0) << "the slot's card is a mic spot now, not a skit";
  // The first row of a talking segment writes its label in black.
  EXPECT_EQ(setup.options[0].labelColor.r, 0);
}

TEST_F(SegmentSetupCoreTest, ReplacingAWrestlerDropsHisMerchAndPickingHimAgainDoesNot) {
  PutShow(0, {Empty(0, SegmentType::MATCH)}, 288);
  Open(SegmentType::MATCH);
  setup.UpdateOption(2, Own(11));
  setup.UpdateOption(2, Own(11));
  // The second pick put 11 over 11. Nobody left the slot, so nothing may be dropped.
  EXPECT_TRUE(merchDropped.empty());
  setup.UpdateOption(2, Own(12));
  // The id recorded is that of the wrestler who left, 11, and not that of the arriving 12. The
  // list keeps growing through the test, so clearing 12 below must append to it and give 11, 12.
  EXPECT_EQ(merchDropped, (std::vector<int32_t>{11}));
  setup.ClearCard(2);
  EXPECT_EQ(merchDropped, (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(Slot(tile, 2), nullptr);
}

TEST_F(SegmentSetupCoreTest, PicksWithoutACardOrSlotLeaveTheScreenAsItWas) {
  PutShow(0, {Empty(0, SegmentType::MATCH)}, 288);
  Open(SegmentType::MATCH);
  setup.UpdateOption(2, Own(11));
  // A copy, not a reference, or the comparison below would hold trivially. Shared pointers compare
  // by address, so even a rebuilt card with the same id would count as a change.
  const auto before = tile.currentSegment->cards;
  // A quick pick whose suggestion is no longer in the collection brings no card.
  setup.UpdateOption(2, player->GetCard(99999));
  // Both numbers lie outside the card slots, one below and one above. They must be ignored without
  // writing to a card or to the referee.
  setup.UpdateOption(-3, Own(12));
  setup.UpdateOption(40, Own(12));
  EXPECT_EQ(tile.currentSegment->cards, before);
  EXPECT_EQ(tile.currentSegment->referee, nullptr);
  // REFEREE is also far beyond the card slots, yet it is a valid target. A range check on the slot
  // number has to let it through, and the card goes to the segment's referee field instead of the
  // card list.
  setup.UpdateOption(SegmentSlots::REFEREE, Own(12));
  EXPECT_EQ(tile.currentSegment->referee, Own(12)) << "666 books the referee";
}

TEST_F(SegmentSetupCoreTest, TheChampionsSideCannotBeClearedInASinglesTitleMatchExceptInMatch4) {
  struct Case {
    SegmentType type;
    bool title;
    bool cleared;
  };
  // The lock needs both a title match and the right kind. MATCH and MATCH3 with a title hide the
  // cancel button of slot 2, MATCH4 with a title shows it, and so does a MATCH without a title.
  const Case cases[] = {{SegmentType::MATCH, true, false},
                        {SegmentType::MATCH3, true, false},
                        {SegmentType::MATCH4, true, true},
                        {SegmentType::MATCH, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Segment seg = Empty(0, c.type);
    seg.isTitleMatch = c.title;
    seg.titleMatchType = TitleMatchType::CONTINENTAL;
    PutShow(0, {seg}, 288);
    // Slot 2 is the champion's side and slot 4 a challenger's. This test records no CONTINENTAL
    // holder, so the lock follows from the kind, the title flag and the slot, not from who 11 is.
    Book(0, 0, {{2, 11}, {4, 12}});
    UISegmentSetup screen;
    Open(c.type, screen);
    EXPECT_EQ(screen.options[2].cancelShown, c.cleared);
    EXPECT_TRUE(screen.options[4].cancelShown);
    EXPECT_FALSE(screen.options[2].buttonShown) << "a filled wrestler slot shows its card, not its button";
    EXPECT_EQ(screen.options[2].name, Own(11)->Name());
    EXPECT_EQ(screen.options[2].picture, Own(11)->BlackshotImage());
  }
}

TEST_F(SegmentSetupCoreTest, BookButtonFollowsTheReadyCheckAndAnUnreadySegmentStaysPending) {
  // CheckReady is virtual and Open takes the screen by reference, so SetData reaches this override
  // and sees a segment that can never be ready.
  struct NeverReady : UISegmentSetup {
    bool CheckReady() override { return false; }
  };
  Segment booked = Empty(0, SegmentType::MATCH);
  // Starts as not pending, so that finding the flag set after Open can only come from the failed
  // check.
  booked.isPendingSetup = false;
  PutShow(0, {booked}, 288);
  NeverReady never;
  Open(SegmentType::MATCH, never);
  EXPECT_FALSE(never.bookItInteractable);
  EXPECT_EQ(never.bookItLabelColor, UISegmentSetup::DISABLED_LABEL);
  EXPECT_TRUE(tile.currentSegment->isPendingSetup);

  Book(0, 0, {{0, 226}});
  // With match card 226 in slot 0 the ordinary screen's check passes and the button works, but the
  // flag raised by the refusal above is still set. It takes BookSegment to clear it, as the next
  // test shows.
  Open(SegmentType::MATCH);
  EXPECT_TRUE(setup.bookItInteractable);
  EXPECT_TRUE(tile.currentSegment->isPendingSetup) << "the check never clears the flag";
}

TEST_F(SegmentSetupCoreTest, ASegmentIsBookedOnlyWithItsKindsCardInSlotZero) {
  struct Case {
    const char* name;
    SegmentType type;
    int32_t main;  // 0: slot 0 left empty
    bool booked;
  };
  const Case cases[] = {
      {"a match without a match card", SegmentType::MATCH, 0, false},
      {"a match with a mic spot card", SegmentType::MATCH, 297, false},
      {"a match with its match card", SegmentType::MATCH, 226, true},
      {"a tag match with its match card", SegmentType::TAG_MATCH, 226, true},
      {"a battle royal without a match card", SegmentType::BATTLE_ROYAL_10, 0, false},
      {"a mic spot without a mic spot card", SegmentType::MIC_SPOT, 0, false},
      {"a mic spot with its mic spot card", SegmentType::MIC_SPOT, 297, true},
      {"a skit with a match card", SegmentType::SKIT, 226, false},
      {"a skit with its skit card", SegmentType::SKIT, 289, true},
  };
  platform::SetLogRingSize(500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutShow(0, {Empty(0, c.type)}, 288);
    // Puts 11 in the first wrestler slot, so that slot 0 alone decides the outcome. Mic spots and
    // skits start their wrestlers at TALK_FIRST, while match kinds start one slot later because
    // their slot 1 holds a flavour card.
    Book(0, 0, {{SegmentSlots::TALK_FIRST + (Segment::IsMicOrSkit(c.type) ? 0 : 1), 11}});
    if (c.main != 0) Book(0, 0, {{SegmentSlots::MAIN_CARD, c.main}});
    UISegmentSetup screen;
    Open(c.type, screen);
    EXPECT_EQ(screen.bookItInteractable, c.booked);
    // Cleared right before booking, so a refusal logged by an earlier case or while opening the
    // screen is not counted for this one.
    platform::ClearLogRing();
    // A refused call, such as a skit with match card 226, must leave the segment pending, keep the
    // tile bound and log a line. An accepted one clears the flag and unbinds the tile.
    screen.BookSegment();
    EXPECT_EQ(tile.currentSegment->isPendingSetup, !c.booked);
    EXPECT_EQ(UISegmentSetup::SegmentDisplay() == nullptr, c.booked) << "a refused booking stays on its screen";
    bool refusalLogged = false;
    // Matches on the words "not booked", so rewording that log message breaks this check.
    for (const auto& line : platform::RecentLogLines()) refusalLogged |= line.find("not booked") != std::string::npos;
    EXPECT_EQ(refusalLogged, !c.booked);
  }
}

TEST_F(SegmentSetupCoreTest, FlavourPlacesOfferOnlyTheKindsThatBelongThere) {
  // Merch 1260, sponsor 252, the executive sponsor 1394 (who stands for a character), the manager
  // 251 and the tag team 640.
  for (int32_t id : {1260, 252, 1394, 251, 640}) Own(id);
  struct Case {
    const char* name;
    SegmentType type;
    int32_t slot;
    std::set<int32_t> offered;
    std::set<int32_t> withheld;
  };
  // Merch 1260 is withheld in each row. Plain sponsor 252 is accepted only in slot 1 of the match
  // kinds, while 1394 also fits a companion slot because he stands for a character. An id in
  // neither set is not checked, such as 640 in the MATCH4 row.
  const Case cases[] = {
      {"a match's own flavour card", SegmentType::MATCH, 1, {252, 1394, 251}, {1260, 640}},
      {"a singles companion", SegmentType::MATCH4, 9, {1394, 251}, {1260, 252}},
      {"a tag match's own flavour card", SegmentType::TAG_MATCH, 1, {252}, {1260, 640}},
      {"a tag side's card", SegmentType::TAG_MATCH, 5, {251}, {1260, 252}},
      {"a battle royal's flavour card", SegmentType::BATTLE_ROYAL_10, 1, {252}, {1260, 640}},
      {"a mic spot's flavour card", SegmentType::MIC_SPOT, 6, {251}, {1260, 252}},
      {"a skit's flavour card", SegmentType::SKIT, 7, {251}, {1260, 252}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutShow(0, {Empty(0, c.type)}, 288);
    UISegmentSetup screen;
    Open(c.type, screen);
    const UISelector* picker = screen.selectors.at(static_cast<std::size_t>(c.slot)).Get();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->type, CardType::FLAVOR);
    std::set<int32_t> ids;
    for (const auto& card : picker->cards) ids.insert(card->id);
    for (const int32_t id : c.offered) EXPECT_TRUE(ids.count(id)) << id << " is not offered";
    for (const int32_t id : c.withheld) EXPECT_FALSE(ids.count(id)) << id << " is offered";
  }
}

TEST_F(SegmentSetupCoreTest, RefereeMatchShowsTheRefereeBookingAndOtherMatchesDropTheReferee) {
  PutShow(0, {Empty(0, SegmentType::MATCH)}, 288);
  Open(SegmentType::MATCH);
  // Card 905 in slot 0 swaps the regular match view for the referee booking. Once 11 is booked as
  // referee, his image takes the place of that booking.
  setup.UpdateOption(0, Own(905));
  EXPECT_FALSE(setup.regularMatchShown);
  EXPECT_TRUE(setup.refereeBookingShown);
  setup.UpdateOption(SegmentSlots::REFEREE, Own(11));
  EXPECT_TRUE(setup.refereeImageShown);
  EXPECT_FALSE(setup.refereeBookingShown);
  // Going from 905 to the ordinary match card 228 must also remove the referee, or 11 would stay
  // booked in a match that has no place for him.
  setup.UpdateOption(0, Own(228));
  EXPECT_EQ(tile.currentSegment->referee, nullptr);
  EXPECT_TRUE(setup.regularMatchShown);
}

TEST_F(SegmentSetupCoreTest, AvailabilitySetsHoldTheSidesTheIconsOfTheMonthAndTheTwoHolders) {
  // An icon who wrestled in week 0 is unavailable for the rest of the month.
  auto icon = std::dynamic_pointer_cast<WrestlerBaseCard>(Own(44));
  icon->isIcon = true;
  PutShow(0, {Empty(0, SegmentType::MATCH)}, 288);
  Book(0, 0, {{2, 44}});
  Segment tag = Empty(0, SegmentType::TAG_MATCH);
  tag.isTitleMatch = true;
  tag.titleMatchType = TitleMatchType::TAG;
  PutShow(1, {tag}, 288);
  // Only 41 of the two champions is booked. His fellow holder 43 is still expected in side 1
  // below, so that set comes from the title holders as well as from the slots.
  Book(1, 0, {{2, 41}, {6, 12}});
  auto& holders = *player->champions.Find(TitleMatchType::TAG);
  holders = {player->GetWrestlerCard(41), std::dynamic_pointer_cast<WrestlerBaseCard>(Own(43))};
  // Set before Open, so that the tile binds to the tag match of show 1 and show 0, where the icon
  // wrestled, counts as an earlier show of the month.
  UIShowSetup::week = Week(1, 1);
  Open(SegmentType::TAG_MATCH);
  // The tag champions stand in side 1 of their title defence.
  EXPECT_EQ(setup.sets.tagteam1, (AvailabilitySets::Team{41, 43}));
  EXPECT_EQ(setup.sets.tagteam2, (AvailabilitySets::Team{12}));
  EXPECT_TRUE(setup.sets.tagteam3.count(44));
  EXPECT_EQ(setup.sets.tagteam1Chars, (AvailabilitySets::Team{41, 43}));
}

TEST_F(SegmentSetupCoreTest, ClearingAWrestlerFromTheWeeksShow) {
  // Torar Brennius (character 1) has four versions: 1, 1001, 2001 and 3001.
  Segment title = Empty(2, SegmentType::MATCH);
  title.isTitleMatch = true;
  title.titleMatchType = Segment::TitleMatchType::WORLD;
  PutShow(0, {Empty(0, SegmentType::MATCH), Empty(1, SegmentType::TAG_MATCH), title}, 288);
  // The versions are spread out so that one call meets each situation: 1001 in the edited segment,
  // 2001 and 1 on both sides of the tag match, and 3001 as WORLD champion in the title match.
  Book(0, 0, {{2, 1001}, {4, 11}});
  Book(0, 1, {{2, 2001}, {3, 41}, {6, 1}, {7, 12}, {5, 640}});
  Book(0, 2, {{2, 3001}});
  player->champions.Find(Segment::TitleMatchType::WORLD)->at(0) = player->GetWrestlerCard(3001);
  Open(SegmentType::MATCH);
  const auto& segments = player->MyShows()[0]->segments;
  const auto wrestler = player->GetWrestlerCard(1);

  // Without all four versions every version of the character leaves the show, except a
  // champion from his title defence.
  setup.ClearWrestler(*wrestler, player->GetWrestlers());
  EXPECT_EQ(segments[0].cards[2], nullptr);
  EXPECT_EQ(segments[1].cards[2], nullptr);
  EXPECT_EQ(segments[1].cards[6], nullptr);
  EXPECT_TRUE(segments[1].isPendingSetup);
  EXPECT_NE(segments[2].cards[2], nullptr) << "the champion defends his title";
  EXPECT_NE(segments[1].cards[5], nullptr) << "the tag team card does not list him";

  // A tag team card that lists the wrestler goes with him; so does his referee booking.
  player->MyShows()[0]->segments[1].referee = Own(41);
  // Takes a card id. 41 leaves slot 3 and the referee's place, and 640 leaves slot 5 because 41 is
  // one of its members. Clearing character 1 above left that same card alone.
  setup.ClearSegments(41);
  EXPECT_EQ(segments[1].cards[3], nullptr);
  EXPECT_EQ(segments[1].cards[5], nullptr);
  EXPECT_EQ(segments[1].referee, nullptr);
}

TEST_F(SegmentSetupCoreTest, WithAllFourVersionsOnlyTheCardItselfLeavesTheOtherSegments) {
  PutShow(0, {Empty(0, SegmentType::MATCH), Empty(1, SegmentType::MATCH)}, 288);
  Book(0, 0, {{2, 1001}, {4, 11}});
  Book(0, 1, {{2, 2001}, {4, 1}});
  // The flag is set on all four versions, so the answer is the same whichever of them is asked.
  for (int32_t id : {1, 1001, 2001, 3001})
    std::dynamic_pointer_cast<WrestlerBaseCard>(Own(id))->cachedIsABCDOwned = true;
  Open(SegmentType::MATCH);
  setup.ClearWrestler(*player->GetWrestlerCard(1), player->GetWrestlers());
  const auto& segments = player->MyShows()[0]->segments;
  // Only card 1 itself leaves segment 1. In segment 0, the one being edited, 1001 goes too, since
  // a character may not stand there twice.
  EXPECT_EQ(segments[1].cards[4], nullptr);
  EXPECT_NE(segments[1].cards[2], nullptr) << "another version elsewhere stays";
  EXPECT_EQ(segments[0].cards[2], nullptr) << "the character's versions leave the edited segment";
  EXPECT_TRUE(segments[0].isPendingSetup);
}

// Binds the tile by hand instead of through Open, so the repeat check sees exactly the wrestlers
// given and no picker or ready check runs first.
class DuplicateSegmentTest : public SegmentSetupCoreTest {
 protected:
  // Week 1's segment against week 0's of the same kind, with the wrestlers given by slot.
  bool Repeats(SegmentType type, const std::vector<std::pair<int32_t, int32_t>>& before,
               const std::vector<std::pair<int32_t, int32_t>>& now, Week week = Week(1, 1)) {
    PutShow(0, {Empty(0, type)}, 288);
    Book(0, 0, before);
    PutShow(1, {Empty(0, type)}, 288);
    Book(1, 0, now);
    UIShowSetup::week = week;
    tile.segmentID = 0;
    // A raw pointer into the show's segment list, so it is taken after both shows are in place.
    // Putting the show again later would leave it pointing at the old one.
    tile.currentSegment = &player->MyShows()[1]->segments[0];
    UISegmentSetup::segmentDisplay = &tile;
    return setup.DuplicateSegment();
  }
};

TEST_F(DuplicateSegmentTest, RepeatsOfThePreviousShow) {
  struct Case {
    const char* name;
    SegmentType type;
    std::vector<std::pair<int32_t, int32_t>> before;
    std::vector<std::pair<int32_t, int32_t>> now;
    bool repeat;
  };
  // Order and sides do not matter: 11 and 12 against 14 and 15 repeats as 14 and 15 against 12 and
  // 11. A triple threat of 11, 12 and 14 is repeated by 14 against 11 alone, but a mic spot or
  // skit needs the same number of wrestlers.
  const Case cases[] = {
      {"singles in the same order", SegmentType::MATCH, {{2, 11}, {4, 12}}, {{2, 11}, {4, 12}}, true},
      {"singles in another order", SegmentType::MATCH, {{2, 11}, {4, 12}}, {{2, 12}, {4, 11}}, true},
      {"one new wrestler", SegmentType::MATCH, {{2, 11}, {4, 12}}, {{2, 11}, {4, 14}}, false},
      {"two of a triple threat", SegmentType::MATCH3, {{2, 11}, {4, 12}, {6, 14}}, {{2, 14}, {4, 11}}, true},
      {"tag teams swapped",
       SegmentType::TAG_MATCH,
       {{2, 11}, {3, 12}, {6, 14}, {7, 15}},
       {{2, 14}, {3, 15}, {6, 12}, {7, 11}},
       true},
      {"the same mic spot", SegmentType::MIC_SPOT, {{1, 11}, {2, 12}}, {{1, 12}, {2, 11}}, true},
      {"a mic spot with one wrestler fewer", SegmentType::MIC_SPOT, {{1, 11}, {2, 12}}, {{1, 11}}, false},
      {"a skit with one wrestler more", SegmentType::SKIT, {{1, 11}}, {{1, 11}, {2, 12}}, false},
      {"battle royals never repeat", SegmentType::BATTLE_ROYAL_10, {{2, 11}, {3, 12}}, {{2, 11}, {3, 12}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Repeats(c.type, c.before, c.now), c.repeat);
  }
}

TEST_F(DuplicateSegmentTest, TheFirstShowAndAHouseShowNeverRepeat) {
  // The same line-ups repeat under the default week, so only the week changes the answer here and
  // in the next check.
  EXPECT_FALSE(Repeats(SegmentType::MATCH, {{2, 11}, {4, 12}}, {{2, 11}, {4, 12}}, Week(0, 0)));
  EXPECT_FALSE(Repeats(SegmentType::MATCH, {{2, 11}, {4, 12}}, {{2, 11}, {4, 12}}, Week(Week::HOUSE_SHOW, 1)));
}

TEST_F(DuplicateSegmentTest, BookingStoresTheRepeatUnlessTheHeatedRematchIsBooked) {
  for (const bool rematch : {false, true}) {
    SCOPED_TRACE(rematch);
    popUps.clear();
    PutShow(0, {Empty(0, SegmentType::MATCH)}, 288);
    Book(0, 0, {{2, 11}, {4, 12}});
    PutShow(1, {Empty(0, SegmentType::MATCH)}, 288);
    // The sides are swapped against week 0, which still counts as a repeat. Match card 226 is
    // needed because BookSegment refuses a match without one.
    Book(1, 0, {{0, 226}, {2, 12}, {4, 11}});
    // Card 731 is the heated rematch. It goes into the flavour slot and lifts the repeat, so
    // neither the mark nor the warning may appear.
    if (rematch) Book(1, 0, {{1, 731}});
    UIShowSetup::week = Week(1, 1);
    UISegmentSetup screen;
    Open(SegmentType::MATCH, screen);
    screen.BookSegment();
    const Segment& booked = player->MyShows()[1]->segments[0];
    EXPECT_EQ(booked.Duplicate, !rematch);
    EXPECT_FALSE(booked.isPendingSetup) << "the tile took the cards back";
    EXPECT_EQ(UISegmentSetup::SegmentDisplay(), nullptr);
    EXPECT_EQ(popUps.size(), rematch ? 0u : 1u) << "the board warns of the repeat";
  }
}

}  // namespace
}  // namespace tuvex::test
