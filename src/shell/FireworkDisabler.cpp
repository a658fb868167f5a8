#include "shell/FireworkDisabler.h"

#include "data/seams/SoundControllerSeam.h"
#include "platform/engine/GameObject.h"

namespace tuvex {

void FireworkDisabler::OnEnable() {
  const bool effects = SoundControllerSeam::IsFoilPlasma();
  for (const auto& object : disable) {
    if (platform::GameObject* o = object.Get()) o->SetActive(effects);
  }
}

}  // namespace tuvex
