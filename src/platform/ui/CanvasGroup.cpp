/*
 * Combines the canvas groups on an object and its ancestors into one alpha or one flag. The three
 * queries share a single upward walk and keep no cache, so a changed group counts from the next
 * call.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace platform {
namespace {
// Calls visit for each enabled group from object upwards until one ignores its parents.
template <class F>
void ForGroups(const GameObject* object, F visit) {
  for (const GameObject* g = object; g; g = g->Parent()) {
    bool stop = false;
    for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
      if (!group->IsEnabled()) continue;
      visit(*group);
      // The walk stops only after the whole object is done, so sibling groups on it still count
      // whatever their order.
      stop = stop || group->IgnoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::AlphaFor(const GameObject* object) {
  // With no groups the result is 1; two nested groups at 0.5 give 0.25.
  float alpha = 1;
  ForGroups(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
  return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject* object) {
  bool on = true;
  ForGroups(object, [&](const CanvasGroup& g) { on = on && g.Interactable(); });
  return on;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject* object) {
  bool on = true;
  ForGroups(object, [&](const CanvasGroup& g) { on = on && g.BlocksRaycasts(); });
  return on;
}

}  // namespace platform
