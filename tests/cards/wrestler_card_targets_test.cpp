// The wrestler card as the collection's carousel shows it at 1080x1920: its controls are tap
// targets of at least 120 units on the screen and its back's texts stay at 32 units or more
// however long they are.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/widgets/UILabel.h"
#include "wrestler_card_fixture.h"

namespace tuvex::test {
namespace {

constexpr float LEAST_TAP = 120;
constexpr float LEAST_TEXT = 32;

class WrestlerCardTargetsTest : public WrestlerCardTest {
 protected:
  // The size on the screen in layout units: the carousel's scale included, the canvas's left out.
  platform::Vector2 OnScreen(platform::GameObject* object) const {
    const auto corners = platform::RectTransform::Of(object)->WorldCorners();
    const auto canvas = platform::RectTransform::Of(engine->FindPath("Canvas"))->WorldCorners();
    const float unit = (canvas[2].x - canvas[1].x) / 1080;
    // A turned side reads right to left: its size is the same.
    return {std::abs(corners[2].x - corners[1].x) / unit, std::abs(corners[1].y - corners[0].y) / unit};
  }
  // The largest area that takes the control's taps: its own rect or a clear one around it.
  platform::Vector2 TapArea(platform::GameObject* control) const {
    platform::Vector2 area = OnScreen(control);
    if (platform::GameObject* hit = control->FindChild("Hit")) {
      const platform::Vector2 around = OnScreen(hit);
      area = {std::max(area.x, around.x), std::max(area.y, around.y)};
    }
    return area;
  }
  void ExpectTappable(platform::GameObject* control, const std::string& name) const {
    ASSERT_NE(control, nullptr) << name;
    const platform::Vector2 area = TapArea(control);
    EXPECT_GE(area.x, LEAST_TAP) << name << " is " << area.x << " wide";
    EXPECT_GE(area.y, LEAST_TAP) << name << " is " << area.y << " tall";
  }
};

TEST_F(WrestlerCardTargetsTest, TheFrontsTabsHeartsAndSkinButtonAreFullSizeTargets) {
  Own(100);
  OpenFromCalendar();
  WrestlerCardView* view = Front(5);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->tabs.size(), 5u);
  for (std::size_t i = 0; i < view->tabs.size(); ++i)
    ExpectTappable(view->tabs[i]->GetGameObject(), "tab " + std::to_string(i));
  ASSERT_NE(view->favorite.Get(), nullptr);
  ExpectTappable(view->favorite->GetGameObject()->Parent(), "first heart");
  ExpectTappable(view->favorite2->GetGameObject()->Parent(), "second heart");
  ExpectTappable(view->skinbutton.Get(), "skin button");
}

TEST_F(WrestlerCardTargetsTest, TheBacksButtonsAreFullSizeTargetsAndItsTextsStayLegible) {
  Own(100);
  OpenFromCalendar();
  WrestlerCardView* view = Front(5);
  ASSERT_NE(view, nullptr);
  // Long texts in every line, so that each label shrinks as far as it may.
  auto card = std::dynamic_pointer_cast<WrestlerBaseCard>(view->card);
  ASSERT_NE(card, nullptr);
  card->characterHome = "A Very Long Home Town Name Of The Northern Coastal Provinces";
  card->bio = "A biography long enough that no line of the card's back could ever hold it whole.";
  // The card's own back, as the carousel scales it.
  view->ManualSelectBack();
  auto* back = dynamic_cast<CardViewBackWrestler*>(view->cardBack.Get());
  ASSERT_NE(back, nullptr);
  back->UpdateBackInfo(card);
  Frames(1);
  ExpectTappable(back->wlButton->GetGameObject(), "results");
  ExpectTappable(back->statusButton->GetGameObject(), "status");
  ExpectTappable(back->turnButton->GetGameObject(), "alignment turn");
  std::vector<platform::UILabel*> labels = back->GetGameObject()->GetComponentsInChildren<platform::UILabel>(false);
  ASSERT_FALSE(labels.empty());
  for (platform::UILabel* label : labels)
    EXPECT_GE(label->FontSizeUsed(), LEAST_TEXT) << label->GetGameObject()->Name() << ": \"" << label->Text() << "\"";
}

}  // namespace
}  // namespace tuvex::test
