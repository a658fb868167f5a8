#pragma once
// The store keys of the bought booking extras. Booking, the achievements, the cloud save and the
// sibling game's transfer all read or write these flags, so the keys are spelled here only.
#include <cstdint>
#include <string>
#include <string_view>

namespace tuvex {

class BoughtExtraKeys {
 public:
  // A bought extra segment: prefix (the second brand's, or none) + "AddSegment" + slot + week,
  // where week is the weekly show's number from 1 (5 for the house show).
  static std::string Segment(std::string_view prefix, int32_t slot, int32_t week);
  // A bought merchandise table: prefix + "AddMerchTable" + table.
  static std::string MerchTable(std::string_view prefix, int32_t table);
  // A bought roster place: "AddRosterTable" + roster + slot.
  static std::string RosterTable(int32_t roster, int32_t slot);
};

}  // namespace tuvex
