#pragma once
// The results screen and the owner of the post-show commit: a show just played (or skipped) is
// written into the player state once, all or nothing, in a fixed order of steps: segment ids and
// eliminations, champions, used-up X-factor cards, merch unlocks, achievements, venue progress,
// upkeep, the month and year roll-over, the rival draft, the venue heat, cash and saves. The
// uploads only start once the commit has been kept. A finished show reopened from the calendar
// commits nothing. Closing the screen goes back to the calendar and hands out the year's
// rewards, or shows how far the year has come.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/VenueBaseCard.h"
#include "data/session/ResultsSession.h"
#include "data/show/Show.h"
#include "data/show/Week.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIGradient.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/engine/Routine.h"
#include "results/ResultsEarnings.h"
#include "results/ResultsLook.h"
#include "results/ResultsTypeDisplay.h"
#include "shell/Panel.h"

namespace tuvex {

class PlayerController;

class UIResult : public Panel {
 public:
  static constexpr const char* MERCH_UNLOCKED = "YOU'VE JUST UNLOCKED A MERCH CARD!";
  static constexpr const char* LAST_YEAR =
      "You've completed the last year!!\n\nYou have been gifted with a <#d29314>Token</color> and a Gimmick "
      "Point!\n\nAs of now you can still view the stats and history of your fed.\n\nOnce you are done, you can start "
      "a New Game+ from the Main Menu to begin a new history using all of your currently collected Cards, Cash and "
      "Tokens.";
  static constexpr const char* TOKEN_GIFT = "You have been gifted with a <#d29314>Token</color>!";
  static constexpr const char* TOKEN_GIMMICK_GIFT =
      "You have been gifted with a <#d29314>Token</color> and a Gimmick Point!";
  static constexpr const char* ALL_SPONSORS = "All Sponsors collected.";
  static constexpr const char* YEAR_COLLECTED = "Rewards for this year already collected.";
  static constexpr const char* PROCEED = "Proceed to unplayed year to collect more.";
  static constexpr const char* SHOP_VENUES = "Collect more venues from the Shop.";
  static constexpr const char* REROLL_UNCHOSEN =
      "You didn't press Select Result on your Rerolled Match.\n\nPlease select which result you want to keep by "
      "pressing the Select Result button on that segment.";
  // The last sponsor of the year rewards: owning it means every sponsor has been collected.
  static constexpr int32_t LAST_SPONSOR = 270;
  static constexpr int32_t LAST_CALENDAR_YEAR = 1999;
  static constexpr int32_t FIRST_REWARD_YEAR = 1981;

  // The cards a year end gives: the sponsor, and in the first six years a venue (0 for none).
  struct YearReward {
    int32_t sponsor = 0;
    int32_t venue = 0;
  };
  // The reward of the year with that index counted from the first reward year (1981 is 0); none
  // outside the nineteen years.
  static std::optional<YearReward> RewardOfYear(int32_t index);

  UIResult() = default;
  UIResult(const UIResult&) = default;

  // Builds the screen (hidden) under parent, with its month panel beside it.
  static UIResult* Build(platform::GameObject* parent);
  static UIResult* Instance();

  // A just-played show's results are on screen (set by every SetResultsData, cleared on closing).
  static bool& isFromBattle;
  // The segment panels grant no finisher progress while it is set.
  static bool& isFinisherBlock;
  // Tests make one step of the commit fail through it: called with the step's number (4 to 18)
  // before the step runs; whatever it throws fails the whole commit.
  static std::function<void(int)> stepHook;

  std::optional<Week> weekData;
  std::shared_ptr<Show> showData;
  bool isYearUnlock = false;
  bool isYearCards = false;
  int32_t unlockYear = 0;

  // The three show-type logos; the calendar's week cell copies its logos onto them.
  platform::Ref<platform::UIImage> showTitleA;
  platform::Ref<platform::UIImage> showTitleB;
  platform::Ref<platform::UIImage> showTitleC;
  platform::Ref<platform::GameObject> heatPanel;
  float infoPanelHeight = 520;
  platform::Ref<platform::LayoutElement> infoPanel;

  // The header and the earnings breakdown.
  platform::Ref<platform::UIImage> venueName;
  platform::Ref<platform::UILabel> totaldrawResult;
  platform::Ref<platform::UILabel> attendanceResult;
  platform::Ref<platform::UILabel> ticketTag;
  platform::Ref<platform::UILabel> ticketResult;
  platform::Ref<platform::UILabel> venueResult;
  platform::Ref<platform::UILabel> merchResult;
  platform::Ref<platform::UILabel> xfactorResult;
  platform::Ref<platform::UILabel> sponsorResult;
  platform::Ref<platform::UILabel> matchesResult;
  platform::Ref<platform::UILabel> commishResult;
  platform::Ref<platform::UILabel> multRating;
  platform::Ref<platform::UILabel> subtotal1;
  platform::Ref<platform::UILabel> subtotal2;
  platform::Ref<platform::UILabel> subtotal3;
  platform::Ref<platform::UILabel> totalEarnings;
  platform::Ref<platform::UILabel> bonusEarnings;
  platform::Ref<platform::UIImage> ratingsValue;
  platform::Ref<platform::GameObject> dudValue;
  std::vector<platform::Ref<platform::GameObject>> p4vObjects;
  platform::Ref<platform::GameObject> bonusTicked;
  platform::Ref<platform::GameObject> bonusUnticked;
  std::vector<platform::Ref<platform::UILabel>> bonusCaptions;
  platform::Color gray = ResultsLook::BONUS_GRAY;
  // Per region (Asia first), the heat bar's fills and its book and avoid markers.
  std::vector<platform::Ref<platform::UIImage>> heatHot;
  std::vector<platform::Ref<platform::UIImage>> heatCold;
  std::vector<platform::Ref<platform::GameObject>> book;
  std::vector<platform::Ref<platform::GameObject>> avoid;
  platform::Ref<platform::UIGradient> gradient;
  // Which panel template shows which kind of segment.
  std::vector<ResultsTypeDisplay> resultsTypeDisplays;
  platform::Ref<platform::GameObject> resultAnchor;
  platform::Ref<platform::UIScrollView> resultScroll;
  // The objects the last display created under resultAnchor, owned by the screen.
  std::vector<platform::Ref<platform::GameObject>> results;

  // The month panel, kept over the calendar once the results have closed.
  platform::Ref<platform::GameObject> rewardPopUp;
  platform::Ref<platform::UIImage> progressBar;
  platform::Ref<platform::UILabel> progressLabel;
  platform::Ref<platform::CanvasGroup> gimmickReward;
  platform::Ref<platform::UIImage> venueHead;
  platform::Ref<platform::UIImage> sponsorHead;
  platform::Ref<platform::UILabel> venueLabel;
  platform::Ref<platform::UILabel> sponsorLabel;
  platform::Ref<platform::UILabel> venueAll;
  platform::Ref<platform::UILabel> sponsorAll;
  platform::Ref<platform::UIButton> rewardClose;

  // Commits the show just played (true) or only shows a finished one (false); called right
  // after the screen has been opened.
  void SetResultsData(bool fromBattle);
  // The closing: back to the calendar with the year's rewards or the month panel.
  void CloseResult();
  // The year pop-up, or the month panel after a month's last show.
  void GiveYearUnlocks();
  void CloseReward();
  // A rerolled segment changed the show's rating and earnings: the figures that follow them.
  void UpdateResultsOutputReroll();
  // The show's place in its month (3 its last weekly show, 4 the house show), from the week being
  // played: a show read back from the store no longer knows its own place.
  int32_t Slot() const;
  // The achievements a played show can move; a kept reroll checks them again.
  void CheckAchievements(PlayerController& player);

  std::string TypeName() const override { return "UIResult"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Why a show cannot be committed, or empty when it can.
  std::string RefusalToCommit() const;
  // Steps 4 to 18; false when one of them left the commit unfinished.
  bool RunCommitSteps(PlayerController& player, std::vector<std::function<void()>>& uploads);
  void Step(int number, const std::function<void()>& step);
  void RollBack(PlayerController& player, bool popUpWasShown);

  // Counts a feature's use now; its upload waits with the others for the commit to be kept.
  void CountPromo(std::string_view counter, std::vector<std::function<void()>>& uploads);
  void SetUpSegmentID(PlayerController& player, std::vector<std::function<void()>>& uploads);
  void DrawSurvivors(Segment& segment);
  void SetupChampions(PlayerController& player);
  void CheckMerchUnlocks(PlayerController& player);
  void CheckVenues(PlayerController& player);
  void AddRoster(PlayerController& player);
  void RecordAutofill(PlayerController& player);
  void SetUpHeatBar(PlayerController& player);

  // The month roll-over and, at the end of December, the year's.
  void RollMonth(PlayerController& player, bool inStep, std::vector<std::function<void()>>& uploads);
  void CheckEOMAchievements(PlayerController& player);
  void CheckEOYAchievements(PlayerController& player);
  void CheckEOYUnlocks(PlayerController& player);
  void ShowReward();
  void ShowYearPopUp();

  // The display calls the results screen's own display builds upon.
  void WipeResultsOutput();
  void UpdateResultsOutput();
  void WriteFigures(const ResultsEarnings& earnings);
  void WriteBonusRow(const ResultsEarnings& earnings);
  void ShowHeatBar(const std::map<VenueBaseCard::Region, VenueBaseCard::Heat>& current);
  static platform::Routine AnimateHeats(UIResult* self, std::map<VenueBaseCard::Region, VenueBaseCard::Heat> prevHeat,
                                 std::map<VenueBaseCard::Region, VenueBaseCard::Heat> currentHeat);
  void AnimateHeat(int i, int heatLevel, float hot, float cold);
  void SetHeatFills(int i, VenueBaseCard::Heat heat);

  static bool BrandsInStep(const PlayerController& player);

  // The show object last committed: committing it again would pay it twice.
  std::weak_ptr<Show> committed_;
  // Each region's heat before the show just committed, where the heat bar starts from.
  std::map<VenueBaseCard::Region, VenueBaseCard::Heat> previousHeat_;
  bool promoCounted_ = false;
};

}  // namespace tuvex
