// Select in the collection's picking mode: the refusals with their messages, the hand-back, and
// the title holder change with its price, its keys and its one-second wait.
#include <gtest/gtest.h>

#include "cards_fixture.h"
#include "data/cards/MatchBaseCard.h"
#include "data/session/BookingSession.h"
#include "platform/engine/Engine.h"
#include "platform/system/KeyValueStore.h"
#include "shell/TextSizeScaler.h"

namespace tuvex::test {
namespace {

using Title = Segment::TitleMatchType;

// Stands in for a screen's card slot and logs each hand-back. A null card is logged as -1, so an
// empty vector means that SelectCard was not called, and comparing the whole vector also catches a
// card handed over twice.
class PickingSlot : public UISelector {
 public:
  // Declaring the copy constructor suppresses the implicit default one, so it has to be spelled
  // out for a slot to be built without arguments.
  PickingSlot() = default;
  PickingSlot(const PickingSlot&) = default;
  std::vector<int32_t> picked;
  void SelectCard(std::shared_ptr<BaseCard> card) override { picked.push_back(card ? card->id : -1); }
  std::string TypeName() const override { return "PickingSlot"; }
};

class CardPickingTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    // The booking session is a singleton that outlives a test, so both the match, skit and setup
    // segment are put to a known state here and again in TearDown.
    BookingSession::Instance().currentMatchId = BookingSession::STANDARD_MATCH;
    BookingSession::Instance().currentSkitId = 0;
    BookingSession::Instance().setupSegment = nullptr;
    // The picker is opened from the calendar, which makes MainCalendar the screen that a finished
    // pick returns to. The tests tell a hand-back from a refusal by it.
    controller->Open(ScreenType::MainCalendar);
    Frames(1);
  }
  // Tests point setupSegment at Segment objects on their own stack. Those are gone once the test
  // body returns, so the pointer is cleared before the base teardown runs.
  void TearDown() override {
    BookingSession::Instance().currentMatchId = BookingSession::STANDARD_MATCH;
    BookingSession::Instance().currentSkitId = 0;
    BookingSession::Instance().setupSegment = nullptr;
    CardsTest::TearDown();
  }
  // Opens the picker on a fresh slot with a single candidate and lets half a second pass before
  // the caller looks at it. Session fields that a rule reads should be set before the call. The
  // candidate is moved into the slot's list, and the returned pointer belongs to the created
  // object.
  PickingSlot* Open(CardType kind, SelectorType selectorType, std::shared_ptr<BaseCard> candidate) {
    auto* slot = platform::CreateObject("Slot")->AddComponent<PickingSlot>();
    slot->type = kind;
    slot->selectorType = selectorType;
    // A null candidate still gives a list of one entry, holding null, which is how the price test
    // gets a picker with nothing to choose.
    slot->cards = {std::move(candidate)};
    cards->OpenCardSelect(*slot);
    engine->Advance(0.5);
    return slot;
  }
  // The forced draw is a comma-separated list of sponsor string ids. The cost defaults to zero, so
  // the cash check cannot stand in the way of the rule a case is about.
  static std::shared_ptr<MatchBaseCard> Match(int32_t id, const std::string& forcedDraw, int32_t cost = 0) {
    auto match = std::make_shared<MatchBaseCard>();
    match->id = id;
    match->cardType = CardType::MATCH;
    match->name = "Match " + std::to_string(id);
    match->forcedDraw = forcedDraw;
    match->costToPlay = cost;
    return match;
  }
  // Rule refusals appear in this notice, while a lack of cash appears in the pop-up read by PopUp.
  // Keeping the two apart lets a test say which check stopped the pick.
  bool Refused() const { return cards->notActive->ActiveSelf(); }
  std::string Refusal() const { return cards->textActive->Text(); }
  // A hidden pop-up reads as empty, so a message left over from an earlier step does not count as
  // shown.
  std::string PopUp() const { return popUp->GetGameObject()->ActiveSelf() ? popUp->message->Text() : ""; }
};

TEST_F(CardPickingTest, SelectRefusesWithTheRulesMessageOrHandsTheCardBack) {
  // The cases name their match by id through currentMatchId, so these two have to be in the loader
  // first. They differ in their forced draw: 700 names nothing, 701 names the sponsor below.
  DataLoader::Instance().matches.Add(700, Match(700, ""));
  DataLoader::Instance().matches.Add(701, Match(701, "SPONSOR589,SPONSOR590"));
  auto sponsor = MakeFlavor(589, CardType::SPONSOR, "Draw Deal");
  // The draw rule goes by the string id: "SPONSOR589" is found in "SPONSOR589,SPONSOR590" of match
  // 701, so that case hands the card back, while match 700 refuses it.
  sponsor->stringID = "SPONSOR589";
  // Wrestler 7 carries the injury and wrestler 8 serves the merch cases, so neither rule can
  // answer for the other.
  auto injured = Catalogue(7);
  injured->injured = true;
  // The session holds a plain pointer to these segments, so they are declared outside the loop and
  // live through the cases that use them.
  Segment titleMatch;
  titleMatch.isTitleMatch = true;
  Segment feeder;
  feeder.segmentProgram = true;
  Segment plain;
  const std::string cannot = "You cannot use this card!";
  struct Case {
    const char* name;
    CardType kind;
    SelectorType selectorType;
    std::shared_ptr<BaseCard> candidate;
    int32_t matchId, skitId;
    Segment* segment;
    std::string refusal;  // empty: handed back
  };
  // Neighbouring rows change one input at a time, which ties the result to that input. The merch
  // rows share wrestler 8 and match 226: skit 1208 refuses with no selector type, passes with a
  // Match selector, and passes again when the skit is 0.
  const Case cases[] = {
      {"a draw sponsor on a match naming no draw", CardType::SPONSOR, SelectorType::None, sponsor, 700, 0, nullptr,
       "You cannot use this card on this match!"},
      {"a draw sponsor on a match naming it", CardType::SPONSOR, SelectorType::None, sponsor, 701, 0, nullptr, ""},
      {"promote merch with a wrestler without merch", CardType::WRESTLER, SelectorType::None, Catalogue(8), 226, 1208,
       nullptr, "Unlock this Wrestler's Merch to use the Promote Merch card!"},
      {"promote merch in a match slot", CardType::WRESTLER, SelectorType::Match, Catalogue(8), 226, 1208, nullptr, ""},
      {"another skit", CardType::WRESTLER, SelectorType::None, Catalogue(8), 226, 0, nullptr, ""},
      {"an injured wrestler in a wrestler slot", CardType::WRESTLER, SelectorType::None, injured, 226, 0, nullptr,
       cannot},
      {"an injured wrestler in a flavour slot", CardType::FLAVOR, SelectorType::None, injured, 226, 0, nullptr, ""},
      {"an injured wrestler in an award slot", CardType::WRESTLER, SelectorType::Award, injured, 226, 0, nullptr, ""},
      {"the crossover on a title match", CardType::MATCH, SelectorType::None, Match(1258, ""), 226, 0, &titleMatch,
       "Crossover Match is restricted for <color=#FFD700>Title Matches</color>"},
      {"the crossover on a match feeding a title match", CardType::MATCH, SelectorType::None, Match(1258, ""), 226, 0,
       &feeder,
       "Crossover Match is restricted for this match because it affects a future <color=#FFD700>Title "
       "Match</color>"},
      {"the crossover on a plain match", CardType::MATCH, SelectorType::None, Match(1258, ""), 226, 0, &plain, ""},
      {"the crossover outside a setup", CardType::MATCH, SelectorType::None, Match(1258, ""), 226, 0, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BookingSession::Instance().currentMatchId = c.matchId;
    BookingSession::Instance().currentSkitId = c.skitId;
    BookingSession::Instance().setupSegment = c.segment;
    PickingSlot* slot = Open(c.kind, c.selectorType, c.candidate);
    ASSERT_EQ(Current(), ScreenType::CardView);
    // Picking lists the cards usable now: an injured wrestler shows once a wheel asks for the rest.
    if (!c.candidate->IsActiveNow()) {
      // A wrestler picker reaches its inactive cards through the category wheel, other kinds
      // through the active switch. The injured card in the flavour slot takes the second way.
      if (c.kind == CardType::WRESTLER) {
        cards->SwitchCategoryWrestlers("INACTIVE");
      } else {
        cards->SwitchActive("INACTIVE");
      }
      engine->Advance(0.5);
    }
    // Without a listed card, Select would also leave the slot empty, and a refusal row could pass
    // that check for the wrong reason.
    ASSERT_EQ(cards->myViewCards.size(), 1u);
    cards->SelectCard();
    if (c.refusal.empty()) {
      EXPECT_EQ(slot->picked, std::vector<int32_t>{c.candidate->id});
      EXPECT_EQ(Current(), ScreenType::MainCalendar);
      // An accepted card has already brought the calendar back, so the clean-up at the end of the
      // loop is for refused cards, which leave the picker open.
      continue;
    }
    EXPECT_TRUE(slot->picked.empty());
    EXPECT_EQ(Current(), ScreenType::CardView);
    EXPECT_TRUE(Refused());
    EXPECT_EQ(Refusal(), c.refusal);
    engine->Advance(1.1);
    EXPECT_FALSE(Refused()) << "the notice goes after a second";
    controller->Open(ScreenType::CardView);  // back to the calendar for the next case
    Frames(1);
  }
}

TEST_F(CardPickingTest, ThePlayPriceIsCheckedFirstAndAPreviewOrAnEmptyListSkipIt) {
  player->SetCash(1000);
  PickingSlot* slot = Open(CardType::MATCH, SelectorType::None, Match(1258, "", 3000));
  // Outside a setup the crossover match 1258 is allowed, so here the price of 3000 against 1000 in
  // cash decides alone.
  BookingSession::Instance().setupSegment = nullptr;
  cards->SelectCard();
  EXPECT_EQ(PopUp(), "You don't have enough <color=#60FFA9>Game Cash</color> for this!");
  EXPECT_FALSE(Refused());
  EXPECT_TRUE(slot->picked.empty());
  EXPECT_EQ(player->Cash(), 1000) << "nothing is charged at Select";
  popUp->Okay();

  // Cash equal to the price is enough. The picker stayed open after the refusal, so the same slot
  // can be tried again without reopening it.
  player->SetCash(3000);
  cards->SelectCard();
  EXPECT_EQ(slot->picked, std::vector<int32_t>{1258});

  player->SetCash(0);
  // A picker of kind ALL is a preview: Select goes back to the calendar and hands nothing over,
  // and a price of 3000 with no cash does not hold it up.
  PickingSlot* preview = Open(CardType::ALL, SelectorType::None, Match(702, "", 3000));
  cards->SelectCard();
  EXPECT_TRUE(preview->picked.empty());
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
  EXPECT_EQ(cards->Selector(), nullptr) << "a preview forgets its slot";

  // With a null entry in the list, Select does nothing: the picker stays open and the slot gets no
  // call, not even one with a null card.
  PickingSlot* empty = Open(CardType::WRESTLER, SelectorType::None, nullptr);
  cards->SelectCard();
  EXPECT_EQ(Current(), ScreenType::CardView);
  EXPECT_TRUE(empty->picked.empty());
}

TEST_F(CardPickingTest, AStableMemberIsAskedForEveryTimeAndAYesTappedTwiceHandsOverOnce) {
  PickingSlot* slot = Open(CardType::WRESTLER, SelectorType::Faction, Catalogue(7));
  // Looks under the cards screen for a dialog that is visible in the hierarchy and keeps the last
  // one found. Null means that no question is on screen.
  const auto dialog = [this]() -> TextSizeScaler* {
    TextSizeScaler* last = nullptr;
    for (TextSizeScaler* d : cards->GetGameObject()->GetComponentsInChildren<TextSizeScaler>())
      if (d->GetGameObject()->ActiveInHierarchy()) last = d;
    return last;
  };
  cards->SelectCard();
  TextSizeScaler* asked = dialog();
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->message->Text(), UICards::STABLE_QUESTION);
  EXPECT_TRUE(slot->picked.empty()) << "nothing before the yes";
  EXPECT_EQ(Current(), ScreenType::CardView);
  // The button is fetched once and tapped twice with no engine frame in between, like a quick
  // double tap. The first yes hands over card 7 and drops the selector, so the second has no slot
  // to answer to.
  platform::UIButton* yes = asked->yes.Get();
  yes->onClick.Invoke();
  yes->onClick.Invoke();
  EXPECT_EQ(slot->picked, std::vector<int32_t>{7});
  EXPECT_EQ(cards->Selector(), nullptr) << "the slot is forgotten";
}

// Holder slots are named by title, but the holders are stored per belt: TAG2 is index 1 of the TAG
// list and TAGTRIOS3 is index 2 of the TAGTRIOS list.
class HolderChangeTest : public CardPickingTest {
 protected:
  void SetUp() override {
    CardPickingTest::SetUp();
    for (int32_t id : {7, 8, 100}) Own(id);
    player->champions.clear();
    player->champions.Add(Title::TAG, {Catalogue(7), Catalogue(8)});
    // The third trios place starts vacant, so a change there has to fill an empty entry, not
    // replace a holder.
    player->champions.Add(Title::TAGTRIOS, {Catalogue(7), Catalogue(8), nullptr});
    // A change costs 5000, so 6000 pays for one and leaves 1000. Tests that need a second paid
    // change have to refill the cash first.
    player->SetCash(6000);
    // The changed flags sit in a store shared between tests, and a leftover flag would make the
    // next change free. The loop runs from 0 through TAGLADIESTRIOS3, so a title added after that
    // one needs a new upper bound.
    for (int t = 0; t <= static_cast<int>(Title::TAGLADIESTRIOS3); ++t)
      Store().DeleteKey(PlayerController::ChangedChampionKey(static_cast<Title>(t)));
  }
  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }
  // Goes one step further than Open: it also presses Select, which for a Champ slot such as TAG2
  // brings up the confirmation with its price instead of handing over. The caller then decides
  // with ChampVerified.
  PickingSlot* OpenHolder(Title slotType, int32_t candidate) {
    auto* slot = platform::CreateObject("Holder")->AddComponent<PickingSlot>();
    slot->type = CardType::WRESTLER;
    slot->selectorType = SelectorType::Champ;
    slot->champType = slotType;
    slot->cards = {Catalogue(candidate)};
    cards->OpenCardSelect(*slot);
    engine->Advance(0.5);
    cards->SelectCard();
    return slot;
  }
  // Returns 0 alike for a belt without a list, an index past its end and a vacant place.
  int32_t HolderId(Title belt, std::size_t i) {
    const auto* holders = player->champions.Find(belt);
    return holders && i < holders->size() && (*holders)[i] ? (*holders)[i]->id : 0;
  }
};

TEST_F(HolderChangeTest, TheFirstChangeOfASlotIsPaidAndWaitsASecondTheNextIsFree) {
  PickingSlot* slot = OpenHolder(Title::TAG2, 100);
  ASSERT_TRUE(cards->champVerify->ActiveSelf());
  EXPECT_EQ(cards->champCost->Text(), "$ 5k");
  EXPECT_EQ(cards->champBanner->Text(), Catalogue(100)->Name());
  cards->ChampVerified();
  EXPECT_EQ(player->Cash(), 1000);
  // The holder key counts places from zero, so the TAG2 slot writes CHAMPIONTAG1, while the
  // changed flag checked below uses the slot's own name and ends in TAG2.
  EXPECT_EQ(Store().GetInt("CHAMPIONTAG1", 0), 100);
  EXPECT_EQ(HolderId(Title::TAG, 1), 100);
  EXPECT_EQ(HolderId(Title::TAG, 0), 7) << "the other holder stays";
  EXPECT_TRUE(Store().GetBool("CHANGEDCHAMPIONTAG2", false));
  // Cash, store and holder list change at the moment of confirming; the hand-over and the return
  // to the calendar are what wait.
  EXPECT_TRUE(slot->picked.empty()) << "handed over after the second";
  EXPECT_EQ(Current(), ScreenType::CardView);
  // Select and the confirmation wait for it.
  cards->SelectCard();
  cards->ChampVerified();
  EXPECT_EQ(player->Cash(), 1000) << "confirming twice pays once";
  // The two steps fall on either side of the one-second mark: at 0.5 s the picker is still open,
  // at 1.1 s the card has been handed over.
  engine->Advance(0.5);
  EXPECT_EQ(Current(), ScreenType::CardView);
  engine->Advance(0.6);
  EXPECT_EQ(slot->picked, std::vector<int32_t>{100});
  EXPECT_EQ(Current(), ScreenType::MainCalendar);

  // The flag written by the paid change now makes this slot free. No engine time passes between
  // the confirmation and the checks, which proves that the free path has no wait.
  slot = OpenHolder(Title::TAG2, 8);
  EXPECT_EQ(cards->champCost->Text(), "<color=#60FFA9>Free</color>");
  cards->ChampVerified();
  EXPECT_EQ(slot->picked, std::vector<int32_t>{8}) << "a changed slot hands over at once";
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
  EXPECT_EQ(player->Cash(), 1000);

  // The 1000 left over could not pay again. TAG is the first place of the same belt, so a flag
  // kept per belt would wrongly show Free here.
  player->SetCash(6000);
  OpenHolder(Title::TAG, 100);
  EXPECT_EQ(cards->champCost->Text(), "$ 5k") << "each slot has its own flag";
  cards->ChampVerified();
  EXPECT_EQ(player->Cash(), 1000);
  EXPECT_EQ(Store().GetInt("CHAMPIONTAG0", 0), 100);
}

TEST_F(HolderChangeTest, TheSlotTableNamesTheKeyAndTheBrandItsPrefix) {
  OpenHolder(Title::TAGTRIOS3, 100);
  cards->ChampVerified();
  EXPECT_EQ(Store().GetInt("CHAMPIONTAGTRIOS2", 0), 100);
  EXPECT_EQ(HolderId(Title::TAGTRIOS, 2), 100);
  // Select and the confirmation are ignored while a paid change is waiting, so its second has to
  // run out before another slot is opened.
  engine->Advance(1.1);

  player->SetSecondFedKey("SECOND");
  player->SetCash(6000);
  OpenHolder(Title::TAG2, 100);
  cards->ChampVerified();
  // The second brand's key goes in front of the whole holder key: "SECOND" and "CHAMPIONTAG1" give
  // SECONDCHAMPIONTAG1, apart from the first brand's entry.
  EXPECT_EQ(Store().GetInt("SECONDCHAMPIONTAG1", 0), 100);
  player->SetSecondFedKey("");
}

TEST_F(HolderChangeTest, ShortCashAnUnknownTitleOrNoSlotWriteNothing) {
  struct Case {
    const char* name;
    Title slotType;
    int32_t cash;
    bool cashPopUp;
  };
  const Case cases[] = {
      {"cash spent to 4999 in the picker", Title::TAG2, 4999, true},
      {"a title with no holders", Title::WORLD, 6000, false},
      {"no slot", Title::NONE, 6000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->SetCash(6000);
    PickingSlot* slot = OpenHolder(c.slotType, 100);
    // Cash is lowered after Select has brought up the confirmation, so the check inside
    // ChampVerified is the one under test. 4999 is one short of the price.
    player->SetCash(c.cash);
    cards->ChampVerified();
    EXPECT_EQ(player->Cash(), c.cash);
    // Short cash is explained in the pop-up, while a title without holders and a slot without a
    // title are dropped silently.
    EXPECT_EQ(PopUp().empty(), !c.cashPopUp);
    if (c.cashPopUp) popUp->Okay();
    EXPECT_EQ(HolderId(Title::TAG, 1), 8);
    EXPECT_FALSE(Store().HasKey("CHAMPIONTAG1"));
    EXPECT_FALSE(Store().GetBool(PlayerController::ChangedChampionKey(c.slotType), false));
    // Runs past the one-second wait, so a hand-over that had been scheduled by mistake would show
    // up in the slot.
    engine->Advance(1.1);
    EXPECT_TRUE(slot->picked.empty());
    controller->Open(ScreenType::CardView);
    Frames(1);
  }
}

}  // namespace
}  // namespace tuvex::test
