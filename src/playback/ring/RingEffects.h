#pragma once
// The explosive finishes' effects, generated for their keys: the two bursts that go off above a
// beaten wrestler ("VFX/835_end", "VFX/836_end"), the charge held in the hand ("VFX/837") and
// its flash ("VFX/837_end"). Each is a particle system drawn in front of the ring's figures.
#include <string_view>

namespace platform {
class GameObject;
}

namespace tuvex {

class RingEffects {
 public:
  static constexpr std::string_view FIRE_BURST = "VFX/835_end";
  static constexpr std::string_view SPARK_BURST = "VFX/836_end";
  static constexpr std::string_view CHARGE = "VFX/837";
  static constexpr std::string_view CHARGE_FLASH = "VFX/837_end";
  // Drawn over the figures, which sort up to a few hundred.
  static constexpr int ORDER = 500;

  // The generators of the four keys; registering twice is harmless.
  static void Register();
  // Builds the effect of key under parent; null for a key it does not know.
  static platform::GameObject* Build(std::string_view key, platform::GameObject* parent);
};

}  // namespace tuvex
