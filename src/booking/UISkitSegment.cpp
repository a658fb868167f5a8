/*
 * Fills and draws the tile of a skit segment. UpdateSegmentData copies the cards in the wrestler
 * slots into the display fields, then CheckTeams tests the groups named by TeamGroups for a shared
 * faction. UpdateSegmentVenue tests the same slots against the venue. Draw passes stored fields
 * on, so it relies on the data update having run first.
 */
#include "booking/UISkitSegment.h"

#include <algorithm>
#include <cctype>

#include "booking/SegmentSlots.h"
#include "data/cards/SkitBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/engine/GameObject.h"

namespace tuvex {

namespace {

constexpr int32_t FIRST = SegmentSlots::TALK_FIRST;
constexpr int32_t LAST = SegmentSlots::SKIT_MOST;

}  // namespace

std::optional<std::vector<std::vector<int32_t>>> UISkitSegment::TeamGroups(int32_t skitId) {
  switch (skitId) {
    case 1219:
    case 1224: return std::vector<std::vector<int32_t>>{};
    case 1220: return std::vector<std::vector<int32_t>>{{2, 3}};
    case 1221: return std::vector<std::vector<int32_t>>{{1, 2}, {3, 4}};
    case 1222: return std::vector<std::vector<int32_t>>{{1, 2}, {3, 4, 5}};
    case 1223: return std::vector<std::vector<int32_t>>{{1, 2, 3}, {4, 5, 6}};
    default: return std::nullopt;
  }
}

// The flag is cleared first so that an earlier match does not linger, and the search ends at the
// first slot that CheckVenue accepts.
void UISkitSegment::UpdateSegmentVenue() {
  if (!currentSegment || currentSegment->cards.empty()) return;
  if (!venueBonus.empty()) venueBonus[0] = false;
  for (int32_t slot = FIRST; slot <= LAST; ++slot)
    if (CheckVenue(static_cast<std::size_t>(slot), 0)) break;
}

void UISkitSegment::UpdateSegmentData() {
  if (!currentSegment) return;
  Segment& seg = *currentSegment;
  const platform::UIButton* button = setupButton.Get();
  // A tile without a setup button counts as one that can be set up.
  if ((!button || button->Interactable()) && DataLoader::Instance().IsProgramContender(seg.id)) {
    seg.segmentProgram = true;
    conteder = "P4V Contender";
  }
  if (seg.cards.empty()) return;
  const auto* skit = dynamic_cast<const SkitBaseCard*>(seg.cards[0].get());
  if (skit) {
    skitName = skit->Name();
    std::transform(skitName.begin(), skitName.end(), skitName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  }
  // Counts the filled slots, so empty ones leave no gap: cards in the first and third slots land
  // at 0 and 1. Names past n keep their old values, but their frames are switched off.
  std::size_t n = 0;
  for (int32_t slot = FIRST; slot <= LAST && static_cast<std::size_t>(slot) < seg.cards.size(); ++slot) {
    const auto& card = seg.cards[static_cast<std::size_t>(slot)];
    if (!card) continue;
    framesShown[n] = true;
    wrestlerNames[n] = card->Name();
    wrestlerHeadshots[n] = card->HeadshotImage();
    ++n;
  }
  for (std::size_t i = n; i < PLAYERS; ++i) framesShown[i] = false;
  activeMinHeight = n <= 3 ? SHORT_PANEL : TALL_PANEL;
  if (skit) CheckTeams(seg, skit->id, skit->wrestlerMax);
}

// Each complete group is checked in turn on the one team icon, so with two the second decides.
void UISkitSegment::CheckTeams(const Segment& seg, int32_t skitId, int32_t wrestlerMax) {
  auto idAt = [&seg](int32_t slot) -> int32_t {
    const auto i = static_cast<std::size_t>(slot);
    return i < seg.cards.size() && seg.cards[i] ? seg.cards[i]->id : -1;
  };
  const auto groups = TeamGroups(skitId);
  if (!groups) {
    std::vector<int32_t> ids;
    for (int32_t slot = FIRST; slot <= LAST; ++slot)
      if (idAt(slot) >= 0) ids.push_back(idAt(slot));
    // Needs at least wrestlerMax wrestlers and never fewer than two: with wrestlerMax at 3, two
    // ids are not enough.
    if (ids.size() >= 2 && static_cast<int32_t>(ids.size()) >= wrestlerMax) CheckSide(ids, 0);
    return;
  }
  for (const std::vector<int32_t>& group : *groups) {
    std::vector<int32_t> ids;
    for (const int32_t slot : group)
      if (idAt(slot) >= 0) ids.push_back(idAt(slot));
    // An empty slot leaves ids shorter than the group, so {2, 3} with slot 3 empty is skipped.
    if (ids.size() == group.size()) CheckSide(ids, 0);
  }
}

void UISkitSegment::Draw() {
  UISegment::Draw();
  if (!currentSegment) return;
  // Three faces to a row, the fourth to sixth under them.
  DrawTalk(conteder, skitName, activeMinHeight, PLAYERS);
}

}  // namespace tuvex
