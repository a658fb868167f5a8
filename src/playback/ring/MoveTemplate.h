#pragma once
// The moves' templates, generated for "Animations/<move>" from the move's timeline file: an item
// object with its sorting group, the WAnimationItem carrying the file's flags, the timeline
// player, the PlayNumber receiver, and the two anchors char1 and char2 with their placeholders.
// A move without a timeline, or with one that does not parse, has no template (logged).
#include <optional>
#include <string_view>

#include "playback/ring/WAnimationItem.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class MoveTemplate {
 public:
  static constexpr std::string_view FOLDER = "Animations/";
  // Registering twice is harmless.
  static void Register();
  static platform::GameObject* Build(std::string_view key, platform::GameObject* parent);
  // "DROP_OUT" and the others by their names; nothing for any other text.
  static std::optional<WAnimationItem::SequenceType> ReadType(std::string_view name);
};

}  // namespace tuvex
