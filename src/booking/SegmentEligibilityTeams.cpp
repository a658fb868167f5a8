// The tag team and manager rules of SegmentEligibility.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "booking/SegmentEligibility.h"
#include "booking/SegmentSlots.h"
#include "data/cards/TalkBaseCard.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;
using Team = FlavorBaseCard::Team;
using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// The markers in a manager picker's layout name that say which teams it serves.
constexpr std::array<std::string_view, 4> TEAM_MARKERS{"Team1", "Team2", "Team3", "Team4"};
// The slots of the team a manager serves in mic spots, skits and battle royals.
constexpr int32_t OTHER_TEAM_FIRST = 1;
constexpr int32_t OTHER_TEAM_LAST = 5;

// True for a card that is all male or all female, which a couples segment cannot use.
bool AllSameGender(const FlavorBaseCard& card) { return card.IsMaleFlavor() || card.IsFemaleFlavor(); }

}  // namespace

// Catalogue, brand and gender rules come first because they hold for every place. Only then does
// the segment kind pick the rule for the place, and a kind or place without a rule is refused.
bool SegmentEligibility::CheckTagPlayable(const FlavorBaseCard& card, const PickerPlace* picker) const {
  if (!HasCatalogueSides(card) || !PassesFlavorBrand(card)) return false;
  const Segment& segment = Edited();
  const SegmentType type = segment.segmentType;
  const CardFilter filter = segment.segmentFilter;
  const int32_t place = PickerSlot(picker);
  const AvailabilitySets& sets = context_.sets;
  const bool anyGender = filter == CardFilter::WRESTLERS_ALL || filter == CardFilter::WRESTLERS_MIXED ||
                         filter == CardFilter::WRESTLERS_OPENER || filter == CardFilter::WRESTLERS_MIDCARDER;
  // The same card is used in two ways: as companion to one wrestler, or as a whole team. In
  // TAG2_MATCH the place decides: 5 takes a team, while 9 takes the companion of the lone wrestler
  // in slot 6.
  const bool companionUse =
      Segment::IsSingleKind(type) || (type == SegmentType::TAG2_MATCH && place == SegmentSlots::TAG_SIDE2_CARD);
  const bool teamUse = type == SegmentType::TAG_MATCH || type == SegmentType::TAG3_MATCH ||
                       Segment::IsMicOrSkit(type) ||
                       (type == SegmentType::TAG2_MATCH && place == SegmentSlots::TAG_SIDE1_CARD);
  if (!anyGender && filter == CardFilter::WRESTLERS_COUPLE && (companionUse || teamUse) && AllSameGender(card))
    return false;
  if (!anyGender && filter != CardFilter::WRESTLERS_COUPLE) {
    // A companion needs a partner who may stand in the segment; a team must be of its gender.
    const bool ladies = filter == CardFilter::WRESTLERS_LADIES;
    if (companionUse && !(ladies ? card.IsFemaleInFlavor() : card.IsMaleInFlavor())) return false;
    if (teamUse && !(ladies ? card.IsFemaleFlavor() : card.IsMaleFlavor())) return false;
  }
  // A trios match takes no tag team card at any place, with or without a picker.
  if (type == SegmentType::TAG3_MATCH) return false;
  if (segment.segmentProgram && card.IsChampTeam()) return false;
  // Without a picker there is no place to judge, so the card passes if either of the first two
  // sides meets its requirements.
  if (picker == nullptr)
    return card.IsMetRequirements(sets.tagteam1, sets.tagteam1) || card.IsMetRequirements(sets.tagteam2, sets.tagteam2);
  switch (type) {
    case SegmentType::MATCH:
    case SegmentType::MATCH3:
    case SegmentType::MATCH4: {
      if (segment.isTitleMatch && (place == 5 || place == 7) && card.IsContainRequirements(sets.tagteam1)) return false;
      // The order must mirror SINGLES_COMPANIONS, as both are read with the same index. Place 7 is
      // index 2 and so is checked against tagteam4, the third side.
      const std::array<const Team*, 4> sides{&sets.tagteam1, &sets.tagteam2, &sets.tagteam4, &sets.tagteam5};
      for (std::size_t k = 0; k < sides.size(); ++k) {
        if (place != SegmentSlots::SINGLES_COMPANIONS[k]) continue;
        return card.IsContainRequirements(*sides[k]) && !card.IsContainManagerRequirements(sets.tagteam3, *sides[k]);
      }
      return false;
    }
    case SegmentType::TAG_MATCH:
      if (segment.isTitleMatch && place == SegmentSlots::TAG_SIDE2_CARD &&
          card.IsContainRequirements(sets.tagteam1Chars))
        return false;
      if (card.IsContainRequirements(sets.tagteam3)) return false;
      // An empty side accepts any team that got this far. Once someone stands there, the team has
      // to match the wrestlers already booked.
      if (place == SegmentSlots::TAG_SIDE1_CARD)
        return sets.tagteam1.empty() || card.IsTeamInRequirements(sets.tagteam1);
      if (place == SegmentSlots::TAG_SIDE2_CARD)
        return sets.tagteam2.empty() || card.IsTeamInRequirements(sets.tagteam2);
      return false;
    case SegmentType::MIC_SPOT:
    case SegmentType::SKIT: {
      // The cast of an empty main slot gives null, so a tag card is refused until a talk card is
      // chosen. That card must also take at least two wrestlers.
      const auto* talk = dynamic_cast<const TalkBaseCard*>(SlotCard(segment, SegmentSlots::MAIN_CARD));
      if (talk == nullptr || talk->wrestlerMax <= 1) return false;
      if (sets.tagteam1.empty()) return !card.IsContainRequirements(sets.tagteam3);
      return card.IsMetRequirements(sets.tagteam1, sets.tagteam1);
    }
    case SegmentType::TAG2_MATCH: {
      // Availability matters for an empty side, or for a side that shares a wrestler with the
      // card. A filled side that matches the team passes without it.
      const bool available = !card.IsContainRequirements(sets.tagteam3);
      if (place == SegmentSlots::TAG_SIDE1_CARD)
        return (available && sets.tagteam1.empty()) || (available && card.IsContainRequirements(sets.tagteam1)) ||
               (!sets.tagteam1.empty() && card.IsTeamInRequirements(sets.tagteam1));
      if (place == SegmentSlots::TAG_SIDE2_CARD)
        return card.IsContainRequirements(sets.tagteam2) &&
               !card.IsContainManagerRequirements(sets.tagteam3, sets.tagteam2);
      return false;
    }
    default: return false;
  }
}

// A manager must first bring a bonus the segment kind uses, then not be blocked by a wrestler in
// it, and last suit the team served.
bool SegmentEligibility::CheckManagerPlayable(const FlavorBaseCard& card, const PickerPlace* picker) const {
  const Segment& segment = Edited();
  const SegmentType type = segment.segmentType;
  if (type == SegmentType::MIC_SPOT) {
    if (card.bonuses.Mic == 0) return false;
  } else if (type == SegmentType::SKIT) {
    if (card.bonuses.Pop == 0) return false;
  } else if (card.bonuses.Skill == 0 && card.bonuses.Push == 0) {
    return false;
  }
  if (card.IsSingleChamp() && type == SegmentType::TAG2_MATCH && PickerSlot(picker) == SegmentSlots::TAG_SIDE1_CARD)
    return false;

  // The teams a manager may serve; the slot cards are read as the wrestlers they stand for.
  std::array<std::vector<const WrestlerBaseCard*>, 4> teams;
  // Slots that yield no wrestler are skipped, so the lists hold no null and the loops below can
  // use each member directly.
  const auto add = [&](std::size_t team, int32_t slot) {
    if (const WrestlerBaseCard* wrestler = AsWrestler(SlotCard(segment, slot))) teams[team].push_back(wrestler);
  };
  if (Segment::IsTagKind(type) || Segment::IsSingleKind(type)) {
    // A tag kind has no sides 3 and 4; SideSlots returns nothing for them and their lists stay
    // empty.
    for (int32_t side = 1; side <= 4; ++side)
      for (int32_t slot : SegmentSlots::SideSlots(type, side)) add(static_cast<std::size_t>(side - 1), slot);
  } else {
    // Segments without sides put everybody into the first list, which goes with the marker
    // "Team1".
    for (int32_t slot = OTHER_TEAM_FIRST; slot <= OTHER_TEAM_LAST; ++slot) add(0, slot);
  }
  // The block looks at every team, not only the one served: one wrestler named by blockManager on
  // the opposing side also rules the manager out.
  for (const auto& team : teams)
    for (const WrestlerBaseCard* member : team)
      if (member->characterNumber == card.blockManager) return false;

  // Only the first restriction that is set counts, in the order alignment, status, type. A card
  // with both an alignment and a status is tested on alignment alone, and a card with none passes
  // here.
  std::function<bool(const WrestlerBaseCard&)> fits;
  if (card.characterAlignment != Align::All) {
    fits = [&card](const WrestlerBaseCard& w) { return w.CheckFlavorAlign(card.characterAlignment); };
  } else if (card.characterStatus != Status::All) {
    fits = [&card](const WrestlerBaseCard& w) { return w.CheckFlavorStatus(card.characterStatus); };
  } else if (card.characterType != "All") {
    fits = [&card](const WrestlerBaseCard& w) { return w.WrestlerType() == card.characterType; };
  } else {
    return true;
  }
  // With a picker, only the teams whose marker is in its name are tested: "Team2" selects index 1,
  // which is slots 6 to 8 in a tag kind. Without one, all four are. An empty team refuses nobody.
  // TEAM_MARKERS and teams share the index, so they must keep the same length.
  for (std::size_t team = 0; team < teams.size(); ++team) {
    if (picker && picker->name.find(TEAM_MARKERS[team]) == std::string::npos) continue;
    for (const WrestlerBaseCard* member : teams[team])
      if (!fits(*member)) return false;
  }
  return true;
}

}  // namespace tuvex
