// The X-factor, faction feud and blood feud rules of SegmentEligibility.
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "booking/SegmentEligibility.h"
#include "booking/SegmentSlots.h"
#include "platform/core/Log.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;
using Team = FlavorBaseCard::Team;

// The standard match, which takes no match-wide X-factor.
constexpr int32_t STANDARD_MATCH = Segment::STANDARD_MATCH_CARD;
// The two cage matches, which leave no room for the three run-in X-factors.
constexpr int32_t CAGE_MATCH = 228;
constexpr int32_t SHARK_CAGE_MATCH = 238;
constexpr int32_t FIRST_RUN_IN = 808;
constexpr int32_t LAST_RUN_IN = 810;
// The X-factor only a side of Tweener or worse alignment may play.
constexpr int32_t HEEL_XFACTOR = 814;

// These are the first two slots of TAG_SIDE1 and TAG_SIDE2. SideSlots returns all three slots for
// every tag kind, so using it for a two-wrestler side would also read slot 4 or 8.
constexpr std::array<int32_t, 2> TAG_FIRST_PAIR{2, 3};
constexpr std::array<int32_t, 2> TAG_SECOND_PAIR{6, 7};

// The wrestler slots a side X-factor place serves; none for a place or kind without a side.
std::span<const int32_t> XFactorSideSlots(SegmentType type, int32_t place) {
  // Place 11 gives side 1 and place 14 gives side 4. The match-wide place 10 gives 0 and so ends
  // with no slots, as does a place above 14.
  const int32_t side = place - SegmentSlots::FIRST_SIDE_XFACTOR + 1;
  if (side < 1 || place > SegmentSlots::LAST_SIDE_XFACTOR) return {};
  switch (type) {
    case SegmentType::MATCH:
    case SegmentType::MATCH3:
    case SegmentType::MATCH4: return SegmentSlots::SideSlots(type, side);
    case SegmentType::TAG_MATCH:
      if (side == 1) return TAG_FIRST_PAIR;
      if (side == 2) return TAG_SECOND_PAIR;
      return {};
    case SegmentType::TAG3_MATCH: return side <= 2 ? SegmentSlots::SideSlots(type, side) : std::span<const int32_t>{};
    case SegmentType::TAG2_MATCH:
      if (side == 1) return TAG_FIRST_PAIR;
      // Side 2 is a lone wrestler in this kind, so only slot 6 is read. The span points into a
      // static array and stays valid after the return.
      if (side == 2) return std::span<const int32_t>(SegmentSlots::TAG_SIDE2).first(1);
      return {};
    default: return {};
  }
}

// A faction nobody was counted for gives nullopt, not 0. CheckFeudPlayable relies on the
// difference: nullopt never equals a side's size, so an empty side with size 0 is not taken for a
// side made up of that faction.
std::optional<int32_t> Count(const SegmentEligibility::FactionCounter& counter, std::string_view faction) {
  const auto it = counter.find(faction);
  if (it == counter.end()) return std::nullopt;
  return it->second;
}

}  // namespace

// The tests run from the place to the show: the card must suit the place, then the picker's type,
// then the main card, then the wrestlers on the side, and last it must not be booked elsewhere in
// the show. Without a picker the card type is not compared.
bool SegmentEligibility::CheckXFCardPlayable(const XFactorBaseCard& card, const PickerPlace* picker) const {
  const Segment& segment = Edited();
  const int32_t place = PickerSlot(picker);
  const BaseCard* main = SlotCard(segment, SegmentSlots::MAIN_CARD);
  const bool sideCard = card.type == XFactorBaseCard::Type::Side;
  // The match-wide place takes only cards that are not side cards, and every other place takes
  // only side cards.
  if (place == SegmentSlots::MATCH_XFACTOR) {
    if (sideCard) return false;
    if (main && main->id == STANDARD_MATCH) return false;
  } else if (!sideCard) {
    return false;
  }
  if (picker && card.cardType != picker->type) return false;
  const bool sidePlace = place >= SegmentSlots::FIRST_SIDE_XFACTOR && place <= SegmentSlots::LAST_SIDE_XFACTOR;
  if (sidePlace && card.id >= FIRST_RUN_IN && card.id <= LAST_RUN_IN && main &&
      (main->id == CAGE_MATCH || main->id == SHARK_CAGE_MATCH))
    return false;
  // A weapon needs a hardcore wrestler on the side, the heel X-factor a heel. A side with an
  // empty slot may still book one, so only a full side without one refuses the card.
  if (card.hardcore || card.id == HEEL_XFACTOR) {
    // The hardcore flag is looked at first, so a hardcore card is judged by that alone, even if
    // its id is HEEL_XFACTOR.
    const auto meets = [&card](const WrestlerBaseCard& wrestler) {
      return card.hardcore ? wrestler.Hardcore() : wrestler.IsEqualAligment(WrestlerBaseCard::Align::Pure_Evil);
    };
    // One fitting wrestler is enough. In a tag match at place 11, slots 2 and 3 are read: if both
    // hold wrestlers who fail the test the card is refused, but if slot 3 is empty it passes. A
    // place that serves no slots starts out as met, so this rule does not apply to it.
    const std::span<const int32_t> slots = XFactorSideSlots(segment.segmentType, place);
    bool met = slots.empty();
    for (int32_t slot : slots) {
      const WrestlerBaseCard* wrestler = AsWrestler(SlotCard(segment, slot));
      met = wrestler == nullptr || meets(*wrestler);
      if (met) break;
    }
    if (!met) return false;
  }
  // The first slot in the show holding this id settles the answer: it is accepted only if that
  // slot is the very place being edited, so a booked card stays valid where it is. A card in
  // segment 2, slot 11, is refused for slot 12 of the same segment and for any other segment.
  for (std::size_t i = 0; i < context_.show->segments.size(); ++i) {
    const Segment& other = ShowSegment(i);
    for (std::size_t j = 0; j < other.cards.size(); ++j) {
      const BaseCard* slot = other.cards[j].get();
      if (slot && slot->id == card.id)
        return static_cast<int32_t>(i) == context_.segmentID && static_cast<int32_t>(j) == place;
    }
  }
  return true;
}

// This tallies rather than decides: it adds one under factionId if the card is a wrestler with
// that faction, and otherwise leaves the counter alone. An entry therefore exists only once
// somebody was counted, which is what lets Count tell "none" from a number.
void SegmentEligibility::CheckFactionPlayable(const BaseCard* card, std::string_view factionId,
                                              FactionCounter& counter) {
  if (card == nullptr || card->cardType != CardType::WRESTLER) return;
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card);
  if (wrestler == nullptr || !HasFactionEntry(wrestler->faction, factionId)) return;
  const auto it = counter.find(factionId);
  if (it == counter.end()) {
    counter.emplace(std::string(factionId), 1);
  } else {
    ++it->second;
  }
}

// The card is taken non-const because a match writes the side order into its CardC. Cards of other
// types pass untouched, and a refused feud keeps the CardC it had.
bool SegmentEligibility::CheckFeudPlayable(BaseCard& card, const PickerPlace*) const {
  if (card.cardType != CardType::FACTION_FEUD) return true;
  auto* feud = dynamic_cast<FlavorBaseCard*>(&card);
  if (feud == nullptr) {
    // The key carries the card id, so one bad card does not share its warning with another.
    WarnOnce("feud" + std::to_string(card.id),
             fmt::format("Card {} is marked a faction feud but is none: refused", card.id));
    return false;
  }
  const Segment& segment = Edited();
  const std::string& factionA = feud->unlockRequirements.CardA;
  const std::string& factionB = feud->unlockRequirements.CardB;
  FactionCounter sideA;
  FactionCounter sideB;
  const auto countSide = [&](int32_t side, FactionCounter& counter) {
    for (int32_t slot : SegmentSlots::SideSlots(segment.segmentType, side)) {
      CheckFactionPlayable(SlotCard(segment, slot), factionA, counter);
      // A feud naming the same faction twice must count each wrestler once. Otherwise two members
      // would be tallied as 4 and never equal a side of 2.
      if (factionB != factionA) CheckFactionPlayable(SlotCard(segment, slot), factionB, counter);
    }
  };
  countSide(1, sideA);
  countSide(2, sideB);
  // The sizes are held as optionals to compare directly with Count. A side of 2 fits a faction
  // only when the tally is exactly 2; a tally of 1 or nullopt fails.
  const std::optional<int32_t> count1 = static_cast<int32_t>(context_.sets.tagteam1.size());
  const std::optional<int32_t> count2 = static_cast<int32_t>(context_.sets.tagteam2.size());
  const std::optional<int32_t> none = 0;
  const auto a = [&](const std::string& faction) { return Count(sideA, faction); };
  const auto b = [&](const std::string& faction) { return Count(sideB, faction); };
  // Each line: the side counts it needs, and the side order it gives.
  const std::pair<bool, int32_t> lines[] = {
      {count1 == none && count2 == none, 0},
      {a(factionA) == count1 && count2 == none, 0},
      {a(factionB) == count1 && count2 == none, 1},
      {count1 == none && b(factionA) == count2, 1},
      {count1 == none && b(factionB) == count2, 0},
      {a(factionA) == count1 && b(factionB) == count2, 0},
      {a(factionB) == count1 && b(factionA) == count2, 1},
  };
  for (const auto& [matches, order] : lines) {
    if (!matches) continue;
    feud->CardC = order;
    return true;
  }
  return false;
}

// Not const, because finding a fitting pair sets isBloodFeud. The earlier returns of true leave
// that flag as it was.
bool SegmentEligibility::CheckBloodFeudPlayable(const FlavorBaseCard& card) {
  if (card.icon >= 1) return true;
  if (!HasCatalogueSides(card) || !PassesFlavorBrand(card)) return false;
  const Segment& segment = Edited();
  const SegmentType type = segment.segmentType;
  const CardFilter filter = segment.segmentFilter;
  // Unlike in CheckTagPlayable, the couples filter counts as open to any gender here. Past this
  // test, LADIES wants a female flavour and every other filter a male one, in singles and tag
  // kinds only.
  const bool anyGender = filter == CardFilter::WRESTLERS_ALL || filter == CardFilter::WRESTLERS_MIXED ||
                         filter == CardFilter::WRESTLERS_OPENER || filter == CardFilter::WRESTLERS_MIDCARDER ||
                         filter == CardFilter::WRESTLERS_COUPLE;
  if (!anyGender && (Segment::IsSingleKind(type) || Segment::IsTagKind(type))) {
    if (filter == CardFilter::WRESTLERS_LADIES ? !card.IsFemaleFlavor() : !card.IsMaleFlavor()) return false;
  }
  const AvailabilitySets& sets = context_.sets;
  if (segment.segmentProgram && card.IsChampTeam()) return false;
  if (!card.IsWrestlersFitFilter(filter)) return false;
  // Despite its number, tagteam3 is not a side: sides 3 and 4 are held in tagteam4 and tagteam5,
  // and a card that touches tagteam3 is refused.
  if (card.IsContainRequirements(sets.tagteam3)) return false;
  const bool threeWay = type == SegmentType::MATCH3 || type == SegmentType::MATCH4;
  const bool fourWay = type == SegmentType::MATCH4;
  // A plain match with one side filled gives 1 and goes on to the pair test. A MATCH3 with one
  // side filled gives 2, and the feud is offered at once.
  int32_t emptySides = (sets.tagteam1.empty() ? 1 : 0) + (sets.tagteam2.empty() ? 1 : 0);
  if (threeWay && sets.tagteam4.empty()) ++emptySides;
  if (fourWay && sets.tagteam5.empty()) ++emptySides;
  // With two sides still open the feud can still be booked: it is offered without a match yet.
  if (emptySides > 1) return true;
  // Every two sides in use form a pair, since the feud may run between any of them: one pair for
  // two sides, three for MATCH3 and six for MATCH4.
  std::vector<std::pair<const Team*, const Team*>> pairs{{&sets.tagteam1, &sets.tagteam2}};
  if (threeWay) {
    pairs.emplace_back(&sets.tagteam1, &sets.tagteam4);
    pairs.emplace_back(&sets.tagteam2, &sets.tagteam4);
  }
  if (fourWay) {
    pairs.emplace_back(&sets.tagteam1, &sets.tagteam5);
    pairs.emplace_back(&sets.tagteam2, &sets.tagteam5);
    pairs.emplace_back(&sets.tagteam4, &sets.tagteam5);
  }
  for (const auto& [x, y] : pairs) {
    // When one side of the pair is empty, the filled one is tested alone; when both are filled,
    // they are tested against each other. IsMetRequirements is a further way to fit, tried only
    // after the others fail.
    const bool fits = (y->empty() && card.IsFeudInRequirements(*x)) || (x->empty() && card.IsFeudInRequirements(*y)) ||
                      (!x->empty() && !y->empty() && card.IsFeudInTeamRequirements(*x, *y)) ||
                      card.IsMetRequirements(*x, *y);
    if (fits) {
      isBloodFeud = true;
      return true;
    }
  }
  return false;
}

}  // namespace tuvex
