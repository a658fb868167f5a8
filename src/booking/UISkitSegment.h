#pragma once
// The board's tile of a skit: the skit's name, up to six wrestlers by name and headshot (the
// booked panel grows for a fourth and more), the first wrestler who suits the venue, the team icon
// when a group of the skit shares a faction, and the way into the skit setup.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "booking/UISegment.h"

namespace tuvex {

class UISkitSegment : public UISegment {
 public:
  static constexpr std::size_t PLAYERS = 6;
  // The booked panel's least height with up to three wrestlers shown, and with four or more.
  static constexpr float SHORT_PANEL = 245;
  static constexpr float TALL_PANEL = 360;

  UISkitSegment() = default;
  UISkitSegment(const UISkitSegment&) = default;

  std::string conteder;
  std::string skitName;
  std::array<std::string, PLAYERS> wrestlerNames;
  std::array<std::string, PLAYERS> wrestlerHeadshots;
  // Which headshot frames show, and the booked panel's least height.
  std::array<bool, PLAYERS> framesShown{};
  float activeMinHeight = SHORT_PANEL;

  // The slot groups whose shared faction lights the team icon, for the skit of that id; empty
  // for the skits with no group, nullopt for the skits that check all their wrestlers as one.
  static std::optional<std::vector<std::vector<int32_t>>> TeamGroups(int32_t skitId);

  void UpdateSegmentData() override;
  void UpdateSegmentVenue() override;
  void Draw() override;

  std::string TypeName() const override { return "UISkitSegment"; }

 private:
  void CheckTeams(const Segment& seg, int32_t skitId, int32_t wrestlerMax);
};

}  // namespace tuvex
