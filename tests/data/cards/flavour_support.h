#pragma once
// Shared set-up for the flavour and venue card tests: a fresh content loader with hand-made
// catalogue wrestlers, a clean store, the stand-in player state and the stand-in screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/VenueBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "support/fake_player.h"
#include "support/fake_screens.h"

namespace tuvex::test {

class FlavourTest : public ::testing::Test {
 protected:
  FakePlayer player;
  FakeScreens screens;

  void SetUp() override {
    platform::SetLogRingSize(500);
    platform::ClearLogRing();
    platform::KeyValueStore::Instance().DeleteAll();
    DataLoader::Instance() = DataLoader{};
  }

  void TearDown() override {
    DataLoader::Instance() = DataLoader{};
    platform::KeyValueStore::Instance().DeleteAll();
  }

  // A catalogue wrestler; its character number is its id unless given.
  std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(int32_t id, bool male, const std::string& name = "",
                                                      int32_t characterNumber = 0) {
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = id;
    card->stringID = std::to_string(id);
    card->characterNumber = characterNumber ? characterNumber : id;
    card->gender = male;
    card->name = name.empty() ? "Wrestler " + std::to_string(id) : name;
    DataLoader::Instance().wrestlers.Add(id, card);
    return card;
  }

  // The player's own copy of a catalogue wrestler (a separate object, as after a load).
  std::shared_ptr<WrestlerBaseCard> Own(const std::shared_ptr<WrestlerBaseCard>& catalogue) {
    auto owned = std::make_shared<WrestlerBaseCard>(*catalogue);
    player.collection[owned->id] = owned;
    return owned;
  }

  static std::shared_ptr<FlavorBaseCard> Flavor(int32_t id, CardType kind, const std::string& sideA,
                                                const std::string& sideB, const std::string& name = "Card") {
    auto card = std::make_shared<FlavorBaseCard>();
    card->id = id;
    card->stringID = std::to_string(id);
    card->cardType = kind;
    card->name = name;
    card->unlockRequirements.CardA = sideA;
    card->unlockRequirements.CardB = sideB;
    return card;
  }

  static std::vector<std::string> LogLinesWith(const std::string& needle) {
    std::vector<std::string> found;
    for (const auto& line : platform::RecentLogLines())
      if (line.find(needle) != std::string::npos) found.push_back(line);
    return found;
  }
};

}  // namespace tuvex::test
