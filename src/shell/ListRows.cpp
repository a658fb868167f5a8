/*
 * Makes and checks list rows: CopyObject supplies the bare copy, and CheckWired runs after the
 * wiring, since it judges a button by its handler count.
 */
#include "shell/ListRows.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/UIButton.h"

namespace tuvex {
namespace {

bool TakesTaps(const platform::UIButton& button) { return button.IsInteractable() && button.IsEnabled(); }

}  // namespace

platform::GameObject* ListRows::CopyObject(const platform::GameObject* source, platform::GameObject* container,
                                           const std::string& name) {
  if (!source || !container) {
    platform::Log("ListRows: no template row or no list to copy it into; no row {}", name);
    return nullptr;
  }
  platform::GameObject* copy = platform::Instantiate(source, container, false);
  if (!copy) return nullptr;
  copy->SetName(name);
  // Shows the copy even when the template row itself is kept hidden.
  copy->SetActive(true);
  return copy;
}

void ListRows::WireOnce(platform::GameObject& row, const std::function<void()>& wire) {
  // One handler on any button marks the whole row as wired, so a recycled row does not get its
  // handlers twice. A wire that adds none would run again at the next call.
  for (const platform::UIButton* button : row.GetComponentsInChildren<platform::UIButton>(true))
    if (button->onClick.Count() > 0) return;
  wire();
  CheckWired(row);
}

int ListRows::CheckWired(const platform::GameObject& row) {
  int dead = 0;
  for (const platform::UIButton* button : row.GetComponentsInChildren<platform::UIButton>(true)) {
    // Buttons that are switched off may go without a handler; they are not counted.
    if (!TakesTaps(*button) || button->onClick.Count() > 0) continue;
    platform::LogWarning("ListRows: button {} of the copied row has no click handler; a tap on it does nothing",
                         button->GetGameObject()->Path());
    ++dead;
  }
  return dead;
}

}  // namespace tuvex
