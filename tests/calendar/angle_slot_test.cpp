// One angle slot: the kind choice and its event, the catalogue search once both first wrestlers
// are known (owned cards revealed, unowned ones gifted), cards picked whole, the locked second
// row of a feud and the picker that never offers a character twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/Angle.h"
#include "support/booking_cards.h"
#include "calendar_fixture.h"
#include "data/catalogue/DataLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tuvex::test {
namespace {

// Tag 900 (wrestlers 1 and 2, owned), tag 901 (3 and 571, not owned); blood feud 950, two
// against two (2 and 3 against 1 and 571, owned), blood feud 951 (3 against 571, not owned).
CatalogueFiles AngleCatalogue() {
  CatalogueFiles files = ShellCatalogue();
  CatalogueFlavor team = Flavor(900, "Torar Brennius & Braek Grellley", "1", "2");
  team.bonuses = {2, 0, 1, 3};
  files["teams.xml"] = FlavorFile({team, Flavor(901, "Elan Pellavon & Daxek Calvby", "3", "571")});
  files["blood.xml"] = FlavorFile({Flavor(950, "Grudge Match", "2,3", "1,571"), Flavor(951, "Old Wounds", "3", "571")});
  return files;
}

class AngleSlotTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    ASSERT_TRUE(LoadCatalogueFiles(AngleCatalogue()));
    DataLoader::Instance().flavors.Find(950)->get()->bonuses.Match = 1.5f;
    for (int32_t id : {1, 1001, 2001, 2, 3, 571}) OwnCatalogueCard(*player, id);
    slot = Angle::Build(controller->GetGameObject());
    slot->OnPress = [this](Angle& raised, platform::GameObject* remove1, platform::GameObject* remove2,
                           platform::GameObject* enable, CardType kind) {
      presses.push_back({&raised, remove1, remove2, enable, kind});
      platform::Destroy(remove1);
      platform::Destroy(remove2);
      enable->SetActive(true);
    };
    Frames(1);
  }

  std::shared_ptr<BaseCard> Card(int32_t id) const { return DataLoader::Instance().GetCard(id); }
  void Pick(int32_t head, int32_t id) {
    slot->SetIndex(head);
    slot->SetWrestler(Card(id));
    Frames(1);
  }
  void Choose(CardType kind) {
    kind == CardType::TAG_TEAM ? slot->SelectT() : slot->SelectB();
    Frames(1);
  }
  bool Gifted(int32_t id) const { return player->IsOwned(id); }

  struct Press {
    Angle* slot;
    platform::GameObject *remove1, *remove2, *enable;
    CardType kind;
  };
  Angle* slot = nullptr;
  std::vector<Press> presses;
};

TEST_F(AngleSlotTest, ChoosingTheKindRaisesThePressWithTheSlotAndItsPanels) {
  platform::GameObject* selection = slot->selection.Get();
  platform::GameObject* tags = slot->tags.Get();
  platform::GameObject* feuds = slot->feuds.Get();
  slot->SelectT();
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].slot, slot);
  EXPECT_EQ(presses[0].remove1, selection);
  EXPECT_EQ(presses[0].remove2, feuds);
  EXPECT_EQ(presses[0].enable, tags);
  EXPECT_EQ(presses[0].kind, CardType::TAG_TEAM);
  // No tag team owned: the whole-card pick stays hidden.
  EXPECT_FALSE(slot->tButton->GetGameObject()->ActiveSelf());
  Frames(1);
  EXPECT_TRUE(slot->IsKindChosen());
  EXPECT_FALSE(slot->IsFeud());
}

TEST_F(AngleSlotTest, WholeCardPickButtonsShowOnlyWithAnOwnedCardOfTheirKind) {
  OwnCatalogueCard(*player, 900);
  slot->SelectT();
  EXPECT_TRUE(slot->tButton->GetGameObject()->ActiveSelf());
  Angle* other = Angle::Build(controller->GetGameObject());
  other->SelectB();
  EXPECT_FALSE(other->fButton->GetGameObject()->ActiveSelf());
  OwnCatalogueCard(*player, 950);
  other->SelectB();
  EXPECT_TRUE(other->fButton->GetGameObject()->ActiveSelf());
}

TEST_F(AngleSlotTest, TagTeamSearchRevealsOwnedCardsGiftsUnownedOnesAndWaitsForBothWrestlers) {
  OwnCatalogueCard(*player, 900);
  Choose(CardType::TAG_TEAM);
  // Wrestler 2 first: no search until wrestler 1 is there too.
  Pick(1, 2);
  EXPECT_EQ(slot->regVersion, 0);
  EXPECT_FALSE(slot->tShake->isBegin);
  EXPECT_FALSE(slot->tShake->GetGameObject()->ActiveSelf()) << "no card's bonuses to show yet";
  EXPECT_FALSE(slot->tagHeads[1]->GetGameObject()->GetChild(0)->ActiveSelf());
  EXPECT_TRUE(slot->tagHeads[0]->GetGameObject()->GetChild(0)->ActiveSelf());
  Pick(0, 1);
  EXPECT_EQ(slot->regVersion, 900);
  // Shown while the slot is on screen: the reveal starts at once.
  EXPECT_TRUE(slot->tShake->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(slot->tShake->IsRevealing());
  std::vector<std::string> shown;
  for (const auto& t : slot->tShake->texts) shown.push_back(t->Text());
  EXPECT_EQ(shown, (std::vector<std::string>{"+2", "+0", "+1", "+3"}));
  // Another version of wrestler 1 forms no card: the reveal is undone.
  Pick(0, 1001);
  EXPECT_EQ(slot->regVersion, 0);
  EXPECT_FLOAT_EQ(slot->tShake->gold->FillAmount(), 0);
  EXPECT_FALSE(slot->tShake->GetGameObject()->ActiveSelf());
  // An unowned pairing is given at once; the remembered id stays.
  Pick(0, 3);
  Pick(1, 571);
  EXPECT_TRUE(Gifted(901));
  EXPECT_EQ(popUp->message->Text(), DataLoader::Instance().teamUnlockMessage);
  EXPECT_EQ(slot->regVersion, 0);
  EXPECT_EQ(slot->Cards(), (std::array<int32_t, 4>{3, 571, 0, 0}));
}

TEST_F(AngleSlotTest, AOneOnOneFeudMatchesAnOwnedTwoOnTwoFeudFromEitherSide) {
  OwnCatalogueCard(*player, 950);
  Choose(CardType::BLOOD_FEUD);
  EXPECT_TRUE(slot->IsFeud());
  // Heads 3 and 4 stay locked until both first heads are filled.
  Pick(0, 1);
  EXPECT_FALSE(slot->feudHeads[2]->Interactable());
  EXPECT_FALSE(slot->feudHeads[3]->Interactable());
  EXPECT_TRUE(slot->feudHeads[0]->GetGameObject()->GetChild(0)->ActiveSelf());
  EXPECT_FALSE(slot->feudHeads[0]->GetGameObject()->GetChild(1)->ActiveSelf());
  // 1 against 2 lies within the card's sides the other way round (2 in side A, 1 in side B).
  Pick(1, 2);
  EXPECT_TRUE(slot->feudHeads[2]->Interactable());
  EXPECT_TRUE(slot->feudHeads[3]->Interactable());
  EXPECT_EQ(slot->regVersion, 950);
  EXPECT_TRUE(slot->fShake->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(slot->fShake->IsRevealing());
  EXPECT_EQ(slot->fShake->texts[0]->Text(), "+1.5");
  // Growing to two against one keeps the card while the new member is on the card's other side...
  Pick(2, 571);
  EXPECT_EQ(slot->regVersion, 950);
  // ...and a member on the wrong side breaks the match and undoes the reveal.
  Pick(2, 3);
  EXPECT_EQ(slot->regVersion, 0);
  EXPECT_FLOAT_EQ(slot->fShake->gold->FillAmount(), 0);
  EXPECT_FALSE(slot->fShake->GetGameObject()->ActiveSelf());
}

TEST_F(AngleSlotTest, AnUnownedFeudIsGiftedAndTheNextPickFindsItOwned) {
  Choose(CardType::BLOOD_FEUD);
  Pick(0, 1);
  Pick(1, 2);
  EXPECT_TRUE(Gifted(950));
  EXPECT_EQ(popUp->message->Text(), DataLoader::Instance().feudUnlockMessage);
  EXPECT_EQ(slot->regVersion, 0);
  Pick(1, 2);
  EXPECT_EQ(slot->regVersion, 950);
}

TEST_F(AngleSlotTest, CardsPickedWholeFillTheHeadsWithoutASearch) {
  OwnCatalogueCard(*player, 950);
  Choose(CardType::BLOOD_FEUD);
  slot->SetFeud(Card(950));
  EXPECT_EQ(slot->Cards(), (std::array<int32_t, 4>{2, 1, 3, 571}));
  EXPECT_EQ(slot->regVersion, 950);
  EXPECT_TRUE(slot->feudHeads[3]->Interactable());
  for (const auto& head : slot->feudHeads) EXPECT_TRUE(head->GetGameObject()->GetChild(0)->ActiveSelf());

  Angle* tag = Angle::Build(controller->GetGameObject());
  tag->OnPress = slot->OnPress;
  tag->SelectT();
  Frames(1);
  // The whole-card pick takes its card as given, owned or not: no gift, no search.
  tag->SetTag(Card(901));
  EXPECT_EQ(tag->Cards(), (std::array<int32_t, 4>{3, 571, 0, 0}));
  EXPECT_EQ(tag->regVersion, 901);
  EXPECT_FALSE(Gifted(901));
  EXPECT_TRUE(tag->tShake->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(tag->tShake->IsRevealing());
}

TEST_F(AngleSlotTest, NoVersionOfACharacterInTheSlotIsOfferedAgain) {
  Choose(CardType::TAG_TEAM);
  Pick(0, 1);
  slot->SetIndex(1);
  std::vector<int32_t> offered;
  for (const auto& card : slot->selector->Cards()) offered.push_back(card->id);
  EXPECT_NE(std::find(offered.begin(), offered.end(), 2), offered.end());
  for (int32_t version : {1, 1001, 2001})
    EXPECT_EQ(std::find(offered.begin(), offered.end(), version), offered.end()) << version;
  // The head about to be replaced counts too: re-choosing head 1 still hides its character.
  slot->SetIndex(0);
  offered.clear();
  for (const auto& card : slot->selector->Cards()) offered.push_back(card->id);
  EXPECT_EQ(std::find(offered.begin(), offered.end(), 1001), offered.end());
}

}  // namespace
}  // namespace tuvex::test
