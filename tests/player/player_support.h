#pragma once
// Shared set-up for the player-state tests: a usable string cipher, an empty store, the small
// test catalogue loaded afresh (owned cards share catalogue objects, so each test gets its own),
// and the screens' answers reset to "nothing registered".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/session/TutorialState.h"
#include "data/util/Helper.h"
#include "platform/codecs/Base64.h"
#include "platform/codecs/BinaryFormat.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Notifications.h"
#include "platform/system/Settings.h"
#include "player/PlayerController.h"
#include "support/fresh_cipher.h"
#include "support/small_catalogue.h"

namespace tuvex::test {

// A stored blob with the first 32-bit integer `value` turned into a float of the same size: the
// one entry that holds it no longer reads as what its collection holds, and the framing stays.
inline std::string SpoilInt(const std::string& blob, int32_t value) {
  auto bytes = platform::Base64::Decode(blob).value();
  const auto u = static_cast<uint32_t>(value);
  const std::vector<uint8_t> marker{static_cast<uint8_t>(platform::BinaryTag::INT32), static_cast<uint8_t>(u),
                                    static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                                    static_cast<uint8_t>(u >> 24)};
  const auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
  EXPECT_NE(at, bytes.end()) << value;
  if (at != bytes.end()) *at = static_cast<uint8_t>(platform::BinaryTag::FLOAT32);
  return platform::Base64::Encode(bytes);
}

inline void LoadSmallCatalogue() { ASSERT_TRUE(LoadCatalogueFiles(SmallCatalogue())); }

inline void LoadShippedCatalogue() {
  DataLoader::Instance() = DataLoader{};
  DataLoader::SetCatalogueSource(nullptr);
  ASSERT_TRUE(DataLoader::Instance().LoadCatalogue());
}

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseFreshCipher();
    platform::KeyValueStore::Instance().DeleteAll();
    platform::Notifications::Reset();
    TutorialState::Instance() = {};
    LoadCatalogue();
  }

  // The catalogue each test starts from; the test of the shipped catalogue loads that one.
  virtual void LoadCatalogue() { LoadSmallCatalogue(); }

  void TearDown() override {
    TutorialState::Instance() = {};
    platform::KeyValueStore::Instance().DeleteAll();
  }

  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

  // A player state as the game has it once the scene started and play began.
  std::unique_ptr<PlayerController> StartedPlayer() {
    auto player = std::make_unique<PlayerController>();
    player->Start();
    player->Init();
    return player;
  }

  static std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(int32_t id) {
    const auto* card = DataLoader::Instance().wrestlers.Find(id);
    return card ? *card : nullptr;
  }

  static std::shared_ptr<VenueBaseCard> CatalogueVenue(int32_t id) {
    const auto* card = DataLoader::Instance().venues.Find(id);
    return card ? *card : nullptr;
  }

  // A wrestler card as a fresh load makes it: the card's own object, not the catalogue's.
  static std::shared_ptr<WrestlerBaseCard> OwnCopy(int32_t id) {
    auto card = CatalogueWrestler(id);
    return card ? std::make_shared<WrestlerBaseCard>(*card) : nullptr;
  }
};

}  // namespace tuvex::test
