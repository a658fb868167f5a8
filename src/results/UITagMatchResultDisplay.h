#pragma once
// A tag match's result panel (two against two, two against one, three against three): the
// match's title, every member of both teams with their outcome, skill gain and injury, the
// commentary line taken from the tag team, match or X-factor cards, and the stars.
#include <array>
#include <string>
#include <vector>

#include "results/UIResultDisplay.h"

namespace tuvex {

class UITagMatchResultDisplay : public UIResultDisplay {
 public:
  static constexpr int POSITIONS = 6;

  UITagMatchResultDisplay() = default;
  UITagMatchResultDisplay(const UITagMatchResultDisplay&) = default;

  platform::Ref<platform::UILabel> segmentTitle;
  // Positions 1 to 6 at 0 to 5: team 1's members at 0 to 2, team 2's at 3 to 5. A template for
  // two members a side leaves 2 and 5 empty.
  std::array<platform::Ref<platform::UIImage>, POSITIONS> wrestlerHeadshot;
  std::array<platform::Ref<platform::UIImage>, POSITIONS> wrestlerBorder;
  std::array<platform::Ref<platform::UILabel>, POSITIONS> wrestlerWinner;
  std::array<platform::Ref<platform::UIImage>, POSITIONS> wrestlerInjured;
  platform::Ref<platform::UIImage> segmentRating;
  platform::Ref<platform::GameObject> dudRating;
  platform::Ref<platform::UIImage> winner;

  void UpdateResultData() override;

  bool IsWinner(int32_t id) const;
  // "Winner!\n", else "Eliminated!\n" in an elimination match, else nothing; a missing label is skipped.
  void CheckEliminationText(platform::UILabel* label, int32_t id) const;
  // "Winner!\n", else "Countout!\n" after a countout, else "Disqualified!\n".
  void CheckWinnerText(platform::UILabel* label, int32_t id) const;

  std::string TypeName() const override { return "UITagMatchResultDisplay"; }

 private:
  struct Position {
    int at;        // 0 to 5
    int32_t id;    // the member's card id
    std::size_t entry;  // the member's entry in teamInjured and teamSkillChange
  };
  // The positions the segment's kind shows, in the order 1, 2, 4, then 3, 5, 6.
  std::vector<Position> Positions() const;
  bool IsMarked(int at) const;
  void ShowMembers(const std::vector<Position>& positions);
  void WriteOutcomes(const std::vector<Position>& positions);
  void ColourWinners(const std::vector<Position>& positions);
  std::string Commentary();
  std::string TagTeamLine(std::size_t slot) const;
  std::string CardLine() const;
  std::string FallbackLine() const;
  std::string XFactorLine(int32_t winnerId) const;
};

}  // namespace tuvex
