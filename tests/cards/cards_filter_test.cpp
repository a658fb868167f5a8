// The collection's filters: which cards each filter keeps, the count's totals corrected by the
// player's changes of alignment and status, the wheels' labels turned into filters, the filters
// a slot offers, the active-state step and the hearts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cards_fixture.h"
#include "data/catalogue/DataLoader.h"
#include "platform/engine/Engine.h"
#include "platform/system/KeyValueStore.h"
#include "shell/widgets/ListBox.h"

namespace tuvex::test {
namespace {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

std::shared_ptr<WrestlerBaseCard> MakeWrestler(int32_t id, bool man, int32_t weight, Align align, Status status) {
  auto card = std::make_shared<WrestlerBaseCard>();
  card->id = id;
  card->cardType = CardType::WRESTLER;
  card->name = "Wrestler " + std::to_string(id);
  card->characterNumber = id;
  card->gender = man;
  card->characterWeight = weight;
  // The value by the card and the current one start equal. The corrections compare the two, so a
  // card made here counts as changed once a test sets the current value alone.
  card->characterAllignment = card->currentCharacterAllignment = align;
  card->characterStatus = card->currentCharacterStatus = status;
  return card;
}

// Starts on the calendar, so that the collection is opened from another screen, and reads back
// what the player would see: the cards listed, the count's text and the wheel's labels.
class CardsFilterTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    controller->Open(ScreenType::MainCalendar);
    Frames(1);
  }
  // Reads myCards, the filtered list before it is folded to one card per character, so two
  // versions of one character both appear. The set drops the order.
  std::set<int32_t> Listed() const {
    std::set<int32_t> ids;
    for (const auto& card : cards->myCards) ids.insert(card->id);
    return ids;
  }
  std::string Count() const { return cards->collection->Text(); }
  static std::string CountOf(std::size_t shown, int32_t total) {
    return "Collection: " + std::to_string(shown) + "/" + std::to_string(total);
  }
  // The component belongs to an object in the scene, so the returned pointer must not be deleted.
  // The candidates take the place of the player's cards when the collection opens for this slot.
  UISelector* Slot(CardType kind, UICards::CardList candidates, SelectorType selectorType = SelectorType::None) {
    auto* slot = platform::CreateObject("Slot")->AddComponent<UISelector>();
    slot->type = kind;
    slot->selectorType = selectorType;
    slot->cards = std::move(candidates);
    return slot;
  }
  std::vector<std::string> MainWheelLabels() const {
    std::vector<std::string> labels;
    for (const auto& box : cards->filterPanel->listBoxes) labels.push_back(box->Text());
    return labels;
  }
  // The catalogue's figure without the player's changes; the tests add the expected correction to
  // it by hand.
  static int32_t Total(CardFilter filter, CardFilter gender = CardFilter::ALL) {
    return DataLoader::Instance().CardTypeCount(filter, gender);
  }
};

TEST_F(CardsFilterTest, EachSingleFilterKeepsItsCardsInSourceOrder) {
  // 205 and 206 lie on the two sides of the cruiserweight limit. The lady's 150 would pass by
  // weight, so her absence there shows that gender counts too.
  const auto light = MakeWrestler(901, true, 205, Align::Heroic, Status::Midcard);
  const auto heavy = MakeWrestler(902, true, 206, Align::Tweener, Status::Main_Eventer);
  const auto lady = MakeWrestler(903, false, 150, Align::Dirty, Status::Opener);
  const auto champ = MakeWrestler(904, true, 260, Align::Pure_Evil, Status::Legendary);
  const auto specimen = Catalogue(100);
  const auto flyer = Catalogue(7);
  const auto celebrity = MakeFlavor(782, CardType::EVENT, "Celebrity Guest");
  const auto blood = MakeFlavor(920, CardType::BLOOD_FEUD, "Blood Feud");
  const auto faction = MakeFlavor(921, CardType::FACTION_FEUD, "Faction Feud");
  const auto tag = MakeFlavor(922, CardType::TAG_TEAM, "Tag Team");
  const auto xfactor = MakeFlavor(923, CardType::XFACTOR, "X Factor");
  // The title alone makes 904 a champion: the filter goes by the title places, and the player does
  // not own the card.
  player->champions.Add(Segment::TitleMatchType::WORLD, {champ, nullptr});
  const UICards::CardList source{light, heavy, lady, champ, specimen, flyer, celebrity, blood, faction, tag, xfactor};
  struct Case {
    CardFilter filter;
    std::set<int32_t> kept;
  };
  // Tweeners 902 and 7 are neither good nor bad, and the Legendary 904 is not in the main event
  // group. The celebrity event 782 is kept both as a mic spot and as an event. The last three rows
  // expect nothing from such a filter as the main one.
  const Case cases[] = {
      {CardFilter::ALL, {901, 902, 903, 904, 100, 7, 782, 920, 921, 922, 923}},
      {CardFilter::WRESTLERS, {901, 902, 903, 904, 100, 7}},
      {CardFilter::WRESTLERS_CRUISERWEIGHT, {901, 100, 7}},  // men of 205 at most, never a woman
      {CardFilter::WRESTLERS_LADIES, {903}},
      {CardFilter::WRESTLERS_MEN, {901, 902, 904, 100, 7}},
      {CardFilter::WRESTLERS_GOOD, {901, 100}},
      {CardFilter::WRESTLERS_BAD, {903, 904}},
      {CardFilter::WRESTLERS_MAIN_EVENT, {902}},
      {CardFilter::WRESTLERS_CHAMP, {904}},
      {CardFilter::WRESTLERS_SPECIMEN, {100}},
      {CardFilter::WRESTLERS_FLYER, {7}},
      {CardFilter::MIC_SPOTS, {782}},
      {CardFilter::EVENTS, {782}},
      {CardFilter::FEUDS, {920}},
      {CardFilter::FACTION_FEUDS, {921}},
      {CardFilter::TAG_TEAMS, {922}},
      {CardFilter::XFACTOR, {923}},
      {CardFilter::WRESTLERS_WIN, {}},
      {CardFilter::WRESTLERS_SOFTCORE, {}},
      {CardFilter::WRESTLERS_TOTAL_DRAW, {}},
  };
  cards->OpenCardRegular();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.filter));
    // queueCards is the source and myCards the result. The size check below matters because the
    // next filter must start from the whole list, not from what this one kept.
    cards->queueCards = source;
    cards->currentFilter = c.filter;
    cards->ApplyFilter();
    EXPECT_EQ(Listed(), c.kept);
    EXPECT_EQ(cards->queueCards->size(), source.size()) << "the source list stays whole";
  }
  // As a lookup of the wrestler wheels the orders and the kinds keep everything.
  for (CardFilter filter : {CardFilter::WRESTLERS_WIN, CardFilter::WRESTLERS_TOTAL_DRAW, CardFilter::EVENTS}) {
    UICards::CardList kept;
    // Starting from -1 proves that the lookup writes both counts itself; a start of 0 would hide a
    // count left alone.
    int statusCount = -1, alignCount = -1;
    cards->GetMultiFilter(filter, source, kept, statusCount, alignCount);
    EXPECT_EQ(kept, source);
    EXPECT_EQ(statusCount, 0);
    EXPECT_EQ(alignCount, 0);
  }
}

// A group's expected total is the catalogue's, plus the cards moved in, minus the cards moved out.
// Card 100 goes from Midcard to Main_Eventer, so the main event gains 1 and the midcarders lose 1.
TEST_F(CardsFilterTest, AStatusChangeMovesTheCardAndBothTotals) {
  const auto moved = Own(100);  // a Midcard by the card
  // Own hands back a copy of the catalogue's card, so this change reaches the player's card while
  // the catalogue's totals stay as they were.
  moved->currentCharacterStatus = Status::Main_Eventer;
  EXPECT_EQ(cards->GetPromoteStatusCount(Status::Main_Eventer), 1);
  EXPECT_EQ(cards->GetDemoteStatusCount(Status::Midcard), 1);
  EXPECT_EQ(cards->GetPromoteStatusCount(Status::Midcard), 0);
  cards->OpenCardRegular();
  cards->SwitchFilter("WRESTLERS");
  cards->SwitchWrestlers("MAIN EVENT");
  EXPECT_TRUE(Listed().count(100));
  EXPECT_EQ(Count(), CountOf(cards->myCards.size(), Total(CardFilter::WRESTLERS_MAIN_EVENT) + 1));
  cards->SwitchWrestlers("MIDCARDER");
  EXPECT_FALSE(Listed().count(100));
  EXPECT_EQ(Count(), CountOf(cards->myCards.size(), Total(CardFilter::WRESTLERS_MIDCARDER) - 1));
  cards->SwitchWrestlers("CHAMP");
  EXPECT_EQ(Count(), CountOf(cards->myCards.size(), 8)) << "eight title places, whoever holds them";
}

// The main box sets the gender and the wrestler box the group; the list and the correction must
// respect both. The three owned cards are a man who joins the good group, a woman who joins it and
// a man who leaves it.
TEST_F(CardsFilterTest, TheMenBoxThenGoodListsGoodMenAndCorrectsOverMenOnly) {
  const auto turnedMan = Own(7);  // a tweener by the card
  turnedMan->currentCharacterAllignment = Align::Heroic;
  const auto turnedLady = Own(8);
  turnedLady->gender = false;
  turnedLady->currentCharacterAllignment = Align::Heroic;
  const auto heel = Own(100);  // good by the card, turned heel: leaves the good group
  heel->currentCharacterAllignment = Align::Dirty;
  cards->OpenCardRegular();
  // This must come before GOOD: a main box sets currentFilter and genderFilter alike, and the
  // wrestler box then replaces currentFilter and leaves the gender.
  cards->SwitchFilter("WRESTLERS MEN");
  cards->SwitchWrestlers("GOOD");
  EXPECT_EQ(cards->currentFilter, CardFilter::WRESTLERS_GOOD);
  EXPECT_EQ(cards->genderFilter, CardFilter::WRESTLERS_MEN);
  const std::set<int32_t> listed = Listed();
  EXPECT_TRUE(listed.count(7));
  EXPECT_FALSE(listed.count(8)) << "a woman";
  EXPECT_FALSE(listed.count(100)) << "a heel now";
  for (const auto& card : cards->myCards) {
    // The list holds base cards, while gender and alignment belong to wrestlers, hence the cast;
    // the assert stops the test before a null pointer is read.
    const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->gender);
    // The good group is the alignments numbered up to 2, judged by the current one.
    EXPECT_LE(static_cast<int>(w->currentCharacterAllignment), 2);
  }
  // One man joined, one left; the woman who joined is not counted among men.
  EXPECT_EQ(Count(), CountOf(listed.size(), Total(CardFilter::WRESTLERS_GOOD, CardFilter::WRESTLERS_MEN)));
  // Another main box replaces the gender. Among ladies one card joined and none left, so the
  // correction is 1 where for men it was 1 - 1 = 0.
  cards->SwitchFilter("WRESTLERS LADIES");
  cards->SwitchWrestlers("GOOD");
  EXPECT_EQ(Count(), CountOf(cards->myCards.size(), Total(CardFilter::WRESTLERS_GOOD, CardFilter::WRESTLERS_LADIES) + 1));
  EXPECT_TRUE(Listed().count(8));
}

TEST_F(CardsFilterTest, WheelLabelsTurnIntoTheirFiltersAndTheBoxInEffectChangesNothing) {
  // Tells which wheel a label belongs to, and so which method takes it and which field must
  // change.
  enum class Wheel { MAIN, WRESTLER, CATEGORY, STATUS, STYLE };
  struct Case {
    const char* label;
    Wheel wheel;
    CardFilter expected;
  };
  const Case cases[] = {
      {"X-FACTOR", Wheel::MAIN, CardFilter::XFACTOR},
      {"TAG TEAMS", Wheel::MAIN, CardFilter::TAG_TEAMS},
      {"WRESTLERS LADIES", Wheel::MAIN, CardFilter::WRESTLERS_LADIES},
      {"STRONG STYLE", Wheel::WRESTLER, CardFilter::WRESTLERS_STRONG_STYLE},
      {"WIN%", Wheel::CATEGORY, CardFilter::WRESTLERS_WIN},
      {"TOTAL DRAW", Wheel::CATEGORY, CardFilter::WRESTLERS_TOTAL_DRAW},
      {"UPPER MIDCARD", Wheel::STATUS, CardFilter::WRESTLERS_UPPER_MIDCARD},
      {"GHOULIE", Wheel::STYLE, CardFilter::WRESTLERS_GHOULIE},
  };
  cards->OpenCardRegular();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    switch (c.wheel) {
      case Wheel::MAIN:
        cards->SwitchFilter(c.label);
        EXPECT_EQ(cards->currentFilter, c.expected);
        // A main box writes the gender filter too, even for a kind without gender such as XFACTOR.
        EXPECT_EQ(cards->genderFilter, c.expected);
        break;
      case Wheel::WRESTLER:
        cards->SwitchWrestlers(c.label);
        EXPECT_EQ(cards->currentFilter, c.expected);
        break;
      case Wheel::CATEGORY:
        cards->SwitchCategoryWrestlers(c.label);
        EXPECT_EQ(cards->currentCategory, c.expected);
        break;
      case Wheel::STATUS:
        cards->SwitchStatusWrestlers(c.label);
        EXPECT_EQ(cards->currentStatus, c.expected);
        break;
      case Wheel::STYLE:
        cards->SwitchStyleWrestlers(c.label);
        EXPECT_EQ(cards->currentStyle, c.expected);
        break;
    }
  }
  // INACTIVE and ALL sit on the category wheel but also set the active state, which is why both
  // fields are checked after each.
  cards->SwitchCategoryWrestlers("INACTIVE");
  EXPECT_EQ(cards->currentCategory, CardFilter::WRESTLERS);
  EXPECT_EQ(cards->currentActive, ActiveFilter::INACTIVE);
  cards->SwitchCategoryWrestlers("ALL");
  EXPECT_EQ(cards->currentCategory, CardFilter::WRESTLERS_ALL);
  EXPECT_EQ(cards->currentActive, ActiveFilter::ACTIVE);

  // The box already in effect, or a label that names nothing: no filtering, the slider stays.
  cards->SwitchFilter("VENUES");
  // Labels must match exactly: VENUE lacks its plural, venues has the wrong case and X FACTOR
  // lacks the hyphen. VENUES is a proper label, but already in effect.
  for (const char* label : {"VENUES", "VENUE", "venues", "X FACTOR"}) {
    SCOPED_TRACE(label);
    // 5 is a marker: filtering puts the slider back to 0, so finding 5 afterwards proves that none
    // took place.
    cards->alphabetSlider->SetValue(5);
    cards->SwitchFilter(label);
    EXPECT_EQ(cards->currentFilter, CardFilter::VENUES);
    EXPECT_EQ(cards->alphabetSlider->Value(), 5);
  }
  cards->SwitchFilter("ALL");
  EXPECT_EQ(cards->alphabetSlider->Value(), 0) << "a new filter starts the letters again";
  const ActiveFilter active = cards->currentActive;
  cards->SwitchCategoryWrestlers("NOBODY");
  EXPECT_EQ(cards->currentActive, active) << "an unknown category leaves the active state";
}

TEST_F(CardsFilterTest, ASlotOffersItsKindsFiltersAndTheMainWheelGetsAllBackWhenBrowsing) {
  const auto event = MakeFlavor(930, CardType::EVENT, "Event");
  const auto sponsor = MakeFlavor(931, CardType::SPONSOR, "Sponsor");
  const auto tag = MakeFlavor(932, CardType::TAG_TEAM, "Tag");
  UISelector* flavour = Slot(CardType::FLAVOR, {event, sponsor, tag});
  // The wheel follows the slot's kind and its hidden types, not the candidates: sponsors are
  // missing although one is offered, and feuds are there although none is.
  flavour->hideTypes = {CardType::SPONSOR, CardType::MERCH};
  cards->OpenCardSelect(*flavour);
  Frames(1);
  EXPECT_EQ(MainWheelLabels(), (std::vector<std::string>{"ALL", "EVENTS", "TAG TEAMS", "FACTION FEUDS", "FEUDS"}));
  EXPECT_EQ(cards->currentFilter, CardFilter::ALL);
  EXPECT_EQ(cards->currentActive, ActiveFilter::ACTIVE);
  EXPECT_TRUE(cards->filterQueue.empty()) << "dealt out to the wheel";
  // A filter's box has a fixed place in filterBoxes. A hidden one is switched off and kept, so
  // that browsing can bring it back.
  EXPECT_FALSE(cards->filterBoxes[static_cast<std::size_t>(UICards::FilterBox(CardFilter::SPONSORS))]
                   ->GetGameObject()
                   ->ActiveSelf());
  cards->SwitchFilter("TAG TEAMS");
  EXPECT_EQ(Listed(), std::set<int32_t>{932});
  // The total is still the catalogue's, which does not hold the candidates made here.
  EXPECT_EQ(Count(), CountOf(1, Total(CardFilter::TAG_TEAMS)));

  // Asking for the collection while it is current leaves it, so the next opening starts afresh
  // without the slot.
  controller->Open(ScreenType::CardView);
  Frames(1);
  cards->OpenCardRegular();
  EXPECT_EQ(MainWheelLabels().size(), UICards::FILTER_BOXES);
  for (const auto& box : cards->filterBoxes) EXPECT_TRUE(box->GetGameObject()->ActiveSelf()) << box->Text();
  EXPECT_EQ(MainWheelLabels()[14], "X-FACTOR");
  EXPECT_EQ(cards->Selector(), nullptr);
  EXPECT_EQ(cards->currentActive, ActiveFilter::ALL);
}

TEST_F(CardsFilterTest, PickingListsTheUsableCardsAndOpensOnTheHeldCardButAPreviewListsAllAndNeverJumps) {
  const auto injured = Catalogue(7);
  // Being injured makes a wrestler inactive: 7 is left out when the slot opens and is the one card
  // listed under INACTIVE.
  injured->injured = true;
  const auto healthy = Catalogue(8);
  const auto vance = Catalogue(100);
  UISelector* wrestlers = Slot(CardType::WRESTLER, {injured, healthy, vance});
  // Option 0 turns both hearts off; with another one the cards that are no favourites would be
  // missing.
  platform::KeyValueStore::Instance().SetInt("FavoriteSortOption", 0);
  cards->OpenCardSelect(*wrestlers);
  Frames(1);
  EXPECT_EQ(Listed(), (std::set<int32_t>{8, 100}));
  EXPECT_EQ(Count(), CountOf(2, Total(CardFilter::WRESTLERS)));
  cards->SwitchCategoryWrestlers("INACTIVE");
  EXPECT_EQ(Listed(), std::set<int32_t>{7});

  controller->Open(ScreenType::CardView);
  Frames(1);
  // The names fix the order: Aaa sorts before Bbb, so the held card is at index 1, away from the
  // start of the list.
  const auto first = MakeFlavor(940, CardType::EVENT, "Aaa First");
  const auto second = MakeFlavor(941, CardType::EVENT, "Bbb Second");
  UISelector* held = Slot(CardType::FLAVOR, {first, second});
  held->selectedCard = second;
  cards->OpenCardSelect(*held);
  Frames(1);
  EXPECT_EQ(cards->currentIndex, 1) << "the held card is centred";

  controller->Open(ScreenType::CardView);
  Frames(1);
  // A slot of kind ALL is a preview. Its selected card is again at index 1, yet the carousel must
  // stay at 0.
  UISelector* preview = Slot(CardType::ALL, {first, second, injured});
  preview->selectedCard = second;
  cards->OpenCardSelect(*preview);
  Frames(1);
  EXPECT_EQ(cards->currentActive, ActiveFilter::ALL);
  EXPECT_EQ(Listed(), (std::set<int32_t>{940, 941, 7}));
  EXPECT_EQ(cards->currentIndex, 0) << "a preview never jumps";
}

TEST_F(CardsFilterTest, TheHeartsKeepFavouritesAndTheStatusWheelsCorrectionReachesTheTotal) {
  const auto one = Catalogue(7);
  const auto two = Catalogue(8);
  const auto both = Own(100);
  both->currentCharacterStatus = Status::Main_Eventer;
  // 7 gets the first heart, 8 the second and 100 both, so each option below gives a different
  // list.
  player->AddFavorite(7);
  player->AddFavorite(100);
  player->AddFavorite2(8);
  player->AddFavorite2(100);
  UISelector* slot = Slot(CardType::WRESTLER, {one, two, both});
  struct Case {
    int option;
    std::set<int32_t> listed;
  };
  // With both hearts on a card must be in both lists, so option 3 keeps 100 alone and not 7, 8 and
  // 100 together.
  for (const Case& c : {Case{0, {7, 8, 100}}, Case{1, {7, 100}}, Case{2, {8, 100}}, Case{3, {100}}}) {
    SCOPED_TRACE(c.option);
    platform::KeyValueStore::Instance().SetInt("FavoriteSortOption", c.option);
    cards->OpenCardSelect(*slot);
    Frames(1);
    EXPECT_EQ(Listed(), c.listed);
    controller->Open(ScreenType::CardView);
    Frames(1);
  }
  platform::KeyValueStore::Instance().SetInt("FavoriteSortOption", 1);
  cards->OpenCardSelect(*slot);
  Frames(1);
  // A tap on the first heart turns it off and lists every candidate again.
  ASSERT_EQ(Run("tap Canvas/SafeArea/CardView/Hearts/Favorite\nframes 1\n"), 0) << output.str();
  EXPECT_EQ(cards->favorite->FillAmount(), 0);
  EXPECT_EQ(Listed(), (std::set<int32_t>{7, 8, 100}));

  // Only the last lookup's (the status wheel's) correction reaches the total.
  cards->SwitchStatusWrestlers("MAIN EVENT");
  EXPECT_EQ(Listed(), std::set<int32_t>{100});
  // The main filter is still WRESTLERS, so its total is the base. Card 100 moved from Midcard into
  // the main event, which adds 1.
  EXPECT_EQ(Count(), CountOf(1, Total(CardFilter::WRESTLERS) + 1));
  both->currentCharacterAllignment = Align::Dirty;
  // Card 100, Heroic by the card and now Dirty, joins the bad group as well. Added up, the
  // corrections would give 2; the status lookup comes last, so the total keeps its 1.
  cards->SwitchCategoryWrestlers("BAD");
  EXPECT_EQ(Count(), CountOf(1, Total(CardFilter::WRESTLERS) + 1));
}

TEST_F(CardsFilterTest, TheHeatBarsButtonExplainsVenueHeatOverTheScreenAndItsOkClosesIt) {
  player->SetIsVenueHeat(true);
  cards->OpenCardRegular();
  cards->SwitchFilter("VENUES");
  ASSERT_TRUE(cards->heatPanel->ActiveSelf());
  // The popup on screen is a copy of the hidden template, hence the (Clone) in its name.
  const std::string copy = "Canvas/SafeArea/HeatPopup(Clone)";
  // One command a line: tap the button, give the copy a frame to appear, check it and its title,
  // then close it. The last two frames pass before the path is looked up again. Run must return 0,
  // and its output explains a failure.
  ASSERT_EQ(Run("tap Canvas/SafeArea/CardView/HeatBar/AboutHeat\nframes 1\nassert-active " + copy +
                "\nassert-text " + copy + "/Box/Title VENUE HEAT\ntap " + copy + "/Box/Close\nframes 2\n"),
            0)
      << output.str();
  EXPECT_EQ(engine->FindPath(copy), nullptr);
  EXPECT_FALSE(cards->heatPopup->ActiveSelf()) << "the template stays hidden";
  cards->SwitchFilter("ALL");
  EXPECT_FALSE(cards->heatPanel->ActiveSelf()) << "only venues show the bar";
}

}  // namespace
}  // namespace tuvex::test
