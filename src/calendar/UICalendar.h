#pragma once
// The calendar, the home screen between shows: the managed brand's month as four week cells (three
// weekly shows and the pay-per-view) and the optional house show, the TV-ratings table against
// the rival federations with its bonus, paging from month to month, the second brand's unlock,
// take-over and switch, and on each showing the daily login count, the federation overview and
// the rate-us prompt. The cells draw themselves (UIWeek); this screen decides which can be tapped
// and which carry the call-to-action.
//
// Split by topic: UICalendar.cpp (showing, cells, paging, purchases), UICalendarRatings.cpp (the
// TV ratings and bonus) and UICalendarView.cpp (the build).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calendar/UIWeek.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {

class PlayerController;
class Show;

class UICalendar : public Panel {
 public:
  static constexpr std::string_view PROGRAM_MESSAGE = "<color=white>TAP ANY BOX TO\nSELECT YOUR</color>\nMONTHLY PROGRAM!";
  static constexpr std::string_view P4V_MESSAGE = "<color=white>TAP ANY BOX TO\nSELECT THIS</color>\nMONTH'S P4V SHOW!";
  static constexpr std::string_view ANGLES_MESSAGE = "<color=white>TAP BOX TO\nSELECT YOUR</color>\nMONTHLY ANGLES!";
  static constexpr std::string_view WRESTLERS_REQUIRED = "<color=#FFD700>50 Wrestlers</color> required to use this feature!";
  static constexpr std::string_view UNLOCK_SECOND = "Are you sure you want to unlock second fed?";
  static constexpr std::string_view TAKE_OVER = "Are you sure you want to take control of second fed?";
  static constexpr int32_t SECOND_FED_WRESTLERS = 50;
  static constexpr int32_t SECOND_FED_PRICE = 4;
  static constexpr int32_t HOUSE_PRICE = 5000;
  static constexpr int32_t HOUSE_DISCOUNT_PRICE = 4000;
  // The venue every new weekly show starts at.
  static constexpr int32_t STARTING_VENUE = 288;

  UICalendar() = default;
  UICalendar(const UICalendar&) = default;

  // Builds the screen (hidden) under parent.
  static UICalendar* Build(platform::GameObject* parent);

  // The next showing opens the second-brand pop-up when the second brand is owned (a new career
  // plus sets it).
  static bool isSecondFed;
  // Set on every showing: the federation overview is offered at most once a run.
  static bool isReminder;

  // ---- the drawn parts (set by Build) ----
  platform::Ref<platform::UILabel> year, month;
  platform::Ref<platform::GameObject> claimNews;
  platform::Ref<platform::UIButton> claimReward;
  platform::Ref<platform::UIImage> claimImage;
  platform::Ref<platform::UILabel> claimLabel;
  platform::Ref<platform::GameObject> claimGlow;
  platform::Ref<platform::GameObject> newsGlow;
  platform::Ref<UIWeek> house;
  std::array<platform::Ref<UIWeek>, 4> weeks;
  platform::Ref<UIFedImage> newsFed;
  std::array<platform::Ref<UIFedImage>, 4> fedTitle;
  std::array<platform::Ref<platform::UILabel>, 4> fedValue;
  platform::Ref<platform::GameObject> unlockHouse;
  platform::Ref<platform::GameObject> switchFed, takeFed, purchaseFed;
  platform::Ref<platform::GameObject> secondpopup;
  platform::Ref<platform::GameObject> purchasesecondpopup;
  platform::Ref<platform::UILabel> secondpurchaseLabel;
  platform::Ref<platform::GameObject> norating;
  platform::Ref<platform::UIButton> roster;
  platform::Ref<platform::GameObject> rotateFed;
  platform::Ref<platform::UIImage> fed1Arrow, fed2Arrow;

  // One row of the ratings table as last drawn: whose logo in which scheme, and the value text.
  struct RatingRow {
    int32_t federation = -1;
    int32_t scheme = -1;
    std::string value;
  };
  const std::array<RatingRow, 4>& Rows() const { return rows_; }

  void UpdateCalendar();
  void UpdateFed();
  void UpdateRatings();
  void ClaimTVBonus();
  void MonthForward();
  void MonthBackward();
  // After a brand switch (the player state has already switched and loaded the brand).
  void SwitchFed();
  void TryToPurchaseFed();
  void PurchaseConfirmFed();
  void PurchaseFed();
  void TryToTakeOver();
  bool IsHousePlayable() const;
  void TryToPurchaseHouse();
  void PurchaseHouse();

  // The band a new TV rating is drawn from, for the latest show (none: no show yet), its star
  // rating compared in tenths, and the random value r drawn first.
  static std::pair<float, float> RatingBand(const Show* latest, float r);
  // The cash the bonus pays for the first brand's rating t and the second's u.
  static int32_t TVBonus(float t, float u, bool twoBrands);
  // Year and month after one page forward or back in a calendar of `years` years.
  static std::pair<int32_t, int32_t> Paged(int32_t year, int32_t month, int32_t years, bool forward);
  // The years of a calendar from startYear: at least one (a start year from 2000 on is logged).
  static int32_t YearsFrom(int32_t startYear);

  std::string TypeName() const override { return "UICalendar"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void CountLogin();
  // The federation overview's place; one placing per run, and only with "FedOverview" on.
  void PlaceOverview(bool twoBrands);
  void UpdateCell(int i, PlayerController& player, bool anglesSet);
  void UpdateHouse(PlayerController& player);
  void DrawRow(int row, int32_t federation, int32_t scheme, float value, bool rated);
  // The federation's logo in that scheme (none: the managed brand's); off, and logged, for a
  // federation the catalogue does not list.
  static void ShowLogo(UIFedImage& logo, int32_t federation, std::optional<int32_t> scheme);
  void DrawRatingsOneBrand(float a, float f4, PlayerController& player);
  void DrawRatingsTwoBrands(float a, float f4, PlayerController& player);
  void ShowClaim(bool on);
  void Confirm(const std::string& templateName, const std::string& question, void (UICalendar::*action)());

  std::array<RatingRow, 4> rows_;
};

}  // namespace tuvex
