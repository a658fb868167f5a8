// The month and year roll-over of the commit, the closing of the results screen with the year's
// pop-up, and the month panel that shows how far the year has come.
#include <array>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UISegmentRerollSeam.h"
#include "data/session/CalendarSession.h"
#include "data/session/TutorialState.h"
#include "online/TokenReport.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "player/YearEndChampionships.h"
#include "results/UIResult.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {
namespace {

using AT = AchievementType;

// Indexed by years since 1981, so index 2, the year 1983, gives venue 717. From 1987 on there is
// no venue.
constexpr std::array<int32_t, 6> YEAR_VENUES{697, 696, 717, 701, 707, 711};
constexpr int32_t FIRST_YEAR_SPONSOR = 252;
// 1999 - 1981 + 1 makes 19 years, so the sponsors run from 252 to 270, and the last of them is
// LAST_SPONSOR.
constexpr int32_t REWARD_YEARS = UIResult::LAST_CALENDAR_YEAR - UIResult::FIRST_REWARD_YEAR + 1;
constexpr double PROGRESS_TWEEN = 1;

void SetShown(const platform::Ref<platform::UIImage>& image, bool on) {
  if (platform::UIImage* i = image.Get()) i->GetGameObject()->SetActive(on);
}
void SetShown(const platform::Ref<platform::UILabel>& label, bool on) {
  if (platform::UILabel* l = label.Get()) l->GetGameObject()->SetActive(on);
}
void SetText(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* l = label.Get()) l->SetText(text);
}
// The row a head picture sits in.
void SetRowShown(const platform::Ref<platform::UIImage>& head, bool on) {
  if (platform::UIImage* i = head.Get())
    if (platform::GameObject* row = i->GetGameObject()->Parent()) row->SetActive(on);
}
// A card's picture and name on a head and its label.
void ShowCard(const platform::Ref<platform::UIImage>& head, const platform::Ref<platform::UILabel>& label, int32_t id) {
  const std::shared_ptr<BaseCard> card = DataLoader::Instance().GetCard(id);
  if (!card) return platform::Log("UIResult: reward card {} is not in the catalogue; its row stays bare", id);
  if (platform::UIImage* image = head.Get()) image->SetSprite(CardArt::Picture(CardArt::TileImage(*card), *card));
  SetText(label, card->name);
}

}  // namespace

std::optional<UIResult::YearReward> UIResult::RewardOfYear(int32_t index) {
  // Index 3, the year 1984, gives sponsor 255 and venue 701; index 6 gives sponsor 258 and venue
  // 0; index 19 gives nothing.
  if (index < 0 || index >= REWARD_YEARS) return std::nullopt;
  YearReward reward;
  reward.sponsor = FIRST_YEAR_SPONSOR + index;
  if (index < static_cast<int32_t>(YEAR_VENUES.size())) reward.venue = YEAR_VENUES[static_cast<std::size_t>(index)];
  return reward;
}

// The calendar moves on whatever inStep says; the flag only decides whether gimmick points, tokens
// and CanRedeemPower are given.
void UIResult::RollMonth(PlayerController& player, bool inStep, std::vector<std::function<void()>>& uploads) {
  CalendarSession::Instance().isFedGenerated = false;
  player.SetMonth(player.Month() + 1);
  // Runs after the month has been advanced, so the checks see the new month; at the end of
  // December that is 12, until the year's part below sets it to 0.
  CheckEOMAchievements(player);
  // Months run from 0 to 11, so 12 means December is over. isYearUnlock stays set until
  // GiveYearUnlocks clears it, which keeps a second year from rolling over before the first has
  // been shown.
  if (player.Month() > 11 && !isYearUnlock) {
    if (inStep) {
      // Read before SetYear, so this is the index of the year that ended: the end of year 1 brings
      // a gimmick point, the end of year 0 only the token.
      if (player.Year() % 2 == 1) player.AddGimmicks(1);
      player.AddTokens(1);
    }
    player.SetMonth(0);
    player.SetYear(player.Year() + 1);
    isYearUnlock = true;
    // The calendar year that begins: 1980 + 1 = 1981 after the first year of a game begun in 1980.
    // It is taken before the year index can wrap to 0, so it still reads 2000 after the last year,
    // which ShowYearPopUp needs for its text. CheckEOYUnlocks reads it too.
    unlockYear = player.StartYear() + player.Year();
    CheckEOYAchievements(player);
    CheckEOYUnlocks(player);
    // After the last calendar year the calendar starts over at its first.
    if (player.Year() >= 2000 - player.StartYear()) player.SetYear(0);
    // Queued instead of sent, so a commit that is rolled back reports nothing. The player is
    // captured by reference and must still exist when the uploads run.
    uploads.push_back([&player] { TokenReport::Send(player, "YearEnd"); });
  }
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  if (inStep) store.SetBool("CanRedeemPower", true);
  store.SetBool(player.SecondFedKey() + "IsAngle", false);
}

void UIResult::CheckEOMAchievements(PlayerController& player) {
  if (TutorialState::IsRunning()) return;
  for (const AT type :
       {AT::TutorialMonth1, AT::TutorialMonth2, AT::TutorialMonth3, AT::TutorialMonth4, AT::CruiseControl})
    player.CheckPlayerAchievement(type);
}

void UIResult::CheckEOYAchievements(PlayerController& player) {
  player.CheckPlayerAchievement(AT::Completionist);
  player.CheckPlayerAchievement(AT::Workhorse);
}

void UIResult::CheckEOYUnlocks(PlayerController& player) {
  // Becomes true only when at least one card is really added; ShowYearPopUp lists cards only then.
  isYearCards = false;
  const DataLoader& catalogue = DataLoader::Instance();
  // Rewards of earlier years still missing (a game started after the first year) come too.
  for (int32_t index = 0; FIRST_REWARD_YEAR + index <= unlockYear; ++index) {
    const std::optional<YearReward> reward = RewardOfYear(index);
    // Ends the loop past the last reward year: with unlockYear 2000, index 19 has no reward.
    if (!reward) break;
    for (const int32_t id : {reward->sponsor, reward->venue}) {
      // Id 0 stands for a year without a venue. Skipping owned cards lets the loop start from 1981
      // at every year end without giving a card twice.
      if (id == 0 || player.IsOwned(id)) continue;
      player.AddCard(catalogue.GetCard(id), false);
      isYearCards = true;
    }
  }
}

void UIResult::CloseResult() {
  // A rerolled segment whose result is not chosen yet keeps the screen until it is.
  if (UISegmentRerollSeam::isSelectPending.Ask(GetGameObject())) {
    if (UIPopUp* popUp = UIPopUp::Current()) popUp->Show(REROLL_UNCHOSEN);
    else platform::LogWarning("UIResult: a rerolled result is unchosen and there is no pop-up to say so");
    return;
  }
  // The calendar opens first, because GiveYearUnlocks may put the month panel, the pop-up or
  // another screen on top. isFromBattle is cleared last, since GiveYearUnlocks still reads it.
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::MainCalendar);
  GiveYearUnlocks();
  isFromBattle = false;
}

void UIResult::GiveYearUnlocks() {
  // Also ends the heat bar's animation, which would otherwise repeat without end.
  if (isFromBattle) StopAllRoutines();
  PlayerController* player = UIController::Player();
  // With the brands out of step neither the month panel nor the year pop-up appears; a year's end
  // leads to the ChampSelect screen instead.
  if (player && !BrandsInStep(*player)) {
    if (isYearUnlock) {
      YearEndChampionships::DeleteChampionReassignments();
      if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::ChampSelect);
    }
    isYearUnlock = false;
    return;
  }
  // The month panel and the year pop-up exclude each other: a month that also ended the year shows
  // only the pop-up.
  if (isFromBattle && !TutorialState::IsRunning() && !isYearUnlock && showData && Slot() == 3) ShowReward();
  if (!isYearUnlock) return;
  // Cleared before the pop-up, so a later closing does not show it again and RollMonth can roll
  // the next year.
  isYearUnlock = false;
  ShowYearPopUp();
}

void UIResult::ShowYearPopUp() {
  UIPopUp* popUp = UIPopUp::Current();
  if (!popUp) return platform::LogWarning("UIResult: no pop-up for the year's rewards");
  std::vector<int32_t> gifts;
  // Lists only the pair of the year that begins, even when cards of earlier years were added as
  // well. For unlockYear 1983 that is sponsor 254 and venue 717.
  if (isYearCards) {
    if (const std::optional<YearReward> reward = RewardOfYear(unlockYear - FIRST_REWARD_YEAR)) {
      gifts.push_back(reward->sponsor);
      if (reward->venue != 0) gifts.push_back(reward->venue);
    }
  }
  popUp->giftCards = gifts;
  popUp->giftToken = 1;
  // The gimmick point of the text goes by the calendar year that begins, while the roll-over
  // grants it by the year index that ended; the two agree for a game begun in 1980.
  std::string text;
  // Tested first, because 2000 is even and would otherwise get the ordinary text. So 1981 names a
  // token, 1982 a token and a gimmick point, and 2000 the end of the last year.
  if (unlockYear > LAST_CALENDAR_YEAR) {
    popUp->giftGimmick = 1;
    text = LAST_YEAR;
  } else if (unlockYear % 2 == 1) {
    text = TOKEN_GIFT;
  } else {
    popUp->giftGimmick = 1;
    text = TOKEN_GIMMICK_GIFT;
  }
  popUp->isYear = true;
  popUp->Show(text);
}

void UIResult::ShowReward() {
  PlayerController* player = UIController::Player();
  platform::GameObject* panel = rewardPopUp.Get();
  if (!player || !panel) return platform::LogWarning("UIResult: no month panel to show");
  // The panel lies over whatever screen the closing opened.
  panel->SetAsLastSibling();
  panel->SetActive(true);
  // Once RollMonth has run, this counts the finished months: after January it is 1, the label
  // reads 1/12 and the bar runs from 0 to a twelfth.
  const int32_t month = player->Month();
  SetText(progressLabel, std::to_string(month) + "/12");
  if (platform::UIImage* bar = progressBar.Get()) {
    bar->SetFillAmount(static_cast<float>(month - 1) / 12);
    // The tween's functions hold a Ref, not the raw pointer, so they can find the image gone and
    // do nothing.
    platform::Ref<platform::UIImage> barRef(bar);
    platform::Tweens::To([barRef] { return barRef.Get() ? barRef.Get()->FillAmount() : 0.f; },
                         [barRef](float v) {
                           if (platform::UIImage* b = barRef.Get()) b->SetFillAmount(v);
                         },
                         static_cast<float>(month) / 12, PROGRESS_TWEEN, bar);
  }
  // Full strength for odd year indices, the same test by which RollMonth grants the point; dimmed
  // for the others.
  if (platform::CanvasGroup* gimmick = gimmickReward.Get()) gimmick->SetAlpha(player->Year() % 2 == 1 ? 1.f : 0.2f);

  // Looks ahead to the coming year end: in a game begun in 1980, year index 2 is 1982, and reward
  // index 2 is the one for 1983.
  const std::optional<YearReward> reward = RewardOfYear(player->Year());
  const int32_t venue = reward ? reward->venue : 0;
  const int32_t sponsor = reward ? reward->sponsor : 0;
  const bool venueOpen = venue != 0 && !player->IsOwned(venue);
  const bool sponsorOpen = sponsor != 0 && !player->IsOwned(sponsor);
  SetRowShown(venueHead, venueOpen);
  SetShown(venueAll, !venueOpen);
  SetShown(sponsorHead, sponsorOpen);
  SetShown(sponsorAll, !sponsorOpen);
  // The sponsor's row is hidden only when neither reward is open. With just the venue open it
  // stays, without its head picture.
  SetRowShown(sponsorHead, venueOpen || sponsorOpen);

  // The checks for a missing venue or sponsor further down write over these texts. With year index
  // 8 and sponsor 260 owned but not 270, YEAR_COLLECTED stays, while PROCEED gives way to
  // SHOP_VENUES.
  if (player->IsOwned(LAST_SPONSOR)) {
    SetText(sponsorAll, ALL_SPONSORS);
  } else if (!venueOpen && sponsor != 0 && player->IsOwned(sponsor)) {
    SetText(sponsorAll, YEAR_COLLECTED);
    SetText(venueAll, PROCEED);
  }
  if (venue == 0)
    SetText(venueAll, SHOP_VENUES);
  else
    ShowCard(venueHead, venueLabel, venue);
  if (sponsor == 0)
    SetText(sponsorAll, ALL_SPONSORS);
  else
    ShowCard(sponsorHead, sponsorLabel, sponsor);
}

void UIResult::CloseReward() {
  // Only hidden, not destroyed, so that ShowReward can use the panel again next month.
  if (platform::GameObject* panel = rewardPopUp.Get()) panel->SetActive(false);
}

}  // namespace tuvex
