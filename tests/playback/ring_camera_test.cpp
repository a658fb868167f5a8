// The ring's camera following the move being played: whom it follows and how far ahead by the
// kind of move, the view size it tweens to, the hand-over from the victim to the attacker in a
// return to the ring, the pause a shake makes, and the tween pool staying flat over many frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/anim/Timeline.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/PostMaterial.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIRuntime.h"
#include "playback/ring/BloodAnim.h"
#include "playback/ring/CameraFollow.h"
#include "playback/ring/Disabler.h"
#include "playback/ring/GlitchCameraShader.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring_fixture.h"

namespace tuvex::test {
namespace {

using Sequence = WAnimationItem::SequenceType;
using platform::Transform;
using platform::Vector3;

// Each test here runs against a show of one match. Item() hangs a hand-made move under the
// manager's animation holder, the CameraFollow on the main camera finds it as frames pass, and the
// test reads back the follow's goal or the camera itself. Tests call Manager()->Clear() first, so
// that the move they build is the one being followed and the view size starts from 110.
class RingCameraTest : public RingTest {
 protected:
  void SetUp() override {
    RingTest::SetUp();
    // A fixed seed set before the show is booked and watched makes its random draws repeat from
    // run to run.
    platform::SeedRandom(144);
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests use camera and
    // follow without checking them again.
    ASSERT_NE(Watch(Booked({Type::MATCH})), nullptr);
    camera = platform::Camera::MainCamera();
    ASSERT_NE(camera, nullptr);
    follow = camera->GetGameObject()->GetComponent<CameraFollow>();
    ASSERT_NE(follow, nullptr);
  }
  // An item of this kind under the animation holder, the attacker at x1 (his parent facing by
  // the sign of scale), the victim at x2.
  WAnimationItem* Item(Sequence type, float x1, float x2, float scale = 1) {
    platform::GameObject* object = platform::CreateObject("Move", Manager()->animationHolder->GetGameObject());
    object->AddComponent<Transform>();
    auto* item = object->AddComponent<WAnimationItem>();
    item->sequenceType = type;
    platform::GameObject* side = platform::CreateObject("Side", object);
    // The sign goes on the parent of char1 alone, so the victim is not mirrored. It is set before
    // char1 gets its position: a mirror applied afterwards would carry him from x 40 to -40, and
    // the expected points in the tests would no longer hold.
    side->AddComponent<Transform>()->SetLocalScale({scale, 1, 1});
    platform::GameObject* one = platform::CreateObject("char1", side);
    one->AddComponent<Transform>()->SetPosition({x1, 20, 0});
    platform::GameObject* two = platform::CreateObject("char2", object);
    two->AddComponent<Transform>()->SetPosition({x2, 20, 0});
    // The two roles are linked by hand, since nothing else in this helper ties the children to the
    // item's fields.
    item->char1 = Transform::Of(one);
    item->char2 = Transform::Of(two);
    return item;
  }
  Transform* At() const { return Transform::Of(camera->GetGameObject()); }

  platform::Camera* camera = nullptr;
  CameraFollow* follow = nullptr;
};

TEST_F(RingCameraTest, TheFollowedPointAndViewSizeGoByTheKindOfMove) {
  // An ordinary attack leads the attacker by 30 the way his parent faces: from x 40 the point is
  // 70 at scale 1 and 10 at scale -1. ATTACK_FROM_RING and ATTACK_FROM_CORNER lead the opposite
  // way, so scale 1 gives 10. DROP_OUT and BACK_TO_RING take the victim's own x, -60, with no
  // lead, and a wider view of 200 in place of 150.
  const struct {
    Sequence type;
    float scale;
    float x;
    float size;
  } cases[] = {
      {Sequence::ATTACK_RING, 1, 40 + 30, 150},        {Sequence::ATTACK_RING, -1, 40 - 30, 150},
      {Sequence::ATTACK_OUT, 1, 40 + 30, 150},         {Sequence::SWAP, -1, 40 - 30, 150},
      {Sequence::ATTACK_FROM_RING, 1, 40 - 30, 150},   {Sequence::ATTACK_FROM_RING, -1, 40 + 30, 150},
      {Sequence::ATTACK_FROM_CORNER, 1, 40 - 30, 150}, {Sequence::DROP_OUT, 1, -60, 200},
      {Sequence::BACK_TO_RING, 1, -60, 200},
  };
  for (const auto& c : cases) {
    // The scale is 1 or -1, so type * 10 + scale tells every row apart: a type of value 3 traces
    // as 31 or 29.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.scale));
    Manager()->Clear();
    // One frame passes with the holder emptied, so the coming move is met as a new one and not as
    // a change of the last.
    Frames(1);
    WAnimationItem* item = Item(c.type, 40, -60, c.scale);
    Frames(1);
    // newPosition is the goal and not the camera's own place, so it can be checked after a single
    // frame, long before the camera has travelled there.
    EXPECT_NEAR(follow->newPosition.x, c.x, 1e-3f);
    EXPECT_NEAR(follow->newPosition.y, CameraFollow::FOLLOW_Y, 1e-3f);
    EXPECT_NEAR(follow->newPosition.z, 0, 1e-3f);
    // Four seconds outlast the longest wait these tests know of, the 1.75 s of a drop-out, and
    // leave time for the widening after it.
    engine->Advance(4);
    // Each frame starts a new tween from where the last left it: the size closes in on its end.
    EXPECT_NEAR(camera->OrthographicSize(), c.size, 1);
    EXPECT_NEAR(At()->Position().x, c.x, 1.5f) << "the camera has drifted there";
    platform::Destroy(item->GetGameObject());
  }
}

TEST_F(RingCameraTest, ADropOutWidensOnlyAfterItsDelayAndAReturnSwitchesToTheAttackerAfterThreeSeconds) {
  Manager()->Clear();
  Item(Sequence::DROP_OUT, 40, -60);
  engine->Advance(1.5);
  // 110 is the size Clear() goes back to. At 1.5 s the wait has a quarter of a second left, so the
  // size must not have begun to move.
  EXPECT_NEAR(camera->OrthographicSize(), 110, 0.01f) << "still waiting 1.75 s";
  engine->Advance(1.5);
  // Three seconds in, the widening has had 1.25 s. Anything above 150 is already wider than an
  // attack's view, which shows that the size is on its way to 200.
  EXPECT_GT(camera->OrthographicSize(), 150);

  // The time the return is at decides; without a timeline it is at its start.
  Manager()->Clear();
  Frames(1);
  WAnimationItem* item = Item(Sequence::BACK_TO_RING, 40, -60);
  float size = 0;
  double duration = 0, delay = 0;
  Vector3 point;
  // Target is asked directly, with no frame run after the item is made, so the answer depends on
  // the item alone and not on tweens already under way. It returns whether there is something to
  // follow and fills the other four arguments.
  ASSERT_TRUE(CameraFollow::Target(*item, point, size, duration, delay));
  EXPECT_NEAR(point.x, -60, 1e-3f) << "the victim first";
  EXPECT_NEAR(size, 200, 1e-3f);
  EXPECT_NEAR(duration, 1.25, 1e-6);
  EXPECT_NEAR(delay, 1, 1e-6);
}

TEST_F(RingCameraTest, WithoutAMoveTheCameraIsLeftAndAShakeFreezesItHalfASecond) {
  Manager()->Clear();
  Frames(1);
  // The place is set after Clear(), which puts the camera back at its start, and lies off the
  // usual path, so even a slight pull towards a goal would break the exact comparison below.
  At()->SetPosition({12, 34, -190});
  Frames(30);
  EXPECT_EQ(At()->Position(), (Vector3{12, 34, -190})) << "no item: untouched";

  // With the attacker at 100 the goal is x 130, far from the camera's 12. It still has a long way
  // to go when the shake ends, so the later check for movement cannot fail merely because the
  // camera had arrived.
  Item(Sequence::ATTACK_RING, 100, 0);
  Frames(1);
  follow->Shake();
  // Read after Shake(), so that the comparison starts from the frozen place.
  const Vector3 held = At()->Position();
  engine->Advance(0.45);
  EXPECT_EQ(At()->Position(), held) << "frozen";
  // 0.45 s and then 0.65 s in all bracket the half second from both sides.
  engine->Advance(0.2);
  EXPECT_NE(At()->Position(), held) << "following again";
  EXPECT_FALSE(follow->isSkip);
}

TEST_F(RingCameraTest, AThousandFramesOfFollowingKeepTheTweenPoolFlat) {
  Manager()->Clear();
  Item(Sequence::DROP_OUT, 40, -60);
  // Tweens that wait out the drop-out's delay overlap with those of later frames, so the count
  // climbs at first. The baseline is taken once those first ones have had time to end.
  Frames(200);
  const std::size_t settled = static_cast<std::size_t>(platform::TweenManager::Current().ActiveCount());
  std::size_t most = settled;
  for (int i = 0; i < 1000; ++i) {
    Frames(1);
    // The peak is kept and not the last count, so a passing swell is caught as well.
    most = std::max(most, static_cast<std::size_t>(platform::TweenManager::Current().ActiveCount()));
  }
  // Two spare tweens allow for the frame at which one ends and another begins. A leak of one tween
  // a frame would overshoot by about a thousand.
  EXPECT_LE(most, settled + 2) << "a new tween a frame, each ending on its own";
}

TEST_F(RingCameraTest, ADisablerGoesToTheVersusPieceIfThereIsOneAndHidesAfterTwoSeconds) {
  for (const bool versus : {false, true}) {
    SCOPED_TRACE(versus);
    platform::GameObject* piece = nullptr;
    // The piece has to stand in place before the flash is switched on, because the Disabler looks
    // for it as it comes alive.
    if (versus) {
      piece = platform::CreateObject("Versus", Manager()->GetGameObject());
      piece->AddComponent<Transform>()->SetPosition({-25, 60, 0});
    }
    platform::GameObject* flash = platform::CreateObject("Flash", Manager()->GetGameObject());
    flash->AddComponent<Transform>()->SetPosition({7, 8, 0});
    // The object is inactive while the Disabler is added, so its two seconds and its move to the
    // piece begin with SetActive(true), when everything is set up.
    flash->SetActive(false);
    flash->AddComponent<Disabler>();
    flash->SetActive(true);
    Frames(1);
    EXPECT_EQ(Transform::Of(flash)->Position(), versus ? (Vector3{-25, 60, 0}) : (Vector3{7, 8, 0}));
    engine->Advance(1.9);
    EXPECT_TRUE(flash->ActiveSelf());
    engine->Advance(0.2);
    EXPECT_FALSE(flash->ActiveSelf());
    // Shown again, it lives two seconds again.
    flash->SetActive(true);
    engine->Advance(1.9);
    EXPECT_TRUE(flash->ActiveSelf());
    engine->Advance(0.2);
    EXPECT_FALSE(flash->ActiveSelf());
    platform::Destroy(flash);
    if (piece) platform::Destroy(piece);
    Frames(1);
  }
}

TEST_F(RingCameraTest, BloodTintsUpOverHalfASecond) {
  platform::GameObject* blood = platform::CreateObject("Blood", Manager()->GetGameObject());
  blood->AddComponent<Transform>();
  auto* sprite = blood->AddComponent<platform::SpriteRenderer>();
  // The material's tint and the sprite's own colour are two separate values. Only the first starts
  // transparent, which lets the end of the test tell which of them was animated.
  sprite->SetMaterialColor({1, 1, 1, 0});
  sprite->SetColor({0.9f, 0.1f, 0.1f, 1});
  blood->AddComponent<BloodAnim>();
  Frames(2);
  // Still under half after two frames: the tint climbs and does not jump to full.
  EXPECT_LT(sprite->MaterialColor().a, 0.5f);
  engine->Advance(0.6);
  EXPECT_EQ(sprite->MaterialColor().a, 1);
  EXPECT_FLOAT_EQ(sprite->GetColor().g, 0.1f) << "the blood keeps its own colour; only its material tints up";
}

TEST_F(RingCameraTest, ACameraMoverTrackPlaysWithItsClipsBoundAndMovesNothing) {
  const auto timeline = platform::Timeline::Parse(
      R"({"duration": 1, "custom": [
            {"mixer": "CameraMover", "clips": [{"start": 0, "end": 1, "pos": "char1", "zoom": 2}]},
            {"mixer": "NoSuchTrack", "clips": [{"start": 0, "end": 1}]}]})",
      "camera mover");
  ASSERT_TRUE(timeline);
  platform::GameObject* object = platform::CreateObject("Mover", Manager()->GetGameObject());
  object->AddComponent<Transform>();
  platform::GameObject* one = platform::CreateObject("char1", object);
  one->AddComponent<Transform>()->SetPosition({40, 20, 0});
  auto* player = object->AddComponent<platform::TimelinePlayer>();
  // The player takes a shared pointer to a constant timeline, so the parsed one is copied into a
  // pointer of its own.
  player->SetTimeline(std::make_shared<const platform::Timeline>(*timeline));
  // The graph is rebuilt once the timeline is set and char1 exists, since the clip names that
  // child as its position.
  player->RebuildGraph();
  // Both values are read just before Play(), so that any difference later comes from the playing
  // track.
  const Vector3 camera0 = At()->Position();
  const float size0 = camera->OrthographicSize();
  player->Play();
  Frames(15);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(LogContains("no mixer NoSuchTrack")) << "an unknown track is told";
  EXPECT_FALSE(LogContains("no mixer CameraMover")) << "the camera mover is a known track";
  EXPECT_EQ(Transform::Of(one)->Position(), (Vector3{40, 20, 0}));
  EXPECT_EQ(At()->Position(), camera0);
  EXPECT_EQ(camera->OrthographicSize(), size0);
}

// How many pixels of the middle of the ring's picture (above the controls' row, which the screen
// canvas draws after the camera) have any colour.
int Lit(SDL_Surface* surface) {
  int lit = 0;
  // Every seventh pixel each way is enough for a rough count. A surface of 1000 by 500 is read at
  // x 200 to 799 and y 100 to 299, which is 86 columns by 29 rows, or 2494 samples.
  for (int y = surface->h / 5; y < surface->h * 3 / 5; y += 7)
    for (int x = surface->w / 5; x < surface->w * 4 / 5; x += 7) {
      // Rows are stepped by pitch, which may be more than width times 4, and each pixel is taken
      // as four bytes. The fourth is not looked at, and values up to 8 still count as dark.
      const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
      if (p[0] > 8 || p[1] > 8 || p[2] > 8) ++lit;
    }
  return lit;
}

TEST_F(RingCameraTest, TheGlitchIsOffUntilEnabledAndItsMaterialLivesOnlyWhileItIsOn) {
  auto* glitch = camera->GetGameObject()->GetComponent<GlitchCameraShader>();
  ASSERT_NE(glitch, nullptr);
  EXPECT_FALSE(glitch->IsEnabled()) << "off by default";
  EXPECT_EQ(glitch->material, nullptr);
  EXPECT_EQ(camera->PostProcess(), nullptr);
  SDL_Surface* plain = platform::UIRuntime::Get().RenderToSurface();
  ASSERT_NE(plain, nullptr);
  const int lit = Lit(plain);
  SDL_FreeSurface(plain);
  // This is the yardstick for the black picture below: a count of 0 there means something only if
  // the plain arena gives many lit samples.
  EXPECT_GT(lit, 100) << "the arena is drawn";

  glitch->SetEnabled(true);
  ASSERT_NE(glitch->material, nullptr) << "made as it is enabled";
  EXPECT_EQ(glitch->material->ShaderName(), "Custom/Glitchy Footage Shader");
  EXPECT_EQ(camera->PostProcess(), glitch->material);
  // The fields are changed with the effect already on, and the frame that follows carries them
  // over to the material.
  glitch->GlitchRate = 0.25f;
  glitch->HorizontalResolution = 320;
  glitch->GlitchTint = {0, 0, 0, 1};
  glitch->EnableBlockGlitch = false;
  Frames(1);
  const struct {
    const char* property;
    float value;
  } floats[] = {{"_GlitchInterval", 5},      {"_GlitchRate", 0.25f},         {"_ResHorizontal", 320},
                {"_ResVertical", 480},       {"_WhiteNoiseIntensity", 1},    {"_WaveNoiseIntensity", 1},
                {"_ScanlineGlitchEnabled", 1}, {"_BlockGlitchEnabled", 0},   {"_ShakeGlitchEnabled", 1}};
  // The fallback of -1 equals none of the expected values, so a property that was never set fails
  // too. The switches are held as 1 or 0.
  for (const auto& f : floats) EXPECT_EQ(glitch->material->GetFloat(f.property, -1), f.value) << f.property;
  EXPECT_EQ(glitch->material->GetColor("_GlitchColor", platform::Color::White()), (platform::Color{0, 0, 0, 1}));
  // A black tint leaves nothing of the picture: it is drawn through the material.
  SDL_Surface* tinted = platform::UIRuntime::Get().RenderToSurface();
  ASSERT_NE(tinted, nullptr);
  EXPECT_EQ(Lit(tinted), 0);
  SDL_FreeSurface(tinted);

  glitch->SetEnabled(false);
  EXPECT_EQ(glitch->material, nullptr) << "destroyed as it is disabled";
  EXPECT_EQ(camera->PostProcess(), nullptr);
  SDL_Surface* again = platform::UIRuntime::Get().RenderToSurface();
  ASSERT_NE(again, nullptr);
  EXPECT_GT(Lit(again), 100);
  SDL_FreeSurface(again);
}

TEST(CameraFollowSlerpTest, ItTurnsAndScalesBetweenTwoPoints) {
  const Vector3 a{0, 51, -190}, b{70, 49, 0};
  EXPECT_EQ(CameraFollow::Slerp(a, b, 0), a);
  const Vector3 end = CameraFollow::Slerp(a, b, 1);
  EXPECT_NEAR(end.x, b.x, 1e-3f);
  EXPECT_NEAR(end.y, b.y, 1e-3f);
  EXPECT_NEAR(end.z, b.z, 1e-3f);
  // The length runs evenly between the two ends while the direction turns. Here a is about 196.7
  // long and b about 85.4, so halfway is about 141.1; the midpoint of a straight line would be
  // only about 112.9 long.
  const Vector3 half = CameraFollow::Slerp(a, b, 0.5f);
  EXPECT_NEAR(half.Length(), (a.Length() + b.Length()) / 2, 1e-2f);
}

}  // namespace
}  // namespace tuvex::test
