#pragma once
// The results of a rival federation's weekly show, or of ZEV's, the development federation: the
// show is made once per week of the player's calendar from the federation's wrestlers, teams and
// holders (fillers where nobody is left), simulated by the game's rules and cached; after the
// player's pay-per-view the first rival results shown pay the monthly Power.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/session/ActivityWrestler.h"
#include "data/show/Show.h"
#include "results/ResultsTypeDisplay.h"
#include "platform/engine/Ref.h"
#include "shell/Panel.h"

namespace platform {
class GameObject;
class UIImage;
class UILabel;
class UIScrollView;
}  // namespace platform

namespace tuvex {

class PlayerController;
class UIFedImage;

class UIFedResult : public Panel {
 public:
  // Where a week stands: shows counted, week of the month (0 the pay-per-view) and the cache key.
  struct FedWeek {
    int32_t count = 0;
    int32_t week = 0;
    int32_t key = 0;
    std::string Title() const;
  };

  static constexpr int32_t DEFAULT_MATCH = 226;
  static constexpr std::array<int32_t, 18> MIC_IDS{297, 298, 299, 300, 301, 302, 303, 304, 552,
                                                   553, 592, 593, 594, 595, 596, 597, 598, 599};
  static constexpr std::array<int32_t, 8> SKIT_IDS{289, 290, 291, 501, 548, 549, 550, 551};
  static constexpr int32_t MALE_FILLERS = 15;
  static constexpr int32_t FEMALE_FILLERS = 5;
  static constexpr int32_t ZEV_SLOT = 4;
  static constexpr int32_t MAX_POWER = 10;

  UIFedResult() = default;
  UIFedResult(const UIFedResult&) = default;

  // Builds the screen (hidden) under parent.
  static UIFedResult* Build(platform::GameObject* parent);

  Show showData;
  Show fed1Data;
  Show fed2Data;
  Show fed3Data;
  Show fed4Data;
  // ZEV's show is listed instead of the rival's; cleared once it is.
  bool IsZEV = false;

  platform::Ref<platform::UILabel> weekLabel;
  platform::Ref<UIFedImage> fedImage;
  platform::Ref<platform::UIImage> bar;
  platform::Ref<platform::UIImage> influence;
  platform::Ref<platform::GameObject> resultAnchor;
  platform::Ref<platform::UIScrollView> resultScroll;
  std::vector<ResultsTypeDisplay> resultsTypeDisplays;
  std::vector<platform::Ref<platform::GameObject>> results;

  // ---- the weekly show ----
  // The empty show of a week: ZEV's, a rival's weekly template of the month, or a pay-per-view.
  Show GetShow(int32_t week) const;
  // Fills showData from the federation's pools and fillers and simulates it.
  void Autofill();
  // Thins elimination winners and writes the id arrays the result displays read.
  void SetUpSegmentID();
  static WrestlerBaseCard CopyWrestler(const WrestlerBaseCard& wrestler);
  // The shown rival's holder of a champion index as a card; nullptr when there is none.
  std::shared_ptr<BaseCard> GetChamp(int32_t index) const;
  // How many winners an elimination match keeps for a draw v in [0, 1].
  static int32_t EliminationKeep(float v);
  // The rival holder a title winner of this card id becomes at a champion index.
  static ActivityWrestler HolderOf(int32_t winnerID, int32_t championIndex);
  // A filler wrestler of the shown rival.
  static std::shared_ptr<WrestlerBaseCard> Filler(bool male, int32_t index);

  // ---- the week and the cache ----
  static FedWeek WeekOf(const PlayerController& player);
  // Makes or reads back the show of slot 1..3 (or ZEV's, slot 4) into showData.
  void PrepareShow(int32_t slot, const FedWeek& week);
  // The monthly Power claim without its pips; the pay.
  static int32_t ClaimPower(PlayerController& player);

  void GenerateZEVResult();
  void WipeResultsOutput();
  void UpdateResultsOutput();
  void AnimateInfluence();

  std::string TypeName() const override { return "UIFedResult"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using WrestlerPool = std::vector<std::shared_ptr<WrestlerBaseCard>>;
  using TeamPool = std::vector<std::shared_ptr<FlavorBaseCard>>;

  WrestlerPool main_;
  WrestlerPool reserve_;
  TeamPool tags_;
  TeamPool feuds_;

  void FillPools();
  void PlaceTitle(Segment& seg);
  void PlaceTeams(Segment& seg);
  void FillSegment(Segment& seg);
  void ApplyResults();
  void ShowRival();
  void ListShow();
  Show* SlotData(int32_t slot);
};

}  // namespace tuvex
