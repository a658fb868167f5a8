#pragma once
// Scene 1, the ring, as the show player plays in it: the arena (the venue's backdrop, the crowd,
// the signs and screens, four barrier sets, two floors, the ringside mats and the floor shade),
// the lit ring itself (mat, apron, posts, turnbuckles, the ordinary and the battle-royal ropes, the
// logo) in its sorting group with the marks and the holder of the moves, the mic-spot staging
// hidden, a camera low in front of it, and the landscape canvas with the transition, the fade and
// the viewer's controls under RingCanvas/Controls. The show player and the animation manager are
// wired to every piece here; the show player dresses them when it starts.
namespace tuvex {

class ShowPlayer;
class WAniationManager;

class RingScene {
 public:
  // The landscape canvas's reference size.
  static constexpr float WIDTH = 1920;
  static constexpr float HEIGHT = 1080;
  static constexpr float CAMERA_X = 0;
  static constexpr float CAMERA_Y = 51;
  static constexpr float CAMERA_Z = -190;
  static constexpr float ORTHO_SIZE = 110;

  // Builds the scene's objects now (the scene builder calls it).
  static void Build();
};

}  // namespace tuvex
