#pragma once
// Fades and gates a whole subtree: its alpha multiplies every graphic below it, interactable
// false disables the widgets below, blocksRaycasts false lets taps pass through. A group with
// ignoreParentGroups stops the groups above it from counting.
#include "platform/engine/Component.h"

namespace platform {

class CanvasGroup : public Component {
 public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup&) = default;

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // The combined effect of the enabled groups on object and its ancestors.
  static float AlphaFor(const GameObject* object);
  static bool InteractableFor(const GameObject* object);
  static bool BlocksRaycastsFor(const GameObject* object);

  std::string TypeName() const override { return "CanvasGroup"; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace platform
