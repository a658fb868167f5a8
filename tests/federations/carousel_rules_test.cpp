// The carousels' arithmetic, the rival slots' federations and schemes, and the draft wheels'
// labels: pure rules, checked as tables.
#include <gtest/gtest.h>

#include <vector>

#include "federations/CarouselMotion.h"
#include "federations/DraftFilters.h"
#include "player/PlayerController.h"

namespace tuvex::test {
namespace {

TEST(CarouselMotion, NearestCardFirstOnTies) {
  const std::vector<float> cards{0, 680, 1360, 2040};
  struct Case {
    float strip;
    int shown;
    int selected;
  };
  const Case cases[] = {
      {0, 4, 0},     {-680, 4, 1},  {-1000, 4, 1}, {-1020, 4, 1},  // 1020 lies halfway: the first of the two
      {-1021, 4, 2}, {-5000, 4, 3}, {-5000, 3, 2}, {300, 4, 0},   {0, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CarouselMotion::Selected(c.strip, cards, c.shown), c.selected)
        << "strip " << c.strip << " shown " << c.shown;
}

TEST(CarouselMotion, TurnClampedScaleAndReadBack) {
  struct Case {
    float offset, turn, scale;
  };
  const Case cases[] = {{0, 0, 1}, {200, 10, 0.96f}, {-200, -10, 0.96f}, {700, 35, 0.86f}, {-5000, -35, 0.86f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(CarouselMotion::Turn(c.offset), c.turn) << c.offset;
    EXPECT_FLOAT_EQ(CarouselMotion::Scale(CarouselMotion::Turn(c.offset)), c.scale) << c.offset;
  }
  // An angle read back from a card's rotation: past the limit it is a turn the other way.
  EXPECT_FLOAT_EQ(CarouselMotion::ReadBack(20), 20);
  EXPECT_FLOAT_EQ(CarouselMotion::ReadBack(35), 35);
  EXPECT_FLOAT_EQ(CarouselMotion::ReadBack(340), 20);
}

TEST(CarouselMotion, SnapIsTheSmoothStepOfTenFrameTimes) {
  // t = 1/3 at 30 frames a second: s = 3t² - 2t³ = 7/27.
  EXPECT_NEAR(CarouselMotion::Snap(0, 270, 1.0f / 30), 70, 1e-3);
  EXPECT_NEAR(CarouselMotion::Snap(-100, 100, 0.05f), 0, 1e-4);  // t = 0.5, s = 0.5
  EXPECT_FLOAT_EQ(CarouselMotion::Snap(-100, 100, 0.2f), 100);   // t clamped at 1
  EXPECT_FLOAT_EQ(CarouselMotion::Snap(-100, 100, 0), -100);
  EXPECT_TRUE(CarouselMotion::AtEnd(0, 0, -2040));
  EXPECT_TRUE(CarouselMotion::AtEnd(-2100, 0, -2040));
  EXPECT_FALSE(CarouselMotion::AtEnd(-1000, 0, -2040));
}

TEST(RivalSlots, FederationsAndSchemes) {
  // Federation 2's rivals are 0, 1 and 3; with scheme 1 and a second brand in scheme 0 at slot 3,
  // the slots wear 2, 3 and 0.
  EXPECT_EQ(PlayerController::RivalFederation(2, 1), 0);
  EXPECT_EQ(PlayerController::RivalFederation(2, 2), 1);
  EXPECT_EQ(PlayerController::RivalFederation(2, 3), 3);
  struct Case {
    int main, second, activity;
    std::vector<int32_t> schemes;
  };
  const Case cases[] = {
      {1, 0, 3, {2, 3, 0}},
      {1, -1, 0, {0, 2, 3}},
      // A second brand in the main brand's scheme: four entries, its own slot still its scheme.
      {1, 1, 2, {0, 1, 2, 3}},
      {0, 3, 1, {3, 1, 2}},
      // No scheme chosen yet, or one outside the four: nothing to leave out.
      {-1, -1, 0, {0, 1, 2, 3}},
      {7, -1, 0, {0, 1, 2, 3}},
      // A second brand's scheme outside the four is left out, logged.
      {2, 9, 1, {0, 1, 3}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerController::RivalSchemes(c.main, c.second, c.activity), c.schemes)
        << c.main << "/" << c.second << "/" << c.activity;
}

TEST(DraftFilters, EveryShippedLabelNamesAFilter) {
  for (const auto* labels : {&DraftFilters::DraftLabels(), &DraftFilters::CategoryLabels(),
                             &DraftFilters::StatusLabels(), &DraftFilters::StyleLabels()})
    for (const std::string& label : *labels) EXPECT_TRUE(DraftFilters::FromLabel(label).has_value()) << label;
  EXPECT_EQ(DraftFilters::FromLabel("STRONG STYLE"), CardFilter::WRESTLERS_STRONG_STYLE);
  EXPECT_EQ(DraftFilters::FromLabel("MAIN EVENT"), CardFilter::WRESTLERS_MAIN_EVENT);
  EXPECT_EQ(DraftFilters::FromLabel("ALL"), CardFilter::WRESTLERS_ALL);
  // Exact and case-sensitive: no near names.
  for (const char* label : {"Strong Style", "STRONG_STYLE ", "NOPE", "", "MATCHES"})
    EXPECT_FALSE(DraftFilters::FromLabel(label).has_value()) << label;
}

}  // namespace
}  // namespace tuvex::test
