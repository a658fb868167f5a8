#pragma once
// The backstage shops' tests: the main scene on the shell's small catalogue plus one character
// in four versions, three single-version wrestlers and a merch shirt, with the shops made as
// components and the middle card handed to them as a card view.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/CardView.h"
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {

inline CatalogueFiles ShopsCatalogue() {
  CatalogueFiles files = ShellCatalogue();
  files["allwrestlers.xml"] = DataSet(AceAndThreeSingles());
  files["teams.xml"] = FlavorFile({Flavor(640, "Ace Shirt"), Flavor(641, "Bo Shirt")});
  return files;
}

class ShopsTest : public ShellTest {
 protected:
  using Align = WrestlerBaseCard::Align;
  using Status = WrestlerBaseCard::Status;

  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(LoadCatalogueFiles(ShopsCatalogue()));
    player->Start();
    player->Init();
    player->SetFederation(0);
    player->SetStartYear(1980);
    holder = platform::CreateObject("Shops");
    view = platform::CreateObject("Card 0", holder)->AddComponent<CardView>();
  }

  // The player's own copy of catalogue wrestler id.
  std::shared_ptr<WrestlerBaseCard> Own(int32_t id) {
    const auto* found = DataLoader::Instance().wrestlers.Find(id);
    EXPECT_TRUE(found && *found) << id;
    if (!found || !*found) return nullptr;
    player->AddCard(std::make_shared<WrestlerBaseCard>(**found), true);
    return Owned(id);
  }
  std::shared_ptr<WrestlerBaseCard> Owned(int32_t id) const {
    for (auto& card : player->GetWrestlers())
      if (card->id == id) return card;
    return nullptr;
  }
  // The carousel's middle cell showing card.
  CardView* Showing(const std::shared_ptr<WrestlerBaseCard>& card) {
    view->card = card;
    return view;
  }
  template <class Shop>
  Shop* Make() {
    return platform::CreateObject(Shop().TypeName(), holder)->template AddComponent<Shop>();
  }
  std::string PopUp() const { return popUp->GetGameObject()->ActiveSelf() ? popUp->message->Text() : ""; }

  static bool Logged(std::string_view needle) {
    for (const auto& line : platform::RecentLogLines())
      if (line.find(needle) != std::string::npos) return true;
    return false;
  }

  platform::GameObject* holder = nullptr;
  CardView* view = nullptr;
};

}  // namespace tuvex::test
