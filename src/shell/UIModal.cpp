#include "shell/UIModal.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tuvex {
namespace {

// The sibling places from the root down: a later place is drawn later, so lies on top among
// boxes on the one layer.
std::vector<int> Places(const platform::GameObject* object) {
  std::vector<int> places;
  for (const platform::GameObject* g = object; g; g = g->Parent()) places.insert(places.begin(), g->GetSiblingIndex());
  return places;
}

}  // namespace

UIModal* UIModal::Make(platform::GameObject* root, platform::UIButton* close, platform::UIImage* dim) {
  auto* modal = root->AddComponent<UIModal>();
  modal->closeButton = close;
  if (dim) {
    auto* tap = dim->GetGameObject()->AddComponent<platform::UIButton>();
    tap->SetPressedScale(1);
    platform::Ref<UIModal> self(modal);
    tap->onClick.Add([self] {
      if (UIModal* m = self.Get()) m->Close();
    });
  }
  return modal;
}

UIModal* UIModal::Topmost() {
  UIModal* top = nullptr;
  std::vector<int> topPlaces;
  for (UIModal* modal : platform::Engine::Current().FindObjectsOfType<UIModal>()) {
    if (!modal->IsActiveAndEnabled()) continue;
    std::vector<int> places = Places(modal->GetGameObject());
    if (!top || places > topPlaces) {
      top = modal;
      topPlaces = std::move(places);
    }
  }
  return top;
}

bool UIModal::Close() {
  platform::UIButton* button = closeButton.Get();
  if (!button || !button->IsInteractable()) return false;
  button->Click();
  return true;
}

}  // namespace tuvex
