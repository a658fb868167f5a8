#pragma once
// What card rules ask of the player state (PlayerController), which sits above the game data:
// ownership, the rival federations' rosters and drafts, the hardcore switches and the finisher
// upgrades. The player state registers its answers when it is created; until then each question
// is logged once and answered as for a player who has nothing yet.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tuvex {

class PlayerControllerSeam {
 public:
  struct Answers {
    // PlayerController::IsOwned(card id).
    std::function<bool(int32_t)> IsOwned;
    // PlayerController::IsInOtherFed(character number) and IsInOtherDraft(character number).
    std::function<bool(int32_t)> IsInOtherFed;
    std::function<bool(int32_t)> IsInOtherDraft;
    // Whether the card id is in PlayerController::HardcoreSwitch.
    std::function<bool(int32_t)> IsHardcoreSwitched;
    // The level of the record under key in PlayerController::MyFinishers, if there is one.
    std::function<std::optional<int32_t>(std::string_view)> FinisherLevel;
  };

  static bool IsOwned(int32_t cardId);
  static bool IsInOtherFed(int32_t characterNumber);
  static bool IsInOtherDraft(int32_t characterNumber);
  static bool IsHardcoreSwitched(int32_t cardId);
  static std::optional<int32_t> FinisherLevel(std::string_view key);

  static void Register(Answers answers);
  static void Unregister();
};

}  // namespace tuvex
