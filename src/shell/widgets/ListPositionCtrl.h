#pragma once
// The looping wheel of labelled boxes (ListBox) that the collection, stables and draft screens
// scroll through: boxes leaving one end re-enter at the other, and they bend away from the axis
// of motion on a cosine arc. The player drags or flings it; a tap advances it by one box. With
// centring on, it always comes to rest with one box exactly in the middle, and it reports the
// label of that box through OnSelected.
//
// Screens: subscribe to OnSelected, call MeasureLayout, fill the labels, call InitBoxes when
// IsInit, optionally moveContent to bring an entry to the middle, and ColorClosest in the
// selection handler.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

namespace tuvex {

class ListBox;

class ListPositionCtrl : public platform::Component {
 public:
  enum class Direction { VERTICAL = 0, HORIZONTAL = 1 };
  // A handler taking the label text of the selected box.
  using EventSelectHandler = std::function<void(const std::string&)>;

  // Slide lengths and factors the wheel sets on itself: at each press, for a tap and for the
  // centring slide after a fling.
  static constexpr int PRESS_FRAMES = 35;
  static constexpr float PRESS_FACTOR = 0.2f;
  static constexpr int TAP_FRAMES = 4;
  static constexpr float TAP_FACTOR = 1;
  static constexpr int CENTRE_FRAMES = 4;
  static constexpr float CENTRE_FACTOR = 0.8f;
  // A release whose vertical travel stays under this many canvas units is a tap.
  static constexpr float TAP_TRAVEL = 5;
  // A drag held longer than this many frames is never a fast fling.
  static constexpr int FAST_FLING_MAX_FRAMES = 14;

  ListPositionCtrl() = default;
  ListPositionCtrl(const ListPositionCtrl&) = default;

  // ---- authored ----
  platform::Event<const std::string&> OnSelected;
  bool alignToCenter = false;
  std::vector<platform::Ref<ListBox>> listBoxes;
  Direction direction = Direction::VERTICAL;
  float divideFactor = 2;
  int slidingFrames = PRESS_FRAMES;
  float slidingFactor = PRESS_FACTOR;
  float angularity = 0.3f;
  bool isShow = false;

  // ---- working state, exposed read-only to the boxes ----
  platform::Vector3 canvasMaxPos_L() const { return canvasMaxPos_; }
  platform::Vector3 unitPos_L() const { return unitPos_; }
  platform::Vector3 lowerBoundPos_L() const { return lowerBoundPos_; }
  platform::Vector3 upperBoundPos_L() const { return upperBoundPos_; }
  platform::Vector3 shiftBoundPos_L() const { return shiftBoundPos_; }
  // The current press began inside the wheel and the wheel has more than one box.
  bool isWithinRect = false;

  // Computes the geometry from the wheel's rectangle and the number of boxes.
  void MeasureLayout();
  // Binds and places every box.
  void InitBoxes();
  // The object is active and MeasureLayout found the containing canvas.
  bool IsInit() const;
  // OnSelected with GetClosest(); nothing when nobody listens.
  void InvokeSelection();
  // The label text of the box that is, or will be once its slide completes, in the middle; ""
  // with no boxes.
  std::string GetClosest() const;
  // Colours the middle box's label (and its outline, from the table) and every other label white.
  void ColorClosest(platform::Color color);
  // The outline colour ColorClosest gives the middle label for a label colour.
  static platform::Color OutlineFor(platform::Color color);

  void nextContent();
  void lastContent();
  void moveContent(int count);
  // The distance that centres the box nearest the middle, shared by every box of one centring
  // slide (computed by the first box that asks).
  platform::Vector3 findDeltaPositionToCenter();
  // The box nearest the middle now (first in list order on a tie), or null.
  ListBox* NearestToCenter() const;

  std::string TypeName() const override { return "ListPositionCtrl"; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  friend class ListBox;
  void storeMousePosition();
  void OnPress();
  void OnHeld();
  void OnRelease();
  void setSlidingEffect();
  bool isFastSliding(int frames, platform::Vector3 distance) const;
  void unitMove(int count);
  // The pointer in canvas units.
  platform::Vector3 PointerInCanvas() const;
  // The box in the middle once every slide completes, or null.
  ListBox* ClosestAfterSlides() const;
  int Axis() const { return direction == Direction::VERTICAL ? 1 : 0; }

  platform::Ref<platform::Canvas> parentCanvas_;
  platform::Vector3 canvasMaxPos_;
  platform::Vector3 unitPos_;
  platform::Vector3 lowerBoundPos_;
  platform::Vector3 upperBoundPos_;
  platform::Vector3 shiftBoundPos_;
  platform::Vector3 startInputPos_;
  platform::Vector3 lastInputPos_;
  platform::Vector3 currentInputPos_;
  platform::Vector3 deltaInputPos_;
  int numofSlideFrames_ = 0;
  bool alignToCenterDistanceSet_ = false;
  platform::Vector3 alignToCenterDistance_;
};

}  // namespace tuvex
