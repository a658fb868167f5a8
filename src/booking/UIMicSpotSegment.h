#pragma once
// The board's tile of a mic spot: the mic spot's name, up to five wrestlers by name and headshot
// (the booked panel grows for a fourth and fifth), the first wrestler who suits the venue, the
// team icon when the whole group shares a faction, and the way into the mic spot setup.
#include <array>
#include <string>

#include "booking/UISegment.h"

namespace tuvex {

class UIMicSpotSegment : public UISegment {
 public:
  static constexpr std::size_t TALKERS = 5;
  // The booked panel's least height with up to three wrestlers shown, and with four or five.
  static constexpr float SHORT_PANEL = 245;
  static constexpr float TALL_PANEL = 360;

  UIMicSpotSegment() = default;
  UIMicSpotSegment(const UIMicSpotSegment&) = default;

  std::string conteder;
  std::string micSpotName;
  std::array<std::string, TALKERS> wrestlerNames;
  std::array<std::string, TALKERS> wrestlerHeadshots;
  // Which headshot frames show, and the booked panel's least height.
  std::array<bool, TALKERS> framesShown{};
  float activeMinHeight = SHORT_PANEL;

  void UpdateSegmentData() override;
  void UpdateSegmentVenue() override;
  void Draw() override;

  std::string TypeName() const override { return "UIMicSpotSegment"; }
};

}  // namespace tuvex
