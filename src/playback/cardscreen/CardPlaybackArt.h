#pragma once
// The card playback screen's pictures, drawn in code and served as sprites by key: the mat
// "CardShow/mat" (drawn in whites and greys to take the mat colour), a rope "CardShow/rope", the
// banner "CardShow/flag", the spotlight "CardShow/spotlight", the star bar "CardShow/stars" and
// its track "CardShow/starsTrack", the winner badge "CardShow/badge", the crowd below the ring
// "CardShow/crowd", the central text's plate "CardShow/plate", the arena's glow "CardShow/glow",
// and the mat decorations of
// the custom matches "Matches/<match card id>" (cage walls, tables, ladders, ring posts, flames).
// The same key always draws the same pixels.
#include <memory>
#include <string_view>

namespace platform {
class GameObject;
class Sprite;
}  // namespace platform

namespace tuvex {

class CardPlaybackArt {
 public:
  // Registering twice is harmless.
  static void Register();
  static std::shared_ptr<const platform::Sprite> Generate(std::string_view key);
  // The decoration of number n placed under parent, stretched over it; null when there is none.
  static platform::GameObject* Decoration(int n, platform::GameObject* parent);
};

}  // namespace tuvex
