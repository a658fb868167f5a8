#pragma once
// The rating prompt: once the player has played more than seven shows, the calendar asks once
// whether they would rate the game in the store. Either answer closes the prompt.
#include <string>

#include "platform/engine/Component.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class RateUs : public platform::Component {
 public:
  // Shows played before the prompt may appear: it needs more than this many.
  static constexpr int SHOWS_BEFORE_PROMPT = 7;

  RateUs() = default;
  RateUs(const RateUs&) = default;

  // Whether the prompt is due: the stored "RateUs" show count is above seven and "Feedback" is
  // off.
  static bool IsDue();
  // When due, builds the prompt over parent, stores "Feedback" on and returns it; otherwise
  // nothing happens and null is returned.
  static RateUs* ShowIfDue(platform::GameObject* parent);
  // Builds the prompt over parent, shown.
  static RateUs* Build(platform::GameObject* parent);

  // Opens the game's page in the store, then removes the prompt.
  void OpenStore();
  // Removes the prompt.
  void Close();

  std::string TypeName() const override { return "RateUs"; }
};

}  // namespace tuvex
