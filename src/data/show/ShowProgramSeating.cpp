// Seating the month programme's participants into a show being booked: winners and slot cards
// of earlier weeks' segments, and belt holders.
#include <algorithm>
#include <cmath>
#include <optional>

#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/show/Show.h"
#include "platform/core/Log.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

// Title-match slots a programme seats challengers in.
constexpr std::size_t SINGLE_CHALLENGER_SLOT = 4;
constexpr std::size_t TAG_CHALLENGER_SLOTS[2] = {6, 7};

// Drops the fraction, so 2.9 gives 2 and -0.5 gives 0. Non-finite or huge values become -1,
// because casting a float that does not fit an int32_t is undefined; callers treat a negative slot
// as no slot.
int32_t Whole(float value) {
  if (!std::isfinite(value) || value < -1.0e6f || value > 1.0e6f) return -1;
  return static_cast<int32_t>(value);
}

// Compares the squared length, so a vector shorter than 0.00001 counts as zero despite rounding.
bool IsZero(const platform::Vector3f& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

std::optional<std::size_t> SlotIndex(const Segment& seg, int32_t slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= seg.cards.size()) {
    platform::LogWarning("Programme: slot {} is outside segment {} ({} slots); not seated", slot, seg.id,
                         seg.cards.size());
    return std::nullopt;
  }
  return static_cast<std::size_t>(slot);
}

// Expects slot to be inside both rows. The flag is read from the row because card has been moved
// from by then; a null card empties the slot and clears its flag.
void Seat(Segment& seg, std::size_t slot, std::shared_ptr<BaseCard> card) {
  seg.cards[slot] = std::move(card);
  seg.programCards[slot] = seg.cards[slot] != nullptr;
}

// An index past the end gives 0, the id that stands for nobody here.
int32_t IdAt(const std::vector<int32_t>& ids, std::size_t index) { return index < ids.size() ? ids[index] : 0; }

bool Seated(const Segment& seg, int32_t cardId) {
  return std::any_of(seg.cards.begin(), seg.cards.end(), [&](const auto& card) { return card && card->id == cardId; });
}

// The talkers of a mic spot as their booked ids, slots 1 to 5, in slot order.
std::vector<int32_t> MicTalkers(const Segment& source) {
  std::vector<int32_t> ids;
  for (std::size_t slot = 1; slot <= 5; ++slot)
    if (const int32_t id = IdAt(source.cardIDs, slot); id != 0) ids.push_back(id);
  return ids;
}

// Compares character numbers rather than card ids, so a different card of the same character also
// counts as holding the belt.
bool HolderShares(TitleMatchType belt, int32_t characterNumber) {
  for (const auto& slots : IPlayerController::Instance().Champions()) {
    if (slots.type != belt) continue;
    for (const auto& holder : slots.holders)
      if (holder && holder->characterNumber == characterNumber) return true;
  }
  return false;
}

// Seats a challenger in slot unless they already hold the belt; an id that is no catalogue
// wrestler seats nobody.
void SeatChallenger(Segment& seg, std::size_t slot, int32_t challenger) {
  const WrestlerBaseCard* wrestler = DataLoader::Instance().FindWrestler(challenger);
  if (wrestler && !HolderShares(seg.titleMatchType, wrestler->characterNumber))
    seg.cards[slot] = IPlayerController::Instance().GetCard(challenger);
}

// Fills fixed challenger slots: 6 and 7 for the two tag belts tested here, 4 otherwise. A mic spot
// supplies its talkers, other segments their winners. When SeatChallenger refuses someone, the
// slot keeps its booked card, so the flags are taken from the slot's final content and not from
// whether seating succeeded.
void SeatTitleChallengers(Segment& seg, const Segment& source) {
  const bool micSource = source.segmentType == SegmentType::MIC_SPOT;
  const bool tagBelt = seg.titleMatchType == TitleMatchType::TAG || seg.titleMatchType == TitleMatchType::TAGLADIES;
  if (!tagBelt) {
    if (seg.cards.size() <= SINGLE_CHALLENGER_SLOT) return;
    int32_t challenger = 0;
    if (micSource) {
      const auto talkers = MicTalkers(source);
      if (!talkers.empty()) challenger = talkers.front();
    } else {
      challenger = IdAt(source.winnerIDs, 0);
    }
    if (challenger != 0) SeatChallenger(seg, SINGLE_CHALLENGER_SLOT, challenger);
    seg.programCards[SINGLE_CHALLENGER_SLOT] = seg.cards[SINGLE_CHALLENGER_SLOT] != nullptr;
    return;
  }

  // Testing the higher slot, 7, covers slot 6 as well.
  if (seg.cards.size() <= TAG_CHALLENGER_SLOTS[1]) return;
  std::vector<int32_t> challengers;
  if (micSource) {
    const auto talkers = MicTalkers(source);
    if (!talkers.empty()) challengers.push_back(talkers.front());
    // The partner is the first talker whose id differs from the front one: talkers 12, 12, 40 give
    // challengers 12 and 40. With one distinct talker, only slot 6 gets a challenger.
    for (std::size_t i = 1; i < talkers.size(); ++i) {
      if (talkers[i] == talkers.front()) continue;
      challengers.push_back(talkers[i]);
      break;
    }
  } else if (source.winnerIDs.size() >= 2) {
    challengers = {source.winnerIDs[0], source.winnerIDs[1]};
  }
  for (std::size_t i = 0; i < challengers.size() && i < 2; ++i)
    SeatChallenger(seg, TAG_CHALLENGER_SLOTS[i], challengers[i]);
  for (const std::size_t slot : TAG_CHALLENGER_SLOTS) seg.programCards[slot] = seg.cards[slot] != nullptr;
}

}  // namespace

void Show::SetProgramSegments() {
  if (DataLoader::Instance().IsSkipProgram()) return;
  for (Segment& seg : segments) SetProgramCards(seg);
}

// Works through the links in order, so a later link can overwrite a slot that an earlier one
// filled. A link names its source by week and segment id, or a belt holder when its from vector is
// zero; a link that cannot be resolved is skipped without stopping the rest.
void Show::SetProgramCards(Segment& segment) {
  const auto links = DataLoader::Instance().GetProgram(segment.id);
  if (links.empty()) return;
  // The card row must exist before the flag row is sized to it, since Seat writes both at the same
  // index.
  if (segment.cards.empty()) segment.ProcessCardIDs();
  if (segment.programCards.size() < segment.cards.size()) segment.programCards.resize(segment.cards.size(), false);
  auto& player = IPlayerController::Instance();
  const ShowList& shows = player.MyShows();

  for (const Program::Month& link : links) {
    const int32_t fromWeek = Whole(link.from.x);
    const int32_t whereWeek = Whole(link.where.x);
    // Participants from earlier in the same show are seated by the simulation.
    if (fromWeek == whereWeek) continue;

    const Segment* source = nullptr;
    const bool fromHolder = IsZero(link.from);
    if (!fromHolder) {
      // Counts back from the last list entry, which stands for whereWeek. With 10 shows, whereWeek
      // 3 and fromWeek 1, the index is 10 - 1 - 2 = 7. Signed 64-bit arithmetic lets an empty list
      // go negative instead of wrapping, and a source week later than whereWeek lands past the
      // end; both are rejected below.
      const int64_t index = static_cast<int64_t>(shows.size()) - 1 - (int64_t{whereWeek} - fromWeek);
      if (index < 0 || index >= static_cast<int64_t>(shows.size()) || !shows[static_cast<std::size_t>(index)]) {
        platform::Log("Programme: the show {} weeks back is not in the list; link skipped", whereWeek - fromWeek);
        continue;
      }
      const auto& sourceSegments = shows[static_cast<std::size_t>(index)]->segments;
      // Segments are matched by id, not by their position in the source show.
      const auto found = std::find_if(sourceSegments.begin(), sourceSegments.end(),
                                      [&](const Segment& s) { return s.id == Whole(link.from.y); });
      if (found == sourceSegments.end()) continue;
      source = &*found;
      // A source that ended in disqualification sends nobody on.
      if (source->IsDisQualify()) continue;
    }

    // Title matches ignore the link's own slot number, and a holder link, which has no source,
    // changes nothing in them.
    if (segment.isTitleMatch) {
      if (source) SeatTitleChallengers(segment, *source);
      continue;
    }

    const auto slot = SlotIndex(segment, Whole(link.where.z));
    if (!slot) continue;
    // A tag match takes the source's first two winners into neighbouring slots: slot 2 also fills
    // slot 3. The second is dropped when the first already sits in the row's last slot.
    if (source && segment.segmentType == SegmentType::TAG_MATCH && source->segmentType != SegmentType::MIC_SPOT) {
      Seat(segment, *slot, player.GetCard(IdAt(source->winnerIDs, 0)));
      if (*slot + 1 < segment.cards.size()) Seat(segment, *slot + 1, player.GetCard(IdAt(source->winnerIDs, 1)));
      continue;
    }
    if (!source) {
      Seat(segment, *slot, player.GetChamp(link.whereTitle));
      continue;
    }
    int32_t participant = 0;
    // Taking the first talker not yet in the segment lets several links share one mic spot: with
    // talkers 5 and 9, the first link seats 5 and the next seats 9.
    if (source->segmentType == SegmentType::MIC_SPOT) {
      for (const int32_t id : MicTalkers(*source)) {
        if (Seated(segment, id)) continue;
        participant = id;
        break;
      }
    } else {
      // For other sources, z picks a booked slot, whoever won. A negative z or one past the row
      // gives participant 0.
      const int32_t z = Whole(link.from.z);
      participant = z < 0 ? 0 : IdAt(source->cardIDs, static_cast<std::size_t>(z));
    }
    Seat(segment, *slot, player.GetCard(participant));
  }
}

}  // namespace tuvex
