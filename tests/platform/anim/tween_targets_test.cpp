// Tweens on the things screens animate: transforms, rect transforms, graphics, fills and
// canvas groups, with their start values read when the tween starts.
#include <gtest/gtest.h>

#include "platform/anim/Tweens.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "support/engine_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// The child hangs under a parent at x = 100, so its world and local positions differ by 100 on x.
// A tween that mixed up the two spaces would miss the expected values.
class TweenTargetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    parent = platform::CreateObject("Parent");
    parentTransform = parent->AddComponent<platform::Transform>();
    parentTransform->SetLocalPosition({100, 0, 0});
    child = platform::CreateObject("Child", parent);
    transform = child->AddComponent<platform::Transform>();
  }

  platform::GameObject* parent = nullptr;
  platform::Transform* parentTransform = nullptr;
  platform::GameObject* child = nullptr;
  platform::Transform* transform = nullptr;
};

// Compares each axis by itself with a tolerance, because tweened values come from float arithmetic
// on frame times and need not match exactly.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweenTargetTest, MovesInWorldAndLocalSpaceAndPerAxis) {
  // A frame is 1/30 s, so 15 frames are half of this one-second tween. World x goes from 100 to
  // 110 and reads 105 halfway, which is local 5 under the parent at 100.
  Tweens::Move(transform, {110, 20, 0}, 1).SetEase(Ease::LINEAR);
  engine->RunFrames(15);
  ExpectNear(transform->Position(), {105, 10, 0});
  ExpectNear(transform->LocalPosition(), {5, 10, 0});
  engine->RunFrames(15);
  ExpectNear(transform->LocalPosition(), {10, 20, 0});

  // Two tweens share one transform, so each must write its own axis and leave the other alone.
  // After 15 frames x has finished its half second at 0, while y is halfway from 20 to 40, at 30.
  Tweens::MoveLocalX(transform, 0, 0.5).SetEase(Ease::LINEAR);
  Tweens::MoveLocalY(transform, 40, 1).SetEase(Ease::LINEAR);  // the axes run side by side
  engine->RunFrames(15);
  ExpectNear(transform->LocalPosition(), {0, 30, 0});
  engine->RunFrames(15);
  ExpectNear(transform->LocalPosition(), {0, 40, 0});

  // World y 0 is also local y 0 because the parent has no y offset. No ease is set here, so only
  // the end value is checked, and x must stay at world 100.
  Tweens::MoveY(transform, 0, 0.5);
  engine->RunFrames(15);
  ExpectNear(transform->Position(), {100, 0, 0});
}

TEST_F(TweenTargetTest, ScalesUniformlyAndPerAxis) {
  // The single number applies to all three axes. From a scale of 1 to 3, the halfway value is 2.
  Tweens::Scale(transform, 3.0f, 1).SetEase(Ease::LINEAR);
  engine->RunFrames(15);
  ExpectNear(transform->LocalScale(), {2, 2, 2});
  engine->RunFrames(15);
  // Created after the uniform scale has finished, so this tween starts from 3. Only x returns to
  // 1, while y and z keep the 3 they had.
  Tweens::ScaleX(transform, 1, 1).SetEase(Ease::LINEAR);
  engine->RunFrames(30);
  ExpectNear(transform->LocalScale(), {1, 3, 3});
}

TEST_F(TweenTargetTest, RotatesTheShortWayOrBeyond360) {
  transform->SetLocalEulerAngles({0, 0, 350});
  // The short way from 350 to 30 is 40 degrees forward, so halfway is 350 + 20 = 370, read back as
  // 10. Plain interpolation of the numbers would give 190 instead.
  Tweens::RotateLocal(transform, Vector3{0, 0, 30}, 1).SetEase(Ease::LINEAR);
  engine->RunFrames(15);
  EXPECT_NEAR(transform->LocalEulerAngles().z, 10, 1e-2) << "350 to 30 goes through 0, 40 degrees";
  engine->RunFrames(15);
  EXPECT_NEAR(transform->LocalEulerAngles().z, 30, 1e-2);

  transform->SetLocalEulerAngles({0, 0, 0});
  float maxSeen = 0;
  float previous = 0;
  int wraps = 0;
  Tweens::RotateLocal(transform, Vector3{0, 0, 720}, 1, RotateMode::BEYOND_360).SetEase(Ease::LINEAR).OnUpdate([&] {
    const float z = transform->LocalEulerAngles().z;
    // Angles read back start again from 0 after a full turn, so a turn shows up as a drop in z.
    // The one degree of slack keeps rounding noise from counting as a wrap.
    if (z + 1 < previous) ++wraps;
    previous = z;
    maxSeen = std::max(maxSeen, z);
  });
  engine->RunFrames(5);  // a sixth of the way: 120 degrees
  EXPECT_NEAR(transform->LocalEulerAngles().z, 120, 1e-2);
  engine->RunFrames(25);
  // 720 degrees over 30 frames is 24 per frame: z climbs to 336 at frame 14, drops at 360, and
  // does the same once more at 720.
  EXPECT_EQ(wraps, 2) << "two whole turns";
  EXPECT_GT(maxSeen, 300);
}

TEST_F(TweenTargetTest, RectTransformsGraphicsFillsAndGroupsTween) {
  platform::GameObject* panel = platform::CreateObject("Panel");
  auto* rect = panel->AddComponent<platform::RectTransform>();
  auto* group = panel->AddComponent<platform::CanvasGroup>();
  auto* image = panel->AddComponent<platform::UIImage>();
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({100, 100});
  image->SetColor({1, 0, 0, 1});
  image->SetFillAmount(0);

  // Five tweens run together on three components of one object, two of them on the same rect. Each
  // must land on its own midpoint, such as anchor (100, -50) and width 200, without disturbing the
  // rest.
  Tweens::AnchorPos(rect, {200, -100}, 1).SetEase(Ease::LINEAR);
  Tweens::SizeDelta(rect, {300, 100}, 1).SetEase(Ease::LINEAR);
  Tweens::ColorTo(image, {0, 0, 1, 1}, 1).SetEase(Ease::LINEAR);
  Tweens::FillAmount(image, 1, 1).SetEase(Ease::LINEAR);
  Tweens::Fade(group, 0, 1).SetEase(Ease::LINEAR);
  engine->RunFrames(15);
  EXPECT_NEAR(rect->AnchoredPosition().x, 100, 1e-3);
  EXPECT_NEAR(rect->AnchoredPosition().y, -50, 1e-3);
  EXPECT_NEAR(rect->SizeDelta().x, 200, 1e-3);
  EXPECT_NEAR(image->GetColor().r, 0.5f, 1e-3);
  EXPECT_NEAR(image->GetColor().b, 0.5f, 1e-3);
  EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-3);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3);
  // The cast selects the Graphic overload of Fade rather than the CanvasGroup one. The colour
  // tween, whose target alpha is 1, is still running and ends on the same frame, so the fade's
  // 0.25 has to be the alpha that remains.
  Tweens::Fade(static_cast<platform::Graphic*>(image), 0.25f, 0.5).SetEase(Ease::LINEAR);
  engine->RunFrames(15);
  EXPECT_NEAR(image->GetColor().a, 0.25f, 1e-3);
  EXPECT_NEAR(group->Alpha(), 0, 1e-3);
  EXPECT_NEAR(rect->AnchoredPosition().x, 200, 1e-3);
}

TEST_F(TweenTargetTest, TweensRunOnInactiveTargetsAndDieWithThem) {
  // Deactivating the target must not pause its tween: x still reaches 5, half of 10, after 15
  // frames.
  child->SetActive(false);
  int kills = 0;
  Tweens::MoveLocal(transform, {10, 0, 0}, 1).SetEase(Ease::LINEAR).OnKill([&] { ++kills; });
  engine->RunFrames(15);
  EXPECT_NEAR(transform->LocalPosition().x, 5, 1e-3);
  platform::Destroy(parent);  // the child goes with it
  engine->RunFrames(3);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  // A tween that loses its target is dropped without its OnKill callback, so cleanup that must
  // happen on destruction cannot rely on that callback.
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(engine->ExceptionCount(), 0u);
}

TEST_F(TweenTargetTest, JumpsLandAndShakesReturnHome) {
  transform->SetLocalPosition({0, 0, 0});
  float highest = 0;
  Tweens::JumpLocal(transform, {10, 0, 0}, 5, 2, 1).SetEase(Ease::LINEAR).OnUpdate([&] {
    highest = std::max(highest, transform->LocalPosition().y);
  });
  engine->RunFrames(30);
  ExpectNear(transform->LocalPosition(), {10, 0, 0});
  // With two hops in 30 frames each top falls between two frames, so the highest sampled y can be
  // slightly under 5. The tolerance of 0.1 covers that.
  EXPECT_NEAR(highest, 5, 0.1);

  bool moved = false;
  Tweens::ShakeLocal(transform, 0.5, {3, 3, 0}, 20).OnUpdate([&] {
    // The flag latches during the shake, since the offset is gone again once it ends. Distance is
    // measured from (10, 0, 0), where the jump landed, which is also where the shake must return.
    moved = moved || Vector3::Distance(transform->LocalPosition(), {10, 0, 0}) > 0.5f;
  });
  engine->RunFrames(15);
  EXPECT_TRUE(moved);
  ExpectNear(transform->LocalPosition(), {10, 0, 0});
}

TEST_F(TweenTargetTest, NullTargetsAreRefused) {
  // A refused tween still yields a handle that can be queried; it simply reports itself inactive.
  EXPECT_FALSE(Tweens::Move(nullptr, {}, 1).IsActive());
  // Fade has overloads for more than one pointer type, so a bare nullptr would be ambiguous.
  EXPECT_FALSE(Tweens::Fade(static_cast<platform::CanvasGroup*>(nullptr), 0, 1).IsActive());
  EXPECT_TRUE(LogContains("without a target"));
}

}  // namespace
