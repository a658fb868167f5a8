#pragma once
// The factions' and the player's teams' backdrops, drawn in code and served by key:
// "FactionBackgrounds/<faction position>" (one per catalogue faction, 0 to 23) and
// "StableBackgrounds/<n>" (the eight backdrops a team can choose). Each is an arena-dark field
// lit from the top in a colour of its own with a pattern of its number, so that every faction
// page and every team reads apart at a glance. Registering twice is harmless.
#include <memory>
#include <string_view>

namespace platform {
class Image;
class Sprite;
}  // namespace platform

namespace tuvex {

class FactionBackdrops {
 public:
  static constexpr int FACTIONS = 24;
  static constexpr int STABLES = 8;

  static void Register();
  // The sprite for a key of the two prefixes, or null for any other key or number.
  static std::shared_ptr<const platform::Sprite> Generate(std::string_view key);
  // The pictures themselves: pattern kind, hue in [0, 1).
  static std::shared_ptr<const platform::Image> Paint(int pattern, float hue);
};

}  // namespace tuvex
