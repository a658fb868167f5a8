#pragma once
// The screens a card picker hands its pick to (the show board, a segment tile, a segment setup
// screen, the awards, the stables, the angles, the roster and the merch table). The picker stands
// below every feature that uses it, so each of those screens implements its interface here beside
// its own class; the picker finds the nearest one above it in the object tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/show/Segment.h"

namespace tuvex {

class UISelector;

// The show board (UIShowSetup): a venue pick redraws its venue.
class ShowBoardOwner {
 public:
  virtual ~ShowBoardOwner() = default;
  virtual void UpdateVenue() = 0;
};

// A segment tile (UISegment): a match pick goes into a slot of the tile's segment.
class SegmentTileOwner {
 public:
  virtual ~SegmentTileOwner() = default;
  // The segment the tile shows; none while it shows nothing.
  virtual Segment* PickedSegment() = 0;
};

// A segment setup screen (UISegmentSetup and its kinds): takes the pick into a slot and opens
// what the new line-up unlocks.
class SegmentSetupOwner {
 public:
  virtual ~SegmentSetupOwner() = default;
  virtual void UpdateOption(int32_t index, std::shared_ptr<BaseCard> card) = 0;
  virtual void CheckUnlocks() = 0;
};

// The year-end awards screen (UIAwards): one label and one holder per award, then the statistic
// awards, whose pickers are entries 6 and on of `selectors`.
class AwardsOwner {
 public:
  virtual ~AwardsOwner() = default;
  // The texts of the award labels, by award index.
  std::vector<std::string> texts;
  std::vector<int32_t> awardHolders;
  std::vector<int32_t> statHolders;
  std::vector<UISelector*> selectors;
  bool giveAwardsInteractable = false;
  // Redraws the labels and the button from the fields above after a pick.
  virtual void AwardsChanged() {}
};

// The stables screen (UIStables).
class StablesOwner {
 public:
  virtual ~StablesOwner() = default;
  virtual void AddMember(UISelector& picker, std::shared_ptr<BaseCard> card) = 0;
};

// One angle of the month's angles (Angle).
class AngleOwner {
 public:
  virtual ~AngleOwner() = default;
  virtual void SetFeud(std::shared_ptr<BaseCard> card) = 0;
  virtual void SetTag(std::shared_ptr<BaseCard> card) = 0;
  virtual void SetWrestler(std::shared_ptr<BaseCard> card) = 0;
};

// The roster screen (UIRoster).
class RosterOwner {
 public:
  virtual ~RosterOwner() = default;
  virtual void TryToAddRoster(int32_t slot, std::shared_ptr<BaseCard> card) = 0;
};

// The merch table (UIMerchTable).
class MerchTableOwner {
 public:
  virtual ~MerchTableOwner() = default;
  virtual void UpdateMerch(int32_t spot, std::shared_ptr<BaseCard> card) = 0;
};

}  // namespace tuvex
