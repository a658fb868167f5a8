/*
 * Shows a segment's card name and stars and empties the text line, leaving the panel unchanged
 * when there is no segment and the title blank when the card is unknown.
 */
#include "results/UIPlainResultDisplay.h"

#include "data/catalogue/DataLoader.h"

namespace tuvex {

void UIPlainResultDisplay::UpdateResultData() {
  const Segment* s = GetSegment();
  if (!s) return;
  LogOnce("tag match and skit panels are not built yet; only the title and the stars are shown");
  const auto card = DataLoader::Instance().GetCard(At(s->cardIDs, 0));
  Write(segmentTitle, card ? card->Name() : std::string{});
  Write(segmentText, "");
  ShowStars(segmentRating.Get(), dudRating.Get(), s->GetStarRating());
}

}  // namespace tuvex
