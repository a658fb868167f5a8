/*
 * Wires the OK button as the object wakes, so that a press destroys the whole notice if it still
 * exists.
 */
#include "shops/ShopHeatNotice.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tuvex {

void ShopHeatNotice::Awake() {
  platform::UIButton* button = ok.Get();
  if (!button) return;
  platform::Ref<platform::GameObject> self(GetGameObject());
  button->onClick.Add([self] {
    if (platform::GameObject* notice = self.Get()) platform::Destroy(notice);
  });
}

}  // namespace tuvex
