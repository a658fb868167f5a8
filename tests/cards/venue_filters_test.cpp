// Venue picking's region and heat wheels and the heat bar: which venues each label keeps, the
// count above the carousel, and how the bar's two sides move from one heat to the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cards_fixture.h"
#include "data/cards/VenueBaseCard.h"
#include "platform/anim/Tweens.h"
#include "platform/engine/Engine.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

using Region = VenueBaseCard::Region;

// Checks the heat bar at two levels: the timing function is called directly with plain numbers,
// then the same moves run on the live card screen as the engine's clock advances. The screen tests
// share a fixture that opens the calendar first and can then open a slot holding four hand-made
// venues. Wheel labels narrow that slot's list, and the results are read back from the listed
// cards, the collection text and the fill amounts.
TEST(HeatBarMoveTest, TheSideThatEmptiesDrainsFirstAndTheOtherFillsAfterIt) {
  struct Case {
    const char* name;
    int heat;
    float heatFill, freezeFill;
    UICards::HeatBarMove expected;
  };
  // Expected values run end, duration, delay for the hot side, then the same for the cold side. A
  // drain takes 0.3 times the distance and a fill 0.2 times, and the fill's delay equals the
  // drain's duration. Hot to Cold drains 0.5 in 0.15, then fills 0.5 in 0.1 after a 0.15 delay.
  // Neutral to Hot has no drain, so 0.334 * 0.2 = 0.0668 starts at once. Coldest to Neutral is the
  // exception: its 0.166 appears with duration 0 once the drain ends.
  const Case cases[] = {
      {"Hottest to Coldest", 0, 1, 0, {0, 0.3f, 0, 1, 0.2f, 0.3f}},
      {"Neutral to Hot", 3, 0.166f, 0, {0.5f, 0.0668f, 0, 0, 0, 0}},
      {"Coldest to Neutral", 2, 0, 1, {0.166f, 0, 0.3f, 0, 0.3f, 0}},
      {"Cold to Hottest", 4, 0, 0.5f, {1, 0.2f, 0.15f, 0, 0.15f, 0}},
      {"Hot to Cold", 1, 0.5f, 0, {0, 0.15f, 0, 0.5f, 0.1f, 0.15f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UICards::HeatBarMove m = UICards::HeatBarMoveFor(c.heat, c.heatFill, c.freezeFill);
    EXPECT_NEAR(m.heatEnd, c.expected.heatEnd, 1e-4);
    EXPECT_NEAR(m.heatDuration, c.expected.heatDuration, 1e-4);
    EXPECT_NEAR(m.heatDelay, c.expected.heatDelay, 1e-4);
    EXPECT_NEAR(m.freezeEnd, c.expected.freezeEnd, 1e-4);
    EXPECT_NEAR(m.freezeDuration, c.expected.freezeDuration, 1e-4);
    EXPECT_NEAR(m.freezeDelay, c.expected.freezeDelay, 1e-4);
  }
}

class VenueFiltersTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    controller->Open(ScreenType::MainCalendar);
    Frames(1);
  }
  static std::shared_ptr<VenueBaseCard> Venue(int32_t id, Region region) {
    auto venue = std::make_shared<VenueBaseCard>();
    venue->id = id;
    venue->cardType = CardType::VENUE;
    venue->name = "Venue " + std::to_string(id);
    venue->region = region;
    return venue;
  }
  void OpenVenueSlot() {
    auto* slot = platform::CreateObject("VenueSlot")->AddComponent<UISelector>();
    slot->type = CardType::VENUE;
    slot->selectorType = SelectorType::None;
    slot->cards = {Venue(901, Region::Asia), Venue(902, Region::Special_Attraction), Venue(903, Region::NAC),
                   Venue(904, Region::Special_Attraction)};
    cards->OpenCardSelect(*slot);
    Frames(2);
  }
  std::set<int32_t> Listed() const {
    std::set<int32_t> ids;
    for (const auto& card : cards->myCards) ids.insert(card->id);
    return ids;
  }
  // Only the first number follows the filter. The second is the catalogue's venue total, not the
  // size of the slot, so it stays the same for each label.
  std::string Count(std::size_t n) const {
    return "Collection: " + std::to_string(n) + "/" +
           std::to_string(DataLoader::Instance().CardTypeCount(CardFilter::VENUES, CardFilter::ALL));
  }
};

TEST_F(VenueFiltersTest, TheRegionWheelKeepsItsRegionsVenuesAndSpecialMeansTheAttractions) {
  OpenVenueSlot();
  ASSERT_EQ(Listed(), (std::set<int32_t>{901, 902, 903, 904}));
  struct Case {
    const char* label;
    std::set<int32_t> kept;
  };
  // Labels run without reopening the slot, so each one has to filter the slot's full list: Asia
  // finds 901 although Special had just removed it, and ALL recovers from NAW's empty list. NAC
  // comes last to leave a narrowed list for the unknown label below.
  for (const Case& c : {Case{"Special", {902, 904}}, Case{"Asia", {901}}, Case{"NAW", {}}, Case{"ALL", {901, 902, 903, 904}},
                        Case{"NAC", {903}}}) {
    SCOPED_TRACE(c.label);
    cards->SwitchRegionVenue(c.label);
    EXPECT_EQ(Listed(), c.kept);
    EXPECT_EQ(cards->collection->Text(), Count(c.kept.size()));
  }
  // A label that names no region changes nothing.
  cards->SwitchRegionVenue("Special_Attraction ");
  EXPECT_EQ(Listed(), (std::set<int32_t>{903}));
}

TEST_F(VenueFiltersTest, TheHeatWheelKeepsTheRegionsAtThatHeat) {
  OpenVenueSlot();
  // A fresh career's regions are all Neutral.
  cards->SwitchHeatVenue("Hot");
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(cards->collection->Text(), Count(0));
  // Getting all four back after Hot emptied the list shows that the heat wheel also starts from
  // the full slot. The two attractions count as Neutral here too.
  cards->SwitchHeatVenue("Neutral");
  EXPECT_EQ(Listed().size(), 4u);
  cards->SwitchHeatVenue("Warm");
  EXPECT_EQ(Listed().size(), 4u) << "a label of no heat changes nothing";
  cards->SwitchHeatVenue("ALL");
  EXPECT_EQ(Listed().size(), 4u);
}

TEST_F(VenueFiltersTest, TheBarMovesFromWhereItStandsAndAnUnknownHeatLeavesIt) {
  platform::UIImage* hot = cards->heat.Get();
  platform::UIImage* cold = cards->freeze.Get();
  ASSERT_NE(hot, nullptr);
  ASSERT_NE(cold, nullptr);
  cards->VenueHeatBar("hottest");
  engine->Advance(0.5);
  EXPECT_FLOAT_EQ(hot->FillAmount(), 1);
  EXPECT_FLOAT_EQ(cold->FillAmount(), 0);
  cards->VenueHeatBar("Coldest");
  // Half of the 0.3 a full drain takes, so the hot side is caught partway and the cold side's
  // delayed fill has not begun.
  engine->Advance(0.15);
  EXPECT_GT(hot->FillAmount(), 0);
  EXPECT_LT(hot->FillAmount(), 1) << "the hot side drains first";
  EXPECT_FLOAT_EQ(cold->FillAmount(), 0) << "the cold side waits for the drain";
  // A new heat midway starts from where the bar stands.
  const float midway = hot->FillAmount();
  // The cold fill from the Coldest move is still pending at this point. The new move has to
  // replace it, or the cold side would end at 1 instead of 0.
  cards->VenueHeatBar("Neutral");
  engine->Advance(0.02);
  EXPECT_LE(hot->FillAmount(), midway + 1e-4);
  engine->Advance(1);
  EXPECT_NEAR(hot->FillAmount(), 0.166f, 1e-4);
  EXPECT_FLOAT_EQ(cold->FillAmount(), 0);
  cards->VenueHeatBar("Boiling");
  engine->Advance(1);
  EXPECT_NEAR(hot->FillAmount(), 0.166f, 1e-4);
}

TEST_F(VenueFiltersTest, TheBarShowsInVenuePickingOnlyWithVenueHeatOn) {
  OpenVenueSlot();
  EXPECT_FALSE(cards->heatPanel->ActiveSelf());
  controller->Open(ScreenType::CardView);
  Frames(1);
  // Set between two openings, so the second slot opens with the option on while the first opened
  // with it off.
  player->SetIsVenueHeat(true);
  OpenVenueSlot();
  EXPECT_TRUE(cards->heatPanel->ActiveSelf());
  cards->SwitchRegionVenue("Special");
  EXPECT_TRUE(cards->heatPanel->ActiveSelf()) << "a wheel keeps the bar";
  cards->VenueHeatBar("Hot");
  TempDir dir;
  const std::filesystem::path shot = dir.Path() / "cards_venue_picking.png";
  // The bar's longest move lasts 0.5, so advancing by 1 lets it settle before the picture is
  // taken.
  ASSERT_EQ(Run("advance 1\nscreenshot " + shot.string() + "\n"), 0) << output.str();
  ExpectLikeReference(shot, std::filesystem::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens/ref_cards_venue_picking.png",
                      std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
