#pragma once
// The year-end awards (screen Awards): once a year, in December's last week, the active
// federation hands out six awards and three +1 stat bonuses. The game proposes a winner for each
// award from the year's shows; the player may choose others and picks the bonus wrestlers through
// the card picker. Confirming records the year's winners, raises the three stats and gifts the
// merch card of a bonus wrestler who has just maxed every stat.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/Panel.h"
#include "shell/kit/PickerOwners.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {

class PlayerController;
class ScreenRegistry;
class WrestlerBaseCard;

class UIAwards : public Panel, public AwardsOwner {
 public:
  static constexpr int AWARDS = 6;
  static constexpr int BONUSES = 3;
  // A second brand's bonuses need this many finished shows among its last 48.
  static constexpr int FULL_YEAR_SHOWS = 47;
  static constexpr int YEAR_SHOWS = 48;
  static constexpr const char* SELECT = "Select";
  static constexpr const char* MERCH_UNLOCKED = "YOU'VE JUST UNLOCKED A MERCH CARD!";
  static constexpr std::array<const char*, AWARDS> AWARD_TITLES{
      "Male Wrestler of the Year", "Tag Team Wrestler of the Year", "Tag Team Partner of the Year",
      "Fan Favourite of the Year", "Most Hated of the Year",        "Female Wrestler of the Year"};
  static constexpr std::array<const char*, BONUSES> STATS{"SKILL", "MIC", "POP"};

  UIAwards();
  UIAwards(const UIAwards&) = default;

  // The active federation's logo, drawn in code as the calendar draws it.
  platform::Ref<UIFedImage> header;
  // The chosen wrestler's name, or "Select", one per selector.
  std::array<platform::Ref<platform::UILabel>, AWARDS + BONUSES> textLabels;
  std::array<platform::Ref<platform::UILabel>, BONUSES> statsTexts;
  platform::Ref<platform::UIScrollView> scroll;
  platform::Ref<platform::UIButton> giveAwardsButton;

  static UIAwards* Build(platform::GameObject* parent);
  static void Register(ScreenRegistry& screens);
  static UIAwards* Instance();

  // The week cell's opening: every selector emptied to "Select" and the confirm turned off.
  void Prepare();
  // The bonus mode, the candidates and the six proposals.
  void SetAwards();
  // Records the year's winners once, raises the bonus stats and gifts newly earned merch cards.
  void ConfirmAwards();
  // The bonuses are on offer (always in the first brand; in the second after a full year).
  bool BonusesShown() const { return bonusesShown_; }

  void AwardsChanged() override;

  // The candidates in award order: each ordering starts from the one before, high to low and
  // stable. Award 2's partner is award 1's first.
  static std::array<std::vector<std::shared_ptr<WrestlerBaseCard>>, AWARDS> Orderings(
      std::vector<std::shared_ptr<WrestlerBaseCard>> candidates, int32_t year);

  std::string TypeName() const override { return "UIAwards"; }

 protected:
  void OnEnable() override;

 private:
  // The card ids that won a match or talked in the year's finished shows.
  static std::unordered_set<int32_t> Scorers(int32_t year);
  std::vector<std::shared_ptr<WrestlerBaseCard>> Candidates(const PlayerController& player) const;
  bool SecondBrandHasFullYear(const PlayerController& player) const;
  void ShowBonuses(bool shown, const PlayerController& player);
  void Choose(int index, const std::shared_ptr<WrestlerBaseCard>& wrestler);
  std::vector<int32_t> RaiseBonuses(PlayerController& player);

  bool bonusesShown_ = true;
};

}  // namespace tuvex
