// A shop's card slot: the card scale per shelf, the price caption and a second version's
// surcharge, the sold and placeholder faces, the empty slot's background, the showcase float and
// the price refresh.
#include <gtest/gtest.h>

#include "cards/CardTemplates.h"
#include "cards/CardViewShop.h"
#include "cards/Placeholder.h"
#include "cards_fixture.h"
#include "data/rules/ShowcasePrice.h"
#include "data/session/TutorialState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/widgets/UIFactory.h"

namespace tuvex::test {
namespace {

class CardViewShopTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    GameObject* parent = cards->GetGameObject();
    // This front has no backs, which is enough for tests that look at the face. The test that
    // turns a shop card builds its own.
    front = CardTemplates::Front(parent, CardType::WRESTLER, {});
    slot = Slot(true);
  }
  void TearDown() override {
    // The tutorial flag is a singleton's and picks the empty slot's background, so it must not
    // leak into the next test.
    TutorialState::Instance().running = false;
    CardsTest::TearDown();
  }
  using GameObject = platform::GameObject;

  // Clones a shelf slot from its template and switches the copy on. A graded slot has a rarity
  // badge; in an ungraded one the rarity reference is null and must not be followed.
  CardViewShop* Slot(bool graded) {
    CardViewShop* prefab = CardViewShop::Template(cards->GetGameObject(), graded);
    GameObject* copy = platform::Instantiate(prefab->GetGameObject(), cards->GetGameObject());
    copy->SetActive(true);
    return copy->GetComponent<CardViewShop>();
  }
  // A fixed cost keeps the expected captions independent of the catalogue's own figures.
  std::shared_ptr<WrestlerBaseCard> Priced(int32_t id, int32_t cash) {
    auto card = Catalogue(id);
    card->cashCost = cash;
    return card;
  }
  // The first version owned at its highest status, lacking the given stat points.
  void OwnFirstVersionLacking(int skill, int pop, int mic, bool promoted = false) {
    auto first = Own(100);
    // A failed ASSERT leaves this helper but not the calling test, which would go on without the
    // owned card.
    ASSERT_NE(first, nullptr);
    // The top status is taken from the current one before a promotion changes it. In the other
    // order the two would be equal again and the promoted case would still count as being at the
    // top.
    first->maxCharacterStatus = first->characterStatus;
    if (promoted) first->characterStatus = WrestlerBaseCard::Status::Opener;
    // The gaps are counted from the card's own maxima, so the missing points are exact whatever
    // its stats are.
    first->currentStats.SkillBase = first->MaxSkill() - skill;
    first->currentStats.PopBase = first->MaxPop() - pop;
    first->currentStats.MicBase = first->MaxMic() - mic;
  }
  bool Dimmed() const { return slot->dimming->ActiveSelf(); }
  // Graphics on inactive children are included, but disabled ones are skipped because they draw
  // nothing. A viewer with no enabled graphic counts as grey.
  bool AllGrey() const {
    for (platform::Graphic* g : slot->cardViewer->GetGameObject()->GetComponentsInChildren<platform::Graphic>(true))
      if (g->IsEnabled() && g->Material() != platform::MaterialKind::GRAYSCALE) return false;
    return true;
  }

  CardView* front = nullptr;
  CardViewShop* slot = nullptr;
};

// From 1000 on, the amount is divided by 1000 and a zero decimal is dropped: 2500 gives 2.5k and
// 1000 gives 1k, while 999 stays as it is.
TEST_F(CardViewShopTest, PriceCaptionsInThousandsFromOneThousandOn) {
  const std::pair<int32_t, const char*> cases[] = {
      {2500, "$ 2.5k"}, {1000, "$ 1k"}, {999, "$ 999"}, {12000, "$ 12k"}, {17000, "$ 17k"}, {0, "$ 0"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(CardViewShop::PriceText(amount), text) << amount;
}

// Card 100 is the first version of card 250. It lacks 3 + 2 + 0 = 5 points, and 17000 - 12000 =
// 5000, so a missing point adds 1000. A promoted or unowned first version adds nothing.
TEST_F(CardViewShopTest, ASecondVersionCarriesTheFirstVersionsMissingPointsOnlyAtItsTopStatus) {
  struct Case {
    const char* what;
    bool ownFirst;
    bool promoted;
    int32_t cost;
    const char* text;
  };
  const Case cases[] = {{"first version lacks 3 skill, 2 pop, 0 mic", true, false, 17000, "$ 17k"},
                        {"first version promoted", true, true, 12000, "$ 12k"},
                        {"first version not owned", false, false, 12000, "$ 12k"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one player, so the first version is taken away before each; otherwise the
    // last row would still own it.
    player->RemoveCard(100);
    if (c.ownFirst) OwnFirstVersionLacking(3, 2, 0, c.promoted);
    slot->ShowCurrentCard(Priced(250, 12000), front, CardViewShop::REGULAR_SCALE);
    EXPECT_EQ(slot->cost, c.cost);
    EXPECT_EQ(slot->price->Text(), c.text);
    EXPECT_TRUE(slot->button->Interactable());
    EXPECT_FALSE(Dimmed());
  }
  // A first version pays no surcharge of its own.
  slot->ShowCurrentCard(Priced(350, 9000), front, CardViewShop::REGULAR_SCALE);
  EXPECT_EQ(slot->cost, 9000);
}

TEST_F(CardViewShopTest, AShelfWithoutTheSurchargeShowsTheCatalogueCostItCharges) {
  OwnFirstVersionLacking(3, 2, 0);
  // The setting is read when the card is shown, so it has to be in place before. The same missing
  // points that raise the price to 17000 on a surcharged shelf leave it at 12000 here.
  slot->surcharged = false;
  slot->ShowCurrentCard(Priced(250, 12000), front, CardViewShop::REGULAR_SCALE);
  EXPECT_EQ(slot->cost, 12000);
  EXPECT_EQ(slot->price->Text(), "$ 12k");
  // A refresh works the price out again, so it has to respect the same setting or the shown price
  // would drift from the one charged.
  slot->UpdatePrice();
  EXPECT_EQ(slot->cost, 12000);
}

// Being sold wins over the showcase price: the caption changes, the cost is 0 and the button is
// closed, while the exclusive flag and the floating still follow the showcase scale.
TEST_F(CardViewShopTest, AnOwnedCardShowsGreyAndSoldEvenInTheShowcaseWhereItStillFloats) {
  auto owned = Own(7);
  slot->ShowCurrentCard(owned, front, CardViewShop::SHOWCASE_SCALE);
  EXPECT_TRUE(slot->isExclusive);
  EXPECT_EQ(slot->price->Text(), "<color=#B2B2B2>SOLD!</color>");
  EXPECT_EQ(slot->cost, 0);
  EXPECT_TRUE(AllGrey());
  EXPECT_FALSE(slot->button->TargetGraphic()->IsEnabled());
  EXPECT_FALSE(slot->button->Interactable());
  EXPECT_TRUE(Dimmed());
  // The float is measured from wherever the viewer starts, so the check does not depend on the
  // slot's layout.
  const platform::Vector3 start = platform::Transform::Of(slot->cardViewer->GetGameObject())->LocalPosition();
  engine->Advance(2.5);
  const platform::Vector3 later = platform::Transform::Of(slot->cardViewer->GetGameObject())->LocalPosition();
  EXPECT_NEAR(later.x - start.x, 4, 0.2) << "halfway to (8, 8) after 2.5 s";
  EXPECT_NEAR(later.y - start.y, 4, 0.2);
  // Offered again, the same slot opens its button.
  slot->ShowCurrentCard(Catalogue(8), front, CardViewShop::REGULAR_SCALE);
  // Slots are reused, so showing a new card has to undo what the sold one switched off: the
  // button, its graphic and the dimming, as well as the exclusive flag.
  EXPECT_FALSE(slot->isExclusive);
  EXPECT_TRUE(slot->button->TargetGraphic()->IsEnabled());
  EXPECT_TRUE(slot->button->Interactable());
  EXPECT_FALSE(Dimmed());
}

// The showcase table replaces the card's own cost where version and status have an entry: the
// Midcard second version goes from 5000 to 150000. Without an entry, as for the Legendary third
// version or the Jobber, the card's own cost stands.
TEST_F(CardViewShopTest, TheShowcasePricesByVersionAndStatus) {
  auto second = Priced(250, 5000);
  second->characterStatus = WrestlerBaseCard::Status::Midcard;
  EXPECT_EQ(ShowcasePrice::GetPrice(*second), 150000);
  auto third = Priced(350, 5000);
  third->characterStatus = WrestlerBaseCard::Status::Main_Eventer;
  EXPECT_EQ(ShowcasePrice::GetPrice(*third), 240000);
  third->characterStatus = WrestlerBaseCard::Status::Legendary;
  EXPECT_EQ(ShowcasePrice::GetPrice(*third), 5000);
  auto jobber = Priced(7, 800);
  jobber->characterStatus = WrestlerBaseCard::Status::Jobber;
  EXPECT_EQ(ShowcasePrice::GetPrice(*jobber), 800);
  // Showing the card at showcase scale is what selects the showcase price; the caption reads 150k
  // although the card costs 5000.
  slot->ShowCurrentCard(second, front, CardViewShop::SHOWCASE_SCALE);
  EXPECT_EQ(slot->price->Text(), "$ 150k");
}

TEST_F(CardViewShopTest, ThePlaceholderCardShowsTheMessageWithoutAButtonAndDimmed) {
  auto none = MakeFlavor(0, CardType::PLACEHOLDER, "Placeholder");
  slot->ShowCurrentCard(none, front, CardViewShop::SHOWCASE_SCALE);
  EXPECT_EQ(slot->cardViewer->label->Text(),
            "You've collected all Showcase cards for now.\n\nStay tuned for when more are added!");
  EXPECT_FALSE(slot->button->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Dimmed());
  // The image is tinted black at 0.8 opacity, which darkens it behind the message.
  const platform::Color tint = slot->cardViewer->cardImage->GetColor();
  EXPECT_FLOAT_EQ(tint.a, 0.8f);
  EXPECT_FLOAT_EQ(tint.r, 0);
  const platform::RectTransform* line = platform::RectTransform::Of(slot->cardViewer->label->GetGameObject());
  // Offsets are measured from the anchors, so the negative value brings the label's top edge down
  // by 120, and the 30 below moves its left edge in.
  EXPECT_EQ(line->OffsetMax().y, -120);
  EXPECT_EQ(line->OffsetMin().x, 30);
}

TEST_F(CardViewShopTest, AnEmptySlotShowsItsBackgroundAndNothingElse) {
  for (const bool tutorial : {false, true}) {
    TutorialState::Instance().running = tutorial;
    // A card is shown first so that the null call has a viewer, a caption, a badge and a button to
    // clear. On a fresh slot the checks would prove much less.
    slot->ShowCurrentCard(Catalogue(8), front, CardViewShop::REGULAR_SCALE);
    slot->ShowCurrentCard(nullptr, nullptr, CardViewShop::REGULAR_SCALE);
    EXPECT_EQ(slot->cardViewer.Get(), nullptr);
    EXPECT_EQ(slot->price->Text(), "");
    EXPECT_EQ(slot->label->Text(), "");
    EXPECT_FALSE(slot->rarity->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(slot->button->GetGameObject()->ActiveSelf());
    EXPECT_EQ(slot->GetGameObject()->GetComponent<platform::UIImage>()->GetSprite()->Name(),
              tutorial ? "ShopSlots/oldversion" : "ShopSlots/placeholder");
  }
}

TEST_F(CardViewShopTest, TheBadgeFollowsTheRarityAndTheScaleTheShelf) {
  // Rare and Uncommon have badges of their own. A rarity the shelf does not know, such as Epic,
  // falls back to grade0 instead of hiding the badge.
  const std::pair<const char*, const char*> grades[] = {
      {"Rare", "ShopSlots/grade2"}, {"Uncommon", "ShopSlots/grade1"}, {"", "ShopSlots/grade0"}, {"Epic", "ShopSlots/grade0"}};
  for (const auto& [rarity, sprite] : grades) {
    auto card = Catalogue(8);
    card->rarity = rarity;
    slot->ShowCurrentCard(card, front, CardViewShop::REGULAR_SCALE);
    EXPECT_TRUE(slot->rarity->GetGameObject()->ActiveSelf());
    EXPECT_EQ(slot->rarity->GetSprite()->Name(), sprite) << rarity;
  }
  const float height = platform::RectTransform::Of(slot->GetGameObject())->GetRect().height;
  // The regular scale grows with the slot's height: a slot 246.74 high gets exactly 0.339, and one
  // twice as high gets 0.678. The showcase scale below is a fixed 0.8.
  EXPECT_NEAR(slot->container->LocalScale().x, height / 246.74f * 0.339f, 1e-4);
  slot->ShowCurrentCard(Catalogue(8), front, CardViewShop::SHOWCASE_SCALE);
  EXPECT_NEAR(slot->container->LocalScale().x, 0.8f, 1e-5);
  // An X-factor grows on a wider screen and stays near the shelf's scale on a portrait one.
  auto xfactor = MakeFlavor(900, CardType::XFACTOR, "Crowd Surge");
  slot->ShowCurrentCard(xfactor, front, CardViewShop::XFACTOR_SCALE);
  // On the 1080 by 1920 screen the ratio is 0.5625; divided by 1.13 it is about 0.498, so the
  // factor is about 0.998 and the scale about 0.413.
  EXPECT_NEAR(slot->container->LocalScale().x, 0.414f * (0.5f + (1080.0f / 1920.0f) / 1.13f), 1e-4);
  // The ungraded shelf's slot has no badge to show.
  CardViewShop* plain = Slot(false);
  plain->ShowCurrentCard(Catalogue(8), front, CardViewShop::REGULAR_SCALE);
  EXPECT_EQ(plain->rarity.Get(), nullptr);
  EXPECT_EQ(plain->price->Text(), CardViewShop::PriceText(Catalogue(8)->cashCost));
}

TEST_F(CardViewShopTest, RefreshingMovesOnlyAnOfferedSecondVersionsPrice) {
  // Shown before the first version is owned, so the price starts without a surcharge. Owning it
  // with two points missing then makes a refresh add 2000, giving 14000.
  slot->ShowCurrentCard(Priced(250, 12000), front, CardViewShop::REGULAR_SCALE);
  ASSERT_EQ(slot->cost, 12000);
  OwnFirstVersionLacking(1, 1, 0);
  auto* canvas = slot->container->GetGameObject()->GetComponent<platform::Canvas>();
  // Turned on by hand so that the refresh can be seen turning it off. The merch case repeats this,
  // because the sorting is reset even when the price does not move.
  canvas->SetOverrideSorting(true);
  slot->UpdatePrice();
  EXPECT_EQ(slot->cost, 14000);
  EXPECT_EQ(slot->price->Text(), "$ 14k");
  EXPECT_FALSE(canvas->OverrideSorting());
  // A sold slot and a non-wrestler keep their captions.
  slot->ShowCurrentCard(Own(8), front, CardViewShop::REGULAR_SCALE);
  slot->UpdatePrice();
  EXPECT_EQ(slot->price->Text(), "<color=#B2B2B2>SOLD!</color>");
  auto merch = MakeFlavor(901, CardType::MERCH, "Shirt");
  merch->cashCost = 2500;
  slot->ShowCurrentCard(merch, front, CardViewShop::REGULAR_SCALE);
  canvas->SetOverrideSorting(true);
  slot->UpdatePrice();
  EXPECT_EQ(slot->price->Text(), "$ 2.5k");
  EXPECT_FALSE(canvas->OverrideSorting());
  platform::Transform::Of(slot->GetGameObject())->SetLocalPosition({120, 0, 0});
  // LocalX gives the slot's position with its sign turned: 120 comes back as -120.
  EXPECT_EQ(slot->LocalX(), -120);
}

TEST_F(CardViewShopTest, TheEnlargedShopCardBuysFromItsSlotAtTheSlotsPrice) {
  OpenFromShop();
  controller->Open(ScreenType::CardView);  // back to the shop
  ASSERT_EQ(Current(), ScreenType::Shop);
  // Enlarging a card turns it, so this front is given a back for its kind, which the fixture's
  // front does not have.
  CardView* plain = CardTemplates::Front(cards->GetGameObject(), CardType::MERCH, {{CardType::MERCH, CardTemplates::PlainBack(cards->GetGameObject())}});
  auto merch = MakeFlavor(901, CardType::MERCH, "Shirt");
  merch->cashCost = 2500;
  slot->ShowCurrentCard(merch, plain, CardViewShop::REGULAR_SCALE);
  int bought = 0;
  // The counter hangs on the slot's own button, so it proves that a press on the enlarged card's
  // button is passed on to the slot and fires once.
  slot->button->onClick.Add([&bought] { ++bought; });
  slot->cardViewer->Flip();
  platform::UIButton* big = controller->shopButton.Get();
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)->Text(), "$ 2.5k");
  big->onClick.Invoke();
  EXPECT_EQ(bought, 1);
}

TEST_F(CardViewShopTest, APlaceholderFaceTurnsToItsBlankBackAndAgain) {
  GameObject* root = platform::CreateObject("Blank", cards->GetGameObject());
  auto* face = platform::UIFactory::Panel(root, "Face", platform::Color::White(), {100, 140}, 0);
  auto* blank = platform::UIFactory::Rect("Back", root, {100, 140});
  auto* card = root->AddComponent<Placeholder>();
  card->cardImage = face;
  card->back = blank;
  card->Reset();
  EXPECT_FALSE(blank->GetGameObject()->ActiveSelf());
  card->Flip();
  engine->Advance(0.1);
  EXPECT_FALSE(blank->GetGameObject()->ActiveSelf()) << "the back shows only past 0.35 of the turn";
  engine->Advance(0.5);
  EXPECT_TRUE(blank->GetGameObject()->ActiveSelf());
  // A half turn can be reported as 180 or -180, so the sign is ignored.
  EXPECT_NEAR(std::abs(platform::Transform::Of(face->GetGameObject())->LocalEulerAngles().y), 180, 0.5);
  card->Back();
  engine->Advance(0.6);
  EXPECT_FALSE(blank->GetGameObject()->ActiveSelf());
  card->Flip();
  engine->Advance(0.1);
  // Resetting in the middle of a turn has to leave the blank back hidden, just as it does on a
  // card that is at rest.
  card->Reset();
  EXPECT_FALSE(blank->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace tuvex::test
