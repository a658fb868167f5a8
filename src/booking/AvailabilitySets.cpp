/*
 * Sorts the wrestler cards in a segment's slots into the four side sets. FillSides clears those
 * sets, then either takes a run of talk slots as side 1 or asks SegmentSlots for each side's
 * slots; both paths end in AddWrestler, which skips slots out of range, empty slots and other card
 * types.
 */
#include "booking/AvailabilitySets.h"

#include <algorithm>

#include "booking/SegmentSlots.h"
#include "data/cards/TalkBaseCard.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;

void AddWrestler(const Segment& segment, int32_t slot, AvailabilitySets::Team& team) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= segment.cards.size()) return;
  const auto& card = segment.cards[static_cast<std::size_t>(slot)];
  if (card && card->cardType == CardType::WRESTLER) team.insert(card->id);
}

void AddSide(const Segment& segment, int32_t side, AvailabilitySets::Team& team) {
  for (int32_t slot : SegmentSlots::SideSlots(segment.segmentType, side)) AddWrestler(segment, slot, team);
}

// How many wrestlers the mic spot or skit in slot 0 takes, 0 while the slot holds neither.
int32_t TalkWrestlers(const Segment& segment) {
  if (segment.cards.empty() || !segment.cards.front()) return 0;
  // A null result means slot 0 holds some other kind of card, so no wrestler slots count.
  const auto* talk = dynamic_cast<const TalkBaseCard*>(segment.cards.front().get());
  if (!talk) return 0;
  const int32_t most =
      segment.segmentType == SegmentType::MIC_SPOT ? SegmentSlots::MIC_SPOT_MOST : SegmentSlots::SKIT_MOST;
  return std::min(talk->wrestlerMax, most);
}

}  // namespace

void AvailabilitySets::FillSides(const Segment& segment) {
  tagteam1.clear();
  tagteam2.clear();
  tagteam4.clear();
  tagteam5.clear();
  if (Segment::IsMicOrSkit(segment.segmentType)) {
    // With no talk card the count is 0, `last` falls one below the first slot and the loop adds
    // nobody.
    const int32_t last = SegmentSlots::TALK_FIRST + TalkWrestlers(segment) - 1;
    for (int32_t slot = SegmentSlots::TALK_FIRST; slot <= last; ++slot) AddWrestler(segment, slot, tagteam1);
    return;
  }
  AddSide(segment, 1, tagteam1);
  AddSide(segment, 2, tagteam2);
  // Sides 3 and 4 skip tagteam3, which holds the unavailable wrestlers.
  AddSide(segment, 3, tagteam4);
  AddSide(segment, 4, tagteam5);
}

}  // namespace tuvex
