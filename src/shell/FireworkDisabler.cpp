/*
 * Applies the setting in OnEnable only, so a change made meanwhile waits for the next enabling;
 * empty references are skipped.
 */
#include "shell/FireworkDisabler.h"

#include "data/session/EffectsSetting.h"
#include "platform/engine/GameObject.h"

namespace tuvex {

void FireworkDisabler::OnEnable() {
  const bool effects = EffectsSetting::Instance().isFoilPlasma;
  for (const auto& object : disable) {
    if (platform::GameObject* o = object.Get()) o->SetActive(effects);
  }
}

}  // namespace tuvex
