#pragma once
// Whether the animated effects (the foil shimmer, the fireworks, the sponsor sparkle) are on: the
// settings switch and the sound manager's start-up write it from the stored "FoilPlasma"; the
// screens that animate read it. On until either has run, as the stored setting is by default.
namespace tuvex {

class EffectsSetting {
 public:
  static EffectsSetting& Instance();

  // SoundController::IsFoilPlasma.
  bool isFoilPlasma = true;
};

}  // namespace tuvex
