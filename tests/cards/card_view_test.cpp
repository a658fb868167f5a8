// A card view: what its front shows for the card and the screen it is on, its turns with the
// back built and destroyed at the swap point, and the sound each kind's back makes.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/CardTemplates.h"
#include "cards/CardViewBack.h"
#include "cards/CardViewBackPlain.h"
#include "cards_fixture.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/VenueBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "shell/SoundController.h"

namespace tuvex::test {
namespace {

// Runs the checks on a live copy of a front, with the card screen open. Venue is left out of the
// kinds that get a back, and the test for a missing back depends on that.
class CardViewTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    GameObject* parent = cards->GetGameObject();
    backPrefab = CardTemplates::PlainBack(parent);
    std::vector<CardBackType> backs;
    for (CardType kind :
         {CardType::WRESTLER, CardType::MATCH, CardType::TAG_TEAM, CardType::XFACTOR, CardType::SPONSOR})
      backs.push_back({kind, backPrefab});
    CardView* prefab = CardTemplates::Front(parent, CardType::WRESTLER, backs);
    GameObject* copy = platform::Instantiate(prefab->GetGameObject(), parent);
    copy->SetActive(true);
    view = copy->GetComponent<CardView>();
    // What a front shows depends on the current screen and the one before it, so the card screen
    // is opened before a test binds its first card.
    controller->Open(ScreenType::CardView);
    Frames(1);
  }
  using GameObject = platform::GameObject;

  // Inactive panels are counted too, so a back that was merely hidden instead of destroyed is
  // noticed.
  int Panels() const {
    return static_cast<int>(view->back->GetGameObject()->GetComponentsInChildren<CardViewBack>(true).size());
  }
  float FaceTurn() const { return platform::Transform::Of(view->FlipFace())->LocalEulerAngles().y; }
  std::vector<std::string> Sounding() const { return SoundController::Instance()->audioSource->SoundingClips(); }
  // Stops what is still playing, so that clips heard afterwards belong to the next turn.
  void Quiet() { SoundController::Instance()->audioSource->Stop(); }

  GameObject* backPrefab = nullptr;
  CardView* view = nullptr;
};

TEST_F(CardViewTest, TheNameLineDependsOnOwnershipAndTheShop) {
  auto owned = Own(7);
  auto unowned = Catalogue(8);
  view->SelectCard(unowned);
  EXPECT_EQ(view->label->Text(), "???");
  view->SelectCard(owned);
  EXPECT_EQ(view->label->Text(), owned->Name());
  // Opened from the shop, every card shows its name; on the shop itself the line is empty.
  OpenFromShop();
  ASSERT_TRUE(controller->IsPreviousShop());
  view->SelectCard(unowned);
  EXPECT_EQ(view->label->Text(), unowned->Name());
  controller->Open(ScreenType::CardView);  // back to the shop
  ASSERT_EQ(Current(), ScreenType::Shop);
  view->SelectCard(owned);
  EXPECT_EQ(view->label->Text(), "");
}

TEST_F(CardViewTest, APlainSponsorShowsItsRangeWhileBrowsingAndItsCashWhilePicking) {
  auto plain = MakeFlavor(700, CardType::SPONSOR, "Local Diner", 40);
  auto draw = MakeFlavor(589, CardType::SPONSOR, "Draw Night", 5);
  // The same sponsor with 40 in cash reads "$ 10 - 100" while browsing and "$ 40" once a slot is
  // being filled. The draw sponsor shows its plain cash even while browsing.
  view->SelectCard(plain);
  EXPECT_EQ(view->income->Text(), "$ 10 - 100");
  view->SelectCard(draw);
  EXPECT_EQ(view->income->Text(), "$ 5");
  UISelector* slot = platform::CreateObject("Slot")->AddComponent<UISelector>();
  slot->type = CardType::FLAVOR;
  slot->cards = {plain};
  // Opening the picker puts the cards screen into picking; binding the card again is what brings
  // its line up to date.
  cards->OpenCardSelect(*slot);
  view->SelectCard(plain);
  EXPECT_EQ(view->income->Text(), "$ 40");
}

TEST_F(CardViewTest, AVenueAtItsGoalShowsTheUpgradeMarkOnlyWithAMultiplier) {
  auto venue = std::make_shared<VenueBaseCard>();
  venue->id = 288;
  venue->cardType = CardType::VENUE;
  // Progress is set to the venue's own goal, so the multiplier is the one condition still open:
  // the mark is hidden at first and appears once the multiplier is 2.
  venue->currentProgress = venue->GoalProgress();
  view->SelectCard(venue);
  EXPECT_FALSE(view->income->GetGameObject()->ActiveSelf());
  venue->cashMultiplier = 2;
  view->SelectCard(venue);
  EXPECT_TRUE(view->income->GetGameObject()->ActiveSelf());
  // Pulsing: it fades over 1.5 s.
  engine->Advance(0.75);
  EXPECT_LT(view->income->Alpha(), 1.0f);
}

TEST_F(CardViewTest, ATurnBuildsOnePanelPastTheSwapPointAndTurningBackDestroysIt) {
  auto match = std::make_shared<MatchBaseCard>();
  match->id = 6;
  match->cardType = CardType::MATCH;
  match->name = "Cage Match";
  view->SelectCard(match);
  Quiet();
  view->Flip();
  // The shared flag changes when the turn starts, before the face has moved. Turning back likewise
  // clears it at once, while the panel stays until the swap.
  EXPECT_TRUE(UICards::isFlip);
  engine->Advance(0.05);
  EXPECT_EQ(Panels(), 0) << "the face swaps only past 0.35 of the turn";
  engine->Advance(0.6);
  EXPECT_EQ(Panels(), 1);
  EXPECT_NEAR(std::abs(FaceTurn()), 180, 0.5);
  EXPECT_NE(std::find(Sounding().begin(), Sounding().end(), "Sounds/Match"), Sounding().end());
  // The address is kept to show that a second turn reuses the panel: a count of one could also
  // come from destroying it and building another.
  const CardViewBack* first = view->cardBack.Get();
  // Turning a turned card plays its sound again and keeps the panel it has.
  Quiet();
  view->Flip();
  engine->Advance(0.6);
  EXPECT_EQ(view->cardBack.Get(), first);
  EXPECT_EQ(Panels(), 1);
  EXPECT_NE(std::find(Sounding().begin(), Sounding().end(), "Sounds/Match"), Sounding().end());
  view->Back();
  EXPECT_FALSE(UICards::isFlip);
  engine->Advance(0.6);
  EXPECT_EQ(Panels(), 0);
  EXPECT_FALSE(view->ShowsBack());
}

TEST_F(CardViewTest, BindingInTheMiddleOfATurnLeavesTheNewCardOnItsFront) {
  view->SelectCard(Own(7));
  view->Flip();
  // By now the back panel has been built but the turn has not finished, so binding has to both
  // stop the turn and remove the panel.
  engine->Advance(0.3);
  ASSERT_EQ(Panels(), 1);
  view->SelectCard(Own(8));
  EXPECT_EQ(Panels(), 0);
  EXPECT_FALSE(view->ShowsBack());
  EXPECT_NEAR(FaceTurn(), 0, 0.01);
  // Long enough for the old turn to have ended had it still been running, in which case the new
  // card would show up turned.
  engine->Advance(0.6);
  EXPECT_NEAR(FaceTurn(), 0, 0.01) << "the killed turn does not go on";
  EXPECT_EQ(Panels(), 0);
}

TEST_F(CardViewTest, TurnsByOtherScreensLeaveTheFlagAlone) {
  view->SelectCard(Own(7));
  // The flag is static and so shared between card views. The manual turns move this view's face
  // and leave the flag as it was.
  view->ManualFlip();
  engine->Advance(0.6);
  EXPECT_TRUE(view->ShowsBack());
  EXPECT_FALSE(UICards::isFlip);
  view->ManualBack();
  engine->Advance(0.6);
  EXPECT_FALSE(view->ShowsBack());
}

TEST_F(CardViewTest, EachKindsBackSoundsAsItsKindSays) {
  auto xfactor = std::make_shared<XFactorBaseCard>();
  xfactor->id = 1500;
  xfactor->cardType = CardType::XFACTOR;
  auto pair = MakeFlavor(640, CardType::TAG_TEAM, "Seven & Bravo");
  // The two members are given as card ids in text form. Together with the "&" in the name they
  // make this a pair, while the team below has neither.
  pair->unlockRequirements.CardA = "7";
  pair->unlockRequirements.CardB = "8";
  auto team = MakeFlavor(641, CardType::TAG_TEAM, "The Outfit");
  struct Case {
    const char* name;
    std::shared_ptr<BaseCard> card;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"an X-factor turns silently", xfactor, {}},
      {"a pair of men joins their names with the deeper and", pair, {"Sounds/And"}},
      {"a team without & plays the tag clip", team, {"Sounds/Tag"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Quiet();
    CardView::PlayBackSound(*c.card);
    std::vector<std::string> heard;
    // Clips can follow one another, as the "and" comes between two names, so one look could miss
    // it. Sixty frames are sampled and each clip is noted once.
    for (int frame = 0; frame < 60; ++frame) {
      for (const std::string& clip : Sounding())
        if (std::find(heard.begin(), heard.end(), clip) == heard.end()) heard.push_back(clip);
      Frames(1);
    }
    // The expected clips must be among those heard, but others, such as the spoken names, are
    // allowed.
    for (const std::string& clip : c.expected)
      EXPECT_NE(std::find(heard.begin(), heard.end(), clip), heard.end()) << clip;
    // An empty list would make the loop above check nothing, so silence needs a check of its own.
    if (c.expected.empty()) EXPECT_TRUE(heard.empty());
  }
}

TEST_F(CardViewTest, AKindWithoutABackTurnsToAnEmptyBackWithoutAPanel) {
  auto venue = std::make_shared<VenueBaseCard>();
  venue->id = 276;
  venue->cardType = CardType::VENUE;
  view->SelectCard(venue);
  view->Flip();
  engine->Advance(0.6);
  // The turn still completes and the view counts as showing its back; the missing panel is
  // reported in the log instead of stopping the turn.
  EXPECT_TRUE(view->ShowsBack());
  EXPECT_EQ(Panels(), 0);
  EXPECT_TRUE(LogContains("no back is made for card kind"));
}

TEST_F(CardViewTest, ThePlainBackShowsTheCardsTextAndNumbers) {
  auto seven = Own(7);
  view->SelectCard(seven);
  view->ManualFlip();
  engine->Advance(0.6);
  // The cast proves that the panel built for the view is the plain kind; another kind of back
  // would give null and end the test here.
  auto* back = dynamic_cast<CardViewBackPlain*>(view->cardBack.Get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->title->Text(), seven->Name());
  EXPECT_EQ(back->kind->Text(), "Wrestler");
  EXPECT_EQ(back->numbers->Text(), CardViewBackPlain::NumbersOf(*seven));
  // The line above compares the text with the function that formats it, so this one checks the
  // content itself: the skill has to be named in it.
  EXPECT_NE(back->numbers->Text().find("Skill"), std::string::npos);
}

}  // namespace
}  // namespace tuvex::test
