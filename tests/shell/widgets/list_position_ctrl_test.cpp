// The looping wheel: its geometry and wrap-around, taps, drags and flings as the pointer gives
// them, the frame counts of its slides, centring and the choice of the middle box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/session/TutorialState.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIOutline.h"
#include "shell/widgets/ListBox.h"
#include "shell/widgets/ListPositionCtrl.h"
#include "support/ui_fixture.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

// A 400 x 500 wheel centred at (540, 960): spacings of 100 across and 125 along.
constexpr float WIDTH = 400;
constexpr float HEIGHT = 500;
constexpr float UNIT_Y = 125;
constexpr float UNIT_X = 100;
const Vector2 CENTRE{540, 960};

class ListPositionCtrlTest : public test::UiTest {
 protected:
  ListPositionCtrl* MakeWheel(int n, ListPositionCtrl::Direction direction = ListPositionCtrl::Direction::VERTICAL,
                              bool align = true) {
    // One wheel at a time: an earlier one of the same test would take the same presses.
    if (wheel) platform::DestroyImmediate(wheel->GetGameObject());
    auto* rect = Box("Wheel", nullptr, CENTRE.x, CENTRE.y, WIDTH, HEIGHT);
    wheel = rect->GetGameObject()->AddComponent<ListPositionCtrl>();
    wheel->direction = direction;
    wheel->alignToCenter = align;
    for (int i = 0; i < n; ++i) {
      auto* boxRect = platform::RectTransform::Create("Box" + std::to_string(i), rect->GetGameObject());
      boxRect->SetSizeDelta({200, 100});
      auto* label = boxRect->GetGameObject()->AddComponent<platform::UILabel>();
      label->SetText("Box " + std::to_string(i));
      label->GetGameObject()->AddComponent<platform::UIOutline>();
      wheel->listBoxes.push_back(boxRect->GetGameObject()->AddComponent<ListBox>());
    }
    wheel->MeasureLayout();
    wheel->InitBoxes();
    wheel->OnSelected.Add([this](const std::string& text) { selected.push_back(text); });
    engine->RunFrame();
    return wheel;
  }
  ListBox* At(int i) const { return wheel->listBoxes[i].Get(); }
  Vector3 Pos(int i) const { return platform::Transform::Of(At(i)->GetGameObject())->LocalPosition(); }
  // Along the axis, in spacings.
  float Units(int i) const {
    return wheel->direction == ListPositionCtrl::Direction::VERTICAL ? Pos(i).y / UNIT_Y : Pos(i).x / UNIT_X;
  }
  bool AnySliding() const {
    for (const auto& b : wheel->listBoxes)
      if (b.Get()->IsSliding()) return true;
    return false;
  }
  // Presses at the centre, moves `steps` frames by `step` each, releases; the release frame runs.
  void Fling(Vector2 step, int steps) {
    Down(CENTRE);
    Vector2 at = CENTRE;
    for (int i = 0; i < steps; ++i) {
      at = at + step;
      Move(at);
    }
    Up(at);
  }
  // Frames (the release frame counted as 1) until no box slides; the frame the selection came in.
  int FramesUntilStill(int* selectionFrame = nullptr) {
    const std::size_t before = selected.size();
    int frames = 1;
    if (selectionFrame && selected.size() > before) *selectionFrame = frames;
    while (AnySliding() && frames < 500) {
      engine->RunFrame();
      ++frames;
      if (selectionFrame && *selectionFrame == 0 && selected.size() > before) *selectionFrame = frames;
    }
    return frames;
  }

  ListPositionCtrl* wheel = nullptr;
  std::vector<std::string> selected;
};

TEST_F(ListPositionCtrlTest, BoundsFollowTheNumberOfBoxes) {
  struct Case {
    int n;
    float bound;  // in spacings
  };
  for (const Case c : {Case{5, 3}, Case{4, 2.5f}, Case{3, 2}, Case{8, 4.5f}}) {
    SCOPED_TRACE(c.n);
    auto* rect = Box("W", nullptr, CENTRE.x, CENTRE.y, WIDTH, HEIGHT);
    auto* w = rect->GetGameObject()->AddComponent<ListPositionCtrl>();
    w->listBoxes.resize(c.n);
    w->MeasureLayout();
    EXPECT_FLOAT_EQ(w->unitPos_L().y, UNIT_Y);
    EXPECT_FLOAT_EQ(w->unitPos_L().x, UNIT_X);
    EXPECT_FLOAT_EQ(w->upperBoundPos_L().y, c.bound * UNIT_Y);
    EXPECT_FLOAT_EQ(w->lowerBoundPos_L().y, -c.bound * UNIT_Y);
    EXPECT_FLOAT_EQ(w->shiftBoundPos_L().y, 0.3f * UNIT_Y);
  }
}

TEST_F(ListPositionCtrlTest, VerticalWheelStartsWithBoxZeroInTheMiddleAndTheLastWrappedAbove) {
  MakeWheel(5);
  const float expected[] = {0, -1, -2, 2, 1};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(Units(i), expected[i], 1e-5) << i;
  // The arc: the middle box stands out by the full depth (30 % of the half width), the others less.
  EXPECT_NEAR(Pos(0).x, 200 * 0.3f, 1e-4);
  EXPECT_NEAR(Pos(1).x, 60 * std::cos(-1.0f / 3 * 3.14159265f / 2), 1e-3);
}

TEST_F(ListPositionCtrlTest, ShownWheelCentresTheMiddleBoxAndHorizontalOnesRunAlongX) {
  auto* rect = Box("Shown", nullptr, CENTRE.x, CENTRE.y, WIDTH, HEIGHT);
  auto* shown = rect->GetGameObject()->AddComponent<ListPositionCtrl>();
  shown->isShow = true;
  for (int i = 0; i < 5; ++i)
    shown->listBoxes.push_back(
        platform::RectTransform::Create("B", rect->GetGameObject())->GetGameObject()->AddComponent<ListBox>());
  shown->MeasureLayout();
  shown->InitBoxes();
  EXPECT_NEAR(platform::Transform::Of(shown->listBoxes[2].Get()->GetGameObject())->LocalPosition().y, 0, 1e-4);
  EXPECT_NEAR(platform::Transform::Of(shown->listBoxes[0].Get()->GetGameObject())->LocalPosition().y, 2 * UNIT_Y, 1e-4);

  MakeWheel(5, ListPositionCtrl::Direction::HORIZONTAL);
  const float expected[] = {-2, -1, 0, 1, 2};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(Units(i), expected[i], 1e-5) << i;
    EXPECT_NEAR(Pos(i).y, 250 * 0.3f * std::cos(expected[i] / 3 * 3.14159265f / 2), 1e-3) << i;
  }
}

TEST_F(ListPositionCtrlTest, BoxesWrapAroundInsideTheLimits) {
  struct Case {
    int n;
    float to;     // where box 0 is moved, in spacings
    float after;  // where it ends
  };
  const Case cases[] = {
      {5, -2.69f, -2.69f}, {5, -2.71f, 2.29f}, {5, 2.71f, -2.29f}, {5, 2.69f, 2.69f},
      {4, -2.19f, -2.19f}, {4, -2.21f, 1.79f}, {4, 2.21f, -1.79f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " boxes to " + std::to_string(c.to));
    MakeWheel(c.n);
    At(0)->updatePosition({0, c.to * UNIT_Y - Pos(0).y, 0});
    EXPECT_NEAR(Units(0), c.after, 1e-4);
  }
}

TEST_F(ListPositionCtrlTest, AWheelOfOneBoxIgnoresPresses) {
  MakeWheel(1);
  const Vector3 before = Pos(0);
  Tap(CENTRE);
  Fling({0, 40}, 5);
  engine->RunFrames(40);
  EXPECT_FALSE(wheel->isWithinRect);
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(Pos(0), before);
}

TEST_F(ListPositionCtrlTest, ATapAdvancesOneSpacingAndReportsTheBoxThatWillBeCentred) {
  MakeWheel(5);
  // At the report the boxes have not moved yet.
  std::vector<float> seenAtReport;
  wheel->OnSelected.Add([&](const std::string&) { seenAtReport.push_back(Units(1)); });
  Tap(CENTRE);
  ASSERT_EQ(selected, std::vector<std::string>{"Box 1"});
  ASSERT_EQ(seenAtReport.size(), 1u);
  EXPECT_NEAR(seenAtReport[0], -1, 1e-5);
  engine->RunFrames(5);
  const float expected[] = {1, 0, -1, -2, 2};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(Units(i), expected[i], 1e-4) << i;
  EXPECT_FALSE(AnySliding());

  // A tap outside the wheel does nothing.
  Tap({100, 100});
  engine->RunFrames(5);
  EXPECT_EQ(selected.size(), 1u);
  EXPECT_NEAR(Units(1), 0, 1e-4);
}

TEST_F(ListPositionCtrlTest, PressAndReleaseInOneFrameAreATap) {
  // A touchpad tap: both samples reach the wheel in the same frame.
  const auto sameFrame = [this](std::initializer_list<platform::PointerSample::Kind> kinds, Vector2 at) {
    for (const auto kind : kinds) platform::Input::QueuePointer({kind, at, {}});
    engine->RunFrame();
  };
  using Kind = platform::PointerSample::Kind;
  MakeWheel(5);
  sameFrame({Kind::DOWN, Kind::UP}, CENTRE);
  EXPECT_EQ(selected, std::vector<std::string>{"Box 1"});
  EXPECT_EQ(wheel->slidingFrames, ListPositionCtrl::TAP_FRAMES);
  engine->RunFrames(5);
  EXPECT_NEAR(Units(1), 0, 1e-4);
  EXPECT_FALSE(AnySliding());

  // One press ends and the next begins in the same frame: the first counts as its tap, the second
  // is a press of its own (its later release another tap).
  Down(CENTRE);
  sameFrame({Kind::UP, Kind::DOWN}, CENTRE);
  EXPECT_EQ(selected.size(), 2u);
  EXPECT_TRUE(wheel->isWithinRect);
  EXPECT_EQ(wheel->slidingFrames, ListPositionCtrl::PRESS_FRAMES);
  Up(CENTRE);
  EXPECT_EQ(selected.size(), 3u);
  engine->RunFrames(5);
  EXPECT_FALSE(AnySliding());
  const float middle = Units(0);

  // Outside the wheel a one-frame tap does nothing.
  sameFrame({Kind::DOWN, Kind::UP}, {100, 100});
  engine->RunFrames(5);
  EXPECT_EQ(selected.size(), 3u);
  EXPECT_NEAR(Units(0), middle, 1e-4);
}

TEST_F(ListPositionCtrlTest, ADragFollowsTheFingerOnceHoweverOftenTheWheelIsShown) {
  MakeWheel(5, ListPositionCtrl::Direction::VERTICAL, false);
  for (int i = 0; i < 3; ++i) {
    wheel->GetGameObject()->SetActive(false);
    wheel->GetGameObject()->SetActive(true);
    wheel->MeasureLayout();
  }
  Down(CENTRE);
  Move(CENTRE + Vector2{0, 20});
  Move(CENTRE + Vector2{0, 40});
  EXPECT_NEAR(Pos(0).y, 40, 1e-4);
  Move(CENTRE + Vector2{0, 50});
  EXPECT_NEAR(Pos(0).y, 50, 1e-4);
}

TEST_F(ListPositionCtrlTest, CentringFlingsTakeTheirFrameCountsAndEndExactlyOnABox) {
  struct Case {
    const char* name;
    Vector2 step;
    int steps;
    int flingFrames;
  };
  // Slow: held 20 frames (more than 14). Fast: 5 frames covering 200 units, more than two
  // thirds of the half height (166.7).
  const Case cases[] = {{"slow", {0, 3}, 20, 8}, {"fast", {0, 40}, 5, 17}, {"slow down", {0, -3}, 20, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWheel(5);
    selected.clear();
    Fling(c.step, c.steps);
    int selectionFrame = 0;
    const int frames = FramesUntilStill(&selectionFrame);
    // The fling's frames, then the four of the centring slide.
    EXPECT_EQ(selectionFrame, c.flingFrames);
    EXPECT_EQ(frames, c.flingFrames + ListPositionCtrl::CENTRE_FRAMES);
    ASSERT_EQ(selected.size(), 1u);
    // One box stands exactly in the middle, every other exactly on a spacing.
    int middle = -1;
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(Units(i), std::round(Units(i)), 1e-4) << i;
      if (std::fabs(Units(i)) < 1e-4) middle = i;
    }
    ASSERT_NE(middle, -1);
    EXPECT_EQ(selected[0], "Box " + std::to_string(middle));
    EXPECT_EQ(wheel->GetClosest(), selected[0]);
    EXPECT_EQ(wheel->slidingFrames, ListPositionCtrl::CENTRE_FRAMES);
    EXPECT_FLOAT_EQ(wheel->slidingFactor, ListPositionCtrl::CENTRE_FACTOR);
  }
}

TEST_F(ListPositionCtrlTest, FlingsWithoutCentringRunTheirFramesAndStopWhereverTheyAre) {
  struct Case {
    Vector2 step;
    int steps;
    int frames;
  };
  for (const Case c : {Case{{0, 3}, 20, 35}, Case{{0, 40}, 5, 70}}) {
    SCOPED_TRACE(c.frames);
    MakeWheel(5, ListPositionCtrl::Direction::VERTICAL, false);
    selected.clear();
    Fling(c.step, c.steps);
    EXPECT_EQ(FramesUntilStill(), c.frames);
    EXPECT_TRUE(selected.empty());
  }
}

TEST_F(ListPositionCtrlTest, TiesGoToTheEarlierBox) {
  MakeWheel(4);
  // Half a spacing up: box 0 at +0.5 and box 1 at -0.5 are equally near.
  for (const auto& b : wheel->listBoxes) b.Get()->updatePosition({0, UNIT_Y / 2, 0});
  EXPECT_NEAR(Units(0), 0.5f, 1e-5);
  EXPECT_NEAR(Units(1), -0.5f, 1e-5);
  EXPECT_EQ(wheel->NearestToCenter(), At(0));
  EXPECT_EQ(wheel->GetClosest(), "Box 0");
  EXPECT_NEAR(wheel->findDeltaPositionToCenter().y, -UNIT_Y / 2, 1e-4);
}

TEST_F(ListPositionCtrlTest, MoveContentSlidesByWholeSpacings) {
  MakeWheel(5);
  wheel->moveContent(2);
  EXPECT_EQ(wheel->GetClosest(), "Box 2");
  engine->RunFrames(wheel->slidingFrames + 1);
  EXPECT_NEAR(Units(2), 0, 1e-3);
  wheel->lastContent();
  EXPECT_EQ(wheel->GetClosest(), "Box 1");
  EXPECT_EQ(ListPositionCtrl().GetClosest(), "");
}

TEST_F(ListPositionCtrlTest, ColorClosestPaintsTheMiddleLabelAndItsOutline) {
  MakeWheel(5);
  At(3)->label.Get()->SetColor(Color::Red());
  wheel->ColorClosest(Color{0.2f, 0.1f, 0.6f, 1});
  for (int i = 1; i < 5; ++i) EXPECT_EQ(At(i)->label.Get()->GetColor(), Color::White()) << i;
  EXPECT_EQ(At(0)->label.Get()->GetColor(), (Color{0.2f, 0.1f, 0.6f, 1}));
  const Color outline = At(0)->GetGameObject()->GetComponent<platform::UIOutline>()->EffectColor();
  EXPECT_EQ(outline, (Color{0.169f, 0.031f, 0.416f, 0.5f}));
}

TEST(ListPositionCtrlOutline, TheFirstMatchingRowWins) {
  struct Case {
    Color label;
    Color outline;
  };
  const Case cases[] = {
      {{0, 0, 0, 1}, {0.49f, 0.49f, 0.49f, 0.5f}},
      {{0.3f, 0.1f, 0.7f, 1}, {0.169f, 0.031f, 0.416f, 0.5f}},
      {{0.005f, 0.4f, 0.03f, 1}, {0.035f, 0.234f, 0.047f, 0.5f}},
      {{0.47f, 0.3f, 0.2f, 1}, {0.274f, 0.114f, 0.059f, 0.5f}},
      {{0.37f, 0.49f, 0.54f, 1}, {0.176f, 0.29f, 0.345f, 0.5f}},
      {{1, 1, 0, 1}, {0, 0, 0, 0.5f}},
      {{0.38f, 0.2f, 0.2f, 1}, {0.274f, 0.114f, 0.059f, 0.5f}},
  };
  for (const Case& c : cases) EXPECT_EQ(ListPositionCtrl::OutlineFor(c.label), c.outline);
}

TEST_F(ListPositionCtrlTest, TheTutorialBlocksTheWheel) {
  MakeWheel(5);
  TutorialState::Instance().running = true;
  Tap(CENTRE);
  Fling({0, 40}, 5);
  engine->RunFrames(30);
  TutorialState::Instance() = {};
  EXPECT_TRUE(selected.empty());
  EXPECT_NEAR(Units(0), 0, 1e-5);
}

}  // namespace
}  // namespace tuvex
