#pragma once
// The token event report: one form post to "token_event.php" per change of the token balance,
// fire and forget.
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace tuvex {

class PlayerController;

class TokenReport {
 public:
  // Reports a change of the player's token balance to the game server under the event name
  // ("Promote", "Gift" ...), tutorial or not; nothing without a signed-in account. A report still
  // waiting for its answer is no longer awaited (its request has gone and still arrives).
  static void Send(PlayerController& player, std::string_view eventName);

 private:
  // The report routine: posts the balances at once and waits for the answer without reading it.
  static platform::Routine Post(PlayerController& player, std::string eventName);
  // The report in flight, the only routine Send stops.
  static platform::RoutineHandle inFlight_;
};

}  // namespace tuvex
