/*
 * Decides when a battle royal can be booked and keeps its entrants and stipulation card
 * consistent. The readiness pass sets which rows show, collects bonuses, then demands a main card,
 * a full list of entrants and any referee the main card needs. A slot change takes another path,
 * where RulesOut is the shared test and the slot changed last wins: a new stipulation empties
 * unfit entrants, while a new unfit entrant empties the stipulation.
 */
#include "booking/UIBattleRoyalSegmentSetup.h"

#include "booking/SegmentSlots.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

constexpr int32_t LADIES_STIPULATION = 622;

}  // namespace

bool UIBattleRoyalSegmentSetup::CheckReady() {
  const Segment* segment = Edited();
  if (!segment) return false;
  team20Shown = segment->segmentType == SegmentType::BATTLE_ROYAL_20;
  team10Shown = segment->segmentType == SegmentType::BATTLE_ROYAL_10;
  if (segment->cards.empty()) return false;
  const int32_t n = team20Shown ? 22 : 12;
  if (CollectsBonuses()) {
    // Stops at the first entrant for whom CheckVenue returns true, while the debut loop below goes
    // through them all.
    for (int32_t slot = SegmentSlots::BATTLE_ROYAL_FIRST; slot < n; ++slot)
      if (CheckVenue(slot, 1)) break;
    for (int32_t slot = SegmentSlots::BATTLE_ROYAL_FIRST; slot < n; ++slot) CheckDebut(slot, 1);
  }
  const auto main = CardAt(0);
  if (!main) return false;
  for (int32_t slot = SegmentSlots::BATTLE_ROYAL_FIRST; slot < n; ++slot)
    if (!CardAt(slot)) return false;
  return !main->IsReferee() || segment->referee != nullptr;
}

bool UIBattleRoyalSegmentSetup::RulesOut(const BaseCard& flavor, const WrestlerBaseCard& entrant) {
  // Card 623 skips the title test, so gender alone decides it. Holders are matched by
  // characterNumber, so another card of the same character is ruled out too.
  const Segment::TitleMatchType title = flavor.id == 623 ? Segment::TitleMatchType::NONE : StipulationTitle(flavor.id);
  if (title != Segment::TitleMatchType::NONE)
    if (const auto holder = FirstHolder(title); holder && holder->characterNumber == entrant.characterNumber)
      return true;
  return flavor.id == LADIES_STIPULATION ? entrant.gender : !entrant.gender;
}

void UIBattleRoyalSegmentSetup::CheckStipulation(int32_t wrestlerIndex, const BaseCard& flavor) {
  const WrestlerBaseCard* entrant = WrestlerAt(wrestlerIndex);
  if (entrant && RulesOut(flavor, *entrant)) EmptySlot(wrestlerIndex);
}

void UIBattleRoyalSegmentSetup::CheckCardCompatibility(int32_t index) {
  CardList* cards = Cards();
  if (!cards) return;
  const auto slots = static_cast<int32_t>(cards->size());
  if (index == SegmentSlots::MAIN_CARD) {
    for (int32_t slot = 0; slot < slots; ++slot)
      if (const WrestlerBaseCard* w = WrestlerAt(slot); w && OffBrand(*w)) EmptySlot(slot);
    return;
  }
  const auto flavor = CardAt(SegmentSlots::FLAVOR_CARD);
  if (!flavor || !flavor->IsStipulationSponsor()) return;
  if (index == SegmentSlots::FLAVOR_CARD) {
    for (int32_t slot = SegmentSlots::BATTLE_ROYAL_FIRST; slot < slots; ++slot) CheckStipulation(slot, *flavor);
    return;
  }
  if (const WrestlerBaseCard* entrant = WrestlerAt(index); entrant && RulesOut(*flavor, *entrant))
    EmptySlot(SegmentSlots::FLAVOR_CARD);
}

}  // namespace tuvex
