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
  const auto* label = GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  if (label && IsHeader(label->Text())) toggle->SetInteractable(false);
}

}  // namespace tuvex
