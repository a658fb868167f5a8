// Venue cards: growing a venue size by size, the rent that follows its seats, the promo-code
// rent discount and the region names.
#include <gtest/gtest.h>

#include "data/cards/flavour_support.h"

namespace {

using namespace tuvex;
using test::FlavourTest;
using Size = VenueBaseCard::VenueSize;
using Region = VenueBaseCard::Region;

// Checks that Upgrade moves a venue one size up and brings its seats, rent and progress along, and
// that the rent discount and region names come out right. Upgrade reads the new seats from the
// capacity list, works the rent out from them, applies the discount if its flag is in the
// key-value store, and reports the new size to the player state as an achievement. The fixture
// supplies the small venue that the upgrade tests start from and a helper that sets the flag. The
// flag must be set before the upgrade, because the rent is worked out there.
class VenueUpgrade : public FlavourTest {
 protected:
  // A small venue as the player gets it: seats and rent of its printed size.
  static VenueBaseCard SmallVenue() {
    VenueBaseCard venue;
    venue.id = 274;
    venue.cashMultiplier = 4;
    // One entry per size, Small to Max. For this venue the rent comes to a twentieth of the seats:
    // 1000 give 50, 2500 give 125 and 8000 give 400.
    venue.capacity = {1000, 2500, 5000, 8000};
    venue.size = venue.currentSize = Size::Small;
    venue.currentCapacity = 1000;
    venue.costToPlay = 50;
    return venue;
  }

  static void RedeemRentDiscount() {
    platform::KeyValueStore::Instance().SetBool(VenueBaseCard::RENT_DISCOUNT_KEY, true);
  }
};

TEST_F(VenueUpgrade, EachUpgradeGrowsOneSize) {
  VenueBaseCard venue = SmallVenue();
  // A value other than zero, so that the check below proves the upgrade reset it.
  venue.currentProgress = 5;
  venue.Upgrade();
  EXPECT_EQ(venue.currentSize, Size::Medium);
  EXPECT_EQ(venue.currentCapacity, 2500);
  EXPECT_EQ(venue.costToPlay, 125);
  EXPECT_EQ(venue.currentProgress, 0);

  venue.currentProgress = 5;
  venue.Upgrade();
  EXPECT_EQ(venue.currentSize, Size::Large);
  EXPECT_EQ(venue.currentCapacity, 5000);
  EXPECT_EQ(venue.costToPlay, 250);
  EXPECT_EQ(venue.currentProgress, 0);

  // Progress is 0 here and the venue still grows: Upgrade does not check the goal, so its caller
  // has to.
  venue.Upgrade();
  EXPECT_EQ(venue.currentSize, Size::Max);
  EXPECT_EQ(venue.currentCapacity, 8000);
  EXPECT_EQ(venue.costToPlay, 400);
  // The printed size stays what the catalogue says.
  EXPECT_EQ(venue.size, Size::Small);
  EXPECT_EQ(player.achievementChecks,
            (std::vector<AchievementType>{AchievementType::VenueMedium, AchievementType::VenueLarge,
                                          AchievementType::VenueMax}));
  EXPECT_EQ(player.achievementSaves, 3);
}

TEST_F(VenueUpgrade, FourthUpgradeChangesOnlyTheProgress) {
  VenueBaseCard venue = SmallVenue();
  for (int i = 0; i < 3; ++i) venue.Upgrade();
  venue.currentProgress = 4;
  // Drops the three checks made on the way to Max, so an empty list below means the fourth upgrade
  // reported nothing.
  player.achievementChecks.clear();

  venue.Upgrade();
  EXPECT_EQ(venue.currentProgress, 0);
  EXPECT_EQ(venue.currentSize, Size::Max);
  EXPECT_EQ(venue.currentCapacity, 8000);
  EXPECT_EQ(venue.costToPlay, 400);
  EXPECT_TRUE(player.achievementChecks.empty());
}

TEST_F(VenueUpgrade, RentDiscountRoundsUp) {
  RedeemRentDiscount();
  VenueBaseCard venue = SmallVenue();
  venue.Upgrade();
  EXPECT_EQ(venue.currentCapacity, 2500);
  EXPECT_EQ(venue.costToPlay, 113);  // 125 x 0.9 = 112.5
  venue.Upgrade();
  EXPECT_EQ(venue.costToPlay, 225);  // 250 x 0.9, exact
  venue.Upgrade();
  EXPECT_EQ(venue.costToPlay, 360);
  // A further upgrade works the rent out afresh from the seats, so the discount never compounds.
  venue.Upgrade();
  EXPECT_EQ(venue.costToPlay, 360);
}

TEST_F(VenueUpgrade, OtherCodesGiveNoDiscount) {
  // Another code's flag is set, and the discount's own key is present but false. The key's value
  // must be read, not just its presence.
  platform::KeyValueStore::Instance().SetBool("UsedInternalCheatPEBBLEHOLSTER", true);
  platform::KeyValueStore::Instance().SetBool(VenueBaseCard::RENT_DISCOUNT_KEY, false);
  VenueBaseCard venue = SmallVenue();
  venue.Upgrade();
  EXPECT_EQ(venue.costToPlay, 125);
}

TEST_F(VenueUpgrade, DiscountedRentInSinglePrecision) {
  // Fractions go up, so 62 x 0.9 = 55.8 gives 56 and a rent of 1 stays 1. Exact results such as
  // 100 to 90 must not be pushed to the next number by a float error.
  const std::vector<std::pair<int32_t, int32_t>> table = {{0, 0},     {1, 1},     {10, 9},     {62, 56},   {100, 90},
                                                          {125, 113}, {400, 360}, {1000, 900}, {1001, 901}};
  for (const auto& [rent, discounted] : table) EXPECT_EQ(VenueBaseCard::DiscountedRent(rent), discounted) << rent;
}

TEST_F(VenueUpgrade, WithoutAPlayerStateTheUpgradeStillHappens) {
  // There is now no controller to report the achievement to. The upgrade must skip the report and
  // still finish the size, seats and rent.
  IPlayerController::Register(nullptr);
  VenueBaseCard venue = SmallVenue();
  venue.Upgrade();
  EXPECT_EQ(venue.currentSize, Size::Medium);
  EXPECT_EQ(venue.costToPlay, 125);
}

TEST_F(VenueUpgrade, GoalAndRegionNames) {
  EXPECT_EQ(SmallVenue().GoalProgress(), 5);
  // The last row is a number outside the listed regions, as a damaged save could hold. It reads
  // like ALL.
  const std::vector<std::pair<Region, std::string>> table = {
      {Region::ALL, "All Regions"},
      {Region::Asia, "Asia Region"},
      {Region::Europe, "Europe Region"},
      {Region::NAC, "North America Central"},
      {Region::NAE, "North America East"},
      {Region::NAW, "North America West"},
      {Region::Special_Attraction, "Special Attraction"},
      {static_cast<Region>(42), "All Regions"},
  };
  for (const auto& [region, text] : table) {
    VenueBaseCard venue;
    venue.region = region;
    EXPECT_EQ(venue.RegionString(), text) << static_cast<int>(region);
  }
}

}  // namespace
