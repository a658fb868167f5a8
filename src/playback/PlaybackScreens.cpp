/*
 * Connects playback to the shell by registering its art, its headless commands, the ring scene's
 * builder and the card screen.
 */
#include "playback/PlaybackScreens.h"

#include "playback/cardscreen/CardPlaybackArt.h"
#include "playback/cardscreen/CardPlaybackCommands.h"
#include "playback/cardscreen/UIShow.h"
#include "playback/player/PlaybackCommands.h"
#include "playback/ring/RingArt.h"
#include "playback/ring/RingScene.h"
#include "shell/MainScene.h"
#include "shell/ScreenRegistry.h"

namespace tuvex {

void PlaybackScreens::Register(MainScene& scene) {
  RingArt::Register();
  scene.SetRingBuilder(&RingScene::Build);
  CardPlaybackArt::Register();
  CardPlaybackCommands::Register();
  PlaybackCommands::Register();
  // The builder runs when the registry calls it, and hands the UIShow over as a Panel*.
  scene.Screens().Register(ScreenType::Show, [](platform::GameObject* parent) -> Panel* { return UIShow::Build(parent); });
}

}  // namespace tuvex
