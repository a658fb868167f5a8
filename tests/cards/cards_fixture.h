#pragma once
// The collection's tests: the main scene with the collection screen, on the shell's small
// catalogue plus one character in four versions (100, 250, 350, 450) and the cards the listing rules
// name, made in the test where a catalogue file cannot say them (cash bonuses, angle cards).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/CardScreens.h"
#include "cards/UICards.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {

inline CatalogueFiles CardsCatalogue() {
  CatalogueFiles files = ShellCatalogue();
  CatalogueCharacter vance;
  vance.number = 5;
  vance.versions = {{100, "Vance Early", "Heroic", "Specimen"},
                    {250, "Vance Later", "Heroic", "Specimen"},
                    {350, "Vance Masked", "Heroic", "Specimen"},
                    {450, "Vance Legend", "Heroic", "Specimen"}};
  vance.statuses = {"Midcard", "Midcard", "Midcard"};
  vance.stats[0] = vance.stats[1] = vance.stats[2] = {30, 30, 30, 40, 60, 60, 60};
  std::string wrestlers = CharacterCard(vance);
  for (const auto& [number, name] :
       {std::pair{7, std::string("Seven Storm")}, std::pair{8, std::string("Bravo Kid")}}) {
    CatalogueCharacter c;
    c.number = number;
    c.versions = {{number, name, "Tweener", "Flyer"}};
    c.statuses = {"Opener", "Opener", "Opener"};
    c.stats[0] = c.stats[1] = c.stats[2] = {20, 20, 20, 10, 40, 40, 40};
    wrestlers += CharacterCard(c);
  }
  files["allwrestlers.xml"] = DataSet(wrestlers);
  return files;
}

inline std::shared_ptr<FlavorBaseCard> MakeFlavor(int32_t id, CardType kind, const std::string& name, int32_t cash = 0,
                                                  int32_t regVersion = 0, int32_t icon = 0) {
  auto card = std::make_shared<FlavorBaseCard>();
  card->id = id;
  card->cardType = kind;
  card->name = name;
  card->bonuses.Cash = cash;
  card->regVersion = regVersion;
  card->icon = icon;
  return card;
}

class CardsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(LoadCatalogueFiles(CardsCatalogue()));
    player->Start();
    player->Init();
    player->SetFederation(0);
    cards = dynamic_cast<UICards*>(controller->GetScreen(ScreenType::CardView));
    ASSERT_NE(cards, nullptr);
  }
  void BeforeScene(MainScene& s) override { CardScreens::Register(s.Screens()); }

  std::shared_ptr<WrestlerBaseCard> Catalogue(int32_t id) const {
    const auto* found = DataLoader::Instance().wrestlers.Find(id);
    return found && *found ? std::make_shared<WrestlerBaseCard>(**found) : nullptr;
  }
  std::shared_ptr<WrestlerBaseCard> Own(int32_t id) {
    auto card = Catalogue(id);
    if (card) player->AddCard(card, true);
    return card;
  }
  // Opens the collection from the shop, leaving the collection first when it is current (a
  // screen asked for while it is current takes the player back instead).
  void OpenFromShop() {
    if (controller->Current()->screenType == ScreenType::CardView) controller->Open(ScreenType::CardView);
    controller->Open(ScreenType::Shop);
    controller->Open(ScreenType::CardView);
  }
  // The centred card's view once the carousel has laid itself out.
  CardView* Centred() {
    Frames(2);
    return cards->currentCard.Get();
  }

  UICards* cards = nullptr;
};

}  // namespace tuvex::test
