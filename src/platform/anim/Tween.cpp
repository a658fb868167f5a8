/*
 * Forwards a handle's calls to the pooled entry that its slot and generation name inside the
 * TweenManager. Each call locks the weak manager pointer and looks the entry up anew, so a handle
 * that outlives its tween or the manager does nothing, and its queries give false or 0. Options,
 * Pause and Play write straight into the entry, while Kill, Complete and Restart go through the
 * manager, which applies the sequence rules and fires callbacks.
 */
#include "platform/anim/Tween.h"

#include <cmath>

#include "platform/anim/TweenManager.h"
#include "platform/engine/Object.h"

namespace platform {
namespace {

// The locked pointer keeps the manager alive until f returns, even if a callback drops its last
// other owner. The generation is not tested here; the caller's Find does that.
template <class F>
void With(const std::weak_ptr<TweenManager>& weak, uint32_t slot, uint32_t generation, F&& f) {
  auto manager = weak.lock();
  if (!manager) return;
  f(*manager);
}

}  // namespace

// A killed entry can still be found until the manager sweeps it, hence the extra killed test. The
// final return has no semicolon because the caller supplies it.
#define TWEEN_ENTRY(body)                                        \
  With(manager_, slot_, generation_, [&](TweenManager& m) {      \
    if (auto* e = m.Find(slot_, generation_); e && !e->killed) { \
      body;                                                      \
    }                                                            \
  });                                                            \
  return *this

// A negative, infinite or NaN delay becomes 0.
Tween& Tween::SetDelay(double seconds) { TWEEN_ENTRY(e->delay = seconds > 0 && std::isfinite(seconds) ? seconds : 0); }
Tween& Tween::SetEase(Ease ease) { TWEEN_ENTRY(e->ease = ease); }
// A negative count is stored as -1, endless, and 0 is raised to 1: -5 gives -1, 0 gives one loop.
Tween& Tween::SetLoops(int count, LoopType type) {
  TWEEN_ENTRY(e->loops = count < 0 ? -1 : (count == 0 ? 1 : count); e->loopType = type);
}
Tween& Tween::SetId(int id) { TWEEN_ENTRY(e->intId = id); }
Tween& Tween::SetId(std::string id) { TWEEN_ENTRY(e->stringId = std::move(id)); }
// Keeps the target's token, not the object pointer, so the manager can tell that the object is
// gone without touching it.
Tween& Tween::SetTarget(const Object* target) {
  TWEEN_ENTRY(if (target) e->target = target->Token(); else e->target.reset());
}
Tween& Tween::SetUnscaled(bool unscaled) { TWEEN_ENTRY(e->unscaled = unscaled); }
Tween& Tween::SetAutoKill(bool autoKill) { TWEEN_ENTRY(e->autoKill = autoKill); }

// Each setter stores a new shared pointer, so replacing a callback while it runs leaves the
// running one alive in the copy that Fire holds.
Tween& Tween::OnStart(Callback callback) { TWEEN_ENTRY(e->onStart = std::make_shared<Callback>(std::move(callback))); }
Tween& Tween::OnUpdate(Callback callback) {
  TWEEN_ENTRY(e->onUpdate = std::make_shared<Callback>(std::move(callback)));
}
Tween& Tween::OnStepComplete(Callback callback) {
  TWEEN_ENTRY(e->onStepComplete = std::make_shared<Callback>(std::move(callback)));
}
Tween& Tween::OnComplete(Callback callback) {
  TWEEN_ENTRY(e->onComplete = std::make_shared<Callback>(std::move(callback)));
}
Tween& Tween::OnKill(Callback callback) { TWEEN_ENTRY(e->onKill = std::make_shared<Callback>(std::move(callback))); }

#undef TWEEN_ENTRY

void Tween::Kill(bool complete) {
  With(manager_, slot_, generation_, [&](TweenManager& m) {
    if (m.Find(slot_, generation_)) m.KillTop(slot_, complete);
  });
}

void Tween::Complete() {
  With(manager_, slot_, generation_, [&](TweenManager& m) {
    if (m.Find(slot_, generation_)) m.CompleteTop(slot_);
  });
}

void Tween::Restart(bool includeDelay) {
  With(manager_, slot_, generation_, [&](TweenManager& m) {
    if (m.Find(slot_, generation_)) m.RestartTop(slot_, includeDelay);
  });
}

// Only a flag: the position stays where it is, and the manager's next pass skips the tween.
void Tween::Pause() {
  With(manager_, slot_, generation_, [&](TweenManager& m) {
    if (auto* e = m.Find(slot_, generation_)) e->paused = true;
  });
}

void Tween::Play() {
  With(manager_, slot_, generation_, [&](TweenManager& m) {
    if (auto* e = m.Find(slot_, generation_)) e->paused = false;
  });
}

bool Tween::IsActive() const {
  auto m = manager_.lock();
  const auto* e = m ? m->Find(slot_, generation_) : nullptr;
  return e && !e->killed;
}

bool Tween::IsPlaying() const {
  auto m = manager_.lock();
  const auto* e = m ? m->Find(slot_, generation_) : nullptr;
  return e && !e->killed && !e->paused && !e->complete;
}

// There is no killed test here, so a tween that completed and was then killed still reads as
// complete until its slot is swept.
bool Tween::IsComplete() const {
  auto m = manager_.lock();
  const auto* e = m ? m->Find(slot_, generation_) : nullptr;
  return e && e->complete;
}

double Tween::ElapsedDirectionalFraction() const {
  auto m = manager_.lock();
  const auto* e = m ? m->Find(slot_, generation_) : nullptr;
  return e ? m->DirectionalFraction(*e) : 0;
}

int Tween::CompletedLoops() const {
  auto m = manager_.lock();
  const auto* e = m ? m->Find(slot_, generation_) : nullptr;
  return e ? e->completedLoops : 0;
}

double Tween::Duration() const {
  auto m = manager_.lock();
  const auto* e = m ? m->Find(slot_, generation_) : nullptr;
  return e ? e->duration : 0;
}

}  // namespace platform
