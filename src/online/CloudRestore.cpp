#include "online/CloudRestore.h"

#include "data/seams/IPlayerController.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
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
    platform::LogWarning("{}: not restored, the local save is as it was", what);
    return false;
  }
  if (tuvex::PlayerController* player = GameController::PlayerController) player->ReadSavedValues();
  for (const auto& action : restore.afterCommit_) action();
  platform::Log("{}: restored", what);
  return true;
}

}  // namespace tuvex
