#pragma once
// A battle royal's result panel: every participant's picture with the winner in gold and the
// skill gains, for ten or twenty wrestlers; the rows beyond the tenth show only for twenty.
#include <string>
#include <vector>

#include "results/UIResultDisplay.h"

namespace tuvex {

class UIBattleRoyalResultDisplay : public UIResultDisplay {
 public:
  // The panel's height when only the first ten rows show.
  static constexpr float TEN_HEIGHT = 375;

  UIBattleRoyalResultDisplay() = default;
  UIBattleRoyalResultDisplay(const UIBattleRoyalResultDisplay&) = default;

  platform::Ref<platform::UILabel> segmentTitle;
  std::vector<platform::Ref<platform::UIImage>> wrestlerHeadshot;
  std::vector<platform::Ref<platform::UIImage>> wrestlerBorder;
  std::vector<platform::Ref<platform::UILabel>> wrestlerSkill;
  platform::Ref<platform::UIImage> segmentRating;
  platform::Ref<platform::GameObject> dudRating;
  // The rows only a twenty-man battle royal uses.
  platform::Ref<platform::GameObject> group15;
  platform::Ref<platform::GameObject> gpoup20;

  void UpdateResultData() override;

  std::string TypeName() const override { return "UIBattleRoyalResultDisplay"; }
};

}  // namespace tuvex
