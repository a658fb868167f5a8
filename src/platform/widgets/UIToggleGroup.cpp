/*
 * Keeps a group's members in joining order and switches off the others when one comes on. Both
 * passes that turn toggles off go through UIToggle::Set with notification, so each change reaches
 * that toggle's handlers.
 */
#include "platform/widgets/UIToggleGroup.h"

#include <algorithm>

#include "platform/widgets/UIToggle.h"

namespace platform {

// Joining twice keeps the first place, so a toggle is listed once.
void UIToggleGroup::Add(UIToggle* toggle) {
  for (const auto& t : toggles_)
    if (t.Get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void UIToggleGroup::Remove(UIToggle* toggle) {
  // Also drops references to toggles that no longer exist, so the list does not grow with dead
  // entries.
  std::erase_if(toggles_, [&](const Ref<UIToggle>& t) { return !t || t.Get() == toggle; });
}

std::vector<UIToggle*> UIToggleGroup::Toggles() const {
  std::vector<UIToggle*> out;
  for (const auto& t : toggles_)
    if (UIToggle* toggle = t.Get()) out.push_back(toggle);
  return out;
}

bool UIToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<UIToggle*> UIToggleGroup::ActiveToggles() const {
  std::vector<UIToggle*> out;
  for (UIToggle* t : Toggles())
    if (t->IsOn()) out.push_back(t);
  return out;
}

void UIToggleGroup::SetAllTogglesOff() {
  for (const auto& ref : std::vector<Ref<UIToggle>>(toggles_))
    if (UIToggle* t = ref.Get()) t->Set(false, true);
}

void UIToggleGroup::NotifyToggleOn(UIToggle* toggle) {
  // A copy: handlers may add or remove toggles.
  for (const auto& ref : std::vector<Ref<UIToggle>>(toggles_)) {
    UIToggle* t = ref.Get();
    if (t && t != toggle && t->IsOn()) t->Set(false, true);
  }
}

}  // namespace platform
