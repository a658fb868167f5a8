// The token event report of the player state (declared in player/PlayerController.h): one form
// post to "token_event.php" per change of the token balance, fire and forget.
#include <string>
#include <string_view>

#include "online/GameController.h"
#include "online/ServerForm.h"
#include "online/ServerUpload.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/system/Device.h"
#include "player/PlayerController.h"

namespace tuvex {

void PlayerController::UpdateTokens(std::string_view eventName) {
  if (GameController::AccountName().empty()) {
    platform::Log("token event {} not reported: no account", eventName);
    return;
  }
  // The report's routines run on the root's scene object, apart from the root's own routines:
  // losing the account to another device stops the uploads, not a report already sent.
  GameController* root = GameController::Controller;
  platform::GameObject* owner = root ? root->GetGameObject() : nullptr;
  if (!owner) {
    platform::LogWarning("token event {} not reported: the game root is not in the scene", eventName);
    return;
  }
  // A report still waiting is let go; its request has left and still arrives.
  platform::StopRoutine(tokenReport);
  tokenReport = platform::StartRoutine(owner, SendUpdateTokens(std::string(eventName)));
}

platform::Routine PlayerController::SendUpdateTokens(std::string eventName) {
  ServerUpload report;
  report.firstWait = ServerUpload::FirstWait::NONE;
  report.setsLastUpdate = false;
  report.requests.push_back(ServerUpload::Request{
      .page = "token_event.php",
      .form = [this, eventName] {
        return ServerForm()
            .SupportID()
            .Text("Event", eventName)
            .Number("Earning", 0)
            .Number("Tokens", Tokens())
            .Number("Cash", Cash())
            .Number("Cards", static_cast<int64_t>(MyCards().size()))
            .Text("Device", platform::Device::Model());
      },
      .logsAnswer = false,
  });
  return ServerUpload::Run(std::move(report));
}

}  // namespace tuvex
