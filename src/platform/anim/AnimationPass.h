#pragma once
// The frame loop's animation step for one engine: tweens first, then animators, each frame in
// that order. It is made on first use and hooks itself into the engine; the engine's hook owns
// it, so it goes away with the engine and a later engine gets a fresh one.
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"

namespace platform {

class Animator;
class Engine;
class TweenManager;

class AnimationPass {
 public:
  // The current engine's pass, made (and hooked in) on first use.
  static AnimationPass& Current();
  // Null when the current engine has none yet (or there is no engine).
  static AnimationPass* TryCurrent();

  TweenManager& Tweens() { return *tweens_; }

  // Enabled animators on active objects are evaluated each pass, in the order they joined.
  void AddAnimator(Animator* animator);
  void RemoveAnimator(Animator* animator);

  void Run();

  AnimationPass();
  ~AnimationPass();

 private:
  std::shared_ptr<TweenManager> tweens_;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace platform
