#include "online/TokenReport.h"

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

platform::RoutineHandle TokenReport::inFlight_;

void TokenReport::Send(PlayerController& player, std::string_view eventName) {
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
  platform::StopRoutine(inFlight_);
  inFlight_ = platform::StartRoutine(owner, Post(player, std::string(eventName)));
}

platform::Routine TokenReport::Post(PlayerController& player, std::string eventName) {
  ServerUpload report;
  report.firstWait = ServerUpload::FirstWait::NONE;
  report.setsLastUpdate = false;
  report.requests.push_back(ServerUpload::Request{
      .page = "token_event.php",
      .form =
          [&player, eventName] {
            return ServerForm()
                .SupportID()
                .Text("Event", eventName)
                .Number("Earning", 0)
                .Number("Tokens", player.Tokens())
                .Number("Cash", player.Cash())
                .Number("Cards", static_cast<int64_t>(player.MyCards().size()))
                .Text("Device", platform::Device::Model());
          },
      .logsAnswer = false,
  });
  return ServerUpload::Run(std::move(report));
}

}  // namespace tuvex
