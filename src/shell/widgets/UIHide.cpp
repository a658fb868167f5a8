/*
 * Mirrors its own enabled state, inverted, onto obj; an unset obj is skipped.
 */
#include "shell/widgets/UIHide.h"

namespace tuvex {

void UIHide::OnEnable() {
  if (platform::GameObject* o = obj.Get()) o->SetActive(false);
}

void UIHide::OnDisable() {
  if (platform::GameObject* o = obj.Get()) o->SetActive(true);
}

}  // namespace tuvex
