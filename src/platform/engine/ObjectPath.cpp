/*
 * Splits a path into named, indexed segments and picks the matching object out of a sibling list.
 * Parse rejects empty segments, so "a//b" and "a/" give no path, while Pick resolves one segment
 * at a time.
 */
#include "platform/engine/ObjectPath.h"

#include "platform/core/StrictNumber.h"
#include "platform/engine/GameObject.h"

namespace platform {
namespace {

std::optional<int> ParseIndex(std::string_view digits) {
  const auto value = StrictNumber::Parse<int>(digits);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ObjectPath> ObjectPath::Parse(std::string_view text, bool allowScene) {
  ObjectPath path;
  if (allowScene) {
    const auto colon = text.find(':');
    if (colon != std::string_view::npos) {
      auto scene = ParseIndex(text.substr(0, colon));
      // A prefix that is not a valid index stays part of the first name: "a:b" is one segment.
      if (scene) {
        path.scene = *scene;
        text.remove_prefix(colon + 1);
      }
    }
  }
  if (text.empty()) return std::nullopt;
  while (true) {
    const auto slash = text.find('/');
    std::string_view part = text.substr(0, slash);
    if (part.empty()) return std::nullopt;
    Segment segment{std::string(part), 0};
    const auto open = part.rfind('[');
    // "Item[2]" becomes name "Item" with index 2. "[2]" has no name before the bracket and
    // "Item[x]" no number, so both stay literal names.
    if (part.back() == ']' && open != std::string_view::npos && open > 0) {
      if (auto index = ParseIndex(part.substr(open + 1, part.size() - open - 2))) {
        segment.name = std::string(part.substr(0, open));
        segment.index = *index;
      }
    }
    path.segments.push_back(std::move(segment));
    if (slash == std::string_view::npos) break;
    text.remove_prefix(slash + 1);
  }
  return path;
}

GameObject* ObjectPath::Pick(const std::vector<GameObject*>& candidates, const Segment& segment) {
  int seen = 0;
  for (GameObject* candidate : candidates) {
    if (!candidate || !candidate->IsAlive() || candidate->Name() != segment.name) continue;
    // Only live namesakes advance the count, so destroyed siblings do not shift the index.
    if (seen++ == segment.index) return candidate;
  }
  return nullptr;
}

}  // namespace platform
