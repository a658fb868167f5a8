#pragma once
// One move played by two ring characters: an authored timeline under "Animations/", copied into
// the ring for each move of a match script and filled with two figures, char1 who does the move
// and char2 it is done to. Its timeline's markers call the effect operations below at their
// moments (shakes, thuds, hits, ropes, draw order, the finisher); it tells its subscribers when
// it starts and when its timeline stops, and never destroys itself.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/core/Vector3.h"
#include "playback/ring/Direction.h"

namespace platform {
class GameObject;
class SortingGroup;
class TimelinePlayer;
class Transform;
}  // namespace platform

namespace tuvex {

class WCharPrefab;

class WAnimationItem : public platform::Component {
 public:
  // Where a move happens and what it does to the pair's place.
  enum class SequenceType {
    DROP_OUT = 0,
    ATTACK_FROM_RING = 1,
    ATTACK_FROM_CORNER = 2,
    ATTACK_RING = 3,
    ATTACK_OUT = 4,
    BACK_TO_RING = 5,
    SWAP = 6
  };
  // What an item reports as it plays.
  enum class AnimationEvent { PLAY = 0, STOP = 1 };
  using OnWAnimationEventCondition = std::function<void(AnimationEvent)>;

  static constexpr double SPEED = 1.45;
  // The finisher banner never sits lower than this.
  static constexpr float BANNER_FLOOR = -520;

  WAnimationItem() = default;
  WAnimationItem(const WAnimationItem& other);

  platform::Event<AnimationEvent> OnWAnimationEvent;
  SequenceType sequenceType = SequenceType::ATTACK_RING;
  Direction direction = Direction::NONE;
  Direction winner = Direction::LEFT;
  bool isKickout = false;
  bool isSmall = false;
  bool isPin = false;
  bool isJump = false;
  bool startFromFloor = false;
  bool isHeavyMove = false;
  platform::Ref<platform::TimelinePlayer> playableDirector;
  platform::Ref<platform::Transform> char1;
  platform::Ref<platform::Transform> char2;
  platform::Ref<platform::GameObject> char1Temp;
  platform::Ref<platform::GameObject> char2Temp;
  platform::Ref<WCharPrefab> wChar1;
  platform::Ref<WCharPrefab> wChar2;
  platform::Ref<platform::SortingGroup> sortingGroup;
  std::string char1Animation;

  // The moves that draw char2 in front, by their exact names.
  static const std::vector<std::string>& Char2InFront();
  // The horizontal scale of the item's object: negative when the move is played mirrored.
  float HorizontalScale() const;
  std::string TitleText() const;
  platform::Vector3 DefaultChar1() const { return defaultChar1_; }
  void SetDefaultChar1(platform::Vector3 at) { defaultChar1_ = at; }
  platform::Vector3 DefaultChar2() const { return defaultChar2_; }
  void SetDefaultChar2(platform::Vector3 at) { defaultChar2_ = at; }

  // The two figure templates ("Chars1/<id>"), the facing, and the side outside the ring (NONE
  // for a move in the ring).
  void Init(const platform::GameObject* charPrefab1, const platform::GameObject* charPrefab2, Direction direction,
            Direction outring);
  void UpdateWChars();
  void PlayAnim();

  // index 1 is wChar1, any other wChar2.
  void Idle(int index);
  void StopIdle(int index);
  void Step(int index, float delay);
  void StopStep(int index);
  void PlayBones1(const std::string& anim);
  void PlayBones2(const std::string& anim);
  void PlayReverse1();
  void FlipBoth();

  void Drag();
  void Kickout();
  void Pickup();

  void Sort();
  void SortChars(bool char1ToFront);
  void SortRing(bool enabled);
  void SortRopes(int value);

  void ShakeCamera();
  void ShakeCamera(bool isBoo);
  void MoveCameraOut(bool center);
  void PlayRopes();
  void PlayRopesOposite();
  void DropTable();
  void PlayHit();
  void PlayHit(int index);
  void PlayFinisher();

  // The marker operations by name, for the timelines; registering twice is harmless.
  static void RegisterOperations();

  std::string TypeName() const override { return "WAnimationItem"; }

 private:
  WCharPrefab* Char(int index) const;
  void SetOrders(bool char1InFront);
  void Shake(bool isBoo, bool stopIdles);
  void OnStopped();
  void SetWinner(const std::string& first, const std::string& second);

  platform::Vector3 defaultChar1_;
  platform::Vector3 defaultChar2_;
  platform::EventToken stoppedToken_{};
  bool subscribed_ = false;
};

}  // namespace tuvex
