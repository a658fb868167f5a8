#pragma once
// The referee in the ring: while a match runs he walks to and fro near the move being played and
// breathes where he stands; at the moments the playback picks he takes one of his five poses (a
// bump, a shake, the pin count, the disqualification signal, his normal stance). He decides
// nothing. His walk is the tween on his transform.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {
class Animator;
class AnimatorController;
class SpriteRenderer;
}  // namespace platform

namespace tuvex {

class Referee : public platform::Component {
 public:
  static constexpr float SCALE = 0.36f;
  static constexpr float BREATH_SCALE = 0.355f;
  static constexpr double BREATH = 0.4;
  // Units a second he walks.
  static constexpr float PACE = 3;
  static constexpr int REACH = 6;
  static constexpr int BOUND = 12;

  Referee() = default;
  Referee(const Referee&) = default;

  platform::Ref<platform::SpriteRenderer> referee;
  platform::Ref<platform::Animator> animator;

  // His five poses, as the scene gives them to his animator.
  static std::shared_ptr<const platform::AnimatorController> Poses();

  void DoMove();
  void Bump();
  void Shake();
  void Countdown();
  void DQ();
  void Clear();

  std::string TypeName() const override { return "Referee"; }

 protected:
  void Awake() override;

 private:
  void SetUp();
  void StopAndPlay(const char* pose);
};

}  // namespace tuvex
