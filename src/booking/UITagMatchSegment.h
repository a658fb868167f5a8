#pragma once
// The board's tile of a tag match (two against two, the handicap match, three against three):
// the match's title, filter, type or tournament round, the booked wrestlers of both sides by name
// and headshot, each side's venue and team icon, and the way into the tag match setup. A
// tournament's later rounds are not the player's to set up.
#include <array>
#include <cstdint>
#include <string>

#include "booking/UISegment.h"

namespace tuvex {

class UITagMatchSegment : public UISegment {
 public:
  // The wrestler places the tile shows: side 1's slots 2, 3, 4, then side 2's 6, 7, 8.
  static constexpr std::array<int32_t, 6> SHOWN_SLOTS{2, 3, 4, 6, 7, 8};

  UITagMatchSegment() = default;
  UITagMatchSegment(const UITagMatchSegment&) = default;

  // What the tile shows (drawn into its labels and pictures).
  std::string setupButtonText;
  std::string matchName;
  std::string matchTitle;
  std::string matchType;
  std::array<std::string, 6> wrestlerNames;
  std::array<std::string, 6> wrestlerHeadshots;
  // The faction font of each name; empty for the default face.
  std::array<std::string, 6> wrestlerFonts;
  // The setup button's picture: "mixed", "ladies", "elimination" or "title"; empty for the plain.
  std::string buttonPicture;
  // Whether the setup button can be pressed (for a tile without one); a semifinal or final
  // cannot, nor can the preview's tiles.
  bool setupInteractable = true;
  bool Editable() const;

  // The caption of a filter on a tag tile ("Mixed", "Ladies Only"); empty for others.
  static std::string FilterCaption(CardFilter filter);
  // The handicap match's companion in `flavor` leaves when he no longer shares a stable or a
  // catalogue faction with the wrestler in `wrestler`.
  void CheckMatchSide(int32_t wrestler, int32_t flavor);

  void OpenSegmentSetup() override;
  void UpdateSegmentData() override;
  void UpdateSegmentVenue() override;
  void Draw() override;

  std::string TypeName() const override { return "UITagMatchSegment"; }

 protected:
  void OnEnable() override;

 private:
  void CloseSetup();
  void TeamIcons();
};

}  // namespace tuvex
