#pragma once
// Builds the sound manager's part of the main scene: the three sources with the game's own clips,
// the now-playing caption, the song list with one row per music track, the settings with their
// six switches, the three animated card backgrounds, and the manager itself on the game root.
#include "platform/core/Vector2.h"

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
  // The main menu's button that opens the settings; the menu lays its other small buttons out
  // beside it.
  static constexpr platform::Vector2 SETTINGS_BUTTON{300, 120};
  // The height of that row above the menu's foot.
  static constexpr float SETTINGS_ROW = 380;

  // The manager on root, its song list (hidden until the caption is tapped) and its settings
  // under overlay, the caption and the settings button under captionParent (the caption goes
  // under the overlay when there is none).
  static SoundController* Build(platform::GameObject* root, platform::GameObject* overlay,
                                platform::GameObject* captionParent);

 private:
  // The sources with the game's clips and the manager on them.
  static SoundController* BuildSources(platform::GameObject* sources);
  static platform::GameObject* BuildSongList(platform::GameObject* overlay, SoundController* sound);
  static platform::GameObject* BuildSettings(platform::GameObject* overlay, SoundController* sound,
                                             platform::GameObject* songList);
  static void BuildCaption(platform::GameObject* parent, SoundController* sound, platform::GameObject* songList);
  static void BuildSettingsButton(platform::GameObject* captionParent, platform::GameObject* settings);
};

}  // namespace tuvex
