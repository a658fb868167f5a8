#pragma once
// The base of every segment tile, one row of the show board: it binds to one segment of the show,
// takes the booked cards back from the segment's setup screen, lights the team and venue bonus
// icons, and in rearrange mode is dragged to a new place in the running order.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/show/Segment.h"
#include "data/show/Show.h"
#include "platform/engine/Component.h"

namespace tuvex {

class UISegment : public platform::Component {
 public:
  // Extra space between two tiles of the board's list.
  static constexpr float TILE_GAP = 5;

  UISegment() = default;
  UISegment(const UISegment&) = default;

  // The segment shown; it belongs to the show.
  Segment* currentSegment = nullptr;
  // Index of the segment in the show's segments; -1 for an extra-segment tile.
  int32_t segmentID = -1;
  // Which state the tile shows: waiting for its setup, or booked.
  bool pendingShown = false;
  // The shown state of each bonus icon (venue per side, team per side, belts).
  std::vector<bool> venueBonus = std::vector<bool>(2, false);
  std::vector<bool> teamBonus = std::vector<bool>(2, false);
  std::vector<bool> beltBonus = std::vector<bool>(1, false);

  // Binds the tile to segment segmentID of `show` (the preview, which marks it pending) or, with
  // none, of the player's current show, and draws it.
  void ShowSegment(Show* show);
  // Takes the booked cards of the segment's setup screen back into the segment.
  void SetSegmentData(std::vector<std::shared_ptr<BaseCard>> cards);
  void EditSegmentSetup() { OpenSegmentSetup(); }
  // Opens the screen that buys an extra segment.
  void EditSegment();
  // Lights team icon `index` when all the listed wrestlers share a faction (never faction 0).
  virtual void CheckSide(const std::vector<int32_t>& team, std::size_t index);
  // Lights venue icon `index` when the wrestler in card slot `wrestler` suits the show's venue;
  // whether that icon is lit.
  virtual bool CheckVenue(std::size_t wrestler, std::size_t index);

  // Binds the kind's setup screen to this tile and opens it.
  virtual void OpenSegmentSetup();
  virtual void UpdateSegmentData() {}
  virtual void UpdateSegmentVenue() {}

  // Where the "Spacer" goes while a tile is dragged: the pointer's vertical position in the list
  // container's coordinates (the top at 0, down negative) against the children's heights.
  static std::size_t DropIndex(float pointerY, const std::vector<float>& childHeights);

  std::string TypeName() const override { return "UISegment"; }
};

}  // namespace tuvex
