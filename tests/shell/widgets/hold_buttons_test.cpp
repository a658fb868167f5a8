// The hold buttons: the arrow's repeat times, the confirm button's fill counting down or up and
// going back on an early release, the heart's fill restarting, and the tutorial shutting all out.
#include <gtest/gtest.h>

#include <vector>

#include "data/session/TutorialState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "shell/widgets/LongClickArrow.h"
#include "shell/widgets/LongClickButton.h"
#include "shell/widgets/LongClickHeart.h"
#include "support/ui_fixture.h"

namespace tuvex {
namespace {

using platform::Vector2;

// One frame at 30 per second. A hold can only fire on a frame, so times are compared with one
// frame of tolerance plus one percent for rounding.
constexpr double FRAME = 1.0 / 30;
const Vector2 AT{540, 960};

// Make() builds a button with the hold component under test at the press point, and its listener
// notes when each long click comes. Press() or HoldFor() then drives it through real pointer input
// and engine time.
class HoldButtonTest : public test::UiTest {
 protected:
  template <class T>
  T* Make() {
    auto* rect = Box("Hold", nullptr, AT.x, AT.y, 200, 100);
    auto* graphic = rect->GetGameObject()->AddComponent<platform::UIImage>();
    auto* button = rect->GetGameObject()->AddComponent<platform::UIButton>();
    button->SetTargetGraphic(graphic);
    T* hold = rect->GetGameObject()->AddComponent<T>();
    // Measured from the latest Press(), so a test that presses twice still gets times counted from
    // its own press.
    hold->onLongClick.Add([this] { fired.push_back(platform::Time() - pressedAt); });
    engine->RunFrame();
    return hold;
  }
  // The starting amount matters: the confirm button counts down from a full picture and up from an
  // empty one. The picture stands at (100, 100), away from the press point.
  platform::UIImage* Fill(float amount) {
    auto* rect = Box("Fill", nullptr, 100, 100, 50, 50);
    auto* fill = rect->GetGameObject()->AddComponent<platform::UIImage>();
    fill->SetType(platform::UIImage::Type::FILLED);
    fill->SetFillAmount(amount);
    return fill;
  }
  void Press() {
    // Taken before the pointer goes down, so any time that Down() itself uses counts towards the
    // hold.
    pressedAt = platform::Time();
    Down(AT);
  }
  // Keeps the press for about that long, then releases.
  void HoldFor(double seconds) {
    Press();
    engine->Advance(seconds);
    Up(AT);
  }

  std::vector<double> fired;
  double pressedAt = 0;
};

TEST_F(HoldButtonTest, TheArrowRepeatsAtHalfASecondThenEveryFifteenHundredths) {
  auto* arrow = Make<LongClickArrow>();
  auto* button = arrow->GetGameObject()->GetComponent<platform::UIButton>();
  Press();
  EXPECT_FALSE(button->Interactable()) << "the held arrow's button takes no taps";
  // Ends between the third repeat at 0.8 and the next one due at 0.95, so exactly three are
  // expected.
  engine->Advance(0.9);
  const double expected[] = {0.5, 0.65, 0.8};
  ASSERT_EQ(fired.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(fired[i], expected[i], FRAME * 1.01) << i;
  Up(AT);
  EXPECT_TRUE(button->Interactable());
  // At 0.15 seconds apart, a repeat still running would add about six more in this second.
  engine->Advance(1);
  EXPECT_EQ(fired.size(), 3u) << "released, it stops";

  // A new press starts from half a second again.
  fired.clear();
  // Long enough for the repeat at 0.5 but not for the one at 0.65. Had the short interval carried
  // over from the last press, the first would come at about 0.15.
  HoldFor(0.6);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0], 0.5, FRAME * 1.01);
}

TEST_F(HoldButtonTest, AnArrowWhoseButtonIsOffDoesNotRepeat) {
  auto* arrow = Make<LongClickArrow>();
  arrow->GetGameObject()->GetComponent<platform::UIButton>()->SetInteractable(false);
  // The press reaches the object even though its button is off.
  platform::PointerEventData data;
  // Called directly, so the component's own check of the button is tested and not the event
  // system's.
  arrow->OnPointerDown(data);
  engine->Advance(1);
  EXPECT_TRUE(fired.empty());
  EXPECT_FALSE(arrow->pointerDown);
}

TEST_F(HoldButtonTest, TheConfirmFillCountsDownFromFullAndComesBackOnAnEarlyRelease) {
  auto* confirm = Make<LongClickButton>();
  confirm->requiredHoldTime = 1;
  confirm->fillImage = Fill(1);
  Press();
  engine->Advance(0.5);
  // Half of the one second has passed, so 1 - 0.5 / 1 = 0.5 is left. One frame changes the fill by
  // about 0.033, which the tolerance covers.
  EXPECT_NEAR(confirm->fillImage.Get()->FillAmount(), 0.5f, 0.05f);
  Up(AT);
  EXPECT_FLOAT_EQ(confirm->fillImage.Get()->FillAmount(), 1);
  EXPECT_TRUE(fired.empty());
  // The timer goes back to zero as well, so the next press needs the full second again.
  EXPECT_EQ(confirm->pointerDownTimer, 0);

  // Held to the end: it fires once and the fill is empty.
  Press();
  // Runs half a second past the end to show that the hold fires once and does not repeat like the
  // arrow.
  engine->Advance(1.5);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0], 1, FRAME * 1.01);
  EXPECT_NEAR(confirm->fillImage.Get()->FillAmount(), 0, 0.05f);
  // The hold ends itself when it fires, while the finger is still down; the release below must not
  // fire it again.
  EXPECT_FALSE(confirm->pointerDown);
  Up(AT);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(HoldButtonTest, AnEmptyConfirmFillCountsUp) {
  auto* confirm = Make<LongClickButton>();
  confirm->requiredHoldTime = 2;
  confirm->fillImage = Fill(0);
  Press();
  engine->Advance(0.5);
  // 0.5 of 2 seconds gives 0.25, so the fill follows the share of the required time and not the
  // seconds themselves.
  EXPECT_NEAR(confirm->fillImage.Get()->FillAmount(), 0.25f, 0.03f);
  Up(AT);
  EXPECT_FLOAT_EQ(confirm->fillImage.Get()->FillAmount(), 0);
}

TEST_F(HoldButtonTest, TheHeartFiresAndEmptiesItsFill) {
  auto* heart = Make<LongClickHeart>();
  heart->requiredHoldTime = 1;
  heart->fillImage = Fill(0);
  Press();
  engine->Advance(0.5);
  EXPECT_NEAR(heart->fillImage.Get()->FillAmount(), 0.5f, 0.05f);
  engine->Advance(1);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0], 1, FRAME * 1.01);
  // The heart's fill counts up and drops back to empty on firing, with the finger still down,
  // instead of staying full.
  EXPECT_EQ(heart->fillImage.Get()->FillAmount(), 0);
  EXPECT_FALSE(heart->pointerDown);
  Up(AT);
  EXPECT_EQ(heart->pointerDownTimer, 0);
}

TEST_F(HoldButtonTest, NothingHoldsWhileTheTutorialRuns) {
  auto* arrow = Make<LongClickArrow>();
  // Set only after the arrow is built and has run a frame, so the tutorial has to be respected at
  // the press and not just at setup.
  TutorialState::Instance().running = true;
  HoldFor(1);
  // Reset before the checks, so the shared state is restored whatever they find.
  TutorialState::Instance() = {};
  EXPECT_TRUE(fired.empty());
  EXPECT_FALSE(arrow->pointerDown);
}

}  // namespace
}  // namespace tuvex
