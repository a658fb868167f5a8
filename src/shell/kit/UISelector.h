#pragma once
// The card picker: one place into which the player can put a card (a slot of a segment, the
// show's venue, a merch spot, an award, a title, a stable or roster slot, an angle). It knows
// the kind of card the place takes and which place of its owner it fills, holds the candidate
// list the collection shows while picking, fills that list itself for the owners that leave it to the picker,
// and hands a confirmed pick to the nearest owner above it.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/cards/CardType.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/show/Segment.h"
#include "platform/engine/Component.h"
#include "shell/kit/PickerPlace.h"
#include "shell/kit/SelectorType.h"

namespace tuvex {

class PlayerController;

class UISelector : public platform::Component {
 public:
  using SelectorType = tuvex::SelectorType;
  using CardList = std::vector<std::shared_ptr<BaseCard>>;

  UISelector() = default;
  UISelector(const UISelector&) = default;

  SelectorType selectorType = SelectorType::Award;
  Segment::TitleMatchType champType = Segment::TitleMatchType::TAG;
  int32_t optionIndex = 0;
  CardType type = CardType::WRESTLER;
  std::vector<CardType> hideTypes;
  std::shared_ptr<BaseCard> selectedCard;
  // Emptied and refilled in place by the owners; the self-filling kinds replace it on enable.
  CardList cards;

  void OptionIndex(int32_t index) { optionIndex = index; }
  CardList& Cards() { return cards; }
  const CardList& Cards() const { return cards; }

  // What the booking rules are told of this picker (its name is the object's).
  PickerPlace Place() const;

  // Rebuilds `cards` for the kinds that fill themselves (awards, titles, stables, tournament
  // match cards, angles) from the player's collection; the others keep their list.
  void Fill();
  // Opens the collection in its picking mode on this place's candidates (a choose button's
  // action).
  void Open();
  // Hands the confirmed card to the owner of this place.
  virtual void SelectCard(std::shared_ptr<BaseCard> card);
  // A pick on an ALL picker was confirmed: the segment setup above re-runs its unlock check.
  void CheckUnlocks();

  // The brand checks: whether the wrestler, or every wrestler a flavour card lists, belongs to
  // the brand being booked.
  static bool SecondFedCheck(const WrestlerBaseCard& wrestler);
  static bool SecondFedFlavorCheck(const FlavorBaseCard& card);
  // Whether the wrestler may hold the title (gender, weight, style, brand, not a holder now).
  static bool TitleRule(Segment::TitleMatchType title, const WrestlerBaseCard& wrestler);

  std::string TypeName() const override { return "UISelector"; }

 protected:
  void OnEnable() override { Fill(); }

 private:
  static PlayerController* Player();
  void SelectAward(const std::shared_ptr<BaseCard>& card);
  void SelectDefault(const std::shared_ptr<BaseCard>& card);
  // The nearest component of that kind on this object or above it.
  template <class Owner>
  Owner* FindOwner() const;
};

}  // namespace tuvex
