#include "platform/anim/AnimationPass.h"

#include <algorithm>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/anim/TweenManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

// One pass per live engine; an engine's address can be reused by the next one, so the weak
// pointer (tied to the engine's hook) is what tells a live pass from a stale one.
std::vector<std::pair<const Engine*, std::weak_ptr<AnimationPass>>>& Passes() {
  static std::vector<std::pair<const Engine*, std::weak_ptr<AnimationPass>>> passes;
  return passes;
}

AnimationPass* Lookup(const Engine* engine) {
  auto& passes = Passes();
  std::erase_if(passes, [](const auto& p) { return p.second.expired(); });
  for (auto& [owner, weak] : passes) {
    if (owner == engine) return weak.lock().get();
  }
  return nullptr;
}

}  // namespace

AnimationPass::AnimationPass() : tweens_(std::make_shared<TweenManager>()) {}

AnimationPass::~AnimationPass() = default;

AnimationPass* AnimationPass::TryCurrent() {
  Engine* engine = Engine::TryCurrent();
  return engine ? Lookup(engine) : nullptr;
}

AnimationPass& AnimationPass::Current() {
  Engine& engine = Engine::Current();
  if (AnimationPass* pass = Lookup(&engine)) return *pass;
  auto pass = std::make_shared<AnimationPass>();
  Passes().emplace_back(&engine, pass);
  engine.AddFrameHook(FrameStep::ANIMATION, [pass] { pass->Run(); });
  return *pass;
}

void AnimationPass::AddAnimator(Animator* animator) {
  if (!animator) return;
  for (const auto& a : animators_) {
    if (a.Get() == animator) return;
  }
  animators_.emplace_back(animator);
}

void AnimationPass::RemoveAnimator(Animator* animator) {
  for (auto& a : animators_) {
    if (a.Get() == animator) a = nullptr;
  }
}

void AnimationPass::Run() {
  tweens_->RunPass(DeltaTime(), UnscaledDeltaTime());
  // By index: an animator's evaluation may enable others (they join next pass).
  const std::size_t n = animators_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Animator* animator = animators_[i].Get();
    if (animator && animator->IsActiveAndEnabled()) animator->Evaluate(DeltaTime());
  }
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace platform
