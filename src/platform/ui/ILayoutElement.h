#pragma once
// What a component tells layout groups and size fitters about the size it wants. Layout asks
// widths first (CalculateLayoutInputHorizontal, then the widths are set), then heights, so a
// label can answer its preferred height for the width it was given. A negative value means
// "no opinion"; among components of one object the highest LayoutPriority with an opinion wins.
namespace platform {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  virtual int LayoutPriority() const { return 0; }
};

// A component that sets rect sizes during the rebuild: layout groups (their children) and size
// fitters (their own rect).
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Self controllers (size fitters) run before the group on the same object.
  virtual bool IsSelfController() const { return false; }
};

// A component whose object layout groups skip.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

}  // namespace platform
