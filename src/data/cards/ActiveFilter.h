#pragma once
// The collection's active-state filter: every card, only the cards usable now, or only those
// that are not. The wheel that picks it is labelled with these names.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tuvex {

enum class ActiveFilter : int32_t { ALL = 0, ACTIVE = 1, INACTIVE = 2 };

inline std::optional<ActiveFilter> ActiveFilterNamed(std::string_view name) {
  if (name == "ALL") return ActiveFilter::ALL;
  if (name == "ACTIVE") return ActiveFilter::ACTIVE;
  if (name == "INACTIVE") return ActiveFilter::INACTIVE;
  return std::nullopt;
}

}  // namespace tuvex
