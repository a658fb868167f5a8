#pragma once
// One labelled box of the looping wheel (ListPositionCtrl). It moves along the wheel's axis only,
// bends away from it on the cosine arc, wraps round at the wheel's limits, and plays its slides:
// each frame it covers a fixed fraction of the distance still left.
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {
class UILabel;
}

namespace tuvex {

class ListPositionCtrl;

class ListBox : public platform::Component {
 public:
  ListBox() = default;
  ListBox(const ListBox&) = default;

  platform::Ref<ListPositionCtrl> lpc;
  // The box's text; the label on the box object itself when not set.
  platform::Ref<platform::UILabel> label;
  int listBoxID = 0;
  platform::Ref<ListBox> lastListBox;
  platform::Ref<ListBox> nextListBox;

  // Copies the wheel's geometry and places the box by its position in the list.
  void Init();
  // Moves along the wheel's axis by the distance, then recomputes the arc and wraps around.
  void updatePosition(platform::Vector3 distance);
  // Starts a slide of the distance over the frames.
  void setSlidingDistance(platform::Vector3 distance, int frames);
  // Moves the box by k spacings (negative: the other way) over the wheel's sliding frames.
  void unitMove(int k);

  void keepSliding(bool on) { keepSliding_ = on; }
  void needToAlignToCenter(bool on) { needToAlignToCenter_ = on; }
  bool IsSliding() const { return keepSliding_; }
  platform::Vector3 SlidingDistanceLeft() const { return slidingDistanceLeft_; }
  int SlidingFramesLeft() const { return slidingFramesLeft_; }
  // The label's text ("" without a label).
  std::string Text() const;

  // One frame of the current slide (the per-frame update).
  void StepSlide();

  std::string TypeName() const override { return "ListBox"; }

 protected:
  // A box is a UI element: one made without a rect transform gets one.
  void Awake() override;
  void Update() override { StepSlide(); }

 private:
  void initialPosition(int index);
  // The position with the arc applied, and with the wrap-around applied (arc included).
  platform::Vector3 Arc(platform::Vector3 p) const;
  platform::Vector3 Wrap(platform::Vector3 p) const;
  float SlideFactor() const;

  platform::Vector2 boxMaxPos_;
  platform::Vector2 unitPos_;
  platform::Vector2 lowerBoundPos_;
  platform::Vector2 upperBoundPos_;
  platform::Vector2 shiftBoundPos_;
  platform::Vector3 slidingDistance_;
  platform::Vector3 slidingDistanceLeft_;
  bool keepSliding_ = false;
  int slidingFramesLeft_ = 0;
  bool needToAlignToCenter_ = false;
  // The wheel's axis, copied at Init.
  bool horizontal_ = false;
};

}  // namespace tuvex
