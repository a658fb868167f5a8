#include "playback/PlaybackScreens.h"

#include "playback/ring/RingArt.h"
#include "playback/ring/RingScene.h"
#include "shell/MainScene.h"

namespace tuvex {

void PlaybackScreens::Register(MainScene& scene) {
  RingArt::Register();
  scene.SetRingBuilder(&RingScene::Build);
}

}  // namespace tuvex
