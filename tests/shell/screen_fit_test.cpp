// The currency bar, the main menu and the song list measured as drawn, on the screen shapes the
// game supports (9:16, a 9:20 phone with a notch and a gesture bar, a 3:4 tablet): every piece
// inside the safe area, none over another, touch targets of at least 120 units and text of at
// least 32 (40 in lists), in the units of the 1080-wide reference layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISlider.h"
#include "shell/SoundController.h"
#include "shell/SoundScene.h"
#include "shell/shell_fixture.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;
using platform::GameObject;
using platform::Rect;
using platform::RectTransform;
using platform::RectTransformUtility;

// Opens a screen in the running shell, lets frames lay it out, and measures the drawn rectangles
// and glyphs of objects found by path. The parameterized tests run once for each shape: SetUp
// starts the engine at its size and BeforeScene sets its safe area. The Expect helpers turn screen
// bounds into units counted from the safe area's lower-left corner, so one set of limits serves
// every shape. The song list and slider tests use the plain shell fixture and check screen pixels,
// a reference picture or slider values instead.
constexpr float TARGET = 120;
constexpr float TEXT = 32;
constexpr float LIST_TEXT = 40;
// Rounding of the software renderer's corners.
constexpr float SLACK = 0.5f;

// One screen to test: its size in pixels and the part of it that is free of notches and bars, as
// x, y, width and height in pixels.
struct Shape {
  const char* name;
  int width, height;
  platform::ScreenRect safe;
};

// The third shape is 24 + 1032 + 24 = 1080 pixels wide, so it is inset at both sides. In height 80
// + 2220 leaves 100 of the 2400 pixels at the other end, so top and bottom insets differ and a
// mix-up shows.
const Shape SHAPES[] = {
    {"9:16", 1080, 1920, {0, 0, 1080, 1920}},
    {"9:20 with notch", 1080, 2400, {0, 80, 1080, 2220}},
    {"9:20 rounded sides", 1080, 2400, {24, 80, 1032, 2220}},
    {"3:4 tablet", 1536, 2048, {0, 0, 1536, 2048}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shape.
// Without it a failing test would print the parameter as raw bytes.
void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

class ScreenFitTest : public ShellTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartEngine(GetParam().width, GetParam().height);
    // A seven-digit amount of cash gives the bar a wide text to fit beside the other pieces.
    player->SetCash(1250000);
    player->SetTokens(400);
    player->SetGimmicks(35);
  }
  // Set before the scene is built, so the first layout already uses the inset area.
  void BeforeScene(MainScene&) override { platform::Screen::SetSafeArea(GetParam().safe); }

  GameObject* Object(const std::string& path) const {
    // Records a failure but cannot end the test, because it returns a value; the result may be
    // null.
    GameObject* object = engine->FindPath(path);
    EXPECT_NE(object, nullptr) << path;
    return object;
  }
  // Screen pixels per unit of the safe area, and the safe area's screen bounds.
  float PixelsPerUnit() const {
    // Drawn height divided by the height in layout units. A safe area drawn 2048 pixels high with
    // a rect of 1440 units gives about 1.42 pixels per unit. The width would give the same only
    // because the layout is scaled evenly.
    const RectTransform* safe = RectTransform::Of(engine->FindPath("Canvas/SafeArea"));
    return RectTransformUtility::ScreenBounds(safe).height / safe->GetRect().height;
  }
  Rect SafeBounds() const {
    return RectTransformUtility::ScreenBounds(RectTransform::Of(engine->FindPath("Canvas/SafeArea")));
  }
  // An object's drawn rect in units of the safe area, from the safe area's lower-left corner.
  Rect Units(const std::string& path) const {
    GameObject* object = Object(path);
    // A missing object gives an empty rect. Object has already recorded the failure, so the checks
    // that follow may add misleading ones of their own.
    if (!object) return {};
    const Rect r = RectTransformUtility::ScreenBounds(RectTransform::Of(object));
    const Rect safe = SafeBounds();
    const float ppu = PixelsPerUnit();
    // The corner is shifted before scaling: at 2 pixels per unit, with the safe area starting at x
    // = 24, an object at pixel 124 lies at (124 - 24) / 2 = 50 units.
    return {(r.x - safe.x) / ppu, (r.y - safe.y) / ppu, r.width / ppu, r.height / ppu};
  }
  Rect SafeUnits() const {
    const Rect safe = SafeBounds();
    return {0, 0, safe.width / PixelsPerUnit(), safe.height / PixelsPerUnit()};
  }

  // The margin applies to the left and right only; top and bottom are held to the plain safe area.
  // With a margin of 24 the left edge passes from 23.5 units on.
  void ExpectInsideSafeArea(const std::string& path, float margin = 0) const {
    const Rect r = Units(path);
    const Rect safe = SafeUnits();
    EXPECT_GE(r.x, safe.x + margin - SLACK) << path << " runs out at the left";
    EXPECT_LE(r.XMax(), safe.XMax() - margin + SLACK) << path << " runs out at the right";
    EXPECT_GE(r.y, safe.y - SLACK) << path << " runs out at the bottom";
    EXPECT_LE(r.YMax(), safe.YMax() + SLACK) << path << " runs out at the top";
  }
  void ExpectApart(const std::vector<std::string>& paths) const {
    // Compares each pair once. A path must not be listed together with its own parent, since a
    // child normally lies over it.
    for (std::size_t i = 0; i < paths.size(); ++i)
      for (std::size_t j = i + 1; j < paths.size(); ++j) {
        Rect a = Units(paths[i]), b = Units(paths[j]);
        // One of the two rects is shrunk by SLACK on all sides, so neighbours that share an edge
        // pass. A piece ending at 200 counts as ending at 199.5 and is clear of one that starts at
        // 199.6.
        a = Rect::MinMax(a.x + SLACK, a.y + SLACK, a.XMax() - SLACK, a.YMax() - SLACK);
        EXPECT_FALSE(a.Overlaps(b)) << paths[i] << " lies over " << paths[j];
      }
  }
  void ExpectTarget(const std::string& path) const {
    const Rect r = Units(path);
    EXPECT_GE(r.width, TARGET - SLACK) << path;
    EXPECT_GE(r.height, TARGET - SLACK) << path;
  }
  // The smallest letter the label draws, in units, and that the whole text fits its rect.
  void ExpectReadable(const std::string& path, float minimum) const {
    GameObject* object = Object(path);
    auto* label = object ? object->GetComponent<platform::UILabel>() : nullptr;
    // The ASSERTs here leave only this helper; the calling test goes on with its next label.
    ASSERT_NE(label, nullptr) << path;
    const auto& layout = label->Layout();
    // Must come before the search for the smallest glyph: with no glyphs the start value of 1e9
    // would remain and pass any minimum.
    ASSERT_FALSE(layout.glyphs.empty()) << path << " draws nothing";
    float smallest = 1e9f;
    for (const auto& glyph : layout.glyphs) smallest = std::min(smallest, glyph.size);
    const RectTransform* rect = RectTransform::Of(object);
    // Glyph sizes are in the label's local units, and a scaled parent changes what is drawn. A
    // rect 100 high drawn 160 pixels high at 2 pixels per unit gives 0.8, so a glyph of size 40
    // counts as 32.
    const float unitsPerLocal =
        RectTransformUtility::ScreenBounds(rect).height / rect->GetRect().height / PixelsPerUnit();
    EXPECT_GE(smallest * unitsPerLocal, minimum - 0.01f) << path << " \"" << label->Text() << "\"";
    EXPECT_FALSE(layout.truncated) << path;
    EXPECT_LE(layout.contentWidth, rect->GetRect().width + SLACK) << path << " runs out of its rect";
    EXPECT_LE(layout.contentHeight, rect->GetRect().height + SLACK) << path << " runs out of its rect";
  }
};

TEST_P(ScreenFitTest, CurrencyBarHoldsTogether) {
  controller->Open(ScreenType::MainCalendar);
  // Gives the inbox badge a number to draw; HUDUpdate brings it to the screen, and the frames
  // after it lay the text out before it is measured.
  HUDController::Instance()->unreadCount = 3;
  HUDController::Instance()->HUDUpdate();
  Frames(2);
  ASSERT_TRUE(HudOpen());
  const std::string bar = "Canvas/SafeArea/HUD/";
  const std::vector<std::string> pieces = {bar + "Cash",    bar + "Tokens", bar + "Gimmicks",
                                           bar + "Rewards", bar + "Inbox",  bar + "Achievements"};
  for (const std::string& piece : pieces) ExpectInsideSafeArea(piece);
  // Hit is the touch area inside Cash. It is checked against the safe area and its neighbour
  // Tokens on its own, because in the list above it would be compared with its own parent.
  ExpectInsideSafeArea(bar + "Cash/Hit");
  ExpectApart(pieces);
  ExpectApart({bar + "Cash/Hit", bar + "Tokens"});
  for (const char* button : {"Cash/Hit", "Rewards", "Inbox", "Achievements"}) ExpectTarget(bar + button);
  for (const char* caption :
       {"Rewards/Label", "Inbox/Label", "Achievements/Label", "Inbox/Badge/Count", "Rewards/Badge/Count",
        "RewardsAmount", "Cash/Amount", "Tokens/Amount", "Gimmicks/Amount"})
    ExpectReadable(bar + caption, TEXT);
  // The amount under the rewards button stays under it, clear of its neighbours.
  const Rect amount = Units(bar + "RewardsAmount");
  const Rect rewards = Units(bar + "Rewards");
  EXPECT_NEAR(amount.Center().x, rewards.Center().x, 1);
  // The y axis points up, so the top of the amount has to lie at or below the bottom edge of the
  // rewards button.
  EXPECT_LE(amount.YMax(), rewards.y + SLACK);
}

TEST_P(ScreenFitTest, MainMenuHoldsTogether) {
  // Set before the screen opens, so the menu is laid out as for a running career.
  platform::KeyValueStore::Instance().SetBool("IsGameStarted", true);
  controller->Open(ScreenType::Main);
  Frames(2);
  const std::string menu = "Canvas/SafeArea/Main/";
  if (auto* caption = Object(menu + "NowPlaying/Caption")->GetComponent<platform::UILabel>())
    caption->SetText(SoundController::Caption("Championship Gold"));
  // The new caption needs one more frame, so the sizes below belong to this text.
  Frames(1);
  const std::vector<std::string> pieces = {
      menu + "Continue",      menu + "NewGamePlus",        menu + "SettingsButton",     menu + "Support",
      menu + "CreditsButton", menu + "ScrollSpeedSetting", menu + "BrightSpeedSetting", menu + "NowPlaying",
      menu + "Tagline"};
  // The bottom row keeps a margin from the screen's sides.
  for (const std::string& piece : pieces) ExpectInsideSafeArea(piece, 24);
  ExpectApart(pieces);
  for (const char* button : {"Continue", "NewGamePlus", "SettingsButton", "Support", "CreditsButton"})
    ExpectTarget(menu + button);
  for (const char* label :
       {"Continue/Label", "NewGamePlus/Label", "SettingsButton/Label", "Support/Label", "CreditsButton/Label",
        "ScrollSpeedSetting/Caption", "BrightSpeedSetting/Caption", "NowPlaying/Caption", "Tagline"})
    ExpectReadable(menu + label, TEXT);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFitTest, ::testing::ValuesIn(SHAPES),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a test
                           // name, and the names must differ: "9:20 with notch" becomes
                           // 9_20_with_notch. The cast keeps isalnum defined for negative char
                           // values.
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// The song list's rows as list rows: check box, title and play button each a full touch target,
// the drawn box clear of the title, and the titles in list type.
TEST_F(ShellTest, SongListRowsAreFullTouchTargets) {
  GameObject* list = engine->FindPath("Canvas/SafeArea/Songs/SongList");
  ASSERT_NE(list, nullptr);
  // The list is switched on directly and given two frames, so its rows exist and are laid out
  // before they are looked up.
  list->SetActive(true);
  Frames(2);
  GameObject* first = engine->FindPath("Canvas/SafeArea/Songs/SongList/Box/List/Viewport/Content/Song0");
  ASSERT_NE(first, nullptr);
  const auto bounds = [&](GameObject* object) { return RectTransformUtility::ScreenBounds(RectTransform::Of(object)); };
  Rect previous{};
  for (int i = 0; i < SoundScene::TRACKS; ++i) {
    const std::string row = "Canvas/SafeArea/Songs/SongList/Box/List/Viewport/Content/Song" + std::to_string(i);
    GameObject* rowObject = engine->FindPath(row);
    ASSERT_NE(rowObject, nullptr) << row;
    // At 1080 x 1920 a unit is a pixel.
    const Rect toggle = bounds(engine->FindPath(row + "/Toggle"));
    const Rect box = bounds(engine->FindPath(row + "/Toggle/Background"));
    const Rect title = bounds(engine->FindPath(row + "/Title"));
    const Rect play = bounds(engine->FindPath(row + "/Play"));
    EXPECT_GE(toggle.width, TARGET - SLACK) << row;
    EXPECT_GE(toggle.height, TARGET - SLACK) << row;
    EXPECT_GE(play.height, TARGET - SLACK) << row;
    // Measured from the drawn box and not from the toggle, whose touch area may reach further than
    // what is seen.
    EXPECT_GE(title.x - box.XMax(), 16) << row << ": the check box touches the title";
    EXPECT_LE(title.XMax(), play.x) << row;
    auto* label = engine->FindPath(row + "/Title")->GetComponent<platform::UILabel>();
    ASSERT_FALSE(label->Layout().glyphs.empty());
    // Only the first glyph is measured and no scale is applied, which holds as long as the title
    // is drawn in one size at one pixel per unit.
    EXPECT_GE(label->Layout().glyphs.front().size, LIST_TEXT) << row;
    EXPECT_FALSE(label->Layout().truncated) << row;
    if (i > 0) {
      // Trimmed by SLACK at top and bottom, so rows that share an edge pass. The first row has
      // nothing above it and is skipped.
      const Rect inner = Rect::MinMax(toggle.x, toggle.y + SLACK, toggle.XMax(), toggle.YMax() - SLACK);
      EXPECT_FALSE(previous.Overlaps(inner)) << row << " lies over the row above";
    }
    previous = toggle;
  }
  TempDir dir;
  // Taken after the measurements, so a wrong size is reported by row before the whole picture is
  // compared.
  ASSERT_EQ(Run("screenshot " + (dir.Path() / "song_list.png").string() + "\n"), 0) << output.str();
  ExpectLikeReference(dir.Path() / "song_list.png", fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens/ref_song_list.png",
                      std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr, "TUVEX_UPDATE_SCREEN_REFS");
}

// The menu's sliders change nothing here: they are drawn faded, and a drag leaves them.
TEST_F(ShellTest, MainMenuSlidersLookAndActDisabled) {
  controller->Open(ScreenType::Main);
  Frames(2);
  for (const char* name : {"ScrollSpeed", "BrightSpeed"}) {
    // ScrollSpeed gives Canvas/SafeArea/Main/ScrollSpeedSetting/ScrollSpeed: the slider sits
    // inside a setting named after it.
    const std::string path = std::string("Canvas/SafeArea/Main/") + name + "Setting/" + name;
    GameObject* object = engine->FindPath(path);
    ASSERT_NE(object, nullptr) << path;
    auto* slider = object->GetComponent<platform::UISlider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(slider->IsInteractable()) << path;
    // Reads the opacity that canvas groups give the object, so fading a parent group counts as
    // well.
    EXPECT_LE(platform::CanvasGroup::AlphaFor(object), 0.5f) << path << " looks live";
    const float before = slider->Value();
    ASSERT_EQ(Run("drag " + path + " 300 0 0.3\nframes 2\n"), 0) << output.str();
    // Compared exactly, since a disabled slider must ignore the drag and not just move less.
    EXPECT_EQ(slider->Value(), before) << path;
  }
}

}  // namespace
}  // namespace tuvex::test
