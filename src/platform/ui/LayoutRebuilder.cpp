/*
 * Walks an object tree to run layout and answers what size an object asks for. Calculate visits
 * children before their parent, since a group adds up what its children report. SetLayout goes the
 * other way, since a child can divide its space only after its parent has sized it. The size
 * queries used by groups in between scan the enabled components of one object and settle on a
 * single value.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

template <class F>
float LayoutProperty(const RectTransform* rect, F get, float fallback) {
  if (!rect || !rect->GetGameObject()) return fallback;
  // Most objects have no layout element: the kept lookup says so without a scan.
  if (!rect->GetGameObject()->GetComponent<ILayoutElement>()) return fallback;
  int bestPriority = INT_MIN;
  float value = fallback;
  for (Component* c : rect->GetGameObject()->Components()) {
    if (!c->IsEnabled()) continue;
    const auto* e = dynamic_cast<const ILayoutElement*>(c);
    if (!e) continue;
    const float v = get(*e);
    // A negative answer is dropped before its priority counts, so a high-priority element without
    // an opinion does not hide a lower one.
    if (v < 0) continue;
    const int priority = e->LayoutPriority();
    if (priority > bestPriority) {
      bestPriority = priority;
      value = v;
    } else if (priority == bestPriority && v > value) {
      // Equal priorities take the larger value: answers of 200 at priority 0 and 50 and 70 at
      // priority 1 give 70.
      value = v;
    }
  }
  return value;
}

template <class F>
void ForEnabled(GameObject* g, F f) {
  for (Component* c : g->Components()) {
    if (c->IsEnabled()) f(c);
  }
}

void Calculate(GameObject* g, int axis) {
  if (!g || !g->ActiveInHierarchy()) return;
  const int n = g->ChildCount();
  for (int i = 0; i < n; ++i) Calculate(g->GetChild(i), axis);
  if (!RectTransform::Of(g) || !g->GetComponent<ILayoutElement>()) return;
  ForEnabled(g, [&](Component* c) {
    if (auto* e = dynamic_cast<ILayoutElement*>(c)) {
      if (axis == 0)
        e->CalculateLayoutInputHorizontal();
      else
        e->CalculateLayoutInputVertical();
    }
  });
}

void SetLayout(GameObject* g, int axis) {
  if (!g || !g->ActiveInHierarchy()) return;
  if (RectTransform::Of(g) && g->GetComponent<ILayoutController>()) {
    std::vector<ILayoutController*> controllers;
    ForEnabled(g, [&](Component* c) {
      if (auto* l = dynamic_cast<ILayoutController*>(c)) controllers.push_back(l);
    });
    // Self controllers resize the object's own rect, which the group then reads to place children.
    // The stable partition keeps component order within each half.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](ILayoutController* l) { return l->IsSelfController(); });
    for (ILayoutController* l : controllers) {
      if (axis == 0)
        l->SetLayoutHorizontal();
      else
        l->SetLayoutVertical();
    }
  }
  const int n = g->ChildCount();
  for (int i = 0; i < n; ++i) SetLayout(g->GetChild(i), axis);
}

}  // namespace

float LayoutRebuilder::GetMinSize(const RectTransform* rect, int axis) {
  return LayoutProperty(
      rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); }, 0);
}

float LayoutRebuilder::GetPreferredSize(const RectTransform* rect, int axis) {
  // Preferred is raised to the minimum, so a minimum of 120 with a preferred size of 80 reports
  // 120. Groups rely on this order when they interpolate between the two.
  const float min = GetMinSize(rect, axis);
  return std::max(
      min,
      LayoutProperty(
          rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); }, 0));
}

float LayoutRebuilder::GetFlexibleSize(const RectTransform* rect, int axis) {
  return LayoutProperty(
      rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); }, 0);
}

// A null object counts as ignored, and one enabled ignorer that says yes is enough, whatever the
// others answer.
bool LayoutRebuilder::IgnoresLayout(const GameObject* object) {
  if (!object) return true;
  if (!object->GetComponent<ILayoutIgnorer>()) return false;
  for (Component* c : object->Components()) {
    if (!c->IsEnabled()) continue;
    if (auto* i = dynamic_cast<const ILayoutIgnorer*>(c); i && i->IgnoreLayout()) return true;
  }
  return false;
}

void LayoutRebuilder::RebuildSubtree(GameObject* root) {
  if (!root || !root->IsAlive()) return;
  // Widths are finished over the whole subtree before any height is calculated, because heights
  // such as wrapped text or flexible grid rows depend on the final width.
  Calculate(root, 0);
  SetLayout(root, 0);
  Calculate(root, 1);
  SetLayout(root, 1);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (root) RebuildSubtree(root->GetGameObject());
}

}  // namespace platform
