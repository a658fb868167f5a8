#pragma once
// The fixed card-slot layout of a segment, which every booking screen and rule addresses by slot
// number: the main card, the flavour card, the wrestlers of each side with their companion or
// side cards, the X-factor places and the referee's pseudo-slot.
#include <array>
#include <cstdint>
#include <span>

#include "data/show/Segment.h"

namespace tuvex {

class SegmentSlots {
 public:
  // Every kind: the match, mic spot or skit card.
  static constexpr int32_t MAIN_CARD = 0;
  // Matches: the flavour card of the whole match.
  static constexpr int32_t FLAVOR_CARD = 1;
  // No slot: the referee picker books the segment's referee.
  static constexpr int32_t REFEREE = 666;

  // Singles kinds (MATCH, MATCH3, MATCH4): the wrestler of sides 1 to 4, and beside each the
  // companion place (a stablemate, a tag partner or a manager).
  static constexpr std::array<int32_t, 4> SINGLES_WRESTLERS{2, 4, 6, 8};
  static constexpr std::array<int32_t, 4> SINGLES_COMPANIONS{3, 5, 7, 9};

  // Tag kinds: side 1 stands in 2, 3 (and 4 in a trios match), its side card in 5; side 2 in 6, 7
  // (6 alone in TAG2_MATCH, 6 to 8 in a trios match), its side card in 9, which in TAG2_MATCH is
  // also the companion of side 2's single wrestler.
  static constexpr std::array<int32_t, 3> TAG_SIDE1{2, 3, 4};
  static constexpr std::array<int32_t, 3> TAG_SIDE2{6, 7, 8};
  static constexpr int32_t TAG_SIDE1_CARD = 5;
  static constexpr int32_t TAG_SIDE2_CARD = 9;
  static constexpr int32_t TAG2_SINGLE_WRESTLER = 6;
  // In a couples tag match the man stands in the first slot of side 2 and the woman in the second.
  static constexpr int32_t COUPLE_MAN = 6;
  static constexpr int32_t COUPLE_WOMAN = 7;

  // X-factor places: the match-wide one, then one per side.
  static constexpr int32_t MATCH_XFACTOR = 10;
  static constexpr int32_t FIRST_SIDE_XFACTOR = 11;
  static constexpr int32_t LAST_SIDE_XFACTOR = 14;

  // Battle royals: the entrants from slot 2 (2 to 11, or 2 to 21).
  static constexpr int32_t BATTLE_ROYAL_FIRST = 2;
  // Mic spots and skits: the wrestlers from slot 1, as many as the card takes, at most 5 or 6.
  static constexpr int32_t TALK_FIRST = 1;
  static constexpr int32_t MIC_SPOT_MOST = 5;
  static constexpr int32_t SKIT_MOST = 6;

  // The wrestler slots of one side (1 to 4) of a match, as the availability sets and the side
  // rules read them: a tag kind's side 1 or 2, a singles kind's side 1 to 4; none otherwise.
  static std::span<const int32_t> SideSlots(Segment::SegmentType type, int32_t side) {
    if (Segment::IsTagKind(type)) {
      if (side == 1) return TAG_SIDE1;
      if (side == 2) return TAG_SIDE2;
      return {};
    }
    if (Segment::IsSingleKind(type) && side >= 1 && side <= 4)
      return std::span<const int32_t>(SINGLES_WRESTLERS).subspan(static_cast<std::size_t>(side - 1), 1);
    return {};
  }
};

}  // namespace tuvex
