#pragma once
// A skit's result panel: the skit's card, up to six wrestlers with their popularity gains and
// injuries, the stars, and the card's pass or fail line with the wrestlers' names put in (an
// attack skit names its victims from the last one booked).
#include <string>
#include <vector>

#include "results/UIResultDisplay.h"

namespace tuvex {

class UISkitResultDisplay : public UIResultDisplay {
 public:
  static constexpr int SLOTS = 6;
  // The panel's height when one row of three wrestlers or fewer shows.
  static constexpr float SHORT_HEIGHT = 315;
  // Below this rating a skit reads its fail line even when it passed.
  static constexpr float PASS_RATING = 6;

  UISkitResultDisplay() = default;
  UISkitResultDisplay(const UISkitResultDisplay&) = default;

  platform::Ref<platform::UILabel> segmentTitle;
  // Each picture sits inside its frame object, which a slot beyond the wrestlers hides.
  std::vector<platform::Ref<platform::UIImage>> wrestlerHeadshots;
  std::vector<platform::Ref<platform::UILabel>> wrestlerSkills;
  std::vector<platform::Ref<platform::UIImage>> wrestlerInjureds;
  std::vector<platform::Ref<platform::UIImage>> wrestlerBorders;
  platform::Ref<platform::UIImage> segmentRating;
  platform::Ref<platform::GameObject> dudRating;

  void UpdateResultData() override;

  // The line with the names put in, taken in the given order: each takes the next "(WRESTLER)",
  // or is joined after the name before it (", ", or " and " for `last`).
  static std::string NamedLine(std::string line, const std::vector<std::pair<int32_t, std::string>>& names,
                               int32_t last);

  std::string TypeName() const override { return "UISkitResultDisplay"; }

 private:
  void ShowSlots(const Segment& s);
  std::string Commentary(const Segment& s, const BaseCard& card) const;
};

}  // namespace tuvex
