/*
 * Measures the wheel, binds its boxes and turns pointer input into their movement. Update reads
 * the pointer: a press inside the wheel stops the boxes, holding drags them all by the same
 * amount, and a release becomes a one-box advance or a fling. The wheel hands out distances; the
 * boxes play the slides in their own updates and come back for the centring distance and the
 * selection report. slidingFrames and slidingFactor are shared state that the press, the tap and
 * the centring overwrite, so they must be set before a slide starts.
 */
#include "shell/widgets/ListPositionCtrl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/session/TutorialState.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIOutline.h"
#include "shell/widgets/ListBox.h"

namespace tuvex {

using platform::Color;
using platform::Vector3;

namespace {

// Compared with a squared distance, so a single channel may be off by just under 0.00001.
constexpr float SAME_COLOR = 1e-10f;

bool IsOpaqueWhite(const Color& c) {
  const float d = (c.r - 1) * (c.r - 1) + (c.g - 1) * (c.g - 1) + (c.b - 1) * (c.b - 1) + (c.a - 1) * (c.a - 1);
  return d < SAME_COLOR;
}

}  // namespace

void ListPositionCtrl::OnEnable() { MeasureLayout(); }

void ListPositionCtrl::MeasureLayout() {
  platform::GameObject* object = GetGameObject();
  // The canvas above the wheel (its own object's, when the wheel is one).
  parentCanvas_ = platform::Canvas::Of(object);
  auto* rect = platform::RectTransform::Of(object);
  const platform::Vector2 size = rect ? rect->Size() : platform::Vector2{};
  canvasMaxPos_ = Vector3(size.x / 2, size.y / 2, 0);
  // A wheel 400 high has a half-height of 200; with divideFactor 2 its boxes stand 100 apart.
  unitPos_ = canvasMaxPos_ / divideFactor;
  const int n = static_cast<int>(listBoxes.size());
  lowerBoundPos_ = unitPos_ * static_cast<float>(-(n / 2) - 1);
  upperBoundPos_ = unitPos_ * static_cast<float>(n / 2 + 1);
  shiftBoundPos_ = unitPos_ * 0.3f;
  // An even count narrows each bound by half a spacing: 4 boxes go from ±3 to ±2.5, so the span
  // less one spacing still equals the number of boxes.
  if (n % 2 == 0) {
    lowerBoundPos_ += unitPos_ * 0.5f;
    upperBoundPos_ -= unitPos_ * 0.5f;
  }
  // The input runs in the wheel's own per-frame update: measuring again never adds a second
  // reader of the pointer.
}

void ListPositionCtrl::InitBoxes() {
  const int n = static_cast<int>(listBoxes.size());
  for (int i = 0; i < n; ++i) {
    ListBox* box = listBoxes[i].Get();
    if (!box) continue;
    if (!box->GetGameObject()->ActiveSelf()) box->GetGameObject()->SetActive(true);
    // Init returns at once without lpc and places the box by listBoxID, so both are set before it.
    box->lpc = this;
    box->listBoxID = i;
    // The neighbours form a ring; a single box is its own neighbour on both sides.
    box->lastListBox = listBoxes[i == 0 ? n - 1 : i - 1];
    box->nextListBox = listBoxes[i == n - 1 ? 0 : i + 1];
    box->Init();
  }
}

bool ListPositionCtrl::IsInit() const { return GetGameObject()->ActiveInHierarchy() && parentCanvas_.Get() != nullptr; }

void ListPositionCtrl::InvokeSelection() {
  if (OnSelected.Count() == 0) return;
  OnSelected.Invoke(GetClosest());
}

ListBox* ListPositionCtrl::ClosestAfterSlides() const {
  ListBox* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& ref : listBoxes) {
    ListBox* box = ref.Get();
    if (!box) continue;
    // Where the box will be once its slide completes.
    Vector3 at = platform::Transform::Of(box->GetGameObject())->LocalPosition();
    // Counting the pending slide lets a tap report the arriving box before it has moved.
    if (box->IsSliding()) at += box->SlidingDistanceLeft();
    // This is the full length, arc offset included; NearestToCenter measures along the axis alone.
    const float d = at.Length();
    if (d < bestDistance) {
      bestDistance = d;
      best = box;
    }
  }
  return best;
}

ListBox* ListPositionCtrl::NearestToCenter() const {
  ListBox* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  const int axis = Axis();
  for (const auto& ref : listBoxes) {
    ListBox* box = ref.Get();
    if (!box) continue;
    const float d = std::fabs(platform::Transform::Of(box->GetGameObject())->LocalPosition()[axis]);
    if (d < bestDistance) {
      bestDistance = d;
      best = box;
    }
  }
  return best;
}

std::string ListPositionCtrl::GetClosest() const {
  ListBox* box = ClosestAfterSlides();
  return box ? box->Text() : std::string();
}

Color ListPositionCtrl::OutlineFor(Color c) {
  struct Row {
    float r, g, b;
    Color outline;
  };
  // The first row whose three limits c stays under wins.
  static constexpr Row ROWS[] = {
      {0.01f, 0.01f, 0.01f, {0.49f, 0.49f, 0.49f, 0.5f}},   {0.34f, 0.14f, 0.71f, {0.169f, 0.031f, 0.416f, 0.5f}},
      {0.01f, 0.5f, 0.04f, {0.035f, 0.234f, 0.047f, 0.5f}}, {0.48f, 0.34f, 0.29f, {0.274f, 0.114f, 0.059f, 0.5f}},
      {0.38f, 0.5f, 0.55f, {0.176f, 0.29f, 0.345f, 0.5f}},
  };
  // Order matters: black fits under every row and takes the first, while (0, 0.4, 0.03) fails two
  // rows and takes the third.
  for (const Row& row : ROWS) {
    if (c.r < row.r && c.g < row.g && c.b < row.b) return row.outline;
  }
  return {0, 0, 0, 0.5f};
}

void ListPositionCtrl::ColorClosest(Color color) {
  ListBox* middle = ClosestAfterSlides();
  for (const auto& ref : listBoxes) {
    ListBox* box = ref.Get();
    platform::UILabel* label = box ? box->label.Get() : nullptr;
    if (label && !IsOpaqueWhite(label->GetColor())) label->SetColor(Color::White());
  }
  platform::UILabel* label = middle ? middle->label.Get() : nullptr;
  if (!label) return;
  label->SetColor(color);
  if (auto* outline = label->GetGameObject()->GetComponent<platform::UIOutline>())
    outline->SetEffectColor(OutlineFor(color));
}

void ListPositionCtrl::nextContent() { unitMove(1); }
void ListPositionCtrl::lastContent() { unitMove(-1); }
void ListPositionCtrl::moveContent(int count) { unitMove(count); }

void ListPositionCtrl::unitMove(int count) {
  for (const auto& ref : listBoxes) {
    if (ListBox* box = ref.Get()) box->unitMove(count);
  }
}

// The first box to ask measures and the rest get the same value, which keeps their spacing: a
// nearest box at -30 gives +30 to all. The value holds until setSlidingEffect clears the flag.
Vector3 ListPositionCtrl::findDeltaPositionToCenter() {
  if (!alignToCenterDistanceSet_) {
    alignToCenterDistance_ = Vector3();
    if (ListBox* box = NearestToCenter()) {
      alignToCenterDistance_[Axis()] = -platform::Transform::Of(box->GetGameObject())->LocalPosition()[Axis()];
    }
    alignToCenterDistanceSet_ = true;
  }
  return alignToCenterDistance_;
}

Vector3 ListPositionCtrl::PointerInCanvas() const {
  const platform::Canvas* canvas = parentCanvas_.Get();
  const float scale = canvas ? canvas->RootCanvas()->ScaleFactor() : 1;
  const platform::Vector2 p = platform::Input::PointerPosition();
  // Screen pixels become canvas units: a travel of 200 pixels at scale 2 counts as 100.
  return Vector3(p.x / scale, p.y / scale, 0);
}

void ListPositionCtrl::Update() { storeMousePosition(); }

void ListPositionCtrl::storeMousePosition() {
  if (TutorialState::IsRunning()) return;
  const bool down = platform::Input::PointerDown();
  const bool up = platform::Input::PointerUp();
  const bool held = platform::Input::PointerHeld();
  // The pointer's samples of one frame arrive together: a touchpad tap brings its press and its
  // release in the same frame, and a quick second touch can end one press and begin the next.
  if (down && up && held) {
    // The release belongs to the earlier press and must come first, since OnPress overwrites the
    // start position, the frame count and isWithinRect.
    OnRelease();
    OnPress();
    return;
  }
  if (down) {
    OnPress();
  } else if (held) {
    OnHeld();
  }
  // When press and release share a frame with nothing held, this follows OnPress and finds no
  // travel, which makes a tap.
  if (up) OnRelease();
}

void ListPositionCtrl::OnPress() {
  const auto* rect = platform::RectTransform::Of(GetGameObject());
  isWithinRect = rect && listBoxes.size() > 1 &&
                 platform::RectTransformUtility::RectContainsScreenPoint(rect, platform::Input::PointerPosition());
  slidingFrames = PRESS_FRAMES;
  slidingFactor = PRESS_FACTOR;
  lastInputPos_ = startInputPos_ = PointerInCanvas();
  numofSlideFrames_ = 0;
  if (!isWithinRect) return;
  for (const auto& ref : listBoxes) {
    if (ListBox* box = ref.Get()) box->keepSliding(false);
  }
}

void ListPositionCtrl::OnHeld() {
  if (!isWithinRect) return;
  currentInputPos_ = PointerInCanvas();
  deltaInputPos_ = currentInputPos_ - lastInputPos_;
  for (const auto& ref : listBoxes) {
    if (ListBox* box = ref.Get()) box->updatePosition(deltaInputPos_);
  }
  lastInputPos_ = currentInputPos_;
  ++numofSlideFrames_;
}

void ListPositionCtrl::OnRelease() {
  if (!isWithinRect) return;
  // The vertical travel decides, whatever the wheel's axis.
  if (std::fabs(lastInputPos_.y - startInputPos_.y) < TAP_TRAVEL) {
    // Factor 1 covers the whole spacing in the slide's first frame.
    slidingFactor = TAP_FACTOR;
    slidingFrames = TAP_FRAMES;
    nextContent();
    InvokeSelection();
  } else {
    setSlidingEffect();
  }
}

bool ListPositionCtrl::isFastSliding(int frames, Vector3 distance) const {
  if (frames > FAST_FLING_MAX_FRAMES) return false;
  const int axis = Axis();
  // The travel must exceed a third of the wheel's length: over 133 units on a wheel of 400.
  return std::fabs(distance[axis]) > canvasMaxPos_[axis] * 2 / 3;
}

void ListPositionCtrl::setSlidingEffect() {
  const bool fast = isFastSliding(numofSlideFrames_, lastInputPos_ - startInputPos_);
  // d is the length of the whole slide, taken from the last dragged frame: 12 units there give 12,
  // or 60 after a fast fling.
  const Vector3 d = fast ? deltaInputPos_ * 5.0f : deltaInputPos_;
  if (alignToCenter) {
    // From the 35 frames set at the press this gives 17 when fast and 8 when slow; without
    // centring it is 70 and 35.
    const int frames = fast ? slidingFrames / 2 : slidingFrames / 4;
    // Makes the coming centring slide measure its distance afresh.
    alignToCenterDistanceSet_ = false;
    for (const auto& ref : listBoxes) {
      ListBox* box = ref.Get();
      if (!box) continue;
      box->setSlidingDistance(d, frames);
      box->needToAlignToCenter(true);
    }
  } else {
    const int frames = fast ? slidingFrames * 2 : slidingFrames;
    for (const auto& ref : listBoxes) {
      if (ListBox* box = ref.Get()) box->setSlidingDistance(d, frames);
    }
  }
}

}  // namespace tuvex
