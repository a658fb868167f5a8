#pragma once
// The three rival federations that live beside the player's promotion: their records, whether
// they have been drawn since the player's roster last changed, the federation the News screen
// shows and the names of their filler wrestlers. The News screen deals and draws them; the
// hiring lists and the catalogue's filler cards read them, so they live on the session floor.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/session/OtherFed.h"

namespace tuvex {

class RivalWorld {
 public:
  static constexpr int32_t RIVALS = 3;
  static constexpr std::size_t MALE_NAMES = 15;
  static constexpr std::size_t FEMALE_NAMES = 5;

  static RivalWorld& Instance();

  // Record index = rival slot - 1.
  std::array<OtherFed, RIVALS> otherFeds{};
  // Cleared whenever the player's roster or brand changes, so the next rival page draws anew.
  bool isFedGenerated = false;
  // The slot the News screen shows: 0 the player's own federation, 1..3 a rival.
  int32_t currentFed = 0;
  // The results screen shows ZEV, the development federation, instead of the rival.
  bool isZEV = false;

  static const std::array<std::array<std::string_view, MALE_NAMES>, RIVALS> names;
  static const std::array<std::array<std::string_view, FEMALE_NAMES>, RIVALS> fenames;

  // A copy of the shown rival's record (a fresh one while no rival is shown).
  OtherFed SelectedFed() const;
  // The filler name at (rival slot, index); "" outside the tables.
  static std::string GenericName(bool male, int32_t rival, int32_t index);
};

}  // namespace tuvex
