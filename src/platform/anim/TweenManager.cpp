/*
 * Owns the pool of tweens and sequences and moves them once per RunPass. New entries wait in
 * pending_, join active_ at the next pass, and go through AdvanceTop, Goto and Render down to the
 * setter; a sequence's Render moves its children through Goto again. Callbacks may kill, complete
 * or restart the tween being driven, so guard_ records its slot, generation and epoch, and a false
 * return means that the move was interrupted and must unwind. Killing only marks entries; Sweep
 * frees their slots at the end of a pass, so references held further up the stack stay valid.
 */
#include "platform/anim/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/AnimationPass.h"
#include "platform/core/Log.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/Object.h"

namespace platform {
namespace {

// Frame deltas of 1/30 do not add up to round seconds exactly; ends allow for that.
constexpr double END_SLACK = 1e-6;
// A huge delta over a tiny endless loop would otherwise fire its step callback without end.
constexpr int MAX_STEPS_PER_MOVE = 10000;
// Stands for the length of an endless tween: no finite time reaches it, so such a tween is never
// done.
constexpr double FOREVER = std::numeric_limits<double>::infinity();

double Sanitized(double seconds) { return seconds > 0 && std::isfinite(seconds) ? seconds : 0; }

}  // namespace

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() { return AnimationPass::Current().Tweens(); }

// ---- pool ----

uint32_t TweenManager::Allocate() {
  // Entries are held by pointer, so an Entry reference survives the growth of entries_ when a
  // callback creates a tween.
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(entries_.size());
    entries_.push_back(std::make_unique<Entry>());
  }
  entries_[slot]->inUse = true;
  return slot;
}

// The raised generation outlives the reset and makes old handles to this slot fail in Find.
void TweenManager::Release(uint32_t slot) {
  Entry& e = *entries_[slot];
  const uint32_t generation = e.generation + 1;
  // Moved out first: a captured value's destructor must not see a half-reset slot.
  Entry old = std::move(e);
  e = Entry{};
  e.generation = generation;
  free_.push_back(slot);
}

TweenManager::Entry* TweenManager::Find(uint32_t slot, uint32_t generation) {
  if (slot >= entries_.size()) return nullptr;
  Entry* e = entries_[slot].get();
  return e->inUse && e->generation == generation ? e : nullptr;
}

const TweenManager::Entry* TweenManager::Find(uint32_t slot, uint32_t generation) const {
  return const_cast<TweenManager*>(this)->Find(slot, generation);
}

// weak_from_this gives a usable handle only while a shared_ptr owns the manager.
Tween TweenManager::Handle(uint32_t slot) { return Tween(weak_from_this(), slot, entries_[slot]->generation); }

// The tween does not move before the next pass, which leaves the creating call's chain time to set
// its options. A negative, infinite or NaN duration becomes 0.
Tween TweenManager::Create(double duration, Capture capture, Apply apply, const Object* target) {
  const uint32_t slot = Allocate();
  Entry& e = *entries_[slot];
  e.duration = Sanitized(duration);
  e.capture = std::move(capture);
  e.apply = std::move(apply);
  if (target) e.target = target->Token();
  pending_.push_back(slot);
  return Handle(slot);
}

Sequence TweenManager::CreateSequence() {
  const uint32_t slot = Allocate();
  Entry& e = *entries_[slot];
  e.isSequence = true;
  // The ease of a sequence bends the time of all it holds, so it starts out linear.
  e.ease = Ease::LINEAR;
  pending_.push_back(slot);
  return Sequence(Handle(slot));
}

// A nested tween leaves the lists without being released, because its sequence drives it and owns
// its slot. When a killed sequence is dropped, releaseTree frees its children first, at any depth.
void TweenManager::Sweep() {
  std::function<void(uint32_t)> releaseTree = [&](uint32_t slot) {
    for (const Element& element : entries_[slot]->elements) {
      if (element.slot >= 0) releaseTree(static_cast<uint32_t>(element.slot));
    }
    Release(slot);
  };
  auto drop = [&](uint32_t slot) {
    Entry& e = *entries_[slot];
    if (!e.inUse || e.nested) return true;
    if (e.killed) {
      releaseTree(slot);
      return true;
    }
    return false;
  };
  std::erase_if(active_, drop);
  std::erase_if(pending_, drop);
}

// ---- the pass ----

void TweenManager::RunPass(double scaledDelta, double unscaledDelta) {
  inPass_ = true;
  active_.insert(active_.end(), pending_.begin(), pending_.end());
  pending_.clear();
  // Tweens made from callbacks go to pending_ and first move next pass.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const uint32_t slot = active_[i];
    Entry& e = *entries_[slot];
    // Nested tweens may still be listed until the next Sweep; moving them here as well would drive
    // them twice.
    if (!e.inUse || e.killed || e.nested) continue;
    AdvanceTop(slot, e.unscaled ? unscaledDelta : scaledDelta);
  }
  guard_ = Guard{};
  inPass_ = false;
  Sweep();
}

// A dead target ends the tween without OnKill. A tween that completes in this move is killed here
// if autoKill is set, but not when a handler restarted it: the restart makes Goto return false
// first.
void TweenManager::AdvanceTop(uint32_t slot, double delta) {
  Entry& e = *entries_[slot];
  if (e.paused || e.complete) return;
  if (!TargetAlive(e)) {
    KillSilently(slot);
    return;
  }
  // Time scale 0 freezes scaled tweens outright, zero-length ones included.
  if (!(delta > 0)) return;
  guard_ = Guard{static_cast<int>(slot), e.generation, e.epoch};
  e.position += delta;
  if (!Goto(slot, e.position, false)) return;
  if (e.complete && e.autoKill && !e.killed) KillTop(slot, false);
}

// The guard names the top-level tween, so a child's callback that kills the whole sequence is
// noticed at each depth. The epoch catches a restart or completion, which leaves slot and
// generation unchanged. A negative slot means nothing is being driven.
bool TweenManager::Interrupted() const {
  if (guard_.slot < 0) return false;
  const Entry& g = *entries_[static_cast<uint32_t>(guard_.slot)];
  return !g.inUse || g.generation != guard_.generation || g.killed || g.epoch != guard_.epoch;
}

bool TweenManager::TargetAlive(const Entry& e) const { return !e.target || e.target->target != nullptr; }

double TweenManager::LoopDuration(const Entry& e) const { return e.duration; }

// The delay is waited out once, not per loop: delay 0.5 with 3 loops of 2 seconds gives 6.5.
double TweenManager::FullDuration(const Entry& e) const {
  if (e.loops < 0) return FOREVER;
  return e.delay + e.duration * e.loops;
}

// Returns whether the caller may go on, also when there is no callback to run.
bool TweenManager::Fire(const SharedCallback& callback, const Entry& e) {
  if (callback && *callback) {
    // Held here: the callback may replace or clear itself while it runs.
    SharedCallback hold = callback;
    const Object* where = e.target ? e.target->target : nullptr;
    ErrorBoundary::Run("tween callback", where, [&] { (*hold)(); });
  }
  return !Interrupted();
}

// A setter that throws kills its own tween. If that is a child, the guard on the sequence still
// holds, so true is returned and the rest of the sequence plays on.
bool TweenManager::ApplyValue(uint32_t slot, double eased) {
  Entry& e = *entries_[slot];
  if (!e.apply) return !Interrupted();
  if (!TargetAlive(e)) {
    KillSilently(slot);
    return !Interrupted();
  }
  try {
    e.apply(eased);
  } catch (const std::exception& ex) {
    ErrorBoundary::Report("tween setter", e.target ? e.target->target : nullptr, &ex);
    KillSilently(slot);
  } catch (...) {
    ErrorBoundary::Report("tween setter", e.target ? e.target->target : nullptr, nullptr);
    KillSilently(slot);
  }
  return !Interrupted();
}

// Moves a tween to time x, counted from its creation or its place in a sequence, delay included.
// With finish set, x no longer matters and the tween lands at the end of its last loop. A killed
// child counts as done, so its sequence goes on.
bool TweenManager::Goto(uint32_t slot, double x, bool finish) {
  Entry& e = *entries_[slot];
  if (e.killed) return !Interrupted();
  if (!TargetAlive(e)) {
    KillSilently(slot);
    return !Interrupted();
  }
  e.position = x;
  if (!finish && x < e.delay - END_SLACK) {
    // Only a sequence moves its tweens backwards; before its start a tween shows its start.
    if (e.started && (e.completedLoops > 0 || e.complete || e.parent >= 0)) Rewind(slot);
    return true;
  }
  // started is not cleared by a rewind or restart, so the capture and OnStart run once per tween,
  // after the delay; later loops reuse what was captured.
  if (!e.started) {
    e.started = true;
    if (e.capture) {
      try {
        e.capture();
      } catch (const std::exception& ex) {
        ErrorBoundary::Report("tween start", e.target ? e.target->target : nullptr, &ex);
        KillSilently(slot);
        return !Interrupted();
      } catch (...) {
        ErrorBoundary::Report("tween start", e.target ? e.target->target : nullptr, nullptr);
        KillSilently(slot);
        return !Interrupted();
      }
    }
    if (!Fire(e.onStart, e) || e.killed) return false;
  }
  const int loops = e.loops;
  const double d = LoopDuration(e);

  if (d <= 0) {
    // Zero-length loops: one a pass at the top level, so that an OnComplete restarting the
    // tween cannot recurse; all at once inside a sequence or when completing.
    if (e.complete) return true;
    int steps = 1;
    // With 3 loops, a top-level tween needs three passes, while a child runs all three in one
    // move.
    if ((finish || e.parent >= 0) && loops > 0) steps = loops - e.completedLoops;
    for (int k = 0; k < steps; ++k) {
      if (!Render(slot, e.completedLoops, 1.0)) return false;
      if (!Fire(e.onUpdate, e)) return false;
      ++e.completedLoops;
      if (!Fire(e.onStepComplete, e)) return false;
    }
    if (loops > 0 && e.completedLoops >= loops) {
      e.complete = true;
      if (!Fire(e.onComplete, e)) return false;
    }
    return true;
  }

  // Infinite time takes the done branch below for any finite total. Example without finish: delay
  // 1, 3 loops of 2 and x 6 give t 5, loop index 2 and fraction 0.5; x 7 gives t 6, which is done,
  // with index 2 and fraction 1.
  const double t = finish ? FOREVER : std::max(0.0, x - e.delay);
  const double total = loops < 0 ? FOREVER : d * loops;
  int loopIndex;
  double fraction;
  bool done;
  if (t >= total - END_SLACK) {
    loopIndex = loops - 1;
    fraction = 1;
    done = true;
  } else {
    const double q = std::floor(t / d);
    // Capped because converting a double beyond the int range is undefined, which a tiny endless
    // loop could reach.
    loopIndex = static_cast<int>(std::min(q, static_cast<double>(std::numeric_limits<int>::max() / 2)));
    fraction = std::clamp((t - q * d) / d, 0.0, 1.0);
    done = false;
  }
  if (!done && (loopIndex < e.completedLoops || e.complete)) {
    // Moved backwards by its sequence: forget the loops it left, without firing anything.
    e.completedLoops = loopIndex;
    e.complete = false;
  }
  // A sequence keeps moving children that have already finished; they must not apply or fire
  // again.
  if (e.complete) return true;
  if (!Render(slot, loopIndex, fraction)) return false;
  if (!Fire(e.onUpdate, e)) return false;
  const int reached = done ? loops : loopIndex;
  // Skips the oldest steps: going from 0 to 25000 loops sets the count to 15000 and fires the last
  // 10000.
  if (reached - e.completedLoops > MAX_STEPS_PER_MOVE) e.completedLoops = reached - MAX_STEPS_PER_MOVE;
  while (e.completedLoops < reached) {
    // Counted before the callback, so the handler sees the loop as completed, and a restart from
    // inside it is not overwritten afterwards.
    ++e.completedLoops;
    if (!Fire(e.onStepComplete, e)) return false;
  }
  if (done) {
    // Set before the callback for the same reason: a handler that restarts the tween clears the
    // flag, and that must last.
    e.complete = true;
    if (!Fire(e.onComplete, e)) return false;
  }
  return true;
}

// Odd loops of a yoyo run backwards: fraction 0.25 in loop 1 becomes 0.75. A plain tween applies
// the eased value; a sequence turns it into its own time, so 0.5 of a linear 4-second sequence is
// 2.
bool TweenManager::Render(uint32_t slot, int loopIndex, double fraction) {
  Entry& e = *entries_[slot];
  const bool yoyo = e.loopType == LoopType::YOYO;
  const bool backward = yoyo && loopIndex % 2 == 1;
  const double directional = backward ? 1 - fraction : fraction;
  if (!e.isSequence) return ApplyValue(slot, EaseValue(e.ease, directional));

  const double d = e.duration;
  const double s = EaseValue(e.ease, directional) * d;
  if (loopIndex > e.seqLoop) {
    int crossings = 0;
    // Each loop that was left is first played to its end, so that callbacks and children in the
    // skipped part still run. Without yoyo the children are then rewound for the next loop; with
    // yoyo the next loop starts from where they stand.
    for (int k = e.seqLoop; k < loopIndex && crossings < MAX_STEPS_PER_MOVE; ++k, ++crossings) {
      const bool BACKWARD = yoyo && k % 2 == 1;
      if (!SequenceMove(slot, BACKWARD ? 0 : d)) return false;
      if (!yoyo) {
        // Last element first: where several children drive the same value, the earliest one's
        // start value is the one that remains.
        for (auto it = e.elements.rbegin(); it != e.elements.rend(); ++it) {
          if (it->slot >= 0) Rewind(static_cast<uint32_t>(it->slot));
        }
        // Below any time from 0 up, so that a callback placed at 0 fires again in the new loop.
        e.seqLast = -1;
      }
    }
    e.seqLoop = loopIndex;
  } else if (loopIndex < e.seqLoop) {
    for (auto it = e.elements.rbegin(); it != e.elements.rend(); ++it) {
      if (it->slot >= 0) Rewind(static_cast<uint32_t>(it->slot));
    }
    e.seqLast = -1;
    e.seqLoop = loopIndex;
  }
  return SequenceMove(slot, s);
}

// Children get the sequence's time less their own start: at time 2, one placed at 1.5 is moved to
// 0.5. Backward moves visit the elements in reverse, so children are undone in the opposite order.
bool TweenManager::SequenceMove(uint32_t slot, double s) {
  Entry& e = *entries_[slot];
  const double previous = e.seqLast;
  // Stored before any callback runs, so that a handler that restarts the sequence and resets this
  // value has the last word.
  e.seqLast = s;
  const std::size_t n = e.elements.size();
  if (s >= previous) {
    for (std::size_t i = 0; i < n; ++i) {
      const Element element = e.elements[i];
      if (element.slot < 0) {
        // The old time is excluded and the new one included. Moving from 1 to 2 fires a callback
        // at 2 but not one at 1; moving back to 1 fires the one at 1 and not the one at 2.
        if (previous < element.at && element.at <= s && !Fire(element.callback, e)) return false;
      } else if (!Goto(static_cast<uint32_t>(element.slot), s - element.at, false)) {
        return false;
      }
    }
  } else {
    for (std::size_t i = n; i-- > 0;) {
      const Element element = e.elements[i];
      if (element.slot < 0) {
        if (s <= element.at && element.at < previous && !Fire(element.callback, e)) return false;
      } else if (!Goto(static_cast<uint32_t>(element.slot), s - element.at, false)) {
        return false;
      }
    }
  }
  return true;
}

// Puts start values back without firing callbacks. A tween that has not started has captured
// nothing yet, so its setter is left alone and just its counters are cleared.
void TweenManager::Rewind(uint32_t slot) {
  Entry& e = *entries_[slot];
  if (e.started && !e.killed) {
    if (e.isSequence) {
      for (auto it = e.elements.rbegin(); it != e.elements.rend(); ++it) {
        if (it->slot >= 0) Rewind(static_cast<uint32_t>(it->slot));
      }
      e.seqLast = -1;
      e.seqLoop = 0;
    } else {
      ApplyValue(slot, EaseValue(e.ease, 0));
    }
  }
  e.completedLoops = 0;
  e.complete = false;
}

// ---- control ----

void TweenManager::MarkKilled(uint32_t slot) {
  Entry& e = *entries_[slot];
  if (e.killed) return;
  e.killed = true;
  ++e.epoch;
  for (const Element& element : e.elements) {
    if (element.slot >= 0) MarkKilled(static_cast<uint32_t>(element.slot));
  }
}

void TweenManager::KillSilently(uint32_t slot) { MarkKilled(slot); }

void TweenManager::KillTop(uint32_t slot, bool complete) {
  Entry& e = *entries_[slot];
  if (!e.inUse || e.killed) return;
  if (e.nested) {
    LogWarning("a tween inside a sequence dies with its sequence; kill the sequence instead");
    return;
  }
  if (complete) {
    CompleteTop(slot);
    // With autoKill set, completing has already killed the tween and fired OnKill; without this
    // test it would fire twice.
    if (e.killed) return;
  }
  // Marked first, so that the handler sees the tween as inactive and a kill from inside it returns
  // early.
  MarkKilled(slot);
  Fire(e.onKill, e);
}

void TweenManager::CompleteTop(uint32_t slot) {
  Entry& e = *entries_[slot];
  if (!e.inUse || e.killed || e.complete) return;
  if (e.nested) {
    LogWarning("a tween inside a sequence completes with its sequence");
    return;
  }
  if (e.loops < 0) return;  // an endless tween has no end to jump to
  if (!TargetAlive(e)) {
    KillSilently(slot);
    return;
  }
  const Guard saved = guard_;
  ++e.epoch;  // a pass driving this tween right now stops where it is
  // The jump gets its own guard with the new epoch. Once the saved one is back, an outer move of
  // the same tween finds its epoch outdated and unwinds.
  guard_ = Guard{static_cast<int>(slot), e.generation, e.epoch};
  Goto(slot, FullDuration(e), true);
  // Must be read before guard_ is restored, since it asks about the jump, not the outer move.
  const bool interrupted = Interrupted();
  guard_ = saved;
  if (!interrupted && e.complete && e.autoKill) KillTop(slot, false);
}

void TweenManager::RestartTop(uint32_t slot, bool includeDelay) {
  Entry& e = *entries_[slot];
  if (!e.inUse || e.killed) return;
  if (e.nested) {
    LogWarning("a tween inside a sequence restarts with its sequence");
    return;
  }
  ++e.epoch;
  if (e.started) Rewind(slot);
  // With a delay of 2 and includeDelay false, the position starts at 2, so the next pass already
  // moves the first loop.
  e.position = includeDelay ? 0 : e.delay;
  e.completedLoops = 0;
  e.complete = false;
  e.paused = false;
  e.seqLast = -1;
  e.seqLoop = 0;
}

// Measures time, not the eased value. Finished yoyos with an even loop count end at 0: 2 loops
// give 0, 3 give 1. Running example: loops of 2 seconds at 3.5 give fraction 0.75 in loop 1, read
// as 0.25 with yoyo.
double TweenManager::DirectionalFraction(const Entry& e) const {
  if (!e.started) return 0;
  const bool yoyo = e.loopType == LoopType::YOYO;
  if (e.complete) return yoyo && e.loops > 0 && (e.loops - 1) % 2 == 1 ? 0 : 1;
  const double d = LoopDuration(e);
  if (d <= 0) return 0;
  const double t = std::max(0.0, e.position - e.delay);
  const double q = std::floor(t / d);
  const double fraction = std::clamp((t - q * d) / d, 0.0, 1.0);
  return yoyo && std::fmod(q, 2.0) == 1.0 ? 1 - fraction : fraction;
}

template <class Pred>
int TweenManager::KillWhere(Pred pred) {
  // Collected up front, so tweens created by an OnKill handler are not among the victims. A
  // sequence counts as one, and its children are not matched on their own.
  std::vector<uint32_t> victims;
  for (const auto* list : {&active_, &pending_}) {
    for (uint32_t slot : *list) {
      const Entry& e = *entries_[slot];
      if (e.inUse && !e.killed && !e.nested && pred(e)) victims.push_back(slot);
    }
  }
  // All are dead before any OnKill runs, so a handler sees a consistent world.
  for (uint32_t slot : victims) MarkKilled(slot);
  for (uint32_t slot : victims) Fire(entries_[slot]->onKill, *entries_[slot]);
  return static_cast<int>(victims.size());
}

int TweenManager::KillAll() {
  return KillWhere([](const Entry&) { return true; });
}

int TweenManager::KillById(int id) {
  return KillWhere([id](const Entry& e) { return e.intId == id; });
}

int TweenManager::KillById(std::string_view id) {
  if (id.empty()) return 0;
  return KillWhere([id](const Entry& e) { return e.stringId == id; });
}

int TweenManager::KillByTarget(const Object* target) {
  // A null target kills nothing; compared as a null token, it would match each tween that has no
  // target.
  if (!target) return 0;
  const LifeToken* token = target->Token().get();
  return KillWhere([token](const Entry& e) { return e.target.get() == token; });
}

// A tween without an integer id dies too, even if it has a string id.
int TweenManager::KillAllExcept(const std::vector<int>& ids) {
  return KillWhere(
      [&ids](const Entry& e) { return !e.intId || std::find(ids.begin(), ids.end(), *e.intId) == ids.end(); });
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (const auto* list : {&active_, &pending_}) {
    for (uint32_t slot : *list) {
      const Entry& e = *entries_[slot];
      n += e.inUse && !e.killed && !e.nested ? 1 : 0;
    }
  }
  return n;
}

// Takes a callback or an unstarted tween. A child's length is measured here, so its delay and
// loops must be set before it is added. Placed at 1 with delay 0.5 and one loop of 2, it ends at
// 3.5, and the sequence grows to at least that.
bool TweenManager::AddElement(uint32_t sequence, Element element, const char* what) {
  Entry& s = *entries_[sequence];
  if (s.killed) return false;
  if (s.started || s.position > 0 || s.nested) {
    LogWarning("a sequence that has started or sits in another takes no more {}", what);
    return false;
  }
  double end = element.at;
  if (element.slot >= 0) {
    Entry& c = *entries_[static_cast<uint32_t>(element.slot)];
    if (static_cast<uint32_t>(element.slot) == sequence || c.nested || c.started || c.position > 0 || c.killed) {
      LogWarning("only a tween that has not started can go into a sequence");
      return false;
    }
    // An endless child would make the sequence's duration infinite.
    if (c.loops < 0) {
      LogWarning("an endless tween in a sequence plays one loop");
      c.loops = 1;
    }
    c.nested = true;
    c.parent = static_cast<int>(sequence);
    end += FullDuration(c);
  }
  s.elements.push_back(std::move(element));
  s.lastStart = s.elements.back().at;
  s.duration = std::max(s.duration, end);
  return true;
}

}  // namespace platform
