/*
 * Colours an object's graphic from the current scheme and, when asked, flips its black or white
 * labels for contrast. OnEnable and RefreshAll call the parameterless ApplyScheme, which fetches
 * the role colour and scheme number and passes them to the overload that paints.
 */
#include "shell/widgets/UIScheme.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/widgets/UILabel.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {

namespace {

bool Same(const platform::Color& a, const platform::Color& b) {
  // Squared distance over all four channels: the limit allows for float rounding only. One step of
  // 1/255 in a channel gives about 1.5e-5 and counts as different.
  const float d =
      (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) + (a.a - b.a) * (a.a - b.a);
  return d < 1e-10f;
}

// Whether the label's object and every object up to `root` are switched on: while `root` is
// being shown, its children do not count as active yet.
bool ShownUnder(const platform::UILabel* label, const platform::GameObject* root) {
  // The walk stops at root without testing it.
  for (const platform::GameObject* g = label->GetGameObject(); g && g != root; g = g->Parent()) {
    if (!g->ActiveSelf()) return false;
  }
  return true;
}

}  // namespace

void UIScheme::OnEnable() { ApplyScheme(); }

void UIScheme::ApplyScheme() {
  const Look* controller = Look::Instance();
  if (!controller) {
    platform::Log("UIScheme on {}: no screen manager to give the colour scheme; left as it is",
                  GetGameObject()->Name());
    return;
  }
  const PlayerController* player = UIController::Player();
  ApplyScheme(controller->CurrentScheme(static_cast<int>(type)), player ? player->ColorScheme() : -1);
}

void UIScheme::RefreshAll() {
  for (UIScheme* scheme : platform::Engine::Current().FindObjectsOfType<UIScheme>(false)) {
    if (scheme->IsEnabled()) scheme->ApplyScheme();
  }
}

float UIScheme::Alpha() const {
  // Wins when both flags are set.
  if (superTransparency) return SUPER_TRANSPARENT_ALPHA;
  return transparency ? TRANSPARENT_ALPHA : 1;
}

void UIScheme::ApplyScheme(platform::Color role, int colorScheme) {
  platform::GameObject* object = GetGameObject();
  if (auto* graphic = object->GetComponent<platform::Graphic>()) graphic->SetColor(role.WithAlpha(Alpha()));
  if (!colortransition || type != Type::B) return;
  // The light schemes want dark text; every other scheme light text.
  const bool darkText = colorScheme == 1 || colorScheme == 2;
  // Only labels in exactly the opposite opaque colour are turned, so tinted or half-transparent
  // text keeps its own. Going from scheme 1 to 3 turns black labels white; with no player, scheme
  // -1 also asks for white.
  const platform::Color from = darkText ? platform::Color::White() : platform::Color::Black();
  const platform::Color to = darkText ? platform::Color::Black() : platform::Color::White();
  // Inactive children are fetched too, since they may only seem inactive while the object is being
  // shown; ShownUnder then drops those really switched off.
  for (platform::UILabel* label : object->GetComponentsInChildren<platform::UILabel>(true)) {
    if (ShownUnder(label, object) && Same(label->GetColor(), from)) label->SetColor(to);
  }
}

}  // namespace tuvex
