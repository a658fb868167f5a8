/*
 * Gives each catalogue test global state that starts empty and is emptied again afterwards. A test
 * fills files and then runs a load, which reaches them through the source installed in SetUp;
 * player and screens are members, so they exist before SetUp runs.
 */
#pragma once
// Shared set-up for the catalogue tests: a fresh content loader fed from in-memory files, a clean
// store, the stand-in player state and screens, and a scripted random source.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "support/fake_player.h"
#include "support/fake_screens.h"
#include "support/scripted_random.h"
#include "support/small_catalogue.h"

namespace tuvex::test {

class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueFiles files;
  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
  FakePlayer player;
  FakeScreens screens;

  void SetUp() override {
    platform::SetLogRingSize(500);
    platform::ClearLogRing();
    platform::KeyValueStore::Instance().DeleteAll();
    DataLoader::Instance() = DataLoader{};
    // The map is searched at each request, so entries added after SetUp are seen; a name without
    // an entry gives nullopt, not empty text.
    DataLoader::SetCatalogueSource([this](std::string_view name) -> std::optional<std::string> {
      const auto it = files.find(name);
      if (it == files.end()) return std::nullopt;
      return it->second;
    });
  }

  void TearDown() override {
    platform::SetRandomSource(nullptr);
    // The source holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    DataLoader::SetCatalogueSource(nullptr);
    DataLoader::Instance() = DataLoader{};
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

}  // namespace tuvex::test
