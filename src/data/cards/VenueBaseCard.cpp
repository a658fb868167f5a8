/*
 * Keeps a venue's printed data apart from its growth in play and works out seats, rent and crowd
 * from the two. ReadFields and CopyPrintedFrom fill the printed side, while Upgrade moves the
 * current size and seats one step along the printed capacities. Rent follows the current seats, so
 * it has to be worked out after they change. GetAttendanceResults then passes the current values,
 * not the printed size, to Attendance.
 */
#include "data/cards/VenueBaseCard.h"

#include <cmath>

#include "data/cards/AchievementType.h"
#include "data/seams/IPlayerController.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {

int32_t VenueBaseCard::CapacityOf(VenueSize venueSize) const {
  switch (venueSize) {
    case VenueSize::Small: return capacity.Small;
    case VenueSize::Medium: return capacity.Medium;
    case VenueSize::Large: return capacity.Large;
    case VenueSize::Max: return capacity.Max;
  }
  // Reached only by a number outside the enum, such as one cast from stored data.
  return capacity.Small;
}

void VenueBaseCard::ReadFields(platform::XmlRecord& record) {
  ReadCommonFields(record, *this);
  record.Read("CashMultiplier", cashMultiplier);
  record.ReadRecord("Capacity", [this](platform::XmlRecord& r) {
    r.Read("Small", capacity.Small);
    r.Read("Medium", capacity.Medium);
    r.Read("Large", capacity.Large);
    r.Read("Max", capacity.Max);
  });
  record.Read("VenueLimit", venueLimit);
  record.Read("Focus", focus);
  record.ReadEnum("Region", region, REGION_NAMES);
  record.ReadEnum("Size", size, VENUE_SIZE_NAMES);
  record.Read("Mats", mats);
  record.Read("MatsHex", matsHex);
  record.Read("Rails", rails);
  record.Read("RailsHex", railsHex);
  record.Read("Floor", floor);
  record.Read("FloorShade", floorShade);
}

std::string_view VenueBaseCard::RegionString(Region region) {
  switch (region) {
    case Region::Asia: return "Asia Region";
    case Region::Europe: return "Europe Region";
    case Region::NAC: return "North America Central";
    case Region::NAE: return "North America East";
    case Region::NAW: return "North America West";
    case Region::Special_Attraction: return "Special Attraction";
    // ALL and any number outside the enum share this name.
    default: return "All Regions";
  }
}

std::string VenueBaseCard::RegionString() const { return std::string(RegionString(region)); }

bool VenueBaseCard::IsRentDiscountRedeemed() {
  return platform::KeyValueStore::Instance().GetBool(RENT_DISCOUNT_KEY, false);
}

// A rent of 55 becomes 49.5 and is rounded up to 50. Switching to double or to integer arithmetic
// could change the result for some rents.
int32_t VenueBaseCard::DiscountedRent(int32_t rent) {
  const float discounted = static_cast<float>(rent) * 0.9f;
  return static_cast<int32_t>(std::ceil(discounted));
}

// Progress, rent and the achievement save are handled even at Max, where only the size and seats
// stay as they were.
void VenueBaseCard::Upgrade() {
  currentProgress = 0;
  IPlayerController& player = IPlayerController::Instance();
  switch (currentSize) {
    case VenueSize::Small:
      currentSize = VenueSize::Medium;
      // Seats must move together with the size, because the rent below and the attendance are both
      // computed from them.
      currentCapacity = capacity.Medium;
      player.CheckProgressAchievement(AchievementType::VenueMedium);
      break;
    case VenueSize::Medium:
      currentSize = VenueSize::Large;
      currentCapacity = capacity.Large;
      player.CheckProgressAchievement(AchievementType::VenueLarge);
      break;
    case VenueSize::Large:
      currentSize = VenueSize::Max;
      currentCapacity = capacity.Max;
      player.CheckProgressAchievement(AchievementType::VenueMax);
      break;
    case VenueSize::Max: break;
  }
  // Rent starts again from the seats and not from the old rent, so the discount is never applied
  // twice over. With 1100 seats the rent is 55, or 50 once discounted; the division drops any
  // remainder.
  costToPlay = currentCapacity / 20;
  if (IsRentDiscountRedeemed()) costToPlay = DiscountedRent(costToPlay);
  player.SaveMyAchievements();
}

// Region and size travel as plain integers, so renumbering either enum would change what
// Attendance receives.
Attendance VenueBaseCard::GetAttendanceResults(int32_t totaldraw, bool duplicate) const {
  Attendance attendance;
  attendance.GetAttendance(static_cast<int32_t>(region), costToPlay, currentCapacity, static_cast<int32_t>(currentSize),
                           totaldraw, duplicate);
  return attendance;
}

// The rent is left alone too, since it belongs to the current seats and not to the printed card.
void VenueBaseCard::CopyPrintedFrom(const VenueBaseCard& printed) {
  BaseCard::CopyPrintedFrom(printed);
  cashMultiplier = printed.cashMultiplier;
  capacity = printed.capacity;
  venueLimit = printed.venueLimit;
  focus = printed.focus;
  region = printed.region;
  size = printed.size;
  mats = printed.mats;
  matsHex = printed.matsHex;
  rails = printed.rails;
  railsHex = printed.railsHex;
  floor = printed.floor;
  floorShade = printed.floorShade;
}

}  // namespace tuvex
