#pragma once
// Runs every tween of one engine at the frame loop's animation step. Tweens live in pooled
// slots that are reused once killed, so thousands can run and a new one can start each frame
// without churn. A tween made during a pass, or between passes, first moves at the next pass;
// what its callbacks do (kill, restart, destroy, create) takes effect at once and safely.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Sequence.h"
#include "platform/anim/Tween.h"
#include "platform/core/Ease.h"

namespace platform {

struct LifeToken;
class Object;

class TweenManager : public std::enable_shared_from_this<TweenManager> {
 public:
  // Reads the start value (called once, when the delay has passed).
  using Capture = std::function<void()>;
  // Applies the eased fraction 0..1 between the start and end values.
  using Apply = std::function<void(double eased)>;

  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current engine's manager, made on first use.
  static TweenManager& Current();

  Tween Create(double duration, Capture capture, Apply apply, const Object* target);
  Sequence CreateSequence();

  // One pass: every running tween moves by its delta (scaled or unscaled).
  void RunPass(double scaledDelta, double unscaledDelta);

  // Kills never complete a tween nor fire OnComplete; OnKill fires. They return how many died.
  int KillAll();
  int KillById(int id);
  int KillById(std::string_view id);
  int KillByTarget(const Object* target);
  // Every tween whose integer id is not listed (tweens without one included).
  int KillAllExcept(const std::vector<int>& ids);
  // Running (not killed) top-level tweens and sequences.
  int ActiveCount() const;
  // Slots held, free ones included (for checking that the pool is reused).
  std::size_t PoolSize() const { return entries_.size(); }

 private:
  friend class Tween;
  friend class Sequence;

  using SharedCallback = std::shared_ptr<Tween::Callback>;

  struct Element {
    int slot = -1;  // a nested tween, or -1 for a callback
    double at = 0;  // start on the sequence's time line
    SharedCallback callback;
  };

  struct Entry {
    uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool nested = false;  // played by a sequence, not by the pass
    int parent = -1;

    double duration = 0;
    double delay = 0;
    Ease ease = DEFAULT_EASE;
    int loops = 1;
    LoopType loopType = LoopType::RESTART;
    std::optional<int> intId;
    std::string stringId;
    std::shared_ptr<LifeToken> target;
    bool unscaled = false;
    bool autoKill = true;
    bool paused = false;

    SharedCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
    Capture capture;
    Apply apply;

    double position = 0;  // seconds into the play, delay included
    bool started = false;
    bool complete = false;
    int completedLoops = 0;
    uint64_t epoch = 0;  // bumped by kill, restart and complete so running passes notice

    bool isSequence = false;
    std::vector<Element> elements;
    double lastStart = 0;  // where Join places the next element
    double seqLast = -1;   // last time line position evaluated; -1 before the start
    int seqLoop = 0;       // the loop that seqLast belongs to
  };

  Entry* Find(uint32_t slot, uint32_t generation);
  const Entry* Find(uint32_t slot, uint32_t generation) const;
  uint32_t Allocate();
  Tween Handle(uint32_t slot);
  void Release(uint32_t slot);
  void Sweep();

  double LoopDuration(const Entry& e) const;
  // delay + every loop; infinite for endless loops.
  double FullDuration(const Entry& e) const;
  // Moves a tween to local time x (delay included); false when a callback interrupted the
  // top-level tween being driven.
  bool Goto(uint32_t slot, double x, bool finish);
  bool Render(uint32_t slot, int loopIndex, double fraction);
  bool SequenceMove(uint32_t slot, double s);
  void Rewind(uint32_t slot);
  bool Fire(const SharedCallback& callback, const Entry& e);
  bool ApplyValue(uint32_t slot, double directional);
  bool TargetAlive(const Entry& e) const;
  void KillSilently(uint32_t slot);
  void MarkKilled(uint32_t slot);
  bool Interrupted() const;
  template <class Pred>
  int KillWhere(Pred pred);

  void AdvanceTop(uint32_t slot, double delta);
  void CompleteTop(uint32_t slot);
  void RestartTop(uint32_t slot, bool includeDelay);
  void KillTop(uint32_t slot, bool complete);
  double DirectionalFraction(const Entry& e) const;
  bool AddElement(uint32_t sequence, Element element, const char* what);

  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;
  std::vector<uint32_t> pending_;
  bool inPass_ = false;
  // The top-level tween a pass or a Complete call is driving, to notice kills and restarts
  // made from its callbacks.
  struct Guard {
    int slot = -1;
    uint32_t generation = 0;
    uint64_t epoch = 0;
  } guard_;
};

}  // namespace platform
