// Frame-sequence video: clip loading, the playback clock (unscaled, looping, ending), the
// picture in the target image, and the headless rule that frame 0 stays on screen.
#include <memory>
#include <string>

#include "platform/anim/VideoPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/assets/VideoClip.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIImage.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// "videotest/three/0" .. "/2" exist; nothing else under the prefix.
void RegisterFrames() {
  // SetUp calls this before each test, but the generator registration lasts for the whole process,
  // so the static flag limits it to one.
  static bool done = false;
  if (done) return;
  done = true;
  platform::Sprite::RegisterGenerator("videotest/",
                                      [](std::string_view key) -> std::shared_ptr<const platform::Sprite> {
                                        const std::string k(key);
                                        // Only indexes 0 to 2 match and any other key gives null.
                                        // That is what ends the sequence, so a clip loaded from
                                        // "videotest/three" has three frames.
                                        for (int i = 0; i < 3; ++i) {
                                          if (k == "videotest/three/" + std::to_string(i)) {
                                            // The frames share one white texture and differ only
                                            // by the name k, so the tests tell them apart by
                                            // sprite name.
                                            return platform::Sprite::Create(platform::Texture::White(), std::nullopt,
                                                                            platform::Vector2::Half(), 100, {}, k);
                                          }
                                        }
                                        return nullptr;
                                      });
}

// Player and image sit on the same object, and that image receives the picture unless a test sets
// another target. At 10 fps the three-frame clip lasts 0.3 s, or nine engine frames of 1/30 s.
class VideoTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterFrames();
    auto* rt = Box("Screen", nullptr, 540, 960, 400, 300);
    image = rt->GetGameObject()->AddComponent<platform::UIImage>();
    player = rt->GetGameObject()->AddComponent<VideoPlayer>();
    clip = VideoClip::Load("videotest/three", 10);
  }
  void TearDown() override {
    // The headless switch and the time scale are global, so both go back to their defaults here or
    // they would leak into later tests.
    VideoPlayer::SetShowFramesHeadless(false);
    platform::SetTimeScale(1);
    UiTest::TearDown();
  }
  // Gives "(none)" for an image without a sprite, so a failed comparison prints text instead of
  // dereferencing null.
  std::string Shown() const { return image->GetSprite() ? image->GetSprite()->Name() : "(none)"; }

  platform::UIImage* image = nullptr;
  VideoPlayer* player = nullptr;
  std::shared_ptr<const VideoClip> clip;
};

TEST_F(VideoTest, ClipFindsItsNumberedFrames) {
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->FrameCount(), 3);
  EXPECT_DOUBLE_EQ(clip->Length(), 0.3);
  EXPECT_EQ(clip->Frame(1)->Name(), "videotest/three/1");
  // Indexes outside the clip are clamped to the nearest end: 99 gives frame 2 and -1 gives frame
  // 0.
  EXPECT_EQ(clip->Frame(99)->Name(), "videotest/three/2");
  EXPECT_EQ(clip->Frame(-1)->Name(), "videotest/three/0");
}

TEST_F(VideoTest, BadClipsAreRefused) {
  // Each call breaks one rule: no frame 0 under the key, a key that climbs out with "..", a rate
  // of zero or less, and an empty frame list. The last call passes a real frame, so only its zero
  // rate can be the cause.
  EXPECT_FALSE(VideoClip::Load("videotest/missing", 10));
  EXPECT_FALSE(VideoClip::Load("../videotest/three", 10));
  EXPECT_FALSE(VideoClip::Load("videotest/three", 0));
  EXPECT_FALSE(VideoClip::Load("videotest/three", -5));
  EXPECT_FALSE(VideoClip::FromFrames("empty", {}, 30));
  EXPECT_FALSE(VideoClip::FromFrames("no rate", {clip->Frame(0)}, 0));
}

TEST_F(VideoTest, OneShotPlaysItsLengthThenStops) {
  player->SetClip(clip);
  // Setting a clip puts its first frame on screen at once, without starting playback.
  EXPECT_EQ(Shown(), "videotest/three/0");
  EXPECT_FALSE(player->IsPlaying());
  int ends = 0;
  player->onLoopPointReached.Add([&] { ++ends; });
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  engine->RunFrames(4);  // 0.133 s at 10 fps
  // The frame index is playback time times rate, rounded down: 0.133 s at 10 fps is 1.33, so frame
  // 1.
  EXPECT_EQ(player->CurrentFrame(), 1);
  engine->RunFrames(3);  // 0.233 s
  EXPECT_EQ(player->CurrentFrame(), 2);
  EXPECT_TRUE(player->IsPlaying());
  engine->RunFrames(3);  // 0.333 s: past the end
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(ends, 1);
  // A one-shot that runs out holds its last frame, unlike Stop, which goes back to frame 0.
  EXPECT_EQ(player->CurrentFrame(), 2);
  // Ten more frames show that the clock has really stopped and the end event does not repeat.
  engine->RunFrames(10);
  EXPECT_EQ(ends, 1);
  // Played again, it starts from the beginning.
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->CurrentFrame(), 0);
}

TEST_F(VideoTest, LoopPlaysUntilStopped) {
  player->SetClip(clip);
  player->SetLooping(true);
  int ends = 0;
  player->onLoopPointReached.Add([&] { ++ends; });
  player->Play();
  engine->RunFrames(30);  // one second: three passes
  EXPECT_TRUE(player->IsPlaying());
  // The event fires once per pass: 1 s holds three full passes of 0.3 s, with about 0.1 s left
  // over.
  EXPECT_EQ(ends, 3);
  // Time past the end is carried into the next pass rather than growing, so it stays below the
  // clip length. The leftover 0.1 s lies right on the edge between frames 0 and 1, and the next
  // step moves clear of it.
  EXPECT_LT(player->PlaybackTime(), clip->Length());
  engine->RunFrames(1);  // 1.033 s: 0.133 s into the fourth pass
  EXPECT_EQ(player->CurrentFrame(), 1);
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->CurrentFrame(), 0);
  engine->RunFrames(30);
  EXPECT_EQ(ends, 3);
}

TEST_F(VideoTest, HeadlessKeepsFrameZeroOnScreen) {
  player->SetClip(clip);
  player->Play();
  engine->RunFrames(5);
  EXPECT_EQ(player->CurrentFrame(), 1);
  // The clock and the picture are separate: after 0.167 s playback is at frame 1, yet headless
  // display stays on frame 0. Logic that depends on timing still works without a screen.
  EXPECT_EQ(player->DisplayedFrame(), 0);
  EXPECT_EQ(Shown(), "videotest/three/0");
  EXPECT_EQ(player->CurrentTexture(), clip->Frame(0)->GetTexture());
}

TEST_F(VideoTest, TargetImageFollowsTheFramesWhenShown) {
  VideoPlayer::SetShowFramesHeadless(true);
  auto* otherRect = Box("Other", nullptr, 200, 200, 100, 100);
  auto* other = otherRect->GetGameObject()->AddComponent<platform::UIImage>();
  // The target is set before the clip, so frame 0 goes straight to it and the player's own image
  // never gets a sprite.
  player->SetTargetImage(other);
  player->SetClip(clip);
  EXPECT_EQ(other->GetSprite()->Name(), "videotest/three/0");
  player->Play();
  engine->RunFrames(4);
  EXPECT_EQ(other->GetSprite()->Name(), "videotest/three/1");
  engine->RunFrames(3);
  EXPECT_EQ(other->GetSprite()->Name(), "videotest/three/2");
  EXPECT_EQ(image->GetSprite(), nullptr) << "the player's own image is not the target";
  player->Stop();
  EXPECT_EQ(other->GetSprite()->Name(), "videotest/three/0");
}

TEST_F(VideoTest, TimeScaleDoesNotSlowVideo) {
  player->SetClip(clip);
  // At scale 0 a clock driven by scaled time would stay on frame 0. Reaching frame 1 after four
  // frames shows that playback uses unscaled time.
  platform::SetTimeScale(0);
  engine->RunFrame();
  player->Play();
  engine->RunFrames(4);
  EXPECT_EQ(player->CurrentFrame(), 1);
}

TEST_F(VideoTest, DisabledPlayerIsStoppedAndRefusesPlay) {
  player->SetClip(clip);
  player->Play();
  engine->RunFrames(2);
  // Disabling stops playback, and Play is ignored until the component is enabled again.
  player->SetEnabled(false);
  EXPECT_FALSE(player->IsPlaying());
  player->Play();
  EXPECT_FALSE(player->IsPlaying());
  player->SetEnabled(true);
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoTest, NoClipIsHarmless) {
  player->Play();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->CurrentTexture(), nullptr);
  // Updates also run while no clip is set, and must leave the image without a sprite.
  engine->RunFrames(3);
  EXPECT_EQ(image->GetSprite(), nullptr);
}

}  // namespace
