/*
 * Turns a drag into requests to reorder the team. OnBeginDrag notes the starting index, OnDrag
 * compares the row's height with the pointer's and asks the editor for a change, and OnEndDrag
 * reports start and finish. The sibling index is the record of a row's place, so the handlers read
 * it afresh.
 */
#include "roster/StableMember.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Tweens.h"
#include "platform/core/Ease.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "roster/UIStables.h"
#include "shell/kit/UISelector.h"

namespace tuvex {

void StableMember::OpenCard() {
  UISelector* picker = selector.Get();
  UIStables* editor = stables.Get();
  if (!picker || !editor) return;
  // Set before Adjust, which is handed the picker and not the slot.
  picker->optionIndex = id;
  editor->Adjust(*picker);
}

int32_t StableMember::Position() const { return GetGameObject()->GetSiblingIndex(); }

void StableMember::SetPosition(int32_t index) {
  GetGameObject()->SetSiblingIndex(index);
  // Moving one row shifts the ones between: every row goes to the place of its order.
  platform::GameObject* list = GetGameObject()->Parent();
  if (!list) return;
  for (int k = 0; k < list->ChildCount(); ++k) {
    platform::GameObject* child = list->GetChild(k);
    // Children that are not rows are left where they are, but still count in the sibling index.
    if (!child || !child->GetComponent<StableMember>()) continue;
    if (platform::RectTransform* rt = platform::RectTransform::Of(child)) {
      platform::Vector2 at = rt->AnchoredPosition();
      at.y = -static_cast<float>(child->GetSiblingIndex()) * ROW_PITCH;
      rt->SetAnchoredPosition(at);
    }
  }
}

// Positive when the pointer is below the row, which means a higher index. One pitch of 150 canvas
// units is 9 drag units and gives 1; 75 units give 4.5 / 9 = 0.5, rounded to 0, and 225 give 1.5,
// rounded to 2.
int32_t StableMember::DragStep(float rowHeight, float pointerHeight) {
  // Halves go to the even neighbour, as the layout's own rounding does.
  return static_cast<int32_t>(std::nearbyint((rowHeight - pointerHeight) / DRAG_UNIT));
}

float StableMember::PointerHeight(platform::Vector2 screen) const {
  const platform::Canvas* canvas = GetGameObject()->GetComponentInParent<platform::Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  // 600 pixels at scale 2 are 300 canvas units, or 18 drag units. RowHeight divides by the same
  // scale, so the two can be subtracted.
  return DragUnits(screen.y / scale);
}

float StableMember::RowHeight() const {
  const platform::Canvas* canvas = GetGameObject()->GetComponentInParent<platform::Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  const platform::RectTransform* rt = platform::RectTransform::Of(GetGameObject());
  return rt ? DragUnits(rt->Position().y / scale) : 0;
}

void StableMember::OnBeginDrag(platform::PointerEventData&) {
  // Stored before the lock test because OnDrag and OnEndDrag test this index too: a drag begun on
  // a locked slot is ignored there as well.
  initialIndex = Position();
  const UIStables* editor = stables.Get();
  if (!editor || editor->IndexLocked(initialIndex)) return;
  StopPulse();
  pulse_ = platform::Tweens::Scale(platform::RectTransform::Of(GetGameObject()), PULSE_SCALE, PULSE_TIME)
               .SetEase(platform::Ease::LINEAR)
               .SetLoops(-1, platform::LoopType::YOYO)
               .SetTarget(GetGameObject());
  pulsing_ = true;
}

void StableMember::OnDrag(platform::PointerEventData& data) {
  UIStables* editor = stables.Get();
  if (!editor || editor->IndexLocked(initialIndex)) return;
  const int32_t d = DragStep(RowHeight(), PointerHeight(data.position));
  if (d == 0) return;
  const int32_t position = Position();
  const int32_t target = std::clamp(position + d, 0, UIStables::SLOTS - 1);
  if (target == position || editor->IndexLocked(target)) return;
  editor->ChangeIndex(position, target);
}

void StableMember::OnEndDrag(platform::PointerEventData&) {
  UIStables* editor = stables.Get();
  if (!editor || editor->IndexLocked(initialIndex)) return;
  StopPulse();
  // A killed tween leaves the scale wherever it stood between 1 and 1.1.
  if (platform::RectTransform* rt = platform::RectTransform::Of(GetGameObject())) rt->SetLocalScale({1, 1, 1});
  editor->EndChangeIndex(initialIndex, Position());
}

void StableMember::StopPulse() {
  // The pulse loops without end, so it has to be killed; the flag makes a second call do nothing.
  if (pulsing_) pulse_.Kill();
  pulsing_ = false;
}

}  // namespace tuvex
