#pragma once
// The show player's 29 quick views, made in code as hidden templates that a segment's view is
// copied from: each a world-space canvas over the ring holding its kind's slots (a floor light
// a figure stands on, or a headshot frame in a battle royal), its winner badges, a skit's
// "versus" and, behind a mic spot or skit, its backdrop.
#include <string>

#include "data/show/Segment.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace tuvex {

class ShowPlayer;

class QuickSimTemplates {
 public:
  static constexpr int COUNT = 29;
  // World units per view unit; the ring's banner canvas uses the same, so that the quick
  // banners land where the view's slots stand.
  static constexpr float WORLD_SCALE = 0.1f;
  static constexpr int VIEW_ORDER = 500;
  static constexpr int BACKDROP_ORDER = 499;
  // The height of a figure's slot: the figures stand about twice as tall as in the ring.
  static constexpr float SLOT_HEIGHT = 208;
  // The merch skit's board (the view's second child) and the height its picture is shown at.
  static constexpr int MERCH_TEMPLATE = 27;
  static constexpr float MERCH_HEIGHT = 560;
  // Shows picture on a merch view's board at MERCH_HEIGHT; false when the view has no board.
  static bool ShowMerch(platform::GameObject* view, const std::string& picture);

  // The kind of view a template index stands for.
  static Segment::SegmentType KindOf(int index);
  static int SlotsOf(int index);
  // Builds every template under a hidden holder in world, and the container views are made in.
  static void Build(platform::GameObject* world, ShowPlayer& player);
};

}  // namespace tuvex
