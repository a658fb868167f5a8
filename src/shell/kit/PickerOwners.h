#pragma once
// The screens a card picker hands its pick to that stand above booking (the awards, the stables,
// the angles, the roster and the merch table). Each of those screens implements its interface
// here beside its own class; the picker finds the nearest one above it in the object tree, as it
// finds the show board or a segment setup screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"

namespace tuvex {

class UISelector;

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
