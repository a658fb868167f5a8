/*
 * A click goes through OpenAt to LinkAt, which asks the label that Awake found on the same object.
 * Without a label, or with no link under the pointer, OpenAt returns false and nothing opens.
 */
#include "shell/screens/UILink.h"

#include "platform/engine/GameObject.h"
#include "platform/system/Links.h"

namespace tuvex {

void UILink::Awake() {
  label = GetGameObject()->GetComponent<platform::UILabel>();
  canvas = GetGameObject()->GetComponentInParent<platform::Canvas>();
  camera = canvas.Get() ? canvas->EventCamera() : nullptr;
}

std::optional<std::string> UILink::LinkAt(platform::Vector2 screen) const {
  const platform::UILabel* text = label.Get();
  if (!text) return std::nullopt;
  return text->LinkAt(screen);
}

bool UILink::OpenAt(platform::Vector2 screen) const {
  const std::optional<std::string> link = LinkAt(screen);
  if (!link) return false;
  // False here means that the link service did not open the address.
  return platform::Links::OpenUrl(*link);
}

void UILink::OnPointerClick(platform::PointerEventData& data) { OpenAt(data.position); }

}  // namespace tuvex
