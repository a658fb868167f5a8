#pragma once
// The wrestler filters that the two draft screens offer on their wheels: the wheel's label names
// a CardFilter ("Strong Style" is WRESTLERS_STRONG_STYLE), and a filter lets a wrestler through by
// alignment, gender, weight, status, style or the hardcore flag. The shipped label lists live
// here too, so that a test can hold every one of them to a filter that exists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/CardFilter.h"

namespace tuvex {

class WrestlerBaseCard;

class DraftFilters {
 public:
  // The filter a wheel label names: "WRESTLERS_" and the label with every blank turned into an
  // underscore, matched exactly; none when no filter has that name.
  static std::optional<CardFilter> FromLabel(std::string_view label);
  // Whether the wrestler passes the filter; filters that say nothing about a wrestler (ALL, the
  // favourites, the champions) let every one through.
  static bool Passes(CardFilter filter, const WrestlerBaseCard& wrestler);
  // Whether the filter says something about a wrestler (the roster's rows that want a wrestler
  // card); the others let any card through.
  static bool Judges(CardFilter filter);

  // The labels of the four federations' draft wheel, and of the second brand's three wheels.
  static const std::vector<std::string>& DraftLabels();
  static const std::vector<std::string>& CategoryLabels();
  static const std::vector<std::string>& StatusLabels();
  static const std::vector<std::string>& StyleLabels();
};

}  // namespace tuvex
