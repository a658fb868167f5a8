/*
 * Maps screen types to factories and builds a panel from the registered one, or else from a
 * built-in fallback.
 */
#include "shell/ScreenRegistry.h"

#include "platform/engine/GameObject.h"
#include "shell/screens/UIPlaceholderPanel.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {

// Registering a type again replaces its earlier factory.
void ScreenRegistry::Register(ScreenType type, Factory factory) { factories_[type] = std::move(factory); }

bool ScreenRegistry::IsRegistered(ScreenType type) const { return factories_.count(type) != 0; }

Panel* ScreenRegistry::Build(ScreenType type, platform::GameObject* parent) const {
  // An empty factory falls through to the fallbacks like a missing one, although IsRegistered
  // reports true for it.
  if (const auto it = factories_.find(type); it != factories_.end() && it->second) return it->second(parent);
  if (type == ScreenType::PopUp) {
    UIPopUp* popUp = UIPopUp::Build(parent);
    return popUp ? popUp->GetComponent<Panel>() : nullptr;
  }
  return UIPlaceholderPanel::Build(parent, type);
}

bool ScreenRegistry::IsTemplate(ScreenType type) {
  return type == ScreenType::NowYouKnow || type == ScreenType::StatSingle || type == ScreenType::AddP4V;
}

}  // namespace tuvex
