#pragma once
// Plays a Timeline on the object it sits on: the tracks' targets are paths below that object,
// its markers call the named operation of whichever component of the object has one. It never
// loops or holds: at the end it applies the last frame, fires every marker passed, then Stopped.
// A handler may destroy the player's object. One still playing a second past its duration (a
// speed of zero, a clock that never reaches the end) is stopped by the watchdog, and logged.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Timeline.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform {

class Animator;
class Transform;

class TimelinePlayer : public Component {
 public:
  // Seconds past the duration before the watchdog stops a timeline.
  static constexpr double WATCHDOG = 1;
  // A custom track's per-frame work: the clip under the time, its local time and its transform.
  using Mixer = std::function<void(const Timeline::CustomClip& clip, float localTime, Transform* pos)>;

  TimelinePlayer() = default;
  TimelinePlayer(const TimelinePlayer& other);

  Event<> Stopped;

  const std::shared_ptr<const Timeline>& GetTimeline() const { return timeline_; }
  void SetTimeline(std::shared_ptr<const Timeline> timeline);
  // Resolves the tracks' targets and the custom clips' references below the object.
  void RebuildGraph();
  void SetSpeed(double speed) { speed_ = speed; }
  double Speed() const { return speed_; }
  // From the start; the first frame's markers fire on the next update.
  void Play();
  // Fires Stopped when it was playing.
  void Stop();
  bool IsPlaying() const { return playing_; }
  double Time() const { return time_; }
  double Duration() const;

  // The mixer a custom track names; registering again replaces it.
  static void RegisterMixer(std::string name, Mixer mixer);

  std::string TypeName() const override { return "TimelinePlayer"; }

 protected:
  void Update() override;

 private:
  struct Bound {
    Ref<Transform> transform;
    Ref<Animator> animator;
  };
  void Evaluate(double from, double to);
  void FireMarkers(double from, double to);
  void Finish(bool watchdog);
  Component* Receiver(const std::string& operation);

  std::shared_ptr<const Timeline> timeline_;
  std::vector<Bound> transforms_;
  std::vector<Bound> animators_;
  std::vector<std::vector<Ref<Transform>>> customRefs_;
  double speed_ = 1;
  double time_ = 0;
  double elapsed_ = 0;
  bool playing_ = false;
  bool built_ = false;
  bool fresh_ = false;
  // Bumped by every Play and Stop, so a marker handler that replays or stops is noticed.
  unsigned run_ = 0;
};

}  // namespace platform
