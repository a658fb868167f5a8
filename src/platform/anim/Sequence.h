#pragma once
// A tween made of other tweens and callbacks placed on one time line: appended one after
// another, joined to run alongside the last one, or inserted at a time. It loops, yoyos, waits
// and is killed as one tween; what it holds is driven by it and cannot be controlled alone.
#include <string>

#include "platform/anim/Tween.h"

namespace platform {

class Sequence : public Tween {
 public:
  Sequence() = default;
  // A new empty sequence (linear in time unless an ease is set).
  static Sequence Create();

  // A tween that has not started yet; it leaves the running list and plays inside this one.
  Sequence& Append(Tween tween);
  // Alongside the last appended, joined or inserted element.
  Sequence& Join(Tween tween);
  Sequence& Insert(double at, Tween tween);
  Sequence& AppendInterval(double seconds);
  // Pushes everything placed so far later by seconds.
  Sequence& PrependInterval(double seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(double at, Callback callback);

 private:
  friend class TweenManager;
  Sequence(Tween tween) : Tween(std::move(tween)) {}
};

}  // namespace platform
