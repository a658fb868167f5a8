#pragma once
// The show playback hands its ring scene to the main scene, which loads it when a show is
// watched.
namespace tuvex {

class MainScene;

class PlaybackScreens {
 public:
  static void Register(MainScene& scene);
};

}  // namespace tuvex
