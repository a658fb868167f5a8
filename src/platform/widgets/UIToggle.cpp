#include "platform/widgets/UIToggle.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIToggleGroup.h"

namespace platform {

void UIToggle::SetIsOn(bool on) { Set(on, true); }
void UIToggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void UIToggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  ShowCheckmark();
  // The others go off first, so that handlers see a consistent group.
  if (on && group_) group_->NotifyToggleOn(this);
  if (notify) onValueChanged.Invoke(on);
}

void UIToggle::ShowCheckmark() {
  if (GameObject* mark = checkmark_.Get()) mark->SetActive(isOn_);
}

void UIToggle::SetCheckmark(GameObject* checkmark) {
  checkmark_ = checkmark;
  ShowCheckmark();
}

void UIToggle::SetGroup(UIToggleGroup* group) {
  if (group_.Get() == group) return;
  if (UIToggleGroup* old = group_.Get()) old->Remove(this);
  group_ = group;
  if (group) {
    group->Add(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void UIToggle::OnPointerClick(PointerEventData& data) {
  if (!IsInteractable()) return;
  // A group that needs one toggle on keeps the current one on.
  if (isOn_ && group_ && !group_->AllowSwitchOff()) return;
  SetIsOn(!isOn_);
}

void UIToggle::OnEnable() {
  UISelectable::OnEnable();
  ShowCheckmark();
}

void UIToggle::OnDestroy() {
  if (UIToggleGroup* group = group_.Get()) group->Remove(this);
}

}  // namespace platform
