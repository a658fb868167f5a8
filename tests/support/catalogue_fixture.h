#pragma once
// Shared set-up for the catalogue tests: a fresh content loader fed from in-memory files, a clean
// store, answers for the player-state and screen questions, and a scripted random source.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/seams/UIControllerSeam.h"
#include "platform/system/KeyValueStore.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace catalogue_test {

// Draws exactly what the test scripted, and fails the test on an unscripted draw.
class ScriptedRandom : public platform::RandomSource {
 public:
  std::deque<float> fractions;
  std::deque<int32_t> ints;
  std::vector<std::pair<int32_t, int32_t>> intCalls;

  float Fraction() override {
    if (fractions.empty()) {
      ADD_FAILURE() << "unscripted RandomFraction";
      return 0;
    }
    const float value = fractions.front();
    fractions.pop_front();
    return value;
  }
  int32_t Int(int32_t a, int32_t b) override {
    intCalls.emplace_back(a, b);
    if (ints.empty()) {
      ADD_FAILURE() << "unscripted RandomInt(" << a << ", " << b << ")";
      return a;
    }
    const int32_t value = ints.front();
    ints.pop_front();
    return value;
  }
};

// What the player "owns" and which rival questions hold, as the player state would answer.
struct FakePlayer : tuvex::IPlayerController {
  std::set<int32_t> owned;
  std::set<int32_t> otherFed;
  std::set<int32_t> otherDraft;
  std::set<int32_t> hardcoreSwitch;
  std::map<std::string, int32_t, std::less<>> finisherLevels;

  bool IsOwned(int32_t id) const override { return owned.count(id) != 0; }
  bool IsInOtherFed(int32_t n) const override { return otherFed.count(n) != 0; }
  bool IsInOtherDraft(int32_t n) const override { return otherDraft.count(n) != 0; }
  bool IsHardcoreSwitched(int32_t id) const override { return hardcoreSwitch.count(id) != 0; }
  std::optional<int32_t> FinisherLevel(std::string_view key) const override {
    const auto it = finisherLevels.find(key);
    if (it == finisherLevels.end()) return std::nullopt;
    return it->second;
  }
};

struct FakeScreens {
  bool otherFed = false;
  bool previousMic = false;
};

class CatalogueTest : public ::testing::Test {
 protected:
  std::map<std::string, std::string, std::less<>> files;
  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
  FakePlayer player;
  FakeScreens screens;

  void SetUp() override {
    platform::SetLogRingSize(500);
    platform::ClearLogRing();
    platform::KeyValueStore::Instance().DeleteAll();
    tuvex::DataLoader::Instance() = tuvex::DataLoader{};
    tuvex::DataLoader::SetCatalogueSource([this](std::string_view name) -> std::optional<std::string> {
      const auto it = files.find(name);
      if (it == files.end()) return std::nullopt;
      return it->second;
    });
    tuvex::IPlayerController::Register(&player);
    tuvex::UIControllerSeam::Register([this] { return screens.otherFed; }, [this] { return screens.previousMic; });
  }

  void TearDown() override {
    platform::SetRandomSource(nullptr);
    tuvex::IPlayerController::Register(nullptr);
    tuvex::UIControllerSeam::Unregister();
    tuvex::DataLoader::SetCatalogueSource(nullptr);
    tuvex::DataLoader::Instance() = tuvex::DataLoader{};
    platform::KeyValueStore::Instance().DeleteAll();
  }

  void UseScriptedRandom() { platform::SetRandomSource(random); }

  static std::vector<std::string> LogLinesWith(const std::string& needle) {
    std::vector<std::string> found;
    for (const auto& line : platform::RecentLogLines())
      if (line.find(needle) != std::string::npos) found.push_back(line);
    return found;
  }
};

// A catalogue file text from its item elements.
inline std::string DataSet(const std::string& items) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data-set>\n" + items + "</data-set>\n";
}

// The smallest set of files with which every required load succeeds.
inline std::map<std::string, std::string, std::less<>> MinimalCatalogue() {
  std::map<std::string, std::string, std::less<>> f;
  for (const char* name : {"exclusive.xml", "teams.xml", "couples.xml", "sponsors.xml", "events.xml", "merch.xml",
                           "feuds.xml", "blood.xml", "matches.xml", "micspots.xml", "skits.xml", "venues.xml",
                           "allwrestlers.xml", "nyk.xml", "achievements.xml", "factions.xml", "factionnames.xml",
                           "xfactor.xml", "third.xml"})
    f[name] = DataSet("");
  return f;
}

}  // namespace catalogue_test
