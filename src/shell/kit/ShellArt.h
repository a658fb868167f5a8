#pragma once
// The shell's pictures, drawn in code and served as sprites by key: "Belts/<federation>/<title>",
// "SchemeButtons/<scheme>/<kind>" (nine-sliced), "Coins/cash", "Coins/decash",
// "SegmentIcons/<segment type>", the show types' "ShowIcons/<brand>/<show type>", the settings
// switches "Switches/on" and "Switches/off", the favourites' hearts "Hearts/first" and "Hearts/second", the foil video's frames "WBG/<n>" with its still
// "WBG/Off", the inbox rows "Mail/unread" and "Mail/teal" (nine-sliced) and the streak's
// "Streak/star" and "Streak/glow", the calendar cells' logo layers
// "WeekLogos/<week>/<layer>/<federation>" and frames "WeekFrames/open", "WeekFrames/done" and
// "WeekFrames/glow" (nine-sliced), the federations' logo layers "FedLogos/<federation>/<layer>",
// and the tutorial marker's "Tutorial/ring".
// Registering twice is harmless.
#include <memory>
#include <string_view>

namespace platform {
class Sprite;
}

namespace tuvex {

class ShellArt {
 public:
  static void Register();
  // The sprite for a key of the shell's prefixes, or null.
  static std::shared_ptr<const platform::Sprite> Generate(std::string_view key);
};

}  // namespace tuvex
