#pragma once
// Builds the sound manager's part of the main scene: the three sources with the game's own clips,
// the now-playing caption and the song list with one row per music track, and the manager itself
// on the game root.
namespace platform {
class GameObject;
}

namespace tuvex {

class SoundController;

class SoundScene {
 public:
  // The music tracks the game ships ("Music/0" to "Music/19") and their titles.
  static constexpr int TRACKS = 20;
  static const char* TrackTitle(int track);

  // The manager on root, its song list (hidden until the caption is tapped) under overlay, the
  // caption under captionParent (the overlay when none).
  static SoundController* Build(platform::GameObject* root, platform::GameObject* overlay,
                                platform::GameObject* captionParent);
};

}  // namespace tuvex
