/*
 * Holds hand-set size answers that LayoutRebuilder reads through the ILayoutElement and
 * ILayoutIgnorer interfaces. The setters only store values and start no rebuild, so a change shows
 * when layout next runs. While the component is disabled, the rebuilder passes over both its sizes
 * and its ignore flag.
 */
#pragma once
// Overrides the sizes that layout sees for its object (any value below 0 leaves that one to
// the object's other components), or takes the object out of layout altogether.
#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace platform {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  LayoutElement() = default;
  LayoutElement(const LayoutElement&) = default;

  bool IgnoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool on) { ignoreLayout_ = on; }
  float MinWidth() const override { return minWidth_; }
  float MinHeight() const override { return minHeight_; }
  float PreferredWidth() const override { return preferredWidth_; }
  float PreferredHeight() const override { return preferredHeight_; }
  float FlexibleWidth() const override { return flexibleWidth_; }
  float FlexibleHeight() const override { return flexibleHeight_; }
  void SetMinWidth(float v) { minWidth_ = v; }
  void SetMinHeight(float v) { minHeight_ = v; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
  int LayoutPriority() const override { return priority_; }
  void SetLayoutPriority(int p) { priority_ = p; }

  std::string TypeName() const override { return "LayoutElement"; }

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  // One above the interface's default of 0, so a value set here beats a layout group on the same
  // object: a preferred width of 50 wins over the group's 200, unless the minimum is larger.
  int priority_ = 1;
};

}  // namespace platform
