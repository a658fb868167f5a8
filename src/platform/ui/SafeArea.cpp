/*
 * Pins a rect to the screen's safe area through its anchors alone; without a rect transform
 * nothing happens.
 */
#include "platform/ui/SafeArea.h"

#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void SafeArea::Apply() {
  RectTransform* rt = RectTransform::Of(GetGameObject());
  if (!rt) return;
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  const ScreenRect area = Screen::SafeArea();
  // On a screen 1000 high, y 50 and height 900 give anchors 0.05 to 0.95.
  rt->SetAnchors({area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
}

}  // namespace platform
