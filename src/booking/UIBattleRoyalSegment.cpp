/*
 * Keeps a battle royal tile's venue flag and its entrant-count title up to date, and draws that
 * title.
 */
#include "booking/UIBattleRoyalSegment.h"

#include "booking/SegmentSlots.h"
#include "data/catalogue/DataLoader.h"

namespace tuvex {

void UIBattleRoyalSegment::UpdateSegmentVenue() {
  if (!currentSegment || currentSegment->cards.empty()) return;
  // The flag is cleared before the scan so that a removed entrant leaves no old bonus behind. The
  // first slot that passes CheckVenue ends the loop.
  if (!venueBonus.empty()) venueBonus[0] = false;
  for (std::size_t slot = SegmentSlots::BATTLE_ROYAL_FIRST; slot < currentSegment->cards.size(); ++slot)
    if (CheckVenue(slot, 0)) break;
}

void UIBattleRoyalSegment::UpdateSegmentData() {
  if (!currentSegment) return;
  Segment& seg = *currentSegment;
  int32_t count = 0;
  // Empty slots and cards that are not wrestlers add 0, so three entrants in the smaller kind read
  // "3 of 10".
  for (const auto& card : seg.cards) count += card && card->cardType == CardType::WRESTLER;
  const char* of = seg.segmentType == Segment::SegmentType::BATTLE_ROYAL_10   ? " of 10"
                   : seg.segmentType == Segment::SegmentType::BATTLE_ROYAL_20 ? " of 20"
                                                                              : nullptr;
  if (!of) return;
  const platform::UIButton* button = setupButton.Get();
  const bool editable = !button || button->Interactable();
  if (editable && count == 0 && DataLoader::Instance().IsProgramContender(seg.id)) {
    seg.segmentProgram = true;
    matchTitle = "P4V Contender " + std::to_string(count) + of;
  } else {
    matchTitle = std::to_string(count) + of;
  }
}

void UIBattleRoyalSegment::Draw() {
  // The base draws first, so the label ends up with matchTitle.
  UISegment::Draw();
  if (platform::UILabel* label = detailLabel.Get(); label && currentSegment) label->SetText(matchTitle);
}

}  // namespace tuvex
