// The tag match tile and setup: what the tile says for each kind, filter, title and round, the
// title holders put in as side 1, when a tag match can be booked, the side and matchup bonuses it
// announces, and the card rules that remove what no longer fits and say why.
#include <gtest/gtest.h>

#include <algorithm>

#include "booking/UITagMatchSegment.h"
#include "booking/UITagMatchSegmentSetup.h"
#include "data/session/TutorialState.h"
#include "support/segment_setup_fixture.h"

namespace tuvex::test {
namespace {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;
using TitleMatchType = Segment::TitleMatchType;
using Tournament = Segment::Tournament;

// The texts the matchup of the two sides can earn (the side bonuses, venue and debut, aside).
const std::set<std::string> MATCHUP_TEXTS{"Chanting Fans Bonus!",       "Fans Bonus!",
                                          "Tag Team Rivalry Bonus!",    "Power Couple Rivalry Bonus!",
                                          "Faction Feud Bonus!",        "Rivalry Bonus!",
                                          "Tag Team Feud Bonus!"};

// The tile is bound to a segment and the setup works on that tile, so both see the same slots. The
// setup also remembers what it has already announced between CheckReady calls, which several tests
// below rely on.
class TagMatchSetupTest : public SegmentSetupTest {
 protected:
  UITagMatchSegment tile;
  UITagMatchSegmentSetup setup;

  // TutorialState is a singleton and outlives the fixture. Its flag is cleared here so that a test
  // that stops early cannot leave the tutorial running for the next one.
  void TearDown() override {
    TutorialState::Instance().running = false;
    SegmentSetupTest::TearDown();
  }

  // A tag match of the kind as segment 0 of the week's show (with `others` after it), bound to
  // the screen.
  Segment& Open(SegmentType type = SegmentType::TAG_MATCH, CardFilter filter = CardFilter::WRESTLERS_ALL,
                std::vector<Segment> others = {}) {
    Segment seg = Empty(0, type);
    seg.segmentFilter = filter;
    // The new segment goes in front so that it lands at index 0, the one bound below; any others
    // move up by one.
    others.insert(others.begin(), seg);
    PutShow(0, std::move(others), 288);
    // The order matters: binding gives the tile its current segment, LayOut prepares the screen
    // for the kind of match, and SetData then reads the bound tile. The reference returned is to
    // that segment, so fetch it again after another Open.
    Bind(tile, 0);
    LayOut(setup, type);
    setup.SetData(tile);
    return *tile.currentSegment;
  }

  // A made-up wrestler of the player's, outside the catalogue and every faction.
  std::shared_ptr<WrestlerBaseCard> Made(int32_t id, Align align, Status status = Status::Midcard, bool man = true) {
    // Copies catalogue wrestler 8, so every field not set below keeps his value. He must exist in
    // the catalogue, since the result of Find is dereferenced unchecked.
    auto card = std::make_shared<WrestlerBaseCard>(**DataLoader::Instance().wrestlers.Find(8));
    card->id = id;
    card->characterNumber = id;
    card->stringID = std::to_string(id);
    card->faction = "0";
    card->gender = man;
    // Base and current alignment are set together, as is status below, so a rule sees the same
    // value whichever of the two it reads.
    card->characterAllignment = card->currentCharacterAllignment = align;
    card->characterStatus = card->currentCharacterStatus = status;
    player->AddCard(card, true);
    // Read back from the collection instead of returning the local card, so the test works with
    // the object the player holds.
    return std::dynamic_pointer_cast<WrestlerBaseCard>(player->GetCard(id));
  }

  // Puts cards straight into the bound segment's slots.
  void Put(const std::vector<std::pair<int32_t, std::shared_ptr<BaseCard>>>& slots) {
    // This bypasses UpdateOption, so no card rule runs and nothing is removed at this point. Tests
    // use it to lay out a starting position, even one the rules would refuse. A slot outside the
    // segment throws.
    for (const auto& [slot, card] : slots) tile.currentSegment->cards.at(static_cast<std::size_t>(slot)) = card;
  }

  // Picks the matchup texts out of everything the setup has collected since bonuses was last
  // cleared, so a test clears it right before the check it wants to measure.
  std::set<std::string> Matchup() const {
    std::set<std::string> texts;
    for (const std::string& text : setup.bonuses)
      if (MATCHUP_TEXTS.count(text)) texts.insert(text);
    return texts;
  }

  // Gives 0 for an empty slot, which is how the tests below see that a card was removed.
  int32_t IdAt(int32_t slot) const {
    const auto card = Slot(tile, slot);
    return card ? card->id : 0;
  }
};

TEST_F(TagMatchSetupTest, TileTexts) {
  struct Case {
    const char* name;
    SegmentType type;
    CardFilter filter;
    bool elimination;
    bool title;
    TitleMatchType titleType;
    bool tournament;
    Tournament round;
    const char* matchName;
    const char* matchType;
    const char* matchTitle;
    const char* buttonText;
    bool editable;
  };
  // Elimination replaces the handicap name, and the filter is put in front of it for a mixed match
  // but not for one open to all. A title names the match by its type and overrides the filter,
  // unless the type is not on the tag list, as with TAG2 here. A tournament match has an empty
  // name and shows its round instead, and of the three rounds tested just the first can be edited.
  const Case cases[] = {
      {"handicap", SegmentType::TAG2_MATCH, CardFilter::WRESTLERS_MAIN_EVENT, false, false, TitleMatchType::NONE,
       false, Tournament::A, "Handicap", "2 vs 1", "HANDICAP", "", true},
      {"handicap elimination", SegmentType::TAG2_MATCH, CardFilter::WRESTLERS_MAIN_EVENT, true, false,
       TitleMatchType::NONE, false, Tournament::A, "Elimination", "2 vs 1", "HANDICAP", "", true},
      {"elimination of anyone", SegmentType::TAG_MATCH, CardFilter::WRESTLERS_ALL, true, false, TitleMatchType::NONE,
       false, Tournament::A, "Elimination", "2 vs 2", "TAG MATCH", "", true},
      {"mixed elimination", SegmentType::TAG_MATCH, CardFilter::WRESTLERS_MIXED, true, false, TitleMatchType::NONE,
       false, Tournament::A, "Mixed Elimination", "2 vs 2", "TAG MATCH", "", true},
      {"ladies", SegmentType::TAG_MATCH, CardFilter::WRESTLERS_LADIES, false, false, TitleMatchType::NONE, false,
       Tournament::A, "Ladies Only", "2 vs 2", "TAG MATCH", "", true},
      {"trios title", SegmentType::TAG3_MATCH, CardFilter::WRESTLERS_MAIN_EVENT, false, true,
       TitleMatchType::TAGTRIOS, false, Tournament::A, "Tag", "3 vs 3", "TAG TITLE MATCH", "+Title Match!", true},
      {"power couple title", SegmentType::TAG_MATCH, CardFilter::WRESTLERS_COUPLE, false, true, TitleMatchType::POWER,
       false, Tournament::A, "Power Couple", "2 vs 2", "TAG TITLE MATCH", "+Title Match!", true},
      {"a title outside the tag list keeps the filter", SegmentType::TAG_MATCH, CardFilter::WRESTLERS_MIXED, false,
       true, TitleMatchType::TAG2, false, Tournament::A, "Mixed", "2 vs 2", "TAG TITLE MATCH", "+Title Match!", true},
      {"first round", SegmentType::TAG_MATCH, CardFilter::WRESTLERS_MAIN_EVENT, false, false, TitleMatchType::NONE,
       true, Tournament::A, "", "Match A", "TAG MATCH", "", true},
      {"semifinal", SegmentType::TAG_MATCH, CardFilter::WRESTLERS_MAIN_EVENT, false, false, TitleMatchType::NONE,
       true, Tournament::AB, "", "Match AB", "TAG MATCH", "", false},
      {"final", SegmentType::TAG_MATCH, CardFilter::WRESTLERS_MAIN_EVENT, false, false, TitleMatchType::NONE, true,
       Tournament::ABFINAL, "", "Match Final", "TAG MATCH", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Segment seg = Empty(0, c.type);
    seg.segmentFilter = c.filter;
    seg.isEliminationMatch = c.elimination;
    seg.isTitleMatch = c.title;
    seg.titleMatchType = c.titleType;
    seg.isTournamentMatch = c.tournament;
    seg.segmentTournament = c.round;
    PutShow(0, {seg}, 288);
    // A new tile for each row, so no text left by the row before can satisfy a check.
    UITagMatchSegment shown;
    Bind(shown, 0);
    EXPECT_EQ(shown.matchName, c.matchName);
    EXPECT_EQ(shown.matchType, c.matchType);
    EXPECT_EQ(shown.matchTitle, c.matchTitle);
    EXPECT_EQ(shown.setupButtonText, c.buttonText);
    EXPECT_EQ(shown.Editable(), c.editable);
    EXPECT_EQ(shown.beltBonus[0], c.title);
  }
}

TEST_F(TagMatchSetupTest, TileShowsTheSidesInSlotOrderAndLightsTheHandicapTeamOnlyWithItsCompanion) {
  Segment seg = Empty(0, SegmentType::TAG2_MATCH);
  // Names are listed in slot order with slot 4 included: slots 2, 3, 4 and 6 become entries 0, 1,
  // 2 and 3. That is why entry 2 is empty here and side 2 starts at entry 3.
  seg.cards[2] = Own(41);
  seg.cards[3] = Own(43);
  seg.cards[6] = Own(44);
  PutShow(0, {seg}, 288);
  Bind(tile, 0);
  EXPECT_EQ(tile.wrestlerNames[0], "Zanic Jaskov");
  EXPECT_EQ(tile.wrestlerNames[1], "Novov Trent");
  EXPECT_EQ(tile.wrestlerNames[2], "");
  EXPECT_EQ(tile.wrestlerNames[3], "Brick Hallor");
  EXPECT_FALSE(tile.wrestlerHeadshots[0].empty());
  EXPECT_TRUE(tile.teamBonus[0]) << "both of side 1 are of faction 3";
  EXPECT_FALSE(tile.teamBonus[1]) << "the single wrestler alone earns no team icon";
  // Kiln Morrow, a stablemate by catalogue faction, as the companion.
  tile.currentSegment->cards[9] = UISegmentSetup::GetWrestlerManager(Own(46));
  ASSERT_NE(tile.currentSegment->cards[9], nullptr);
  // Writing to the slot does not refresh the tile, so it has to be shown again before the icon is
  // read.
  tile.ShowSegment(nullptr);
  EXPECT_TRUE(tile.teamBonus[1]);
}

TEST_F(TagMatchSetupTest, AFactionCompanionWhoNoLongerSharesAFactionIsDropped) {
  struct Case {
    const char* name;
    int32_t wrestler;
    int32_t companion;
    bool stays;
  };
  // One shared faction is enough for the companion to stay, even when the wrestler belongs to two.
  // A wrestler without a faction shares none, so his companion goes.
  const Case cases[] = {
      {"same catalogue faction", 44, 46, true},
      {"one of two factions shared", 15, 11, true},
      {"other factions", 44, 41, false},
      {"no faction", 8, 46, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Segment seg = Empty(0, SegmentType::TAG2_MATCH);
    seg.cards[6] = Own(c.wrestler);
    seg.cards[9] = UISegmentSetup::GetWrestlerManager(Own(c.companion));
    // With an empty slot 9 the rows that expect the companion to be dropped would pass without
    // testing anything.
    ASSERT_NE(seg.cards[9], nullptr);
    PutShow(0, {seg}, 288);
    UITagMatchSegment shown;
    Bind(shown, 0);
    shown.CheckMatchSide(6, 9);
    EXPECT_EQ(shown.currentSegment->cards[9] != nullptr, c.stays);
  }
}

TEST_F(TagMatchSetupTest, ATagTitleMatchPutsBothHoldersIntoSide1AndTakesThemOffTheWeek) {
  Own(41);
  Own(43);
  // Find returns a pointer into the player's own champions, so the writes through it and the later
  // resize change what the setup reads.
  auto* belt = player->champions.Find(TitleMatchType::TAG);
  ASSERT_NE(belt, nullptr);
  // Both entries are assigned by index below, which needs two existing elements.
  ASSERT_GE(belt->size(), 2u);
  (*belt)[0] = player->GetWrestlerCard(41);
  (*belt)[1] = player->GetWrestlerCard(43);
  // A second segment of the same week has both holders booked, to show that they are moved to the
  // title match and not booked twice.
  Segment other = Empty(1, SegmentType::MATCH);
  other.cards[2] = Own(41);
  other.cards[4] = Own(43);
  Segment seg = Empty(0, SegmentType::TAG_MATCH);
  seg.isTitleMatch = true;
  seg.titleMatchType = TitleMatchType::TAG;
  // Booked before and opened again: the holders come in through the setup, not the tile.
  seg.isPendingSetup = false;
  PutShow(0, {seg, other}, 288);
  Bind(tile, 0);
  LayOut(setup, SegmentType::TAG_MATCH);
  setup.SetData(tile);
  EXPECT_TRUE(setup.beltShown);
  EXPECT_EQ(IdAt(2), 41);
  EXPECT_EQ(IdAt(3), 43);
  // The check goes through the player's current show, because `other` is a local object and would
  // still hold both cards.
  const Segment& week = player->CurrentShow()->segments[1];
  EXPECT_EQ(week.cards[2], nullptr);
  EXPECT_EQ(week.cards[4], nullptr);

  // An elimination defence left one holder: only he is put in, nothing is read past him.
  belt->resize(1);
  // The second title match gets a new segment with empty slots, so a 43 in slot 3 could come from
  // the belt alone and not from the first booking.
  Segment again = Empty(0, SegmentType::TAG_MATCH);
  again.isTitleMatch = true;
  again.titleMatchType = TitleMatchType::TAG;
  again.isPendingSetup = false;
  PutShow(0, {again}, 288);
  Bind(tile, 0);
  setup.SetData(tile);
  EXPECT_EQ(IdAt(2), 41);
  EXPECT_EQ(IdAt(3), 0);
}

TEST_F(TagMatchSetupTest, Readiness) {
  struct Case {
    const char* name;
    SegmentType type;
    std::vector<int32_t> filled;
    bool ready;
  };
  // The slots needed depend on the kind: 0, 2, 3 and 6 for a handicap, 7 added for a tag match, 4
  // and 8 added again for trios. Slot 0 is the match card and counts like the rest.
  const Case cases[] = {
      {"handicap with its four slots", SegmentType::TAG2_MATCH, {0, 2, 3, 6}, true},
      {"handicap without side 2", SegmentType::TAG2_MATCH, {0, 2, 3}, false},
      {"tag match complete", SegmentType::TAG_MATCH, {0, 2, 3, 6, 7}, true},
      {"tag match missing slot 7", SegmentType::TAG_MATCH, {0, 2, 3, 6}, false},
      {"tag match without its match card", SegmentType::TAG_MATCH, {2, 3, 6, 7}, false},
      {"trios complete", SegmentType::TAG3_MATCH, {0, 2, 3, 4, 6, 7, 8}, true},
      {"trios missing slot 8", SegmentType::TAG3_MATCH, {0, 2, 3, 4, 6, 7}, false},
  };
  const std::vector<std::shared_ptr<BaseCard>> wrestlers{Own(8), Own(27), Own(21), Own(22), Own(45), Own(49), Own(50)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.type);
    std::size_t next = 0;
    // Slot 0 takes the match card without using up a wrestler; the other slots take the next one
    // each, so nobody is booked twice. For {0, 2, 3, 6} that gives 8 in slot 2, 27 in slot 3 and
    // 21 in slot 6.
    for (const int32_t slot : c.filled) Put({{slot, slot == 0 ? Own(226) : wrestlers[next++]}});
    EXPECT_EQ(setup.CheckReady(), c.ready);
    EXPECT_EQ(setup.slot7Shown, c.type != SegmentType::TAG2_MATCH);
    EXPECT_EQ(setup.slot4Shown, c.type == SegmentType::TAG3_MATCH);
    EXPECT_EQ(setup.slot8Shown, c.type == SegmentType::TAG3_MATCH);
  }
}

TEST_F(TagMatchSetupTest, TheTutorialAndRefereeRulesHoldWhileBooking) {
  Open();
  Put({{0, Own(226)}, {2, Own(8)}, {3, Own(27)}, {6, Own(21)}, {7, Own(22)}});
  // The plain match is ready first, so each refusal below comes from the one thing changed before
  // it.
  EXPECT_TRUE(setup.CheckReady());
  TutorialState::Instance().running = true;
  EXPECT_FALSE(setup.CheckReady()) << "the tutorial wants a side-1 card";
  Put({{5, Own(251)}});
  EXPECT_TRUE(setup.CheckReady());
  TutorialState::Instance().running = false;
  // Replaces the standard match card while all four wrestlers stay in place, so the missing
  // referee is what blocks the booking.
  Put({{0, Own(905)}});
  EXPECT_FALSE(setup.CheckReady()) << "a special referee match needs its referee";
}

TEST_F(TagMatchSetupTest, MatchupBonuses) {
  struct Case {
    const char* name;
    std::vector<Align> side1;
    std::vector<Align> side2;
    std::set<std::string> texts;
  };
  const Case cases[] = {
      {"pure good against pure evil", {Align::Pure_Good, Align::Pure_Good}, {Align::Pure_Evil, Align::Pure_Evil},
       {"Chanting Fans Bonus!"}},
      {"tweeners mirror tweeners", {Align::Tweener, Align::Tweener}, {Align::Tweener, Align::Tweener},
       {"Chanting Fans Bonus!"}},
      {"good against bad", {Align::Heroic, Align::Pure_Good}, {Align::Dirty, Align::Despicable}, {"Fans Bonus!"}},
      {"bad against good", {Align::Dirty, Align::Pure_Evil}, {Align::Honorable, Align::Heroic}, {"Fans Bonus!"}},
      {"a tweener partner rules the fans out", {Align::Tweener, Align::Heroic}, {Align::Dirty, Align::Despicable}, {}},
  };
  // Ids keep counting up across the rows, because every made card stays in the player's
  // collection. Five rows of four wrestlers use 5000 to 5019.
  int32_t id = 5000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Put({{0, Own(226)}});
    for (std::size_t i = 0; i < 2; ++i) {
      Put({{2 + static_cast<int32_t>(i), Made(id++, c.side1[i])}});
      Put({{6 + static_cast<int32_t>(i), Made(id++, c.side2[i])}});
    }
    setup.bonuses.clear();
    EXPECT_TRUE(setup.CheckReady());
    // The whole set is compared, so this also shows that the chanting bonus is not joined by the
    // ordinary fans bonus.
    EXPECT_EQ(Matchup(), c.texts);
  }
}

TEST_F(TagMatchSetupTest, TeamsFactionsAndFeudsOnBothSides) {
  struct Case {
    const char* name;
    SegmentType type;
    std::vector<int32_t> side1;
    std::vector<int32_t> side2;
    int32_t flavor;  // slot 1, 0 for none
    const char* text;
    bool earned;  // the text is collected
  };
  // The first two rows book the same four wrestlers and look for different texts: one pairing can
  // earn both. The feud row keeps those wrestlers and adds 722 in slot 1. Each row looks for its
  // own text and ignores the others.
  const Case cases[] = {
      {"two catalogue tag teams", SegmentType::TAG_MATCH, {41, 43}, {44, 46}, 0, "Tag Team Rivalry Bonus!", true},
      {"different factions that do not feud", SegmentType::TAG_MATCH, {41, 43}, {44, 46}, 0, "Rivalry Bonus!", true},
      {"a blood feud in slot 1", SegmentType::TAG_MATCH, {41, 43}, {44, 46}, 722, "Tag Team Feud Bonus!", true},
      {"a tag team against a couple", SegmentType::TAG_MATCH, {41, 43}, {101, 72}, 0, "Tag Team Rivalry Bonus!", false},
      {"a handicap match never", SegmentType::TAG2_MATCH, {41, 43}, {44}, 0, "Tag Team Rivalry Bonus!", false},
      {"one faction on both sides", SegmentType::TAG_MATCH, {11, 12}, {15, 15}, 0, "Rivalry Bonus!", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.type);
    Put({{0, Own(226)}});
    for (std::size_t i = 0; i < c.side1.size(); ++i) Put({{2 + static_cast<int32_t>(i), Own(c.side1[i])}});
    for (std::size_t i = 0; i < c.side2.size(); ++i) Put({{6 + static_cast<int32_t>(i), Own(c.side2[i])}});
    if (c.flavor) Put({{1, Own(c.flavor)}});
    setup.bonuses.clear();
    setup.CheckReady();
    EXPECT_EQ(Matchup().count(c.text) != 0, c.earned);
  }
}

TEST_F(TagMatchSetupTest, AnUnchangedPairingAddsNothingTheSecondTime) {
  Open();
  Put({{0, Own(226)}, {2, Own(41)}, {3, Own(43)}, {6, Own(44)}, {7, Own(46)}});
  setup.bonuses.clear();
  setup.CheckReady();
  EXPECT_TRUE(Matchup().count("Tag Team Rivalry Bonus!"));
  // Clearing bonuses drops the collected texts but not the pairing the setup remembers, so the
  // same four wrestlers add nothing on the next check.
  setup.bonuses.clear();
  setup.CheckReady();
  EXPECT_TRUE(Matchup().empty());
  // Another wrestler in a side works the pairing out again.
  Put({{7, Made(5100, Align::Pure_Evil)}});
  setup.bonuses.clear();
  // This check makes the setup remember the changed pairing. Without it, putting 46 back would
  // look like no change and the bonus would not return.
  setup.CheckReady();
  Put({{7, Own(46)}});
  setup.bonuses.clear();
  setup.CheckReady();
  EXPECT_TRUE(Matchup().count("Tag Team Rivalry Bonus!"));
}

TEST_F(TagMatchSetupTest, ATagTeamCardIsAnnouncedOncePerSide) {
  Open();
  Put({{0, Own(226)}, {2, Own(41)}, {3, Own(43)}, {5, Own(640)}});
  setup.bonuses.clear();
  setup.CheckReady();
  EXPECT_TRUE(setup.bonuses.count("Tag Team Bonus!"));
  setup.bonuses.clear();
  setup.CheckReady();
  EXPECT_FALSE(setup.bonuses.count("Tag Team Bonus!"));
  // The text is not repeated, but the card still counts: entry 3 of the side's bonuses holds its
  // id.
  EXPECT_EQ(setup.team1Bonus[3], 640.0f);
}

TEST_F(TagMatchSetupTest, AFactionFeudCardIsGiftedAndSavedWhenWholeFactionsFeud) {
  Open();
  // If the player already had 670, the ownership check below would prove nothing.
  ASSERT_FALSE(player->IsOwned(670));
  // Brannoc Ives and Tolvar Reed (faction 1) against Gaskel Moor and Ferrow Daxby (faction 2).
  Put({{0, Own(226)}, {2, Own(11)}, {3, Own(12)}, {6, Own(13)}, {7, Own(14)}});
  popUps.clear();
  // CheckReady does more than answer: here it adds a card to the player's collection, saves it and
  // shows a message.
  setup.CheckReady();
  EXPECT_TRUE(player->IsOwned(670));
  EXPECT_EQ(popUps, (std::vector<std::string>{DataLoader::Instance().feudUnlockMessage}));
  EXPECT_TRUE(StartedPlayer()->IsOwned(670)) << "the gift is in the saved collection";
}

TEST_F(TagMatchSetupTest, ATagTeamCardFillsItsOwnedActiveMembers) {
  Own(41);
  Own(43);
  Open();
  setup.UpdateOption(0, Own(226));
  // Cleared after the match card is placed, so the list holds just what the team card causes.
  popUps.clear();
  setup.UpdateOption(5, Own(640));
  EXPECT_EQ(IdAt(2), 41);
  EXPECT_EQ(IdAt(3), 43);
  EXPECT_EQ(IdAt(5), 640);
  EXPECT_TRUE(popUps.empty());
  // A wrestler who is no member takes the card off the side, without a word.
  setup.UpdateOption(3, Own(8));
  EXPECT_EQ(IdAt(5), 0);
  EXPECT_TRUE(popUps.empty());
}

TEST_F(TagMatchSetupTest, ATagTeamCardWithoutItsMembersLeavesWithTheMessage) {
  struct Case {
    const char* name;
    bool injureSecond;  // else the second member is not owned at all
  };
  // The order of the rows matters little, since each sets up 132 itself: the first owns and
  // injures the card, the second removes it from the collection.
  for (const Case& c : {Case{"one member injured", true}, Case{"one member missing from the collection", false}}) {
    SCOPED_TRACE(c.name);
    Own(124);
    if (c.injureSecond)
      std::dynamic_pointer_cast<WrestlerBaseCard>(Own(132))->injured = true;
    else
      player->RemoveCard(132);
    Open();
    setup.UpdateOption(0, Own(226));
    popUps.clear();
    setup.UpdateOption(5, Own(642));
    EXPECT_EQ(IdAt(5), 0);
    EXPECT_EQ(IdAt(2), 124) << "the member there stays booked";
    EXPECT_EQ(IdAt(3), 0);
    EXPECT_EQ(popUps, (std::vector<std::string>{std::string(UITagMatchSegmentSetup::TAG_TEAM_SHORT)}));
    EXPECT_TRUE(player->IsOwned(642)) << "the removed card goes back to the collection";
    EXPECT_TRUE(player->IsOwned(124));
  }
}

TEST_F(TagMatchSetupTest, TheUpsetCardNeedsUnderdogsAgainstTheTop) {
  struct Case {
    const char* name;
    int32_t opponent;
    bool stays;
  };
  // Gaskel Moor (jobber) and Pellam Rusk (opener) against Ilsa Varro (main eventer) and one more.
  const Case cases[] = {{"against a legend", 162, true}, {"against an upper midcarder", 44, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    // The same two underdogs and 130 are used in both rows, so the fourth wrestler alone decides.
    // One opponent below the top is enough to send the card away.
    Put({{0, Own(226)}, {2, Own(13)}, {3, Own(21)}, {6, Own(130)}, {7, Own(c.opponent)}});
    popUps.clear();
    setup.UpdateOption(5, Own(745));
    EXPECT_EQ(IdAt(5) == 745, c.stays);
    EXPECT_EQ(popUps.empty(), c.stays);
    if (!c.stays) {
      EXPECT_EQ(popUps.front(), UITagMatchSegmentSetup::UPSET_RULES);
    }
  }
}

TEST_F(TagMatchSetupTest, MatchCardRules) {
  Open();
  // Both X-factors are put in before there is a match card; choosing one is what tests them. 226
  // clears slot 10 and leaves 11, and 238 then clears 11.
  Put({{10, Own(817)}, {11, Own(809)}});
  setup.UpdateOption(0, Own(226));
  EXPECT_EQ(IdAt(10), 0) << "the standard match takes no match-wide X-factor";
  EXPECT_EQ(IdAt(11), 809);
  setup.UpdateOption(0, Own(238));
  EXPECT_EQ(IdAt(11), 0) << "a shark cage takes no surprise partner";
}

TEST_F(TagMatchSetupTest, ThePowerCoupleContenderWantsAManAndAWomanASide) {
  struct Case {
    const char* name;
    int32_t partner;  // beside Orrin Vask in slot 2
    bool stays;
  };
  const Case cases[] = {{"two men", 27, false}, {"a man and a woman", 72, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->SetChampOneType(TitleMatchType::POWER);
    Open(SegmentType::TAG_MATCH, CardFilter::WRESTLERS_ALL);
    // Side 2 is a man and a woman (101 and 124) in both rows, so the partner in slot 3 decides.
    Put({{0, Own(226)}, {2, Own(8)}, {3, Own(c.partner)}, {6, Own(101)}, {7, Own(124)}});
    popUps.clear();
    setup.UpdateOption(1, Own(620));
    EXPECT_EQ(IdAt(1) == 620, c.stays);
    if (c.stays)
      EXPECT_TRUE(popUps.empty());
    else
      EXPECT_EQ(popUps, (std::vector<std::string>{std::string(UITagMatchSegmentSetup::STIPULATION_RULES)}));
  }
}

TEST_F(TagMatchSetupTest, ABloodFeudFillsBothSidesOrLeaves) {
  for (int32_t id : {41, 43, 44, 46}) Own(id);
  Open();
  setup.UpdateOption(0, Own(226));
  popUps.clear();
  setup.UpdateOption(1, Own(722));
  EXPECT_EQ(IdAt(1), 722);
  // Compared as sets because the feud settles who is on which side, not which of the side's two
  // slots each one takes.
  EXPECT_EQ(std::set<int32_t>({IdAt(2), IdAt(3)}), std::set<int32_t>({41, 43}));
  EXPECT_EQ(std::set<int32_t>({IdAt(6), IdAt(7)}), std::set<int32_t>({44, 46}));

  // With a wrestler of the first list already on side 2 the lists are swapped.
  Open();
  setup.UpdateOption(0, Own(226));
  // 41 is in the list that went to side 1 above. Finding him on side 2 puts his whole list there
  // and sends 44 and 46 to side 1.
  Put({{6, player->GetCard(41)}});
  setup.UpdateOption(1, Own(722));
  EXPECT_EQ(std::set<int32_t>({IdAt(2), IdAt(3)}), std::set<int32_t>({44, 46}));
  EXPECT_EQ(std::set<int32_t>({IdAt(6), IdAt(7)}), std::set<int32_t>({41, 43}));

  // Without its wrestlers it leaves with the message.
  player->RemoveCard(44);
  player->RemoveCard(46);
  Open();
  setup.UpdateOption(0, Own(226));
  popUps.clear();
  setup.UpdateOption(1, Own(722));
  EXPECT_EQ(IdAt(1), 0);
  EXPECT_EQ(popUps, (std::vector<std::string>{std::string(UITagMatchSegmentSetup::BLOOD_FEUD_SHORT)}));
}

TEST_F(TagMatchSetupTest, AManagerIsNeverAlsoAWrestlerOfTheMatch) {
  Open();
  Put({{0, Own(226)}, {9, Own(606)}});
  // The talent scout stands for Aster Voll's character.
  setup.UpdateOption(2, Own(45));
  EXPECT_EQ(IdAt(9), 0);
}

TEST_F(TagMatchSetupTest, AHeroicManagerEmptiesTheSideOrLeaves) {
  Open();
  Put({{0, Own(226)}, {6, Own(27)}, {7, Own(8)}});
  // Whatever was placed last wins. The manager arriving clears both slots, 8 included, although he
  // is Heroic himself; the Dirty 27 arriving afterwards removes the manager instead.
  setup.UpdateOption(9, Own(608));
  EXPECT_EQ(IdAt(9), 608);
  EXPECT_EQ(IdAt(6), 0) << "Dunmar Holt is dirty";
  EXPECT_EQ(IdAt(7), 0);
  setup.UpdateOption(6, Own(27));
  EXPECT_EQ(IdAt(9), 0) << "the dirty wrestler next to the manager sends the manager away";
  EXPECT_EQ(IdAt(6), 27);
}

TEST_F(TagMatchSetupTest, XFactorLimitsWaitForACompleteSide) {
  Open();
  Put({{0, Own(226)}, {12, Own(814)}, {6, Own(8)}});
  // The same wrestler is set again through UpdateOption because Put runs no rules. This gives the
  // limit a chance to act while slot 7 is still empty.
  setup.UpdateOption(6, Own(8));
  EXPECT_EQ(IdAt(12), 814) << "side 2 is not complete";
  setup.UpdateOption(7, Own(50));
  EXPECT_EQ(IdAt(12), 0) << "two good wrestlers cannot use a referee bump";
}

}  // namespace
}  // namespace tuvex::test
