/*
 * Derives what a mic spot's tile shows from its segment and hands it to the shared talk drawing.
 * Wrestlers are read from the slots FIRST to LAST, and slot 0 holds the mic spot card.
 */
#include "booking/UIMicSpotSegment.h"

#include <algorithm>
#include <cctype>

#include "booking/SegmentSlots.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/engine/GameObject.h"

namespace tuvex {

namespace {

constexpr int32_t FIRST = SegmentSlots::TALK_FIRST;
constexpr int32_t LAST = SegmentSlots::MIC_SPOT_MOST;

}  // namespace

void UIMicSpotSegment::UpdateSegmentVenue() {
  if (!currentSegment || currentSegment->cards.empty()) return;
  if (!venueBonus.empty()) venueBonus[0] = false;
  // The mark is reset above and the loop stops at the first slot that passes, so a later wrestler
  // is not tried after a match.
  for (int32_t slot = FIRST; slot <= LAST; ++slot)
    if (CheckVenue(static_cast<std::size_t>(slot), 0)) break;
}

void UIMicSpotSegment::UpdateSegmentData() {
  if (!currentSegment) return;
  Segment& seg = *currentSegment;
  const platform::UIButton* button = setupButton.Get();
  if ((!button || button->Interactable()) && DataLoader::Instance().IsProgramContender(seg.id)) {
    // This writes to the segment itself, not just to the tile.
    seg.segmentProgram = true;
    conteder = "P4V Contender";
  }
  if (seg.cards.empty()) return;
  const auto* mic = dynamic_cast<const MicSpotBaseCard*>(seg.cards[0].get());
  if (mic) {
    micSpotName = mic->Name();
    std::transform(micSpotName.begin(), micSpotName.end(), micSpotName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  }
  // n counts filled slots, so gaps close up: wrestlers in the first and third slots use frames 0
  // and 1. The slot range must not exceed TALKERS, the size of these arrays.
  std::size_t n = 0;
  std::vector<int32_t> ids;
  for (int32_t slot = FIRST; slot <= LAST && static_cast<std::size_t>(slot) < seg.cards.size(); ++slot) {
    const auto& card = seg.cards[static_cast<std::size_t>(slot)];
    if (!card) continue;
    framesShown[n] = true;
    wrestlerNames[n] = card->Name();
    wrestlerHeadshots[n] = card->HeadshotImage();
    ids.push_back(card->id);
    ++n;
  }
  for (std::size_t i = n; i < TALKERS; ++i) framesShown[i] = false;
  activeMinHeight = n <= 3 ? SHORT_PANEL : TALL_PANEL;
  // The group is checked only when complete: with a wrestlerMax of 3, two wrestlers are not
  // enough.
  if (mic && ids.size() >= 2 && static_cast<int32_t>(ids.size()) >= mic->wrestlerMax) CheckSide(ids, 0);
}

void UIMicSpotSegment::Draw() {
  UISegment::Draw();
  if (!currentSegment) return;
  // Three faces to a row, the fourth and fifth under them.
  DrawTalk(conteder, micSpotName, activeMinHeight, TALKERS);
}

}  // namespace tuvex
