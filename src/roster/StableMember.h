#pragma once
// One member row of the stables editor: its fixed slot, the label, the remove button and the
// row's button, which opens the slot. A row is dragged up or down to reorder the team: it pulses
// while held and swaps places with the rows it passes; the editor moves the members as it ends.
#include <cstdint>
#include <string>

#include "platform/anim/Tween.h"
#include "platform/engine/Component.h"
#include "platform/engine/EventHandlers.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class UISelector;
class UIStables;

class StableMember : public platform::Component,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler {
 public:
  // Canvas units between two rows' centres; a drag of one row pitch counts as 9 units, the
  // step the drag divides by.
  static constexpr float ROW_PITCH = 150;
  static constexpr float DRAG_UNIT = 9;
  static constexpr float PULSE_SCALE = 1.1f;
  static constexpr double PULSE_TIME = 1;

  StableMember() = default;
  StableMember(const StableMember&) = default;

  int32_t id = 0;
  platform::Ref<platform::UILabel> label;
  platform::Ref<platform::GameObject> cancel;
  platform::Ref<platform::UIButton> wrestler;
  int32_t characterNumber = -1;
  int32_t initialIndex = 0;
  platform::Ref<UIStables> stables;
  platform::Ref<UISelector> selector;

  // The row's button: the picker's slot becomes this row's, then the editor adjusts it.
  void OpenCard();
  // The rows' order among their siblings, which is also their place down the list.
  int32_t Position() const;
  void SetPosition(int32_t index);
  // The rows a drag of that height moves (row height minus pointer height, in drag units),
  // rounded to the nearest whole number, halves to even.
  static int32_t DragStep(float rowHeight, float pointerHeight);
  // A canvas height in drag units.
  static float DragUnits(float canvasUnits) { return canvasUnits * DRAG_UNIT / ROW_PITCH; }
  bool IsPulsing() const { return pulsing_; }

  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnEndDrag(platform::PointerEventData& data) override;

  std::string TypeName() const override { return "StableMember"; }

 private:
  // The height of a screen point in drag units, on the canvas this row is drawn on.
  float PointerHeight(platform::Vector2 screen) const;
  float RowHeight() const;
  void StopPulse();

  platform::Tween pulse_;
  bool pulsing_ = false;
};

}  // namespace tuvex
