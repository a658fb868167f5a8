#pragma once
// A scroll view over a long list (hundreds of cards) that keeps only the visible cells alive:
// a delegate says how many cells there are, how tall (or wide) cell i is, and fills the view of
// a cell, which it takes from the list's pool; cells that scroll out go back to the pool.
// Reload from the top or in place, jump to a cell (optionally animated), and snap to the cell
// at a watch point once a fling slows down.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform {

class UIRecyclingList;
class UIScrollView;
class RectTransform;

// The component on a cell's root; the list sets its indexes before the delegate fills it.
class UIRecyclingCell : public Component {
 public:
  UIRecyclingCell() = default;
  UIRecyclingCell(const UIRecyclingCell&) = default;

  // Cells come back from the pool only for requests with the same identifier.
  std::string identifier;
  int dataIndex = -1;
  int cellIndex = -1;
  // Called by RefreshActiveCellViews.
  std::function<void(UIRecyclingCell&)> onRefresh;
  virtual void RefreshCellView() {
    if (onRefresh) onRefresh(*this);
  }
  std::string TypeName() const override { return "UIRecyclingCell"; }
};

class IRecyclingListDelegate {
 public:
  virtual ~IRecyclingListDelegate() = default;
  virtual int GetNumberOfCells(UIRecyclingList& list) = 0;
  // Along the list's axis, in units.
  virtual float GetCellViewSize(UIRecyclingList& list, int dataIndex) = 0;
  // The filled view for the cell: take it with list.GetCellView(prefab). cellIndex is the
  // cell's place in the list (the list does not loop, so it equals dataIndex).
  virtual UIRecyclingCell* GetCellView(UIRecyclingList& list, int dataIndex, int cellIndex) = 0;
};

class UIRecyclingList : public Component {
 public:
  UIRecyclingList() = default;
  UIRecyclingList(const UIRecyclingList& other);

  // A delegate that is a component is dropped when that component is destroyed.
  void SetDelegate(IRecyclingListDelegate* delegate);
  IRecyclingListDelegate* Delegate() const;
  // The scroll view it fills (its content holds the cells); the one on this object by default.
  void SetScrollView(UIScrollView* view);
  UIScrollView* ScrollView() const;
  bool Vertical() const;

  // Padding before the first and after the last cell, and between cells.
  void SetPadding(float start, float end);
  void SetSpacing(float spacing);
  float Spacing() const { return spacing_; }

  // A pooled cell made from prefab (the same identifier), or a new copy of it, active.
  UIRecyclingCell* GetCellView(UIRecyclingCell* prefab);

  // Asks the delegate for everything again. scrollPositionFactor 0 shows the start, 1 the end.
  void ReloadData(float scrollPositionFactor = 0);
  // The same, keeping the scroll position.
  void ReloadDataInPlace();
  void RefreshActiveCellViews();

  int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
  // Visible cells in data order.
  std::vector<UIRecyclingCell*> ActiveCells() const;
  UIRecyclingCell* ActiveCellAt(int dataIndex) const;
  int StartDataIndex() const { return start_; }
  int EndDataIndex() const { return end_; }

  // Units from the start of the list to the start of the view; ScrollSize is the largest.
  float ScrollPosition() const;
  void SetScrollPosition(float position);
  float ScrollSize() const;
  // Where cell i starts, from the start of the content.
  float CellStart(int dataIndex) const;

  // Scrolls so that the point cellOffset (0..1 of the cell) of cell dataIndex sits at
  // scrollerOffset (0..1 of the view), clamped to the list; animated over time seconds.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool animated = false,
                       float time = 0.25f, std::function<void()> done = {});
  bool IsJumping() const { return jumping_; }

  // Snapping: once a fling is slower than velocityThreshold (units/s), the cell under the
  // watch offset (0..1 of the view) slides so that its cellOffset point sits at jumpOffset.
  void SetSnapping(bool on, float velocityThreshold = 300, float watchOffset = 0.5f, float jumpOffset = 0.5f,
                   float cellOffset = 0.5f, float time = 0.2f);
  bool Snapping() const { return snapping_; }
  // After a snap, the data index it settled on.
  Event<int> onSnapped;
  // The index of the cell under a view offset (0..1).
  int DataIndexAtViewOffset(float viewOffset) const;

  std::string TypeName() const override { return "UIRecyclingList"; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  RectTransform* ContentRect() const;
  float ViewSize() const;
  void Resize();
  void UpdateVisible(bool force);
  void Recycle(UIRecyclingCell* cell);
  void Place(UIRecyclingCell* cell, int dataIndex);
  float AxisVelocity() const;

  IRecyclingListDelegate* delegate_ = nullptr;
  Ref<Component> delegateOwner_;
  bool delegateIsComponent_ = false;
  Ref<UIScrollView> scroll_;
  float padStart_ = 0, padEnd_ = 0, spacing_ = 0;

  std::vector<float> sizes_;
  std::vector<float> starts_;
  float total_ = 0;
  std::map<int, Ref<UIRecyclingCell>> active_;
  std::vector<Ref<UIRecyclingCell>> pool_;
  int start_ = -1, end_ = -1;
  float lastPosition_ = -1;

  bool jumping_ = false;
  float jumpFrom_ = 0, jumpTo_ = 0, jumpTime_ = 0, jumpDuration_ = 0;
  std::function<void()> jumpDone_;

  bool snapping_ = false;
  float snapThreshold_ = 300, snapWatch_ = 0.5f, snapJump_ = 0.5f, snapCell_ = 0.5f, snapTime_ = 0.2f;
  bool snapped_ = true;
  bool wasDragging_ = false;
};

}  // namespace platform
