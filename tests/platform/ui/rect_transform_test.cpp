// Rect transform and transform maths: anchors, pivot, size delta and offsets; world, screen and
// local conversions; re-parenting that keeps the world placement.
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Comparisons here go axis by axis with a small tolerance, and the tests use them to check
// positions, sizes and conversions against figures worked out by hand. Rects are placed on the
// fixture's canvas by anchors, pivot, anchored position and size delta, then read back as world
// corners. Canvas tests change the scale, the screen size or the render mode and call
// UpdateCanvases before they read anything, since that call places the root canvas. The plain
// maths and scaler tests need no engine fixture.
void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class RectTransformTest : public UiTest {};

// Scale and size work against each other: at a factor of 0.5 the canvas holds 1080 / 0.5 = 2160 by
// 3840 units, yet its world corners stay on the same 1080 x 1920 pixels.
TEST_F(RectTransformTest, OverlayCanvasCoversTheScreenInCanvasUnits) {
  const auto corners = canvasRect->WorldCorners();
  ExpectNear(corners[0], {0, 0, 0});
  ExpectNear(corners[2], {1080, 1920, 0});
  canvas->SetScaleFactor(0.5f);
  UIRuntime::Get().UpdateCanvases();
  ExpectNear(canvasRect->Size(), {2160, 3840});
  ExpectNear(canvasRect->WorldCorners()[2], {1080, 1920, 0});
}

struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expectedInParent;  // lower-left and size in the parent's lower-left based units
};

// The size is the span between the anchors plus the size delta, and the anchored position is where
// the pivot lies relative to the anchors. For the stretched, fixed-height case the anchors span
// 400 x 0, so the size is 400 x 30. The pivot is at the top, 10 below the parent's top edge of
// 200, which puts the lower edge at 190 - 30 = 160.
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRect) {
  // The parent is 400 x 200 with its lower-left at (100, 100) on the canvas.
  auto* parent = RectTransform::Create("Parent", canvasObject);
  parent->Place({0, 0}, {100, 100}, {400, 200});
  const AnchorCase cases[] = {
      {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {175, 90, 50, 20}},
      {"lower-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {50, 20}, {10, 5, 50, 20}},
      {"top-right pivot at top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {50, 20}, {340, 175, 50, 20}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 160}},
      {"stretched across, fixed height", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {0, 160, 400, 30}},
      {"half width", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {200, 0, 200, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* rt = RectTransform::Create(c.name, parent->GetGameObject());
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchoredPosition);
    rt->SetSizeDelta(c.sizeDelta);
    ExpectNear(rt->Size(), c.expectedInParent.Size());
    const auto corners = rt->WorldCorners();
    // The expected rects are relative to the parent, while world corners on this canvas are in
    // canvas units, so the parent's own (100, 100) is added.
    ExpectNear(corners[0].XY(), c.expectedInParent.Min() + Vector2{100, 100});
    ExpectNear(corners[2].XY(), c.expectedInParent.Max() + Vector2{100, 100});
  }
}

// Offsets are distances from the rect's corners to its anchors, so with full stretch they act as
// margins: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140 high. The uneven pivot is there
// because setting an offset has to work out size delta and anchored position together, and a
// centred pivot could hide a mix-up.
TEST_F(RectTransformTest, OffsetsMoveEdgesAndFollowTheParent) {
  auto* parent = RectTransform::Create("Parent", canvasObject);
  parent->Place({0, 0}, {0, 0}, {400, 200});
  auto* rt = RectTransform::Create("Child", parent->GetGameObject());
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetPivot({0.25f, 0.75f});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  ExpectNear(rt->OffsetMin(), {10, 20});
  ExpectNear(rt->OffsetMax(), {-30, -40});
  ExpectNear(rt->Size(), {360, 140});
  ExpectNear(rt->WorldCorners()[0].XY(), {10, 20});
  // A stretched child keeps its margins when the parent grows.
  parent->SetSizeDelta({600, 300});
  ExpectNear(rt->Size(), {560, 240});
  ExpectNear(rt->WorldCorners()[2].XY(), {570, 260});
  // The width asked for is the final one, not the delta. With the anchors 600 apart, a width of
  // 100 means a size delta of -500.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::HORIZONTAL, 100);
  EXPECT_NEAR(rt->Size().x, 100, 1e-3f);
}

TEST_F(RectTransformTest, RotationScaleAndInverseRoundTrip) {
  auto* a = RectTransform::Create("A", canvasObject);
  a->Place({0, 0}, {300, 400}, {100, 100});
  // Changing the pivot leaves the anchored position alone, so the pivot, now the centre, stays at
  // (300, 400) and the turn and scale work about that point.
  a->SetPivot({0.5f, 0.5f});
  a->SetLocalEulerAngles({0, 0, 90});
  a->SetLocalScale({2, 2, 1});
  auto* b = RectTransform::Create("B", a->GetGameObject());
  b->Place({0.5f, 0.5f}, {10, 0}, {20, 20});
  // B sits 10 units right of A's centre: turned 90 degrees and doubled, that is 20 up.
  ExpectNear(b->Position(), {300, 420, 0});
  // Local points are measured from B's pivot. This one doubles to (6, -14), turns to (14, 6) and
  // lands at (314, 426) in the world, and the inverse has to undo those steps in reverse order.
  const Vector3 local{3, -7, 0};
  ExpectNear(b->InverseTransformPoint(b->TransformPoint(local)), local);
  EXPECT_NEAR(b->EulerAngles().z, 90, 1e-3f);
  ExpectNear(b->LossyScale(), {2, 2, 1});
}

// Input angles may be negative or more than a full turn, but they come back in the half-open range
// from 0 up to 360: -90 reads as 270 and 725 as 5. The last case turns about all three axes, so it
// passes only if composing and reading back use the same axis order.
TEST(TransformMath, EulerAnglesReadBackInZeroTo360) {
  const Vector3 cases[] = {{0, 0, -90}, {0, 0, 450}, {30, 0, 0}, {0, 725, 0}, {10, 20, 30}};
  const Vector3 expected[] = {{0, 0, 270}, {0, 0, 90}, {30, 0, 0}, {0, 5, 0}, {10, 20, 30}};
  for (int i = 0; i < 5; ++i) {
    const Vector3 e = Quaternion::Euler(cases[i]).EulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
      // Rounding matters at the lower end. A tiny negative angle fails here, and one wrapped to
      // just under 360 fails the comparison with 0 below.
      EXPECT_GE(e[axis], 0);
      EXPECT_LT(e[axis], 360);
      EXPECT_NEAR(e[axis], expected[i][axis], 1e-2f) << "case " << i << " axis " << axis;
    }
  }
}

TEST(TransformMath, InterpolationHelpersClamp) {
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, 1.5f), 10);
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, -1.0f), 0);
  EXPECT_FLOAT_EQ(SmoothStep(0, 1, 0.5f), 0.5f);
  // The curve starts slowly, so a quarter of the way in it lies below the straight line; the usual
  // 3t^2 - 2t^3 gives about 0.156. At the midpoint the two meet.
  EXPECT_LT(SmoothStep(0, 1, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(Clamp(5, 0, 3), 3);
  const Quaternion half = Slerp(Quaternion::Identity(), Quaternion::Euler(0, 0, 90), 0.5f);
  EXPECT_NEAR(half.EulerAngles().z, 45, 1e-3f);
  // The short way round: 350 to 10 passes 0, not 180.
  const Quaternion mid = Slerp(Quaternion::Euler(0, 0, 350), Quaternion::Euler(0, 0, 10), 0.5f);
  // The result may read as just above 0 or just below 360. Adding 180, taking the remainder and
  // subtracting 180 folds both to near 0: 359.99 becomes -0.01.
  EXPECT_NEAR(std::fmod(mid.EulerAngles().z + 180, 360) - 180, 0, 1e-2f);
}

class TransformParentTest : public UiTest {};

// The child's local (1, 0, 0) is doubled and turned by P1 to (0, 2, 0), then moved by P1's
// position to (10, 2, 0). Moving to P2 with the flag set rewrites the local values so that the
// world position, rotation and scale stay put.
TEST_F(TransformParentTest, SetParentKeepsWorldPlacementWhenAsked) {
  GameObject* p1 = CreateObject("P1");
  auto* t1 = p1->AddComponent<Transform>();
  t1->SetLocalPosition({10, 0, 0});
  t1->SetLocalEulerAngles({0, 0, 90});
  t1->SetLocalScale({2, 2, 2});
  GameObject* p2 = CreateObject("P2");
  auto* t2 = p2->AddComponent<Transform>();
  t2->SetLocalPosition({-5, 5, 0});
  GameObject* child = CreateObject("Child", p1);
  auto* tc = child->AddComponent<Transform>();
  tc->SetLocalPosition({1, 0, 0});
  const Vector3 world = tc->Position();
  ExpectNear(world, {10, 2, 0});

  child->SetParent(p2, true);
  ExpectNear(tc->Position(), world);
  EXPECT_NEAR(tc->EulerAngles().z, 90, 1e-3f);
  ExpectNear(tc->LossyScale(), {2, 2, 2});

  child->SetParent(p1, false);
  // Without the flag the local values carry over and the world placement changes. Under P2 at (-5,
  // 5) the child's local position had become (10 + 5, 2 - 5) = (15, -3), and P1 now applies its
  // own turn and scale to that.
  ExpectNear(tc->LocalPosition(), {15, -3, 0});
}

// Dividing by a scale of 0 would give infinity. The inverse maps that axis to exactly 0 instead,
// and the other axes still convert as usual.
TEST_F(TransformParentTest, ZeroScaleAxisCollapsesInTheInverse) {
  GameObject* g = CreateObject("Flat");
  auto* t = g->AddComponent<Transform>();
  t->SetLocalScale({0, 1, 1});
  const Vector3 local = t->InverseTransformPoint({5, 3, 0});
  EXPECT_EQ(local.x, 0);
  EXPECT_NEAR(local.y, 3, 1e-4f);
  EXPECT_TRUE(std::isfinite(local.x));
}

// The result is in canvas units from the rect's pivot, which is at screen pixel (270, 480). An
// offset of (25, -10) pixels divided by the scale of 0.5 gives (50, -20). The 200-unit width
// covers 100 pixels, so the right edge is 50 pixels from the centre, between the two points
// tested.
TEST_F(RectTransformTest, ScreenPointsConvertToLocalPointsAndBack) {
  auto* rt = RectTransform::Create("Target", canvasObject);
  rt->Place({0.5f, 0.5f}, {0, 0}, {200, 100});
  canvas->SetScaleFactor(0.5f);  // a 540 x 960 window showing the 1080 x 1920 layout
  // The scale and the window size both have to be set before UpdateCanvases, which derives the
  // 1080 x 1920 canvas from the two together.
  Screen::SetSize(540, 960);
  UIRuntime::Get().UpdateCanvases();
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {270 + 25, 480 - 10});
  ASSERT_TRUE(local);
  ExpectNear(*local, {50, -20});
  EXPECT_TRUE(RectTransformUtility::RectContainsScreenPoint(rt, {270 + 49, 480}));
  EXPECT_FALSE(RectTransformUtility::RectContainsScreenPoint(rt, {270 + 51, 480}));
  const Rect bounds = RectTransformUtility::ScreenBounds(rt);
  EXPECT_NEAR(bounds.width, 100, 1e-3f);
  EXPECT_NEAR(bounds.height, 50, 1e-3f);
}

TEST_F(RectTransformTest, CameraAndWorldCanvasesMapThroughTheCamera) {
  GameObject* camObject = CreateObject("Camera");
  auto* camTransform = camObject->AddComponent<Transform>();
  camTransform->SetLocalPosition({100, 50, -10});
  auto* cam = camObject->AddComponent<Camera>();
  cam->SetOrthographicSize(96);  // 192 world units tall: 10 pixels a unit
  ExpectNear(cam->WorldToScreen({100, 50, 0}).XY(), {540, 960});
  // The point is 10 units right of and 10 below the camera's centre, so at 10 pixels a unit it is
  // 100 pixels off each way. Screen y grows upwards, hence 860 and not 1060.
  ExpectNear(cam->WorldToScreen({110, 40, 0}).XY(), {640, 860});
  ExpectNear(cam->ScreenToWorld(Vector2{640, 860}).XY(), {110, 40});
  ASSERT_EQ(Camera::MainCamera(), cam);

  canvas->SetRenderMode(Canvas::RenderMode::SCREEN_SPACE_CAMERA);
  canvas->SetWorldCamera(cam);
  UIRuntime::Get().UpdateCanvases();
  // A camera canvas still covers the whole screen.
  ExpectNear(canvas->WorldToScreen(canvasRect->WorldCorners()[0]), {0, 0}, 1e-2f);
  ExpectNear(canvas->WorldToScreen(canvasRect->WorldCorners()[2]), {1080, 1920}, 1e-2f);

  // The tablet board: world space, 588 x 1044 units at 0.1106.
  canvas->SetWorldSpace({588, 1044}, 0.1106f);
  canvasRect->SetPosition({100, 50, 0});
  UIRuntime::Get().UpdateCanvases();
  ExpectNear(canvasRect->Size(), {588, 1044});
  const Vector2 top = canvas->WorldToScreen(canvasRect->WorldCorners()[2]);
  // Half the board is 294 x 522 units. Scaled by 0.1106 and drawn at 10 pixels a unit, its
  // top-right corner is about (325.2, 577.3) pixels from the screen centre, since board and camera
  // share the same x and y.
  ExpectNear(top, {540 + 294 * 0.1106f * 10, 960 + 522 * 0.1106f * 10}, 1e-2f);
}

// A match of 0 scales by width alone and 1 by height alone. Expand takes the smaller of the two
// ratios: for 720 x 1600 they are 0.667 and 0.833, so 0.667 is used and the canvas becomes 2400
// units high. The tablet check compares width over height with 0.69, and the bound itself does not
// count as a tablet.
TEST(CanvasScalerMath, ScalesTheReferenceToTheWindowAndSpotsTablets) {
  CanvasScaler scaler;
  EXPECT_NEAR(scaler.ScaleFor(540, 960), 0.5f, 1e-5f);
  EXPECT_NEAR(scaler.ScaleFor(1080, 1920), 1.0f, 1e-5f);
  scaler.SetMatchWidthOrHeight(0);
  EXPECT_NEAR(scaler.ScaleFor(1536, 2048), 1536.0f / 1080, 1e-4f);
  scaler.SetMatchWidthOrHeight(1);
  EXPECT_NEAR(scaler.ScaleFor(1536, 2048), 2048.0f / 1920, 1e-4f);
  // Expanding: the whole reference stays on screen, the canvas grows along the longer side.
  scaler.SetScaleMode(CanvasScaler::ScaleMode::EXPAND);
  EXPECT_NEAR(scaler.ScaleFor(1080, 2400), 1.0f, 1e-5f);
  EXPECT_NEAR(scaler.ScaleFor(720, 1600), 720.0f / 1080, 1e-5f);
  EXPECT_NEAR(scaler.ScaleFor(1248, 1920), 1.0f, 1e-5f);
  EXPECT_NEAR(scaler.ScaleFor(540, 960), 0.5f, 1e-5f);
  EXPECT_TRUE(CanvasScaler::IsTabletAspect(1536, 2048));
  EXPECT_FALSE(CanvasScaler::IsTabletAspect(1080, 1920));
  EXPECT_FALSE(CanvasScaler::IsTabletAspect(690, 1000));  // exactly 0.69
  EXPECT_TRUE(CanvasScaler::IsTabletAspect(691, 1000));
}

// The layout step keeps the canvases it found until a component comes or goes: a root canvas made,
// hidden, shown again or destroyed between frames is still placed as it stands.
TEST_F(RectTransformTest, RootCanvasesArePlacedAsTheyComeGoAndHide) {
  // The steps build on each other and must run in this order. The hidden step expects the size
  // left by the first one, 540 x 960, although the screen is then 800 x 1000, and the last step
  // shows the canvas catching up once it is active again.
  platform::GameObject* laterObject = platform::CreateObject("Later");
  auto* laterRect = laterObject->AddComponent<platform::RectTransform>();
  laterObject->AddComponent<platform::Canvas>();
  const struct {
    const char* step;
    int width, height;
    bool laterActive;
    platform::Vector2 laterSize;
  } steps[] = {
      {"made after the first layout", 540, 960, true, {540, 960}},
      {"hidden: left as it was", 800, 1000, false, {540, 960}},
      {"shown again", 600, 900, true, {600, 900}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    laterObject->SetActive(s.laterActive);
    Screen::SetSize(s.width, s.height);
    UIRuntime::Get().UpdateCanvases();
    ExpectNear(canvasRect->Size(), {static_cast<float>(s.width), static_cast<float>(s.height)});
    ExpectNear(laterRect->Size(), s.laterSize);
  }
  // Destroyed and freed: the layout goes on without it.
  platform::Destroy(laterObject);
  // The frame lets the destroy take effect, and the new screen size after it makes the layout run
  // over the remaining canvas with a visible result.
  engine->RunFrame();
  Screen::SetSize(700, 1100);
  UIRuntime::Get().UpdateCanvases();
  ExpectNear(canvasRect->Size(), {700, 1100});
}


}  // namespace
