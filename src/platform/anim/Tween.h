#pragma once
// A handle to one running tween (or sequence): options and callbacks are set through it in a
// chain, and it can pause, restart, complete or kill what it points at. Handles are cheap
// values; once the tween is killed and its pooled slot reused, an old handle reads as inactive
// and every call on it does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Ease.h"

namespace platform {

class Object;
class TweenManager;

enum class LoopType {
  RESTART,  // every loop runs from the start value to the end value
  YOYO,     // loops alternate direction; each direction counts as one loop
};

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  // Options. They are read when the tween starts, so set them in the creating call's chain.
  Tween& SetDelay(double seconds);
  Tween& SetEase(Ease ease);
  // count -1 loops until killed.
  Tween& SetLoops(int count, LoopType type = LoopType::RESTART);
  Tween& SetId(int id);
  Tween& SetId(std::string id);
  // The object whose destruction silently ends the tween and which KillByTarget matches.
  Tween& SetTarget(const Object* target);
  // Runs on unscaled time: on through time scale 0.
  Tween& SetUnscaled(bool unscaled = true);
  // Off: the tween stays alive once complete and can be restarted.
  Tween& SetAutoKill(bool autoKill);

  // Callbacks (null clears one); they may be replaced while the tween runs, even from inside
  // themselves.
  Tween& OnStart(Callback callback);  // once, when the delay has passed
  Tween& OnUpdate(Callback callback);
  Tween& OnStepComplete(Callback callback);  // each loop's end
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);

  // A kill never fires OnComplete unless complete is true (then it completes first).
  void Kill(bool complete = false);
  // Jumps to the end of the last loop and fires OnComplete; nothing for infinite loops.
  void Complete();
  // Back to the start value, playing again; includeDelay waits out the delay once more.
  void Restart(bool includeDelay = true);
  void Pause();
  void Play();

  // Not killed (a completed tween with auto-kill off is still active).
  bool IsActive() const;
  // Active, not paused and not yet complete (the delay counts as playing).
  bool IsPlaying() const;
  bool IsComplete() const;
  // How far through the current loop, 0..1, running 1 to 0 on the backward loops of a yoyo.
  double ElapsedDirectionalFraction() const;
  int CompletedLoops() const;
  // One loop's length in seconds (a sequence's is the span of what it holds).
  double Duration() const;

  explicit operator bool() const { return IsActive(); }

 protected:
  friend class TweenManager;
  friend class Sequence;

  Tween(std::weak_ptr<TweenManager> manager, uint32_t slot, uint32_t generation)
      : manager_(std::move(manager)), slot_(slot), generation_(generation) {}

  std::weak_ptr<TweenManager> manager_;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace platform
