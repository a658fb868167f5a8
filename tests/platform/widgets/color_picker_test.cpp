// The HSV colour picker: the conversions, pressing and dragging on the square and the hue bar,
// when onColorChanged fires, and SetColor placing it silently.
#include <cmath>
#include <vector>

#include "platform/widgets/UIColorPicker.h"
#include "platform/widgets/UIHsvGradient.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Checks the picker first as plain arithmetic, converting a table of colours both ways, then as a
// live widget pressed through the input helpers. The fixture appends each onColorChanged colour to
// changes, so a test tells a reported change from a silent one by the vector's size. Touch points
// come from At, which turns fractions of a named child area into screen pixels.
void ExpectColorNear(const Color& a, const Color& b, float eps = 2e-3f) {
  EXPECT_NEAR(a.r, b.r, eps);
  EXPECT_NEAR(a.g, b.g, eps);
  EXPECT_NEAR(a.b, b.b, eps);
  EXPECT_NEAR(a.a, b.a, eps);
}

TEST(ColorPickerHsv, KnownColoursConvertBothWays) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue runs from 0 to 1, a sixth per pure colour. For {0.2, 0.4, 0.6} the largest channel gives
  // value 0.6, the spread of 0.4 gives saturation 0.4 / 0.6 = 2/3, and blue leading gives hue (4 +
  // (0.2 - 0.4) / 0.4) / 6 = 7/12. Greys and black have no spread, so their hue is pinned to 0.
  const Case cases[] = {
      {{1, 0, 0, 1}, 0, 1, 1},
      {{1, 1, 0, 1}, 1.0f / 6, 1, 1},
      {{0, 1, 0, 1}, 2.0f / 6, 1, 1},
      {{0, 1, 1, 1}, 3.0f / 6, 1, 1},
      {{0, 0, 1, 1}, 4.0f / 6, 1, 1},
      {{1, 0, 1, 1}, 5.0f / 6, 1, 1},
      {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
      {{0, 0, 0, 1}, 0, 0, 0},
      {{0.2f, 0.4f, 0.6f, 1}, 7.0f / 12, 2.0f / 3, 0.6f},
      {{0.6f, 0.3f, 0.3f, 1}, 0, 0.5f, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b);
    const platform::Vector3 hsv = UIColorPicker::RgbToHsv(c.rgb);
    EXPECT_NEAR(hsv.x, c.h, 1e-4f);
    EXPECT_NEAR(hsv.y, c.s, 1e-4f);
    EXPECT_NEAR(hsv.z, c.v, 1e-4f);
    // Converts the table's values, not the hsv just computed, so that an error one way can't
    // cancel out the other's.
    ExpectColorNear(UIColorPicker::HsvToRgb(c.h, c.s, c.v), c.rgb, 1e-4f);
  }
  // Hue wraps; out-of-range saturation and value clamp; garbage gives a colour, not a crash.
  ExpectColorNear(UIColorPicker::HsvToRgb(1.0f + 1.0f / 3, 1, 1), {0, 1, 0, 1}, 1e-4f);
  // -1/3 wraps to 2/3, which is blue; 2 and 5 both clamp to 1.
  ExpectColorNear(UIColorPicker::HsvToRgb(-1.0f / 3, 2, 5), {0, 0, 1, 1}, 1e-4f);
  const Color odd = UIColorPicker::HsvToRgb(NAN, NAN, INFINITY);
  EXPECT_TRUE(std::isfinite(odd.r) && std::isfinite(odd.g) && std::isfinite(odd.b));
}

class ColorPickerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    picker = UIColorPicker::Create(canvasObject, "Picker", {640, 540});
    platform::RectTransform::Of(picker->GetGameObject())->SetAnchoredPosition({0, 0});
    picker->onColorChanged.Add([this](Color c) { changes.push_back(c); });
    engine->RunFrame();
  }
  // A point of an area, x and y from 0 to 1 across it, in screen pixels.
  Vector2 At(const char* area, float x, float y) {
    // Corners 0 and 2 are opposite ones, so blending each axis between them is right as long as
    // the area isn't rotated.
    auto corners = platform::RectTransform::Of(picker->GetGameObject()->FindChild(area))->WorldCorners();
    return {corners[0].x + (corners[2].x - corners[0].x) * x, corners[0].y + (corners[2].y - corners[0].y) * y};
  }

  UIColorPicker* picker = nullptr;
  std::vector<Color> changes;
};

TEST_F(ColorPickerTest, BuildsNamedAreas) {
  auto* object = picker->GetGameObject();
  ASSERT_NE(object->FindChild("SaturationValue"), nullptr);
  ASSERT_NE(object->FindChild("Hue"), nullptr);
  EXPECT_NE(object->FindChild("SaturationValue/Handle"), nullptr);
  EXPECT_NE(object->FindChild("Hue/Handle"), nullptr);
  const auto sv = At("SaturationValue", 1, 1), hue = At("Hue", 0, 0);
  EXPECT_LT(sv.x, hue.x) << "the hue bar sits right of the square";
}

TEST_F(ColorPickerTest, TappingTheSquareSetsSaturationAndValue) {
  // Just short of the corner, to stay inside the area; the missing 0.0005 is well within the
  // default tolerance of 0.002.
  Tap(At("SaturationValue", 0.9995f, 0.9995f));
  ASSERT_EQ(changes.size(), 1u);
  ExpectColorNear(changes[0], {1, 0, 0, 1});
  ExpectColorNear(picker->GetColor(), {1, 0, 0, 1});

  Tap(At("SaturationValue", 0.5f, 0.5f));
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_NEAR(picker->Saturation(), 0.5f, 3e-3f);
  EXPECT_NEAR(picker->Value(), 0.5f, 3e-3f);
  // Hue is still 0, so red takes the value 0.5 and the others 0.5 * (1 - 0.5) = 0.25.
  ExpectColorNear(picker->GetColor(), {0.5f, 0.25f, 0.25f, 1}, 3e-3f);

  // The same spot again is no change.
  Tap(At("SaturationValue", 0.5f, 0.5f));
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ColorPickerTest, DraggingTheHueBarTurnsTheColour) {
  picker->SetColor({1, 0, 0, 1});
  Down(At("Hue", 0.5f, 0.02f));
  Move(At("Hue", 0.5f, 0.2f));
  Move(At("Hue", 0.5f, 1.0f / 3));
  Up(At("Hue", 0.5f, 1.0f / 3));
  ASSERT_GE(changes.size(), 2u);
  EXPECT_NEAR(picker->Hue(), 1.0f / 3, 3e-3f);
  // Looser than the hue check: a channel moves six times as fast as hue, so an error of 0.003
  // there can be 0.018 here.
  ExpectColorNear(changes.back(), {0, 1, 0, 1}, 2e-2f);
  EXPECT_NEAR(picker->Saturation(), 1, 1e-6f);
  EXPECT_NEAR(picker->Value(), 1, 1e-6f);
}

TEST_F(ColorPickerTest, DragStaysOnTheAreaItBeganOn) {
  picker->SetColor({1, 0, 0, 1});
  Down(At("SaturationValue", 0.5f, 0.5f));
  // Across the hue bar and beyond the picker: still the square, clamped to its edge.
  Move(At("Hue", 0.5f, 0.9f));
  Move({1079, 1919});
  Up({1079, 1919});
  // Hue 0 shows that crossing the bar at 0.9 didn't hand the drag over to it.
  EXPECT_NEAR(picker->Hue(), 0, 1e-6f);
  EXPECT_NEAR(picker->Saturation(), 1, 1e-6f);
  EXPECT_NEAR(picker->Value(), 1, 1e-6f);
}

TEST_F(ColorPickerTest, SetColorIsSilentAndKeepsHueForGreys) {
  picker->SetColor({0, 0, 1, 0.5f});
  EXPECT_TRUE(changes.empty());
  ExpectColorNear(picker->GetColor(), {0, 0, 1, 0.5f});
  EXPECT_NEAR(picker->Hue(), 4.0f / 6, 1e-4f);
  auto* square = picker->GetGameObject()->FindChild("SaturationValue")->GetComponent<platform::UIHsvGradient>();
  EXPECT_NEAR(square->Hue(), 4.0f / 6, 1e-4f);
  // The handle sits at the top-right corner of the square (full saturation and value).
  auto* handle = platform::RectTransform::Of(picker->GetGameObject()->FindChild("SaturationValue/Handle"));
  EXPECT_EQ(handle->AnchorMin(), (Vector2{1, 1}));

  // RgbToHsv gives hue 0 for a grey, so SetColor has to keep the old hue instead of taking that
  // one.
  picker->SetColor({0.3f, 0.3f, 0.3f, 1});
  EXPECT_NEAR(picker->Hue(), 4.0f / 6, 1e-4f) << "a grey has no hue to take";
  EXPECT_NEAR(picker->Value(), 0.3f, 1e-4f);
  // Dragging saturation back up comes out blue, not red.
  Tap(At("SaturationValue", 0.9995f, 0.9995f));
  ASSERT_EQ(changes.size(), 1u);
  ExpectColorNear(changes[0], {0, 0, 1, 1});
}

TEST_F(ColorPickerTest, NotInteractableIgnoresTaps) {
  picker->SetInteractable(false);
  Tap(At("SaturationValue", 0.3f, 0.3f));
  Tap(At("Hue", 0.5f, 0.5f));
  EXPECT_TRUE(changes.empty());
}

TEST_F(ColorPickerTest, SetHsvNotifiesOnRealChangesOnly) {
  // Unlike SetColor, SetHsv reports its change; the repeat is dropped because nothing differs.
  picker->SetHsv(0.5f, 1, 1);
  picker->SetHsv(0.5f, 1, 1);
  ASSERT_EQ(changes.size(), 1u);
  ExpectColorNear(changes[0], {0, 1, 1, 1});
}

}  // namespace
