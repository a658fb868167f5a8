// The card playback screen's card animations, the push of the card layer, the bonuses and the
// central text. The counting animations are not in this build yet: each animation ends at once
// (said once a screen), so a segment goes straight from its cards to its ending.
#include "platform/core/Log.h"
#include "platform/widgets/UILabel.h"
#include "playback/cardscreen/UIShow.h"

namespace tuvex {

platform::Routine UIShow::EndedAtOnce(const char* what) {
  TellOnce(what);
  co_return;
}

platform::Routine UIShow::PlayMatch() { return EndedAtOnce("PlayMatch"); }

platform::Routine UIShow::PlayTagMatch() {
  // Which team won decides the badges and the finisher: by ids, since a restored segment holds
  // other card objects than its sides.
  isWinnerTeam1 = true;
  if (segment)
    for (std::size_t k = 0; k < segment->team1.size() && k < segment->winners.size(); ++k) {
      const auto& w = segment->winners[k];
      const auto& t = segment->team1[k];
      if (!w || !t || w->id != t->id) {
        isWinnerTeam1 = false;
        break;
      }
    }
  return EndedAtOnce("PlayTagMatch");
}

platform::Routine UIShow::PlayMicSpot() { return EndedAtOnce("PlayMicSpot"); }

platform::Routine UIShow::PlaySkit() { return EndedAtOnce("PlaySkit"); }

float UIShow::PushValue() {
  TellOnce("PushValue");
  return 0;
}

platform::Routine UIShow::UpdateBonuses(int) { return EndedAtOnce("UpdateBonuses"); }

void UIShow::UpdateDisplay(const std::string& text, DisplayText, int) {
  TellOnce("UpdateDisplay");
  if (platform::UILabel* label = cardValues.Get()) label->SetText(text);
}

}  // namespace tuvex
