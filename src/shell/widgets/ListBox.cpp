/*
 * Places one box on the wheel and moves it frame by frame. Init copies the wheel's measured
 * geometry, so MeasureLayout must come first, and a new measurement reaches the box only through
 * another Init. Drags and slides both go through updatePosition. Each box steps its own slide, but
 * the factor and the centring distance come from the wheel they share.
 */
#include "shell/widgets/ListBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UILabel.h"
#include "shell/widgets/ListPositionCtrl.h"

namespace tuvex {

using platform::Vector2;
using platform::Vector3;

void ListBox::Awake() {
  if (!platform::Transform::Of(GetGameObject())) GetGameObject()->AddComponent<platform::RectTransform>();
}

std::string ListBox::Text() const {
  const platform::UILabel* l = label.Get();
  return l ? l->Text() : std::string();
}

void ListBox::Init() {
  ListPositionCtrl* wheel = lpc.Get();
  if (!wheel) return;
  boxMaxPos_ = (wheel->canvasMaxPos_L() * wheel->angularity).XY();
  unitPos_ = wheel->unitPos_L().XY();
  lowerBoundPos_ = wheel->lowerBoundPos_L().XY();
  upperBoundPos_ = wheel->upperBoundPos_L().XY();
  shiftBoundPos_ = wheel->shiftBoundPos_L().XY();
  horizontal_ = wheel->direction == ListPositionCtrl::Direction::HORIZONTAL;
  if (!label.Get()) label = GetGameObject()->GetComponent<platform::UILabel>();
  initialPosition(listBoxID);
}

void ListBox::initialPosition(int index) {
  ListPositionCtrl* wheel = lpc.Get();
  const int n = static_cast<int>(wheel->listBoxes.size());
  platform::Transform* t = platform::Transform::Of(GetGameObject());
  if (wheel->direction == ListPositionCtrl::Direction::HORIZONTAL) {
    t->SetLocalPosition(Arc({unitPos_.x * static_cast<float>(index - n / 2), 0, 0}));
  } else {
    // With 5 boxes, isShow puts index 0 at +2 spacings and index 4 at -2; otherwise index 0 starts
    // at the centre and index 4 at -4, which the wrap-around turns into +1.
    const float y =
        wheel->isShow ? unitPos_.y * static_cast<float>(n / 2 - index) : -unitPos_.y * static_cast<float>(index);
    t->SetLocalPosition(Arc({0, y, 0}));
  }
  // A move by nothing applies the wrap-around.
  updatePosition(Vector3());
}

// The offset is widest at the centre and falls to zero at the upper bound: with 5 boxes the bound
// is 3 spacings, so a box 2 spacings out gets cos 60° = half of it. The zero test avoids a
// division by zero when the wheel has no size.
Vector3 ListBox::Arc(Vector3 p) const {
  constexpr float HALF_PI = std::numbers::pi_v<float> / 2;
  if (horizontal_) {
    p.y = upperBoundPos_.x != 0 ? boxMaxPos_.y * std::cos(p.x / upperBoundPos_.x * HALF_PI) : boxMaxPos_.y;
  } else {
    p.x = upperBoundPos_.y != 0 ? boxMaxPos_.x * std::cos(p.y / upperBoundPos_.y * HALF_PI) : boxMaxPos_.x;
  }
  return p;
}

Vector3 ListBox::Wrap(Vector3 p) const {
  const int axis = horizontal_ ? 0 : 1;
  const float lower = horizontal_ ? lowerBoundPos_.x : lowerBoundPos_.y;
  const float upper = horizontal_ ? upperBoundPos_.x : upperBoundPos_.y;
  const float shift = horizontal_ ? shiftBoundPos_.x : shiftBoundPos_.y;
  const float unit = horizontal_ ? unitPos_.x : unitPos_.y;
  // One cycle is as many spacings as there are boxes: with 5, 3 + 3 - 1 = 5, so a box passing -2.7
  // spacings re-enters near +2.3. At most one cycle is applied per call.
  const float cycle = upper - lower - unit;
  if (p[axis] < lower + shift) {
    p[axis] += cycle;
  } else if (p[axis] > upper - shift) {
    p[axis] -= cycle;
  } else {
    return p;
  }
  return Arc(p);
}

void ListBox::updatePosition(Vector3 distance) {
  if (!lpc.Get()) return;
  platform::Transform* t = platform::Transform::Of(GetGameObject());
  Vector3 p = t->LocalPosition();
  if (horizontal_) {
    p.x += distance.x;
  } else {
    p.y += distance.y;
  }
  // Only the axis moves; the arc follows and the wrap-around applies; one write.
  t->SetLocalPosition(Wrap(Arc(p)));
}

float ListBox::SlideFactor() const {
  const ListPositionCtrl* wheel = lpc.Get();
  return std::clamp(wheel ? wheel->slidingFactor : 0.0f, 0.0f, 1.0f);
}

void ListBox::setSlidingDistance(Vector3 distance, int frames) {
  keepSliding_ = true;
  slidingFramesLeft_ = frames;
  slidingDistanceLeft_ = distance;
  // The first step is fixed here from the wheel's current factor, so callers set the factor
  // beforehand.
  slidingDistance_ = distance * SlideFactor();
}

void ListBox::unitMove(int k) {
  ListPositionCtrl* wheel = lpc.Get();
  if (!wheel) return;
  Vector3 d;
  if (horizontal_) {
    d.x = unitPos_.x * static_cast<float>(k);
  } else {
    d.y = unitPos_.y * static_cast<float>(k);
  }
  setSlidingDistance(d, wheel->slidingFrames);
}

void ListBox::StepSlide() {
  if (!keepSliding_) return;
  ListPositionCtrl* wheel = lpc.Get();
  if (!wheel) return;
  --slidingFramesLeft_;
  // A distance of 100 at factor 0.2 moves 20, then 16, then 12.8; the last frame takes no such
  // step and settles the remainder below.
  if (slidingFramesLeft_ > 0) {
    updatePosition(slidingDistance_);
    slidingDistanceLeft_ -= slidingDistance_;
    slidingDistance_ = slidingDistanceLeft_ * SlideFactor();
    return;
  }
  keepSliding_ = false;
  if (!needToAlignToCenter_) {
    // A centring wheel lands exactly; any other drops the rest.
    if (wheel->alignToCenter) updatePosition(slidingDistanceLeft_);
    slidingDistanceLeft_ = Vector3();
    return;
  }
  // One box speaks for all, so a fling reports its selection once.
  if (listBoxID == static_cast<int>(wheel->listBoxes.size()) - 1) wheel->InvokeSelection();
  wheel->slidingFactor = ListPositionCtrl::CENTRE_FACTOR;
  wheel->slidingFrames = ListPositionCtrl::CENTRE_FRAMES;
  // Replaces the fling's remainder. Clearing the flag afterwards lets this slide end in the branch
  // above instead of starting another centring.
  setSlidingDistance(wheel->findDeltaPositionToCenter(), ListPositionCtrl::CENTRE_FRAMES);
  needToAlignToCenter_ = false;
}

}  // namespace tuvex
