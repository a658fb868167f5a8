/*
 * Turns a tournament round's segment into the texts and picture of its tile. UpdateSegmentData
 * works out the caption, the stage and the picture path, and Draw copies them to the widgets, so
 * the update has to come first for a draw to show the current segment. Both do nothing without a
 * segment.
 */
#include "booking/UIMatchType.h"

#include "data/seams/UICardsSeam.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"

namespace tuvex {

std::string UIMatchType::FilterCaption(CardFilter filter) {
  switch (filter) {
    case CardFilter::WRESTLERS_ALL: return "Mixed";
    case CardFilter::WRESTLERS_LADIES: return "Ladies Only";
    case CardFilter::WRESTLERS_CRUISERWEIGHT: return "Cruiserweight Only";
    case CardFilter::WRESTLERS_MIDCARDER: return "Midcarders Only";
    case CardFilter::WRESTLERS_OPENER: return "Openers Only";
    case CardFilter::WRESTLERS_MIXED: return "Men or Ladies or Mixed";
    default: return {};
  }
}

void UIMatchType::OpenSegmentSetup() {
  UISelector* picker = selector.Get();
  if (!picker) {
    platform::Log("UIMatchType: the round's tile has no card picker; nothing opens");
    return;
  }
  UICardsSeam::openPickerSelect.Call(*picker);
}

void UIMatchType::UpdateSegmentData() {
  if (!currentSegment) return;
  const Segment& seg = *currentSegment;
  // A filter the switch does not list gives an empty caption, which leaves matchName as it was;
  // likewise a stage that is none of the four below leaves matchType unchanged.
  if (const std::string caption = FilterCaption(seg.segmentFilter); !caption.empty()) matchName = caption;
  using Tournament = Segment::Tournament;
  if (seg.segmentTournament == Tournament::FINAL || seg.segmentTournament == Tournament::ABFINAL)
    matchType = "Tournament Finals";
  else if (seg.segmentTournament == Tournament::AB || seg.segmentTournament == Tournament::CD)
    matchType = "Semifinal Match";
  if (!seg.cards.empty() && seg.cards[0]) match = seg.cards[0]->FrontImage();
}

void UIMatchType::Draw() {
  UISegment::Draw();
  if (!currentSegment) return;
  if (platform::UILabel* label = kindLabel.Get(); label && !matchType.empty()) label->SetText(matchType);
  if (platform::UILabel* label = detailLabel.Get()) label->SetText(matchName);
  // The sprite is looked up on each draw; if the load fails, the icon keeps the sprite it has.
  if (platform::UIImage* icon = kindIcon.Get(); icon && !match.empty())
    if (auto sprite = platform::Sprite::Load(match)) icon->SetSprite(sprite);
}

}  // namespace tuvex
