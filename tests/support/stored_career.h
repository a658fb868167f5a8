#pragma once
// A career stored by an end-to-end run, changed between runs as playing on would have left it:
// its data folder's store is opened, the player state loaded from it with the catalogue, changed
// by the test and saved through the state's own savers, before the next run's CONTINUE enters it.
#include <filesystem>
#include <functional>
#include <utility>

#include "data/catalogue/DataLoader.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"

namespace tuvex::test {

// `store` is the run's store file (the data folder's "store.sqlite"); the store the test had
// open before is put back afterwards. What `change` writes directly to the store is committed.
inline void ChangeStoredCareer(const std::filesystem::path& store, const std::function<void(PlayerController&)>& change) {
  auto previous = platform::KeyValueStore::SwapInstance(platform::KeyValueStore::Open(store));
  DataLoader::Instance().LoadCatalogue();
  {
    PlayerController player;
    player.Start();
    player.Init();
    change(player);
  }
  platform::KeyValueStore::Instance().Commit();
  platform::KeyValueStore::SwapInstance(std::move(previous));
}

}  // namespace tuvex::test
