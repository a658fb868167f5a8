/*
 * Keeps the layout of the whole list as numbers and holds views only for the cells in sight.
 * Resize asks the delegate for the count and sizes and fills sizes_ and starts_; UpdateVisible
 * searches them for the range in view, returns cells outside it to pool_ and asks the delegate for
 * the missing ones, which it can take through GetCellView. The setters do not redo the layout, so
 * a reload has to follow a change of delegate, padding, spacing or data. LateUpdate runs jumps and
 * snaps, then catches up with wherever the scroll view has moved the content.
 */
#include "platform/widgets/UIRecyclingList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIScrollView.h"

namespace platform {

// Copies the settings only. Cells, pool, layout and a running jump stay with the source, so the
// copy has no cells until it is reloaded.
UIRecyclingList::UIRecyclingList(const UIRecyclingList& other)
    : Component(other),
      delegate_(other.delegate_),
      delegateOwner_(other.delegateOwner_),
      delegateIsComponent_(other.delegateIsComponent_),
      scroll_(other.scroll_),
      padStart_(other.padStart_),
      padEnd_(other.padEnd_),
      spacing_(other.spacing_),
      snapping_(other.snapping_),
      snapThreshold_(other.snapThreshold_),
      snapWatch_(other.snapWatch_),
      snapJump_(other.snapJump_),
      snapCell_(other.snapCell_),
      snapTime_(other.snapTime_) {}

// A delegate that is not a component is held as a bare pointer, so its owner must keep it alive or
// set another one first.
void UIRecyclingList::SetDelegate(IRecyclingListDelegate* delegate) {
  delegate_ = delegate;
  auto* component = dynamic_cast<Component*>(delegate);
  delegateIsComponent_ = component != nullptr;
  delegateOwner_ = component;
}

IRecyclingListDelegate* UIRecyclingList::Delegate() const {
  // An empty delegateOwner_ can mean a plain delegate or a destroyed component; the flag tells the
  // two apart.
  if (delegateIsComponent_ && !delegateOwner_) return nullptr;
  return delegate_;
}

void UIRecyclingList::SetScrollView(UIScrollView* view) { scroll_ = view; }

UIScrollView* UIRecyclingList::ScrollView() const {
  if (UIScrollView* v = scroll_.Get()) return v;
  return GetComponent<UIScrollView>();
}

bool UIRecyclingList::Vertical() const {
  const UIScrollView* view = ScrollView();
  // Horizontal only when the view scrolls horizontally and not vertically; no view, both axes or
  // neither count as vertical.
  return !view || view->Vertical() || !view->Horizontal();
}

void UIRecyclingList::SetPadding(float start, float end) {
  padStart_ = start;
  padEnd_ = end;
}

void UIRecyclingList::SetSpacing(float spacing) { spacing_ = spacing; }

RectTransform* UIRecyclingList::ContentRect() const {
  const UIScrollView* view = ScrollView();
  return view ? view->Content() : nullptr;
}

float UIRecyclingList::ViewSize() const {
  const UIScrollView* view = ScrollView();
  if (!view) return 0;
  const Rect r = view->ViewBounds();
  return Vertical() ? r.height : r.width;
}

float UIRecyclingList::ScrollSize() const { return std::max(0.0f, total_ - ViewSize()); }

float UIRecyclingList::ScrollPosition() const {
  const RectTransform* content = ContentRect();
  if (!content) return 0;
  // Scrolling forward moves vertical content up (y grows) and horizontal content left (x falls),
  // hence the sign: 300 units in is y = 300 or x = -300.
  return Vertical() ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

void UIRecyclingList::SetScrollPosition(float position) {
  RectTransform* content = ContentRect();
  // A NaN or infinite position is ignored. A finite one is not clamped here, so callers that need
  // the list's limits clamp it first.
  if (!content || !std::isfinite(position)) return;
  Vector2 p = content->AnchoredPosition();
  if (Vertical())
    p.y = position;
  else
    p.x = -position;
  content->SetAnchoredPosition(p);
  UpdateVisible(false);
}

float UIRecyclingList::CellStart(int dataIndex) const {
  if (starts_.empty()) return padStart_;
  dataIndex = std::clamp(dataIndex, 0, static_cast<int>(starts_.size()) - 1);
  return starts_[dataIndex];
}

UIRecyclingCell* UIRecyclingList::GetCellView(UIRecyclingCell* prefab) {
  if (!prefab) return nullptr;
  const std::string id = prefab->identifier.empty() ? prefab->GetGameObject()->Name() : prefab->identifier;
  for (auto it = pool_.begin(); it != pool_.end(); ++it) {
    UIRecyclingCell* cell = it->Get();
    if (cell && cell->identifier == id) {
      pool_.erase(it);
      cell->GetGameObject()->SetActive(true);
      return cell;
    }
  }
  RectTransform* content = ContentRect();
  GameObject* copy = Instantiate(prefab->GetGameObject(), content ? content->GetGameObject() : GetGameObject(), false);
  copy->SetActive(true);
  auto* cell = copy->GetComponent<UIRecyclingCell>();
  // The copy takes the resolved id, so a prefab without an identifier still finds its copies in
  // the pool later, whatever their objects are named.
  if (cell) cell->identifier = id;
  return cell;
}

// Parks the cell inactive instead of destroying it. The caller removes it from active_; a null
// cell, as from a reference to a destroyed one, is skipped.
void UIRecyclingList::Recycle(UIRecyclingCell* cell) {
  if (!cell) return;
  cell->GetGameObject()->SetActive(false);
  cell->dataIndex = -1;
  pool_.emplace_back(cell);
}

// With padding 10 and 20, spacing 5 and sizes 100 and 50, the starts are 10 and 115 and the total
// is 115 + 50 + 20 = 185; no spacing follows the last cell.
void UIRecyclingList::Resize() {
  IRecyclingListDelegate* d = Delegate();
  const int n = d ? std::max(0, d->GetNumberOfCells(*this)) : 0;
  sizes_.assign(n, 0);
  starts_.assign(n, 0);
  float at = padStart_;
  for (int i = 0; i < n; ++i) {
    const float size = d->GetCellViewSize(*this, i);
    // The binary searches need starts_ in ascending order, so a negative or non-finite size counts
    // as 0. Negative spacing must not exceed a cell's size, or the order breaks.
    sizes_[i] = std::isfinite(size) ? std::max(0.0f, size) : 0;
    starts_[i] = at;
    at += sizes_[i] + (i + 1 < n ? spacing_ : 0);
  }
  total_ = at + padEnd_;
  if (RectTransform* content = ContentRect()) {
    // The content is laid from the top (or the left) of the view.
    if (Vertical()) {
      content->SetAnchors({0, 1}, {1, 1});
      content->SetPivot({0.5f, 1});
      content->SetSizeDelta({0, total_});
    } else {
      content->SetAnchors({0, 0}, {0, 1});
      content->SetPivot({0, 0.5f});
      content->SetSizeDelta({total_, 0});
    }
  }
}

void UIRecyclingList::ReloadData(float scrollPositionFactor) {
  for (auto& [index, ref] : active_) Recycle(ref.Get());
  active_.clear();
  start_ = end_ = -1;
  Resize();
  jumping_ = false;
  if (UIScrollView* view = ScrollView()) view->StopMovement();
  SetScrollPosition(ScrollSize() * Clamp01(scrollPositionFactor));
  // SetScrollPosition has just run an unforced update, which returns early if the position is the
  // one seen last, as when reloading at the start while already there. The forced pass fills the
  // view in that case.
  UpdateVisible(true);
}

// The position is read before the layout changes and then clamped to the new one: 900 in a list
// that now scrolls only 400 becomes 400. Unlike ReloadData, this does not stop the scroll view's
// movement or a running jump.
void UIRecyclingList::ReloadDataInPlace() {
  const float position = ScrollPosition();
  for (auto& [index, ref] : active_) Recycle(ref.Get());
  active_.clear();
  start_ = end_ = -1;
  Resize();
  SetScrollPosition(std::clamp(position, 0.0f, ScrollSize()));
  UpdateVisible(true);
}

void UIRecyclingList::RefreshActiveCellViews() {
  for (UIRecyclingCell* cell : ActiveCells()) cell->RefreshCellView();
}

std::vector<UIRecyclingCell*> UIRecyclingList::ActiveCells() const {
  std::vector<UIRecyclingCell*> out;
  for (const auto& [index, ref] : active_)
    if (UIRecyclingCell* cell = ref.Get()) out.push_back(cell);
  return out;
}

UIRecyclingCell* UIRecyclingList::ActiveCellAt(int dataIndex) const {
  auto it = active_.find(dataIndex);
  return it == active_.end() ? nullptr : it->second.Get();
}

void UIRecyclingList::Place(UIRecyclingCell* cell, int dataIndex) {
  RectTransform* rt = RectTransform::Of(cell->GetGameObject());
  if (!rt) return;
  // Anchors stretch the cell across the other axis, so a size delta of 0 there means the content's
  // full width or height. Positions run down from the top edge: a start of 115 is y = -115.
  if (Vertical()) {
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, sizes_[dataIndex]});
    rt->SetAnchoredPosition({0, -starts_[dataIndex]});
  } else {
    rt->SetAnchors({0, 0}, {0, 1});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({sizes_[dataIndex], 0});
    rt->SetAnchoredPosition({starts_[dataIndex], 0});
  }
}

int UIRecyclingList::DataIndexAtViewOffset(float viewOffset) const {
  if (sizes_.empty()) return -1;
  const float at = ScrollPosition() + ViewSize() * viewOffset;
  // The last cell starting at or before the point (spacing counts with the cell before it).
  auto it = std::upper_bound(starts_.begin(), starts_.end(), at);
  // With starts 10 and 115, a point at 112 gives index 0; a point at 5, inside the leading
  // padding, gives -1 and is clamped to 0.
  const int i = static_cast<int>(it - starts_.begin()) - 1;
  return std::clamp(i, 0, static_cast<int>(sizes_.size()) - 1);
}

void UIRecyclingList::UpdateVisible(bool force) {
  IRecyclingListDelegate* d = Delegate();
  const int n = static_cast<int>(sizes_.size());
  const float position = ScrollPosition();
  if (!force && position == lastPosition_) return;
  lastPosition_ = position;
  int first = -1, last = -1;
  if (n > 0 && d) {
    const float top = position, bottom = position + ViewSize();
    auto it = std::upper_bound(starts_.begin(), starts_.end(), top);
    // The search finds the last cell starting at or before the top edge, but that cell may already
    // have ended when the edge lies in the spacing. With starts 10 and 115 and a first size of
    // 100, a top of 112 is past 110, so the loop moves on to cell 1.
    first = std::max(0, static_cast<int>(it - starts_.begin()) - 1);
    while (first < n && starts_[first] + sizes_[first] < top) ++first;
    last = first;
    while (last + 1 < n && starts_[last + 1] < bottom) ++last;
    // Scrolled past the last cell, nothing is in view, and -1 makes the loop below release all
    // active cells.
    if (first >= n) first = last = -1;
  }
  if (!force && first == start_ && last == end_) return;
  // Out of range first, so their views can serve the new cells.
  for (auto it = active_.begin(); it != active_.end();) {
    // An entry whose cell was destroyed elsewhere goes too, so the fill loop asks for that index
    // again.
    if (it->first < first || it->first > last || !it->second) {
      Recycle(it->second.Get());
      it = active_.erase(it);
    } else {
      ++it;
    }
  }
  start_ = first;
  end_ = last;
  if (first < 0) return;
  for (int i = first; i <= last; ++i) {
    if (active_.count(i)) continue;
    UIRecyclingCell* cell = d->GetCellView(*this, i, i);
    if (!cell) continue;
    // The indexes are set after the delegate returns, so inside GetCellView it should go by its
    // arguments; a pooled cell still has dataIndex -1 there.
    cell->dataIndex = i;
    cell->cellIndex = i;
    Place(cell, i);
    active_[i] = cell;
  }
}

float UIRecyclingList::AxisVelocity() const {
  const UIScrollView* view = ScrollView();
  if (!view) return 0;
  return Vertical() ? view->Velocity().y : view->Velocity().x;
}

void UIRecyclingList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool animated, float time,
                                      std::function<void()> done) {
  if (sizes_.empty()) {
    if (done) done();
    return;
  }
  dataIndex = std::clamp(dataIndex, 0, static_cast<int>(sizes_.size()) - 1);
  // For a cell at 1000 of size 100, both offsets 0.5 and a view of 400, the target is 1000 + 50 -
  // 200 = 850, which centres the cell.
  const float target =
      std::clamp(starts_[dataIndex] + sizes_[dataIndex] * cellOffset - ViewSize() * scrollerOffset, 0.0f, ScrollSize());
  if (UIScrollView* view = ScrollView()) view->StopMovement();
  if (!animated || time <= 0) {
    jumping_ = false;
    SetScrollPosition(target);
    if (done) done();
    return;
  }
  jumping_ = true;
  jumpFrom_ = ScrollPosition();
  jumpTo_ = target;
  jumpTime_ = 0;
  jumpDuration_ = time;
  // Called when the animation reaches its end; a drag that cancels the jump does not call it.
  jumpDone_ = std::move(done);
}

// Leaves snapped_ alone. It starts out true and only a drag clears it, so turning snapping on does
// not move a list at rest.
void UIRecyclingList::SetSnapping(bool on, float velocityThreshold, float watchOffset, float jumpOffset,
                                  float cellOffset, float time) {
  snapping_ = on;
  snapThreshold_ = std::max(0.0f, velocityThreshold);
  snapWatch_ = watchOffset;
  snapJump_ = jumpOffset;
  snapCell_ = cellOffset;
  snapTime_ = time;
}

void UIRecyclingList::LateUpdate() {
  UIScrollView* view = ScrollView();
  const bool dragging = view && view->IsDragging();
  if (dragging) {
    jumping_ = false;  // the finger wins over a running jump
    snapped_ = false;
  }
  if (jumping_) {
    jumpTime_ += static_cast<float>(UnscaledDeltaTime());
    const float t = Clamp01(jumpDuration_ > 0 ? jumpTime_ / jumpDuration_ : 1);
    // Fast at first, then slowing: half the time covers 0.5 * 1.5 = 0.75 of the distance.
    const float eased = t * (2 - t);  // out-quad, as the game's motion
    // Cleared on each frame of the jump so that leftover scroll velocity does not pull against it.
    if (view) view->StopMovement();
    SetScrollPosition(jumpFrom_ + (jumpTo_ - jumpFrom_) * eased);
    if (t >= 1) {
      jumping_ = false;
      // Moved out before the call, because done may start another jump that stores its own
      // callback in jumpDone_.
      auto done = std::move(jumpDone_);
      jumpDone_ = nullptr;
      if (done) done();
    }
  } else if (snapping_ && !dragging && !snapped_ && std::fabs(AxisVelocity()) < snapThreshold_) {
    // Set before the jump, so one drag leads to at most one snap.
    snapped_ = true;
    const int index = DataIndexAtViewOffset(snapWatch_);
    if (index >= 0) {
      // The callback can run frames later, so it holds a Ref and does nothing if the list is gone
      // by then.
      Ref<UIRecyclingList> self(this);
      JumpToDataIndex(index, snapJump_, snapCell_, true, snapTime_, [self, index] {
        if (UIRecyclingList* list = self.Get()) list->onSnapped.Invoke(index);
      });
    }
  }
  wasDragging_ = dragging;
  UpdateVisible(false);
}

void UIRecyclingList::OnDestroy() {
  active_.clear();
  pool_.clear();
}

}  // namespace platform
