#pragma once
// A match's result panel for two, three or four sides: the match's title, the first wrestler of
// each side with its outcome, skill gain and injury, the finish line and the stars. A just-played
// clean win rated high enough advances the winner's finisher once; the mark stays on the segment
// so that the reopened show still shows the finisher's icon.
#include <array>
#include <string>

#include "results/UIResultDisplay.h"

namespace tuvex {

class WrestlerBaseCard;

class UIMatchResultDisplay : public UIResultDisplay {
 public:
  static constexpr int SIDES = 4;
  // The tint of a finisher's icon where the injury mark would stand.
  static constexpr platform::Color FINISHER_TINT{0.85f, 0.85f, 0.85f, 1};

  UIMatchResultDisplay() = default;
  UIMatchResultDisplay(const UIMatchResultDisplay&) = default;

  // The injury mark's sprite key.
  std::string injured;
  platform::Ref<platform::UILabel> segmentTitle;
  // Per side; a template for fewer sides leaves the later slots empty.
  std::array<platform::Ref<platform::UIImage>, SIDES> wrestlerHeadshot;
  std::array<platform::Ref<platform::UIImage>, SIDES> wrestlerBorder;
  std::array<platform::Ref<platform::UILabel>, SIDES> wrestlerWinner;
  std::array<platform::Ref<platform::UIImage>, SIDES> wrestlerInjured;
  platform::Ref<platform::UIImage> segmentRating;
  platform::Ref<platform::GameObject> dudRating;

  void UpdateResultData() override;

  // The title prefix of a belt ("World Title "), empty for a belt without one.
  static std::string TitlePrefix(Segment::TitleMatchType type);

  std::string TypeName() const override { return "UIMatchResultDisplay"; }

 private:
  // The ids of side k (0 to 3), empty when the segment has none.
  const std::vector<int32_t>& SideIDs(int k) const;
  bool IsPresent(int k) const { return wrestlerWinner[static_cast<std::size_t>(k)].Get() != nullptr; }
  // Sides 3 and 4 count only in the kinds that have them.
  bool Counts(int k) const;
  // How many sides the match kind has: 2, 3 or 4.
  int BookedSides() const;
  // The side whose first id is the winner's, or -1.
  int WinningSide() const;
  void Reset();
  void WriteOutcomes(int winner);
  void ShowInjuriesAndGains();
  std::string WinnersLine(int winner);
  std::string CardLine(int loser);
  std::string XFactorLine(int winner, int loser);
  // A random id of the list (0 when empty); one draw of the shared generator.
  static int32_t Draw(const std::vector<int32_t>& ids);
  void FinisherIcon(platform::UIImage* icon);
  void FinisherBonus(platform::UIImage* icon);
  // The side's outcome label, or null where the template has none.
  platform::UILabel* Label(int k) const { return wrestlerWinner[static_cast<std::size_t>(k)].Get(); }
};

}  // namespace tuvex
