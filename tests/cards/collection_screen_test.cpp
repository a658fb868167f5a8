// The collection screen: its set-up figures, the list it builds for browsing and picking with
// their texts, the jump to a card, the letter slider, and a pick handed back to its slot.
#include <gtest/gtest.h>

#include "cards_fixture.h"
#include "data/seams/UICardsSeam.h"
#include "data/session/BookingSession.h"
#include "platform/engine/Engine.h"

namespace tuvex::test {
namespace {

// A slot that records what it is handed.
class RecordingSelector : public UISelector {
 public:
  // Declaring the copy constructor takes away the implicit default one, which AddComponent needs
  // to make the slot.
  RecordingSelector() = default;
  RecordingSelector(const RecordingSelector&) = default;
  std::vector<int32_t> picked;
  // Notes the id and does not call the base, so the slot's own selected card stays as it was. A
  // null card is noted as -1, which tells it from no call at all.
  void SelectCard(std::shared_ptr<BaseCard> card) override { picked.push_back(card ? card->id : -1); }
  std::string TypeName() const override { return "RecordingSelector"; }
};

TEST(CollectionSetUpTest, PaddingScreenFactorTiltAndTheNearestCell) {
  // Both figures fit (width - 438) / 2: 1080 gives 321 and 440 gives 1.
  EXPECT_EQ(UICards::SidePadding(1080), 321);
  EXPECT_EQ(UICards::SidePadding(440), 1);
  EXPECT_FLOAT_EQ(UICards::ScreenFactor(1080, 1920), 1);
  EXPECT_NEAR(UICards::ScreenFactor(1536, 2048), 0.8333f, 1e-4);
  // The two scales multiply: 0.8333 times a card scale of 0.9 gives 0.75.
  EXPECT_NEAR(UICards::ScreenFactor(1536, 2048) * UICards::CARD_SCALE, 0.75f, 1e-4);
  struct Tilt {
    float x, degrees;
  };
  // The tilt equals the offset up to 35 degrees either way and is held there beyond, so 50 gives
  // 35 while 12.5 passes unchanged.
  for (const Tilt& t : {Tilt{50, 35}, Tilt{-50, -35}, Tilt{12.5f, 12.5f}, Tilt{0, 0}})
    EXPECT_FLOAT_EQ(UICards::Tilt(t.x), t.degrees);
  EXPECT_EQ(UICards::NearestCell({3, 1, 1, 2}), 1) << "equal distances go to the earlier cell";
  // Without cells there is no nearest one, and a caller must check for -1 before using the result
  // as an index.
  EXPECT_EQ(UICards::NearestCell({}), -1);
}

class CollectionScreenTest : public CardsTest {
 protected:
  // Makes a slot in the scene that records its picks, so a test can tell which card was handed
  // over, or that none was.
  RecordingSelector* Slot(CardType kind, std::vector<std::shared_ptr<BaseCard>> candidates) {
    auto* slot = platform::CreateObject("Slot")->AddComponent<RecordingSelector>();
    slot->type = kind;
    slot->selectorType = SelectorType::None;
    slot->cards = std::move(candidates);
    return slot;
  }
  std::string Header() const { return cards->header->Text(); }
  std::string SelectText() const {
    return cards->selectCard->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)->Text();
  }
};

// Cards 100 and 250 are two versions of character 5. myCards keeps both, while myViewCards, which
// feeds the carousel, keeps Vance Early, the first by name.
TEST_F(CollectionScreenTest, BrowsingListsTheOwnedCardsInNameOrderWithOneCardPerCharacter) {
  Own(100);
  Own(250);
  Own(7);
  cards->OpenCardRegular();
  Frames(2);
  EXPECT_EQ(Current(), ScreenType::CardView);
  EXPECT_EQ(Header(), "Cards");
  EXPECT_FALSE(cards->selectCard->GetGameObject()->ActiveSelf());
  auto count = [](const UICards::CardList& list, int32_t id) {
    return std::count_if(list.begin(), list.end(), [id](const auto& c) { return c->id == id; });
  };
  EXPECT_EQ(count(cards->myCards, 100) + count(cards->myCards, 250), 2);
  EXPECT_EQ(count(cards->myViewCards, 100), 1) << "the first version by name order stands for the character";
  EXPECT_EQ(count(cards->myViewCards, 250), 0);
  // The two counts differ on purpose: CardsCount follows the cards the player owns, GetCellsCount
  // the cells after folding the versions.
  EXPECT_EQ(cards->CardsCount(), static_cast<int>(player->MyCards().size()));
  EXPECT_EQ(cards->GetCellsCount(), static_cast<int>(cards->myViewCards.size()));
  ASSERT_NE(cards->currentCard.Get(), nullptr);
  EXPECT_EQ(cards->currentCard->card->id, cards->myViewCards.front()->id);
}

TEST_F(CollectionScreenTest, TheEmptyListSaysWhyForTheModeAndTheSlotFilter) {
  // A list passed in replaces the player's cards, so an empty one gives an empty screen whatever
  // the player owns.
  cards->OpenCardRegular(std::vector<std::shared_ptr<BaseCard>>{});
  EXPECT_TRUE(cards->notHave->ActiveSelf());
  EXPECT_EQ(cards->notHaveLabel->Text(), "You don't have any cards of this type.");
  // The session's filter picks the wording for an empty wrestler slot, so it must be set before
  // the slot opens.
  BookingSession::Instance().currentFilter = CardFilter::WRESTLERS_OPENER;
  cards->OpenCardSelect(*Slot(CardType::WRESTLER, {}));
  EXPECT_EQ(Header(), "+Wrestler!");
  EXPECT_EQ(cards->notHaveLabel->Text(), "You must demote Wrestlers back to Opener status to populate this match.");
  BookingSession::Instance().currentFilter = CardFilter::WRESTLERS_MIDCARDER;
  cards->OpenCardSelect(*Slot(CardType::WRESTLER, {}));
  EXPECT_EQ(cards->notHaveLabel->Text(), "You must demote Wrestlers back to Midcard status to populate this match.");
  BookingSession::Instance().currentFilter = CardFilter::ALL;
  // With the hearts bar showing, the texts point at the favourites setting.
  platform::Transform::Of(cards->favorite->GetGameObject())->ParentTransform()->GetGameObject()->SetActive(true);
  // Without a slot the text is the one for browsing; with one it speaks of cards that cannot be
  // used here.
  cards->selector = nullptr;
  EXPECT_EQ(cards->EmptyText(),
            "You don't have any cards of this type.\n\nCheck your Favorites Hearts Display settings.");
  cards->selector = Slot(CardType::MATCH, {});
  EXPECT_EQ(cards->EmptyText(),
            "No cards of this type can be used here.\n\nCheck your Favorites Hearts Display settings.");
  // Nothing listed: Select and the letters do nothing.
  cards->SelectCard();
  // The letters count from 0 for A, so 5 is F. The label follows the slider even with no card to
  // go to.
  cards->alphabetSlider->SetValue(5);
  EXPECT_EQ(cards->currentLetterSmall->Text(), "F");
  EXPECT_EQ(Current(), ScreenType::CardView);
  // The session is shared by the whole program; the reset keeps this test's filter from reaching
  // the next one.
  BookingSession::Instance() = {};
}

TEST_F(CollectionScreenTest, TheTitleAndTheSelectLabelFollowTheSlot) {
  struct Case {
    CardType kind;
    const char* title;
    const char* select;
  };
  // X-Factor must stay the last row, because the check after the loop expects its title to be left
  // over.
  const Case cases[] = {{CardType::WRESTLER, "+Wrestler!", "Select!"}, {CardType::VENUE, "+Venue!", "Select!"},
                        {CardType::MATCH, "+Match Type!", "Select!"},  {CardType::FLAVOR, "+Flavor!", "Select!"},
                        {CardType::MIC_SPOT, "+Mic Spot!", "Select!"}, {CardType::SKIT, "+Skit!", "Select!"},
                        {CardType::XFACTOR, "+X-Factor!", "Select!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The slot holds a wrestler whatever its kind, which shows that the title comes from the slot
    // and not from its cards.
    cards->OpenCardSelect(*Slot(c.kind, {Catalogue(7)}));
    EXPECT_EQ(Header(), c.title);
    EXPECT_EQ(SelectText(), c.select);
    EXPECT_TRUE(cards->selectCard->GetGameObject()->ActiveSelf());
  }
  // A kind without a title keeps the one before.
  cards->OpenCardSelect(*Slot(CardType::MERCH, {Catalogue(7)}));
  EXPECT_EQ(Header(), "+X-Factor!");
  // Opened with a plain list there is no slot to select for, so the button gets another label.
  cards->OpenCardSelect(std::vector<std::shared_ptr<BaseCard>>{Catalogue(7)});
  EXPECT_EQ(SelectText(), "Collect Cards!");
  OpenFromShop();
  // The same slot gave Select! above; coming from the shop is what turns the label into Back!.
  cards->OpenCardSelect(*Slot(CardType::WRESTLER, {Catalogue(7)}));
  EXPECT_EQ(SelectText(), "Back!");
}

TEST_F(CollectionScreenTest, SelectHandsTheCentredCardToTheSlotAndReturnsToTheOpener) {
  // The calendar is opened first because Select must return to the screen that opened the
  // collection.
  controller->Open(ScreenType::MainCalendar);
  Frames(1);
  auto* slot = Slot(CardType::WRESTLER, {Catalogue(7), Catalogue(8)});
  slot->selectedCard = slot->cards[1];
  cards->OpenCardSelect(*slot);
  ASSERT_EQ(Current(), ScreenType::CardView);
  // Gives the carousel time to centre the held card, since SelectCard hands over whichever card is
  // centred.
  engine->Advance(0.5);
  ASSERT_NE(cards->currentCard.Get(), nullptr);
  EXPECT_EQ(cards->currentCard->card->id, 8) << "the list opens on the card the slot holds";
  cards->SelectCard();
  EXPECT_EQ(slot->picked, (std::vector<int32_t>{8}));
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
  // The screen is hidden: the slot is forgotten, so a later browse cannot price as if picking.
  EXPECT_EQ(UICards::CurrentSelector(), nullptr);
}

TEST_F(CollectionScreenTest, APreviewSlotReturnsWithoutHandingACardBack) {
  controller->Open(ScreenType::MainCalendar);
  Frames(1);
  auto* slot = Slot(CardType::ALL, {Catalogue(7)});
  // Kind ALL marks a preview: Select then acts as a way back, hands nothing over and still forgets
  // the slot.
  cards->OpenCardSelect(*slot);
  engine->Advance(0.5);
  cards->SelectCard();
  EXPECT_TRUE(slot->picked.empty());
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
  EXPECT_EQ(cards->Selector(), nullptr);
}

TEST_F(CollectionScreenTest, ASlotWhoseObjectIsGoneReadsAsNone) {
  auto* slot = Slot(CardType::WRESTLER, {Catalogue(7)});
  cards->OpenCardSelect(*slot);
  ASSERT_EQ(cards->Selector(), slot);
  // The object goes at once, without waiting for a frame. The screen must notice that by itself,
  // since nothing tells it that the slot has gone.
  platform::DestroyImmediate(slot->GetGameObject());
  EXPECT_EQ(cards->Selector(), nullptr);
  cards->SelectCard();  // nothing to hand the card to: nothing happens
  EXPECT_EQ(Current(), ScreenType::CardView);
}

TEST_F(CollectionScreenTest, JumpingToAVersionNotListedChoosesItAndCentresTheListedOne) {
  Own(100);
  Own(250);
  Own(7);
  Own(8);
  cards->OpenCardRegular();
  Frames(1);
  const auto listed =
      std::find_if(cards->myViewCards.begin(), cards->myViewCards.end(), [](const auto& c) { return c->id == 100; });
  ASSERT_NE(listed, cards->myViewCards.end());
  // 250 has no cell of its own, as 100 stands for the character. The jump stores 250 as the chosen
  // version, under a key ending in the character's number 5, and centres the cell of 100.
  cards->SwitchToSelected(250, false);
  EXPECT_EQ(platform::KeyValueStore::Instance().GetInt("CurrentVersion5", 0), 250);
  EXPECT_EQ(cards->currentIndex, static_cast<int>(listed - cards->myViewCards.begin()));
  engine->Advance(0.2);
  // The character's listed cell is centred, and its front shows the version just chosen.
  EXPECT_EQ(cards->currentCard->card->id, 250);
  // An id that is not listed leaves the carousel where it is.
  const int before = cards->currentIndex;
  cards->SwitchToSelected(4242, false);
  // An index of -1 says that the card was not found, not that nothing is centred: the carousel
  // still shows 250.
  EXPECT_EQ(cards->currentIndex, -1);
  engine->Advance(0.2);
  EXPECT_EQ(cards->currentCard->card->id, 250);
  (void)before;
}

TEST_F(CollectionScreenTest, TheLetterSliderCentresByInitialAndAFilterResetOnlyChangesTheLabels) {
  Own(7);    // Seven Storm
  Own(8);    // Bravo Kid
  Own(100);  // Vance Early
  cards->OpenCardRegular();
  Frames(1);
  cards->alphabetSlider->SetValue(20);  // U: nothing from U down to T, S gives Seven Storm
  EXPECT_EQ(cards->currentLetterSmall->Text(), "U");
  // The cast needs an index that is not negative, so this line also relies on the slider having
  // found a card.
  EXPECT_EQ(cards->myViewCards[static_cast<std::size_t>(cards->currentIndex)]->id, 7);
  engine->Advance(0.2);
  EXPECT_EQ(cards->currentCard->card->id, 7);
  // A filter change puts the slider back to A: the labels change, the carousel does not jump.
  cards->currentIndex = 2;
  cards->ApplyFilter();
  EXPECT_EQ(cards->currentLetterSmall->Text(), "A");
  EXPECT_FALSE(cards->isSkip);
  EXPECT_EQ(cards->currentIndex, 0);
}

TEST_F(CollectionScreenTest, TheHeartsFollowTheFavouritesOptionButAChampionSlotClearsThem) {
  struct Case {
    int option;
    float one, two;
  };
  // A filled heart is on. The option works like two switches: 1 is the first heart, 2 the second
  // and 3 both.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 0, 1}, Case{3, 1, 1}}) {
    platform::KeyValueStore::Instance().SetInt("FavoriteSortOption", c.option);
    cards->ResetFavoriteOption();
    EXPECT_FLOAT_EQ(cards->favorite->FillAmount(), c.one) << c.option;
    EXPECT_FLOAT_EQ(cards->favorite2->FillAmount(), c.two) << c.option;
  }
  // The last round left both hearts filled, so a 1 here means that option 7 changed nothing.
  platform::KeyValueStore::Instance().SetInt("FavoriteSortOption", 7);
  cards->ResetFavoriteOption();
  EXPECT_FLOAT_EQ(cards->favorite->FillAmount(), 1) << "an unknown option leaves the hearts";
  auto* champ = Slot(CardType::WRESTLER, {Catalogue(7)});
  // A champion slot overrules the stored option, which is still 7 here, and empties both hearts.
  champ->selectorType = SelectorType::Champ;
  cards->selector = champ;
  cards->ResetFavoriteOption();
  EXPECT_FLOAT_EQ(cards->favorite->FillAmount(), 0);
  EXPECT_FLOAT_EQ(cards->favorite2->FillAmount(), 0);
}

TEST_F(CollectionScreenTest, TheTurnedFlagCarriesToTheNextCentredCard) {
  Own(7);
  Own(8);
  cards->OpenCardRegular();
  engine->Advance(0.2);
  CardView* first = cards->currentCard.Get();
  ASSERT_NE(first, nullptr);
  first->Flip();
  // Lets the turn finish before the back is checked, and before another card is centred.
  engine->Advance(0.6);
  ASSERT_TRUE(first->ShowsBack());
  // Centre the second card: it turns to its back too.
  cards->SwitchToSelected(cards->myViewCards[1]->id, false);
  engine->Advance(0.8);
  CardView* second = cards->currentCard.Get();
  ASSERT_NE(second, first);
  EXPECT_TRUE(second->ShowsBack());
  // A new build puts every card on its front again.
  cards->OpenCardRegular();
  // The flag is static, so it outlives the cards' views and has to be cleared by the build itself.
  EXPECT_FALSE(UICards::isFlip);
}

TEST_F(CollectionScreenTest, ThePlacedFrontShowsTheCardWithoutItsName) {
  platform::GameObject* parent = platform::CreateObject("Reminder");
  // The card is placed through the seam, without opening the collection, and hangs under the
  // object given as parent.
  platform::GameObject* placed = CardViewSeam::place.Ask(Catalogue(7), parent);
  ASSERT_NE(placed, nullptr);
  auto* view = placed->GetComponent<CardView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->card->id, 7);
  EXPECT_EQ(view->label->Text(), "");
  // No card means no object, so a caller must be ready for null.
  EXPECT_EQ(CardViewSeam::place.Ask(nullptr, parent), nullptr);
}

}  // namespace
}  // namespace tuvex::test

namespace tuvex::test {
namespace {

TEST_F(CollectionScreenTest, TheWayBackToAFactionIsToldAndPutBack) {
  cards->OpenCardRegular();
  Frames(1);
  EXPECT_FALSE(UICardsSeam::isFactionButtonShown.Ask()) << "opened from the calendar, no faction to go back to";
  // Switching the button by hand shows that the seam reads its present state and not one
  // remembered from the opening.
  cards->factionButton->SetActive(true);
  EXPECT_TRUE(UICardsSeam::isFactionButtonShown.Ask());
  cards->factionButton->SetActive(false);
  // Putting the faction button back also hides the other two buttons, so that one way back
  // remains.
  UICardsSeam::showFactionButton.Call();
  EXPECT_TRUE(cards->factionButton->ActiveSelf());
  EXPECT_FALSE(cards->backButton->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(cards->factionsButton->ActiveSelf());
}

}  // namespace
}  // namespace tuvex::test
