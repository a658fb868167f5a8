// The small shared widgets: visibility, headshots, dropdown headers and scrolling, motions, the
// ring countdown, the era theme, clipping and the seven-tab category set.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>

#include "data/session/ShowHandOver.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/widgets/UIDropdown.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIScrollbar.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UIToggle.h"
#include "shell/widgets/AnimButton.h"
#include "shell/widgets/AutoscrollDropdown.h"
#include "shell/widgets/BottonController.h"
#include "shell/widgets/ButtonTheme.h"
#include "shell/widgets/CategoryButton.h"
#include "shell/widgets/ClipRectToTarget.h"
#include "shell/widgets/RingTimer.h"
#include "shell/widgets/Ripple.h"
#include "shell/widgets/RotateRandom.h"
#include "shell/widgets/SimpleRotator.h"
#include "shell/widgets/SliderScale.h"
#include "shell/widgets/ToggleDropdown.h"
#include "shell/widgets/UIHide.h"
#include "shell/widgets/UIImageRandom.h"
#include "shell/widgets/UIScheme.h"
#include "support/fake_player.h"
#include "support/ui_fixture.h"

namespace tuvex {
namespace {

using test::PlainObject;

using platform::Color;
using platform::GameObject;
using platform::Vector3;

// Checks small UI widgets by building objects in code, adding a widget, running the engine and
// reading back the state it leaves. RunFrame steps one frame and Advance moves time on by seconds,
// so timed widgets are tested with worked sums, while pure helpers are called directly with tables
// of cases. Order matters: fields that a widget reads on activation are set while its object is
// inactive, and shared state such as the time scale or the quick flag is put back before the test
// ends. The category tests extend the same fixture with a scene of seven tabs and seven pages.
class SmallWidgetsTest : public test::UiTest {};

TEST_F(SmallWidgetsTest, UIHideKeepsTheOtherObjectOpposite) {
  GameObject* other = Box("Other", nullptr, 0, 0, 10, 10)->GetGameObject();
  GameObject* own = Box("Own", nullptr, 0, 0, 10, 10)->GetGameObject();
  // Adding the component to an active object would enable it before obj is assigned. With the
  // object switched off first, obj is already in place when SetActive(true) turns the widget on.
  own->SetActive(false);
  own->AddComponent<UIHide>()->obj = other;
  own->SetActive(true);
  EXPECT_FALSE(other->ActiveSelf());
  own->SetActive(false);
  EXPECT_TRUE(other->ActiveSelf());
}

TEST_F(SmallWidgetsTest, UIImageRandomPicksAHeadshotInRange) {
  EXPECT_EQ(UIImageRandom::Key(1, 0), "Dravik2_0/1a");
  EXPECT_EQ(UIImageRandom::Key(105, 3), "Dravik2_0/105d");
  // Every headshot asked for is drawn in code and carries its key as its name.
  platform::Sprite::RegisterGenerator("Dravik2_0/", [](std::string_view key) {
    return platform::Sprite::Create(platform::Texture::White(), {}, platform::Vector2::Half(), 100, {},
                                    std::string(key));
  });
  const std::regex shape(R"(Dravik2_0/([0-9]+)([abcd]))");
  std::set<std::string> letters;
  std::set<int> numbers;
  // The draws are random, so one face proves little. If the numbers came evenly from 1 to 105, 300
  // draws would show about 99 different ones, and the bound of 60 below leaves wide room for luck.
  for (int i = 0; i < 300; ++i) {
    auto* image = Box("Face", nullptr, 0, 0, 10, 10)->GetGameObject()->AddComponent<platform::UIImage>();
    image->SetColor(Color::Red());
    image->GetGameObject()->AddComponent<UIImageRandom>();
    engine->RunFrame();
    EXPECT_EQ(image->GetColor(), Color::White());
    ASSERT_NE(image->GetSprite(), nullptr);
    std::smatch m;
    const std::string name = image->GetSprite()->Name();
    ASSERT_TRUE(std::regex_match(name, m, shape)) << name;
    numbers.insert(std::stoi(m[1]));
    letters.insert(m[2]);
    platform::DestroyImmediate(image->GetGameObject());
  }
  EXPECT_EQ(letters.size(), 4u);
  EXPECT_GE(*numbers.begin(), 1);
  EXPECT_LE(*numbers.rbegin(), 105);
  EXPECT_GT(numbers.size(), 60u);
}

TEST_F(SmallWidgetsTest, ToggleDropdownLocksHeaderRowsOnly) {
  struct Case {
    std::string text;
    bool interactable;
  };
  // A header is an empty text, or the size markup around a name in tildes. Tildes alone are not
  // enough: the bare ~Strikes~ stays selectable like Suplex.
  const Case cases[] = {{"<size=25><b>~Strikes~</b></size>", false},
                        {"<size=25><b>~Toss In~</b></size>", false},
                        {"", false},
                        {"Suplex", true},
                        {"~Strikes~", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GameObject* row = Box("Row", nullptr, 0, 0, 10, 10)->GetGameObject();
    auto* toggle = row->AddComponent<platform::UIToggle>();
    platform::RectTransform::Create("Label", row)->GetGameObject()->AddComponent<platform::UILabel>()->SetText(c.text);
    row->AddComponent<ToggleDropdown>();
    engine->RunFrame();
    EXPECT_EQ(toggle->Interactable(), c.interactable);
  }
}

TEST_F(SmallWidgetsTest, AutoscrollDropdownValues) {
  struct Case {
    int index, count;
    bool topToBottom;
    float value;
  };
  // From bottom to top the value is 1 - index / (count - 1), and with topToBottom it is index /
  // (count - 1). Index 2 of 5 gives 1 - 2/4 = 0.5. Where the sum would be 0, the result is 0.001
  // instead, as for the last of five options or the first one with topToBottom set.
  const Case cases[] = {{0, 5, false, 1},     {4, 5, false, 0.001f}, {2, 5, false, 0.5f},
                        {0, 5, true, 0.001f}, {4, 5, true, 1},       {1, 3, true, 0.5f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(AutoscrollDropdown::ScrollValue(c.index, c.count, c.topToBottom), c.value);
}

TEST_F(SmallWidgetsTest, AnOpenedDropdownScrollsToTheSelectedOption) {
  std::vector<std::string> options;
  for (int i = 0; i < 20; ++i) options.push_back("Option " + std::to_string(i));
  platform::UIDropdown* dropdown = platform::UIFactory::Dropdown(canvasObject, "Dropdown", options, {400, 100}, 300);
  platform::RectTransform::Of(dropdown->GetGameObject())->Place({0.5f, 0.5f}, {0, 400}, {400, 100});
  dropdown->GetGameObject()->AddComponent<AutoscrollDropdown>();
  dropdown->SetValueWithoutNotify(15);
  engine->RunFrame();
  // The dropdown sits 400 above the screen's centre at (540, 960), so this tap lands on its
  // middle.
  Tap({540, 1360});
  ASSERT_TRUE(dropdown->IsExpanded());
  auto* view = dropdown->List()->GetComponentInChildren<platform::UIScrollView>(true);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->VerticalScrollbar(), nullptr);
  // With 20 options the divisor is 19, so option 15 gives about 0.21.
  EXPECT_NEAR(view->VerticalScrollbar()->Value(), 1 - 15.0f / 19, 1e-3);
}

TEST_F(SmallWidgetsTest, SimpleRotatorTurnsAboutItsUnitAxis) {
  GameObject* object = PlainObject("Spinner");
  auto* rotator = object->AddComponent<SimpleRotator>();
  rotator->Speed = 90;
  // The axis is ten units long but gives a direction alone: one second at speed 90 must turn 90
  // degrees. Multiplied by that length it would be 900, which reads back as 180.
  rotator->RotateAbout = {0, 0, 10};
  engine->Advance(1);
  EXPECT_NEAR(platform::Transform::Of(object)->LocalEulerAngles().z, 90, 1.0);
  // Too short an axis: no turn.
  GameObject* still = PlainObject("Still");
  still->AddComponent<SimpleRotator>()->RotateAbout = {0, 1e-6f, 0};
  engine->Advance(1);
  EXPECT_NEAR(platform::Transform::Of(still)->LocalRotation().w, 1, 1e-6);
}

TEST_F(SmallWidgetsTest, RotateRandomTiltsWithinRangeUnlessPlaybackIsQuick) {
  ShowHandOver::Instance().isQuick = false;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    GameObject* object = PlainObject("Tilt");
    object->AddComponent<RotateRandom>();
    engine->RunFrame();
    float z = platform::Transform::Of(object)->EulerAngles().z;
    // Euler angles are read here as 0 to 360, so a value past 180 is folded to its negative twin:
    // 350 becomes -10 and can be held against the range.
    if (z > 180) z -= 360;
    const int degrees = static_cast<int>(std::lround(z));
    EXPECT_NEAR(z, degrees, 1e-2);
    EXPECT_GE(degrees, -45);
    EXPECT_LE(degrees, 44);
    seen.insert(degrees);
    platform::DestroyImmediate(object);
  }
  EXPECT_GT(seen.size(), 30u) << "the tilt is drawn, not fixed";
  ShowHandOver::Instance().isQuick = true;
  GameObject* quick = PlainObject("Quick");
  quick->AddComponent<RotateRandom>();
  engine->RunFrame();
  EXPECT_NEAR(platform::Transform::Of(quick)->Rotation().w, 1, 1e-6);
  // ShowHandOver is one shared instance, so it goes back to its defaults. A quick flag left on
  // would stop the tilt for whatever runs next.
  ShowHandOver::Instance() = {};
}

TEST_F(SmallWidgetsTest, RipplePulsesEachChildInTurnOnUnscaledTime) {
  GameObject* rings = Box("Rings", nullptr, 540, 960, 100, 100)->GetGameObject();
  std::vector<platform::UIImage*> children;
  for (int i = 0; i < 2; ++i)
    children.push_back(platform::RectTransform::Create("Ring" + std::to_string(i), rings)
                           ->GetGameObject()
                           ->AddComponent<platform::UIImage>());
  rings->AddComponent<Ripple>();
  // At a time scale of 0 scaled time stands still, so growth measured below must come from
  // unscaled time.
  platform::SetTimeScale(0);
  engine->RunFrame();
  engine->Advance(0.25);
  auto scale = [&](int i) { return platform::Transform::Of(children[i]->GetGameObject())->LocalScale().x; };
  EXPECT_GT(scale(0), 1.1f) << "the first ring grows at once, even with game time stopped";
  EXPECT_LT(children[0]->Alpha(), 0.9f);
  EXPECT_FLOAT_EQ(scale(1), 1) << "the second waits half a second";
  // This makes 0.75 seconds in all, so the second ring has been pulsing for 0.25.
  engine->Advance(0.5);
  EXPECT_GT(scale(1), 1.05f);
  platform::SetTimeScale(1);
  engine->RunFrame();

  // Killed from outside (a show's end), the pulses come back when the rings are shown again.
  platform::Tweens::KillAll();
  engine->RunFrame();
  const float stopped = scale(0);
  engine->Advance(0.2);
  EXPECT_FLOAT_EQ(scale(0), stopped);
  // The killed pulses do not restart while the rings merely stay visible. Switching the parent off
  // and on starts them again, which moves the scale off the value it froze at.
  rings->SetActive(false);
  rings->SetActive(true);
  engine->Advance(0.2);
  EXPECT_NE(scale(0), stopped);
}

TEST_F(SmallWidgetsTest, RingTimerFormat) {
  struct Case {
    double remaining;
    const char* text;
  };
  // Fractions are cut, not rounded: 59.99 shows 00:59 and 61.5 shows 01:01. Negative and NaN
  // inputs both come out as zero.
  const Case cases[] = {{60, "01:00"},  {59.99, "00:59"}, {61.5, "01:01"}, {9, "00:09"},
                        {0.4, "00:00"}, {0, "00:00"},     {-5, "00:00"},   {std::nan(""), "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(RingTimer::Format(c.remaining), c.text) << c.remaining;
}

TEST_F(SmallWidgetsTest, RingTimerCountsDownAMinuteAndStopsAtZero) {
  auto* label = Box("Ring", nullptr, 0, 0, 100, 50)->GetGameObject()->AddComponent<platform::UILabel>();
  label->GetGameObject()->AddComponent<RingTimer>();
  engine->RunFrame();
  EXPECT_EQ(label->Text(), "01:00");
  // Half a second leaves 59.5, which is cut to 59. The next 30 seconds leave 29.5, shown as 00:29,
  // and the last 40 overshoot zero, where the text holds instead of going negative.
  engine->Advance(0.5);
  EXPECT_EQ(label->Text(), "00:59");
  engine->Advance(30);
  EXPECT_EQ(label->Text(), "00:29");
  engine->Advance(40);
  EXPECT_EQ(label->Text(), "00:00");
}

TEST_F(SmallWidgetsTest, ButtonThemeSwitchesAt1990) {
  test::FakePlayer player;
  const auto sprite =
      platform::Sprite::Create(platform::Texture::White(), {}, platform::Vector2::Half(), 100, {}, "w90s");
  for (const int year : {1989, 1990}) {
    SCOPED_TRACE(year);
    player.yearCurrent = year;
    GameObject* object = Box("Theme", nullptr, 0, 0, 10, 10)->GetGameObject();
    // The sprite is chosen on activation, so both the year and w90s must be set before the object
    // is switched on.
    object->SetActive(false);
    auto* image = object->AddComponent<platform::UIImage>();
    object->AddComponent<ButtonTheme>()->w90s = sprite;
    object->SetActive(true);
    EXPECT_EQ(image->GetSprite() == sprite, year == 1990);
  }
}

TEST_F(SmallWidgetsTest, ClipRectToTargetClipsToTheEnclosingScrollViewAfterHalfASecond) {
  platform::UIScrollView* view = platform::UIFactory::ScrollView(canvasObject, "View", {400, 300});
  platform::RectTransform::Of(view->GetGameObject())->Place({0.5f, 0.5f}, {100, -200}, {400, 300});
  // The item hangs under the view's content and is given no target, so the widget has to find the
  // enclosing scroll view by itself.
  auto* item = platform::RectTransform::Create("Item", view->Content()->GetGameObject());
  auto* graphic = item->GetGameObject()->AddComponent<platform::Graphic>();
  item->GetGameObject()->AddComponent<ClipRectToTarget>();
  engine->RunFrame();
  engine->Advance(0.3);
  EXPECT_FALSE(graphic->ClipRect().has_value());
  engine->Advance(0.3);
  ASSERT_TRUE(graphic->ClipRect().has_value());
  // The view's rectangle: 400 x 300 centred 100 right of and 200 below the screen's centre.
  const platform::Rect clip = *graphic->ClipRect();
  // Half the size comes off the centre (640, 760), which puts the corner at (440, 610). Since y
  // grows upwards, this is the lower left corner.
  EXPECT_NEAR(clip.x, 540 + 100 - 200, 0.5);
  EXPECT_NEAR(clip.y, 960 - 200 - 150, 0.5);
  EXPECT_NEAR(clip.width, 400, 0.5);
  EXPECT_NEAR(clip.height, 300, 0.5);
}

TEST_F(SmallWidgetsTest, ApplySchemeTurnsLabelsPerScheme) {
  struct Case {
    int scheme;
    Color white, black, red;  // what labels that start white, black and red become
  };
  // Schemes 1 and 2 turn white labels black, and the other values here, -1 among them, turn black
  // labels white. Red is neither, so it comes through unchanged.
  const Case cases[] = {{1, Color::Black(), Color::Black(), Color::Red()},
                        {2, Color::Black(), Color::Black(), Color::Red()},
                        {0, Color::White(), Color::White(), Color::Red()},
                        {3, Color::White(), Color::White(), Color::Red()},
                        {-1, Color::White(), Color::White(), Color::Red()}};
  const Color role = Color::FromHex(0x4682B4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scheme);
    GameObject* object = Box("Scheme", nullptr, 0, 0, 10, 10)->GetGameObject();
    auto* panel = object->AddComponent<platform::UIImage>();
    auto label = [&](const char* name, Color color) {
      auto* l = platform::RectTransform::Create(name, object)->GetGameObject()->AddComponent<platform::UILabel>();
      l->SetColor(color);
      return l;
    };
    platform::UILabel* white = label("White", Color::White());
    platform::UILabel* black = label("Black", Color::Black());
    platform::UILabel* red = label("Red", Color::Red());
    // Under schemes 1 and 2 a visible white label turns black, so those two rows are the ones that
    // show an inactive label being skipped.
    platform::UILabel* hidden = label("Hidden", Color::White());
    hidden->GetGameObject()->SetActive(false);
    auto* scheme = object->AddComponent<UIScheme>();
    scheme->type = UIScheme::Type::B;
    scheme->colortransition = true;
    scheme->transparency = true;
    scheme->ApplyScheme(role, c.scheme);
    EXPECT_EQ(panel->GetColor(), role.WithAlpha(0.85f));
    EXPECT_EQ(white->GetColor(), c.white);
    EXPECT_EQ(black->GetColor(), c.black);
    EXPECT_EQ(red->GetColor(), c.red);
    EXPECT_EQ(hidden->GetColor(), Color::White()) << "hidden children are left alone";
  }

  // Only a B object with the transition turns labels; super transparency wins over transparency.
  GameObject* object = Box("A", nullptr, 0, 0, 10, 10)->GetGameObject();
  auto* panel = object->AddComponent<platform::UIImage>();
  auto* white = platform::RectTransform::Create("L", object)->GetGameObject()->AddComponent<platform::UILabel>();
  // The type keeps its default here. On a B object scheme 1 would turn the white label black, so
  // its staying white shows that the transition flag alone is not enough.
  auto* scheme = object->AddComponent<UIScheme>();
  scheme->colortransition = true;
  scheme->transparency = true;
  scheme->superTransparency = true;
  scheme->ApplyScheme(role, 1);
  EXPECT_EQ(panel->GetColor(), role.WithAlpha(0.5f));
  EXPECT_EQ(white->GetColor(), Color::White());
}

// The category set as the scene lays it out.
class CategorySetTest : public SmallWidgetsTest {
 protected:
  void SetUp() override {
    SmallWidgetsTest::SetUp();
    controller = platform::RectTransform::Create("ButtonController", canvasObject)->GetGameObject();
    GameObject* set = platform::RectTransform::Create("CategoryButton_Set", controller)->GetGameObject();
    for (int k = 1; k <= 7; ++k) {
      GameObject* tab = platform::RectTransform::Create("Category_Button" + std::to_string(k), set)->GetGameObject();
      tab->AddComponent<platform::UIImage>()->SetColor(Color::Red());
      tabs.push_back(tab->AddComponent<CategoryButton>());
      pages.push_back(
          platform::RectTransform::Create("Anim_ButtonSet_Category" + std::to_string(k), controller)->GetGameObject());
    }
    // The controller goes on last, when the seven tabs and pages already exist. It has made its
    // first selection by the time AddComponent returns: the first test reads the colours without
    // running a frame.
    bottons = controller->AddComponent<BottonController>();
  }
  Color TabColor(int k) const { return tabs[k - 1]->GetGameObject()->GetComponent<platform::UIImage>()->GetColor(); }

  GameObject* controller = nullptr;
  BottonController* bottons = nullptr;
  // The two lists run in parallel: index k - 1 in both belongs to category k.
  std::vector<CategoryButton*> tabs;
  std::vector<GameObject*> pages;
};

TEST_F(CategorySetTest, TabOneStartsSelectedAndATapShowsOnlyItsPage) {
  EXPECT_EQ(TabColor(1), Color::Green());
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(TabColor(k), Color::White()) << k;
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(pages[k - 1]->ActiveSelf(), k == 1) << k;

  tabs[4]->OnClick();
  EXPECT_EQ(tabs[4]->pushButtonName, "Category_Button5");
  EXPECT_EQ(TabColor(5), Color::Green());
  for (int k = 1; k <= 7; ++k) {
    if (k != 5) {
      EXPECT_EQ(TabColor(k), Color::White()) << k;
    }
    EXPECT_EQ(pages[k - 1]->ActiveSelf(), k == 5) << k;
  }
  // A name that fits no tab, whether its number is out of range or it has none, makes Run return
  // false and leaves the selection alone, so page five stays up.
  EXPECT_FALSE(bottons->Run("Category_Button8"));
  EXPECT_FALSE(bottons->Run("Delete"));
  EXPECT_TRUE(pages[4]->ActiveSelf());
}

TEST_F(CategorySetTest, AnimButtonReplacesTheSpawnAndTheSliderScalesIt) {
  GameObject* point = platform::RectTransform::Create("GaneratePoint", canvasObject)->GetGameObject();
  // A Ref reads as null once its object is destroyed, so it can still be asked about Old after the
  // click, when a bare pointer would dangle.
  const platform::Ref<GameObject> old(PlainObject("Old", point));
  GameObject* anim = platform::RectTransform::Create("Anim", canvasObject)->GetGameObject();
  // The source stands at scale 3, so a spawned object at scale one shows that the scale is reset
  // and not carried over.
  platform::Transform::Of(anim)->SetLocalScale({3, 3, 3});
  GameObject* buttonObject = platform::RectTransform::Create("AnimButton", canvasObject)->GetGameObject();
  auto* button = buttonObject->AddComponent<AnimButton>();
  button->AnimGameObj = anim;
  button->OnClick();
  engine->RunFrame();
  EXPECT_EQ(old.Get(), nullptr);
  ASSERT_EQ(point->ChildCount(), 1);
  EXPECT_EQ(platform::Transform::Of(point->GetChild(0))->LocalScale(), Vector3::One());

  platform::UISlider* slider = platform::UIFactory::Slider(canvasObject, "Slider", {300, 40});
  slider->SetMaxValue(2);
  slider->SetValue(1.5f);
  canvasObject->AddComponent<SliderScale>();
  engine->RunFrame();
  // The value goes to the spawn point on all three axes, so whatever is spawned beneath it scales
  // along.
  EXPECT_EQ(platform::Transform::Of(point)->LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
}

}  // namespace
}  // namespace tuvex
