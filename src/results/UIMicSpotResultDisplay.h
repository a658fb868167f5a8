#pragma once
// A mic spot's result panel: the spot's card, up to five speakers with their mic gains, the
// stars, and the card's pass or fail line with the speakers' names put in.
#include <string>
#include <vector>

#include "results/UIResultDisplay.h"

namespace tuvex {

class UIMicSpotResultDisplay : public UIResultDisplay {
 public:
  static constexpr int SLOTS = 5;
  // The panel's height when one row of three speakers or fewer shows.
  static constexpr float SHORT_HEIGHT = 315;
  // Below this rating a spot reads its fail line even when it passed.
  static constexpr float PASS_RATING = 6;

  UIMicSpotResultDisplay() = default;
  UIMicSpotResultDisplay(const UIMicSpotResultDisplay&) = default;

  platform::Ref<platform::UILabel> segmentTitle;
  std::vector<platform::Ref<platform::UIImage>> wrestlerHeadshots;
  std::vector<platform::Ref<platform::UILabel>> wrestlerSkills;
  platform::Ref<platform::UIImage> segmentRating;
  platform::Ref<platform::GameObject> dudRating;

  void UpdateResultData() override;

  // The line with the names put in: each takes the next "(WRESTLER)", or follows the name before
  // it (", " or, for the last, " and "); a celebrity's card drops its unused places.
  static std::string NamedLine(std::string line, const std::vector<std::string>& names, bool celebrity);

  std::string TypeName() const override { return "UIMicSpotResultDisplay"; }

 private:
  void ShowSlots(const Segment& s);
  // The speakers' names in order, skipping (and logging) an empty slot or an unknown card.
  std::vector<std::string> Names(const Segment& s) const;
};

}  // namespace tuvex
