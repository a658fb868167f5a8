// The wrestler card as the collection's carousel shows it at 1080x1920: its controls are tap
// targets of at least 120 units on the screen and its back's texts stay at 32 units or more
// however long they are.
#include <algorithm>
#include <array>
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
  // The rectangle that takes the control's taps on the screen (left, bottom, right, top).
  std::array<float, 4> TapRect(platform::GameObject* control) const {
    std::array<float, 4> r = Bounds(control);
    if (platform::GameObject* hit = control->FindChild("Hit")) {
      const std::array<float, 4> h = Bounds(hit);
      r = {std::min(r[0], h[0]), std::min(r[1], h[1]), std::max(r[2], h[2]), std::max(r[3], h[3])};
    }
    return r;
  }
  static std::array<float, 4> Bounds(platform::GameObject* object) {
    const auto c = platform::RectTransform::Of(object)->WorldCorners();
    float l = c[0].x, b = c[0].y, r = c[0].x, t = c[0].y;
    for (const auto& p : c) {
      l = std::min(l, p.x), r = std::max(r, p.x), b = std::min(b, p.y), t = std::max(t, p.y);
    }
    return {l, b, r, t};
  }
  // No two of the controls take the same tap: their tap rectangles do not overlap.
  void ExpectApart(const std::vector<std::pair<std::string, platform::GameObject*>>& controls) const {
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const auto a = TapRect(controls[i].second), b = TapRect(controls[j].second);
        const float across = std::min(a[2], b[2]) - std::max(a[0], b[0]);
        const float down = std::min(a[3], b[3]) - std::max(a[1], b[1]);
        EXPECT_FALSE(across > 0.5f && down > 0.5f)
            << controls[i].first << " and " << controls[j].first << " overlap by " << across << " x " << down;
      }
  }
  // A label's text height on the screen in layout units, the carousel's scale included.
  float TextOnScreen(platform::UILabel* label) const {
    const float local = platform::RectTransform::Of(label->GetGameObject())->Size().y;
    return local > 0 ? label->FontSizeUsed() * OnScreen(label->GetGameObject()).y / local : 0;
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

// Five tabs, the hearts and the skin button all at once: none takes another's taps.
TEST_F(WrestlerCardTargetsTest, TheFrontsFiveTabsHeartsAndSkinButtonDoNotOverlap) {
  Own(100);
  player->AddCard(MakeFlavor(9001, CardType::EVENT, "Coach Vance", 0, 0, 5), true);
  OpenFromCalendar();
  WrestlerCardView* view = Front(5);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->tabs.size(), 5u);
  std::vector<std::pair<std::string, platform::GameObject*>> controls;
  // A character with an icon card and four versions shows all five; shown here to measure them.
  ASSERT_TRUE(view->tabs[0]->GetGameObject()->ActiveSelf()) << "the icon card's tab";
  for (std::size_t i = 0; i < view->tabs.size(); ++i) {
    view->tabs[i]->GetGameObject()->SetActive(true);
    controls.emplace_back("tab " + std::to_string(i), view->tabs[i]->GetGameObject());
  }
  for (platform::GameObject* heart : {view->favorite->GetGameObject()->Parent(), view->favorite2->GetGameObject()->Parent()}) {
    heart->SetActive(true);
    controls.emplace_back(heart->Name(), heart);
  }
  view->skinbutton->SetActive(true);
  controls.emplace_back("skin button", view->skinbutton.Get());
  Frames(1);
  for (const auto& [name, control] : controls) ExpectTappable(control, name);
  ExpectApart(controls);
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
  // The two arrows stand only with a second faction or team; shown here to measure them.
  back->factionArrow->GetGameObject()->SetActive(true);
  back->teamArrow->GetGameObject()->SetActive(true);
  back->statusButton->GetGameObject()->SetActive(true);
  Frames(1);
  ExpectTappable(back->factionArrow->GetGameObject(), "faction arrow");
  ExpectTappable(back->teamArrow->GetGameObject(), "team arrow");
  ExpectApart({{"results", back->wlButton->GetGameObject()},
               {"status", back->statusButton->GetGameObject()},
               {"alignment turn", back->turnButton->GetGameObject()},
               {"faction arrow", back->factionArrow->GetGameObject()},
               {"team arrow", back->teamArrow->GetGameObject()}});
  std::vector<platform::UILabel*> labels = back->GetGameObject()->GetComponentsInChildren<platform::UILabel>(false);
  ASSERT_FALSE(labels.empty());
  // Text as the player reads it: the carousel's scale taken in.
  for (platform::UILabel* label : labels)
    EXPECT_GE(TextOnScreen(label), LEAST_TEXT - 0.01f)
        << label->GetGameObject()->Name() << ": \"" << label->Text() << "\"";
  // The status panel's texts too, once the card is turned to it.
  back->status->SetActive(true);
  back->data->SetActive(false);
  Frames(1);
  for (platform::UILabel* label : back->status->GetComponentsInChildren<platform::UILabel>(false))
    EXPECT_GE(TextOnScreen(label), LEAST_TEXT - 0.01f)
        << label->GetGameObject()->Name() << ": \"" << label->Text() << "\"";
}

// The class, the style and the others of the data panel hold their longest catalogue words at
// full size: nothing shrinks below what reads as 32 units on the screen, nothing is cut.
TEST_F(WrestlerCardTargetsTest, TheBacksKnownWordsFitTheirBoxesWithoutShrinkingPastTheLeast) {
  Own(100);
  OpenFromCalendar();
  WrestlerCardView* view = Front(5);
  ASSERT_NE(view, nullptr);
  view->ManualSelectBack();
  auto* back = dynamic_cast<CardViewBackWrestler*>(view->cardBack.Get());
  ASSERT_NE(back, nullptr);
  const std::vector<std::pair<platform::UILabel*, std::vector<std::string>>> cases = {
      {back->klass.Get(), {"Cruiserweight", "Light Heavy", "Heavyweight", "Immeasurable"}},
      {back->styleData.Get(), {"Unknowable", "Technician", "Powerhouse", "Specimen"}},
      {back->percentage.Get(), {"Win%   1.000", "Win%   .750"}},
      {back->teamHeader.Get(), {"TAG TEAM:", "COUPLE:"}},
      {back->teamName.Get(), {"Team 12", "The Copper Crowns"}},
      {back->faction.Get(), {"Velvet Syndicate", "None"}},
      {back->klassHeader.Get(), {"CLASS"}},
  };
  for (const auto& [label, texts] : cases) {
    ASSERT_NE(label, nullptr);
    for (const std::string& text : texts) {
      label->SetText(text);
      Frames(1);
      EXPECT_GE(TextOnScreen(label), LEAST_TEXT - 0.01f) << text;
      EXPECT_FALSE(label->IsTruncated()) << text;
      EXPECT_FALSE(label->Layout().brokeWord) << text;
      EXPECT_LE(label->Layout().contentWidth, platform::RectTransform::Of(label->GetGameObject())->Size().x + 0.5f)
          << text;
    }
  }
  // The headings stand on one line each, inside their boxes.
  std::vector<platform::UILabel*> headings = {back->klassHeader.Get(), back->teamHeader.Get()};
  for (const char* name : {"PushHead", "DrawHead", "SKILLBox/Head", "MICBox/Head", "POPBox/Head"})
    if (platform::GameObject* o = back->data->FindChild(name)) headings.push_back(o->GetComponent<platform::UILabel>());
  ASSERT_EQ(headings.size(), 7u);
  back->teamHeader->SetText("TAG TEAM:");
  Frames(1);
  for (platform::UILabel* heading : headings) {
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->Layout().lines.size(), 1u) << heading->Text();
    EXPECT_LE(heading->Layout().contentWidth, platform::RectTransform::Of(heading->GetGameObject())->Size().x + 0.5f)
        << heading->Text();
  }
}

}  // namespace
}  // namespace tuvex::test
