#pragma once
// Runs layout: widths bottom-up then top-down, then heights the same way, over a subtree. The
// UI runtime rebuilds every canvas once a frame at the layout step; ForceRebuildLayoutImmediate
// gives the sizes at once. LayoutUtility-style queries read what layout would see of a rect.
namespace platform {

class GameObject;
class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  static void RebuildSubtree(GameObject* root);

  // axis 0 width, 1 height; a rect with no layout element reports 0 / 0 / 0.
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static bool IgnoresLayout(const GameObject* object);
};

}  // namespace platform
