#pragma once
// The board's tile of a singles match, triple threat or four-way: the match's title, filter and
// type, each side's wrestler by name and headshot, the venue and team icons of sides 1 to 3, and
// the way into the match setup. A tournament's later rounds are not the player's to set up.
#include <array>
#include <string>

#include "booking/UISegment.h"

namespace tuvex {

class UIMatchSegment : public UISegment {
 public:
  static constexpr std::size_t SIDES = 4;

  UIMatchSegment() = default;
  UIMatchSegment(const UIMatchSegment&) = default;

  // What the tile shows (drawn into its labels and pictures).
  std::string setupButtonText;
  std::string matchTitle;
  std::string matchName;
  std::string matchType;
  std::array<std::string, SIDES> wrestlerNames;
  std::array<std::string, SIDES> wrestlerHeadshots;
  // The setup button's picture: the mixed, ladies or title one.
  std::string buttonPicture;
  // Whether the setup button can be pressed (for a tile without one); a semifinal or final
  // cannot, nor can the preview's tiles.
  bool setupInteractable = true;
  bool Editable() const;

  // The caption of a filter on a match tile ("Mixed", "Ladies Only" ...); empty for others.
  static std::string FilterCaption(CardFilter filter);

  void UpdateSegmentData() override;
  void UpdateSegmentVenue() override;
  void Draw() override;

  std::string TypeName() const override { return "UIMatchSegment"; }

 protected:
  void OnEnable() override;

 private:
  void CloseSetup();
};

}  // namespace tuvex
