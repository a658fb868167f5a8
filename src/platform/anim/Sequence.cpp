/*
 * Places tweens, gaps and callbacks on a sequence's time line. A Sequence is only a handle: each
 * call locks the manager, looks up its slot and generation, and works on the record found there.
 * With a stale handle nothing happens, and the call still returns itself so that chains keep
 * working.
 */
#include "platform/anim/Sequence.h"

#include <cmath>

#include "platform/anim/TweenManager.h"

namespace platform {
namespace {

// Negative, NaN and infinite times become 0, so one bad value cannot spoil the positions computed
// from it.
double Seconds(double s) { return s > 0 && std::isfinite(s) ? s : 0; }

}  // namespace

Sequence Sequence::Create() { return TweenManager::Current().CreateSequence(); }

Sequence& Sequence::Append(Tween tween) {
  if (auto m = manager_.lock()) {
    auto* s = m->Find(slot_, generation_);
    // The element stores only a slot number, which has meaning within one manager, so a tween from
    // another is ignored.
    if (s && tween.manager_.lock() == m && m->Find(tween.slot_, tween.generation_)) {
      m->AddElement(slot_, TweenManager::Element{static_cast<int>(tween.slot_), s->duration, nullptr}, "tweens");
    }
  }
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (auto m = manager_.lock()) {
    auto* s = m->Find(slot_, generation_);
    if (s && tween.manager_.lock() == m && m->Find(tween.slot_, tween.generation_)) {
      m->AddElement(slot_, TweenManager::Element{static_cast<int>(tween.slot_), s->lastStart, nullptr}, "tweens");
    }
  }
  return *this;
}

Sequence& Sequence::Insert(double at, Tween tween) {
  if (auto m = manager_.lock()) {
    auto* s = m->Find(slot_, generation_);
    if (s && tween.manager_.lock() == m && m->Find(tween.slot_, tween.generation_)) {
      m->AddElement(slot_, TweenManager::Element{static_cast<int>(tween.slot_), Seconds(at), nullptr}, "tweens");
    }
  }
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  if (auto m = manager_.lock()) {
    auto* s = m->Find(slot_, generation_);
    // The length is fixed once the sequence has started. lastStart stays put: with duration 2 and
    // lastStart 0, an interval of 1 makes Append start at 3 while Join still starts at 0.
    if (s && !s->killed && !s->started) s->duration += Seconds(seconds);
  }
  return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
  if (auto m = manager_.lock()) {
    auto* s = m->Find(slot_, generation_);
    if (s && !s->killed && !s->started) {
      const double shift = Seconds(seconds);
      // Elements, end and lastStart must move together. Elements at 0 and 2 with duration 3,
      // pushed by 0.5, become 0.5, 2.5 and 3.5.
      for (auto& element : s->elements) element.at += shift;
      s->duration += shift;
      s->lastStart += shift;
    }
  }
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  if (auto m = manager_.lock()) {
    if (auto* s = m->Find(slot_, generation_)) {
      // Slot -1 marks an element that has no tween and carries a callback.
      m->AddElement(slot_, TweenManager::Element{-1, s->duration, std::make_shared<Callback>(std::move(callback))},
                    "callbacks");
    }
  }
  return *this;
}

Sequence& Sequence::InsertCallback(double at, Callback callback) {
  if (auto m = manager_.lock()) {
    if (m->Find(slot_, generation_)) {
      m->AddElement(slot_, TweenManager::Element{-1, Seconds(at), std::make_shared<Callback>(std::move(callback))},
                    "callbacks");
    }
  }
  return *this;
}

}  // namespace platform
