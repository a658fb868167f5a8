/*
 * Keeps the one effects switch, which starts on.
 */
#include "data/session/EffectsSetting.h"

namespace tuvex {

EffectsSetting& EffectsSetting::Instance() {
  static EffectsSetting setting;
  return setting;
}

}  // namespace tuvex
