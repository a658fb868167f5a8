/*
 * Moves an opened list's scrollbar to the selected option, and does nothing when the dropdown
 * can't be used, has no open list or has fewer than two options.
 */
#include "shell/widgets/AutoscrollDropdown.h"

#include <algorithm>

#include "platform/ui/EventSystem.h"
#include "platform/widgets/UIDropdown.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIScrollbar.h"

namespace tuvex {

// Spreads the options evenly over 0 to 1. Option 1 of 5 gives 0.25 on a bar running top to bottom
// and 0.75 otherwise; the end at 0 is raised to MIN_VALUE. A single option would divide by zero,
// so it counts as 0.
float AutoscrollDropdown::ScrollValue(int index, int count, bool topToBottom) {
  float v = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
  if (!topToBottom) v = 1 - v;
  return std::max(v, MIN_VALUE);
}

void AutoscrollDropdown::OnPointerClick(platform::PointerEventData&) {
  // A tap on the list's own scrollbar is left alone.
  if (platform::GameObject* selected = platform::SelectedObject();
      selected && selected->GetComponent<platform::UIScrollbar>())
    return;
  auto* dropdown = GetGameObject()->GetComponent<platform::UIDropdown>();
  if (!dropdown || !dropdown->IsActiveAndEnabled() || !dropdown->IsInteractable()) return;
  platform::GameObject* list = dropdown->List();
  auto* view = list ? list->GetComponentInChildren<platform::UIScrollView>(true) : nullptr;
  platform::UIScrollbar* bar = view ? view->VerticalScrollbar() : nullptr;
  const int count = static_cast<int>(dropdown->Options().size());
  if (!bar || count < 2) return;
  const bool topToBottom = bar->GetDirection() == platform::UIScrollbar::Direction::TOP_TO_BOTTOM;
  bar->SetValue(ScrollValue(dropdown->Value(), count, topToBottom));
}

}  // namespace tuvex
