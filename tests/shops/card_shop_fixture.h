#pragma once
// The card shops' tests: the backstage shops' catalogue (Ace in four versions, three singles)
// plus the first shop card, wrestler 34, with prices; the shops made as components, the server
// time pinned and the shared generator scripted where a test says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "shops/UIShop.h"
#include "shops/UIShopExclusive.h"
#include "shops_fixture.h"
#include "support/scripted_random.h"

namespace tuvex::test {

// 2026-12-31 08:00:00 UTC, an eight-hour boundary.
constexpr int64_t EIGHT_AM = 1798704000;

inline CatalogueFiles CardShopCatalogue() {
  CatalogueFiles files = ShopsCatalogue();
  CatalogueCharacter first;
  first.number = 34;
  first.versions = {{34, "Kit Starter", "Heroic", "Flyer"}};
  first.statuses = {"Opener", "Opener", "Opener"};
  first.cashCosts = {2500, 2500, 2500};
  files["allwrestlers.xml"].insert(files["allwrestlers.xml"].rfind("</"), CharacterCard(first));
  return files;
}

class CardShopTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    ASSERT_TRUE(LoadCatalogueFiles(CardShopCatalogue()));
    ASSERT_NE(DataLoader::Instance().GetCard(34), nullptr);
    DataLoader::Instance().SetServerTime(EIGHT_AM);
  }
  void TearDown() override {
    platform::SetRandomSource(nullptr);
    DataLoader::Instance().SetServerTime(0);
    ShopsTest::TearDown();
  }
  std::shared_ptr<ScriptedRandom> Script() {
    auto source = std::make_shared<ScriptedRandom>();
    platform::SetRandomSource(source);
    return source;
  }
  // A shop on an inactive shelf: nothing of it runs until the test calls it.
  template <class S>
  S* Shelved() {
    if (!shelf) {
      shelf = platform::CreateObject("Shelf", holder);
      shelf->SetActive(false);
    }
    return platform::CreateObject(S().TypeName(), shelf)->template AddComponent<S>();
  }
  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }
  // A card of kind made for a pool, with a price; id must not clash with the catalogue's.
  static std::shared_ptr<BaseCard> Made(int32_t id, CardType kind, int32_t icon = 0, int32_t cash = 1000) {
    auto card = std::make_shared<BaseCard>();
    card->id = id;
    card->name = "Card " + std::to_string(id);
    card->cardType = kind;
    card->icon = icon;
    card->cashCost = cash;
    return card;
  }
  static std::shared_ptr<WrestlerBaseCard> Catalogue(int32_t id) {
    const auto* found = DataLoader::Instance().wrestlers.Find(id);
    return found ? *found : nullptr;
  }
  platform::GameObject* shelf = nullptr;
};

}  // namespace tuvex::test
