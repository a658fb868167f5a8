/*
 * Reads timelines from JSON and evaluates their curves. Parse takes the transform, animation,
 * markers and custom sections in that order, and a shared Reader notes the first wrong field,
 * which stops the work and discards the whole result. Keys are sorted by time while parsing, which
 * Evaluate depends on for its binary search. Load puts a cache shared by the whole process in
 * front of Parse.
 */
#include "platform/anim/Timeline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

using Value = Json::Value;

// A parse fails with the first field that is wrong.
struct Reader {
  std::string_view source;
  // Empty means all is well so far; the loops and sections in Parse test it before going on.
  std::string error;

  // Returns false so that a reader method can record the field and fail in one statement.
  bool Fail(std::string field) {
    if (error.empty()) error = std::move(field);
    return false;
  }
  // An optional field that is absent succeeds and leaves out untouched, so the caller's initial
  // value is the default. One that is present but not a finite number fails even when optional.
  bool Number(const Value& object, std::string_view key, std::string_view at, float& out, bool required = true) {
    const Value* v = Json::Find(object, key);
    if (!v) return required ? Fail(std::string(at) + "." + std::string(key)) : true;
    if (!v->is_number() || !std::isfinite(v->get<double>())) return Fail(std::string(at) + "." + std::string(key));
    out = v->get<float>();
    return true;
  }
  bool Text(const Value& object, std::string_view key, std::string_view at, std::string& out) {
    const Value* v = Json::Find(object, key);
    // An empty string counts as missing.
    if (!v || !v->is_string() || v->get<std::string>().empty())
      return Fail(std::string(at) + "." + std::string(key));
    out = v->get<std::string>();
    return true;
  }
  const Value* Array(const Value& root, std::string_view key) {
    // An absent section gives null with no error, so each is optional; only a wrong type fails.
    const Value* v = Json::Find(root, key);
    if (v && !v->is_array()) {
      Fail(std::string(key));
      return nullptr;
    }
    return v;
  }
};

// The order must follow Axis, because Parse uses one index for both the field name and the
// channel.
constexpr const char* AXES[] = {"x", "y", "z", "r", "sx", "sy"};

}  // namespace

// Interpolates linearly between keys and holds the first and last values outside them. With no
// keys it gives 0.
float Timeline::Channel::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().first) return keys.front().second;
  if (time >= keys.back().first) return keys.back().second;
  // Finds the first key later than time; the two checks above ensure that it exists and has one
  // before it. For keys (0, 0) and (2, 10) at 0.5, f is 0.25 and the result 2.5.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const std::pair<float, float>& key) { return t < key.first; });
  auto prev = next - 1;
  const float span = next->first - prev->first;
  const float f = span > 0 ? (time - prev->first) / span : 1.f;
  return prev->second + (next->second - prev->second) * f;
}

std::optional<Timeline> Timeline::Parse(std::string_view text, std::string_view source) {
  Reader r{source, {}};
  const std::optional<Value> root = Json::Parse(text);
  Timeline timeline;
  timeline.source_ = std::string(source);
  if (!root || !root->is_object()) {
    r.Fail("(not a JSON object)");
  } else if (r.Number(*root, "duration", "timeline", timeline.duration_) && !(timeline.duration_ > 0)) {
    // Number has already recorded a missing or non-numeric duration; this catches zero and
    // negative ones.
    r.Fail("timeline.duration");
  }
  if (r.error.empty()) {
    if (const Value* tracks = r.Array(*root, "transform")) {
      for (std::size_t i = 0; i < tracks->size() && r.error.empty(); ++i) {
        const std::string at = "transform[" + std::to_string(i) + "]";
        TransformTrack track;
        // The result can be ignored because a failure stays in r.error, and a half-filled track is
        // thrown away with the timeline.
        r.Text((*tracks)[i], "target", at, track.target);
        const Value* keys = Json::Find((*tracks)[i], "keys");
        if (!keys || !keys->is_array()) r.Fail(at + ".keys");
        // The error test has to come first: when keys is null an error is already set, so
        // keys->size() is not reached.
        for (std::size_t k = 0; r.error.empty() && k < keys->size(); ++k) {
          const std::string keyAt = at + ".keys[" + std::to_string(k) + "]";
          float t = 0;
          if (!r.Number((*keys)[k], "t", keyAt, t)) break;
          for (int axis = 0; axis < static_cast<int>(Axis::COUNT); ++axis) {
            // NaN marks an absent axis, which is unambiguous because Number accepts finite values
            // only.
            float v = NAN;
            if (!r.Number((*keys)[k], AXES[axis], keyAt, v, false)) break;
            // A key feeds just the channels it names: t 1 with x 5 and r 90 adds (1, 5) to x and
            // (1, 90) to r, leaving the other axes without a key at that time.
            if (!std::isnan(v)) track.channels[axis].keys.emplace_back(t, v);
          }
        }
        // Keys at equal times keep their file order, so two between other keys make a jump: the
        // curve runs up to the first and goes on from the second.
        for (Channel& channel : track.channels)
          std::stable_sort(channel.keys.begin(), channel.keys.end(),
                           [](const auto& a, const auto& b) { return a.first < b.first; });
        timeline.transforms_.push_back(std::move(track));
      }
    }
  }
  if (r.error.empty()) {
    if (const Value* tracks = r.Array(*root, "animation")) {
      for (std::size_t i = 0; i < tracks->size() && r.error.empty(); ++i) {
        const std::string at = "animation[" + std::to_string(i) + "]";
        AnimationTrack track;
        r.Text((*tracks)[i], "target", at, track.target);
        const Value* keys = Json::Find((*tracks)[i], "keys");
        if (!keys || !keys->is_array()) r.Fail(at + ".keys");
        for (std::size_t k = 0; r.error.empty() && k < keys->size(); ++k) {
          const std::string keyAt = at + ".keys[" + std::to_string(k) + "]";
          StateKey key;
          // The key is kept only when both fields were read.
          if (r.Number((*keys)[k], "t", keyAt, key.time) && r.Text((*keys)[k], "state", keyAt, key.state))
            track.keys.push_back(std::move(key));
        }
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const StateKey& a, const StateKey& b) { return a.time < b.time; });
        timeline.animations_.push_back(std::move(track));
      }
    }
  }
  if (r.error.empty()) {
    if (const Value* markers = r.Array(*root, "markers")) {
      for (std::size_t i = 0; i < markers->size() && r.error.empty(); ++i) {
        const Value& m = (*markers)[i];
        const std::string at = "markers[" + std::to_string(i) + "]";
        Marker marker;
        if (!r.Number(m, "t", at, marker.time) || !r.Text(m, "op", at, marker.operation)) break;
        // The first of bool, int and string that is present decides the argument and the others
        // are not looked at. With none of them the argument keeps its default.
        if (const Value* b = Json::Find(m, "bool")) {
          if (!b->is_boolean()) r.Fail(at + ".bool");
          else marker.argument = b->get<bool>();
        } else if (const Value* n = Json::Find(m, "int")) {
          if (!n->is_number_integer()) r.Fail(at + ".int");
          else marker.argument = n->get<int>();
        } else if (const Value* s = Json::Find(m, "string")) {
          if (!s->is_string()) r.Fail(at + ".string");
          else marker.argument = s->get<std::string>();
        }
        timeline.markers_.push_back(std::move(marker));
      }
      // Markers that share a time stay in the order the file gives them.
      std::stable_sort(timeline.markers_.begin(), timeline.markers_.end(),
                       [](const Marker& a, const Marker& b) { return a.time < b.time; });
    }
  }
  if (r.error.empty()) {
    if (const Value* tracks = r.Array(*root, "custom")) {
      for (std::size_t i = 0; i < tracks->size() && r.error.empty(); ++i) {
        const std::string at = "custom[" + std::to_string(i) + "]";
        CustomTrack track;
        r.Text((*tracks)[i], "mixer", at, track.mixer);
        const Value* clips = Json::Find((*tracks)[i], "clips");
        if (!clips || !clips->is_array()) r.Fail(at + ".clips");
        for (std::size_t k = 0; r.error.empty() && k < clips->size(); ++k) {
          const std::string clipAt = at + ".clips[" + std::to_string(k) + "]";
          CustomClip clip;
          // Stops at the first failure; zoom may be left out and then keeps the clip's default.
          // Clips are not sorted, so they stay in file order.
          r.Number((*clips)[k], "start", clipAt, clip.start) && r.Number((*clips)[k], "end", clipAt, clip.end) &&
              r.Number((*clips)[k], "zoom", clipAt, clip.zoom, false);
          clip.pos = Json::GetString((*clips)[k], "pos");
          track.clips.push_back(std::move(clip));
        }
        timeline.custom_.push_back(std::move(track));
      }
    }
  }
  // The one place where errors are reported: whatever was built up to here is dropped if any field
  // failed.
  if (!r.error.empty()) {
    LogWarning("Timeline {}: no timeline, field {} is missing or wrong", source, r.error);
    return std::nullopt;
  }
  // Kept as raw JSON with no checks on its content.
  if (const Value* extra = Json::Find(*root, "item")) timeline.extra_ = *extra;
  return timeline;
}

std::shared_ptr<const Timeline> Timeline::Load(std::string_view key) {
  static std::mutex lock;
  static std::map<std::string, std::shared_ptr<const Timeline>, std::less<>> cache;
  // Held during loading and parsing too, so two threads asking for the same key do not both load
  // it, though requests for other keys wait as well.
  std::lock_guard guard(lock);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::shared_ptr<const Timeline> loaded;
  if (auto text = Resources::LoadText(key)) {
    if (auto parsed = Parse(text->text, key)) loaded = std::make_shared<const Timeline>(std::move(*parsed));
  }
  // A failure is stored as null, so a missing or bad timeline is not tried again and its warning
  // is not repeated on later calls.
  cache.emplace(std::string(key), loaded);
  return loaded;
}

}  // namespace platform
