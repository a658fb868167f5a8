// The card picker: how the self-filling kinds fill themselves (awards, titles, stables, match
// cards, angles) with the brand checks, and where a confirmed pick goes.
#include <gtest/gtest.h>

#include <set>

#include "data/session/BookingSession.h"
#include "data/show/Week.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "player/player_support.h"
#include "shell/kit/PickerOwners.h"
#include "shell/kit/UISelector.h"
#include "support/booking_cards.h"

namespace tuvex::test {
namespace {

using TitleMatchType = Segment::TitleMatchType;
using SegmentType = Segment::SegmentType;

// The lists the picker writes to (texts, awardHolders, selectors, giveAwardsInteractable) come
// from AwardsOwner, so the tests read them straight from this object. Only the redraw request is
// counted here.
struct FakeAwards : platform::Component, AwardsOwner {
  int redraws = 0;
  void AwardsChanged() override { ++redraws; }
};

// Keeps the id of each card handed over, in order. A null card is kept as -1, so an emptied slot
// would still show up in the list.
struct FakeStables : platform::Component, StablesOwner {
  std::vector<int32_t> added;
  void AddMember(UISelector&, std::shared_ptr<BaseCard> card) override { added.push_back(card ? card->id : -1); }
};

// The three setters share one log, so a single comparison checks which setter was called, with
// what card and in what order. A null card is logged as "none".
struct FakeAngle : platform::Component, AngleOwner {
  std::vector<std::string> calls;
  void SetFeud(std::shared_ptr<BaseCard> card) override { calls.push_back("feud " + Id(card)); }
  void SetTag(std::shared_ptr<BaseCard> card) override { calls.push_back("tag " + Id(card)); }
  void SetWrestler(std::shared_ptr<BaseCard> card) override { calls.push_back("wrestler " + Id(card)); }
  static std::string Id(const std::shared_ptr<BaseCard>& card) { return card ? std::to_string(card->id) : "none"; }
};

// A segment setup screen: the slot and the card of each pick.
struct FakeSetup : platform::Component, SegmentSetupOwner {
  // One entry per pick, in call order: the picker's option index, then the card id, or -1 for a
  // null card.
  std::vector<std::pair<int32_t, int32_t>> picks;
  void UpdateOption(int32_t index, std::shared_ptr<BaseCard> card) override {
    picks.emplace_back(index, card ? card->id : -1);
  }
  void CheckUnlocks() override {}
};

// A segment tile showing one segment of the kind, every slot empty.
struct FakeTile : platform::Component, SegmentTileOwner {
  // PickedSegment hands out a pointer to this member, so a pick lands directly in it. The test
  // must size its cards first, because a slot index past the end is dropped.
  Segment segment;
  Segment* PickedSegment() override { return &segment; }
};

class SelectorTest : public PlayerTest {
 protected:
  // The pickers' objects and their hooks need an engine.
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<PlayerController> player;

  void LoadCatalogue() override { ASSERT_TRUE(LoadCatalogueFiles(BookingCatalogueWithFactions(5))); }

  void SetUp() override {
    PlayerTest::SetUp();
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    player = StartedPlayer();
    // The session is shared by the whole process, so the week set here has to be taken out again
    // in TearDown or it would reach the next test.
    BookingSession::Instance().week = Week(0, 0);
    // The belts of a new career, every place empty.
    player->LoadChampions();
  }

  void TearDown() override {
    BookingSession::Instance().week.reset();
    // The engine goes before the base class cleans up. The player is a fixture member and lives on
    // until the fixture itself is destroyed.
    engine.reset();
    PlayerTest::TearDown();
  }

  // Tests compare the result by pointer, for example selectedCard against a second Own(14), so
  // asking for the same id again must give the same card object.
  std::shared_ptr<BaseCard> Own(int32_t id) { return OwnCatalogueCard(*player, id); }

  // A picker on its own object under parent (or at the root).
  UISelector* Picker(SelectorType kind, platform::GameObject* parent = nullptr, int32_t index = 0) {
    platform::GameObject* object = platform::CreateObject("Picker", parent);
    // The kind and index are set only after the component is added, so whatever it does while
    // being added sees their defaults. That is why most tests call Fill themselves.
    auto* picker = object->AddComponent<UISelector>();
    picker->selectorType = kind;
    picker->optionIndex = index;
    return picker;
  }

  // A set makes the checks independent of the order of the cards, but it also hides a card offered
  // twice. Every entry is dereferenced, so the list must hold no null.
  static std::set<int32_t> Ids(const UISelector& picker) {
    std::set<int32_t> ids;
    for (const auto& card : picker.cards) ids.insert(card->id);
    return ids;
  }

  // Gives null when the card is not a wrestler, so use it only with wrestler ids: one caller
  // dereferences the result at once.
  std::shared_ptr<WrestlerBaseCard> W(int32_t id) { return std::dynamic_pointer_cast<WrestlerBaseCard>(Own(id)); }

  // Makes a second brand whose roster holds the characters; the player books the first brand.
  void SecondBrand(std::set<int32_t> characters, bool bookingSecond = false) {
    PlayerController::SecondFed fed;
    fed.init = true;
    fed.wrestlers = std::move(characters);
    // Replaces the whole second brand, so a later call sets a new roster instead of adding to the
    // old one.
    player->SFed() = fed;
    player->SetIsSecondActive(true);
    // Whether a second brand exists and which brand is being booked are separate flags. With
    // bookingSecond true the same roster is seen from the other side.
    player->SetIsSecondFed(bookingSecond);
  }
};

TEST_F(SelectorTest, AwardPickersOfferMenAtIndexZeroAndWomenAtIndexFive) {
  for (int32_t id : {11, 12, 72, 124}) Own(id);
  struct Case {
    int32_t index;
    bool men;
    bool women;
  };
  // Index 3 stands for the awards that are neither 0 nor 5 and so take both genders.
  for (const Case& c : {Case{0, true, false}, Case{5, false, true}, Case{3, true, true}}) {
    SCOPED_TRACE(c.index);
    UISelector* picker = Picker(SelectorType::Award, nullptr, c.index);
    picker->Fill();
    const auto ids = Ids(*picker);
    // Comparing the presence with the flag checks both directions: the card must be there when the
    // flag is true and missing when it is false.
    EXPECT_EQ(ids.count(11) == 1, c.men);
    EXPECT_EQ(ids.count(124) == 1, c.women);
    for (const auto& card : picker->cards) EXPECT_EQ(card->cardType, CardType::WRESTLER);
  }
}

TEST_F(SelectorTest, PickingOneAwardsWinnerForTheOtherEmptiesTheOther) {
  platform::GameObject* screen = platform::CreateObject("Awards");
  auto* awards = screen->AddComponent<FakeAwards>();
  // Both lists need an entry for each of the six awards before the first pick. "Select" and 0 are
  // also what an emptied award goes back to.
  awards->texts.assign(6, "Select");
  awards->awardHolders.assign(6, 0);
  std::vector<UISelector*> pickers;
  for (int32_t i = 0; i < 6; ++i) pickers.push_back(Picker(SelectorType::Award, screen, i));
  // Without this list the owner could not reach the other award's picker to clear its
  // selectedCard.
  awards->selectors = pickers;

  // Card 12 wins awards 3, 4 and 5 together and stays in all of them; the rule that one pick
  // empties the other is tested between awards 1 and 2 only. SelectCard also takes 12 for award 5,
  // although Fill offers women there.
  for (int32_t i : {0, 3, 4, 5}) pickers[static_cast<std::size_t>(i)]->SelectCard(Own(i == 0 ? 11 : 12));
  pickers[2]->SelectCard(Own(14));
  EXPECT_EQ(awards->awardHolders[2], 14);
  EXPECT_FALSE(awards->giveAwardsInteractable) << "award 1 has no winner yet";

  // Card 14 already holds award 2, so this pick must clear its holder id, its text and its
  // picker's selection.
  pickers[1]->SelectCard(Own(14));
  EXPECT_EQ(awards->awardHolders[1], 14);
  EXPECT_EQ(awards->texts[1], Own(14)->Name());
  EXPECT_EQ(awards->awardHolders[2], 0);
  EXPECT_EQ(awards->texts[2], "Select");
  EXPECT_EQ(pickers[2]->selectedCard, nullptr);
  EXPECT_EQ(pickers[1]->selectedCard, Own(14));

  // Now all six awards have a winner (11, 14, 15, 12, 12, 12), so the awards can be given.
  pickers[2]->SelectCard(Own(15));
  EXPECT_TRUE(awards->giveAwardsInteractable);
  pickers[2]->SelectCard(Own(14));
  EXPECT_EQ(awards->awardHolders[1], 0) << "and the other way round";
  EXPECT_FALSE(awards->giveAwardsInteractable);
  EXPECT_GT(awards->redraws, 0);
}

TEST_F(SelectorTest, ChampionPickersFollowTheTitlesRule) {
  for (int32_t id : {11, 12, 14, 49, 50, 72, 124}) Own(id);
  struct Case {
    const char* name;
    TitleMatchType title;
    std::set<int32_t> offered;
    std::set<int32_t> refused;
  };
  player->SetChampOneType(TitleMatchType::CRUISERWEIGHT);
  player->SetChampTwoType(TitleMatchType::HARDCORE);
  // Loaded again after SetUp so that the two titles just chosen get their places.
  player->LoadChampions();
  // Card 12 holds the world title, so only the world picker must leave it out. The hardcore and
  // unisex cases still expect it.
  player->champions.Find(TitleMatchType::WORLD)->at(0) = W(12);
  // Each case names only the cards worth checking. An owned card in neither list, such as 14 for
  // the ladies title, is not tested.
  const Case cases[] = {
      {"world: men, not the holder", TitleMatchType::WORLD, {11, 14, 49}, {12, 72, 124}},
      {"cruiserweight: up to 205", TitleMatchType::CRUISERWEIGHT, {49}, {50, 11, 72}},
      {"ladies: women", TitleMatchType::LADIES, {72, 124}, {11, 12}},
      {"hardcore: hardcore men", TitleMatchType::HARDCORE, {12, 14}, {11, 72}},
      {"technical: the others", TitleMatchType::TECHNICAL, {11, 49}, {12, 14, 124}},
      {"unisex: everybody", TitleMatchType::UNISEX, {11, 12, 72, 124}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UISelector* picker = Picker(SelectorType::Champ);
    picker->champType = c.title;
    picker->Fill();
    const auto ids = Ids(*picker);
    for (int32_t id : c.offered) EXPECT_TRUE(ids.count(id)) << id;
    for (int32_t id : c.refused) EXPECT_FALSE(ids.count(id)) << id;
  }
}

TEST_F(SelectorTest, PowerTitleTakesTheOtherGenderThanTheSecondHolder) {
  for (int32_t id : {11, 14, 72, 124}) Own(id);
  player->SetChampOneType(TitleMatchType::POWER);
  player->LoadChampions();
  auto* holders = player->champions.Find(TitleMatchType::POWER);
  ASSERT_NE(holders, nullptr);
  // The lines below write to both places by index, so a wrong size has to stop the test here.
  ASSERT_EQ(holders->size(), 2u);
  (*holders)[0] = nullptr;
  (*holders)[1] = W(72);
  // The picker keeps option index 0, and the other place is held by 72, a woman. So the man 11 is
  // offered and the woman 124 is not.
  UISelector* picker = Picker(SelectorType::Champ);
  picker->champType = TitleMatchType::POWER;
  picker->Fill();
  EXPECT_TRUE(Ids(*picker).count(11));
  EXPECT_FALSE(Ids(*picker).count(124));
  // A title with fewer holders than its places: the empty place takes either gender.
  (*holders)[1] = nullptr;
  // The same picker is filled a second time, which shows that Fill reads the holders afresh and
  // does not keep its earlier list.
  picker->Fill();
  EXPECT_TRUE(Ids(*picker).count(11));
  EXPECT_TRUE(Ids(*picker).count(124));
}

TEST_F(SelectorTest, BrandChecksKeepEachBrandsRoster) {
  for (int32_t id : {11, 12, 10000}) Own(id);
  // Brannoc Ives (11) is on the second brand's roster.
  SecondBrand({11});
  // The first brand is being booked. Card 11 is on the second roster and drops out; 12 is on no
  // second roster, so it counts as the first brand's.
  UISelector* world = Picker(SelectorType::Champ);
  world->champType = TitleMatchType::WORLD;
  world->Fill();
  EXPECT_FALSE(Ids(*world).count(11));
  EXPECT_TRUE(Ids(*world).count(12));
  UISelector* unisex = Picker(SelectorType::Champ);
  unisex->champType = TitleMatchType::UNISEX;
  unisex->Fill();
  EXPECT_TRUE(Ids(*unisex).count(11)) << "the unisex title takes both brands";
  SecondBrand({11}, true);
  // With the second brand booked the result turns round: 11 is offered and 12 is not.
  world->Fill();
  EXPECT_TRUE(Ids(*world).count(11));
  EXPECT_FALSE(Ids(*world).count(12));
  // The second brand is still booked and its roster is only 11, so 10000 does not pass by being on
  // the roster.
  EXPECT_TRUE(UISelector::SecondFedCheck(*W(10000))) << "locals belong to both";
}

TEST_F(SelectorTest, StablesMatchAndAnglePickersFillThemselves) {
  for (int32_t id : {11, 226, 228, 640, 720}) Own(id);
  UISelector* stable = Picker(SelectorType::Faction);
  stable->Fill();
  EXPECT_TRUE(Ids(*stable).count(11));
  EXPECT_FALSE(Ids(*stable).count(226));
  UISelector* match = Picker(SelectorType::Match);
  match->Fill();
  EXPECT_TRUE(Ids(*match).count(228));
  EXPECT_FALSE(Ids(*match).count(11));
  UISelector* angle = Picker(SelectorType::Angle);
  // The angle picker offers cards of this type, so it must be set before Fill.
  angle->type = CardType::TAG_TEAM;
  angle->Fill();
  // Comparing the whole set, here and after the change of type, also shows that nothing is left
  // over from an earlier fill.
  EXPECT_EQ(Ids(*angle), (std::set<int32_t>{640}));
  angle->type = CardType::BLOOD_FEUD;
  angle->Fill();
  EXPECT_EQ(Ids(*angle), (std::set<int32_t>{720}));
  // A picker fills itself each time it is shown.
  platform::GameObject* hidden = platform::CreateObject("Hidden");
  // The parent is hidden before the picker is added. Card 229 is then owned after the list is
  // cleared and Fill is never called, so only showing the object can bring the card in.
  hidden->SetActive(false);
  UISelector* shown = Picker(SelectorType::Match, hidden);
  shown->cards.clear();
  Own(229);
  hidden->SetActive(true);
  EXPECT_TRUE(Ids(*shown).count(229));
  // A None picker keeps what its owner put in.
  UISelector* slot = Picker(SelectorType::None);
  slot->cards = {Own(11)};
  slot->Fill();
  EXPECT_EQ(Ids(*slot), (std::set<int32_t>{11}));
}

TEST_F(SelectorTest, APickGoesToTheNearestOwnerAbove) {
  auto show = std::make_shared<Show>();
  // The venue the show starts with; the venue picker at the end must change it to 276.
  show->venueCard = 288;
  player->MyShows() = {show};
  // A slot picker inside a segment setup screen.
  auto* setup = platform::CreateObject("MatchSetup")->AddComponent<FakeSetup>();
  UISelector* slot = Picker(SelectorType::None, setup->GetGameObject(), 2);
  slot->type = CardType::WRESTLER;
  slot->SelectCard(Own(11));
  EXPECT_EQ(setup->picks, (std::vector<std::pair<int32_t, int32_t>>{{2, 11}}));

  // A stable slot, an angle and a tournament tile's match card.
  auto* stables = platform::CreateObject("Stables")->AddComponent<FakeStables>();
  Picker(SelectorType::Faction, stables->GetGameObject())->SelectCard(Own(12));
  EXPECT_EQ(stables->added, (std::vector<int32_t>{12}));
  auto* angle = platform::CreateObject("Angle")->AddComponent<FakeAngle>();
  UISelector* feud = Picker(SelectorType::Angle, angle->GetGameObject());
  feud->type = CardType::BLOOD_FEUD;
  // Picking nothing is still passed on to the owner, as a null card. The picker's type sends it to
  // SetFeud, while the next picker keeps its default type and reaches SetWrestler.
  feud->SelectCard(nullptr);
  UISelector* wrestler = Picker(SelectorType::Angle, angle->GetGameObject());
  wrestler->SelectCard(Own(12));
  EXPECT_EQ(angle->calls, (std::vector<std::string>{"feud none", "wrestler 12"}));
  auto* tournament = platform::CreateObject("Tile")->AddComponent<FakeTile>();
  // One empty entry per slot of a match, so that index 0 exists and 99 does not.
  tournament->segment.cards.assign(static_cast<std::size_t>(Segment::SlotCount(SegmentType::MATCH)), nullptr);
  Picker(SelectorType::Match, tournament->GetGameObject(), 0)->SelectCard(Own(228));
  EXPECT_EQ(tournament->segment.cards[0], Own(228));
  // A slot past the tile's segment drops the pick.
  Picker(SelectorType::Match, tournament->GetGameObject(), 99)->SelectCard(Own(229));
  EXPECT_EQ(tournament->segment.cards[0], Own(228));

  // A venue picker changes the show's venue; a picker with no owner drops the pick.
  auto venueCard = std::make_shared<VenueBaseCard>();
  venueCard->id = 276;
  venueCard->venueLimit = "ALL";
  player->AddCard(venueCard, true);
  // This picker has no parent either, yet its pick counts, because a venue goes to the current
  // show and not to an owner above.
  UISelector* venue = Picker(SelectorType::None);
  venue->type = CardType::VENUE;
  venue->SelectCard(player->GetCard(276));
  EXPECT_EQ(player->CurrentShow()->venueCard, 276);
  Picker(SelectorType::None)->SelectCard(Own(14));
  // Still only the pick from the start of the test: none of the later ones reached the setup
  // screen.
  EXPECT_EQ(setup->picks.size(), 1u);
}

}  // namespace
}  // namespace tuvex::test
