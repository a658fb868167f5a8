/*
 * Looks up a sprite key by colour scheme and button id and puts it on an image. Both OnEnable and
 * the scheme-changed event go through Apply, which does nothing while the scheme equals
 * currentScheme.
 */
#include "shell/widgets/UIButtonScheme.h"

#include "data/session/GameEvents.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellPalette.h"

namespace tuvex {

std::string UIButtonScheme::ButtonKey(int scheme, int id) {
  const Look* look = Look::Instance();
  if (!look || look->fedButtons.empty()) return {};
  const bool chosen =
      scheme >= 0 && scheme < ShellPalette::SCHEMES && scheme < static_cast<int>(look->fedButtons.size());
  // Scheme -1, or one with no set of its own, falls back to the no-scheme set, which may itself be
  // absent from a short table.
  const int set = chosen ? scheme : ShellPalette::NO_SCHEME_BUTTONS;
  if (set >= static_cast<int>(look->fedButtons.size())) return {};
  const auto& buttons = look->fedButtons[static_cast<std::size_t>(set)].belts;
  if (id < 0 || id >= static_cast<int>(buttons.size())) return {};
  return buttons[static_cast<std::size_t>(id)];
}

void UIButtonScheme::Apply() {
  const PlayerController* player = UIController::Player();
  const int scheme = player ? player->ColorScheme() : -1;
  if (scheme == currentScheme) return;
  // Recorded before the lookup, so a missing image is logged once per scheme change, not on every
  // showing.
  currentScheme = scheme;
  platform::UIImage* target = image.Get();
  if (!target) target = GetGameObject()->GetComponent<platform::UIImage>();
  const std::string key = ButtonKey(scheme, id);
  if (!target || key.empty()) {
    platform::Log("UIButtonScheme on {}: no button image {} for scheme {}", GetGameObject()->Name(), id, scheme);
    return;
  }
  target->SetSprite(key);
}

void UIButtonScheme::DestroyGO(platform::GameObject* go) {
  if (go) platform::Destroy(go);
}

void UIButtonScheme::OnEnable() {
  Apply();
  // The handler holds a Ref and checks it at each call instead of keeping a bare pointer.
  platform::Ref<UIButtonScheme> self(this);
  schemeChanged_ = GameEvents::Instance().schemeChanged.Add([self] {
    if (UIButtonScheme* button = self.Get()) button->Apply();
  });
}

void UIButtonScheme::OnDisable() {
  GameEvents::Instance().schemeChanged.Remove(schemeChanged_);
  schemeChanged_ = 0;
}

}  // namespace tuvex
