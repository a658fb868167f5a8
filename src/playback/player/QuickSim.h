#pragma once
// The quick view of one segment: a copy of one of the show player's view templates in which the
// participants slide in as still figures (headshots in a battle royal), the winning side pulses,
// the finisher banner or an X-factor flash lands on a loser, the winner's badge shows and the
// losers turn grey; then it hands the segment back. Its steps are delayed calls by name, so the
// viewer's speed control speeds the whole view up.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/show/Segment.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/render/DrawMaterial.h"
#include "playback/ring/FinisherType.h"
#include "playback/ring/XWeapon.h"

namespace platform {
class SpriteRenderer;
class Transform;
class UIImage;
}  // namespace platform

namespace tuvex {

class WCharPrefab;

class QuickSim : public platform::Component {
 public:
  using Kind = Segment::SegmentType;

  static constexpr int FIGURE_ORDER = 501;
  static constexpr int WEAPON_ORDER = 502;
  static constexpr float FIGURE_SCALE = 0.048f;
  static constexpr float RAISED = 300;
  static constexpr float SLIDE = 1000;
  static constexpr float ROYAL_SLIDE = 2000;
  static constexpr float WEAPON_Y = -60;

  QuickSim();
  QuickSim(const QuickSim&) = default;

  // ---- authored on the template ----
  Kind segmentType = Kind::MATCH;
  // The battle royal's winner mark.
  std::string winner;
  platform::Ref<platform::SpriteRenderer> background;
  platform::MaterialKind grayscale = platform::MaterialKind::GRAYSCALE;
  std::vector<platform::Ref<platform::UIImage>> wrestlers;
  std::vector<platform::Ref<platform::UIImage>> winners;

  // ---- the segment shown ----
  int winnerID = 0;
  int winnerIndex = 0;
  std::vector<XWeapon> xWeapons;
  FinisherType finisherType = FinisherType::NONE;
  // Body models drawn in front of, and behind, the other figures of the view.
  std::set<int> front;
  std::set<int> back;

  // Fills the slots with the wrestlers of ids, in order, and starts the view.
  void Setup(int winner, const std::vector<int>& ids, std::vector<XWeapon> _xWeapons, FinisherType _finisherType);
  // A height text ("6'2\"") as feet × 100 + inches, for comparing wrestlers; 0 when unreadable.
  static int GetHeight(std::string_view height);
  int GetHeight(int id) const;

  // The steps of the view, each called by name after its delay.
  void Standout();
  void Finisher();
  void Winner();
  void DDQ();
  void SkipSegment();

  // The figure standing in slot i, or null.
  WCharPrefab* Figure(int i) const;
  // How many slots were filled.
  int Filled() const { return filled_; }
  // The losing side's first slot and the slots of the winning side, as the steps read them.
  std::vector<int> WinningSlots() const;

  std::string TypeName() const override { return "QuickSim"; }

 protected:
  void Awake() override;

 private:
  bool IsRoyal() const { return segmentType == Kind::BATTLE_ROYAL_10 || segmentType == Kind::BATTLE_ROYAL_20; }
  bool IsMultiWay() const { return segmentType == Kind::MATCH3 || segmentType == Kind::MATCH4; }
  bool IsPaired() const;
  int Slots() const { return static_cast<int>(wrestlers.size()); }
  platform::Transform* SlotTransform(int i) const;
  void Animate();
  void SlideBySide(double duration, double stagger);
  void Slide(int i, float from, double duration, double delay);
  void Pulse(int i);
  void Grey(int i);
  void PlayFinisher(platform::Vector3 position);
  void AddWeapon(int i, const XWeapon& weapon);
  void HandWeapons(int second);
  bool IsPinEnding() const;

  int filled_ = 0;
};

}  // namespace tuvex
