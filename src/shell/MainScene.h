#pragma once
// The game's scenes as the shell builds them. Scene 0 holds the game root (the screen manager and
// the currency bar), the portrait canvas with its safe area and one screen per screen type, the
// faders, the coin area with its two hidden coins and the effect cameras; the overlays and the
// confirmation dialogs become templates. The game root and the content loader sit beside them,
// so that loading the scene runs start-up against the game server, from the loading screen to
// the main menu. Scene 1, the ring, is built by the show playback, which hands its builder over.
#include <functional>
#include <memory>

#include "shell/ScreenRegistry.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace tuvex {

class MainScene {
 public:
  static constexpr int MAIN = 0;
  static constexpr int RING = 1;
  // The start-up stub's scene, which replaces itself by the main scene.
  static constexpr int PRELOADER = 2;
  // The portrait canvas's reference size.
  static constexpr float WIDTH = 1080;
  static constexpr float HEIGHT = 1920;

  MainScene();

  // Where screen classes register their factories, before Register.
  ScreenRegistry& Screens() { return *screens_; }
  // The show playback's builder of scene 1 (an empty scene without one).
  void SetRingBuilder(std::function<void()> builder) { ringBuilder_ = std::move(builder); }

  // Whether scene 0 holds the game root (with its player state) and the content loader, which
  // runs start-up (the default). Without them the scene is the screen framework alone, for a
  // caller that brings its own player state and catalogue.
  void SetStartUp(bool on) { startUp_ = on; }

  // Registers scenes 0, 1 and 2 with the engine (the screens as registered so far).
  void Register(platform::Engine& engine) const;

  // Builds scene 0's objects now (a scene builder calls it).
  static void Build(const ScreenRegistry& screens, bool startUp);

 private:
  std::shared_ptr<ScreenRegistry> screens_;
  std::function<void()> ringBuilder_;
  bool startUp_ = true;
};

}  // namespace tuvex
