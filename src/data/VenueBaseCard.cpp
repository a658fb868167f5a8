#include "data/VenueBaseCard.h"

namespace tuvex {

int32_t VenueBaseCard::CapacityOf(VenueSize venueSize) const {
  switch (venueSize) {
    case VenueSize::Small: return capacity.Small;
    case VenueSize::Medium: return capacity.Medium;
    case VenueSize::Large: return capacity.Large;
    case VenueSize::Max: return capacity.Max;
  }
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
  record.ReadEnum("Region", region, kRegionNames);
  record.ReadEnum("Size", size, kVenueSizeNames);
  record.Read("Mats", mats);
  record.Read("MatsHex", matsHex);
  record.Read("Rails", rails);
  record.Read("RailsHex", railsHex);
  record.Read("Floor", floor);
  record.Read("FloorShade", floorShade);
}

}  // namespace tuvex
