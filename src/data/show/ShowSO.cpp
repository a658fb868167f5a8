/*
 * Turns a week's template into a bookable show by copying its segments in order and setting each
 * one up for booking. Title placeholders are first swapped for the player's chosen belts, which
 * may change a segment's kind and card filter. The default card ids are filled in last because
 * they depend on the final kind. The template itself is not changed, so it can be cloned again.
 */
#include "data/show/ShowSO.h"

#include "data/seams/IPlayerController.h"
#include "data/session/ScreenState.h"
#include "data/show/GameMode.h"
#include "platform/core/Log.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

// A placeholder belt takes the kind and filter of the belt the player chose for it.
void FollowBelt(Segment& seg) {
  // Kind and filter are set together so that the slots and the cards offered for them agree. A
  // belt not listed here keeps what the template gave the segment.
  switch (seg.titleMatchType) {
    case TitleMatchType::CRUISERWEIGHT:
      seg.segmentType = SegmentType::MATCH;
      seg.segmentFilter = CardFilter::WRESTLERS_CRUISERWEIGHT;
      break;
    case TitleMatchType::TAGLADIES:
    case TitleMatchType::TAGTVLADIES:
      seg.segmentType = SegmentType::TAG_MATCH;
      seg.segmentFilter = CardFilter::WRESTLERS_LADIES;
      break;
    case TitleMatchType::HARDCORE:
      seg.segmentType = SegmentType::MATCH;
      seg.segmentFilter = CardFilter::WRESTLERS_HARDCORE;
      break;
    case TitleMatchType::UNISEX:
      seg.segmentType = SegmentType::MATCH;
      seg.segmentFilter = CardFilter::WRESTLERS_ALL;
      break;
    case TitleMatchType::TECHNICAL:
      seg.segmentType = SegmentType::MATCH;
      seg.segmentFilter = CardFilter::WRESTLERS_SOFTCORE;
      break;
    case TitleMatchType::POWER:
      seg.segmentType = SegmentType::TAG_MATCH;
      seg.segmentFilter = CardFilter::WRESTLERS_COUPLE;
      break;
    case TitleMatchType::TAGTV:
      seg.segmentType = SegmentType::TAG_MATCH;
      seg.segmentFilter = CardFilter::ALL;
      break;
    case TitleMatchType::TAGTRIOS:
      seg.segmentType = SegmentType::TAG3_MATCH;
      seg.segmentFilter = CardFilter::ALL;
      break;
    case TitleMatchType::TAGLADIESTRIOS:
      seg.segmentType = SegmentType::TAG3_MATCH;
      seg.segmentFilter = CardFilter::WRESTLERS_LADIES;
      break;
    default: break;
  }
}

}  // namespace

Show ShowSO::Clone(int32_t week) const {
  Show show;
  show.currentWeek = week;
  show.isP4V = week == 3;
  // The pay-per-view's venue stays open until the player picks one.
  show.venueCard = show.isP4V ? 0 : Show::STANDARD_VENUE;
  // One unset flag for each bonus slot, so later code can index the list directly.
  show.bonusesAdded.assign(Show::BONUS_SLOTS, false);
  if (segments.empty()) platform::LogWarning("Show template for week {} has no segments; the show is empty", week);

  // Both answers hold for the whole show, so they are read once before the loop.
  const bool rivalShow = ScreenState::Instance().isCurrentOtherFed;
  const bool classic = IPlayerController::Instance().GameMode() == GameMode::CLASSIC;
  show.segments.reserve(segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i) {
    // The segment's position in the template becomes the number passed to NewSegment. An unknown
    // kind is only logged below; the segment still joins the show, which keeps the later positions
    // unchanged.
    Segment seg = segments[i].NewSegment(static_cast<int32_t>(i));
    if (!Segment::IsValidType(seg.segmentType))
      platform::LogWarning("Show template for week {}: segment {} has kind {}, which is not a segment kind", week, i,
                           static_cast<int32_t>(seg.segmentType));

    if (seg.isTitleMatch && !rivalShow) {
      // The else matters: if the player's first belt is itself TAGLADIES, a separate second test
      // would take it for the other placeholder and replace it again.
      if (seg.titleMatchType == TitleMatchType::CRUISERWEIGHT) {
        seg.titleMatchType = IPlayerController::Instance().ChampOneType();
        FollowBelt(seg);
      } else if (seg.titleMatchType == TitleMatchType::TAGLADIES) {
        seg.titleMatchType = IPlayerController::Instance().ChampTwoType();
        FollowBelt(seg);
      }
    }
    if (seg.segmentType == SegmentType::MIC_SPOT && classic) seg.segmentFilter = CardFilter::WRESTLERS_ALL;
    // Must follow FollowBelt: a CRUISERWEIGHT placeholder that became TAGTRIOS is now a TAG3_MATCH
    // and needs that kind's row of ids.
    seg.cardIDs = Segment::DefaultCardIDs(seg.segmentType);
    show.segments.push_back(std::move(seg));
  }
  return show;
}

}  // namespace tuvex
