#pragma once
// Shared set-up for the flavour and venue card tests: a fresh content loader with hand-made
// catalogue wrestlers, a clean store, a stand-in player state and stand-in screens.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/seams/FlavorScreenSeam.h"
#include "data/seams/IPlayerController.h"
#include "data/cards/VenueBaseCard.h"
#include "platform/system/KeyValueStore.h"
#include "platform/core/Log.h"

namespace flavour_test {

using tuvex::FlavorBaseCard;
using tuvex::WrestlerBaseCard;
using TitleType = tuvex::Segment::TitleMatchType;

// The player state as far as flavour and venue cards ask it.
struct FakePlayer : tuvex::IPlayerController {
  std::map<int32_t, std::shared_ptr<tuvex::BaseCard>> collection;
  std::set<int32_t> champChars;  // card ids that IsChampChar answers true for
  std::set<int32_t> secondRoster;
  std::set<int32_t> hardcoreSwitch;
  TitleType champOne = TitleType::NONE;
  TitleType champTwo = TitleType::NONE;
  bool secondFed = false;
  int32_t federation = 0;
  int32_t secondFederation = -1;
  std::vector<tuvex::AchievementType> achievementChecks;
  int32_t achievementSaves = 0;

  std::shared_ptr<tuvex::BaseCard> GetCard(int32_t id) const override {
    const auto it = collection.find(id);
    return it == collection.end() ? nullptr : it->second;
  }
  std::shared_ptr<WrestlerBaseCard> GetWrestlerCard(int32_t id) const override {
    return std::dynamic_pointer_cast<WrestlerBaseCard>(GetCard(id));
  }
  bool IsChampChar(int32_t id) const override { return champChars.count(id) != 0; }
  std::set<int32_t> SFedWrestlers() const override { return secondRoster; }
  bool IsSecondFed() const override { return secondFed; }
  int32_t Federation() const override { return federation; }
  int32_t SecondFederation() const override { return secondFederation; }
  bool IsHardcoreSwitched(int32_t id) const override { return hardcoreSwitch.count(id) != 0; }
  TitleType ChampOneType() const override { return champOne; }
  TitleType ChampTwoType() const override { return champTwo; }
  void CheckProgressAchievement(tuvex::AchievementType type) override { achievementChecks.push_back(type); }
  void SaveMyAchievements() override { ++achievementSaves; }
};

class FlavourTest : public ::testing::Test {
 protected:
  FakePlayer player;
  bool crossover = false;
  // Belt pictures by federation, then by title type.
  std::map<int32_t, std::vector<std::string>> belts;

  void SetUp() override {
    platform::SetLogRingSize(500);
    platform::ClearLogRing();
    platform::KeyValueStore::Instance().DeleteAll();
    tuvex::DataLoader::Instance() = tuvex::DataLoader{};
    tuvex::IPlayerController::Register(&player);
    tuvex::FlavorScreenSeam::Register([this] { return crossover; },
                                      [this](int32_t federation) {
                                        const auto it = belts.find(federation);
                                        return it == belts.end() ? std::vector<std::string>{} : it->second;
                                      });
  }

  void TearDown() override {
    tuvex::IPlayerController::Register(nullptr);
    tuvex::FlavorScreenSeam::Unregister();
    tuvex::DataLoader::Instance() = tuvex::DataLoader{};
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
    tuvex::DataLoader::Instance().wrestlers.Add(id, card);
    return card;
  }

  // The player's own copy of a catalogue wrestler (a separate object, as after a load).
  std::shared_ptr<WrestlerBaseCard> Own(const std::shared_ptr<WrestlerBaseCard>& catalogue) {
    auto owned = std::make_shared<WrestlerBaseCard>(*catalogue);
    player.collection[owned->id] = owned;
    return owned;
  }

  static std::shared_ptr<FlavorBaseCard> Flavor(int32_t id, tuvex::CardType kind, const std::string& sideA,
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

}  // namespace flavour_test
