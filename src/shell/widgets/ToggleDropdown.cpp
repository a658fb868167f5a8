#include "shell/widgets/ToggleDropdown.h"

#include <algorithm>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"

namespace tuvex {

bool ToggleDropdown::IsHeader(std::string_view text) {
  return std::find(HEADERS.begin(), HEADERS.end(), text) != HEADERS.end();
}

void ToggleDropdown::Start() {
  auto* toggle = GetGameObject()->GetComponent<platform::UIToggle>();
  if (!toggle) return;
  // The option's own text: the dropdown item's "Item Label" (its checkmark may be a label too).
  const platform::UILabel* label = nullptr;
  for (const platform::UILabel* l : GetGameObject()->GetComponentsInChildren<platform::UILabel>(true)) {
    if (!label || l->GetGameObject()->Name() == ITEM_LABEL) label = l;
    if (l->GetGameObject()->Name() == ITEM_LABEL) break;
  }
  if (label && IsHeader(label->Text())) toggle->SetInteractable(false);
}

}  // namespace tuvex
