// The match setup's own rules: when a singles match can be booked, the alignment, rivalry and
// feud bonuses it announces, the Loser Leaves Town and icon refusals, the #1 contender message,
// the title holder put in, the faction feud cards earned and the blood feud cards that fill their
// wrestlers in.
#include <gtest/gtest.h>

#include "booking/UIMatchSegmentSetup.h"
#include "data/session/TutorialState.h"
#include "support/segment_setup_fixture.h"

namespace tuvex::test {
namespace {

using Align = WrestlerBaseCard::Align;
using TitleMatchType = Segment::TitleMatchType;

// The tile is bound to a segment and the setup screen to the tile. gtest builds a new fixture for
// each test, so both start fresh, while the tutorial state is a singleton and has to be reset by
// hand.
class MatchSetupTest : public SegmentSetupTest {
 protected:
  UISegment tile;
  UIMatchSegmentSetup setup;

  void TearDown() override {
    // ReadyRules switches the tutorial on, which changes what counts as ready, so it must not leak
    // into later tests.
    TutorialState::Instance().running = false;
    SegmentSetupTest::TearDown();
  }

  // A segment of the type as segment 0 of the week's show, bound to the screen.
  Segment& Open(SegmentType type = SegmentType::MATCH, CardFilter filter = CardFilter::WRESTLERS_ALL) {
    // Everything the segment needs is set before PutShow, which receives a copy; later changes go
    // through the returned reference.
    Segment seg = Empty(0, type);
    seg.segmentFilter = filter;
    PutShow(0, {seg}, 288);
    Bind(tile, 0);
    LayOut(setup, type);
    // Comes last, since it reads the segment that Bind attached to the tile.
    setup.SetData(tile);
    // The bound segment and not the local one, so edits by a test are seen by the screen.
    return *tile.currentSegment;
  }

  // Makes the card the player's and casts it down; an id that is not a wrestler's gives null, so
  // pass wrestler ids only.
  std::shared_ptr<WrestlerBaseCard> Wrestler(int32_t id) { return std::dynamic_pointer_cast<WrestlerBaseCard>(Own(id)); }

  // A made-up wrestler of the player's, not in the catalogue.
  std::shared_ptr<WrestlerBaseCard> Extra(int32_t id, bool man, int32_t characterNumber = 0) {
    // Copied from a catalogue card, a man or a woman, so the changes below do not touch the
    // catalogue itself.
    auto card = std::make_shared<WrestlerBaseCard>(**DataLoader::Instance().wrestlers.Find(man ? 11 : 124));
    card->id = id;
    // Zero stands for "use the id", which keeps the made-up wrestlers distinct characters.
    card->characterNumber = characterNumber ? characterNumber : id;
    card->gender = man;
    // Fixed here so that the status of the copied card does not decide whether the wrestler
    // counts.
    card->currentCharacterStatus = WrestlerBaseCard::Status::Midcard;
    player->AddCard(card, true);
    return card;
  }

  void DropOwnedWrestlers() {
    for (const auto& w : player->GetWrestlers()) player->RemoveCard(w->id);
  }

  // The wrestler must be owned first, since the card is looked up in the collection. The title
  // needs an entry with at least one place, because at(0) throws on an empty list.
  void Champion(TitleMatchType title, int32_t id) { player->champions.Find(title)->at(0) = player->GetWrestlerCard(id); }
};

// The limits are 17 men and 8 women: 17 pass and 16 fail for the main event, and mixed fails with
// 7 women but passes with 8. The first two cases own 30 of each, so headcount cannot be the reason
// for their refusal.
TEST_F(MatchSetupTest, LoserLeavesTownRefusals) {
  struct Case {
    const char* name;
    SegmentType type;
    CardFilter filter;
    bool tournament;
    int men, women;
    const char* message;  // nullptr: the card is taken
  };
  const Case cases[] = {
      {"a triple threat", SegmentType::MATCH3, CardFilter::WRESTLERS_ALL, false, 30, 30,
       "Loser Leaves Town Match must be 1v1!"},
      {"a tournament match", SegmentType::MATCH, CardFilter::WRESTLERS_ALL, true, 30, 30,
       "Loser Leaves Town Match cannot occur in a tournament!"},
      {"mixed needs eight women", SegmentType::MATCH, CardFilter::WRESTLERS_MIXED, false, 17, 7,
       "You must have enough wrestlers to use Loser Leaves Town Match!"},
      {"main event needs men only", SegmentType::MATCH, CardFilter::WRESTLERS_MAIN_EVENT, false, 17, 7, nullptr},
      {"main event with sixteen men", SegmentType::MATCH, CardFilter::WRESTLERS_MAIN_EVENT, false, 16, 0,
       "You must have enough wrestlers to use Loser Leaves Town Match!"},
      {"ladies need eight women", SegmentType::MATCH, CardFilter::WRESTLERS_LADIES, false, 0, 8, nullptr},
      {"mixed with enough of both", SegmentType::MATCH, CardFilter::WRESTLERS_MIXED, false, 17, 8, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The collection lasts across the cases, so it is emptied to make each count exact.
    DropOwnedWrestlers();
    for (int i = 0; i < c.men; ++i) Extra(5000 + i, true);
    for (int i = 0; i < c.women; ++i) Extra(6000 + i, false);
    // Neither a jobber, a local nor a champion counts towards the men needed.
    Extra(7000, true, 9990);
    Extra(7001, true, 10000);
    Own(12);
    Champion(TitleMatchType::WORLD, 12);
    Segment& seg = Open(c.type, c.filter);
    // Set through the reference before the pick, because the rule is checked when the card is
    // chosen.
    seg.isTournamentMatch = c.tournament;
    // Leaves only the messages that the pick itself causes.
    popUps.clear();
    setup.UpdateOption(0, Own(904));
    if (c.message) {
      EXPECT_EQ(popUps, (std::vector<std::string>{c.message}));
      EXPECT_EQ(Slot(tile, 0), nullptr) << "the pick is dropped";
    } else {
      EXPECT_TRUE(popUps.empty());
      ASSERT_NE(Slot(tile, 0), nullptr);
      EXPECT_EQ(Slot(tile, 0)->id, 904);
    }
  }
}

TEST_F(MatchSetupTest, LoserLeavesTownSendsJobbersAndChampionsAway) {
  // Enough men for the stipulation to be accepted, so the later refusals concern the wrestlers
  // picked.
  for (int i = 0; i < 17; ++i) Extra(5000 + i, true);
  Segment& seg = Open(SegmentType::MATCH, CardFilter::WRESTLERS_MAIN_EVENT);
  setup.UpdateOption(0, Own(904));
  ASSERT_NE(Slot(tile, 0), nullptr);
  // Gaskel Moor is a jobber by status.
  popUps.clear();
  setup.UpdateOption(2, Own(13));
  EXPECT_EQ(Slot(tile, 2), nullptr);
  // The message has a curly apostrophe, written as an escape; a plain one would not compare equal.
  EXPECT_EQ(popUps, (std::vector<std::string>{"Jobbers can\u2019t compete in a Loser Leaves Town Match!"}));
  popUps.clear();
  Own(12);
  Champion(TitleMatchType::CONTINENTAL, 12);
  setup.UpdateOption(4, Own(12));
  EXPECT_EQ(Slot(tile, 4), nullptr);
  EXPECT_EQ(popUps, (std::vector<std::string>{"Champions cannot compete in a Loser Leaves Town Match!"}));
  // In a title match the champion defending in slot 2 stays.
  seg.isTitleMatch = true;
  // The title at stake must be the belt the wrestler holds, the same one that got him refused
  // above.
  seg.titleMatchType = TitleMatchType::CONTINENTAL;
  popUps.clear();
  setup.UpdateOption(2, Own(12));
  ASSERT_NE(Slot(tile, 2), nullptr);
  EXPECT_TRUE(popUps.empty());
}

TEST_F(MatchSetupTest, AnIconHoldingATitleIsRefusedNamingIt) {
  Open();
  auto icon = Wrestler(130);
  icon->isIcon = true;
  // Works because Wrestler(130) has already put the card in the collection.
  Champion(TitleMatchType::LADIES, 130);
  setup.UpdateOption(2, icon);
  EXPECT_EQ(Slot(tile, 2), nullptr);
  // Stops the test before popUps[0] is read from an empty list.
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(popUps[0],
            "An Quenby Icon can appear as a WRESTLER once per in-game month.\n\nIlsa Varro will be defending the LADIES "
            "Title later this month.");
}

TEST_F(MatchSetupTest, AnIconWhoAppearedEarlierInTheMonthIsRefused) {
  // Week 2 of the month: shows 0 and 1 came before.
  UIShowSetup::week = Week(2, 2);
  auto icon = Wrestler(130);
  icon->isIcon = true;
  // Built by hand because Open always uses show 0, while this test needs an earlier show and a
  // current one.
  Segment earlier = Empty(0, SegmentType::MATCH);
  // Positions are slots: the icon stood in slot 2 and the zero leaves slot 1 empty. The pick below
  // uses slot 4, so the refusal goes by the wrestler and not by the slot.
  earlier.cardIDs = {226, 0, 130};
  PutShow(1, {earlier}, 288);
  Segment seg = Empty(0, SegmentType::MATCH);
  PutShow(2, {seg}, 288);
  Bind(tile, 0);
  LayOut(setup, SegmentType::MATCH);
  setup.SetData(tile);
  setup.UpdateOption(4, icon);
  EXPECT_EQ(Slot(tile, 4), nullptr);
  EXPECT_EQ(popUps, (std::vector<std::string>{"Quenby Icons can wrestle once per in-game month.\n\nIlsa Varro has "
                                              "already appeared this month."}));
}

// Alignments are compared as a pair: good against evil gives the same bonus in either order, and
// two tweeners earn the chanting bonus while two heroic wrestlers earn nothing.
TEST_F(MatchSetupTest, AlignmentBonuses) {
  struct Case {
    Align a, b;
    const char* label;  // nullptr: none
  };
  const Case cases[] = {
      {Align::Pure_Good, Align::Pure_Evil, "Chanting Fans Bonus!"}, {Align::Pure_Evil, Align::Pure_Good, "Chanting Fans Bonus!"},
      {Align::Tweener, Align::Tweener, "Chanting Fans Bonus!"},     {Align::Heroic, Align::Despicable, "Chanting Fans Bonus!"},
      {Align::Heroic, Align::Dirty, "Fans Bonus!"},                 {Align::Dirty, Align::Pure_Good, "Fans Bonus!"},
      {Align::Honorable, Align::Dirty, "Chanting Fans Bonus!"},
      {Align::Honorable, Align::Tweener, nullptr},                  {Align::Heroic, Align::Heroic, nullptr},
  };
  // Aster Voll and Pip Kestrel belong to no faction: no rivalry to add.
  Open();
  setup.UpdateOption(0, Own(226));
  for (const Case& c : cases) {
    // Puts both alignments in one number for the trace, the first as tens and the second as units.
    SCOPED_TRACE(static_cast<int>(c.a) * 10 + static_cast<int>(c.b));
    Wrestler(45)->currentCharacterAllignment = c.a;
    Wrestler(49)->currentCharacterAllignment = c.b;
    // Written straight into the slots, so the checks and side effects of UpdateOption stay out of
    // the result.
    tile.currentSegment->cards[2] = Own(45);
    tile.currentSegment->cards[4] = Own(49);
    // Cleared in each round, so that the set holds only what the next CheckReady call announces.
    setup.bonusSide1 = setup.bonusSide2 = 0;
    setup.bonuses.clear();
    // One call does both jobs: it answers whether the match can be booked and works out the
    // bonuses.
    EXPECT_TRUE(setup.CheckReady());
    if (c.label)
      EXPECT_EQ(setup.bonuses, (std::set<std::string>{c.label}));
    else
      EXPECT_TRUE(setup.bonuses.empty());
  }
}

// Only faction 2 lists its enemy in the feuding row, so one side's entry is enough. The feud list
// is rewritten in each round, which keeps that row from affecting the ones after it.
TEST_F(MatchSetupTest, FeudBonuses) {
  struct Case {
    const char* name;
    int32_t a, b;
    bool factionsFeud;
    int32_t flavor;  // 0: none
    const char* label;
  };
  const Case cases[] = {
      {"different factions", 11, 14, false, 0, "Rivalry Bonus!"},
      {"feuding factions", 11, 14, true, 0, "Faction Feud Bonus!"},
      {"a blood feud card", 52, 53, false, 720, "Feud Bonus!"},
      {"the same faction", 11, 12, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Faction 2 lists faction 1 as its enemy.
    DataLoader::Instance().factions[1].feud = c.factionsFeud ? std::vector<int32_t>{1} : std::vector<int32_t>{};
    Open();
    setup.UpdateOption(0, Own(226));
    setup.UpdateOption(2, Own(c.a));
    setup.UpdateOption(4, Own(c.b));
    // Placed directly after the wrestlers; picking it through UpdateOption would also try to fill
    // the wrestlers in.
    if (c.flavor) tile.currentSegment->cards[1] = Own(c.flavor);
    // Two heroic wrestlers earn no alignment bonus, so any label comes from the factions or the
    // feud card.
    for (int32_t id : {c.a, c.b}) Wrestler(id)->currentCharacterAllignment = Align::Heroic;
    setup.bonusSide1 = setup.bonusSide2 = 0;
    setup.bonuses.clear();
    setup.CheckReady();
    if (c.label)
      EXPECT_EQ(setup.bonuses, (std::set<std::string>{c.label}));
    else
      EXPECT_TRUE(setup.bonuses.empty());
  }
}

TEST_F(MatchSetupTest, AFactionOutsideTheCatalogueIsIgnored) {
  Open();
  setup.UpdateOption(0, Own(226));
  (*DataLoader::Instance().wrestlers.Find(14))->faction = "99";
  // Equal alignments again, leaving the factions as the only possible source of a bonus.
  for (int32_t id : {11, 14}) Wrestler(id)->currentCharacterAllignment = Align::Heroic;
  tile.currentSegment->cards[2] = Own(11);
  tile.currentSegment->cards[4] = Own(14);
  setup.bonuses.clear();
  // The unknown faction gives no rivalry bonus, but it does not stop the booking either.
  EXPECT_TRUE(setup.CheckReady());
  EXPECT_TRUE(setup.bonuses.empty());
}

// Follows one segment through each condition in turn: the stipulation in slot 0, both sides in
// slots 2 and 4, the tutorial's card and finally the referee.
TEST_F(MatchSetupTest, ReadyRules) {
  Segment& seg = Open();
  EXPECT_FALSE(setup.CheckReady()) << "nothing booked";
  setup.UpdateOption(0, Own(226));
  setup.UpdateOption(2, Own(11));
  EXPECT_FALSE(setup.CheckReady()) << "one side missing";
  setup.UpdateOption(4, Own(14));
  EXPECT_TRUE(setup.CheckReady());
  EXPECT_TRUE(setup.bookItInteractable);
  TutorialState::Instance().running = true;
  EXPECT_FALSE(setup.CheckReady()) << "the tutorial wants its slot-1 card";
  // Fills the slot through the reference to the bound segment, so the next check sees it without a
  // pick.
  seg.cards[1] = Own(252);
  EXPECT_TRUE(setup.CheckReady());
  TutorialState::Instance().running = false;

  // The referee match waits for its referee, and still works its bonuses out.
  setup.UpdateOption(0, Own(905));
  // The earlier picks may have left bonuses behind; clearing them shows that the next call fills
  // the set even though it returns false.
  setup.bonuses.clear();
  setup.bonusSide1 = setup.bonusSide2 = 0;
  EXPECT_FALSE(setup.CheckReady());
  // Heroic against despicable, of factions 1 and 2.
  EXPECT_EQ(setup.bonuses, (std::set<std::string>{"Chanting Fans Bonus!", "Rivalry Bonus!"}));
  // This option number leads to the segment's referee and not to one of its card slots.
  setup.UpdateOption(666, Own(45));
  EXPECT_NE(seg.referee, nullptr);
  EXPECT_TRUE(setup.CheckReady());
}

TEST_F(MatchSetupTest, SidesAndCaptionsFollowTheMatchType) {
  struct Case {
    SegmentType type;
    CardFilter filter;
    bool team3, team4;
    const char* caption;
  };
  const Case cases[] = {
      {SegmentType::MATCH, CardFilter::WRESTLERS_MIXED, false, false, "Men or Ladies"},
      {SegmentType::MATCH3, CardFilter::WRESTLERS_LADIES, true, false, "Ladies Only"},
      {SegmentType::MATCH4, CardFilter::WRESTLERS_OPENER, true, true, "Openers Only"},
      {SegmentType::MATCH, CardFilter::WRESTLERS_MAIN_EVENT, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // The same screen is bound again for each case, so the sides shown for the four-way match must
    // be hidden again for the singles match after it.
    Open(c.type, c.filter);
    EXPECT_EQ(setup.team3Shown, c.team3);
    EXPECT_EQ(setup.team4Shown, c.team4);
    EXPECT_EQ(setup.matchName, c.caption);
    // The std::string makes this compare the text; two char pointers would compare addresses.
    EXPECT_EQ(setup.matchNameShown, std::string(c.caption) != "");
  }
}

TEST_F(MatchSetupTest, TheContenderMessageShowsOnceWhenSlotOneEmpties) {
  // Rosar Ambra may not be named a contender for the men's world title.
  Open();
  setup.UpdateOption(0, Own(226));
  setup.UpdateOption(4, Own(11));
  setup.UpdateOption(1, Own(618));
  // The stipulation is accepted with only slot 4 filled, so its later loss is due to the wrestler
  // picked for slot 2.
  ASSERT_NE(Slot(tile, 1), nullptr);
  popUps.clear();
  setup.UpdateOption(2, Own(72));
  EXPECT_EQ(Slot(tile, 1), nullptr);
  // Comparing the whole list also proves that the message came only once.
  EXPECT_EQ(popUps, (std::vector<std::string>{"Your selected Wrestler(s) don't adhere to the rules of the selected\n#1 "
                                              "Contender Stipulation card."}));
}

TEST_F(MatchSetupTest, ATitleMatchPutsItsHolderInOrLeavesTheSlotWithoutOne) {
  // Built by hand because Open takes no title, and the title must be in place before SetData looks
  // for its holder.
  Segment seg = Empty(0, SegmentType::MATCH);
  seg.isTitleMatch = true;
  seg.titleMatchType = TitleMatchType::CONTINENTAL;
  PutShow(0, {seg}, 288);
  Bind(tile, 0);
  LayOut(setup, SegmentType::MATCH);
  setup.SetData(tile);
  EXPECT_TRUE(setup.beltShown);
  EXPECT_EQ(Slot(tile, 2), nullptr) << "an empty belt puts nobody in";
  Own(12);
  Champion(TitleMatchType::CONTINENTAL, 12);
  // Naming a champion does not change the open screen; the holder goes in when SetData runs again.
  setup.SetData(tile);
  ASSERT_NE(Slot(tile, 2), nullptr);
  EXPECT_EQ(Slot(tile, 2)->id, 12);
}

TEST_F(MatchSetupTest, ABloodFeudFillsItsWrestlersIn) {
  Open();
  // Both must be in the collection before the feud card is picked, or the card is sent away, as
  // the next test shows.
  for (int32_t id : {52, 53}) Own(id);
  setup.UpdateOption(0, Own(226));
  setup.UpdateOption(1, Own(720));
  ASSERT_NE(Slot(tile, 2), nullptr);
  ASSERT_NE(Slot(tile, 4), nullptr);
  EXPECT_EQ(Slot(tile, 2)->id, 52);
  EXPECT_EQ(Slot(tile, 4)->id, 53);
  EXPECT_NE(Slot(tile, 1), nullptr);
}

TEST_F(MatchSetupTest, ABloodFeudWithoutItsWrestlersLeaves) {
  // Neither Daxen Vall nor Novan Calv is in the collection.
  ASSERT_FALSE(player->IsOwned(52));
  ASSERT_FALSE(player->IsOwned(53));
  Open();
  setup.UpdateOption(0, Own(226));
  popUps.clear();
  // Own runs before the pick, so the feud card itself is owned and only its wrestlers are missing.
  setup.UpdateOption(1, Own(720));
  EXPECT_EQ(Slot(tile, 1), nullptr);
  EXPECT_EQ(popUps, (std::vector<std::string>{"You don't have enough selectable Wrestlers to use this Blood Feud "
                                              "card.\n\nThe Wrestlers needed may be injured or defending a "
                                              "championship belt on this show."}));
}

TEST_F(MatchSetupTest, BookingAFeudOnTheCardEarnsItAndSavesTheCollection) {
  Open();
  setup.UpdateOption(0, Own(226));
  // The feud card must not be owned yet, or the checks below would prove nothing.
  ASSERT_FALSE(player->IsOwned(720));
  setup.UpdateOption(2, Own(52));
  // One of the two rivals alone does not earn the card.
  EXPECT_FALSE(player->IsOwned(720));
  setup.UpdateOption(4, Own(53));
  EXPECT_TRUE(player->IsOwned(720));
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(popUps[0], DataLoader::Instance().feudUnlockMessage);
  // The saved collection has it: a fresh player state reads it back.
  auto reread = StartedPlayer();
  EXPECT_TRUE(reread->IsOwned(720));
}

TEST_F(MatchSetupTest, AFactionFeudCardIsEarnedByBookingFeudingFactions) {
  Open();
  setup.UpdateOption(0, Own(226));
  // Makes sure that the card comes from the booking below.
  ASSERT_FALSE(player->IsOwned(670));
  // Brannoc Ives (faction 1) against Ferrow Daxby (faction 2): the "1 vs 2" faction feud.
  setup.UpdateOption(2, Own(11));
  setup.UpdateOption(4, Own(14));
  EXPECT_TRUE(player->IsOwned(670));
}

// The newer pick wins: of a wrestler in slot 2 and a companion in slot 3 that do not fit, the one
// already there is removed.
TEST_F(MatchSetupTest, CompanionAlignmentRemovesTheOtherCard) {
  Open();
  setup.UpdateOption(0, Own(226));
  // The hype specialist works for heroic wrestlers only.
  setup.UpdateOption(2, Own(11));
  setup.UpdateOption(3, Own(608));
  EXPECT_NE(Slot(tile, 3), nullptr) << "Brannoc Ives is heroic";
  setup.UpdateOption(2, Own(14));
  EXPECT_EQ(Slot(tile, 3), nullptr) << "a despicable wrestler sends the companion away";
  // The same mismatch in the other order: the wrestler picked just before now has to go.
  setup.UpdateOption(3, Own(608));
  EXPECT_EQ(Slot(tile, 2), nullptr) << "a companion that does not fit sends the wrestler away";
}

}  // namespace
}  // namespace tuvex::test
