#pragma once
// The blood a wrestler sheds in a move, "VFX/812": a small emitter that drips red drops which
// fall and fade, made under the figure's root bone and sorted with the figure.
#include <string_view>

namespace platform {
class GameObject;
}

namespace tuvex {

class BloodDrip {
 public:
  static constexpr std::string_view KEY = "VFX/812";
  // Registering twice is harmless.
  static void Register();
  static platform::GameObject* Build(platform::GameObject* parent);
};

}  // namespace tuvex
