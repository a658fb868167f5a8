#pragma once
// The playback's tests start the game's main scene with the ring registered, hand a booked show
// over as the board does and watch it: the ring scene loads, the show player starts on it.
#include <memory>
#include <vector>

#include "data/session/ShowHandOver.h"
#include "data/show/Show.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIImage.h"
#include "playback/PlaybackScreens.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/WAniationManager.h"
#include "shell/ShowHandOverScene.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {

class RingTest : public ShellTest {
 protected:
  using Type = Segment::SegmentType;

  void BeforeScene(MainScene& main) override { PlaybackScreens::Register(main); }
  void TearDown() override {
    ShowHandOver::Instance() = {};
    platform::SetTimeScale(1);
    ShellTest::TearDown();
  }

  static std::shared_ptr<Show> Booked(std::vector<Type> types, int32_t venue = 288, bool p4v = false) {
    auto show = std::make_shared<Show>();
    show->venueCard = venue;
    show->isP4V = p4v;
    for (Type type : types) {
      Segment segment;
      segment.segmentType = type;
      show->segments.push_back(segment);
    }
    return show;
  }

  // Hands the show over and opens the ring as the board's START does; the player has started.
  // The first segment stays quiet, the ring the test's own: the quick view made for it (a
  // booked segment without wrestlers) is taken away before it could end the segment.
  ShowPlayer* Watch(std::shared_ptr<Show> show) {
    ShowHandOver::Instance().show = std::move(show);
    ShowHandOverScene::Instance()->OpenAnimationDemo();
    engine->Advance(0.6);
    if (ShowPlayer* player = ShowPlayer::instance)
      if (platform::GameObject* view = player->sim.Get()) platform::DestroyImmediate(view);
    Frames(3);
    return ShowPlayer::instance;
  }

  static double Now() { return platform::Time(); }
  // Frames until the scene's clock reaches t.
  void Until(double t) {
    while (Now() < t - 1e-6) Frames(1);
  }
  float Alpha(ShowPlayer* player) const { return player->transition->GetColor().a; }
  static WAniationManager* Manager() { return WAniationManager::Instance(); }
};

}  // namespace tuvex::test
