#pragma once
// Shared set-up for the benchmarks of a late-game save: the seeded generator, a fresh cipher key,
// an in-memory store and the real catalogue, grown to as many wrestler cards as a late game owns.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "support/fresh_cipher.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"

namespace tuvex::test {

// Once per program: the generator, the cipher settings, the store and the catalogue.
inline void PrepareLateGame() {
  static const bool done = [] {
    platform::SeedRandom(7);
    UseFreshCipher();
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    DataLoader::Instance().LoadCatalogue();
    return true;
  }();
  (void)done;
}

// The catalogue is smaller than a late game's collection: more wrestler cards are printed as
// copies of the real ones under new ids, so every owned card has its catalogue entry.
inline void GrowCatalogue(std::size_t wanted) {
  DataLoader& catalogue = DataLoader::Instance();
  std::vector<std::shared_ptr<WrestlerBaseCard>> originals;
  for (const auto& [id, card] : catalogue.wrestlers) originals.push_back(card);
  for (int32_t id = 50000; catalogue.wrestlers.size() < wanted && !originals.empty(); ++id) {
    auto copy = std::make_shared<WrestlerBaseCard>(*originals[static_cast<std::size_t>(id) % originals.size()]);
    copy->id = id;
    catalogue.wrestlers.Add(id, copy);
  }
}

}  // namespace tuvex::test
