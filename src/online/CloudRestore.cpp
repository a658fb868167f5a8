#include "online/CloudRestore.h"

#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "online/CloudRecord.h"
#include "online/CloudSaveForm.h"
#include "online/CloudSaveTable.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/StagedStore.h"
#include "player/PlayerController.h"

namespace tuvex {

bool CloudRestore::Run(std::string_view what, const std::vector<Step>& steps) {
  CloudRestore restore;
  IPlayerController* live = IPlayerController::Current();
  const bool kept = platform::StagedStore::Run([&] {
    // A player state of the restore's own: the live one keeps its values until the writes are in.
    PlayerController scratch;
    restore.player_ = &scratch;
    bool succeeded = true;
    for (const Step& step : steps) {
      if (!step(restore)) {
        succeeded = false;
        break;
      }
    }
    restore.player_ = nullptr;
    return succeeded;
  });
  // The scratch state registered itself and unregistered on its way out.
  IPlayerController::Register(live);
  if (!kept) {
    platform::LogWarning("{}: not restored, nothing of it was written", what);
    return false;
  }
  if (tuvex::PlayerController* player = GameController::PlayerController) player->ReadSavedValues();
  for (const auto& action : restore.afterCommit_) action();
  platform::Log("{}: restored", what);
  return true;
}

bool CloudRestore::RestoreCards(PlayerController& player, const CloudRecord& r) {
  platform::KeyValueStore::Instance().DeleteKey("MyVantorCards");
  player.InitMyCards();
  const auto cards = r.Decipher("Cards");
  if (!cards) return false;
  const DataLoader& loader = DataLoader::Instance();
  if (!player.SetCardsString(*cards, [&loader](int32_t id) { return loader.GetCard(id); })) {
    return r.Fail("Cards", "is not a card list");
  }
  player.SaveMyCards();
  player.LoadMyCards();
  return true;
}

bool CloudRestore::SetCurrencies(PlayerController& player, const CloudRecord& r) {
  // Each currency is tried, so that every broken one is logged; a record with one is not written.
  bool whole = true;
  for (std::string_view field : cloud_save_parts::WALLET) {
    const CloudSaveTable::Field* entry = CloudSaveTable::Find(field);
    whole = entry && CloudSaveTable::Restore(r, *entry, player) && whole;
  }
  return whole;
}

bool CloudRestore::StoreAchievements(const CloudRecord& r) {
  const auto text = r.DecipheredText("Achievements");
  if (!text || !r.IsRecord<PlayerController::AchievementsRecord>("Achievements", *text)) return false;
  platform::KeyValueStore::Instance().SetString("MyAchievements", *text);
  return true;
}

}  // namespace tuvex
