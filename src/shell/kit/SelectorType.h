#pragma once
// The kinds of owner a card picker serves; the kind decides how the picker fills its own
// candidate list and where a confirmed pick goes. It stands on its own so that the rules and the
// screen layouts can name it without the picker widget; the widget nests it under its own name
// (`using SelectorType = tuvex::SelectorType;`).
#include <cstdint>

namespace tuvex {

enum class SelectorType : int32_t {
  Award = 0,
  Champ = 1,
  Faction = 2,
  Match = 3,
  Angle = 4,
  None = 5,
};

}  // namespace tuvex
