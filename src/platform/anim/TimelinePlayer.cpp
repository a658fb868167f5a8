/*
 * Advances a clock by the frame delta times the speed and applies what the timeline holds for the
 * span just crossed. RebuildGraph resolves target paths into lists parallel to the timeline's
 * tracks, Play resets the clock, and Update hands Evaluate the span from the old time, excluded,
 * to the new one, included. Evaluate poses transforms, then starts animator states, runs mixers
 * and fires markers last. A marker handler may stop, replay or destroy the player, so Update and
 * FireMarkers compare run_ before and after. Mixers sit in one table shared by all players.
 */
#include "platform/anim/TimelinePlayer.h"

#include <algorithm>
#include <map>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {
namespace {

// A function-local static, so the table is built on first use even if a mixer is registered during
// static initialization.
std::map<std::string, TimelinePlayer::Mixer, std::less<>>& Mixers() {
  static std::map<std::string, TimelinePlayer::Mixer, std::less<>> mixers;
  return mixers;
}

// Said once per timeline and name, so a broken marker does not flood the log every play.
void TellOnce(const std::string& what) {
  static std::vector<std::string> told;
  if (std::find(told.begin(), told.end(), what) != told.end()) return;
  told.push_back(what);
  LogWarning("{}", what);
}

}  // namespace

// A copy shares the timeline and speed but starts idle and unbound: the other player's references
// point below the other object, so built_ stays false and the first Play binds anew. Listeners of
// Stopped are not copied.
TimelinePlayer::TimelinePlayer(const TimelinePlayer& other)
    : Component(other), timeline_(other.timeline_), speed_(other.speed_) {}

// Bindings match tracks by index, so a new timeline makes the old ones stale; the next Play
// rebuilds them.
void TimelinePlayer::SetTimeline(std::shared_ptr<const Timeline> timeline) {
  timeline_ = std::move(timeline);
  built_ = false;
}

double TimelinePlayer::Duration() const { return timeline_ ? timeline_->Duration() : 0; }

void TimelinePlayer::RegisterMixer(std::string name, Mixer mixer) { Mixers()[std::move(name)] = std::move(mixer); }

// A target that is not found still gets an entry, holding null, so that index i here stays index i
// in the timeline's list. An empty path means the player's own object. A child added later stays
// unbound until the next rebuild.
void TimelinePlayer::RebuildGraph() {
  transforms_.clear();
  animators_.clear();
  customRefs_.clear();
  built_ = true;
  if (!timeline_) return;
  GameObject* self = GetGameObject();
  auto find = [&](const std::string& path) -> GameObject* { return path.empty() ? self : self->FindChild(path); };
  for (const Timeline::TransformTrack& track : timeline_->TransformTracks()) {
    GameObject* target = find(track.target);
    if (!target) TellOnce("Timeline " + timeline_->Source() + ": no anchor " + track.target);
    transforms_.push_back({target ? Transform::Of(target) : nullptr, nullptr});
  }
  for (const Timeline::AnimationTrack& track : timeline_->AnimationTracks()) {
    GameObject* target = find(track.target);
    // The animator bound is the first one at or below the anchor: the character placed there.
    Animator* animator = target ? target->GetComponentInChildren<Animator>(true) : nullptr;
    animators_.push_back({nullptr, animator});
  }
  for (const Timeline::CustomTrack& track : timeline_->CustomTracks()) {
    std::vector<Ref<Transform>> refs;
    for (const Timeline::CustomClip& clip : track.clips) {
      GameObject* target = clip.pos.empty() ? nullptr : find(clip.pos);
      refs.emplace_back(target ? Transform::Of(target) : nullptr);
    }
    customRefs_.push_back(std::move(refs));
  }
}

void TimelinePlayer::Play() {
  if (!timeline_) {
    LogWarning("TimelinePlayer on {}: nothing to play", GetGameObject()->Path());
    return;
  }
  if (!built_) RebuildGraph();
  // Lets an Update or FireMarkers still on the stack from the previous run see that it is over and
  // return.
  ++run_;
  time_ = 0;
  elapsed_ = 0;
  playing_ = true;
  fresh_ = true;
}

// The state changes before the event, so a listener may call Play at once. Nothing of the player
// is touched after the event, since a listener may destroy it.
void TimelinePlayer::Stop() {
  if (!playing_) return;
  playing_ = false;
  ++run_;
  Stopped.Invoke();
}

void TimelinePlayer::Update() {
  if (!playing_) return;
  const double delta = DeltaTime();
  // Counted without speed_, so a clock that stands still is noticed: with duration 2 and speed 0,
  // time_ stays 0 while elapsed_ passes 3.
  elapsed_ += delta;
  const double duration = Duration();
  // The first update takes the markers at the very start too.
  const double from = fresh_ ? -1 : time_;
  fresh_ = false;
  // Clamped so that the last frame lands exactly on the end: duration 2, time_ 1.9 and a step of
  // 0.2 give 2, not 2.1.
  time_ = std::min(duration, time_ + delta * speed_);
  Ref<TimelinePlayer> self(this);
  const unsigned run = run_;
  Evaluate(from, time_);
  // self is tested first, because the other members are gone once the player is destroyed.
  if (!self.Get() || run != run_ || !playing_) return;
  if (time_ >= duration) {
    Finish(false);
  } else if (elapsed_ > duration + WATCHDOG) {
    Finish(true);
  }
}

void TimelinePlayer::Finish(bool watchdog) {
  if (watchdog)
    LogWarning("Timeline {} on {}: still playing {} s past its end, stopped", timeline_->Source(),
               GetGameObject()->Path(), WATCHDOG);
  Stop();
}

// Poses depend on the end of the span alone; states and markers use all of it, so one lying
// between two frames still fires. With from 0.5 and to 1, a key at 0.5 was taken last time and a
// key at 1 is taken now.
void TimelinePlayer::Evaluate(double from, double to) {
  const float t = static_cast<float>(to);
  const auto& tracks = timeline_->TransformTracks();
  for (std::size_t i = 0; i < tracks.size() && i < transforms_.size(); ++i) {
    Transform* transform = transforms_[i].transform.Get();
    if (!transform) continue;
    const auto& c = tracks[i].channels;
    using A = Timeline::Axis;
    auto ch = [&](A axis) -> const Timeline::Channel& { return c[static_cast<int>(axis)]; };
    // Starts from the current position so that an axis without keys keeps its value.
    Vector3 p = transform->LocalPosition();
    if (!ch(A::X).Empty()) p.x = ch(A::X).Evaluate(t);
    if (!ch(A::Y).Empty()) p.y = ch(A::Y).Evaluate(t);
    if (!ch(A::Z).Empty()) p.z = ch(A::Z).Evaluate(t);
    transform->SetLocalPosition(p);
    // Unlike position and scale, this replaces all three angles: x and y become 0.
    if (!ch(A::ROTATION).Empty()) transform->SetLocalEulerAngles({0, 0, ch(A::ROTATION).Evaluate(t)});
    if (!ch(A::SCALE_X).Empty() || !ch(A::SCALE_Y).Empty()) {
      Vector3 s = transform->LocalScale();
      if (!ch(A::SCALE_X).Empty()) s.x = ch(A::SCALE_X).Evaluate(t);
      if (!ch(A::SCALE_Y).Empty()) s.y = ch(A::SCALE_Y).Evaluate(t);
      transform->SetLocalScale(s);
    }
  }
  const auto& animations = timeline_->AnimationTracks();
  for (std::size_t i = 0; i < animations.size() && i < animators_.size(); ++i) {
    Animator* animator = animators_[i].animator.Get();
    if (!animator) continue;
    for (const Timeline::StateKey& key : animations[i].keys)
      if (key.time > from && key.time <= to) animator->Play(key.state);
  }
  const auto& custom = timeline_->CustomTracks();
  for (std::size_t i = 0; i < custom.size() && i < customRefs_.size(); ++i) {
    auto mixer = Mixers().find(custom[i].mixer);
    if (mixer == Mixers().end()) {
      TellOnce("Timeline " + timeline_->Source() + ": no mixer " + custom[i].mixer);
      continue;
    }
    for (std::size_t k = 0; k < custom[i].clips.size(); ++k) {
      const Timeline::CustomClip& clip = custom[i].clips[k];
      if (t < clip.start || t > clip.end) continue;
      mixer->second(clip, t - clip.start, customRefs_[i][k].Get());
    }
  }
  FireMarkers(from, to);
}

// Looked up again for each marker, since an earlier handler may have changed the components. The
// first live one that has the operation wins.
Component* TimelinePlayer::Receiver(const std::string& operation) {
  for (Component* c : GetGameObject()->GetComponents<Component>())
    if (c != this && c->IsAlive() && OperationTable::Has(*c, operation)) return c;
  return nullptr;
}

void TimelinePlayer::FireMarkers(double from, double to) {
  // The list is the timeline's own and the timeline outlives a handler that destroys us.
  const std::shared_ptr<const Timeline> timeline = timeline_;
  Ref<TimelinePlayer> self(this);
  const unsigned run = run_;
  for (const Timeline::Marker& marker : timeline->Markers()) {
    if (marker.time <= from || marker.time > to) continue;
    Component* receiver = Receiver(marker.operation);
    if (!receiver) {
      TellOnce("Timeline " + timeline->Source() + ": no operation " + marker.operation + ", marker skipped");
      continue;
    }
    OperationTable::Invoke(*receiver, marker.operation, marker.argument);
    // The remaining markers belong to a run that is over, so they are dropped.
    if (!self.Get() || run != run_) return;
  }
}

}  // namespace platform
