#pragma once
// A venue card: the arena a show is held in, with its seats per size, region, show limits and
// ring dressing. Good shows grow an owned venue towards its next size.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/cards/BaseCard.h"
#include "data/show/Attendance.h"
#include "platform/codecs/XmlObjectReader.h"

namespace tuvex {

class VenueBaseCard : public BaseCard {
 public:
  enum class Region : int32_t { ALL = 0, Asia = 1, Europe = 2, NAC = 3, NAE = 4, NAW = 5, Special_Attraction = 6 };
  enum class VenueSize : int32_t { Small = 0, Medium = 1, Large = 2, Max = 3 };
  enum class Heat : int32_t { Coldest = 0, Cold = 1, Neutral = 2, Hot = 3, Hottest = 4 };

  struct Capacity {
    int32_t Small = 0;
    int32_t Medium = 0;
    int32_t Large = 0;
    int32_t Max = 0;
  };

  static constexpr std::array<platform::XmlEnumMember<Region>, 7> REGION_NAMES{{
      {"ALL", Region::ALL},
      {"Asia", Region::Asia},
      {"Europe", Region::Europe},
      {"NAC", Region::NAC},
      {"NAE", Region::NAE},
      {"NAW", Region::NAW},
      {"Special_Attraction", Region::Special_Attraction},
  }};
  static constexpr std::array<platform::XmlEnumMember<VenueSize>, 4> VENUE_SIZE_NAMES{{
      {"Small", VenueSize::Small},
      {"Medium", VenueSize::Medium},
      {"Large", VenueSize::Large},
      {"Max", VenueSize::Max},
  }};

  int32_t costToPlay = 0;
  int32_t cashMultiplier = 0;
  Capacity capacity;
  std::string venueLimit;
  std::string focus;
  Region region = Region::ALL;
  VenueSize size = VenueSize::Small;
  bool mats = false;
  std::string matsHex;
  std::string rails;
  std::string railsHex;
  std::string floor;
  std::string floorShade;
  int32_t currentCapacity = 0;
  int32_t currentProgress = 0;
  VenueSize currentSize = VenueSize::Small;

  // The store flag that the promo-code screen sets once the rent-discount code is redeemed.
  static constexpr std::string_view RENT_DISCOUNT_KEY = "UsedInternalCheatFROSTPINE";

  VenueBaseCard() { cardType = CardType::VENUE; }

  // The seats of the given size.
  int32_t CapacityOf(VenueSize venueSize) const;

  // Good shows needed before the venue can grow.
  int32_t GoalProgress() const { return 5; }
  // The region's display name.
  std::string RegionString() const;
  // Grows the venue one size (a venue at Max keeps its size) and resets its progress; the rent
  // follows the new capacity, less the promo-code discount when that was redeemed.
  void Upgrade();
  // The crowd of a show here, worked out from this venue's region, rent, seats and size.
  Attendance GetAttendanceResults(int32_t totaldraw, bool duplicate) const;

  static std::string_view RegionString(Region region);
  // Whether the player has redeemed the rent-discount code.
  static bool IsRentDiscountRedeemed();
  // A rent less 10 %, rounded up to whole cash as the game has always computed it (single precision).
  static int32_t DiscountedRent(int32_t rent);

  // Takes the printed values from the catalogue's card of the same id; the current size,
  // seats and progress stay.
  void CopyPrintedFrom(const VenueBaseCard& printed);
  void ReadFields(platform::XmlRecord& record);
};

}  // namespace tuvex
