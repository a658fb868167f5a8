/*
 * Joins fixed words and numbers into store keys; a changed spelling would no longer find flags
 * already stored.
 */
#include "data/show/BoughtExtraKeys.h"

namespace tuvex {

std::string BoughtExtraKeys::Segment(std::string_view prefix, int32_t slot, int32_t week) {
  // No separator is added: slot 3, week 5 without a prefix gives "AddSegment35".
  return std::string(prefix) + "AddSegment" + std::to_string(slot) + std::to_string(week);
}

std::string BoughtExtraKeys::MerchTable(std::string_view prefix, int32_t table) {
  return std::string(prefix) + "AddMerchTable" + std::to_string(table);
}

std::string BoughtExtraKeys::RosterTable(int32_t roster, int32_t slot) {
  return "AddRosterTable" + std::to_string(roster) + std::to_string(slot);
}

}  // namespace tuvex
