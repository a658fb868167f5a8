#pragma once
// A career stored by an end-to-end run, changed between runs as playing on would have left it:
// its data folder's store is opened, the player state loaded from it with the catalogue, changed
// by the test and saved through the state's own savers, before the next run's CONTINUE enters it.
#include <filesystem>
#include <functional>
#include <utility>

#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"
#include "player/PlayerController.h"
#include "shell/screens/UIMain.h"
#include "support/local_game.h"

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

namespace tuvex::test {

// A fresh data folder as a player who has played the tutorial leaves it, before the game's first
// run there: the first career's store (its cash, tokens and gimmick coins enciphered under the
// server's cipher pair), the starter cards and "IsTutorialComplete". NEW GAME then starts a
// career at the federation choice, as it does for every player past the tutorial; only the
// tutorial's own test plays the new player's road.
inline void StorePastTutorial(const std::filesystem::path& dataDir, const LocalServer& server) {
  std::filesystem::create_directories(dataDir);
  platform::Settings::Override("cipher.key", server.Key());
  platform::Settings::Override("cipher.iv", server.Iv());
  Helper::ReloadCipherSettings();
  ChangeStoredCareer(dataDir / "store.sqlite", [](PlayerController& player) {
    platform::KeyValueStore& store = platform::KeyValueStore::Instance();
    store.SetInt("FavoriteSortOption", 0);
    store.SetBool("IsAngle", true);
    store.SetBool("IsNewDraft", true);
    player.SetCash(UIMain::START_CASH);
    player.SetVisualCash(UIMain::START_CASH);
    player.SetTokens(UIMain::START_TOKENS);
    player.SetGimmicks(UIMain::START_GIMMICKS);
    player.AddFirstCards();
    store.SetBool("IsTutorialComplete", true);
  });
}

}  // namespace tuvex::test
